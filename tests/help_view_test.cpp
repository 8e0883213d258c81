// The help window in every language: each language breaks its own lines, and
// on the common screens every line stands whole in the window's text, none
// wrapped onto a second line; the paragraphs keep the Catalan's places.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "shell/Documents.h"
#include "shell/StartUp.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "toolkit/qt/FormView.h"

namespace {

const tk::Language kLanguages[] = {tk::Language::Catalan, tk::Language::Spanish,
                                   tk::Language::English};

std::string Text(tk::Language l) {
    ForcedLanguage forced(l);
    return shell::HelpText() + shell::HelpAdditions();
}

TEST(HelpView, EveryLineStandsWholeOnTheCommonScreens) {
    const QSize screens[] = {{1366, 768}, {1024, 768}, {1280, 800}, {1280, 1024}, {1920, 1080}};
    for (tk::Language language : kLanguages) {
        ForcedLanguage forced(language);
        for (const QSize& screen : screens) {
            SCOPED_TRACE(std::string(tk::languageCode(language)) + " " +
                         std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
            TestEnv env;
            shell::frmAjuda help;
            help.load(shell::ProfileFromWidth(float(screen.width()) * 15).screenScale);
            tk::FormWindow view(help);
            help.show();
            view.sync();
            // The window as that screen shows it.
            view.resize(tk::normalPlace(help, QRect(QPoint(0, 0), screen)).inner.size());
            QApplication::processEvents();
            view.sync();
            auto* text = view.findChild<QPlainTextEdit*>();
            ASSERT_NE(text, nullptr);
            ASSERT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QTextDocument* doc = text->document();
            int lines = 0;
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++lines) {
                doc->documentLayout()->blockBoundingRect(b);  // lays the line out
                ASSERT_NE(b.layout(), nullptr);
                EXPECT_EQ(b.layout()->lineCount(), 1) << "cut: \"" << b.text().toStdString() << '"';
            }
            EXPECT_GT(lines, 100);
            help.hide();
            view.sync();
        }
    }
}

// The empty lines between the paragraphs stand where the Catalan has them,
// the text starts with one and every line ends in a carriage return and a
// line feed; and the text is a translation, not the Catalan left as it is.
TEST(HelpView, TheParagraphsKeepTheirPlacesInEveryLanguage) {
    // The runs of empty lines, in order: where the paragraphs break.
    auto gaps = [](const std::string& t) {
        std::vector<int> out;
        int empty = 0;
        size_t from = 0;
        for (size_t at; (at = t.find("\r\n", from)) != std::string::npos; from = at + 2) {
            if (at == from) {
                ++empty;
                continue;
            }
            if (empty > 0) out.push_back(empty);
            empty = 0;
        }
        EXPECT_EQ(from, t.size()) << "the text ends with a line break";
        return out;
    };
    const std::string catalan = Text(tk::Language::Catalan);
    for (tk::Language language : kLanguages) {
        SCOPED_TRACE(tk::languageCode(language));
        const std::string t = Text(language);
        EXPECT_EQ(t.substr(0, 2), "\r\n");
        EXPECT_EQ(std::count(t.begin(), t.end(), '\r'), std::count(t.begin(), t.end(), '\n'));
        EXPECT_EQ(gaps(t), gaps(catalan));
        if (language != tk::Language::Catalan) {
            EXPECT_NE(t, catalan);
        }
    }
}

}  // namespace
