/*
 * Carries out a program's requests to the desktop through Qt, and tells the time of day. Messages
 * take the active window's text size through scaleDialog before they are shown. A document goes to
 * an opener process watched through the event loop, so its failure can arrive after openDocument
 * has returned true; a launched program is detached, and only a failure to start it is told. The
 * one state kept between these calls is overridden_, which setPointer uses to replace its own
 * cursor.
 */
#include "toolkit/qt/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTime>
#include <QUrl>
#include <algorithm>

#include "toolkit/Language.h"

namespace tk {

double SystemClock::secondsSinceMidnight() const {
    // Local time with its fraction: 00:01:30.250 gives 90.25, and the count falls back to 0 at
    // midnight.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void scaleDialog(QWidget* dialog, const QWidget* from) {
    if (!dialog || !from) return;
    const QMenuBar* bar = from->isWindow() ? from->findChild<QMenuBar*>() : nullptr;
    QFont font = dialog->font();
    // QFontInfo gives the real pixel size even of a font set in points, for which
    // QFont::pixelSize() is -1. The floor of 1 keeps the division below valid.
    const int before = std::max(1, QFontInfo(font).pixelSize());
    font.setPixelSize(QFontInfo(bar ? bar->font() : from->font()).pixelSize());
    dialog->setFont(font);
    // A dialog that sized itself when it was built (the file dialog) grows with
    // its font, within the screen.
    const double ratio = double(font.pixelSize()) / before;
    // A smaller or equal font leaves the size alone. From 12 to 18 pixels the ratio is 1.5, so a
    // 400x300 dialog asks for 600x450, or more if its size hint is larger.
    if (ratio <= 1) return;
    QSize size = (dialog->size() * ratio).expandedTo(dialog->sizeHint());
    if (const QScreen* screen = from->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog->resize(size);
}

void QtDesktop::messageBox(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
    scaleDialog(&box, QApplication::activeWindow());
    box.exec();
}

bool QtDesktop::openDocument(const std::string& path, std::function<void()> failed) {
    QFileInfo info(QString::fromStdString(path));
    if (!info.exists() || !info.isFile() || !info.isReadable()) return false;
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) return false;
    // The opener may run as long as the application it started: it is
    // watched, never waited for.
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProgram(opener);
    p->setArguments({info.absoluteFilePath()});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    // Deletion is deferred because this runs inside a signal of p itself.
    QObject::connect(p, &QProcess::finished, p, [p, failed](int code, QProcess::ExitStatus status) {
        if ((status != QProcess::NormalExit || code != 0) && failed) failed();
        p->deleteLater();
    });
    p->start();
    if (!p->waitForStarted(5000)) {
        delete p;
        return false;
    }
    return true;
}

std::string QtDesktop::startProgram(const std::string& program, const std::string& workingDir,
                                    const std::vector<std::string>& arguments) {
    QFileInfo info(QString::fromStdString(program));
    // exists() follows links, so a link whose target is gone fails here and gets its own message.
    if (!info.exists())
        return info.isSymLink() ? tk::translate("tk::Desktop", "és un enllaç que no porta enlloc")
                                : tk::translate("tk::Desktop", kNoSuchProgram);
    if (info.isDir()) return tk::translate("tk::Desktop", "és una carpeta, no un programa");
    if (!info.isFile() || !info.isExecutable())
        return tk::translate("tk::Desktop", "no és un programa que es pugui executar");
    QProcess p;
    // Made absolute against the current directory, since the child starts in workingDir.
    p.setProgram(info.absoluteFilePath());
    p.setWorkingDirectory(QString::fromStdString(workingDir));
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    p.setArguments(args);
    if (!p.startDetached()) return tk::translate("tk::Desktop", "el sistema no l'ha pogut iniciar");
    // An empty text means that the program started.
    return {};
}

void QtDesktop::setClipboardText(const std::string& text) {
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setText(QString::fromStdString(text));
}

std::string QtDesktop::clipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtDesktop::setPointer(Pointer p, const std::string& customPicture) {
    // Qt stacks override cursors: dropping the previous one first keeps repeated calls from piling
    // them up.
    if (overridden_) QGuiApplication::restoreOverrideCursor();
    overridden_ = true;
    switch (p) {
        case Pointer::Arrow:
            QGuiApplication::restoreOverrideCursor();
            overridden_ = false;
            break;
        case Pointer::Hourglass:
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            break;
        case Pointer::Cross:
            QGuiApplication::setOverrideCursor(Qt::CrossCursor);
            break;
        case Pointer::Custom: {
            QPixmap pm(QString::fromStdString(customPicture));
            // A picture that cannot be loaded gives the pointing hand; otherwise the hot spot is
            // the picture's top left corner.
            if (pm.isNull())
                QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
            else
                QGuiApplication::setOverrideCursor(QCursor(pm, 0, 0));
            break;
        }
    }
}

void QtDesktop::quit(int code) {
    // Only asks the event loop to end with this code; the caller's remaining statements still run.
    QCoreApplication::exit(code);
}

}  // namespace tk
