#include "base/uUtils.h"

#include "base/uDebug.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts `program` (a full path) with `arguments` as a process of its own that this one
// neither waits for nor keeps a handle to (it is started from a child that ends at once).
// The program begins with every signal at its default action and none blocked, whatever
// this process ignores or blocks: an ignored SIGPIPE would otherwise pass to the browser
// and to everything the browser starts. False when it could not be started.
bool startDetached(const QString &program, const QStringList &arguments)
{
    // Everything the children need is made before fork: after it they only make system calls.
    const QByteArray path = QFile::encodeName(program);
    QVector<QByteArray> bytes;
    bytes << path;
    for (const QString &a : arguments)
        bytes << a.toLocal8Bit();
    QVector<char *> argv;
    for (QByteArray &b : bytes)
        argv << b.data();
    argv << nullptr;

    int report[2]; // the child's errno when exec fails; closed by a successful exec
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t program = ::fork();
        if (program == 0) {
            struct sigaction defaultAction = {};
            defaultAction.sa_handler = SIG_DFL;
            sigemptyset(&defaultAction.sa_mask);
            for (int sig = 1; sig < NSIG; ++sig)
                ::sigaction(sig, &defaultAction, nullptr);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execv(argv[0], argv.data());
        }
        if (program > 0)
            ::_exit(0);
        const int error = errno; // of the failed fork or exec
        ssize_t written;
        do
            written = ::write(report[1], &error, sizeof error);
        while (written < 0 && errno == EINTR);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    do
        n = ::read(report[0], &error, sizeof error);
    while (n < 0 && errno == EINTR);
    ::close(report[0]);
    return n == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool FindWebBrowser(QString &path, QString &pattern)
{
    static const char *const browsers[] = {"xdg-open", "htmlview", "konqueror", "firefox", "mozilla",
                                           "galeon",   "safari",   "netscape",  "opera",   "iexplore"};
    path.clear();
    pattern = QStringLiteral("%s");
    // An empty PATH entry would mean the current directory, which is searched only when
    // PATH names it.
    const QStringList dirs = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char *browser : browsers) {
        for (const QString &dir : dirs) {
            QString candidate = dir;
            if (!candidate.endsWith(QLatin1Char('/')))
                candidate += QLatin1Char('/');
            candidate += QLatin1String(browser);
            if (QFileInfo(candidate).isFile()) {
                path = candidate;
                return true;
            }
        }
    }
    return false;
}

bool OpenWebPage(const QString &url)
{
    QString path;
    QString pattern;
    if (!FindWebBrowser(path, pattern) || !QFileInfo(path).isFile())
        return false;
    QString argument = pattern;
    argument.replace(QStringLiteral("%s"), url);
    // The program runs directly (no shell), with the URL as one argument.
    if (!startDetached(path, {argument})) {
        DebugLog(QStringLiteral("*** ERROR: uUtils.OpenWebPage: can't start ") + path, vlLow);
        return false;
    }
    return true;
}
