// Histogram profile files (.Pnn) for tests and example data: points in, 512-byte records out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "powder/profile_point.h"

namespace varn::test {

// The file's bytes: 14 points of 9 little-endian words per record, the last record padded with zeros.
std::string profileFileBytes(const std::vector<ProfilePoint>& points);

void writeProfileFile(const std::string& path, const std::vector<ProfilePoint>& points);

}  // namespace varn::test
