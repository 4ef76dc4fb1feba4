#pragma once
// Console log: time-stamped, indented lines on standard output, filtered by level.
#include <QByteArray>
#include <QString>
#include <functional>

enum TVerboseLevel { vlFull = 0, vlHigh = 1, vlLow = 2, vlNone = 3 };

extern TVerboseLevel VerboseLevel; // threshold, vlLow at start
extern int LogIndent;              // nesting depth; callers pair every +1 with a -1

// Rank used for every level comparison (vlNone 0, vlLow 1, vlHigh 2, vlFull and others 4).
int DebugRank(TVerboseLevel level);
bool DebugPasses(TVerboseLevel level);
// The threshold called `name`: "none", "low", "high" or "full", in any case. False, with
// `level` unchanged, for any other text.
bool VerboseLevelFromName(const QString &name, TVerboseLevel &level);

void DebugWrite(const QString &text, TVerboseLevel level);
void DebugLog(const QString &text, TVerboseLevel level);
void DebugOkFail(bool ok, TVerboseLevel level);
void DebugFlush(TVerboseLevel level);

// Writes raw text (no time stamp, no prefix) and keeps the line state right; for the few
// bare progress dots printed outside the log lines.
void DebugRaw(const QByteArray &bytes);

// Where the log goes. By default standard output; a sink replaces it (tests capture the
// log this way). Listeners additionally receive every byte written (the console window).
using TDebugSink = std::function<void(const QByteArray &)>;
void DebugSetSink(TDebugSink sink);
int DebugAddListener(TDebugSink listener);
void DebugRemoveListener(int id);

// Resets the line state to "at line start" (tests).
void DebugResetLineState();
