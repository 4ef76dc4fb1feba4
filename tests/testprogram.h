#pragma once
// Runs the built program for black-box tests: offscreen, with its own HOME, reading the log
// as it comes, and ending it with a signal once it is ready (or letting it end itself).
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <csignal>

namespace testsupport {

struct TRun {
    int status = -1;
    bool crashed = false;
    bool finished = false;
    QStringList lines; // without the time stamps
    QString raw;
    QString err;
    QString diag() const { return raw + QStringLiteral("\n--- stderr ---\n") + err; }
};

enum TEnd { endSelf, endTerm, endInt };

// The test's environment with the offscreen platform and HOME set (removed when null).
inline QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    if (home.isNull())
        env.remove(QStringLiteral("HOME"));
    else
        env.insert(QStringLiteral("HOME"), home);
    return env;
}

// Runs the program in `process` (which may set up the child itself) until it ends; with
// endTerm or endInt it is sent that signal once it reports being ready. Two minutes at most.
inline TRun runProgram(QProcess &process, const QProcessEnvironment &env, TEnd end)
{
    TRun result;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral(QUELVARA_EXE), QStringList());
    if (!process.waitForStarted(30000))
        return result;
    QElapsedTimer timer;
    timer.start();
    bool signalled = false;
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 120000) {
        process.waitForReadyRead(100);
        result.raw += QString::fromUtf8(process.readAllStandardOutput());
        result.err += QString::fromUtf8(process.readAllStandardError());
        if (!signalled && end != endSelf &&
            result.raw.contains(QLatin1String("-- Application is now ready and running...\n"))) {
            ::kill(pid_t(process.processId()), end == endTerm ? SIGTERM : SIGINT);
            signalled = true;
        }
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    result.raw += QString::fromUtf8(process.readAllStandardOutput());
    result.err += QString::fromUtf8(process.readAllStandardError());
    result.finished = true;
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.status = process.exitCode();
    static const QRegularExpression stamp(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] "));
    for (const QString &line : result.raw.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString text = line;
        text.remove(stamp);
        result.lines << text;
    }
    return result;
}

inline TRun runProgram(const QProcessEnvironment &env, TEnd end)
{
    QProcess process;
    return runProgram(process, env, end);
}

} // namespace testsupport
