// Commands F and B: a new raw data file with its instrument parameter file, and a new bank.
#pragma once

#include <array>

#include "morvite_session.h"
#include "util/output_name.h"

namespace varn::morvite {

// F: closes the files in use, opens a raw data file and its instrument parameter file and reads
// the histogram type and the number of banks.
void newRawDataSet(MorviteSession& session);

// B: asks for a bank until one with instrument constants is read, or 0 is given; the bank is
// kept only when accepted, and answering 0 leaves no bank at all.
void chooseBank(MorviteSession& session);

// The raw data file and the instrument parameter file as they were opened, under whatever names they
// have now: files that no output of the program may replace.
std::array<FileRead, 2> filesRead(const MorviteSession& session);

}  // namespace varn::morvite
