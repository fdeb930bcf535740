// The commands of TALVERN's command loop that do more than step the current parameter.
#pragma once

#include "talvern_session.h"

namespace varn::talvern {

// U: loads the run files that follow the runs loaded, up to the first missing or unreadable one,
// and resets the X values to the run numbers.
void updateRuns(TalvernSession& session);

// A: asks for a file name and writes the parameter table to it with ".TXT".
void tabulateParameters(const TalvernSession& session);

// L: the parameter numbers and names, five to a line.
void listParameterNames(const TalvernSession& session);

// R: new X values for the runs and a new x-axis label.
void replaceXValues(TalvernSession& session);

// P: plots the current parameter against the X values with one-sigma error bars.
void plotParameter(TalvernSession& session);

}  // namespace varn::talvern
