#pragma once
// Per-user directories, installation prefix and path normalisation.
#include <QString>

// Filled by InitPaths; read-only afterwards.
extern QString UserDir;       // home + ".quelvara", always with a trailing "/"
extern QString DatabaseDir;   // UserDir + "db" ("/" only if it already existed)
extern QString PicturesDir;   // UserDir + "pics" ("/" only if it already existed)
extern QString InstallPrefix; // GetInstallPrefix, normalised

// Codes of ExpandPath besides the negative failure codes.
constexpr int epMissing = 0;
constexpr int epDirectory = 4096;
constexpr int epFile = 8192;

// Normalises `path` into `result` (always set, also on failure) and classifies it:
// 0 missing, 4096 existing directory (result ends with "/"), 8192 existing file, negative
// for an invalid path (-(256+p) bad percent escape, -(512+p) unclosed "$(", -(4096+p) unset
// variable, -(8192+c) invalid character c, -1024 ":" in the last component). Positions p
// are 1-based byte positions in the UTF-8 text.
int ExpandPath(const QString &path, QString &result);

// The directory of the running executable, with a trailing "/".
QString GetProgramDir();

// The installation prefix: the program's directory + "../", else "/usr/local/" or "/usr/"
// when those hold share/quelvara. Logs on every call.
QString GetInstallPrefix();
// The same for a program in `programDir` (tests).
QString InstallPrefixFor(const QString &programDir);

// The user's home directory with a trailing "/": HOME, else TEMP, TMP, TMPDIR, "/tmp/".
QString HomeDirectory();

// Fills the path values above, creating missing directories. Returns 0 to go on, or the
// status the process must end with: 10, 11 or 13 when .quelvara, db or pics is a file,
// 1 when a directory cannot be created.
int InitPaths();

// Test seam: a folder prepended to the fixed system paths the program probes
// ("/usr/share/icons/", "/usr/share/quelvara", ...). Empty (the real paths) in production.
void SetSystemRoot(const QString &root);
// The fixed absolute path `literal` below the system root.
QString SystemPath(const QString &literal);
