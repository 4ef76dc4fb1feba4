#include "base/uPictures.h"

#include "base/uDebug.h"
#include "base/uInit.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <cerrno>
#include <ctime>
#include <sys/stat.h>

namespace {

constexpr int kExtensionCount = 4;
const char *const kExtensions[kExtensionCount] = {".jpg", ".jpeg", ".png", ".gif"};

// A directory's entries change only together with its modification time, so what the four
// names of a symbol were stays true while the directory's identity and time stamps stay the
// same. Two exceptions: a symbolic link can point elsewhere, or its target can come and go,
// without the directory changing, so links are examined on every lookup; and a change made
// within one tick of the file system's clock may leave the time unchanged, so what is seen
// in a directory changed less than kSettledNs ago is not kept (2 s covers the coarsest
// stamps, FAT's).
constexpr qint64 kSettledNs = 2'000'000'000;

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct TDirStamp {
    dev_t Dev = 0;
    ino_t Ino = 0;
    qint64 Modified = 0;
    qint64 Changed = 0;

    TDirStamp() = default;
    explicit TDirStamp(const struct stat &st)
        : Dev(st.st_dev), Ino(st.st_ino), Modified(nanoseconds(st.st_mtim)), Changed(nanoseconds(st.st_ctim))
    {
    }
    bool operator==(const TDirStamp &o) const
    {
        return Dev == o.Dev && Ino == o.Ino && Modified == o.Modified && Changed == o.Changed;
    }
};

// The four names of one symbol in a directory.
struct TSymbolNames {
    int File = -1;      // extension index of the first regular file, -1 for none
    unsigned Links = 0; // bit i: name i (before File) is a link or could not be examined
};

struct TPictureDir {
    QString Path;      // as searched, with its "/"
    QByteArray Native; // Path in the file system's encoding
    bool Known = false;
    TDirStamp Stamp;
    QHash<QString, TSymbolNames> Symbols;
};

// More than the four directories searched, so that changing the system root (tests) or
// the user's directory does not thrash; the lists are small.
constexpr int kMaxDirs = 16;
constexpr int kMaxSymbols = 1024;

struct TPictureCache {
    QMutex Lock;
    QVector<TPictureDir> Dirs;

    TPictureDir &dir(const QString &path)
    {
        for (TPictureDir &d : Dirs)
            if (d.Path == path)
                return d;
        if (Dirs.size() >= kMaxDirs)
            Dirs.clear();
        Dirs.append(TPictureDir());
        TPictureDir &d = Dirs.last();
        d.Path = path;
        d.Native = QFile::encodeName(path);
        return d;
    }
};

TPictureCache &pictureCache()
{
    static TPictureCache cache;
    return cache;
}

QString candidate(const QString &dir, const QString &symbol, int ext)
{
    return dir + symbol + QLatin1String(kExtensions[ext]);
}

// The first name that is a file now, checking every name (`dir` ends with "/").
QString checkEveryName(const QString &dir, const QString &symbol)
{
    for (int ext = 0; ext < kExtensionCount; ++ext) {
        const QString path = candidate(dir, symbol, ext);
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

// The answer for names examined before: links are followed now, the rest is as it was.
QString answer(const QString &dir, const QString &symbol, const TSymbolNames &names)
{
    for (int ext = 0; ext < kExtensionCount; ++ext) {
        if (ext == names.File)
            return candidate(dir, symbol, ext);
        if (names.Links & (1u << ext)) {
            const QString path = candidate(dir, symbol, ext);
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return QString();
}

// What the names are, up to the first regular file.
TSymbolNames examine(const QString &dir, const QString &symbol)
{
    TSymbolNames names;
    for (int ext = 0; ext < kExtensionCount && names.File < 0; ++ext) {
        struct stat st;
        if (::lstat(QFile::encodeName(candidate(dir, symbol, ext)).constData(), &st) != 0) {
            if (errno != ENOENT) // a missing name appears only with a change of the directory
                names.Links |= 1u << ext;
        } else if (S_ISREG(st.st_mode)) {
            names.File = ext;
        } else if (S_ISLNK(st.st_mode)) {
            names.Links |= 1u << ext;
        } // a directory, pipe or device stays what it is
    }
    return names;
}

// `dir` is not empty and ends with "/".
QString findPicture(const QString &dir, const QString &symbol)
{
    // A name with a "/" lies in another directory, whose changes are not seen here.
    if (symbol.contains(QLatin1Char('/')) || symbol.contains(QChar(0)))
        return checkEveryName(dir, symbol);

    TPictureCache &cache = pictureCache();
    QMutexLocker lock(&cache.Lock);
    TPictureDir &d = cache.dir(dir);
    struct stat st;
    if (::stat(d.Native.constData(), &st) != 0) {
        const int error = errno;
        d.Known = false;
        d.Symbols.clear();
        lock.unlock();
        // A path that does not lead to a directory leads to no file in it either.
        if (error == ENOENT || error == ENOTDIR || error == EACCES || error == ELOOP || error == ENAMETOOLONG)
            return QString();
        return checkEveryName(dir, symbol);
    }
    const TDirStamp stamp(st);
    if (!d.Known || !(d.Stamp == stamp)) {
        d.Known = true;
        d.Stamp = stamp;
        d.Symbols.clear();
    }
    const auto known = d.Symbols.constFind(symbol);
    if (known != d.Symbols.constEnd()) {
        const TSymbolNames names = *known;
        lock.unlock();
        return answer(dir, symbol, names);
    }

    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const TSymbolNames names = examine(dir, symbol);
    if (nanoseconds(now) - stamp.Modified > kSettledNs) {
        if (d.Symbols.size() >= kMaxSymbols)
            d.Symbols.clear();
        d.Symbols.insert(symbol, names);
    }
    lock.unlock();
    return answer(dir, symbol, names);
}

} // namespace

QString SearchPictureIn(const QString &directory, const QString &symbol)
{
    QString result;
    // An empty directory is no directory at all, not the file system root.
    if (!directory.isEmpty()) {
        QString dir = directory;
        if (!dir.endsWith(QLatin1Char('/')))
            dir += QLatin1Char('/');
        result = findPicture(dir, symbol);
    }
    if (DebugPasses(vlHigh)) // every hover asks: the line is only made when it is written
        DebugLog(QStringLiteral("Path ") + directory + QStringLiteral(" checked for pictures with result: ") +
                     result,
                 vlHigh);
    return result;
}

QString InstalledPicturesDir()
{
    if (InstallPrefix.isEmpty())
        return QString();
    QString dir = InstallPrefix;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + QStringLiteral("share/quelvara/pics/");
}

QStringList PictureDirectories()
{
    QStringList dirs{PicturesDir, GetProgramDir() + QStringLiteral("../pics"),
                     SystemPath(QStringLiteral("/usr/share/quelvara/pics/")),
                     SystemPath(QStringLiteral("/usr/local/share/quelvara/pics/"))};
    // A program installed or unpacked below another prefix (/opt/quelvara, a package's
    // files extracted for a test) finds the pictures installed with it.
    const QString installed = InstalledPicturesDir();
    if (!installed.isEmpty())
        dirs << installed;
    return dirs;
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
