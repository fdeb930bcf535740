// The instrument parameter file: its open dialogue, bank keys, bank list and the records MORVITE reads.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "morvite_session.h"
#include "util/field_format.h"
#include "util/file_identity.h"

namespace varn::morvite {

// Opens the instrument parameter file for keyed reading on a free unit (hint unit). A non-blank
// name is offered first; otherwise, or when refused or missing, the name is asked for until an
// existing file is given. fileKind names the kind of file in the question. Returns the file opened.
FileIdentity OPNINST(int32_t& unit, std::string& name, std::string_view fileKind);

// Forgets the file name OPNINST offers as its default (start of a run).
void resetInstrumentFileDefault();

// "INS " and the bank number in two columns: the key prefix of a bank's records.
std::string INSKEY(int32_t bankNumber);

// Lists the banks that have instrument data, up to bankCount of them.
void INSBNKS(int32_t instrumentUnit, int32_t bankCount, std::string_view histogramType);

// The histogram type and the number of banks; missing records give a blank type and 0 banks.
void readInstrumentHeader(int32_t instrumentUnit, std::string& histogramType, int32_t& bankCount);

// Reads the fields of a record of the file on unit; a field that does not read ends the program
// with the run-time report.
void readInstrumentFields(int32_t unit, std::string_view layout, std::string_view value,
                          std::span<const fmt::Target> targets);
void readInstrumentFields(int32_t unit, std::string_view layout, std::string_view value,
                          std::initializer_list<fmt::Target> targets);

// Whether the instrument constants record of set instrumentSet exists.
bool hasInstrumentSet(int32_t instrumentUnit, int32_t instrumentSet);

// Reads set instrumentSet's constants (printing their line and writing caption line 2), the bank name
// into columns 53-64 of caption line 1, and the incident spectrum. bankNumber numbers the printed
// lines of the types other than time of flight.
void readBankInstrument(int32_t instrumentUnit, std::string_view histogramType, int32_t instrumentSet,
                        int32_t bankNumber, InstrumentConstants& c, std::array<std::string, 3>& captions);

}  // namespace varn::morvite
