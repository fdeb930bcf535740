// dbwsconv's single pass: the two file names, the input read whole, the raw data file written.
#pragma once

namespace varn::dbwsconv {

void runDbwsconv();

}  // namespace varn::dbwsconv
