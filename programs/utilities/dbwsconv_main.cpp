// dbwsconv: converts a DBWS powder data file into a raw powder data file of one bank.
#include "dbwsconv_dialogue.h"
#include "util/program_stop.h"

int main() { return varn::runProgram(varn::dbwsconv::runDbwsconv); }
