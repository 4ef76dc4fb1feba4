#pragma once
// The element quiz: rounds of questions drawn from a range of atomic numbers with a seeded
// random source, the answers given, the score and the best score of each kind and range.
// The same seed gives the same round on every platform: the generator is std::mt19937,
// whose output the C++ standard fixes, and every draw from it goes through QuizBounded
// (the standard distributions differ between standard libraries).
#include "data/uIniDocument.h"
#include "data/uProperties.h"

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <random>

enum TQuizKind {
    qkSymbolToName = 0, // the symbol is shown, the name is chosen
    qkNameToSymbol,     // the name is shown, the symbol is chosen
    qkClickInTable,     // the name is shown, the element's cell is clicked in the table
    qkHigherValue,      // two elements and a property: the one with the higher value is chosen
};
constexpr int QuizKindCount = 4;

enum TQuizRange {
    qrFirst20 = 0, // hydrogen to calcium
    qrFirst56,     // hydrogen to barium
    qrAll,         // the 112 elements
};
constexpr int QuizRangeCount = 3;

constexpr int QuizRoundLength = 10;
constexpr int QuizChoiceCount = 4;

// The last atomic number of a range (20, 56, 112).
int QuizRangeLast(TQuizRange range);
// The user's name of a kind and of a range.
QString QuizKindCaption(TQuizKind kind);
QString QuizRangeCaption(TQuizRange range);
// The names the best-score file uses: "SymbolToName", ...; "1-20", "1-56", "1-112".
QString QuizKindKey(TQuizKind kind);
QString QuizRangeKey(TQuizRange range);

// A whole number from 0 to bound - 1, every one equally likely (0 for a bound of 0).
uint32_t QuizBounded(std::mt19937 &random, uint32_t bound);

// The properties a "which has the higher ...?" question asks about: every numeric property
// but the discovery year.
const std::array<TPropertyId, 10> &QuizHigherProperties();

struct TQuizQuestion {
    TQuizKind Kind = qkSymbolToName;
    int Element = 0;               // the element asked about; the first of the two for qkHigherValue
    int Other = 0;                 // the second element of qkHigherValue, 0 otherwise
    TPropertyId Property = prMass; // qkHigherValue only
    QVector<int> Choices;          // atomic numbers in the order they are offered; empty for qkClickInTable
    int Right = 0;                 // the atomic number of the right answer
    int Given = 0;                 // the atomic number answered, 0 before

    bool answered() const { return Given != 0; }
    bool correct() const { return Given != 0 && Given == Right; }
};

class TQuizRound
{
public:
    // A round of QuizRoundLength questions about the elements of `candidates` (atomic
    // numbers 1..112; empty: every element of `range`). The elements asked about are all
    // different as long as there are enough candidates. Fewer questions only when the
    // candidates cannot make one (a "higher" question needs two known, different values).
    TQuizRound(TQuizKind kind, TQuizRange range, uint32_t seed, QVector<int> candidates = {});

    TQuizKind kind() const { return FKind; }
    TQuizRange range() const { return FRange; }
    uint32_t seed() const { return FSeed; }
    int count() const { return FQuestions.size(); }
    const TQuizQuestion &question(int index) const { return FQuestions[index]; }
    // The question on screen; the last one once the round is finished.
    int currentIndex() const { return FCurrent; }
    const TQuizQuestion &current() const { return FQuestions[FCurrent]; }

    // Answers the current question with an element (atomic number 1..112). False, and
    // nothing changes, when it is answered already or the number is no element; for a
    // question with choices the number must be one of them.
    bool answer(int number);
    // Answers with the choice at `index` (0 for the first offered).
    bool answerChoice(int index);
    // Moves on once the current question is answered; false at the last question.
    bool next();
    // Every question answered.
    bool finished() const;
    int score() const;
    // The questions answered wrongly, in order.
    QVector<TQuizQuestion> mistakes() const;

private:
    void drawNamed(std::mt19937 &random, const QVector<int> &candidates);
    void drawHigher(std::mt19937 &random, const QVector<int> &candidates);

    TQuizKind FKind;
    TQuizRange FRange;
    uint32_t FSeed;
    QVector<TQuizQuestion> FQuestions;
    int FCurrent = 0;
};

// Texts of a question as the user reads them.
QString QuizQuestionText(const TQuizQuestion &q);
// What a choice button shows for the element `number`: its name, its symbol, or for a
// "higher" question its name and symbol.
QString QuizChoiceText(const TQuizQuestion &q, int number);
// An answer as the feedback and the mistakes name it: for a "higher" question the element
// with its value and unit.
QString QuizAnswerText(const TQuizQuestion &q, int number);
// The feedback after an answer: right, or wrong with the right answer; a "higher" question
// adds both values.
QString QuizFeedbackText(const TQuizQuestion &q);
// One line of the mistakes list: the question, the answer given and the right one.
QString QuizMistakeText(const TQuizQuestion &q);

// The best score of every kind and range, kept in the per-user file quiz.ini.
class TQuizScores
{
public:
    TQuizScores();

    // The per-user file: ~/.quelvara/db/quiz.ini.
    static QString defaultFileName();

    // Reads the file. A missing file gives no best scores and true. A file that cannot be
    // read or holds what this class does not write (a line that is no section, key or
    // comment, a score that is no whole number from 0 to QuizRoundLength) is damaged: false,
    // no best scores, and damage() tells why; the file is left as it is.
    bool load(const QString &fileName);
    QString fileName() const { return FFileName; }
    bool damaged() const { return !FDamage.isEmpty(); }
    QString damage() const { return FDamage; }

    // The best score, -1 when there is none.
    int best(TQuizKind kind, TQuizRange range) const;
    // Keeps `score` when it beats the best (or there is none): true then.
    bool record(TQuizKind kind, TQuizRange range, int score);

    // Writes the best scores to the file, atomically. The lines of a sound file that this
    // class does not know are kept; a damaged file is replaced by one with the best scores
    // alone (the caller asks first). False with `error` set when the file cannot be written.
    bool save(QString *error = nullptr);

private:
    IniDocument FDocument;
    QString FFileName;
    QString FDamage;
    std::array<std::array<int, QuizRangeCount>, QuizKindCount> FBest{};
};
