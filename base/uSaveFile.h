#pragma once
// Writing a whole file in one step, for everything the program saves on the user's request
// (filter sets, reports, the console log, exports, chart pictures).
#include <QByteArray>
#include <QString>

// True when `fileName` exists and is neither a regular file nor a directory: a device such
// as /dev/null or /dev/full, a pipe or a socket (symbolic links are followed).
bool IsSpecialFile(const QString &fileName);

// Writes `bytes` as the whole content of `fileName` (a symbolic link is followed to its
// target). False with `error` set to the reason when the file cannot be written; the old
// content is then what it was, byte for byte, and no temporary file is left behind.
//
// - A new file, or an existing regular file with one link whose owner and group this
//   process can give to a new file: the bytes go to a temporary file beside it, which is
//   synced and then replaces the file. The file keeps its owner, group and permissions.
// - An existing regular file that has more than one link, whose owner or group cannot be
//   kept, or whose folder refuses new files: the file is written in place, so that it stays
//   the same file. First the old content is copied and the new content written to
//   temporary files (beside it, or in the per-user directory when its folder is not
//   writable), both synced: this proves the space is there. Then the file is overwritten
//   and synced; should that fail, the old content is written back. The copies are removed
//   at the end, unless putting the old content back failed too: the copy is then kept and
//   the error names it.
// - A pipe or a socket is refused: a reader that never comes would block the window.
// - A device (/dev/null) is written directly; replacing it would remove the device itself.
bool SaveFileContents(const QString &fileName, const QByteArray &bytes, QString *error = nullptr);

// The folder for the temporary copies of an in-place write when the file's own folder
// refuses new files. Empty (the default): the per-user directory, else the system's
// temporary folder.
void SetSaveFileSpareFolder(const QString &folder);

// For tests only: the next in-place overwrite fails after `afterBytes` bytes with the
// system error `error`, and with `failRestore` putting the old content back fails too.
// A negative `afterBytes` switches the fault off. Used once, then switched off.
void SetSaveFileInPlaceFault(qint64 afterBytes, int error, bool failRestore = false);
