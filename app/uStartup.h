#pragma once
// The window-free parts of the start-up sequence and shutdown. app/main.cpp
// runs them in order around the creation of the main window.
#include <QLocale>
#include <QString>

// Before the application object exists: line-buffered standard output (the log is read
// as it comes) whose write errors never stop the program, no GLX probe on X11 unless the
// user chose one, high-DPI scaling and pixmaps. The environment variable
// QUELVARA_LOG_LEVEL ("none", "low", "high", "full") sets the log's threshold for the run;
// at "high" start-up also logs the prefix, the manual, the translations and the installed
// pictures directory it found.
void PrepareProcess();

// Right after the application object exists: the texts in the user's language. The
// languages of `locale` are tried in their order; the first with a translation embedded in
// the program is installed, with Qt's own translation of its standard dialogs when the
// system has one. English, the language the texts are written in, ends the search, as does
// the C locale. Returns the language installed ("fr"), or an empty string when the texts
// stay English. Translators installed by an earlier call are removed first.
QString InstallTranslators(const QLocale &locale = QLocale::system());
// Removes the translators InstallTranslators installed: the texts are English again.
void RemoveTranslators();

// SIGINT and SIGTERM end the event loop as "E&xit" does: the handler only writes to a
// pipe, whose notifier asks the application to quit. Needs the application object.
bool InstallQuitSignals();

// A start-up step: log `title` at vlLow and indent; EndStep outdents and logs "-- Ok".
void BeginStep(const QString &title);
void EndStep();

// Steps 3 to 5: paths, icons, element list. 0 to go on, else the exit status.
int RunStartupSteps();

// Steps 7 to 9: the "ready and running" line, one more indentation for the whole run, and
// the two "Main:" lines.
void LogReady();

// Step 11: outdent and "-- That's all folks!".
void LogShutdown();
