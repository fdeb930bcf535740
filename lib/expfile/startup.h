// Start-up on an experiment: finding, opening, creating, copying and reformatting its file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varn {

// Starts a program on an experiment. omode: "NEW", "COPY", "READ", "NOTNEEDED", or any other word
// (such as "OLD") to reopen the file for writing; lmode "LIST" lists to <name>.LST when the name
// came from the command line. iexp and ilst are unit hints on entry and the units on return;
// itrm is the console unit.
void STRTRN(std::string_view prog, std::string_view omode, std::string_view lmode, int32_t& iexp,
            int32_t& ilst, int32_t& itrm);

// Opens an experiment file on a free unit from the hint in iunit. "NEW" creates it with a version
// record; "READ" opens it read-only and warns about an older version; any other word opens it for
// writing and converts an older version. ios: 0 when the file was opened.
void OPNEXP(std::string_view opmode, const std::string& fname, int32_t& iunit, int32_t& ios);

// Continues on a fresh copy of the experiment file on iunit; the old file is kept as the next
// backup ("KEEP") or removed ("DELETE"). The copy is reopened for writing on iunit.
void EXPCPY(int32_t& iunit, std::string_view status);

// Rewrites <ename>.EXP into 82-byte records from the old file, kept as <ename>.CRP.
// ios: 0 when the old file could be read.
void EXPFMT(std::string_view ename, int32_t lname, int32_t& ios);

}  // namespace varn
