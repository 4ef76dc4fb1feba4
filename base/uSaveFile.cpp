#include "base/uSaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A device or pipe: written in place, never replaced.
bool writeSpecial(const QString &fileName, const QByteArray &bytes, QString *why)
{
    // Opened without blocking, so that a pipe nobody reads fails at once instead of hanging
    // the window; written with blocking again.
    const int fd =
        ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = systemError(errno);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    // A reader that goes away must not end the program with SIGPIPE.
    sigset_t pipeSet, oldSet;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &oldSet);
    int error = 0;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += n;
    }
    if (error == EPIPE && !sigismember(&oldSet, SIGPIPE)) {
        const timespec none = {0, 0};
        sigtimedwait(&pipeSet, nullptr, &none); // drop the pending signal
    }
    pthread_sigmask(SIG_SETMASK, &oldSet, nullptr);

    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0) {
        *why = systemError(error);
        return false;
    }
    return true;
}

} // namespace

bool IsSpecialFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isFile() && !info.isDir();
}

bool SaveFileContents(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QString why;
    bool ok = false;
    if (fileName.isEmpty()) {
        why = QStringLiteral("No file name");
    } else if (IsSpecialFile(fileName)) {
        ok = writeSpecial(fileName, bytes, &why);
    } else {
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly)) {
            why = file.errorString();
            // The temporary file beside the target gives no reason of its own.
            if (why.isEmpty() || why == QLatin1String("Unknown error"))
                why = QStringLiteral("Unable to create a file in the folder %1")
                          .arg(QFileInfo(fileName).absolutePath());
        } else if (file.write(bytes) != bytes.size()) {
            why = file.errorString();
            file.cancelWriting();
        } else if (!file.commit()) {
            why = file.errorString();
        } else {
            ok = true;
        }
    }
    if (!ok && error)
        *error = why.isEmpty() ? QStringLiteral("Unknown error") : why;
    return ok;
}
