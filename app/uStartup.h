#pragma once
// The window-free parts of the start-up sequence and shutdown. app/main.cpp
// runs them in order around the creation of the main window.
#include <QLocale>
#include <QString>

// Before the application object exists: line-buffered standard output (the log is read
// as it comes) whose write errors never stop the program (SIGPIPE is caught, not ignored,
// so that programs started from here get its default action back), no GLX probe on X11
// unless the user chose one, high-DPI scaling and pixmaps. The environment variable
// QUELVARA_LOG_LEVEL ("none", "low", "high", "full") sets the log's threshold for the run;
// at "high" start-up also logs the prefix, the manual, the translations and the installed
// pictures directory it found.
void PrepareProcess();

// Right after the application object exists: the texts in the user's language. The
// languages of `locale` are tried in their order; the first with a translation embedded in
// the program is installed, with Qt's own translation of its standard dialogs when the
// system has one. English, the C locale and every language without a translation of its
// own get the English translation: the texts in the code stay as they are (files and logs
// keep them), the user reads them in correct English. Returns the language installed
// ("fr", "en"), or an empty string without an application object. Translators installed by
// an earlier call are removed first.
QString InstallTranslators(const QLocale &locale = QLocale::system());
// Removes the translators InstallTranslators installed: the texts are those of the code.
void RemoveTranslators();

// SIGINT and SIGTERM end the event loop as "E&xit" does: the handler only writes to a
// pipe, whose notifier asks the application to quit. Needs the application object.
bool InstallQuitSignals();

// A start-up step: log `title` at vlLow and indent; EndStep outdents and logs "-- Ok".
void BeginStep(const QString &title);
void EndStep();

// The steps before the main window, each bracketed by BeginStep and EndStep: the per-user
// paths, the icon themes, the element list and its self-test. 0 to go on, else the exit
// status of a path conflict (the log is outdented again).
int RunStartupSteps();

// After the main window is made, before it is shown: the "ready and running" line, one more
// indentation for the whole run, and the version and compiler lines.
void LogReady();

// After the event loop: outdent and "-- That's all folks!", then flush the log.
void LogShutdown();
