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
    void init()
    {
        VerboseLevel = vlLow;
        LogIndent = 0;
        DebugResetLineState();
    }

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
            // Now and then longer than the steps that are logged one by one.
            const int length = round % 50 == 0 ? int(random.bounded(200, 600)) : int(random.bounded(1, 24));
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

    // Each step logs the text it reads, cut to its first 60 characters and "...".
    void logCutsTheRest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("applying"); // the quoted part of each "Applying" line
        const QString sixty = QString(QStringLiteral("11;")).repeated(20);
        const QString rest = sixty.mid(3);
        QTest::addRow("60 characters, whole") << sixty << QStringList{sixty, rest, rest.mid(3)};
        QTest::addRow("61 characters, cut")
            << sixty + QStringLiteral("2")
            << QStringList{sixty + QStringLiteral("..."), rest + QStringLiteral("2;"),
                           rest.mid(3) + QStringLiteral("2;")};
        const QString spans = QStringLiteral("1-10;") + QString(QStringLiteral("12-20;")).repeated(12);
        QTest::addRow("spans, cut") << spans
                                    << QStringList{spans.left(60) + QStringLiteral("..."),
                                                   spans.mid(5, 60) + QStringLiteral("..."),
                                                   spans.mid(11, 60) + QStringLiteral("...")};
    }
    void logCutsTheRest()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, applying);
        testsupport::LogCapture log;
        QVERIFY(ApplyRange(text));
        const QStringList lines = log.lines().filter(QStringLiteral("-- Applying new range: \""));
        QVERIFY(lines.size() >= applying.size());
        for (int i = 0; i < applying.size(); ++i)
            QVERIFY2(lines.at(i).endsWith(QStringLiteral("-- Applying new range: \"") + applying.at(i) +
                                          QStringLiteral("\"...")),
                     qPrintable(lines.at(i)));
        for (const QString &line : lines)
            QVERIFY2(line.size() - line.indexOf(QLatin1Char('"')) <= 1 + 60 + 3 + 4, qPrintable(line));
        QCOMPARE(LogIndent, 0);
    }

    // The longest text the chart's range box takes: the first 112 steps are logged, the
    // rest without a line each; the outcome, the error lines and their positions are those
    // of every step, and the log stays small.
    void longExpressionLogIsBounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("error"); // the last line, for an invalid text
        const QString ones = QString(QStringLiteral("1;")).repeated(16383) + QLatin1Char('2');
        QTest::addRow("32767 characters, valid") << ones << true << "";
        QTest::addRow("error at the end")
            << QString(QStringLiteral("1;")).repeated(16382) + QStringLiteral("x") << false
            << "*** uUtils.ApplyRange: ERROR: Range error at pos #1";
        QTest::addRow("open span past the logged steps")
            << QString(QStringLiteral("1;")).repeated(200) + QStringLiteral("1-5 ;") << false
            << "   *** uUtils.ApplyRange: ERROR: Range error at pos #4";
    }
    void longExpressionLogIsBounded()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, error);
        QVERIFY(ApplyRange(QStringLiteral("3;4")));
        qint64 bytes = 0;
        QStringList lines;
        DebugSetSink([&](const QByteArray &b) {
            bytes += b.size();
            lines += QString::fromUtf8(b).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        });
        const bool result = ApplyRange(text);
        DebugSetSink(nullptr);
        QCOMPARE(result, valid);
        QCOMPARE(LogIndent, 0);
        QCOMPARE(selected(), valid ? (QList<int>{1, 2}) : (QList<int>{3, 4}));
        QVERIFY2(bytes < 100 * 1024, qPrintable(QString::number(bytes)));
        QCOMPARE(lines.filter(QStringLiteral("-- Applying new range: \"")).size(), 112);
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("\\] +-- Ok$"))).size(), 112);
        const QStringList rest = lines.filter(QStringLiteral("-- The items after the first 112 are applied"));
        QCOMPARE(rest.size(), 1);
        if (!valid)
            QVERIFY2(lines.filter(QStringLiteral("Range error"))
                             .constLast()
                             .endsWith(QLatin1String("] ") + error) ||
                         lines.filter(QStringLiteral("Range error"))
                             .constLast()
                             .endsWith(QLatin1String(" ") + error),
                     qPrintable(lines.filter(QStringLiteral("Range error")).join('\n')));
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
