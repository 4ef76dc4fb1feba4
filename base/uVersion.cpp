#include "base/uVersion.h"

#include "uBuildInfo.h"

#include <QStringList>
#include <QSysInfo>
#include <QtGlobal>

const TVerRec ProgramVersion = {0, 90, 16, 223, vsAlpha};

const char *const GuiBackendNames[GuiBackendCount] = {
    "GTK 1", "GTK 2", "GTK 3", "Win32/Win64", "WinCE",        "Carbon", "QT 4",
    "QT 5",  "fpGUI", "NoGUI", "Cocoa",       "Custom Drawn", "MUI",    "QT 6"};

int RunningGuiBackend()
{
    return QT_VERSION_MAJOR >= 6 ? 13 : 7;
}

QString GetVersionText(const TVerRec &version)
{
    QString text = QStringLiteral("%1.%2.%3-%4")
                       .arg(version.Major)
                       .arg(version.Minor)
                       .arg(version.Release)
                       .arg(version.Build);
    switch (version.Stade) {
    case vsAlpha:
        text += QStringLiteral(" alpha");
        break;
    case vsBeta:
        text += QStringLiteral(" beta");
        break;
    case vsReleaseCandidate:
        text += QStringLiteral("RC");
        break;
    case vsFinal:
        break;
    }
    return text + QLatin1Char(' ') + QLatin1String(GuiBackendNames[RunningGuiBackend()]);
}

QString GetOSName()
{
#if defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#elif defined(Q_OS_FREEBSD)
    return QStringLiteral("FreeBSD");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Darwin");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Win32");
#else
    return QStringLiteral("Unknown");
#endif
}

QString GetCPUName()
{
    return QSysInfo::buildCpuArchitecture();
}

QString GetCompilerName()
{
#if defined(__clang__)
    return QStringLiteral("Clang");
#elif defined(__GNUC__)
    return QStringLiteral("GCC");
#else
    return QStringLiteral(QUELVARA_CXX_COMPILER_ID);
#endif
}

QString GetCompilerVersion()
{
#if defined(__clang__)
    return QStringLiteral("%1.%2.%3").arg(__clang_major__).arg(__clang_minor__).arg(__clang_patchlevel__);
#elif defined(__GNUC__)
    return QStringLiteral("%1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#else
    return QStringLiteral(QUELVARA_CXX_COMPILER_VERSION);
#endif
}

QString FormatBuildDate(const QString &recorded)
{
    const QStringList parts = recorded.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return recorded;
    return QStringLiteral("%1-%2-%3")
        .arg(parts[0].toInt(), 4, 10, QLatin1Char('0'))
        .arg(parts[1].toInt(), 2, 10, QLatin1Char('0'))
        .arg(parts[2].toInt(), 2, 10, QLatin1Char('0'));
}

QString GetBuildDate()
{
    return FormatBuildDate(QStringLiteral(QUELVARA_BUILD_DATE));
}

QString GetLibraryName()
{
    return QStringLiteral("Qt");
}

QString GetLibraryVersion()
{
    return QString::asprintf("%d.%d.%d", QT_VERSION_MAJOR, QT_VERSION_MINOR, QT_VERSION_PATCH);
}

QString FormatLibraryRevision(const QString &revision)
{
    const QString trimmed = revision.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("inconnue");
    return QStringLiteral("svn ") + trimmed;
}

QString GetLibraryRevision()
{
    return FormatLibraryRevision(QStringLiteral(QUELVARA_LIBRARY_REVISION));
}

QString GetBuildSystem()
{
    return QStringLiteral(QUELVARA_BUILD_SYSTEM);
}

QString VersionLogLine()
{
    return QStringLiteral("   Main: Version: ") + GetVersionText(ProgramVersion) + QLatin1Char('-') +
           GetOSName() + QLatin1Char('-') + GetCPUName() + QStringLiteral(" (") + GetBuildDate() +
           QLatin1Char(')');
}

QString CompilerLogLine()
{
    return QStringLiteral("   Main: Compiler: ") + GetCompilerName() + QLatin1Char(' ') +
           GetCompilerVersion() + QStringLiteral(" / ") + GetLibraryName() + QLatin1Char(' ') +
           GetLibraryVersion() + QStringLiteral(" rev ") + GetLibraryRevision() + QStringLiteral(" on ") +
           GetBuildSystem();
}
