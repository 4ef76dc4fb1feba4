#include "base/uConsoleLog.h"

#include "base/uDebug.h"
#include "text/ustrings.h"

#include <QFile>

TConsoleBuffer *TConsoleBuffer::instance()
{
    static TConsoleBuffer *buffer = [] {
        auto *b = new TConsoleBuffer;
        b->attach();
        return b;
    }();
    return buffer;
}

TConsoleBuffer::TConsoleBuffer(int maxLines, QObject *parent)
    : QObject(parent), FMaxLines(std::max(1, maxLines))
{
}

TConsoleBuffer::~TConsoleBuffer()
{
    if (FListener)
        DebugRemoveListener(FListener);
}

void TConsoleBuffer::attach()
{
    if (!FListener)
        FListener = DebugAddListener([this](const QByteArray &bytes) { append(bytes); });
}

void TConsoleBuffer::clear()
{
    FLines.clear();
    FPending.clear();
    FPartialUtf8.clear();
    emit changed(0);
}

void TConsoleBuffer::append(const QByteArray &bytes)
{
    // Decode only whole lines so a character split across two writes stays whole.
    FPartialUtf8 += bytes;
    int start = 0;
    int lf;
    while ((lf = FPartialUtf8.indexOf('\n', start)) >= 0) {
        FLines << FPending + QString::fromUtf8(FPartialUtf8.constData() + start, lf - start);
        FPending.clear();
        start = lf + 1;
    }
    FPartialUtf8.remove(0, start);
    // Text without a line end yet: show it, unless it may end inside a character.
    if (!FPartialUtf8.isEmpty() && (uchar(FPartialUtf8.back()) < 0x80)) {
        FPending += QString::fromUtf8(FPartialUtf8);
        FPartialUtf8.clear();
    }
    int dropped = 0;
    if (FLines.size() > FMaxLines) {
        dropped = FLines.size() - FMaxLines;
        FLines.erase(FLines.begin(), FLines.begin() + dropped);
    }
    emit changed(dropped);
}

TMemoryStatus ReadMemoryStatus(const QString &statusFile)
{
    TMemoryStatus st;
    QFile f(statusFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return st;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &line : lines) {
        auto valueOf = [&line](const char *key) {
            const QByteArray rest = line.mid(int(qstrlen(key))).trimmed();
            bool ok = false;
            const qint64 v = rest.split(' ').value(0).toLongLong(&ok);
            return ok ? v : qint64(-1);
        };
        if (line.startsWith("VmRSS:"))
            st.ResidentKiB = valueOf("VmRSS:");
        else if (line.startsWith("VmHWM:"))
            st.PeakKiB = valueOf("VmHWM:");
    }
    return st;
}

QString MemoryStatusText(const TMemoryStatus &status, int windowCount)
{
    auto size = [](qint64 kib) {
        if (kib < 0)
            return ustrings::rsheapunknown();
        return QString::number(double(kib) / 1024.0, 'f', 1) + QStringLiteral(" MiB");
    };
    return ustrings::rsheapresident().arg(size(status.ResidentKiB)) + QLatin1Char('\n') +
           ustrings::rsheappeak().arg(size(status.PeakKiB)) + QLatin1Char('\n') +
           ustrings::rsheapwindows().arg(windowCount);
}
