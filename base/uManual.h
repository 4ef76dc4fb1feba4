#pragma once
// The user manual: finding its HTML file and opening it in the web browser.
#include <QString>

// The installed copy `prefix` + "share/doc/quelvara/manual.html" when that file exists,
// else the copy in the source tree `sourceDir` + "/doc/manual.html" when that exists,
// else an empty string. An empty prefix or source folder is skipped. The path returned is
// absolute and cleaned ("bin/../" folded away).
QString ManualPathFor(const QString &prefix, const QString &sourceDir);

// ManualPathFor with the installation prefix (GetInstallPrefix) and the source tree this
// program was built from, so that a program run from its build tree finds the manual too.
QString ManualPath();

// Opens ManualPath() in the web browser as a "file://" address (OpenWebPage). False when
// there is no manual or no browser could be started.
bool OpenManual();
