// POSTOD and DTOPOS in 32-bit arithmetic, with the programs' degree trigonometry.
#include "peakfit/peak_positions.h"

#include <cmath>

#include "util/degree_trig.h"

namespace varn::morvite {

namespace {

// h*c in keV times angstroms: an energy's wavelength.
constexpr float kKevAngstrom = 12.398f;

char scanLetter(std::string_view htype) { return htype.size() > 2 ? htype[2] : ' '; }

}  // namespace

float POSTOD(std::string_view htype, float difc, float difa, float zero, float wave, float pos, float& dddp) {
  const float t = pos - zero;
  switch (scanLetter(htype)) {
    case 'T': {
      // The root of difa*d^2 + difc*d - t written so that difa = 0 loses no digits.
      const float c = std::sqrt(difc * difc + 4.0f * difa * t);
      dddp = 1.0f / c;
      return 2.0f * t / (difc + c);
    }
    case 'C': {
      const float theta = t / 200.0f;
      const float s = SIND(theta);
      const float halfWave = wave / 2.0f;
      dddp = -halfWave * COSD(theta) / (s * s);
      return halfWave / s;
    }
    case 'E': {
      const float s = SIND(wave / 2.0f);
      const float twoT = 2.0f * t;
      dddp = -2.0f * kKevAngstrom / (s * (twoT * twoT));
      return kKevAngstrom / (twoT * s);
    }
    default:
      return 0.0f;
  }
}

float DTOPOS(std::string_view htype, float difc, float difa, float zero, float wave, float dsp) {
  switch (scanLetter(htype)) {
    case 'T':
      return dsp * difc + dsp * dsp * difa + zero;
    case 'C':
      return 200.0f * ASIND(wave * 0.5f / dsp) + zero;
    case 'E':
      return kKevAngstrom / (2.0f * dsp * SIND(wave * 0.5f)) + zero;
    default:
      return 0.0f;
  }
}

}  // namespace varn::morvite
