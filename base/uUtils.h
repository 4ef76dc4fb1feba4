#pragma once
// Desktop helpers: finding a web browser and opening a page in it.
#include <QString>

// Finds the browser along PATH: the first of xdg-open, htmlview, konqueror, firefox,
// mozilla, galeon, safari, netscape, opera, iexplore that one of the PATH directories holds
// (the earliest directory wins). `path` is its full file name or empty, `pattern` is "%s".
bool FindWebBrowser(QString &path, QString &pattern);

// Starts the browser on `url`, detached, with the URL as its one argument (never through
// a shell). False when no browser was found or it could not be started.
bool OpenWebPage(const QString &url);
