#include "toolkit/Files.h"

#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

namespace tk {

void (*fileStepHook)(const char* step) = nullptr;

void ignoreFileSizeSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

namespace {

void Step(const char* step) {
    if (fileStepHook) fileStepHook(step);
}

// The signals that end a program while a file is under a hidden name are
// held back until the file has its own name or is gone; they take effect
// then, so no hidden file is left beside the target.
class HeldSignals {
  public:
    HeldSignals() {
        sigset_t held;
        sigemptyset(&held);
        for (int signo : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&held, signo);
        ::pthread_sigmask(SIG_BLOCK, &held, &saved_);
    }
    ~HeldSignals() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

  private:
    sigset_t saved_;
};

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

// A descriptor closed when it goes out of scope.
struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// A name no file is likely to have: ".<name>.<12 random letters>", as
// mkstemp makes them.
QByteArray HiddenName(const QByteArray& name) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[12] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes)) {
        // Without the system's randomness the time and the process tell names apart.
        const unsigned long long mix = (unsigned long long)(::getpid()) * 2654435761u ^
                                       (unsigned long long)(::clock()) ^
                                       (unsigned long long)(&bytes);
        for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = (unsigned char)(mix >> (i * 5));
    }
    QByteArray hidden = "." + name.left(200) + ".";
    for (unsigned char b : bytes) hidden += letters[b % (sizeof letters - 1)];
    return hidden;
}

// The folder a path names a file in, opened, so that every later step works
// in that same folder, and the file's name in it.
bool OpenFolderOf(const QString& path, Fd& folder, QByteArray& name, int& error) {
    const QFileInfo info(path);
    name = Native(info.fileName());
    if (path.isEmpty() || name.isEmpty() || name == "." || name == "..") {
        error = EISDIR;
        return false;
    }
    folder.fd = ::open(Native(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd < 0) {
        error = errno;
        return false;
    }
    return true;
}

// A file being written in a folder: unnamed where the file system allows it,
// so that nothing is left behind whatever ends the program; else hidden,
// under a random name, and removed when it is not kept.
class Scratch {
  public:
    Scratch(int folder, const QByteArray& name) : folder_(folder) {
        fd_.fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_.fd >= 0) {
            // Naming it later goes through /proc; without /proc, a named file.
            if (::access("/proc/self/fd", X_OK) == 0) return;
            ::close(fd_.fd);
            fd_.fd = -1;
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            error_ = errno;
            return;
        }
        held_.emplace();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray hidden = HiddenName(name);
            fd_.fd = ::openat(folder, hidden.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_.fd >= 0) {
                hidden_ = hidden;
                Step("hidden");
                return;
            }
            if (errno != EEXIST) break;
        }
        error_ = errno;
        held_.reset();
    }
    ~Scratch() {
        if (!hidden_.isEmpty()) ::unlinkat(folder_, hidden_.constData(), 0);
        held_.reset();
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    int fd() const { return fd_.fd; }
    int error() const { return error_; }

    // Writes the bytes and puts them on the disk; true when all of them are there.
    bool write(const QByteArray& bytes) {
        if (fd_.fd < 0) return false;
        struct stat st;
        errno = 0;
        if (!WriteAll(fd_.fd, bytes) || ::fsync(fd_.fd) != 0 || ::fstat(fd_.fd, &st) != 0)
            return fail(errno ? errno : EIO);
        if (st.st_size != bytes.size()) return fail(EIO);
        return true;
    }
    bool setMode(mode_t mode) { return ::fchmod(fd_.fd, mode) == 0 || fail(errno); }

    // Gives the file a name that nothing holds, not even a link: EEXIST when
    // something does.
    bool name(const QByteArray& target) {
        if (hidden_.isEmpty()) {
            char proc[64];
            std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd_.fd);
            if (::linkat(AT_FDCWD, proc, folder_, target.constData(), AT_SYMLINK_FOLLOW) == 0)
                return true;
            return fail(errno);
        }
        // A rename that never replaces, or a hard link where the file system
        // has no such rename.
        if (::renameat2(folder_, hidden_.constData(), folder_, target.constData(),
                        RENAME_NOREPLACE) == 0) {
            hidden_.clear();
            held_.reset();
            return true;
        }
        if (errno != EINVAL && errno != ENOSYS) return fail(errno);
        if (::linkat(folder_, hidden_.constData(), folder_, target.constData(), 0) != 0)
            return fail(errno);
        return true;
    }

    // Puts the file in the place of whatever holds the name: the entry is
    // replaced, never written to, so a link there is replaced too.
    bool replace(const QByteArray& target) {
        if (hidden_.isEmpty()) {
            // An unnamed file cannot replace anything: it is named first.
            held_.emplace();
            for (int attempt = 0; attempt < 100; ++attempt) {
                const QByteArray hidden = HiddenName(target);
                if (name(hidden)) {
                    hidden_ = hidden;
                    break;
                }
                if (error_ != EEXIST) return false;
            }
            if (hidden_.isEmpty()) {
                held_.reset();
                return false;
            }
            Step("hidden");
        }
        if (::renameat(folder_, hidden_.constData(), folder_, target.constData()) != 0)
            return fail(errno);
        hidden_.clear();
        held_.reset();
        return true;
    }

  private:
    bool fail(int error) {
        error_ = error;
        return false;
    }
    int folder_;
    Fd fd_;
    QByteArray hidden_;
    std::optional<HeldSignals> held_;  // while hidden_ names the file
    int error_ = 0;
};

// The error of an entry that a new file could not take the place of.
int EntryError(int folder, const QByteArray& name, int error) {
    struct stat st;
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return error;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    // In a folder with the sticky bit, another user's file cannot be replaced.
    if ((error == EPERM || error == EACCES) && st.st_uid != ::geteuid()) return kOtherUsersName;
    return error;
}

// Whether files can be made in a folder (a folder of mode 0700 on a
// read-only mount cannot hold the lock); if not, why not.
bool IsWritable(const QString& folder, QString* why) {
    if (::access(Native(folder).constData(), W_OK | X_OK) == 0) return true;
    if (why) *why = folder + ": " + describeWriteError(errno);
    return false;
}

}  // namespace

QString homeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home)) return {};
    const QString clean = QDir::cleanPath(home);
    return clean == "/" ? QString() : clean;
}

QString userName(const QString& stem, const QString& suffix) {
    return stem + "-" + QString::number(qulonglong(::geteuid())) + suffix;
}

bool isPrivateFolder(const QString& path, QString* why) {
    auto fail = [why, &path](const QString& reason) {
        if (why) *why = path + ": " + reason;
        return false;
    };
    struct stat st;
    if (::lstat(Native(path).constData(), &st) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISLNK(st.st_mode)) return fail(QCoreApplication::translate("tk::Files", "és un enllaç"));
    if (!S_ISDIR(st.st_mode))
        return fail(QCoreApplication::translate("tk::Files", "no és una carpeta"));
    if (st.st_uid != ::geteuid())
        return fail(QCoreApplication::translate("tk::Files", "és d'un altre usuari"));
    if ((st.st_mode & 07777) != 0700)
        return fail(QCoreApplication::translate("tk::Files", "té el mode %1 i no 700")
                        .arg(st.st_mode & 07777, 0, 8));
    QString parent;
    if (!isTrustedPath(QFileInfo(path).absolutePath(), &parent)) {
        if (why) *why = parent;
        return false;
    }
    return true;
}

bool isTrustedPath(const QString& folder, QString* why) {
    char real[PATH_MAX];
    if (!::realpath(Native(folder).constData(), real)) {
        if (why) *why = folder + ": " + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // From the folder up to the root: whoever may rename an entry of one of
    // these folders can put a folder of their own in its place.
    QByteArray path(real);
    for (;;) {
        struct stat st;
        const QString shown = QFile::decodeName(path);
        if (::lstat(path.constData(), &st) != 0) {
            if (why) *why = shown + ": " + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        const bool groupOwn = st.st_gid == ::getegid();
        const bool othersWrite = (st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !groupOwn);
        if (st.st_uid != 0 && st.st_uid != ::geteuid()) {
            if (why)
                *why = shown + QCoreApplication::translate("tk::Files", ": és d'un altre usuari");
            return false;
        }
        if (othersWrite && !(st.st_mode & S_ISVTX)) {
            if (why)
                *why = shown + QCoreApplication::translate("tk::Files",
                                                           ": altres usuaris hi poden escriure");
            return false;
        }
        if (path == "/") return true;
        const qsizetype slash = path.lastIndexOf('/');
        path.truncate(slash > 0 ? slash : 1);
    }
}

PrivateFolder privateFolder() {
    PrivateFolder r;
    QString runtimeProblem =
        QCoreApplication::translate("tk::Files", "XDG_RUNTIME_DIR no està definida");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime, &runtimeProblem) &&
            IsWritable(runtime, &runtimeProblem)) {
            r.path = QDir::cleanPath(runtime);
            return r;
        }
        if (!QDir::isAbsolutePath(runtime))
            runtimeProblem =
                runtime + QCoreApplication::translate("tk::Files", ": no és un camí absolut");
    }
    // Our own folder in the user's cache folder takes its place.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache)) {
        const QString home = homeFolder();
        if (home.isEmpty()) {
            r.problem = runtimeProblem +
                        QCoreApplication::translate("tk::Files", "; HOME no indica cap carpeta");
            return r;
        }
        cache = home + "/.cache";
    }
    const QString folder = QDir::cleanPath(cache) + "/" + userName("brenova", "");
    if (!QDir().mkpath(QDir::cleanPath(cache))) {
        r.problem =
            runtimeProblem + QCoreApplication::translate("tk::Files", "; no es pot crear ") + cache;
        return r;
    }
    if (::mkdir(Native(folder).constData(), 0700) != 0 && errno != EEXIST) {
        r.problem =
            runtimeProblem + "; " + folder + ": " + QString::fromLocal8Bit(std::strerror(errno));
        return r;
    }
    QString why;
    if (!isPrivateFolder(folder, &why) || !IsWritable(folder, &why)) {
        r.problem = runtimeProblem + "; " + why;
        return r;
    }
    r.path = folder;
    return r;
}

void settleRuntimeFolder() {
    const PrivateFolder folder = privateFolder();
    if (!folder.path.isEmpty() && qEnvironmentVariable("XDG_RUNTIME_DIR") != folder.path)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path));
}

bool readRegularFile(const QString& path, QByteArray& out, qint64 maxBytes, bool prefix) {
    out.clear();
    // Opening without blocking returns at once even on a pipe nobody writes to.
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (!prefix && st.st_size > maxBytes) return false;
    const qint64 limit = prefix ? maxBytes : qint64(st.st_size);
    out.resize(qsizetype(limit));
    qint64 got = 0;
    while (got < limit) {
        ssize_t n = ::read(fd, out.data() + got, size_t(limit - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.clear();
            return false;
        }
        if (n == 0) break;
        got += n;
    }
    out.resize(qsizetype(got));
    return true;
}

bool saveFile(const QString& path, const QByteArray& bytes, int* error) {
    int e = 0;
    auto fail = [&](int why) {
        if (error) *error = why ? why : EIO;
        return false;
    };
    Fd folder;
    QByteArray name;
    if (!OpenFolderOf(path, folder, name, e)) return fail(e);
    struct stat old;
    const bool had = ::fstatat(folder.fd, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (had && S_ISDIR(old.st_mode)) return fail(EISDIR);
    Scratch scratch(folder.fd, name);
    if (scratch.fd() < 0) return fail(scratch.error());
    // A file of the user's keeps who may read it.
    if (had && S_ISREG(old.st_mode) && old.st_uid == ::geteuid() &&
        !scratch.setMode(old.st_mode & 07777))
        return fail(scratch.error());
    if (!scratch.write(bytes)) return fail(scratch.error());
    if (!scratch.replace(name)) return fail(EntryError(folder.fd, name, scratch.error()));
    ::fsync(folder.fd);  // the new name on the disk too, where the file system can
    if (error) *error = 0;
    return true;
}

bool saveFileFrom(const QString& path, const std::function<bool(const QString& scratch)>& write,
                  int* error, qint64 maxBytes) {
    // A folder of the user's alone: nobody can put a link where the library writes.
    const PrivateFolder own = privateFolder();
    QByteArray folder =
        Native((own.path.isEmpty() ? QDir::tempPath() : own.path) + "/.brenova-XXXXXX");
    if (!::mkdtemp(folder.data())) {
        if (error) *error = errno;
        return false;
    }
    const QString scratchFolder = QFile::decodeName(folder);
    const QString scratch = scratchFolder + "/" + QFileInfo(path).fileName();
    QByteArray bytes;
    int e = EIO;
    const bool written = write && write(scratch);
    if (written) {
        struct stat st;
        if (::stat(Native(scratch).constData(), &st) == 0 && st.st_size > maxBytes)
            e = EFBIG;
        else if (!readRegularFile(scratch, bytes, maxBytes))
            e = errno ? errno : EIO;
        else
            e = 0;
    }
    QDir(scratchFolder).removeRecursively();
    if (e != 0) {
        if (error) *error = e;
        return false;
    }
    return saveFile(path, bytes, error);
}

Creation createNewFile(const QString& path, const QByteArray& bytes, int* error) {
    int e = 0;
    auto fail = [&](int why) {
        if (error) *error = why ? why : EIO;
        return why == EEXIST ? Creation::NameTaken : Creation::Failed;
    };
    Fd folder;
    QByteArray name;
    if (!OpenFolderOf(path, folder, name, e)) return fail(e);
    Scratch scratch(folder.fd, name);
    if (scratch.fd() < 0) return fail(scratch.error());
    if (!scratch.write(bytes)) return fail(scratch.error());
    if (!scratch.name(name)) return fail(scratch.error());
    ::fsync(folder.fd);
    if (error) *error = 0;
    return Creation::Created;
}

void removeStaleScratch(const QString& privateFolder, int olderThanS) {
    if (privateFolder.isEmpty()) return;
    const QDir folder(privateFolder);
    const QStringList names =
        folder.entryList({"llibre-??????", ".brenova-??????"},
                         QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    const time_t now = ::time(nullptr);
    for (const QString& name : names) {
        struct stat st;
        const QString path = folder.filePath(name);
        if (::lstat(Native(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid() || now - st.st_mtime < olderThanS)
            continue;
        QDir(path).removeRecursively();
    }
}

QString randomLetters(int n) {
    // The random letters of a hidden name, after its two dots.
    QString letters;
    while (letters.size() < n) letters += QString::fromLatin1(HiddenName("").mid(2));
    return letters.left(n);
}

FileIdentity identityOf(const QString& path) {
    struct stat st;
    if (::lstat(Native(path).constData(), &st) != 0) return {};
    return {(unsigned long long)st.st_dev, (unsigned long long)st.st_ino};
}

bool removeIfSame(const QString& path, const FileIdentity& written) {
    if (!written.known()) return false;
    const FileIdentity now = identityOf(path);
    if (now.device != written.device || now.inode != written.inode) return false;
    return ::unlink(Native(path).constData()) == 0;
}

QString describeWriteError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return QCoreApplication::translate("tk::Files", "no hi ha prou espai al disc");
        case EROFS:
            return QCoreApplication::translate("tk::Files", "el disc és només de lectura");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("tk::Files",
                                               "no teniu permís per escriure en aquesta carpeta");
        case ENOENT:
            return QCoreApplication::translate("tk::Files", "la carpeta no existeix");
        case ENOTDIR:
            return QCoreApplication::translate("tk::Files", "una part del camí no és una carpeta");
        case EISDIR:
            return QCoreApplication::translate("tk::Files", "ja hi ha una carpeta amb aquest nom");
        case kOtherUsersName:
            return QCoreApplication::translate(
                "tk::Files", "ja hi ha un fitxer amb aquest nom que és d'un altre usuari");
        case ELOOP:
            return QCoreApplication::translate("tk::Files", "el camí passa per massa enllaços");
        case ENAMETOOLONG:
            return QCoreApplication::translate("tk::Files", "el nom és massa llarg");
        case EIO:
            return QCoreApplication::translate("tk::Files",
                                               "el disc ha donat un error d'escriptura");
        case EEXIST:
            return QCoreApplication::translate(
                "tk::Files", "tots els noms que es podien fer servir ja són ocupats");
        default:
            return QCoreApplication::translate("tk::Files", "error del sistema número %1")
                .arg(error);
    }
}

bool isWholeOdfText(const QByteArray& bytes) {
    // Far more than any report; a larger archive is not one of ours.
    const zip_uint64_t kMaxExpanded = 256u << 20;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_error_fini(&error);
    if (!source) return false;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return false;
    }
    bool whole = true;
    const zip_int64_t n = zip_get_num_entries(archive, 0);
    const char* first = n > 0 ? zip_get_name(archive, 0, 0) : nullptr;
    whole = first && std::strcmp(first, "mimetype") == 0 &&
            zip_name_locate(archive, "content.xml", 0) >= 0;
    QByteArray mimetype;
    zip_uint64_t expanded = 0;
    char buffer[16384];
    for (zip_int64_t i = 0; whole && i < n; ++i) {
        // Reading a member to its end checks its length and checksum.
        zip_file_t* member = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!member) {
            whole = false;
            break;
        }
        zip_int64_t got;
        while ((got = zip_fread(member, buffer, sizeof buffer)) > 0) {
            expanded += zip_uint64_t(got);
            if (i == 0 && mimetype.size() < 256) mimetype.append(buffer, qsizetype(got));
            if (expanded > kMaxExpanded) break;
        }
        if (zip_fclose(member) != 0 || got < 0 || expanded > kMaxExpanded) whole = false;
    }
    zip_discard(archive);
    return whole && mimetype == "application/vnd.oasis.opendocument.text";
}

}  // namespace tk
