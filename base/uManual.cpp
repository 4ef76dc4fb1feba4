#include "base/uManual.h"

#include "base/uDebug.h"
#include "base/uInit.h"
#include "base/uUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#ifndef QUELVARA_SOURCE_DIR
#define QUELVARA_SOURCE_DIR ""
#endif

namespace {

QString existingFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

} // namespace

QString ManualPathFor(const QString &prefix, const QString &sourceDir)
{
    if (!prefix.isEmpty()) {
        QString base = prefix;
        if (!base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
        const QString installed = existingFile(base + QStringLiteral("share/doc/quelvara/manual.html"));
        if (!installed.isEmpty())
            return installed;
    }
    if (!sourceDir.isEmpty())
        return existingFile(sourceDir + QStringLiteral("/doc/manual.html"));
    return QString();
}

QString ManualPath()
{
    return ManualPathFor(GetInstallPrefix(), QStringLiteral(QUELVARA_SOURCE_DIR));
}

bool OpenManual()
{
    const QString path = ManualPath();
    if (path.isEmpty()) {
        DebugLog(QStringLiteral("*** ERROR: uManual.OpenManual: can't find the manual"), vlLow);
        return false;
    }
    DebugLog(QStringLiteral("Opening the manual ") + path, vlHigh);
    // Percent-encodes what a URL cannot hold (blanks, non-ASCII); a plain path reads as
    // "file://" followed by the path.
    return OpenWebPage(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
}
