#pragma once
// A small file system of its own on a folder, for tests of a full or a
// read-only disk; it is unmounted when the object goes, whatever the test did.
// Mounting needs root: a test skips when it cannot mount.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>

class ScratchMount {
  public:
    // Mounts a tmpfs of `size` (e.g. "64k") on dir, which is made if needed.
    explicit ScratchMount(const QString& dir, const char* size = "64k") : dir_(dir) {
        QDir().mkpath(dir);
        if (::geteuid() != 0) {
            why_ = "mounting a small file system needs root";
            return;
        }
        const std::string options = std::string("size=") + size + ",mode=0700";
        if (::mount("tmpfs", path(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~ScratchMount() {
        if (mounted_) ::umount2(path(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return mounted_; }
    // Why it is not mounted, for the skip message.
    const std::string& why() const { return why_; }

    // Fills the file system with the file "filler", leaving `room` bytes free.
    bool fill(long room = 0) {
        const QByteArray filler = QFile::encodeName(dir_ + "/filler");
        int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        char block[4096];
        std::memset(block, 'x', sizeof block);
        off_t size = 0;
        for (;;) {
            ssize_t n = ::write(fd, block, sizeof block);
            if (n <= 0) break;
            size += n;
        }
        bool ok =
            errno == ENOSPC && (room == 0 || ::ftruncate(fd, size > room ? size - room : 0) == 0);
        ::close(fd);
        return ok;
    }
    bool remountReadOnly() {
        return ::mount("tmpfs", path(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       nullptr) == 0;
    }
    // What the file system holds besides the filler, hidden files included.
    QStringList entries() const {
        QStringList names = QDir(dir_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot);
        names.removeAll("filler");
        return names;
    }

  private:
    const char* path() const {
        native_ = QFile::encodeName(dir_);
        return native_.constData();
    }
    QString dir_;
    mutable QByteArray native_;
    bool mounted_ = false;
    std::string why_;
};
