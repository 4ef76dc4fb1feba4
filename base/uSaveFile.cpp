#include "base/uSaveFile.h"

#include "base/uInit.h"
#include "text/ustrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString gSpareFolder;

struct TInPlaceFault {
    qint64 afterBytes = -1;
    int error = EIO;
    bool failRestore = false;
};
TInPlaceFault gFault;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// While it lives, SIGPIPE and SIGXFSZ are held back for this thread: a reader that went
// away or a file size limit makes the write fail with EPIPE or EFBIG instead of ending the
// program. A signal raised meanwhile is dropped.
class TWriteSignals
{
public:
    TWriteSignals()
    {
        sigemptyset(&m_set);
        sigaddset(&m_set, SIGPIPE);
        sigaddset(&m_set, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &m_set, &m_old);
    }
    ~TWriteSignals()
    {
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        for (int sig : {SIGPIPE, SIGXFSZ}) {
            if (sigismember(&m_old, sig) || !sigismember(&pending, sig))
                continue;
            sigset_t one;
            sigemptyset(&one);
            sigaddset(&one, sig);
            const timespec none = {0, 0};
            sigtimedwait(&one, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    TWriteSignals(const TWriteSignals &) = delete;
    TWriteSignals &operator=(const TWriteSignals &) = delete;

private:
    sigset_t m_set;
    sigset_t m_old;
};

class TFd
{
public:
    explicit TFd(int fd = -1) : m_fd(fd) {}
    ~TFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TFd(const TFd &) = delete;
    TFd &operator=(const TFd &) = delete;
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    // Closes the descriptor; 0 or the error of close().
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
            return errno;
        return 0;
    }

private:
    int m_fd;
};

// Writes `size` bytes at `offset` (or at the current position when negative); 0 or errno.
// `limit` stops after that many bytes with `limitError` (the test fault).
int writeAll(int fd, const char *data, qint64 size, qint64 offset = -1, qint64 limit = -1, int limitError = 0)
{
    qint64 done = 0;
    while (done < size) {
        qint64 chunk = size - done;
        if (limit >= 0) {
            if (done >= limit)
                return limitError;
            chunk = qMin(chunk, limit - done);
        }
        const ssize_t n = offset >= 0 ? ::pwrite(fd, data + done, size_t(chunk), off_t(offset + done))
                                      : ::write(fd, data + done, size_t(chunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += n;
    }
    return 0;
}

int syncFd(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        // Some file systems cannot sync; what was written has then been accepted.
        if (errno == EINVAL || errno == ENOTSUP)
            return 0;
        return errno;
    }
    return 0;
}

// Best effort: a rename or unlink reaches the disk with its folder.
void syncFolder(const QString &folder)
{
    TFd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

// A new private file in `folder` named after `name`; its path in `path`. -1 with errno.
int createTemporary(const QString &folder, const QString &name, QString *path)
{
    // Short enough for any file system, however long the file's own name is.
    QByteArray pattern = QFile::encodeName(folder + QStringLiteral("/.") + name.left(100)) + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0)
        *path = QFile::decodeName(pattern);
    return fd;
}

// Writes `bytes` to a new temporary file in `folder` and syncs it. 0 or errno; the file is
// removed on failure and left open in `fd` on success.
int writeTemporary(const QString &folder, const QString &name, const QByteArray &bytes, QString *path,
                   TFd &fd)
{
    const int raw = createTemporary(folder, name, path);
    if (raw < 0)
        return errno;
    TFd file(raw);
    int error = writeAll(file.get(), bytes.constData(), bytes.size());
    if (error == 0)
        error = syncFd(file.get());
    if (error != 0) {
        file.close();
        ::unlink(QFile::encodeName(*path).constData());
        path->clear();
        return error;
    }
    fd.reset(file.release());
    return 0;
}

void removeFile(const QString &path)
{
    if (!path.isEmpty())
        ::unlink(QFile::encodeName(path).constData());
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// A device: written in place, never replaced.
bool writeSpecial(const QString &fileName, const QByteArray &bytes, QString *why)
{
    // Opened without blocking, so that a device that is not ready fails at once instead of
    // hanging the window; written with blocking again.
    TFd fd(::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        *why = systemError(errno);
        return false;
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags != -1)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    int error = writeAll(fd.get(), bytes.constData(), bytes.size());
    const int closeError = fd.close();
    if (error == 0)
        error = closeError;
    if (error != 0) {
        *why = systemError(error);
        return false;
    }
    return true;
}

// Reads the whole file open in `fd` from its start. 0 or errno.
int readAll(int fd, QByteArray *out)
{
    out->clear();
    char buffer[65536];
    qint64 offset = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        out->append(buffer, int(n));
        offset += n;
    }
}

// Puts `bytes` as the whole content of the file open in `fd`, synced. 0 or errno.
int overwrite(int fd, const QByteArray &bytes, qint64 limit, int limitError)
{
    int error = writeAll(fd, bytes.constData(), bytes.size(), 0, limit, limitError);
    if (error == 0) {
        while (::ftruncate(fd, off_t(bytes.size())) != 0) {
            if (errno != EINTR) {
                error = errno;
                break;
            }
        }
    }
    if (error == 0)
        error = syncFd(fd);
    return error;
}

// The existing regular file `target` written in place (see the header). `spareFolder`
// holds the temporary copies.
bool writeInPlace(const QString &target, const QByteArray &bytes, const QString &spareFolder, QString *why)
{
    const QString name = QFileInfo(target).fileName();
    TFd file(::open(QFile::encodeName(target).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        *why = systemError(errno);
        return false;
    }
    QByteArray old;
    int error = readAll(file.get(), &old);
    if (error != 0) {
        *why = systemError(error);
        return false;
    }

    // The old content first, then the new one: both on disk before the file is touched.
    QString oldCopy;
    TFd oldFd;
    error = writeTemporary(spareFolder, name + QStringLiteral(".old"), old, &oldCopy, oldFd);
    if (error != 0) {
        *why = systemError(error);
        return false;
    }
    QString newCopy;
    TFd newFd;
    error = writeTemporary(spareFolder, name + QStringLiteral(".new"), bytes, &newCopy, newFd);
    // The new copy only proved the space: it gives it back for the file itself.
    newFd.close();
    removeFile(newCopy);
    if (error != 0) {
        oldFd.close();
        removeFile(oldCopy);
        *why = systemError(error);
        return false;
    }

    const TInPlaceFault fault = gFault;
    gFault = TInPlaceFault();
    error = overwrite(file.get(), bytes, fault.afterBytes, fault.error);
    if (error != 0) {
        const int restoreError = fault.failRestore ? EIO : overwrite(file.get(), old, -1, 0);
        *why = systemError(error);
        if (restoreError != 0) {
            // The copy is all that is left of the old content.
            *why = ustrings::ersaveoldcopy().arg(*why, oldCopy);
            return false;
        }
        oldFd.close();
        removeFile(oldCopy);
        return false;
    }
    const int closeError = file.close();
    oldFd.close();
    removeFile(oldCopy);
    if (closeError != 0) {
        *why = systemError(closeError);
        return false;
    }
    return true;
}

// Why the file cannot be replaced by a new one and must be written in place; false when
// a replacement keeps everything. Sets up `fd` (the new temporary file) as it would be.
bool mustWriteInPlace(const struct stat &st, int fd)
{
    if (st.st_nlink > 1)
        return true;
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd, st.st_uid, st.st_gid) != 0)
        return true;
    return false;
}

QString spareFolder()
{
    if (!gSpareFolder.isEmpty())
        return gSpareFolder;
    if (!UserDir.isEmpty() && QFileInfo(UserDir).isDir())
        return QDir::cleanPath(UserDir);
    return QDir::tempPath();
}

// A regular file, or a new one.
bool writeRegular(const QString &target, bool exists, const struct stat &st, const QByteArray &bytes,
                  QString *why)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    const QString name = info.fileName();
    QString temporary;
    const int raw = createTemporary(folder, name, &temporary);
    if (raw < 0) {
        const int error = errno;
        // A writable file in a folder that refuses new files is still written.
        if (exists && (error == EACCES || error == EPERM))
            return writeInPlace(target, bytes, spareFolder(), why);
        *why = systemError(error);
        return false;
    }
    TFd fd(raw);
    if (exists && mustWriteInPlace(st, fd.get())) {
        fd.close();
        removeFile(temporary);
        return writeInPlace(target, bytes, folder, why);
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());
    int error = ::fchmod(fd.get(), mode) == 0 ? 0 : errno;
    if (error == 0)
        error = writeAll(fd.get(), bytes.constData(), bytes.size());
    if (error == 0)
        error = syncFd(fd.get());
    const int closeError = fd.close();
    if (error == 0)
        error = closeError;
    if (error == 0 &&
        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
        error = errno;
    if (error != 0) {
        removeFile(temporary);
        *why = systemError(error);
        return false;
    }
    syncFolder(folder);
    return true;
}

// The file a save to `fileName` writes: a symbolic link is followed, also when its target
// does not exist yet.
QString resolveTarget(const QString &fileName)
{
    QFileInfo info(fileName);
    int depth = 128;
    while (info.isSymLink() && --depth > 0)
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : fileName;
}

} // namespace

bool IsSpecialFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isFile() && !info.isDir();
}

void SetSaveFileSpareFolder(const QString &folder)
{
    gSpareFolder = folder;
}

void SetSaveFileInPlaceFault(qint64 afterBytes, int error, bool failRestore)
{
    gFault.afterBytes = afterBytes;
    gFault.error = error;
    gFault.failRestore = failRestore;
}

bool SaveFileContents(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QString why;
    bool ok = false;
    if (fileName.isEmpty()) {
        why = QStringLiteral("No file name");
    } else {
        TWriteSignals signalsHeld;
        const QString target = resolveTarget(fileName);
        struct stat st;
        std::memset(&st, 0, sizeof st);
        const bool exists = ::stat(QFile::encodeName(target).constData(), &st) == 0;
        const int statError = exists ? 0 : errno;
        if (!exists && statError != ENOENT)
            why = systemError(statError);
        else if (exists && S_ISDIR(st.st_mode))
            why = systemError(EISDIR);
        else if (exists && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)))
            why = ustrings::ersavepipe();
        else if (exists && !S_ISREG(st.st_mode))
            ok = writeSpecial(target, bytes, &why);
        else if (exists &&
                 ::faccessat(AT_FDCWD, QFile::encodeName(target).constData(), W_OK, AT_EACCESS) != 0)
            why = systemError(errno); // a file without write permission is not replaced either
        else
            ok = writeRegular(target, exists, st, bytes, &why);
    }
    if (!ok && error)
        *error = why.isEmpty() ? QStringLiteral("Unknown error") : why;
    return ok;
}
