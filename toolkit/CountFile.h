#pragma once
// The particle count file that the launcher writes and the simulator reads:
// one fixed per-user place, the same for the writer, the reader and the deletion.
#include <string>

namespace tk {

// The runtime folder of this user followed by "/Optim_boles.txt".
std::string countFilePath();

}  // namespace tk
