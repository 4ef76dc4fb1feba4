#pragma once
// Finding an element's picture: a file named after its symbol with the extension .jpg,
// .jpeg, .png or .gif, in the user's pictures directory or one of the installed ones; and
// reading it at the size it is shown.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The first of directory + symbol + ".jpg", ".jpeg", ".png", ".gif" that is an existing
// file, or an empty text. A "/" is put between directory and name when missing.
// What the names are is remembered per directory for as long as the directory's entries
// stay the same (its identity and time stamps tell), so a repeated lookup costs one stat()
// of the directory; symbolic links among the names are followed anew every time.
QString SearchPictureIn(const QString &directory, const QString &symbol);

// The pictures installed with the program: InstallPrefix + "share/quelvara/pics/", or an
// empty text before InitPaths has found the prefix.
QString InstalledPicturesDir();
// The directories searched, in order: the user's pictures directory, the program's
// directory + "../pics", /usr/share/quelvara/pics/ and /usr/local/share/quelvara/pics/ (the
// two below the system root of uInit), then InstalledPicturesDir() when it is known.
QStringList PictureDirectories();

// The normalised path of the first picture found in PictureDirectories(), or an empty
// text (and an error line in the log).
QString GetPicturePath(const QString &symbol);

// The largest picture shown, in pixels. A picture whose decoder cannot shrink it while
// reading (an interlaced or 16-bit PNG, a progressive JPEG, a GIF and the other formats)
// is held whole while it is read, at up to 8 bytes a pixel: such a picture is shown only up
// to PictureWholeDecodeBytes / 8 pixels.
constexpr qint64 MaxPicturePixels = 50 * 1000 * 1000;
constexpr qint64 PictureWholeDecodeBytes = 40 * 1024 * 1024;

// The picture in the file `path`, decoded at the size that fits `area` (in device pixels)
// with its proportions kept, small pictures enlarged. A null image when the file is no
// regular file, cannot be read, is no picture or is larger than the limits above (one
// warning line in the log). What a path and area gave is kept until the file's size or
// modification time change, so showing the same picture again costs one stat().
QImage LoadPicture(const QString &path, const QSize &area);

// Forgets every picture kept by LoadPicture (tests, benchmarks).
void ClearPictureCache();
