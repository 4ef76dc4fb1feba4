#include "testmain.h"

#include "data/uRange.h"

#include <QRegularExpression>

namespace {
QList<int> selected()
{
    QList<int> out;
    for (int n = 1; n <= 112; ++n)
        if (RangeSelection[size_t(n)])
            out << n;
    return out;
}
QList<int> span(int a, int b)
{
    QList<int> out;
    for (int n = a; n <= b; ++n)
        out << n;
    return out;
}
} // namespace

class TestRange : public QObject
{
    Q_OBJECT
private slots:
    void init() { VerboseLevel = vlLow; LogIndent = 0; DebugResetLineState(); }

    void valid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("elements");
        QTest::addRow("empty") << "" << span(1, 112);
        QTest::addRow("blanks") << "  \t " << span(1, 112);
        QTest::addRow("one") << "12" << QList<int>{12};
        QTest::addRow("reversed span") << "10-1" << span(1, 10);
        QTest::addRow("span and one") << "1-10;12" << span(1, 10) + QList<int>{12};
        QTest::addRow("blank before ;") << "5 ;7" << QList<int>{5, 7};
        QTest::addRow("trailing ;") << "10-1;" << span(1, 10);
        QTest::addRow("empty item ends") << "1;;5" << QList<int>{1};
        QTest::addRow("nothing") << ";" << QList<int>{};
        QTest::addRow("bounds") << "112;1" << QList<int>{1, 112};
    }
    void valid()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, elements);
        for (TVerboseLevel level : {vlLow, vlNone}) { // with and without its log lines
            VerboseLevel = level;
            SelectAllRange();
            QVERIFY(ApplyRange(text));
            QCOMPARE(selected(), elements);
            QCOMPARE(LogIndent, 0);
        }
    }

    // The whole log of a failing expression, time stamps left out: the error line at its
    // exact indentation (six blanks at depth 1, nine at depth 2), message B with its own three blanks, and
    // the "-- Ok" of a step whose nested step failed.
    void invalid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        const QString a = QStringLiteral("*** uUtils.ApplyRange: ERROR: Range error at pos #");
        const QString in1 = QString(6, QLatin1Char(' ')); // depth 1
        const QString in2 = QString(9, QLatin1Char(' ')); // depth 2
        auto applying = [](const QString &indent, const char *rest) {
            return indent + QStringLiteral("-- Applying new range: \"") + QLatin1String(rest) +
                   QStringLiteral("\"...");
        };
        const QString ok = QStringLiteral("-- Ok");
        QTest::addRow("letter") << "a" << QStringList{applying({}, "a;"), in1 + a + "1"};
        QTest::addRow("bad second number") << "1-x" << QStringList{applying({}, "1-x;"), in1 + a + "3"};
        QTest::addRow("bad nested item")
            << "1;x" << QStringList{applying({}, "1;x;"), applying(in1, "x;"), in2 + a + "1", ok};
        QTest::addRow("blank after span")
            << "1-5 ;"
            << QStringList{applying({}, "1-5 ;"), applying(in1, ";"), in1 + ok, in1 + "   " + a + "4"};
        QTest::addRow("blank starting an item")
            << "1; 5" << QStringList{applying({}, "1; 5;"), applying(in1, " 5;"), in2 + a + "1", ok};
        QTest::addRow("blank after dash") << "1- 5" << QStringList{applying({}, "1- 5;"), in1 + a + "3"};
        QTest::addRow("comma") << "1,5" << QStringList{applying({}, "1,5;"), in1 + a + "2"};
        QTest::addRow("zero") << "0-5" << QStringList{applying({}, "0-5;"), in1 + a + "1"};
        QTest::addRow("above 112") << "5;113"
                                   << QStringList{applying({}, "5;113;"), applying(in1, "113;"),
                                                  in2 + a + "1", ok};
        QTest::addRow("huge number") << "1-99999999999999999999999"
                                     << QStringList{applying({}, "1-99999999999999999999999;"),
                                                    in1 + a + "3"};
    }
    void invalid()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QVERIFY(ApplyRange(QStringLiteral("3;4")));
        testsupport::LogCapture log;
        QVERIFY(!ApplyRange(text));
        QStringList logged;
        for (const QString &line : log.lines()) {
            QVERIFY2(
                QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] ")).match(line).hasMatch(),
                qPrintable(line));
            logged << line.mid(11);
        }
        QCOMPARE(logged, lines);
        QCOMPARE(selected(), (QList<int>{3, 4}));
        QCOMPARE(LogIndent, 0);

        VerboseLevel = vlNone; // the same outcome when the log lines are not written
        QVERIFY(!ApplyRange(text));
        QCOMPARE(selected(), (QList<int>{3, 4}));
        QCOMPARE(LogIndent, 0);
    }

    // Without a log the items are read by a walk of their own: on any text it must reach
    // the same outcome and the same selection as the logged one.
    void quietWalkAgreesWithLoggedOne()
    {
        QRandomGenerator random(20261230);
        const char alphabet[] = "0123456789;;;---  x";
        DebugSetSink([](const QByteArray &) {});
        for (int round = 0; round < 5000; ++round) {
            QString text;
            const int length = int(random.bounded(1, 24));
            for (int k = 0; k < length; ++k)
                text += QLatin1Char(alphabet[random.bounded(int(sizeof alphabet) - 1)]);
            TRange logged{}, quiet{};
            VerboseLevel = vlFull;
            const bool loggedResult = ApplyRangeItems(logged, text);
            QCOMPARE(LogIndent, 0);
            VerboseLevel = vlNone;
            const bool quietResult = ApplyRangeItems(quiet, text);
            QCOMPARE(LogIndent, 0);
            QVERIFY2(loggedResult == quietResult && logged == quiet, qPrintable(text));

            // The whole expression, where the closing ';' is only implied without the log.
            VerboseLevel = vlFull;
            SelectAllRange();
            const bool loggedWhole = ApplyRange(text);
            const TRange loggedSelection = RangeSelection;
            VerboseLevel = vlNone;
            SelectAllRange();
            const bool quietWhole = ApplyRange(text);
            QVERIFY2(loggedWhole == quietWhole && loggedSelection == RangeSelection, qPrintable(text));
        }
        DebugSetSink(nullptr);
    }

    void logShowsNestedSteps()
    {
        testsupport::LogCapture log;
        QVERIFY(ApplyRange(QStringLiteral("1-10;12")));
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].endsWith(QLatin1String("-- Applying new range: \"1-10;12;\"...")));
        QVERIFY(lines[1].endsWith(QLatin1String("      -- Applying new range: \"12;\"...")));
        QVERIFY(lines[2].endsWith(QLatin1String("]       -- Ok")));
        QVERIFY(lines[3].endsWith(QLatin1String("] -- Ok")));
    }
};

QUELVARA_TEST_MAIN(TestRange)
#include "tst_uRange.moc"
