#pragma once
// Shared set-up of the QtTest benchmark programs in bench/.
//
// Every benchmark function measures a handler and, in the same run, its floor: the least
// that Qt itself needs for the same visible result, done directly. The two are rows of one
// data table; the floor's tag is the handler's tag followed by FloorSuffix, and the rows
// alternate (handler, floor, handler, floor ...). bench/interaction.sh pairs them.
//
// The programs start as the program does (paths below a temporary HOME, icons, element
// list, the console log at its start level) on the offscreen platform unless one is set.
// The log's lines are formatted as usual and then dropped, so that writing them to a
// terminal does not enter the figures.
#include "base/uDebug.h"
#include "base/uIconManager.h"
#include "base/uInit.h"
#include "data/uElemListClass.h"
#include "ui/uDialogs.h"

#include <QApplication>
#include <QByteArray>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace bench {

constexpr const char *FloorSuffix = " [floor]";

inline QByteArray floorTag(const QByteArray &tag)
{
    return tag + FloorSuffix;
}

// Delivers the posted events (layout, paint, deferred deletes) and lets the timers that
// are due run, as the event loop does between two user actions.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Adds the pair of rows "tag" (isFloor false) and "tag [floor]" (isFloor true). The data
// table needs a bool column named "isFloor" as its last column.
#define BENCH_PAIR(tag, ...)                                                                                 \
    do {                                                                                                     \
        const QByteArray benchTag_ = (tag);                                                                  \
        QTest::newRow(benchTag_.constData()) << __VA_ARGS__ << false;                                        \
        QTest::newRow(bench::floorTag(benchTag_).constData()) << __VA_ARGS__ << true;                        \
    } while (false)

// A benchmark program's main: `gui` for programs that build windows.
template <typename Bench> int run(int argc, char **argv, bool gui)
{
    if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_FONT_DPI", "96");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    DebugSetSink([](const QByteArray &) {});

    int status = 0;
    if (gui) {
        QApplication app(argc, argv);
        Dialogs::setNonInteractive(true);
        if (InitPaths() != 0)
            return 1;
        InitIcons();
        if (!ElemList)
            InitElementList();
        Bench bench;
        status = QTest::qExec(&bench, argc, argv);
    } else {
        QCoreApplication app(argc, argv);
        if (!ElemList)
            InitElementList();
        Bench bench;
        status = QTest::qExec(&bench, argc, argv);
    }
    DebugSetSink(nullptr);
    return status;
}

} // namespace bench
