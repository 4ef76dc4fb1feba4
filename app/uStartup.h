#pragma once
// The window-free parts of the start-up sequence and shutdown. app/main.cpp
// runs them in order around the creation of the main window.
#include <QString>

// Before the application object exists: line-buffered standard output (the log is read
// as it comes) whose write errors never stop the program, no GLX probe on X11 unless the
// user chose one, high-DPI scaling and pixmaps.
void PrepareProcess();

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
