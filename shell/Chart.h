#pragma once
// The chart window's logic, without a display: what it saves and under
// which proposed name.
#include <string>

namespace window {
class Reaccions;
}

namespace shell {
using window::Reaccions;

// "Desa les dades…": the recorded data of the run to path, whole or not at
// all; a failure shows "El procés requerit ha fallat". False on failure.
bool SaveData(const Reaccions& f, const std::string& path);

// The name a save dialog proposes: "Brenova - <reaction> <date time>.<extension>".
struct DateTime {
    int year, month, day, hour, minute, second;
};
std::string ProposedName(const std::string& reactionCode, const DateTime& when,
                         const std::string& extension);

// The message of a failed command.
extern const char* const kFailed;

}  // namespace shell
