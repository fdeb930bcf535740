// The console dialogues on one peak: list its slots and flags ("L"), change its values ("C"), set its flags ("V").
#pragma once

#include <cstdint>

#include "peakfit/peak_slots.h"

namespace varn::morvite {

// One routine per histogram kind, all with the same arguments. nslot receives the slot count whenever
// the type is known; option "C" sets ntyp to 0 for a type the routine does not know.
void XEPKPR(char opt, int32_t& nslot, int32_t& ntyp, PeakValues& pk, PeakFlags& flg);  // energy dispersive
void XCPKPR(char opt, int32_t& nslot, int32_t& ntyp, PeakValues& pk, PeakFlags& flg);  // X-ray constant wavelength
void NCPKPR(char opt, int32_t& nslot, int32_t& ntyp, PeakValues& pk, PeakFlags& flg);  // neutron constant wavelength
void NTPKPR(char opt, int32_t& nslot, int32_t& ntyp, PeakValues& pk, PeakFlags& flg);  // time of flight

}  // namespace varn::morvite
