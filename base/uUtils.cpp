#include "base/uUtils.h"

#include "base/uDebug.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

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
    // startDetached runs the program directly (no shell), does not wait and keeps no handle.
    if (!QProcess::startDetached(path, {argument})) {
        DebugLog(QStringLiteral("*** ERROR: uUtils.OpenWebPage: can't start ") + path, vlLow);
        return false;
    }
    return true;
}
