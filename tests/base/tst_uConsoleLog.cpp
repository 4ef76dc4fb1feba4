#include "testmain.h"

#include "base/uConsoleLog.h"

class TestConsoleLog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        VerboseLevel = vlLow;
        LogIndent = 0;
        DebugResetLineState();
    }

    void keepsLogLinesAsPrinted()
    {
        testsupport::LogCapture quiet; // keep standard output clean
        TConsoleBuffer buffer;
        buffer.attach();
        DebugWrite(QStringLiteral("Add icon x... "), vlLow);
        QCOMPARE(buffer.lines().size(), 0);
        QVERIFY(buffer.pendingLine().endsWith(QLatin1String("Add icon x... ")));
        DebugOkFail(true, vlLow);
        DebugLog(QStringLiteral("hidden"), vlHigh);
        LogIndent = 1;
        DebugLog(QStringLiteral("E broken"), vlLow);
        QCOMPARE(buffer.lines().size(), 2);
        QVERIFY(buffer.lines()[0].endsWith(QLatin1String("] Add icon x... Ok")));
        QVERIFY(buffer.lines()[1].endsWith(QLatin1String("]       *** ERROR: broken")));
        QCOMPARE(buffer.pendingLine(), QString());
        QCOMPARE(quiet.lines(), buffer.lines());
    }

    void boundedToTheLastLines()
    {
        TConsoleBuffer buffer(3);
        QSignalSpy spy(&buffer, &TConsoleBuffer::changed);
        buffer.append("1\n2\n3\n4\n5\n");
        QCOMPARE(buffer.lines(), (QStringList{"3", "4", "5"}));
        QCOMPARE(spy.last().at(0).toInt(), 2);
        buffer.clear();
        QVERIFY(buffer.lines().isEmpty());
    }

    void characterSplitAcrossWrites()
    {
        TConsoleBuffer buffer;
        const QByteArray e = QStringLiteral("\u00e9").toUtf8(); // two bytes
        buffer.append("caf" + e.left(1));
        buffer.append(e.mid(1) + "\n");
        QCOMPARE(buffer.lines(), QStringList{QStringLiteral("caf\u00e9")});
    }

    void memoryStatus_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<qint64>("rss");
        QTest::addColumn<qint64>("hwm");
        QTest::addRow("usual") << QByteArray("Name:\tq\nVmHWM:\t   20480 kB\nVmRSS:\t   10240 kB\n")
                               << qint64(10240) << qint64(20480);
        QTest::addRow("missing") << QByteArray("Name:\tq\n") << qint64(-1) << qint64(-1);
        QTest::addRow("junk") << QByteArray("VmRSS: lots\n\xff\xfe") << qint64(-1) << qint64(-1);
    }
    void memoryStatus()
    {
        QFETCH(QByteArray, status);
        QFETCH(qint64, rss);
        QFETCH(qint64, hwm);
        QTemporaryDir dir;
        QFile f(dir.filePath("status"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(status);
        f.close();
        const TMemoryStatus st = ReadMemoryStatus(f.fileName());
        QCOMPARE(st.ResidentKiB, rss);
        QCOMPARE(st.PeakKiB, hwm);
    }

    void memoryText()
    {
        TMemoryStatus st;
        st.ResidentKiB = 10240;
        st.PeakKiB = -1;
        QCOMPARE(MemoryStatusText(st, 3),
                 QStringLiteral(
                     "Resident memory: 10.0 MiB\nPeak resident memory: not available\nWindows open: 3"));
        QVERIFY(ReadMemoryStatus().ResidentKiB > 0); // this process
    }
};

QUELVARA_TEST_MAIN(TestConsoleLog)
#include "tst_uConsoleLog.moc"
