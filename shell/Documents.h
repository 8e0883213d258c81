#pragma once
#include <memory>
#include <string>

#include "toolkit/Controls.h"

class QTextDocument;

namespace window {
class Reaccions;
}

namespace shell {
using window::Reaccions;

// The current folder as text, ending in the folder separator.
std::string CurrentFolder();

// Commands of "Arxiu" and "Finestra" and the help window.
// ArxiuText, FinPre, ...; with an interface not in Catalan, the first document
// that opens while *noted is false says that the documents are in Catalan,
// and sets it.
void DocumentCommand(Reaccions& f, const std::string& menuName, bool* noted = nullptr);
void HelpCommand(Reaccions& f);   // "Ajuda"
void AboutCommand(Reaccions& f);  // "Quant a Brenova"
// What "Quant a Brenova" says: the release, the licence, the documents' folder.
std::string AboutText();

// The blank report form read from its HTML source, with the title written at
// the start of its first line; false when the source cannot be read.
bool LoadFilledForm(QTextDocument& doc, const std::string& sourcePath, const std::string& title);

// The help text, exactly as the help window shows it, in the interface's
// language (each language breaks its own lines).
std::string HelpText();
// What the help window adds after that text: the commands, buttons and keys
// added since, and a table of keys.
std::string HelpAdditions();

// The help window.
class frmAjuda : public tk::Form {
  public:
    frmAjuda();
    void load(float screenScale);
    tk::TextBox* txtAjuda = nullptr;

  private:
    std::vector<std::unique_ptr<tk::Control>> store_;
};

// The help window of the running program, created on first use.
frmAjuda* helpWindow();
// Called by the view to show a newly created window.
extern void (*showNewForm)(tk::Form&);

}  // namespace shell
