// What both programs tell the command line and the desktop about themselves:
// their version and usage, the menu entry they belong to, the class and icon
// of their windows, and the font families their texts need.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "toolkit/Language.h"

namespace tk {

struct ProgramInfo {
    const char* name;  // the executable, "Brenova" or "Quilmara"
    const char*
        description;  // one line for --help, in Catalan: marked QT_TRANSLATE_NOOP("tk::Program", …)
};

// The release, from the build.
const char* programVersion();

// Before the QApplication, so that it needs no display: answers --help and
// --version. Returns the exit status when the program is to end at once.
std::optional<int> answerInformationOptions(int argc, char** argv, const ProgramInfo& info);

// Before the QApplication: where the window system the program would open
// on names no display (no DISPLAY for X11, no WAYLAND_DISPLAY for Wayland),
// says so on standard error in the interface's language and returns status 1,
// instead of letting the toolkit abort in English.
std::optional<int> refuseWithoutDisplay(int argc, char** argv, const ProgramInfo& info);

// After the QApplication: the language of --lang, else the desktop's
// (chooseLanguage), with its translators and Qt's installed.
Language installLanguage(int argc, char** argv);

// After installLanguage (whose Qt texts word the parser's messages), before
// the first window: refuses arguments the program does not take and a --lang
// other than ca, es or en (a message and status 2), names the program to the
// desktop (settings, menu entry, window class) and gives every window the icon
// pictures of modelsFolder. A font family the texts need that is not installed
// is reported once on standard error; the program goes on.
std::optional<int> joinDesktop(const ProgramInfo& info, const QString& modelsFolder);

// Assistive technology names the application by the program (Quilmara or
// Brenova), not by the window class that both programs share. joinDesktop
// calls it; before the first window.
void nameForAssistiveTechnology(const char* programName);

// After the QApplication: SIGTERM, SIGHUP and SIGINT end the program as its
// own command to end does, through the event loop: the handler only notes
// the signal, so a write under way completes first, then beforeQuit runs and
// the loop ends with status 0, and the objects that hold the lock, the
// socket and temporary files go as at any normal end.
void endOnSignals(std::function<void()> beforeQuit = {});

}  // namespace tk
