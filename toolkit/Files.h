#pragma once
// The files the programs read and write, handled so that a full disk, a
// hostile file in place of one of ours or another user on the same machine
// can neither freeze a program nor leave a broken file behind.
#include <QByteArray>
#include <QString>

namespace tk {

// The user's home: HOME when it names a folder other than the root of the
// file system; empty otherwise, and then nothing is written in a home.
QString homeFolder();

// A folder of this user's alone, for the lock, the socket and the count file:
// XDG_RUNTIME_DIR when it is a folder (not a link) owned by this user with
// mode 0700; otherwise "brenova-<uid>" in the user's cache folder, made with
// that mode if it is not there. Never a shared folder: when neither will do,
// path is empty and problem says why.
struct PrivateFolder {
    QString path;
    QString problem;
};
PrivateFolder privateFolder();

// Names the private folder in XDG_RUNTIME_DIR when that names no fit folder,
// for Qt and for the programs this one starts; called before the application
// object is made, so that Qt neither warns nor falls back on a shared folder.
void settleRuntimeFolder();

// Whether a folder is a folder (not a link) owned by this user with mode
// 0700; if not, why not.
bool isPrivateFolder(const QString& path, QString* why = nullptr);

// "<stem>-<uid><suffix>": a name that carries this user's id.
QString userName(const QString& stem, const QString& suffix);

// Reads a regular file without ever waiting on a pipe or a device. With
// prefix, at most maxBytes of its start; without, the whole file, which must
// not be longer than maxBytes. False when it is not a regular file, cannot be
// read or is too long.
bool readRegularFile(const QString& path, QByteArray& out, qint64 maxBytes, bool prefix = false);

// Writes a file whole or not at all: the bytes go to a temporary file in the
// same folder that takes the file's place only once it is complete.
bool saveFile(const QString& path, const QByteArray& bytes);

// Creates a file that must not exist yet, whole or not at all: written to a
// temporary file in the same folder and then given the name only if nothing
// holds it, not even a link, so it is never written through a link.
enum class Creation { Created, NameTaken, Failed };
Creation createNewFile(const QString& path, const QByteArray& bytes);

// Whether bytes are a whole OpenDocument text: a consistent zip archive whose
// every member reads back with its checksum, "mimetype" first and naming a
// text document, and a "content.xml".
bool isWholeOdfText(const QByteArray& bytes);

}  // namespace tk
