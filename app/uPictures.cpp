#include "app/uPictures.h"

#include "app/uDebug.h"
#include "app/uInit.h"

#include <QFileInfo>

QString SearchPictureIn(const QString &directory, const QString &symbol)
{
    static const char *const kExtensions[] = {".jpg", ".jpeg", ".png", ".gif"};
    QString result;
    // An empty directory is no directory at all, not the file system root.
    if (!directory.isEmpty()) {
        QString dir = directory;
        if (!dir.endsWith(QLatin1Char('/')))
            dir += QLatin1Char('/');
        for (const char *ext : kExtensions) {
            const QString candidate = dir + symbol + QLatin1String(ext);
            if (QFileInfo(candidate).isFile()) {
                result = candidate;
                break;
            }
        }
    }
    if (DebugPasses(vlHigh)) // every hover asks: the line is only made when it is written
        DebugLog(QStringLiteral("Path ") + directory + QStringLiteral(" checked for pictures with result: ") +
                     result,
                 vlHigh);
    return result;
}

QStringList PictureDirectories()
{
    return {PicturesDir, GetProgramDir() + QStringLiteral("../pics"),
            SystemPath(QStringLiteral("/usr/share/quelvara/pics/")),
            SystemPath(QStringLiteral("/usr/local/share/quelvara/pics/"))};
}

QString GetPicturePath(const QString &symbol)
{
    for (const QString &dir : PictureDirectories()) {
        const QString found = SearchPictureIn(dir, symbol);
        if (!found.isEmpty()) {
            QString normalised;
            ExpandPath(found, normalised);
            return normalised;
        }
    }
    DebugLog(QStringLiteral("E Can't find picture for \"") + symbol + QStringLiteral("\"!"), vlLow);
    return QString();
}
