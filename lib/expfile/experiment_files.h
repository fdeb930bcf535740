// Every file named after the experiment: the stem and the names built on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varn {

inline constexpr std::string_view kExperimentExtension = ".EXP";

// The stem of an experiment file's name: trailing blanks and the trailing ".EXP" dropped; a ".EXP"
// elsewhere in the name or its folder stays, so every file below belongs to this experiment alone.
std::string experimentStem(std::string_view experimentFileName);

std::string experimentFileName(std::string_view stem);  // <stem>.EXP
std::string listingFileName(std::string_view stem);     // <stem>.LST, the appended listing
std::string reformatSourceName(std::string_view stem);  // <stem>.CRP, the file as it was before reformatting
std::string copyFileName(std::string_view stem);        // <stem>.NEW, the copy under construction

// The backup numbered n (0 to 255): <stem>.O and n as two upper-case hexadecimal digits.
std::string backupFileName(std::string_view stem, int32_t n);

// The name for the next backup: the first after the highest backup that exists (<stem>.O01 when
// there is none). None when <stem>.OFF exists already.
std::optional<std::string> nextBackupName(std::string_view stem);

// The histogram profile file: <stem>.P and the histogram number in two digits.
std::string profileFileName(std::string_view stem, int32_t histogram);

// The parameter file of a sequential run: run 1 is <stem>.PVE, run k + 1 is <stem>_k.PVE.
std::string runFileName(std::string_view stem, int32_t run);

std::string reflectionTableFileName(std::string_view stem);  // <stem>.TBL
std::string textTableFileName(std::string_view stem);        // <stem>.TXT
std::string plotScriptFileName(std::string_view stem);       // <stem>.PLT

// A hardcopy file of the plots: <stem> and the extension of the hardcopy form (".PS", ".HGL").
std::string hardcopyFileName(std::string_view stem, std::string_view extension);

// The reflection file of a histogram, by the kind of its reflections.
enum class ReflectionKind { Powder, MergedSingleCrystal, SingleCrystal };
std::string reflectionFileName(std::string_view stem, ReflectionKind kind, int32_t histogram);

}  // namespace varn
