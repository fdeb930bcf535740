// Degree trigonometry: the factor and the angle are multiplied in double, the result rounded to float;
// the inverse functions work in single precision.
#include "util/degree_trig.h"

#include <algorithm>
#include <cmath>

namespace varn {

namespace {
double radians(float degrees) { return static_cast<double>(degrees) * static_cast<double>(kRadiansPerDegree); }
}  // namespace

float SIND(float degrees) { return static_cast<float>(std::sin(radians(degrees))); }
float COSD(float degrees) { return static_cast<float>(std::cos(radians(degrees))); }
float TAND(float degrees) { return static_cast<float>(std::tan(radians(degrees))); }

float ASIND(float x) { return std::asin(std::clamp(x, -1.0f, 1.0f)) / kRadiansPerDegree; }
float ATAND(float x) { return std::atan(x) / kRadiansPerDegree; }

}  // namespace varn
