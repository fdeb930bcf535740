// Commands F and B: a new raw data file with its instrument parameter file, and a new bank.
#pragma once

#include "morvite_session.h"

namespace varn::morvite {

// F: closes the files in use, opens a raw data file and its instrument parameter file and reads
// the histogram type and the number of banks.
void newRawDataSet(MorviteSession& session);

// B: asks for a bank until one with instrument constants is read, or 0 is given; the bank is
// kept only when accepted, and answering 0 leaves no bank at all.
void chooseBank(MorviteSession& session);

}  // namespace varn::morvite
