#include "base/uDebug.h"

#include <QDateTime>
#include <QTime>
#include <cstdio>
#include <map>

TVerboseLevel VerboseLevel = vlLow;
int LogIndent = 0;

namespace {
bool gAtLineStart = true;
TDebugSink gSink;
std::map<int, TDebugSink> gListeners;
int gNextListener = 1;

void emitBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (gSink)
        gSink(bytes);
    else
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout); // errors ignored
    for (auto &entry : gListeners)
        entry.second(bytes);
    gAtLineStart = bytes.endsWith('\n');
}

// "[HH:mm:ss] " of the current local time. The text changes at most once a second, so it
// is formatted again only when the second has changed: the local-time conversion and the
// formatting cost far more than the rest of a log line.
const QString &timeStamp()
{
    static qint64 second = -1;
    static QString text;
    const qint64 now = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (now != second) {
        // Read after `now`: should the second turn in between, the next line formats again.
        text = QLatin1Char('[') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
               QLatin1String("] ");
        second = now;
    }
    return text;
}
} // namespace

int DebugRank(TVerboseLevel level)
{
    switch (level) {
    case vlNone:
        return 0;
    case vlLow:
        return 1;
    case vlHigh:
        return 2;
    default:
        return 4;
    }
}

bool DebugPasses(TVerboseLevel level)
{
    return DebugRank(level) <= DebugRank(VerboseLevel);
}

bool VerboseLevelFromName(const QString &name, TVerboseLevel &level)
{
    static const struct {
        const char *Name;
        TVerboseLevel Level;
    } kNames[] = {{"none", vlNone}, {"low", vlLow}, {"high", vlHigh}, {"full", vlFull}};
    for (const auto &entry : kNames) {
        if (name.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0) {
            level = entry.Level;
            return true;
        }
    }
    return false;
}

void DebugWrite(const QString &text, TVerboseLevel level)
{
    if (!DebugPasses(level))
        return;
    QString out;
    if (gAtLineStart) {
        out = timeStamp();
        if (LogIndent >= 1)
            out += QString((LogIndent + 1) * 3, QLatin1Char(' '));
        if (text.size() > 2 && text.at(1) == QLatin1Char(' ')) {
            static const struct {
                QChar letter;
                const char *prefix;
            } kinds[] = {{'E', "*** ERROR: "}, {'W', "! WARNING: "}, {'i', "Info: "}, {'D', "[Debug]: "}};
            for (const auto &k : kinds) {
                if (text.at(0) == k.letter) {
                    out += QLatin1String(k.prefix) + text.mid(2);
                    emitBytes(out.toUtf8());
                    return;
                }
            }
        }
    }
    out += text;
    emitBytes(out.toUtf8());
}

void DebugLog(const QString &text, TVerboseLevel level)
{
    if (!DebugPasses(level))
        return;
    DebugWrite(text + QLatin1Char('\n'), level);
}

void DebugOkFail(bool ok, TVerboseLevel level)
{
    if (!DebugPasses(level))
        return;
    DebugLog(ok ? QStringLiteral("Ok") : QStringLiteral("Fail"), level);
}

void DebugFlush(TVerboseLevel level)
{
    if (!DebugPasses(level))
        return;
    std::fflush(stdout);
}

void DebugRaw(const QByteArray &bytes)
{
    emitBytes(bytes);
}

void DebugSetSink(TDebugSink sink)
{
    gSink = std::move(sink);
}

int DebugAddListener(TDebugSink listener)
{
    int id = gNextListener++;
    gListeners[id] = std::move(listener);
    return id;
}

void DebugRemoveListener(int id)
{
    gListeners.erase(id);
}

void DebugResetLineState()
{
    gAtLineStart = true;
}
