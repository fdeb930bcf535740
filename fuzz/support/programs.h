// The bodies of the programs the targets run in process, as their mains run them.
#pragma once

namespace varn::fuzz {

// Start-up and command loop; the experiment name comes from the command line.
void keldranBody();
void talvernBody();
// Banner, graphics options and command loop, with the file names offered as defaults forgotten.
void morviteBody();
// The fixed dialogue on the experiment named on the command line, its reflection files forgotten.
void brendixBody();

}  // namespace varn::fuzz
