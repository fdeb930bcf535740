// Reading a raw data file: its instrument file name, its banks, their points and time maps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bank_header.h"
#include "raw_data_file.h"

namespace varn::morvite {

// The instrument parameter file named in record 2 (columns 27-80, as 66 characters) when record 2
// begins with "Instrument parameter"; blank otherwise.
void INSNAME(const RawDataFile& file, std::string& name);

// Prints the header records of the file.
void LISTBNK(const RawDataFile& file);

// Reads bank bankNumber: pointCount (changed only when the bank is found and accepted), positions,
// counts and, when wantVariance, their variances (each resized to pointCount); title is record 1's
// first 66 characters. histogramType's third letter 'T' (time of flight) turns counts into counts per unit width.
// error 0 on success; 1 when the bank is not in the file or a header does not read; 2 or 3 when its
// time map is missing or refused.
void RDBANK(RawDataFile& file, int32_t bankNumber, std::string_view histogramType, std::string& title,
            int32_t& pointCount, std::vector<float>& positions, std::vector<float>& counts, bool wantVariance,
            std::vector<float>& variances, int32_t& error);

// Point i (1 to pointCount) of the bank whose first data record is firstDataRecord: position, counts, variance,
// bin width and counter count. i 0 resets the buffer; call it before point 1 of each bank.
void GETPNT(RawDataFile& file, DataLayout layout, int64_t firstDataRecord, int32_t i, int32_t pointCount,
            float& position, float& intensity, float& variance, float& binWidth, int32_t& counterCount);

// Finds, from record firstRecord on, the time map mapNumber (or one numbered 10) and makes it the current
// scheme; coveredChannels is the number of channels it covers. error 0; 2 when no such map is in the file;
// 3 when the map is refused (entries, steps or clock width unusable); 1 when a header does not read.
void RDTMAP(const RawDataFile& file, int64_t firstRecord, int32_t mapNumber, int32_t& coveredChannels, int32_t& error);

}  // namespace varn::morvite
