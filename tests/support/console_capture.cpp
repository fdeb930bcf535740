// Console binding for in-process tests.
#include "support/console_capture.h"

#include <iostream>

#include "util/units.h"

namespace varn::test {

ConsoleCapture::ConsoleCapture(const std::string& input) : in_(input) {
  units().bindConsole(in_, out_);
  units().bindError(err_);
}

ConsoleCapture::~ConsoleCapture() {
  // Units are closed first, while out_ and err_ still exist, and only then is the console bound
  // back to the standard streams.
  units().closeAll();
  units().bindConsole(std::cin, std::cout);
  units().bindError(std::cerr);
}

}  // namespace varn::test
