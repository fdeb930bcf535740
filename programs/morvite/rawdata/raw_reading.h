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

// Reads bank ibank: npts (changed only when the bank is found and accepted), positions x, counts y
// and, when wantVariance, their variances var (each resized to npts); title is record 1's first 66
// characters. htype's third letter 'T' (time of flight) turns counts into counts per unit width.
// ierr 0 on success; 1 when the bank is not in the file or a header does not read; 2 or 3 when its
// time map is missing or refused.
void RDBANK(RawDataFile& file, int32_t ibank, std::string_view htype, std::string& title, int32_t& npts,
            std::vector<float>& x, std::vector<float>& y, bool wantVariance, std::vector<float>& var,
            int32_t& ierr);

// Point i (1 to npts) of the bank whose first data record is irec: position, counts, variance,
// bin width and counter count. i 0 resets the buffer; call it before point 1 of each bank.
void GETPNT(RawDataFile& file, DataLayout layout, int64_t irec, int32_t i, int32_t npts, float& xi, float& yi,
            float& vari, float& binw, int32_t& nctr);

// Finds, from record irec0 on, the time map mapno (or one numbered 10) and makes it the current
// scheme; ncover is the number of channels it covers. ierr 0; 2 when no such map is in the file;
// 3 when the map is refused (entries, steps or clock width unusable); 1 when a header does not read.
void RDTMAP(const RawDataFile& file, int64_t irec0, int32_t mapno, int32_t& ncover, int32_t& ierr);

}  // namespace varn::morvite
