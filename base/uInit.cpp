#include "base/uInit.h"

#include "base/uDebug.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

QString UserDir;
QString DatabaseDir;
QString PicturesDir;
QString InstallPrefix;

namespace {

QString gSystemRoot;

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// The path is worked on as UTF-8 bytes, so positions and decoded escapes are bytes.
int expandBytes(QByteArray &text)
{
    int failure = 0;

    // 1. Blanks and control characters at both ends.
    int first = 0;
    int last = text.size() - 1;
    while (first <= last && uchar(text.at(first)) <= ' ')
        ++first;
    while (last >= first && uchar(text.at(last)) <= ' ')
        --last;
    text = text.mid(first, last - first + 1);

    // 2. Single quotes.
    text.replace('\'', QByteArray());

    // 3. URL scheme.
    const int scheme = text.indexOf("file://");
    if (scheme >= 0)
        text.remove(0, scheme + 7);

    // 4. Percent escapes, each search from the start again.
    for (;;) {
        const int p = text.indexOf('%');
        if (p < 0)
            break;
        if (p + 2 >= text.size() || !isHex(text.at(p + 1)) || !isHex(text.at(p + 2))) {
            failure = -(256 + p + 1);
            break;
        }
        const char decoded = char(hexValue(text.at(p + 1)) * 16 + hexValue(text.at(p + 2)));
        text.replace(p, 3, QByteArray(1, decoded));
    }

    // 5. Variable references. A value may itself hold a reference; the cap only stops a
    // variable that refers to itself from looping for ever.
    for (int expansions = 0; expansions < 256; ++expansions) {
        const int p = text.indexOf("$(");
        if (p < 0)
            break;
        const int close = text.indexOf(')', p + 2);
        if (close < 0) {
            failure = -(512 + p + 1);
            break;
        }
        const QByteArray name = text.mid(p + 2, close - p - 2);
        const QByteArray value = qEnvironmentVariable(name.constData()).toUtf8();
        if (name.isEmpty() || value.isEmpty()) {
            failure = -(4096 + p + 1);
            break;
        }
        text.replace(p, close - p + 1, value);
    }

    // 6. Double slashes, except a leading one and one after ":".
    int from = 0;
    for (;;) {
        const int p = text.indexOf("//", from);
        if (p <= 0)
            break;
        if (text.at(p - 1) == ':') {
            from = p + 2;
            continue;
        }
        text.replace(p, 2, "/");
        from = 0;
    }

    // 7. Invalid characters; a later one replaces an earlier one.
    for (int c = 0; c <= 31; ++c)
        if (text.contains(char(c)))
            failure = -(8192 + c);
    for (char c : {'*', '?', ':', '<', '>', '|'})
        if (text.contains(c))
            failure = -(8192 + c);

    // 8. A colon in the last component.
    const int slash = qMax(text.lastIndexOf('/'), text.lastIndexOf('\\'));
    if (text.indexOf(':', slash + 1) >= 0)
        failure = -1024;

    return failure;
}

bool isDirectory(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// What the user can do about a directory that could not be made.
QString cannotCreateAdvice(const QString &path, int error)
{
    QString entry = path;
    while (entry.size() > 1 && entry.endsWith(QLatin1Char('/')))
        entry.chop(1);
    const QString parent = QFileInfo(entry).absolutePath();
    const QFileInfo info(entry);
    if (info.isSymLink())
        return QStringLiteral("*** ") + entry + QStringLiteral(" is a symbolic link to ") +
               info.symLinkTarget() +
               QStringLiteral(", which does not exist: create that directory or remove the link before "
                              "running Quelvara again.");
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("*** Please make ") + parent +
               QStringLiteral(" writable, or set HOME to a directory you can write to, before running "
                              "Quelvara again.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("*** Please set HOME to an existing directory you can write to before running "
                              "Quelvara again.");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("*** Please free some space on the disk that holds ") + parent +
               QStringLiteral(" before running Quelvara again.");
    default:
        return QStringLiteral("*** Please correct that before running Quelvara again.");
    }
}

const char *const kCorrection = "*** Please correct that either by erasing the file or moving it elsewhere "
                                "before running Quelvara again.";

// One step of InitPaths: act on the code of `path`. Returns 0 or the exit status.
int settleDirectory(int code, const QString &path, const QString &label, const QString &existingIndent,
                    const char *shownName, int fileStatus)
{
    switch (code) {
    case epMissing:
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
            const int error = errno;
            // Another start of the program made it in the meantime.
            if (error == EEXIST && isDirectory(path)) {
                DebugLog(existingIndent + label + path, vlLow);
                return 0;
            }
            DebugLog(QStringLiteral("*** ERROR: uInit.InitPaths: can't create directory ") + path +
                         QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)),
                     vlLow);
            DebugLog(cannotCreateAdvice(path, error), vlLow);
            return 1;
        }
        DebugLog(label + path + QStringLiteral(" created successfully..."), vlLow);
        return 0;
    case epDirectory:
        DebugLog(existingIndent + label + path, vlLow);
        return 0;
    case epFile:
        DebugLog(QStringLiteral("*** ERROR: uInit.InitPaths: ") + QLatin1String(shownName) +
                     QStringLiteral(" is a file, can't create this directory"),
                 vlLow);
        DebugLog(QLatin1String(kCorrection), vlLow);
        return fileStatus;
    default:
        return 0; // invalid path: not reported, used as it is
    }
}

} // namespace

int ExpandPath(const QString &path, QString &result)
{
    QByteArray text = path.toUtf8();
    const int failure = expandBytes(text);
    result = QString::fromUtf8(text);
    if (failure != 0)
        return failure;
    struct stat st;
    if (::stat(QFile::encodeName(result).constData(), &st) != 0)
        return epMissing;
    if (S_ISDIR(st.st_mode)) {
        if (!result.endsWith(QLatin1Char('/')))
            result += QLatin1Char('/');
        return epDirectory;
    }
    return epFile;
}

QString GetProgramDir()
{
    // The program's own file is where it was started from for the whole run (the picture
    // search asks on every hover), so the first answer is kept.
    static QString known;
    if (!known.isEmpty())
        return known;
    QString exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (exe.isEmpty() && QCoreApplication::instance())
        exe = QCoreApplication::applicationFilePath();
    if (exe.isEmpty())
        return QStringLiteral("/");
    QString dir = exe.left(exe.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    known = dir;
    return dir;
}

QString GetInstallPrefix()
{
    return InstallPrefixFor(GetProgramDir());
}

QString InstallPrefixFor(const QString &programDir)
{
    QString candidate = programDir + QStringLiteral("../");
    const int code = ExpandPath(candidate, candidate);
    if (code <= 0) {
        DebugLog(QStringLiteral("Invalid installation prefix, is it dev mode?"), vlLow);
        if (isDirectory(SystemPath(QStringLiteral("/usr/local/share/quelvara"))))
            candidate = SystemPath(QStringLiteral("/usr/local/"));
        if (isDirectory(SystemPath(QStringLiteral("/usr/share/quelvara"))))
            candidate = SystemPath(QStringLiteral("/usr/"));
    }
    DebugLog(QStringLiteral("Found prefix: ") + candidate, vlHigh);
    return candidate;
}

QString HomeDirectory()
{
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) {
        for (const char *name : {"TEMP", "TMP", "TMPDIR"}) {
            home = qEnvironmentVariable(name);
            if (!home.isEmpty())
                break;
        }
        if (home.isEmpty())
            home = QStringLiteral("/tmp/");
    }
    if (!home.endsWith(QLatin1Char('/')))
        home += QLatin1Char('/');
    return home;
}

int InitPaths()
{
    int code = ExpandPath(HomeDirectory() + QStringLiteral(".quelvara"), UserDir);
    if (!UserDir.endsWith(QLatin1Char('/')))
        UserDir += QLatin1Char('/');
    if (int status =
            settleDirectory(code, UserDir, QStringLiteral("User path is: "), QString(), ".quelvara", 10))
        return status;

    code = ExpandPath(UserDir + QStringLiteral("db"), DatabaseDir);
    if (int status = settleDirectory(code, DatabaseDir, QStringLiteral("Database path is: "), QString(),
                                     ".quelvara/db", 11))
        return status;

    code = ExpandPath(UserDir + QStringLiteral("pics"), PicturesDir);
    if (int status = settleDirectory(code, PicturesDir, QStringLiteral("Pictures path is: "),
                                     QStringLiteral("   "), ".quelvara/pic", 13))
        return status;

    ExpandPath(GetInstallPrefix(), InstallPrefix);
    return 0;
}

void SetSystemRoot(const QString &root)
{
    gSystemRoot = root;
    while (gSystemRoot.endsWith(QLatin1Char('/')))
        gSystemRoot.chop(1);
}

QString SystemPath(const QString &literal)
{
    return gSystemRoot + literal;
}
