#pragma once
// Files the programs write: whole or not at all.
#include <string>

namespace tk {

// Writes bytes to path through a temporary file beside it that is renamed
// over path once it is complete. On failure nothing is left behind and a
// file already at path stays as it was. False on failure.
bool saveWhole(const std::string& path, const std::string& bytes);

}  // namespace tk
