// A small atom data file under the workspace, and VARN pointing at it.
#pragma once

#include <string>

namespace varn::fuzz {

// Element groups for H (with D and T), C, O, SI and FE.
std::string atomDataFixture();

// Keeps data/atmdata.dat (the fixture, or the given text) and sets VARN to the workspace.
void keepAtomDataFile(const std::string& text = atomDataFixture());

}  // namespace varn::fuzz
