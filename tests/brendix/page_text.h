// Listing text with the parts that change from run to run (dates in page headers and the banner) masked.
#pragma once

#include <string>

namespace varn::test {

// Page header lines ("1" + title ...) get their 20-character date and time replaced by "<date>", and the
// banner's "Distributed on" date becomes "<date>", so listings compare byte for byte.
std::string maskedDates(const std::string& text);

}  // namespace varn::test
