// The experiment-file record: a 12-character key and a 68-character value in 82 bytes ending in CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varn {

inline constexpr int32_t kRecordBytes = 82;
inline constexpr std::size_t kKeyLength = 12;
inline constexpr std::size_t kValueLength = 68;

// A keyed file holds at most this many records, deleted ones included.
inline constexpr int32_t kMaxKeyedRecords = 30000;

inline constexpr std::string_view kBlankKey = "            ";
inline constexpr std::string_view kDeletedKey = "~~~~~~~~~~~~";
inline constexpr std::string_view kEndKey = "ZZZZZZZZZZZZ";
inline constexpr std::string_view kVersionKey = "     VERSION";
inline constexpr std::string_view kTitleKey = "      DESCR ";
inline constexpr std::string_view kHistogramCountKey = " EXPR  NHST";  // the number of histograms (I5)
inline constexpr std::string_view kPhaseFlagsKey = " EXPR NPHAS ";     // one flag per phase
inline constexpr std::string_view kAtomTypeCountKey = " EXPR  NATYP";  // the number of atom types (I5)
inline constexpr std::string_view kRefinementRunKey = "  RAXO  RUN ";  // left by a least-squares run

// The 82 bytes of one record: the key and the value cut or blank-padded to 12 and 68, then CR LF.
std::string formatRecord(std::string_view key, std::string_view value);

}  // namespace varn
