#pragma once
// The particle count file that the launcher writes and the simulator reads:
// one fixed per-user place, the same for the writer, the reader and the deletion.
#include <string>

namespace tk {

// "Optim_boles.txt" in this user's private folder; empty when the user has no
// private folder, and then no count file is written or read.
std::string countFilePath();

}  // namespace tk
