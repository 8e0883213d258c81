#pragma once
// What the tests of real processes share: waiting for a condition with a
// deadline, and the names a folder holds, hidden ones too.
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <functional>

// Whether done() came true within ms milliseconds, asked every 20 ms.
inline bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QThread::msleep(20);
    return done();
}

inline QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}
