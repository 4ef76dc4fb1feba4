// Time of applying a range expression of 200 items (ApplyRange), with the console log at
// its start level (its lines formatted, then dropped) and with the log off.
// Floor: one pass over the same text (reading each character and the numbers it holds).
//   ./bench/bench_range -iterations 2000
//
// longestText: the longest text the chart's range box takes (its maxLength, 32767
// characters of "1;1;...", one item every two characters), with the log at its start level:
// ApplyRange alone, and the box's handler (edRangeChange: the range applied, then the chart
// rebuilt). The bytes the log receives for one call are printed as a "log:" line.
// Floors: the pass over the text, and the chart rebuild alone.
//   ./bench/bench_range -iterations 20 longestText
#include "bench/benchmain.h"
#include "data/uRange.h"
#include "ui/frmChartPage.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {
volatile qint64 gSink = 0; // keeps the floor's result alive

// "1-3;5;7-9;11;...": 200 items, spans and single numbers in turn, numbers 1..112.
QString expression200()
{
    QString text;
    int n = 1;
    for (int item = 0; item < 200; ++item) {
        if (!text.isEmpty())
            text += QLatin1Char(';');
        if (item % 2 == 0) {
            text += QString::number(n) + QLatin1Char('-') + QString::number(n + 2);
            n += 3;
        } else {
            text += QString::number(n);
            n += 2;
        }
        if (n > 109)
            n = 1;
    }
    return text;
}
} // namespace

class BenchRange : public QObject
{
    Q_OBJECT
private slots:
    void applyRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("isFloor");
        const QString text = expression200();
        BENCH_PAIR("200 items (" + QByteArray::number(text.size()) + " chars), log at start level",
                   text << int(vlLow));
        BENCH_PAIR("200 items (" + QByteArray::number(text.size()) + " chars), log off", text << int(vlNone));
    }
    void applyRange()
    {
        QFETCH(QString, text);
        QFETCH(int, level);
        QFETCH(bool, isFloor);
        const TVerboseLevel saved = VerboseLevel;
        VerboseLevel = TVerboseLevel(level);
        QVERIFY(ApplyRange(text));
        if (isFloor) {
            QBENCHMARK
            {
                qint64 acc = 0;
                int value = 0;
                for (const QChar c : qAsConst(text)) {
                    const ushort u = c.unicode();
                    if (u >= '0' && u <= '9') {
                        value = value * 10 + (u - '0');
                    } else {
                        acc += value;
                        value = 0;
                    }
                }
                gSink = gSink + acc + value;
            }
        } else {
            QBENCHMARK
            {
                ApplyRange(text);
            }
        }
        VerboseLevel = saved;
        QCOMPARE(LogIndent, 0);
    }

    void longestText_data()
    {
        QTest::addColumn<bool>("handler"); // edRangeChange rather than ApplyRange alone
        QTest::addColumn<bool>("isFloor");
        BENCH_PAIR("ApplyRange, 32767 chars, log at start level", false);
        BENCH_PAIR("edRangeChange, 32767 chars, log at start level", true);
    }
    void longestText()
    {
        QFETCH(bool, handler);
        QFETCH(bool, isFloor);
        auto widget = std::make_unique<QWidget>();
        widget->resize(1006, 540);
        auto *page = new TChartPage(nullptr, widget.get());
        page->cbxXAxisChange();
        page->cbxYAxisChange();
        page->btnFullRangeClick();
        const int length = page->edRange->maxLength();
        QString text = QString(QStringLiteral("1;")).repeated(length / 2);
        if (text.size() < length)
            text += QLatin1Char('2');
        QCOMPARE(text.size(), length);
        {
            const QSignalBlocker block(page->edRange);
            page->edRange->setText(text);
        }
        QCOMPARE(page->edRange->text().size(), length);

        const TVerboseLevel saved = VerboseLevel;
        VerboseLevel = vlLow;
        qint64 bytes = 0;
        DebugSetSink([&bytes](const QByteArray &b) { bytes += b.size(); });
        QVERIFY(ApplyRange(text));
        DebugSetSink([](const QByteArray &) {});
        if (!isFloor)
            std::printf("log: %s: %lld bytes for one call\n", QTest::currentDataTag(), bytes);

        if (isFloor && !handler) {
            QBENCHMARK
            {
                qint64 acc = 0;
                int value = 0;
                for (const QChar c : qAsConst(text)) {
                    const ushort u = c.unicode();
                    if (u >= '0' && u <= '9') {
                        value = value * 10 + (u - '0');
                    } else {
                        acc += value;
                        value = 0;
                    }
                }
                gSink = gSink + acc + value;
            }
        } else if (isFloor) {
            QBENCHMARK
            {
                page->DiscardChartSeries();
                page->RefreshChart();
            }
        } else if (handler) {
            QBENCHMARK
            {
                page->edRangeChange();
            }
            QCOMPARE(page->chartSeries()->Points.size(), 2);
        } else {
            QBENCHMARK
            {
                ApplyRange(text);
            }
        }
        VerboseLevel = saved;
        QCOMPARE(LogIndent, 0);
    }
};

int main(int argc, char **argv)
{
    return bench::run<BenchRange>(argc, argv, true);
}

#include "bench_range.moc"
