// Fuzz target: a record through the fixed-field reader with each layout the programs read with.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/field_format.h"

namespace {

// A layout and its targets: i a 32-bit integer, f a 32-bit real, a text of one character,
// n a text of eight, r a text that takes the rest of the record.
struct ReadLayout {
  std::string_view layout;
  std::string_view targets;
};

constexpr std::array kLayouts{
    ReadLayout{"(I5)", "i"},                                // counts and versions
    ReadLayout{"(I2)", "i"},                                // page length
    ReadLayout{"(9X,I3)", "i"},                             // history record number
    ReadLayout{"(I1,I3)", "ii"},                            // constraint fields
    ReadLayout{"(9I5)", "iiiiiiiii"},                       // phase flags
    ReadLayout{"(3E15.6,I3,2X,A1,4X,I1,4X,A)", "fffiaia"},  // old background record
    ReadLayout{"(3E15.4)", "fff"},                          // old background continuation
    ReadLayout{"(3X,A,1X,2G16.6)", "nff"},                  // first run file record
    ReadLayout{"(12X,2G16.6)", "ff"},                       // later run file record
    ReadLayout{"(10X,F10.0)", "f"},                         // bank 2-theta
    ReadLayout{"(15X,F10.4)", "f"},                         // background scale
    ReadLayout{"(20X,I10)", "i"},                           // channel count
    ReadLayout{"(2F10.0)", "ff"},                           // range
    ReadLayout{"(2I5,15X)", "ii"},                          // background type and terms
    ReadLayout{"(3F10.0)", "fff"},                          // instrument constants
    ReadLayout{"(43X,I4)", "i"},                            // least-squares cycle
    ReadLayout{"(4E15.6)", "ffff"},                         // background coefficients
    ReadLayout{"(F10.0)", "f"},                             // energy-dispersive 2-theta
    ReadLayout{"(F10.0,10X,F10.0)", "ff"},                  // wavelength and zero
    ReadLayout{"(2F10.0,20X,F10.0)", "fff"},                // two wavelengths and polarization
    ReadLayout{"(2I5,F10.2)", "iif"},                       // profile type, terms and cut-off
    ReadLayout{"(3F10.0,10X,F10.0,I5,F10.0)", "ffffif"},    // X-ray wavelengths, zero, polarization
    ReadLayout{"(F10.0,30X,F10.0)", "ff"},                  // energy-dispersive 2-theta, polarization
    ReadLayout{"(F10.0,30X,F10.0,I5)", "ffi"},              // monochromatic wavelength, polarization
    ReadLayout{"(I5,2F10.3)", "iff"},                       // incident spectrum type and range
    ReadLayout{"(F15.5)", "f"},                             // histogram value
    ReadLayout{"(I5,F10.5,4X,A)", "ifa"},                   // reflection count and flag
    ReadLayout{"(I4)", "i"},                                // cycle limit
    ReadLayout{"(15I3)", "iiiiiiiiiiiiiii"},                // narrow phase flags
};

void readThrough(const ReadLayout& layout, std::string_view record) {
  std::array<int32_t, 16> integers{};
  std::array<float, 16> reals{};
  std::array<std::string, 16> texts{};
  std::vector<varn::fmt::Target> targets;
  for (std::size_t k = 0; k < layout.targets.size(); ++k) {
    switch (layout.targets[k]) {
      case 'i': targets.emplace_back(&integers[k]); break;
      case 'f': targets.emplace_back(&reals[k]); break;
      case 'a':
        texts[k].assign(1, ' ');
        targets.emplace_back(&texts[k]);
        break;
      case 'n':
        texts[k].assign(8, ' ');
        targets.emplace_back(&texts[k]);
        break;
      default: targets.emplace_back(&texts[k]); break;
    }
  }
  const int status = varn::fmt::read(layout.layout, record, targets);
  if (status != 0 && status != varn::fmt::kBadFieldStatus) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view record(reinterpret_cast<const char*>(data) + 1, size - 1);
  readThrough(kLayouts[data[0] % kLayouts.size()], record);
  int32_t integer = 0;
  float real = 0.0f;
  double wide = 0.0;
  varn::fmt::readInt(record, integer);
  for (int d = 0; d <= 6; d += 3) {
    varn::fmt::readReal(record, d, real);
    varn::fmt::readReal(record, d, wide);
  }
  return 0;
}
