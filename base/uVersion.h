#pragma once
// Program version and build information, shown by the log and the about box.
#include <QString>
#include <cstdint>

enum TVersionStade { vsAlpha = 0, vsBeta = 1, vsReleaseCandidate = 2, vsFinal = 3 };

struct TVerRec {
    uint8_t Major;
    uint8_t Minor;
    uint8_t Release;
    uint16_t Build;
    TVersionStade Stade;
};

extern const TVerRec ProgramVersion; // 0.90.16-223 alpha

// Display names of the GUI back ends, indexed by platform identifier; the program runs on
// RunningGuiBackend ("QT 5", or "QT 6" when built against Qt 6).
constexpr int GuiBackendCount = 14;
extern const char *const GuiBackendNames[GuiBackendCount];
int RunningGuiBackend();

// "0.90.16-223 alpha QT 5"; "1.2.3-4RC QT 5"; "1.2.3-4 QT 5" ("QT 6" in a Qt 6 build).
QString GetVersionText(const TVerRec &version);

QString GetOSName();          // operating system built for: "Linux"
QString GetCPUName();         // processor family built for: "x86_64"
QString GetCompilerName();    // "GCC", "Clang"
QString GetCompilerVersion(); // "12.2.0"
QString GetBuildDate();       // "yyyy-mm-dd"
QString GetLibraryName();     // "Qt"
QString GetLibraryVersion();  // Qt the program was built against, "%d.%d.%d"
QString GetLibraryRevision(); // "svn <revision>", or "inconnue"
QString GetBuildSystem();     // the build machine: kernel name and release, processor, system

// The pieces above, exposed for tests: "2018/07/18" -> "2018-07-18"; a blank revision ->
// "inconnue".
QString FormatBuildDate(const QString &recorded);
QString FormatLibraryRevision(const QString &revision);

// The two "Main:" lines of the start-up log, without the log's time stamp and indentation.
QString VersionLogLine();  // "   Main: Version: ..."
QString CompilerLogLine(); // "   Main: Compiler: ..."
