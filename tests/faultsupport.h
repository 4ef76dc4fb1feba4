#pragma once
// Ways of making a write fail for the fault tests, also when the tests run as root, for whom
// file permissions stop nothing: an unwritable folder (its permissions for an ordinary user;
// for root the write runs as the unprivileged user "nobody"), a path below a regular file,
// and the full device.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace faults {

constexpr uid_t NobodyId = 65534;

inline bool isRoot()
{
    return ::geteuid() == 0;
}

// Every entry of a folder, hidden ones included, sorted.
inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A temporary folder that the user "nobody" can enter and read (QTemporaryDir makes its
// folder private to its owner).
class TOpenTemporaryDir
{
public:
    TOpenTemporaryDir() { ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755); }
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// While it lives, this process acts as "nobody" (root only; effective ids, so the old ones
// come back). Writes then meet the permissions an ordinary user meets.
class TAsNobody
{
public:
    TAsNobody()
    {
        m_ok = ::setegid(NobodyId) == 0;
        if (m_ok && ::seteuid(NobodyId) != 0) {
            ::setegid(0);
            m_ok = false;
        }
    }
    ~TAsNobody()
    {
        if (m_ok) {
            ::seteuid(0);
            ::setegid(0);
        }
    }
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};

// Makes an existing folder unwritable while it lives. run() performs an action as the
// writer the folder now refuses: the user itself (folder without write permission), or for
// root "nobody", who may read the folder but not write to it.
class TUnwritableFolder
{
public:
    explicit TUnwritableFolder(const QString &folder) : m_folder(folder)
    {
        const QByteArray path = QFile::encodeName(folder);
        struct stat st;
        if (::stat(path.constData(), &st) != 0) {
            m_reason = QStringLiteral("the folder does not exist");
            return;
        }
        m_mode = st.st_mode & 07777;
        if (isRoot()) {
            ::chmod(path.constData(), 0755);
            m_asNobody = true;
        } else {
            ::chmod(path.constData(), 0555);
            m_restore = true;
        }
        // The folder must really refuse a new file now.
        bool refused = false;
        run([&] {
            const QString probe = folder + QStringLiteral("/.probe");
            const int fd = ::open(QFile::encodeName(probe).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            refused = fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS);
            if (fd >= 0) {
                ::close(fd);
                ::unlink(QFile::encodeName(probe).constData());
            }
        });
        if (!refused)
            m_reason = isRoot() ? QStringLiteral("this root process cannot act as the user nobody")
                                : QStringLiteral("the folder permissions are not enforced here");
    }
    ~TUnwritableFolder()
    {
        if (m_restore || m_asNobody)
            ::chmod(QFile::encodeName(m_folder).constData(), m_mode);
    }
    TUnwritableFolder(const TUnwritableFolder &) = delete;
    TUnwritableFolder &operator=(const TUnwritableFolder &) = delete;

    // Empty when the folder refuses writes; otherwise why it could not be made so.
    QString skipReason() const { return m_reason; }

    template <typename F> void run(F action)
    {
        if (!m_asNobody) {
            action();
            return;
        }
        TAsNobody nobody;
        if (nobody.ok())
            action();
    }

private:
    QString m_folder;
    QString m_reason;
    mode_t m_mode = 0755;
    bool m_restore = false;
    bool m_asNobody = false;
};

// /dev/full as it was: a character device with numbers 1, 7.
inline bool isFullDevice(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode) &&
           major(st.st_rdev) == 1 && minor(st.st_rdev) == 7;
}

// Guards the system's /dev/full while a test writes to it: should the program ever replace
// it by a file again (root may), the device is put back and the test learns of it.
class TFullDeviceGuard
{
public:
    static QString path() { return QStringLiteral("/dev/full"); }
    TFullDeviceGuard() : m_before(isFullDevice(path())) {}
    ~TFullDeviceGuard() { intact(); }
    bool available() const { return m_before; }
    // True when /dev/full is still the device; otherwise restores it and says false.
    bool intact()
    {
        if (!m_before || isFullDevice(path()))
            return true;
        const QByteArray p = QFile::encodeName(path());
        ::unlink(p.constData());
        ::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 7));
        ::chmod(p.constData(), 0666);
        return false;
    }

private:
    bool m_before;
};

} // namespace faults
