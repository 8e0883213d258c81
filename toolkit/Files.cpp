#include "toolkit/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tk {

namespace {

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

// The permissions a new file gets from the user's file creation mask.
mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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
    if (S_ISLNK(st.st_mode)) return fail("és un enllaç");
    if (!S_ISDIR(st.st_mode)) return fail("no és una carpeta");
    if (st.st_uid != ::geteuid()) return fail("és d'un altre usuari");
    if ((st.st_mode & 07777) != 0700)
        return fail(QString("té el mode %1 i no 700").arg(st.st_mode & 07777, 0, 8));
    return true;
}

PrivateFolder privateFolder() {
    PrivateFolder r;
    QString runtimeProblem = "XDG_RUNTIME_DIR no està definida";
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime, &runtimeProblem)) {
            r.path = QDir::cleanPath(runtime);
            return r;
        }
        if (!QDir::isAbsolutePath(runtime)) runtimeProblem = runtime + ": no és un camí absolut";
    }
    // Our own folder in the user's cache folder takes its place.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache)) {
        const QString home = homeFolder();
        if (home.isEmpty()) {
            r.problem = runtimeProblem + "; HOME no indica cap carpeta";
            return r;
        }
        cache = home + "/.cache";
    }
    const QString folder = QDir::cleanPath(cache) + "/" + userName("brenova", "");
    if (!QDir().mkpath(QDir::cleanPath(cache))) {
        r.problem = runtimeProblem + "; no es pot crear " + cache;
        return r;
    }
    if (::mkdir(Native(folder).constData(), 0700) != 0 && errno != EEXIST) {
        r.problem =
            runtimeProblem + "; " + folder + ": " + QString::fromLocal8Bit(std::strerror(errno));
        return r;
    }
    QString why;
    if (!isPrivateFolder(folder, &why)) {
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

bool saveFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    QSaveFile file(path);
    // Unbuffered, a failed write shows at once: a buffered one may be lost
    // unnoticed when the file is committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

Creation createNewFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    QByteArray temp = Native(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Creation::Failed;
    struct stat st;
    bool whole = ::fchmod(fd, NewFileMode()) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0 &&
                 ::fstat(fd, &st) == 0 && st.st_size == bytes.size();
    whole = (::close(fd) == 0) && whole;
    if (!whole) {
        ::unlink(temp.constData());
        return Creation::Failed;
    }
    // The name is given only if nothing has it: a rename that never replaces,
    // or a hard link where the file system has no such rename.
    const QByteArray target = Native(path);
    if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return Creation::Created;
    int error = errno;
    if (error == EINVAL || error == ENOSYS) {
        error = ::link(temp.constData(), target.constData()) == 0 ? 0 : errno;
    }
    ::unlink(temp.constData());
    if (error == 0) return Creation::Created;
    return error == EEXIST ? Creation::NameTaken : Creation::Failed;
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
