#include "shell/Chart.h"

#include <cstdio>

#include "engine/Species.h"
#include "toolkit/SaveWhole.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace shell {

const char* const kFailed = "El procés requerit ha fallat";

bool SaveData(const Reaccions& f, const std::string& path) {
    if (tk::saveWhole(path, engine::CsvText(f))) return true;
    tk::desktop().messageBox(kFailed, "Brenova");
    return false;
}

std::string ProposedName(const std::string& reactionCode, const DateTime& when,
                         const std::string& extension) {
    // No colons: the name must also be valid on the other desktops' file systems.
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d.%02d.%02d", when.year, when.month,
                  when.day, when.hour, when.minute, when.second);
    return "Brenova - " + reactionCode + " " + stamp + "." + extension;
}

}  // namespace shell
