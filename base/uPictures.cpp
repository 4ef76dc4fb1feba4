#include "base/uPictures.h"

#include "base/uDebug.h"
#include "base/uInit.h"

#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
constexpr qint64 kNsPerSecond = 1000 * 1000 * 1000; // no digit separators: lupdate misreads them
constexpr qint64 kSettledNs = 2 * kNsPerSecond;

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * kNsPerSecond + t.tv_nsec;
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

// --- decoding ---

namespace {

// What a file was when it was read; a change of any of these reads it anew.
struct TFileStamp {
    dev_t Dev = 0;
    ino_t Ino = 0;
    qint64 Size = -1;
    qint64 Modified = 0;

    TFileStamp() = default;
    explicit TFileStamp(const struct stat &st)
        : Dev(st.st_dev), Ino(st.st_ino), Size(qint64(st.st_size)), Modified(nanoseconds(st.st_mtim))
    {
    }
    bool operator==(const TFileStamp &o) const
    {
        return Dev == o.Dev && Ino == o.Ino && Size == o.Size && Modified == o.Modified;
    }
};

// What a file's header says, per path: read once whatever the area asked for, so that a
// refused picture is logged once.
struct THeader {
    TFileStamp Stamp;
    QSize Size;
    QByteArray Format;
    bool Shrinks = false; // decoded at a smaller size as it is read
    bool Shown = false;   // a picture within the limits
};

struct TDecoded {
    TFileStamp Stamp;
    QImage Image; // null: the file gave no picture
};

// The decoded pictures are small (the size of a picture area); this holds every element's
// picture at both areas, at twice the pixels. Costs are in kilobytes.
constexpr int kDecodedCacheKB = 48 * 1024;
constexpr int kMaxHeaders = 1024;

struct TDecodedCache {
    QMutex Lock;
    QHash<QString, THeader> Headers;
    QCache<QString, TDecoded> Pictures{kDecodedCacheKB};
};

TDecodedCache &decodedCache()
{
    static TDecodedCache cache;
    return cache;
}

// A PNG that Qt reads row by row straight into the smaller picture: 8 bits per sample,
// truecolour or grey with alpha, not interlaced. Other PNGs are decoded whole first.
bool pngShrinksWhileReading(QFile &file)
{
    const QByteArray head = file.peek(29);
    if (head.size() < 29 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return false;
    const int depth = uchar(head.at(24));
    const int colourType = uchar(head.at(25));
    const int interlace = uchar(head.at(28));
    return depth == 8 && (colourType == 2 || colourType == 4 || colourType == 6) && interlace == 0;
}

// A sequential (baseline or extended) JPEG: decoded a few rows at a time at a fraction of
// its size. A progressive, lossless or arithmetic-coded one keeps every coefficient of the
// whole picture, or is not known here.
bool jpegShrinksWhileReading(QFile &file)
{
    constexpr int kMaxSegments = 1000;
    qint64 at = 2; // after the start-of-image marker
    for (int segment = 0; segment < kMaxSegments; ++segment) {
        if (!file.seek(at))
            return false;
        QByteArray marker = file.read(2);
        while (marker.size() == 2 && uchar(marker.at(0)) == 0xff && uchar(marker.at(1)) == 0xff) {
            marker = marker.mid(1) + file.read(1); // a fill byte
            ++at;
        }
        if (marker.size() < 2 || uchar(marker.at(0)) != 0xff)
            return false;
        const int code = uchar(marker.at(1));
        if (code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc)
            return code == 0xc0 || code == 0xc1; // the frame header tells the coding
        if (code == 0xd8 || code == 0xd9 || code == 0xda)
            return false; // no frame header before the image data
        const QByteArray length = file.read(2);
        if (length.size() < 2)
            return false;
        at += 2 + ((int(uchar(length.at(0))) << 8) | int(uchar(length.at(1))));
    }
    return false;
}

THeader readHeader(QFile &file, const QString &path, const TFileStamp &stamp)
{
    THeader header;
    header.Stamp = stamp;
    {
        QImageReader reader(&file);
        header.Size = reader.size();
        header.Format = reader.format();
    }
    if (!header.Size.isValid() || header.Size.isEmpty())
        return header;
    file.seek(0);
    if (header.Format == "png")
        header.Shrinks = pngShrinksWhileReading(file);
    else if (header.Format == "jpeg" || header.Format == "jpg")
        header.Shrinks = jpegShrinksWhileReading(file);
    else if (header.Format == "svg" || header.Format == "svgz")
        header.Shrinks = true; // drawn at the size asked for

    // A picture held whole while it is read takes up to 8 bytes a pixel: 16-bit samples,
    // or the picture and its smaller copy.
    constexpr qint64 kWholeBytesPerPixel = 8;
    const qint64 limit = header.Shrinks ? MaxPicturePixels : PictureWholeDecodeBytes / kWholeBytesPerPixel;
    const qint64 pixels = qint64(header.Size.width()) * header.Size.height();
    header.Shown = pixels <= limit;
    if (!header.Shown)
        DebugLog(QStringLiteral("W Picture \"") + path + QStringLiteral("\" has ") +
                     QString::number(header.Size.width()) + QStringLiteral(" x ") +
                     QString::number(header.Size.height()) + QStringLiteral(" pixels, more than the ") +
                     QString::number(limit) + QStringLiteral(" shown for its kind: not shown"),
                 vlLow);
    return header;
}

QImage decode(QFile &file, const THeader &header, const QSize &area)
{
    file.seek(0);
    QImageReader reader(&file, header.Format);
    const QSize size = header.Size;
    const QSize fitted = size.scaled(area, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (fitted.width() < size.width() || fitted.height() < size.height())
        reader.setScaledSize(fitted);
    QImage image = reader.read();
    if (!image.isNull() && image.size() != fitted)
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// The regular file at `native`, opened without waiting (a pipe put in its place cannot
// block), and its stamp.
bool openRegular(const QByteArray &native, QFile &file, TFileStamp &stamp)
{
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    stamp = TFileStamp(st);
    return true;
}

} // namespace

QImage LoadPicture(const QString &path, const QSize &area)
{
    if (path.isEmpty() || area.isEmpty())
        return QImage();
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QImage();
    const TFileStamp now(st);
    const QString key = QString::number(area.width()) + QLatin1Char('x') + QString::number(area.height()) +
                        QLatin1Char(' ') + path;
    TDecodedCache &cache = decodedCache();
    QMutexLocker lock(&cache.Lock);
    if (const TDecoded *known = cache.Pictures.object(key); known && known->Stamp == now)
        return known->Image;
    const auto header = cache.Headers.constFind(path);
    if (header != cache.Headers.constEnd() && header->Stamp == now && !header->Shown)
        return QImage();
    lock.unlock();

    QFile file;
    TFileStamp stamp;
    if (!openRegular(native, file, stamp))
        return QImage();
    lock.relock();
    THeader known = cache.Headers.value(path);
    lock.unlock();
    if (!(known.Stamp == stamp)) {
        known = readHeader(file, path, stamp);
        lock.relock();
        if (cache.Headers.size() >= kMaxHeaders)
            cache.Headers.clear();
        cache.Headers.insert(path, known);
        lock.unlock();
    }
    auto *decoded = new TDecoded;
    decoded->Stamp = stamp;
    if (known.Shown)
        decoded->Image = decode(file, known, area);
    const QImage image = decoded->Image;
    const int costKB = int(std::max<qint64>(1, image.sizeInBytes() / 1024));
    lock.relock();
    cache.Pictures.insert(key, decoded, costKB); // takes it, or deletes it when too large
    return image;
}

void ClearPictureCache()
{
    TDecodedCache &cache = decodedCache();
    QMutexLocker lock(&cache.Lock);
    cache.Pictures.clear();
    cache.Headers.clear();
}
