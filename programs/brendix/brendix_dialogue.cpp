// BRENDIX's fixed dialogue: start-up, index order, kind of data, phase, and the loop over its tables.
#include "brendix_dialogue.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "control_summary.h"
#include "expfile/banner.h"
#include "expfile/experiment_files.h"
#include "expfile/expget.h"
#include "expfile/hst_keys.h"
#include "expfile/listing_state.h"
#include "expfile/program_start.h"
#include "histogram_reading.h"
#include "index_packing.h"
#include "input/dialogue.h"
#include "layout_dialogue.h"
#include "page_filling.h"
#include "powder/histogram_kind.h"
#include "shell_sort.h"
#include "table_pages.h"
#include "util/control_characters.h"
#include "util/field_format.h"
#include "util/fixed_text.h"
#include "util/freeun.h"
#include "util/program_stop.h"
#include "util/units.h"

namespace varn::brendix {
namespace {

// The program name handed to startExperiment and printed by BANNER at the head of the table file.
constexpr std::string_view kProgram = "BRENDIX";

constexpr std::string_view kDescription = "HKL table preparation routine";

// The title of the tables: the experiment's 66 characters, moved right by 10 when its last 10 are blank.
std::string tableTitle(const std::string& title) {
  // Example: a 66-character title whose text ends at column 40 becomes ten blanks, those 40
  // characters and 16 blanks, still 66 long; any other title is returned as it is.
  if (title.substr(56) == std::string(10, ' ')) return std::string(10, ' ') + title.substr(0, 56);
  return title;
}

// The control summary is written first on the terminal unit; the tables also go to that unit when
// the listing is the terminal, and otherwise to a table file that gets its own page header, banner
// and summary.
void startUp(BrendixSession& s) {
  const StartedExperiment started = startExperiment({kProgram, kDescription, "OLD", "LIST", false});
  s.experimentUnit = started.experimentUnit;
  s.listingUnit = started.listingUnit;
  s.terminalUnit = started.consoleUnit;
  // The title heads every page of the table file: a control character in it would break the page.
  s.savedTitle = tableTitle(blankControlCharacters(started.title));
  // nextTable later replaces this listing title with a per-histogram one for powder tables and
  // puts the saved title back when they are done.
  listingState().title = s.savedTitle;
  LSCPRT(s.experimentUnit, s.terminalUnit);
  s.tableUnit = s.terminalUnit;
  if (s.listingUnit == s.terminalUnit) return;
  const std::string tableName = reflectionTableFileName(started.stem);
  // The unit is cleared to 0 before FREEUN, so the terminal unit set just above is not what the
  // table file is opened on.
  s.tableUnit = 0;
  FREEUN(s.tableUnit);
  // Append access: a run's tables go after whatever the file already holds.
  openOrAbort(s.tableUnit, {tableName, FileStatus::Unknown, FileAction::ReadWrite, FileAccess::Append, 0});
  writeLineOrAbort(kConsoleOut, " The tables will be written to " + tableName);
  PAGHDR(s.tableUnit);
  BANNER(s.tableUnit, kProgram, kDescription);
  // LSCPRT resets the least-squares limits on every call, so the limits readHistogram uses are
  // those filled by this second reading.
  LSCPRT(s.experimentUnit, s.tableUnit);
}

// One index letter: 1 H, 2 K, 3 L; asked again on any other answer and, for the slow index, on the fast one.
int32_t askIndex(std::string_view prompt, int32_t refused) {
  // Mode 1 on the first asking, 0 on every repeat.
  int32_t mode = 1;
  for (;;) {
    std::string answer(1, ' ');
    ASKSTR(prompt, mode, answer);
    UPCASE(answer);
    // The position in "HKL" plus one is the code; for example "K" gives 2, and with refused = 2
    // the same answer makes the loop ask again.
    const std::size_t at = std::string_view("HKL").find(answer[0]);
    if (answer[0] != ' ' && at != std::string_view::npos && static_cast<int32_t>(at) + 1 != refused) {
      return static_cast<int32_t>(at) + 1;
    }
    mode = 0;
  }
}

void chooseKind(BrendixSession& s) {
  // Every slot starts as four blanks, so a slot HSTTYP leaves alone holds blanks, not an empty
  // string.
  s.histogramTypes.fill(std::string(4, ' '));
  HSTTYP(s.experimentUnit, s.histogramCount, s.histogramTypes);
  for (int32_t n = 1; n <= s.histogramCount; ++n) {
    const HistogramType type = readHistogramType(s.histogramTypes[static_cast<std::size_t>(n - 1)]);
    // The marks choose the kinds of table nextTable serves; the two single-crystal marks do not
    // look at the least-squares state, the powder mark does.
    if (type.singleCrystal() && type.neutron() && type.kind == HistogramKind::TimeOfFlight) s.timeOfFlightMark = true;
    if (type.singleCrystal() && (type.neutron() || type.xray()) && type.kind == HistogramKind::ConstantWavelength)
      s.constantWavelengthMark = true;
    if (type.powder() && type.state == kUsedInLeastSquares) s.powderMark = true;
  }
  // Only when powder and single-crystal data are both marked is the user asked: P clears both
  // single-crystal marks, S clears the powder mark, and any other answer lists the options and
  // asks again.
  if (s.powderMark && (s.timeOfFlightMark || s.constantWavelengthMark)) {
    int32_t mode = 1;
    for (;;) {
      std::string answer(1, ' ');
      ASKSTR("Both Powder and Single crystal data are present.|Which do you wish to process? (<?>,P,S)", mode, answer);
      UPCASE(answer);
      if (answer == "P") {
        s.timeOfFlightMark = s.constantWavelengthMark = false;
        break;
      }
      if (answer == "S") {
        s.powderMark = false;
        break;
      }
      for (std::string_view text :
           {" Your options are", "  P - Process Powder data", "  S - Process Single crystal data"}) {
        writeLineOrAbort(kConsoleOut, text);
      }
      mode = 0;
    }
  }
  // The fourth item, Sig(Fo), is offered only for single-crystal tables; any answer but N, blank
  // included, keeps it.
  tableEntry().itemCount = 3;
  if (s.timeOfFlightMark || s.constantWavelengthMark) {
    std::string answer(1, ' ');
    ASKSTR("Include Sig(Fo) in table? (<Y>,N)", 1, answer);
    UPCASE(answer);
    if (answer != "N") tableEntry().itemCount = 4;
  }
}

void choosePhase(BrendixSession& s) {
  // Each flagged phase is listed; the first becomes the default and SELPHS chooses when more than
  // one is flagged.
  RDNPHS(s.experimentUnit, s.phaseFlags);
  int32_t listed = 0;
  for (int32_t p = 1; p <= kMaxPhases; ++p) {
    if (s.phaseFlags[static_cast<std::size_t>(p - 1)] == 0) continue;
    std::string name;
    recordValue(s.experimentUnit, PHSKEY(p) + "  PNAM", name);
    writeLineOrAbort(kConsoleOut, fmt::write("(A,I2,A)", {" Phase", p, std::string_view(" is " + name)}));
    if (listed++ == 0) s.phaseNumber = p;
  }
  if (listed > 1) SELPHS(s.phaseFlags, s.phaseNumber);
  // With no flagged phase the number is still the session's starting 0, and the run stops.
  if (s.phaseNumber == 0) {
    writeLineOrAbort(kConsoleOut, " **** DATA ERROR - no phase is flagged in the experiment file");
    stop("BRENDIX terminated", kExitFailure);
  }

  std::array<int32_t, kMaxPhases> crystals{};
  std::string value;
  s.crystals = 1;
  // One I5 field per phase; a missing record or one that does not read leaves the count at 1.
  if (recordValue(s.experimentUnit, " EXPR NMXTLS", value)) {
    std::array<fmt::Target, kMaxPhases> targets;
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = &crystals[i];
    if (fmt::read("(9I5)", value, targets) == 0) {
      // Example: a count of 0 or less becomes 1 and a count of 12 becomes 9.
      s.crystals = std::clamp(crystals[static_cast<std::size_t>(s.phaseNumber - 1)], 1, 9);
    }
  }
  if (s.crystals > 1) {
    writeLineOrAbort(kConsoleOut,
                     fmt::write("(2(A,I2),A)", {" Phase ", s.phaseNumber, " has ", s.crystals, " crystals"}));
  }
}

// The histograms of the next table, [first, last]; none when every mark is dropped.
struct TableRange {
  int32_t first = 0;
  int32_t last = 0;
};

// Each call serves one table from the first mark still set, in the order powder, time of flight,
// constant wavelength, and leaves lastHistogram where the next search starts; a mark is cleared
// when its search runs past histogramCount.
std::optional<TableRange> nextTable(BrendixSession& s) {
  const auto type = [&s](int32_t n) { return readHistogramType(s.histogramTypes[static_cast<std::size_t>(n - 1)]); };
  while (s.powderMark || s.timeOfFlightMark || s.constantWavelengthMark) {
    if (s.powderMark) {
      // Example: with histograms 1 and 3 powder and 2 not, calls return 1, then 3, and the next
      // call passes 3, restores the title and clears the powder mark.
      const int32_t n = s.lastHistogram + 1;
      for (s.lastHistogram = n; s.lastHistogram <= s.histogramCount && !type(s.lastHistogram).powder();
           ++s.lastHistogram) {
      }
      if (s.lastHistogram <= s.histogramCount) {
        // Example: histogram 7 gives the first 50 title characters followed by " Histogram  7".
        listingState().title =
            fixedText(s.savedTitle.substr(0, 50) + fmt::write("(A,I3)", {" Histogram", s.lastHistogram}), 66);
        return TableRange{s.lastHistogram, s.lastHistogram};
      }
      listingState().title = s.savedTitle;
      s.layoutSettled = false;
      s.powderMark = false;
    } else if (s.timeOfFlightMark) {
      if (!s.timeOfFlightDone) {
        s.timeOfFlightDone = true;
        // Only the combined time-of-flight table, whose rows come from every histogram, asks
        // printTable for a histogram column.
        s.histogramColumn = true;
        s.lastHistogram = s.histogramCount;
        return TableRange{1, s.histogramCount};
      }
      s.timeOfFlightMark = false;
    } else {
      // Unlike the mark set in chooseKind, this search also needs the histogram to be used in
      // least squares.
      for (++s.lastHistogram; s.lastHistogram <= s.histogramCount; ++s.lastHistogram) {
        const HistogramType t = type(s.lastHistogram);
        if (t.singleCrystal() && t.kind == HistogramKind::ConstantWavelength && t.state == kUsedInLeastSquares)
          return TableRange{s.lastHistogram, s.lastHistogram};
      }
      s.constantWavelengthMark = false;
    }
  }
  return std::nullopt;
}

// A range whose histograms store no reflection prints nothing; otherwise the keys are sorted with
// a work array of twice their count before the layout is settled and the table printed.
void printOneTable(BrendixSession& s, const TableRange& range) {
  ReflectionStore store;
  for (int32_t n = range.first; n <= range.last; ++n) readHistogram(s, n, store);
  if (store.count() == 0) return;
  std::vector<int32_t> work(2 * store.keys.size());
  SHLSRT(store.keys, work, {store.fo, store.fc, store.third});
  const int32_t headings = countHeadings(store);
  settleLayout(s, store, headings);
  printTable(s.tableUnit, s.indexOrder, store, headings, s.layout, s.histogramColumn ? 1 : 0);
}

}  // namespace

// startUp must come first: it opens the experiment and, through LSCPRT, fills the limits that
// readHistogram filters with.
void runBrendix(BrendixSession& s) {
  startUp(s);
  const int32_t fast = askIndex("Enter the fast moving index (H,K,L)", 0);
  // The fast index is refused here, so indexOrderCode always gets two different indices.
  const int32_t slow = askIndex("Enter the slow moving index (H,K,L)", fast);
  s.indexOrder = indexOrderCode(fast, slow);
  chooseKind(s);
  choosePhase(s);
  while (const std::optional<TableRange> range = nextTable(s)) printOneTable(s, *range);
  // A table that lacks reflections it should hold is not a success.
  if (s.reflectionsLeftOut) stop("BRENDIX terminated", kExitFailure);
  // Reached only when no reflection was left out of any table.
  stop("BRENDIX completed", kExitOk);
}

}  // namespace varn::brendix
