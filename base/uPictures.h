#pragma once
// Finding an element's picture: a file named after its symbol with the extension .jpg,
// .jpeg, .png or .gif, in the user's pictures directory or one of the installed ones.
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
