// Ghostscript and hp2xx runs over the hardcopy files a test wrote.
#include "support/hardcopy_readers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/external_tools.h"

namespace varn::test {

void expectGhostscriptRenders(const std::string& dir, const std::string& file) {
  VARN_REQUIRE_TOOL("gs");
  // The nullpage device renders without writing a file, and -q silences Ghostscript's own
  // messages, so any output at all is a complaint about the file.
  const ToolRun run = runTool({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=nullpage", file}, dir);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "");
}

void expectInkInsideBoundingBox(const std::string& dir, const std::string& file) {
  VARN_REQUIRE_TOOL("gs");
  // The bbox device prints a %%BoundingBox line for the marked area; it is found because standard
  // error is merged into the output.
  const ToolRun run = runTool({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", file}, dir);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string key = "%%BoundingBox: ";
  const std::size_t at = run.output.find(key);
  ASSERT_NE(at, std::string::npos) << run.output;
  std::istringstream box(run.output.substr(at + key.size()));
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_TRUE(box >> x1 >> y1 >> x2 >> y2) << run.output;
  // The ink may start one unit below zero, must end within 330 by 255, and must span more than 200
  // units across.
  EXPECT_GE(x1, -1);
  EXPECT_GE(y1, -1);
  EXPECT_LE(x2, 330);
  EXPECT_LE(y2, 255);
  EXPECT_GT(x2 - x1, 200) << "the plot should fill most of the box";
}

void expectHp2xxReadsEveryPlot(const std::string& dir, const std::string& file, int plots) {
  VARN_REQUIRE_TOOL("hp2xx");
  std::ifstream in(dir + "/" + file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // This reset sequence closes each plot; the file is cut after every occurrence, and each piece
  // keeps its closing reset.
  const std::string reset =
      "\x1b%0A\x1b"
      "E\n";
  std::size_t start = 0;
  int found = 0;
  // start moves past each reset, so after the loop it equals the file's size only when the file
  // ends exactly with a reset.
  for (std::size_t end; (end = text.find(reset, start)) != std::string::npos; start = end + reset.size()) {
    ++found;
    // Each piece is written to dir as plot1.hgl, plot2.hgl and so on, so hp2xx reads one plot at a
    // time.
    const std::string name = "plot" + std::to_string(found) + ".hgl";
    std::ofstream(dir + "/" + name, std::ios::binary) << text.substr(start, end + reset.size() - start);
    // Every plot is converted into the same plot.eps, each overwriting the last; only whether
    // hp2xx reads the plot is checked.
    const ToolRun run = runTool({"hp2xx", "-p", "11111111", "-m", "eps", "-f", "plot.eps", name}, dir);
    SCOPED_TRACE(name);
    EXPECT_EQ(run.status, 0) << run.output;
    // Its own count; a "PW: ignored (hardware mode)" note only says that -p fixes the pen widths.
    EXPECT_NE(run.output.find("HPGL command(s) ignored: 0"), std::string::npos) << run.output;
    // "nknown" matches both "Unknown" and "unknown".
    EXPECT_EQ(run.output.find("nknown"), std::string::npos) << run.output;
  }
  EXPECT_EQ(found, plots);
  EXPECT_EQ(start, text.size()) << "bytes after the last plot";
}

void expectGoldenAndReadersAccept(const std::string& dir, const std::string& file, const std::string& golden,
                                  int plots) {
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string written = read(dir + "/" + file);
  ASSERT_FALSE(written.empty()) << file << " was not written";
  const std::string goldenPath = std::string(VARN_SOURCE_DIR) + "/tests/plot/golden/" + golden;
  // When VARN_UPDATE_GOLDEN is set to any value, the golden file is rewritten first, so the
  // comparison passes and the readers still run.
  if (std::getenv("VARN_UPDATE_GOLDEN")) std::ofstream(goldenPath, std::ios::binary) << written;
  EXPECT_TRUE(written == read(goldenPath)) << file << " differs from golden/" << golden;

  // The extension runs from the last dot and is compared case-sensitively: ".HGL" goes to hp2xx,
  // and every other kind goes to Ghostscript, with ".EPS" also getting the bounding-box check.
  const std::string kind = file.substr(file.rfind('.'));
  if (kind == ".HGL") {
    expectHp2xxReadsEveryPlot(dir, file, plots);
  } else {
    expectGhostscriptRenders(dir, file);
    if (kind == ".EPS") expectInkInsideBoundingBox(dir, file);
  }
}

}  // namespace varn::test
