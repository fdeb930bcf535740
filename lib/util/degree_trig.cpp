// Degree trigonometry: the factor and the angle are multiplied in double, the result rounded to float.
#include "util/degree_trig.h"

#include <cmath>

namespace varn {

namespace {
double radians(float degrees) { return static_cast<double>(degrees) * static_cast<double>(kRadiansPerDegree); }
}  // namespace

float SIND(float degrees) { return static_cast<float>(std::sin(radians(degrees))); }
float COSD(float degrees) { return static_cast<float>(std::cos(radians(degrees))); }
float TAND(float degrees) { return static_cast<float>(std::tan(radians(degrees))); }

}  // namespace varn
