#pragma once
// Keeps the console log of the current run in memory (the last lines only), for the
// console window.
#include <QObject>
#include <QStringList>

class TConsoleBuffer : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxLines = 10000;

    // The program's one buffer; created (and attached to the log) on first use.
    static TConsoleBuffer *instance();

    explicit TConsoleBuffer(int maxLines = MaxLines, QObject *parent = nullptr);
    ~TConsoleBuffer() override;

    // Complete lines, oldest first, without their line feeds.
    QStringList lines() const { return FLines; }
    // The line being written (no line feed yet).
    QString pendingLine() const { return FPending; }
    void clear();
    // Receives bytes as the log writes them.
    void append(const QByteArray &bytes);
    // Attaches the buffer to the console log (done by instance()).
    void attach();

signals:
    // New text arrived; `dropped` complete lines fell off the front.
    void changed(int dropped);

private:
    int FMaxLines;
    QStringList FLines;
    QString FPending;
    QByteArray FPartialUtf8;
    int FListener = 0;
};

// The text of the "Heap Status..." box.
struct TMemoryStatus {
    qint64 ResidentKiB = -1; // VmRSS, -1 when unknown
    qint64 PeakKiB = -1;     // VmHWM
};
TMemoryStatus ReadMemoryStatus(const QString &statusFile = QStringLiteral("/proc/self/status"));
QString MemoryStatusText(const TMemoryStatus &status, int windowCount);
