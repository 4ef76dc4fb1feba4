#include "corefixtures.h"
#include "testmain.h"

#include "base/uInit.h"
#include "data/uQuiz.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

using testsupport::readAll;
using testsupport::writeAll;

// The elements asked about, in order ("Fe" for a named question, "Fe>Cu:MeltingPoint" for
// a "higher" one: the pair as offered and the property's key).
QStringList subjects(const TQuizRound &round)
{
    QStringList out;
    for (int i = 0; i < round.count(); ++i) {
        const TQuizQuestion &q = round.question(i);
        const QString a = ElemList->Elements[q.Element].ShortName;
        if (q.Kind == qkHigherValue)
            out << QStringLiteral("%1>%2:%3")
                       .arg(a, ElemList->Elements[q.Other].ShortName,
                            QLatin1String(PropertyInfo(q.Property).Key));
        else
            out << a;
    }
    return out;
}

// Answers every question of the round (the right answer, or a wrong one), moving on after each.
void play(TQuizRound &round, bool right)
{
    for (int i = 0; i < round.count(); ++i) {
        const TQuizQuestion &q = round.current();
        int answer = q.Right;
        if (!right)
            answer = q.Kind == qkClickInTable ? (q.Right % ElementCount) + 1
                                              : (q.Choices[0] == q.Right ? q.Choices[1] : q.Choices[0]);
        QVERIFY(round.answer(answer));
        QCOMPARE(round.current().correct(), right);
        QCOMPARE(round.next(), i + 1 < round.count());
    }
}

TQuizQuestion question(TQuizKind kind, int element, int other = 0, TPropertyId property = prMass)
{
    TQuizQuestion q;
    q.Kind = kind;
    q.Element = element;
    q.Other = other;
    q.Property = property;
    q.Right = element;
    if (kind == qkHigherValue) {
        q.Choices = {element, other};
        q.Right = PropertyValue(ElemList->Elements[other], property) >
                          PropertyValue(ElemList->Elements[element], property)
                      ? other
                      : element;
    }
    return q;
}

} // namespace

class TestQuiz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initElementList()); }

    // The generator and the bounded draws are the same on every platform: these are the
    // first outputs of std::mt19937 with its default seed, which the standard fixes.
    void boundedDrawsAreFixed()
    {
        std::mt19937 check;
        check.discard(9999);
        QCOMPARE(uint32_t(check()), uint32_t(4123659995u)); // the standard's own check value

        std::mt19937 random(5489u);
        QVector<uint32_t> tens;
        for (int i = 0; i < 10; ++i)
            tens << QuizBounded(random, 10);
        QCOMPARE(tens, QVector<uint32_t>({2, 2, 4, 5, 4, 1, 9, 5, 8, 3}));

        // 2^31 + 1: the outputs below 2^32 mod bound (581869302 and 545404204) are drawn again.
        std::mt19937 wide(5489u);
        QVector<uint32_t> big;
        for (int i = 0; i < 4; ++i)
            big << QuizBounded(wide, 2147483649u);
        QCOMPARE(big, QVector<uint32_t>({1351727963u, 1742863085u, 1438850936u, 2013771742u}));

        std::mt19937 edge(1u);
        QCOMPARE(QuizBounded(edge, 0), 0u);
        QCOMPARE(QuizBounded(edge, 1), 0u);
    }

    void boundedDrawsCoverTheRangeEvenly()
    {
        std::mt19937 random(7u);
        QVector<int> counts(7);
        for (int i = 0; i < 70000; ++i) {
            const uint32_t v = QuizBounded(random, 7);
            QVERIFY(v < 7);
            ++counts[int(v)];
        }
        for (int c : counts)
            QVERIFY2(c > 9500 && c < 10500, qPrintable(QString::number(c)));
    }

    // Whole rounds of every kind and range: the shape every question must have.
    void roundsAreSound_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("range");
        QTest::addColumn<uint>("seed");
        for (int k = 0; k < QuizKindCount; ++k)
            for (int r = 0; r < QuizRangeCount; ++r)
                for (uint seed : {1u, 42u, 20261230u, 4294967295u})
                    QTest::addRow("%s, %s, seed %u", qPrintable(QuizKindKey(TQuizKind(k))),
                                  qPrintable(QuizRangeKey(TQuizRange(r))), seed)
                        << k << r << seed;
    }
    void roundsAreSound()
    {
        QFETCH(int, kind);
        QFETCH(int, range);
        QFETCH(uint, seed);
        const TQuizRound round(TQuizKind(kind), TQuizRange(range), seed);
        const int last = QuizRangeLast(TQuizRange(range));
        QCOMPARE(round.count(), QuizRoundLength);
        QSet<int> asked;
        QSet<QString> pairs;
        for (int i = 0; i < round.count(); ++i) {
            const TQuizQuestion &q = round.question(i);
            QCOMPARE(int(q.Kind), kind);
            QVERIFY(!q.answered());
            QVERIFY(q.Element >= 1 && q.Element <= last);
            if (kind == qkHigherValue) {
                QVERIFY(q.Other >= 1 && q.Other <= last);
                QCOMPARE(q.Choices, QVector<int>({q.Element, q.Other}));
                QVERIFY(std::find(QuizHigherProperties().begin(), QuizHigherProperties().end(), q.Property) !=
                        QuizHigherProperties().end());
                const TElement &a = ElemList->Elements[q.Element];
                const TElement &b = ElemList->Elements[q.Other];
                QVERIFY(PropertyIsKnown(a, q.Property));
                QVERIFY(PropertyIsKnown(b, q.Property));
                const double va = PropertyValue(a, q.Property);
                const double vb = PropertyValue(b, q.Property);
                QVERIFY(va != vb);
                QCOMPARE(q.Right, va > vb ? q.Element : q.Other);
                const QString pair = QStringLiteral("%1 %2 %3")
                                         .arg(int(q.Property))
                                         .arg(std::min(q.Element, q.Other))
                                         .arg(std::max(q.Element, q.Other));
                QVERIFY2(!pairs.contains(pair), qPrintable(pair));
                pairs.insert(pair);
                continue;
            }
            QCOMPARE(q.Right, q.Element);
            QVERIFY2(!asked.contains(q.Element), "an element is asked twice in one round");
            asked.insert(q.Element);
            if (kind == qkClickInTable) {
                QVERIFY(q.Choices.isEmpty());
                continue;
            }
            QCOMPARE(q.Choices.size(), QuizChoiceCount);
            QCOMPARE(q.Choices.count(q.Right), 1);
            QCOMPARE(QSet<int>(q.Choices.begin(), q.Choices.end()).size(), QuizChoiceCount);
            for (int c : q.Choices)
                QVERIFY(c >= 1 && c <= last);
        }
        // The same seed gives the same round.
        const TQuizRound again(TQuizKind(kind), TQuizRange(range), seed);
        QCOMPARE(subjects(again), subjects(round));
        for (int i = 0; i < round.count(); ++i)
            QCOMPARE(again.question(i).Choices, round.question(i).Choices);
    }

    // Known seeds give known rounds on every platform and standard library.
    void knownSeedsGiveKnownRounds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("range");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QVector<int>>("firstChoices");
        QTest::addRow("symbol to name, 1-20, seed 1")
            << int(qkSymbolToName) << int(qrFirst20) << 1u
            << QStringList{"N", "Ne", "P", "K", "Na", "He", "Ca", "B", "Be", "Cl"}
            << QVector<int>{11, 7, 9, 3};
        QTest::addRow("name to symbol, all, seed 42")
            << int(qkNameToSymbol) << int(qrAll) << 42u
            << QStringList{"Ir", "F", "Sb", "S", "Cf", "Tm", "Cn", "Gd", "Tc", "Pt"}
            << QVector<int>{63, 43, 77, 99};
        QTest::addRow("table, 1-56, seed 7")
            << int(qkClickInTable) << int(qrFirst56) << 7u
            << QStringList{"V", "Zr", "Si", "Nb", "Ca", "Te", "C", "Se", "Mo", "Tc"} << QVector<int>{};
        QTest::addRow("higher, 1-20, seed 3") << int(qkHigherValue) << int(qrFirst20) << 3u
                                              << QStringList{"F>Ar:First ionisation energy",
                                                             "Be>P:Second ionisation energy",
                                                             "C>P:Mass",
                                                             "Li>P:Electronegativity",
                                                             "Al>F:Van der Waals radius",
                                                             "P>O:Electronegativity",
                                                             "B>He:Mass",
                                                             "C>K:Electronegativity",
                                                             "K>He:Boiling point",
                                                             "P>F:Covalent radius"}
                                              << QVector<int>{9, 18};
    }
    void knownSeedsGiveKnownRounds()
    {
        QFETCH(int, kind);
        QFETCH(int, range);
        QFETCH(uint, seed);
        QFETCH(QStringList, expected);
        QFETCH(QVector<int>, firstChoices);
        const TQuizRound round(TQuizKind(kind), TQuizRange(range), seed);
        QCOMPARE(subjects(round), expected);
        QCOMPARE(round.question(0).Choices, firstChoices);
    }

    void differentSeedsGiveDifferentRounds()
    {
        for (int k = 0; k < QuizKindCount; ++k) {
            const TQuizRound a(TQuizKind(k), qrAll, 1);
            const TQuizRound b(TQuizKind(k), qrAll, 2);
            QVERIFY(subjects(a) != subjects(b));
        }
    }

    void playingScoresAndListsMistakes_data()
    {
        QTest::addColumn<int>("kind");
        for (int k = 0; k < QuizKindCount; ++k)
            QTest::addRow("%s", qPrintable(QuizKindKey(TQuizKind(k)))) << k;
    }
    void playingScoresAndListsMistakes()
    {
        QFETCH(int, kind);
        TQuizRound right(TQuizKind(kind), qrFirst56, 11);
        play(right, true);
        QVERIFY(right.finished());
        QCOMPARE(right.score(), QuizRoundLength);
        QVERIFY(right.mistakes().isEmpty());

        TQuizRound wrong(TQuizKind(kind), qrFirst56, 11);
        play(wrong, false);
        QVERIFY(wrong.finished());
        QCOMPARE(wrong.score(), 0);
        const QVector<TQuizQuestion> mistakes = wrong.mistakes();
        QCOMPARE(mistakes.size(), QuizRoundLength);
        for (const TQuizQuestion &q : mistakes) {
            const QString line = QuizMistakeText(q);
            QVERIFY2(line.contains(QuizAnswerText(q, q.Right)), qPrintable(line));
            QVERIFY2(line.contains(QuizAnswerText(q, q.Given)), qPrintable(line));
            QVERIFY2(line.startsWith(QuizQuestionText(q)), qPrintable(line));
        }
    }

    void answersAreCheckedBeforeTheyCount()
    {
        TQuizRound round(qkSymbolToName, qrFirst20, 5);
        QVERIFY(!round.next()); // not answered yet
        int outside = 1;
        while (round.current().Choices.contains(outside))
            ++outside;
        QVERIFY(!round.answer(outside)); // not one of the choices offered
        QVERIFY(!round.answer(0));
        QVERIFY(!round.answer(113));
        QVERIFY(!round.answerChoice(QuizChoiceCount));
        QVERIFY(!round.answerChoice(-1));
        QVERIFY(!round.current().answered());
        const int given = round.current().Choices[2];
        QVERIFY(round.answerChoice(2));
        QCOMPARE(round.current().Given, given);
        QVERIFY(!round.answerChoice(0)); // answered once only
        QCOMPARE(round.current().Given, given);
        QCOMPARE(round.score(), given == round.current().Right ? 1 : 0);
        QVERIFY(!round.finished());
        QVERIFY(round.next());
        QCOMPARE(round.currentIndex(), 1);

        // A table question takes any element, also one outside the range.
        TQuizRound table(qkClickInTable, qrFirst20, 5);
        QVERIFY(table.answer(112));
        QVERIFY(!table.current().correct());
    }

    void candidatesNarrowTheRound()
    {
        // Three cells to click: each once before any comes again.
        const TQuizRound few(qkClickInTable, qrAll, 9, {3, 1, 2, 2, 0, 200});
        QCOMPARE(few.count(), QuizRoundLength);
        QSet<int> firstThree;
        for (int i = 0; i < few.count(); ++i) {
            QVERIFY(few.question(i).Element >= 1 && few.question(i).Element <= 3);
            if (i < 3)
                firstThree.insert(few.question(i).Element);
        }
        QCOMPARE(firstThree, QSet<int>({1, 2, 3}));

        // No two known, different values: no question at all rather than a wrong one.
        QCOMPARE(TQuizRound(qkHigherValue, qrAll, 9, {1}).count(), 0);
        QCOMPARE(TQuizRound(qkSymbolToName, qrAll, 9, {0, 113}).count(), 0); // no element among them
    }

    void texts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("given");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("mistake");
        QTest::addRow("symbol to name, right")
            << int(qkSymbolToName) << 26 << 0 << 0 << 26 << "Which element has the symbol Fe?"
            << "Right!"
            << "";
        QTest::addRow("symbol to name, wrong")
            << int(qkSymbolToName) << 26 << 0 << 0 << 29 << "Which element has the symbol Fe?"
            << "Wrong. The right answer is Iron."
            << "Which element has the symbol Fe? Your answer: Copper. Right answer: Iron.";
        QTest::addRow("name to symbol, wrong")
            << int(qkNameToSymbol) << 26 << 0 << 0 << 29 << "What is the symbol of Iron?"
            << "Wrong. The right answer is Fe."
            << "What is the symbol of Iron? Your answer: Cu. Right answer: Fe.";
        QTest::addRow("table, wrong")
            << int(qkClickInTable) << 26 << 0 << 0 << 112 << "Click Iron in the periodic table."
            << "Wrong. The right answer is Iron (Fe)."
            << "Click Iron in the periodic table. Your answer: Copernicium (Cn). Right answer: Iron (Fe).";
        QTest::addRow("higher melting point, right")
            << int(qkHigherValue) << 26 << 29 << int(prMeltingPoint) << 26
            << "Which has the higher melting point: Iron or Copper?"
            << "Right!\nIron: 1811 K; Copper: 1357.77 K"
            << "";
        QTest::addRow("higher electronegativity, wrong: no unit")
            << int(qkHigherValue) << 9 << 8 << int(prElectronegativity) << 8
            << "Which has the higher electronegativity: Fluorine or Oxygen?"
            << "Wrong. The right answer is Fluorine (F).\nFluorine: 3.98; Oxygen: 3.44"
            << "Which has the higher electronegativity: Fluorine or Oxygen? Your answer: Oxygen: 3.44. "
               "Right answer: Fluorine: 3.98.";
        QTest::addRow("a caption with a capital inside keeps it")
            << int(qkHigherValue) << 9 << 8 << int(prVanDerWaalsRadius) << 9
            << "Which has the higher van der Waals radius: Fluorine or Oxygen?"
            << "Wrong. The right answer is Oxygen (O).\nFluorine: 147 pm; Oxygen: 152 pm"
            << "";
    }
    void texts()
    {
        QFETCH(int, kind);
        QFETCH(int, element);
        QFETCH(int, other);
        QFETCH(int, property);
        QFETCH(int, given);
        QFETCH(QString, question);
        QFETCH(QString, feedback);
        QFETCH(QString, mistake);
        TQuizQuestion q = ::question(TQuizKind(kind), element, other, TPropertyId(property));
        QCOMPARE(QuizQuestionText(q), question);
        QVERIFY(QuizFeedbackText(q).isEmpty()); // nothing before an answer
        q.Given = given;
        QCOMPARE(QuizFeedbackText(q), feedback);
        if (!mistake.isEmpty())
            QCOMPARE(QuizMistakeText(q), mistake);
    }

    void choiceTexts()
    {
        QCOMPARE(QuizChoiceText(question(qkSymbolToName, 26), 29), QStringLiteral("Copper"));
        QCOMPARE(QuizChoiceText(question(qkNameToSymbol, 26), 29), QStringLiteral("Cu"));
        QCOMPARE(QuizChoiceText(question(qkHigherValue, 26, 29, prMass), 29), QStringLiteral("Copper (Cu)"));
        QCOMPARE(QuizChoiceText(question(qkSymbolToName, 26), 0), QString());
    }

    void names()
    {
        QCOMPARE(QuizKindKey(qkSymbolToName), QStringLiteral("SymbolToName"));
        QCOMPARE(QuizKindKey(qkNameToSymbol), QStringLiteral("NameToSymbol"));
        QCOMPARE(QuizKindKey(qkClickInTable), QStringLiteral("ClickInTable"));
        QCOMPARE(QuizKindKey(qkHigherValue), QStringLiteral("HigherValue"));
        QCOMPARE(QuizRangeKey(qrFirst20), QStringLiteral("1-20"));
        QCOMPARE(QuizRangeKey(qrFirst56), QStringLiteral("1-56"));
        QCOMPARE(QuizRangeKey(qrAll), QStringLiteral("1-112"));
    }

    void defaultFileIsInTheDatabaseFolder()
    {
        const QString saved = DatabaseDir;
        DatabaseDir.clear();
        QCOMPARE(TQuizScores::defaultFileName(), HomeDirectory() + QStringLiteral(".quelvara/db/quiz.ini"));
        DatabaseDir = QStringLiteral("/some/where/db");
        QCOMPARE(TQuizScores::defaultFileName(), QStringLiteral("/some/where/db/quiz.ini"));
        DatabaseDir = saved;
    }

    void loadingScores_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("best"); // of SymbolToName, 1-20
        QTest::addRow("scores") << QByteArray("[SymbolToName]\n1-20=7\n1-56=3\n[HigherValue]\n1-112=10\n")
                                << true << 7;
        QTest::addRow("comments, blanks, other keys and sections")
            << QByteArray("; best scores\n\n[SymbolToName]\n# kept\n1-20 = 0\nLast=whatever\n[Other]\nx=1\n")
            << true << 0;
        QTest::addRow("empty") << QByteArray() << true << -1;
        QTest::addRow("above ten") << QByteArray("[SymbolToName]\n1-20=11\n") << false << -1;
        QTest::addRow("negative") << QByteArray("[SymbolToName]\n1-20=-1\n") << false << -1;
        QTest::addRow("not a number") << QByteArray("[SymbolToName]\n1-20=seven\n") << false << -1;
        QTest::addRow("empty value") << QByteArray("[SymbolToName]\n1-20=\n") << false << -1;
        QTest::addRow("fraction") << QByteArray("[SymbolToName]\n1-20=7.5\n") << false << -1;
        QTest::addRow("cut in a header") << QByteArray("[SymbolToName]\n1-20=7\n[NameTo") << false << -1;
        QTest::addRow("a line of text")
            << QByteArray("[SymbolToName]\n1-20=7\nthis is no key\n") << false << -1;
        QTest::addRow("bad score elsewhere spoils the file")
            << QByteArray("[SymbolToName]\n1-20=7\n[ClickInTable]\n1-56=99\n") << false << -1;
        QTest::addRow("UTF-16") << QByteArray("\xff\xfe[\0S\0]\0", 8) << false << -1;
        QTest::addRow("NUL bytes") << QByteArray("[SymbolToName]\n1-20=7\0\0\0\n", 25) << false << -1;
        QTest::addRow("not UTF-8") << QByteArray("[SymbolToName]\n1-20=7\n; \xc3\x28\n") << false << -1;
    }
    void loadingScores()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, sound);
        QFETCH(int, best);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("quiz.ini"));
        QVERIFY(writeAll(file, content));
        TQuizScores scores;
        QCOMPARE(scores.load(file), sound);
        QCOMPARE(scores.damaged(), !sound);
        QCOMPARE(scores.damage().isEmpty(), sound);
        QCOMPARE(scores.best(qkSymbolToName, qrFirst20), best);
        QCOMPARE(readAll(file), content); // loading never writes
    }

    void missingFileAndFolder()
    {
        QTemporaryDir dir;
        TQuizScores scores;
        QVERIFY(scores.load(dir.filePath(QStringLiteral("db/quiz.ini"))));
        QVERIFY(!scores.damaged());
        for (int k = 0; k < QuizKindCount; ++k)
            for (int r = 0; r < QuizRangeCount; ++r)
                QCOMPARE(scores.best(TQuizKind(k), TQuizRange(r)), -1);
        QVERIFY(scores.record(qkClickInTable, qrFirst56, 4));
        QString error;
        QVERIFY2(scores.save(&error), qPrintable(error)); // the folder is made
        QCOMPARE(readAll(dir.filePath(QStringLiteral("db/quiz.ini"))),
                 QByteArray("[ClickInTable]\n1-56=4\n"));
    }

    void recordKeepsOnlyBetterScores()
    {
        TQuizScores scores;
        QVERIFY(scores.record(qkSymbolToName, qrFirst20, 0)); // the first is a best, even 0
        QCOMPARE(scores.best(qkSymbolToName, qrFirst20), 0);
        QVERIFY(scores.record(qkSymbolToName, qrFirst20, 6));
        QVERIFY(!scores.record(qkSymbolToName, qrFirst20, 6));
        QVERIFY(!scores.record(qkSymbolToName, qrFirst20, 5));
        QVERIFY(!scores.record(qkSymbolToName, qrFirst20, 11));
        QVERIFY(!scores.record(qkSymbolToName, qrFirst20, -1));
        QCOMPARE(scores.best(qkSymbolToName, qrFirst20), 6);
        QCOMPARE(scores.best(qkSymbolToName, qrFirst56), -1);
        QCOMPARE(scores.best(qkNameToSymbol, qrFirst20), -1);
    }

    void savingKeepsWhatItDoesNotKnow()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("quiz.ini"));
        QVERIFY(writeAll(file, "; my notes\n[SymbolToName]\n1-20=3\nColour=blue\n[Other]\nx=1\n"));
        TQuizScores scores;
        QVERIFY(scores.load(file));
        QVERIFY(scores.record(qkSymbolToName, qrFirst20, 8));
        QVERIFY(scores.record(qkHigherValue, qrAll, 2));
        QVERIFY(scores.save());
        QCOMPARE(
            readAll(file),
            QByteArray(
                "; my notes\n[SymbolToName]\n1-20=8\nColour=blue\n[Other]\nx=1\n\n[HigherValue]\n1-112=2\n"));
        TQuizScores again;
        QVERIFY(again.load(file));
        QCOMPARE(again.best(qkSymbolToName, qrFirst20), 8);
        QCOMPARE(again.best(qkHigherValue, qrAll), 2);
    }

    void damagedFileIsReplacedBySave()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("quiz.ini"));
        QVERIFY(writeAll(file, "[SymbolToName]\n1-20=7\n1-56=lots\n"));
        TQuizScores scores;
        QVERIFY(!scores.load(file));
        QVERIFY2(scores.damage().contains(QStringLiteral("lots")), qPrintable(scores.damage()));
        QVERIFY(scores.record(qkNameToSymbol, qrFirst20, 5));
        QVERIFY(scores.save());
        QVERIFY(!scores.damaged());
        QCOMPARE(readAll(file), QByteArray("[NameToSymbol]\n1-20=5\n")); // nothing of the damaged file
    }

    void unreadableFileIsDamagedAndAFailedSaveSaysWhy()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("quiz.ini"));
        QVERIFY(QDir().mkpath(file)); // a folder where the file should be
        TQuizScores scores;
        QVERIFY(!scores.load(file));
        QVERIFY(scores.damaged());
        QVERIFY(scores.record(qkSymbolToName, qrAll, 1));
        QString error;
        QVERIFY(!scores.save(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(scores.damaged());
        QVERIFY(QFileInfo(file).isDir());
    }
};

QUELVARA_TEST_MAIN(TestQuiz)
#include "tst_uQuiz.moc"
