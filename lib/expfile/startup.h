// Start-up on an experiment: finding, opening, creating, copying and reformatting its file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varn {

// Starts a program on an experiment. openMode: "NEW", "COPY", "READ", "NOTNEEDED", or any other word
// (such as "OLD") to reopen the file for writing; listMode "LIST" lists to <name>.LST when the name
// came from the command line. experimentUnit and listingUnit are unit hints on entry and the units on return;
// terminalUnit is the console unit.
void STRTRN(std::string_view prog, std::string_view openMode, std::string_view listMode, int32_t& experimentUnit,
            int32_t& listingUnit, int32_t& terminalUnit);

// Opens an experiment file on a free unit from the hint in experimentUnit. "NEW" creates it with a version
// record; "READ" opens it read-only and warns about an older version; any other word opens it for
// writing and converts an older version. ioStatus: 0 when the file was opened.
void OPNEXP(std::string_view openMode, const std::string& fileName, int32_t& experimentUnit, int32_t& ioStatus);

// Continues on a fresh copy of the experiment file on experimentUnit; the old file is kept as the next
// backup ("KEEP") or removed ("DELETE"). The copy is reopened for writing on experimentUnit.
void EXPCPY(int32_t& experimentUnit, std::string_view status);

// Rewrites <nameField>.EXP into 82-byte records from the old file, kept as <nameField>.CRP.
// ioStatus: 0 when the old file could be read.
void EXPFMT(std::string_view nameField, int32_t nameLength, int32_t& ioStatus);

}  // namespace varn
