#pragma once
// Writing a whole file in one step, for everything the program saves on the user's request
// (filter sets, reports, the console log, exports).
#include <QByteArray>
#include <QString>

// True when `fileName` exists and is neither a regular file nor a directory: a device such
// as /dev/null or /dev/full, a pipe or a socket (symbolic links are followed).
bool IsSpecialFile(const QString &fileName);

// Writes `bytes` as the whole content of `fileName`. A regular file (or a new one) is written
// through a temporary file beside it that replaces it only when everything was written, so
// a failed write leaves the old file as it was and no partial file behind. A special file
// is written directly: replacing it would remove the device or pipe itself (as root even
// /dev/null), and a pipe without a reader fails instead of blocking. False with `error` set
// to the reason when the file cannot be written.
bool SaveFileContents(const QString &fileName, const QByteArray &bytes, QString *error = nullptr);
