// Runs brenova-gendocs on a source written by a test, in a private folder.

#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class GeneratesDocuments : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Qt wants a private runtime folder even when it draws off screen.
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Generates a document with brenova-gendocs from the given source text.
    QString generate(const QString& mode, const QString& css, const QString& html,
                     const QString& name, const QStringList& extra = {}) {
        const QString source = dir_.filePath(name + QStringLiteral(".html"));
        QFile file(source);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html.toUtf8());
        file.close();
        const QString out = dir_.filePath(name);
        QProcess gendocs;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        gendocs.setProcessEnvironment(env);
        gendocs.start(
            QStringLiteral(BRENOVA_GENDOCS),
            QStringList{mode, QStringLiteral("--css"), QStringLiteral(BRENOVA_DOCS_SRC "/") + css,
                        QStringLiteral("--out"), out} +
                extra + QStringList{source});
        EXPECT_TRUE(gendocs.waitForFinished(60000));
        EXPECT_EQ(gendocs.exitCode(), 0) << gendocs.readAllStandardError().constData();
        return out;
    }
    QTemporaryDir dir_;
};
