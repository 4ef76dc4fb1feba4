#include "testmain.h"

#include "data/uRange.h"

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

    void invalid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString a = QStringLiteral("*** uUtils.ApplyRange: ERROR: Range error at pos #");
        const QString b = QStringLiteral("   ") + a;
        QTest::addRow("letter") << "a" << a + "1";
        QTest::addRow("bad second number") << "1-x" << a + "3";
        QTest::addRow("bad nested item") << "1;x" << a + "1";
        QTest::addRow("blank after span") << "1-5 ;" << b + "4";
        QTest::addRow("blank starting an item") << "1; 5" << a + "1";
        QTest::addRow("blank after dash") << "1- 5" << a + "3";
        QTest::addRow("comma") << "1,5" << a + "2";
        QTest::addRow("zero") << "0-5" << a + "1";
        QTest::addRow("above 112") << "5;113" << a + "1";
        QTest::addRow("huge number") << "1-99999999999999999999999" << a + "3";
    }
    void invalid()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QVERIFY(ApplyRange(QStringLiteral("3;4")));
        testsupport::LogCapture log;
        QVERIFY(!ApplyRange(text));
        QVERIFY2(log.text().contains(QLatin1String("] ") + message + QLatin1Char('\n')) ||
                     log.text().contains(QLatin1String(" ") + message + QLatin1Char('\n')),
                 qPrintable(log.text()));
        QCOMPARE(selected(), (QList<int>{3, 4}));
        QCOMPARE(LogIndent, 0);

        VerboseLevel = vlNone; // the same outcome when the log lines are not written
        QVERIFY(!ApplyRange(text));
        QCOMPARE(selected(), (QList<int>{3, 4}));
        QCOMPARE(LogIndent, 0);
    }

    // The failures handed back name the positions in the text as given and carry the log's
    // lines, whether or not the log writes them.
    void failures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QStringList>("lines");
        const QString a = QStringLiteral("*** uUtils.ApplyRange: ERROR: Range error at pos #");
        const QString b = QStringLiteral("   ") + a;
        QTest::addRow("letter") << "abc" << QList<int>{1} << QStringList{a + "1"};
        QTest::addRow("comma after a span") << "1-10,20" << QList<int>{5} << QStringList{b + "5"};
        QTest::addRow("nested item") << "1;x" << QList<int>{3} << QStringList{a + "1"};
        QTest::addRow("leading blanks") << " \t 1;x" << QList<int>{6} << QStringList{a + "1"};
        QTest::addRow("open span") << "1-" << QList<int>{3} << QStringList{a + "3"};
        QTest::addRow("nested and outer") << "1-5xa" << QList<int>{5, 4} << QStringList{a + "1", b + "4"};
    }
    void failures()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, positions);
        QFETCH(QStringList, lines);
        for (TVerboseLevel level : {vlLow, vlNone}) {
            VerboseLevel = level;
            QVERIFY(ApplyRange(QStringLiteral("7")));
            testsupport::LogCapture log;
            QVector<TRangeFailure> failures{{99, QStringLiteral("stale")}};
            QVERIFY(!ApplyRange(text, &failures));
            QList<int> gotPositions;
            QStringList gotLines;
            for (const TRangeFailure &f : failures) {
                gotPositions << f.Position;
                gotLines << f.LogText;
            }
            QCOMPARE(gotPositions, positions);
            QCOMPARE(gotLines, lines);
            QCOMPARE(selected(), QList<int>{7});
            QCOMPARE(LogIndent, 0);
            if (level == vlLow) {
                QStringList logged; // the error lines, in the log's order
                for (const QString &line : log.lines())
                    if (line.contains(QLatin1String("ERROR")))
                        logged << line;
                QCOMPARE(logged.size(), lines.size());
                for (int i = 0; i < lines.size(); ++i)
                    QVERIFY2(logged[i].endsWith(lines[i]), qPrintable(logged[i]));
            }
            QVERIFY(ApplyRange(QStringLiteral("8"), &failures));
            QVERIFY(failures.isEmpty());
        }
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
