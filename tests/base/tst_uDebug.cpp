#include "testmain.h"

#include "base/uDebug.h"

#include <QRegularExpression>

class TestDebug : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        VerboseLevel = vlLow;
        LogIndent = 0;
        DebugResetLineState();
    }

    void levels_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("printed");
        QTest::addRow("default hides high") << int(vlLow) << int(vlHigh) << false;
        QTest::addRow("default hides full") << int(vlLow) << int(vlFull) << false;
        QTest::addRow("default shows low") << int(vlLow) << int(vlLow) << true;
        QTest::addRow("default shows none") << int(vlLow) << int(vlNone) << true;
        QTest::addRow("none threshold hides low") << int(vlNone) << int(vlLow) << false;
        QTest::addRow("full shows full") << int(vlFull) << int(vlFull) << true;
        QTest::addRow("full shows out-of-range") << int(vlFull) << 7 << true;
        QTest::addRow("high hides out-of-range") << int(vlHigh) << 7 << false;
        QTest::addRow("high shows high") << int(vlHigh) << int(vlHigh) << true;
    }
    void levels()
    {
        QFETCH(int, threshold);
        QFETCH(int, level);
        QFETCH(bool, printed);
        testsupport::LogCapture log;
        VerboseLevel = TVerboseLevel(threshold);
        DebugLog(QStringLiteral("message"), TVerboseLevel(level));
        QCOMPARE(log.text().contains(QLatin1String("message")), printed);
    }

    void levelNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("level"); // the level afterwards (vlLow before)
        QTest::addRow("none") << "none" << true << int(vlNone);
        QTest::addRow("low") << "low" << true << int(vlLow);
        QTest::addRow("high") << "high" << true << int(vlHigh);
        QTest::addRow("full, any case") << "FuLL" << true << int(vlFull);
        QTest::addRow("empty") << "" << false << int(vlLow);
        QTest::addRow("number") << "1" << false << int(vlLow);
        QTest::addRow("blank around") << " high" << false << int(vlLow);
        QTest::addRow("prefix only") << "hi" << false << int(vlLow);
    }
    void levelNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(int, level);
        TVerboseLevel got = vlLow;
        QCOMPARE(VerboseLevelFromName(name, got), known);
        QCOMPARE(int(got), level);
    }

    void lineLayout_data()
    {
        QTest::addColumn<int>("indent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected"); // after "[hh:mm:ss] "
        QTest::addRow("depth 0") << 0 << "abc"
                                 << "abc\n";
        QTest::addRow("negative depth") << -2 << "abc"
                                        << "abc\n";
        QTest::addRow("depth 1") << 1 << "abc"
                                 << "      abc\n";
        QTest::addRow("depth 3") << 3 << "abc"
                                 << "            abc\n";
        QTest::addRow("error prefix") << 1 << "E text"
                                      << "      *** ERROR: text\n";
        QTest::addRow("warning prefix") << 0 << "W careful"
                                        << "! WARNING: careful\n";
        QTest::addRow("info prefix") << 0 << "i note"
                                     << "Info: note\n";
        QTest::addRow("debug prefix") << 0 << "D dump"
                                      << "[Debug]: dump\n";
        QTest::addRow("single letter") << 0 << "E"
                                       << "E\n";
        QTest::addRow("letter and blank via DebugLog") << 0 << "E "
                                                       << "*** ERROR: \n";
        QTest::addRow("lower case e") << 0 << "e text"
                                      << "e text\n";
        QTest::addRow("other capital") << 0 << "X text"
                                       << "X text\n";
    }
    void lineLayout()
    {
        QFETCH(int, indent);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        testsupport::LogCapture log;
        LogIndent = indent;
        DebugLog(message, vlLow);
        const QString out = log.text();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] ")).match(out).hasMatch(),
                 qPrintable(out));
        QCOMPARE(out.mid(11), expected);
    }

    void composedLineHasOneStamp()
    {
        testsupport::LogCapture log;
        LogIndent = 2;
        DebugWrite(QStringLiteral("Add icon x.png... "), vlLow);
        DebugWrite(QStringLiteral("E not a prefix mid-line "), vlLow);
        DebugOkFail(true, vlLow);
        DebugWrite(QStringLiteral("second "), vlLow);
        DebugOkFail(false, vlLow);
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].mid(11), QStringLiteral("         Add icon x.png... E not a prefix mid-line Ok"));
        QCOMPARE(lines[1].mid(11), QStringLiteral("         second Fail"));
    }

    void embeddedLineFeedsGetNoStamp()
    {
        testsupport::LogCapture log;
        DebugLog(QStringLiteral("one\ntwo"), vlLow);
        QCOMPARE(log.text().mid(11), QStringLiteral("one\ntwo\n"));
    }

    void droppedMessageLeavesLineState()
    {
        testsupport::LogCapture log;
        DebugWrite(QStringLiteral("start "), vlLow);
        DebugWrite(QStringLiteral("hidden"), vlHigh);
        DebugLog(QStringLiteral("end"), vlLow);
        QCOMPARE(log.lines().size(), 1);
        QCOMPARE(log.text().mid(11), QStringLiteral("start end\n"));
    }
};

QUELVARA_TEST_MAIN(TestDebug)
#include "tst_uDebug.moc"
