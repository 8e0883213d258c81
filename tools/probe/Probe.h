#pragma once
// Drives the simulator headless: start-up, menus, time, ticks, clicks, dumps.
#include <QJsonObject>
#include <QJsonValue>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/StartUp.h"
#include "toolkit/Services.h"
#include "toolkit/VirtualTimers.h"
#include "window/Reaccions.h"

namespace tk {
class FormWindow;
}
namespace shell {
class ChartPanel;
}

namespace probe {

struct Options {
    float width = 15360;
    std::string countFile;
    uint64_t seed = 1;
};

class Probe {
  public:
    // What a command gets: the main window, the rest of its line and where
    // it answers and complains.
    struct Call {
        window::Reaccions& f;
        std::istream& in;
        std::ostream& out;
        std::ostream& err;
        std::function<std::string()> rest;  // the rest of the line, leading blanks skipped
    };
    // The commands, each with its synopsis: what the probe runs and what
    // --help lists.
    struct Command {
        const char* name;
        const char* synopsis;
        void (*run)(Probe& self, Call& call);  // none for "quit"
    };
    static const std::vector<Command>& commands();

    explicit Probe(const Options& o);
    ~Probe();
    // Runs one command line; answers on out, complaints on err. False on "quit".
    bool run(const std::string& line, std::ostream& out, std::ostream& err);
    window::Reaccions* main() { return main_.get(); }
    QJsonObject dump(const std::vector<std::string>& names);
    void addForm(tk::Form& form) { forms_.push_back(&form); }

  private:
    QJsonValue dumpName(const std::string& name, bool& found);
    tk::FormWindow& viewAt(int width, int height, const std::string& formName);
    // The main window's view, made at the size of a common screen if none is yet.
    tk::FormWindow& mainView();
    QJsonObject stateScalars();
    QJsonObject menus();
    // "chart ...": the chart window's commands.
    void chart(std::istream& in, std::ostream& out, std::ostream& err);
    tk::VirtualClock clock_;
    tk::SeededRandom random_;
    tk::RecordingDesktop desktop_;
    tk::VirtualTimers timers_;
    shell::ControlPantalla startUp_;
    std::unique_ptr<window::Reaccions> main_;
    // The rows csv and xlsx write, as chosen in "Desa les dades…": 0 every
    // step, else one every so many milliseconds of animation time.
    uint32_t rowsEveryMs_ = 0;
    // The main window's chart panel, made by "Eines > Gràfic" and owned by its view.
    shell::ChartPanel* chart_ = nullptr;
    std::vector<tk::Form*> forms_;
    std::map<tk::Form*, std::unique_ptr<tk::FormWindow>> views_;
};

}  // namespace probe
