#include "app/uStartup.h"

#include "base/uDebug.h"
#include "base/uIconManager.h"
#include "base/uInit.h"
#include "base/uManual.h"
#include "base/uPictures.h"
#include "base/uQtCompat.h"
#include "base/uVersion.h"
#include "data/uElemListClass.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

// The embedded .qm files (cmake/Translations.cmake); the library they are linked into is
// static, so the resource is registered by name. Q_INIT_RESOURCE must not be in a namespace.
static void initTranslationResource()
{
    Q_INIT_RESOURCE(translations);
}

namespace {

int gSignalPipe[2] = {-1, -1};
QTranslator *gOwnTranslator = nullptr;
QTranslator *gQtTranslator = nullptr;

void removeTranslator(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

void onBrokenPipe(int)
{
    // The write that raised it fails with EPIPE; nothing else to do.
}

void onQuitSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
    (void)written; // a full pipe already holds a pending quit
    errno = savedErrno;
}

// What the installation provides, at vlHigh: whoever checks an installed or unpacked
// package sees where the program found its files.
void logInstallation()
{
    if (!DebugPasses(vlHigh))
        return;
    DebugLog(QStringLiteral("Manual path is: ") + ManualPath(), vlHigh);
    const QString pictures = InstalledPicturesDir();
    QString normalised;
    if (ExpandPath(pictures, normalised) == epDirectory)
        DebugLog(QStringLiteral("Installed pictures path is: ") + normalised, vlHigh);
    else
        DebugLog(QStringLiteral("Installed pictures path is missing: ") + pictures, vlHigh);
}

} // namespace

void PrepareProcess()
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // A log reader that went away must not end the program (write errors are ignored). The
    // signal is caught by a handler that does nothing rather than ignored: an ignored signal
    // stays ignored in every program started from here (the web browser and all it starts),
    // a caught one goes back to its default action there.
    struct sigaction brokenPipe = {};
    brokenPipe.sa_handler = onBrokenPipe;
    sigemptyset(&brokenPipe.sa_mask);
    brokenPipe.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &brokenPipe, nullptr);
    // The log's threshold for this run, for diagnosing an installation.
    const QString level = qEnvironmentVariable("QUELVARA_LOG_LEVEL");
    if (!level.isEmpty() && !VerboseLevelFromName(level, VerboseLevel))
        DebugLog(QStringLiteral("W QUELVARA_LOG_LEVEL is none, low, high or full, not ") + level, vlLow);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    EnableHighDpi();
    // The screen's own factor (1.5 at 144 dpi), not rounded up to 2: the windows scale
    // their content to fit whatever room that leaves.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QString InstallTranslators(const QLocale &locale)
{
    RemoveTranslators();
    auto *app = QCoreApplication::instance();
    if (!app)
        return QString();
    initTranslationResource();
    const QString folder = QStringLiteral(":/translations");
    auto own = std::make_unique<QTranslator>(app);
    bool found = false;
    if (locale.language() != QLocale::C) {
        for (const QString &uiLanguage : locale.uiLanguages()) {
            QString name = uiLanguage;
            name.replace(QLatin1Char('-'), QLatin1Char('_'));
            if (name == QLatin1String("en") || name.startsWith(QLatin1String("en_")) ||
                name == QLatin1String("C"))
                break;
            // quelvara_fr_CA, then quelvara_fr
            if (own->load(QStringLiteral("quelvara_") + name, folder)) {
                found = true;
                break;
            }
        }
    }
    if (!found && !own->load(QStringLiteral("quelvara_en"), folder))
        return QString();
    const QString language = own->language();
    gOwnTranslator = own.release();
    QCoreApplication::installTranslator(gOwnTranslator);
    DebugLog(QStringLiteral("Translation is: ") + gOwnTranslator->filePath(), vlHigh);
    if (!found)
        return language; // Qt's own texts are English already
    // Qt's own texts (standard buttons, file dialogs) from the system's Qt translations.
    auto qt = std::make_unique<QTranslator>(app);
    if (!language.isEmpty() &&
        qt->load(QStringLiteral("qtbase_") + language, QtLibraryPath(QLibraryInfo::TranslationsPath))) {
        gQtTranslator = qt.release();
        QCoreApplication::installTranslator(gQtTranslator);
        DebugLog(QStringLiteral("Qt translation is: ") + gQtTranslator->filePath(), vlHigh);
    }
    return language;
}

void RemoveTranslators()
{
    removeTranslator(gQtTranslator);
    removeTranslator(gOwnTranslator);
}

bool InstallQuitSignals()
{
    auto *app = QCoreApplication::instance();
    if (!app || gSignalPipe[0] >= 0)
        return false;
    if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    auto *notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char buffer[16];
        while (::read(gSignalPipe[0], buffer, sizeof buffer) > 0) {
        }
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

void BeginStep(const QString &title)
{
    DebugLog(title, vlLow);
    ++LogIndent;
}

void EndStep()
{
    --LogIndent;
    DebugLog(QStringLiteral("-- Ok"), vlLow);
}

int RunStartupSteps()
{
    BeginStep(QStringLiteral("-- Initializing paths..."));
    if (const int status = InitPaths()) {
        --LogIndent;
        return status;
    }
    logInstallation();
    EndStep();

    BeginStep(QStringLiteral("-- Initializing icons..."));
    InitIcons();
    EndStep();

    BeginStep(QStringLiteral("-- Initializing elements list class... "));
    InitElementList();
    TestTable(); // reports its own findings; start-up goes on either way
    EndStep();
    return 0;
}

void LogReady()
{
    DebugLog(QStringLiteral("-- Application is now ready and running..."), vlNone);
    ++LogIndent;
    DebugLog(VersionLogLine(), vlNone);
    DebugLog(CompilerLogLine(), vlNone);
}

void LogShutdown()
{
    --LogIndent;
    DebugLog(QStringLiteral("-- That's all folks!"), vlNone);
    DebugFlush(vlNone);
}
