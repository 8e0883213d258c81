#pragma once
// The files the programs read and write, handled so that a full disk, a
// hostile file in place of one of ours or another user on the same machine
// can neither freeze a program nor leave a broken file behind.
#include <QByteArray>
#include <QString>
#include <functional>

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
// 0700, in a trusted path; if not, why not.
bool isPrivateFolder(const QString& path, QString* why = nullptr);

// Whether no other user can rename, replace or remove what a folder holds:
// every folder from the root down to it (links resolved) belongs to root or
// to this user, and one that others may write to has the sticky bit (a
// folder writable by its group counts as others' unless the group is this
// user's own); if not, why not.
bool isTrustedPath(const QString& folder, QString* why = nullptr);

// "<stem>-<uid><suffix>": a name that carries this user's id.
QString userName(const QString& stem, const QString& suffix);

// Reads a regular file without ever waiting on a pipe or a device. With
// prefix, at most maxBytes of its start; without, the whole file, which must
// not be longer than maxBytes. False when it is not a regular file, cannot be
// read or is too long.
bool readRegularFile(const QString& path, QByteArray& out, qint64 maxBytes, bool prefix = false);

// Writes a file whole or not at all, never through a link: the bytes go to
// an unnamed file in the same folder (a hidden one with a random name where
// the file system has no unnamed files) that takes the name only once it is
// complete and on the disk. What held the name before, a link too, is
// replaced, not written to; a file of the user's keeps its permissions. On
// failure nothing is left and error, if given, holds the system's error
// number (describeWriteError words it).
bool saveFile(const QString& path, const QByteArray& bytes, int* error = nullptr);

// The same for a library that writes a file only by its name: write gets the
// path of a file in a new folder of this user's alone, writes it and says
// whether it did; that file, at most maxBytes long, then takes path's place
// as saveFile does. The scratch folder is removed whatever happens.
bool saveFileFrom(const QString& path, const std::function<bool(const QString& scratch)>& write,
                  int* error = nullptr, qint64 maxBytes = qint64(512) << 20);

// Creates a file that must not exist yet, whole or not at all, in the same
// way: the complete file is given the name only if nothing holds it, not
// even a link, so it is never written through a link.
enum class Creation { Created, NameTaken, Failed };
Creation createNewFile(const QString& path, const QByteArray& bytes, int* error = nullptr);

// A per-user file-size limit ends a write with an error (EFBIG) that the
// writers word, instead of ending the program with SIGXFSZ; called at start.
void ignoreFileSizeSignal();

// For tests: called at each step of a write that a signal could cut,
// "hidden" once the file lies under its hidden name.
extern void (*fileStepHook)(const char* step);

// Letters and digits from the system's randomness, for a name nobody can foresee.
QString randomLetters(int n);

// Removes the scratch folders that a copy killed in the middle of a save left
// in the private folder ("llibre-XXXXXX", ".brenova-XXXXXX"): those not
// touched for olderThanS seconds, which no save under way still uses. For the
// copy that holds the single-instance lock, as it starts.
void removeStaleScratch(const QString& privateFolder, int olderThanS = 60);

// A file as it was written, told apart from one written later in its place
// (each save makes a new file): its device and its inode; zero when none.
struct FileIdentity {
    unsigned long long device = 0, inode = 0;
    bool known() const { return inode != 0; }
};
FileIdentity identityOf(const QString& path);
// Removes the file at path only if it is still the one identified (never
// what another program wrote there since); true when it was removed.
bool removeIfSame(const QString& path, const FileIdentity& written);

// The error of a name that another user's file holds in a folder with the
// sticky bit, where this user cannot replace it.
constexpr int kOtherUsersName = -1;

// Why a write failed, in Catalan, from its error number: "el disc és ple".
QString describeWriteError(int error);

// Whether bytes are a whole OpenDocument text: a consistent zip archive whose
// every member reads back with its checksum, "mimetype" first and naming a
// text document, and a "content.xml".
bool isWholeOdfText(const QByteArray& bytes);

}  // namespace tk
