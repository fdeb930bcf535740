// Opening raw data and instrument parameter files: the file dialogue, direct-access opening with
// conversion of other physical forms, and the "$" answer's system command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "raw_data_file.h"
#include "util/file_identity.h"

namespace varn::morvite {

// The unit number from which a raw data file's unit is sought.
inline constexpr int32_t kRawUnitHint = 11;

// Opens name(1:nameLength) as direct-access 82-byte records on a free unit (hint unit; the unit used on
// return). A file of 80-byte records without line ends, or of text lines, is copied into a scratch
// file of that form first, with the conversion messages. error 0, or the error of reading or
// opening the file. When image is given it receives the file's records, when identity is given the
// file opened (never the scratch copy).
void DAOPEN(int32_t& unit, std::string_view name, int32_t& error, int32_t nameLength, RecordImage* image = nullptr,
            FileIdentity* identity = nullptr);

// Opens the file at path as the raw data file (no dialogue): DAOPEN into file's unit and records.
// Returns DAOPEN's error; file stays closed unless it is 0.
int32_t openRawFile(RawDataFile& file, std::string_view path);

// The file dialogue of the raw data file: asks while name (66 characters) is blank, opens the file
// into file (which must be closed) and shows its title; a name that was asked for is confirmed.
// nameAsked 1 when the name was asked for. "QUIT" and Q stop the program.
void OPNRAW(RawDataFile& file, std::string& name, int32_t& nameAsked);

// Asks for a command line and has the shell run it.
void SYSCMD();

// Forgets the file name OPNRAW offers as its default (start of a run).
void resetRawFileDefault();

}  // namespace varn::morvite
