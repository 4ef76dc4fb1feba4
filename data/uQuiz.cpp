#include "data/uQuiz.h"

#include "base/uDebug.h"
#include "base/uInit.h"
#include "data/uElemListClass.h"
#include "text/ustrings.h"

#include <QSet>
#include <algorithm>
#include <tuple>

namespace {

const TElement &element(int number)
{
    return ElemList ? ElemList->Elements[number] : ElementTable()[number - 1];
}

bool isElement(int number)
{
    return number >= 1 && number <= ElementCount;
}

// Fisher-Yates with QuizBounded, so that the order is the same everywhere (std::shuffle's
// is not).
void shuffle(std::mt19937 &random, QVector<int> &items)
{
    for (int i = items.size() - 1; i > 0; --i)
        std::swap(items[i], items[int(QuizBounded(random, uint32_t(i + 1)))]);
}

// The caption inside a sentence: "Melting point" -> "melting point"; a caption whose second
// letter is a capital (an abbreviation) stays as it is.
QString inSentence(const QString &caption)
{
    if (caption.size() < 2 || !caption.at(1).isLower())
        return caption;
    return caption.left(1).toLower() + caption.mid(1);
}

const char *const kKindKeys[QuizKindCount] = {"SymbolToName", "NameToSymbol", "ClickInTable", "HigherValue"};

} // namespace

int QuizRangeLast(TQuizRange range)
{
    switch (range) {
    case qrFirst20:
        return 20;
    case qrFirst56:
        return 56;
    case qrAll:
        break;
    }
    return ElementCount;
}

QString QuizKindCaption(TQuizKind kind)
{
    switch (kind) {
    case qkSymbolToName:
        return ustrings::rsquizsymboltoname();
    case qkNameToSymbol:
        return ustrings::rsquiznametosymbol();
    case qkClickInTable:
        return ustrings::rsquizclickintable();
    case qkHigherValue:
        break;
    }
    return ustrings::rsquizhighervalue();
}

QString QuizRangeCaption(TQuizRange range)
{
    switch (range) {
    case qrFirst20:
        return ustrings::rsquizfirst20();
    case qrFirst56:
        return ustrings::rsquizfirst56();
    case qrAll:
        break;
    }
    return ustrings::rsquizall();
}

QString QuizKindKey(TQuizKind kind)
{
    return QLatin1String(kKindKeys[kind]);
}

QString QuizRangeKey(TQuizRange range)
{
    return QStringLiteral("1-%1").arg(QuizRangeLast(range));
}

uint32_t QuizBounded(std::mt19937 &random, uint32_t bound)
{
    if (bound == 0)
        return 0;
    // Values below 2^32 mod bound would make the low results more likely: drawn again.
    const uint32_t threshold = uint32_t(-bound) % bound;
    for (;;) {
        const uint32_t value = uint32_t(random());
        if (value >= threshold)
            return value % bound;
    }
}

const std::array<TPropertyId, 10> &QuizHigherProperties()
{
    static const std::array<TPropertyId, 10> properties = {
        prMass,
        prMeltingPoint,
        prBoilingPoint,
        prElectronicAffinity,
        prCovalentRadius,
        prVanDerWaalsRadius,
        prFirstIonisation,
        prSecondIonisation,
        prThirdIonisation,
        prElectronegativity,
    };
    return properties;
}

// --- round ---

TQuizRound::TQuizRound(TQuizKind kind, TQuizRange range, uint32_t seed, QVector<int> candidates)
    : FKind(kind), FRange(range), FSeed(seed)
{
    if (candidates.isEmpty())
        for (int n = 1; n <= QuizRangeLast(range); ++n)
            candidates.append(n);
    candidates.erase(
        std::remove_if(candidates.begin(), candidates.end(), [](int n) { return !isElement(n); }),
        candidates.end());
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::mt19937 random(seed);
    if (kind == qkHigherValue)
        drawHigher(random, candidates);
    else
        drawNamed(random, candidates);
}

void TQuizRound::drawNamed(std::mt19937 &random, const QVector<int> &candidates)
{
    if (candidates.isEmpty())
        return;
    QVector<int> order;
    while (FQuestions.size() < QuizRoundLength) {
        if (order.isEmpty()) {
            // Every candidate once before any comes again.
            order = candidates;
            shuffle(random, order);
        }
        TQuizQuestion q;
        q.Kind = FKind;
        q.Element = order.takeFirst();
        q.Right = q.Element;
        if (FKind != qkClickInTable) {
            // Three others, different from the element and from each other.
            QVector<int> others = candidates;
            others.removeOne(q.Element);
            const int wanted = std::min(QuizChoiceCount - 1, int(others.size()));
            for (int i = 0; i < wanted; ++i) {
                const int pick = i + int(QuizBounded(random, uint32_t(others.size() - i)));
                std::swap(others[i], others[pick]);
            }
            q.Choices = others.mid(0, wanted);
            q.Choices.append(q.Element);
            shuffle(random, q.Choices);
        }
        FQuestions.append(q);
    }
}

void TQuizRound::drawHigher(std::mt19937 &random, const QVector<int> &candidates)
{
    const auto &properties = QuizHigherProperties();
    QSet<QString> asked; // property and pair, so that no question comes twice
    // Enough tries that a round from 20 elements always fills up, and a hopeless set of
    // candidates still ends.
    constexpr int tries = 64;
    for (int i = 0; i < QuizRoundLength; ++i) {
        for (int attempt = 0; attempt < tries; ++attempt) {
            const TPropertyId p = properties[QuizBounded(random, uint32_t(properties.size()))];
            QVector<int> known;
            for (int n : candidates)
                if (PropertyIsKnown(element(n), p))
                    known.append(n);
            if (known.size() < 2)
                continue;
            const int a = known[int(QuizBounded(random, uint32_t(known.size())))];
            const double va = PropertyValue(element(a), p);
            QVector<int> others;
            for (int n : known)
                if (PropertyValue(element(n), p) != va)
                    others.append(n);
            if (others.isEmpty())
                continue;
            const int b = others[int(QuizBounded(random, uint32_t(others.size())))];
            const QString key =
                QStringLiteral("%1:%2:%3").arg(int(p)).arg(std::min(a, b)).arg(std::max(a, b));
            if (asked.contains(key))
                continue;
            asked.insert(key);
            TQuizQuestion q;
            q.Kind = qkHigherValue;
            q.Element = a;
            q.Other = b;
            q.Property = p;
            q.Choices = {a, b};
            q.Right = PropertyValue(element(b), p) > va ? b : a;
            FQuestions.append(q);
            break;
        }
    }
}

bool TQuizRound::answer(int number)
{
    if (FQuestions.isEmpty() || !isElement(number))
        return false;
    TQuizQuestion &q = FQuestions[FCurrent];
    if (q.answered())
        return false;
    if (q.Kind != qkClickInTable && !q.Choices.contains(number))
        return false;
    q.Given = number;
    return true;
}

bool TQuizRound::answerChoice(int index)
{
    if (FQuestions.isEmpty() || index < 0 || index >= current().Choices.size())
        return false;
    return answer(current().Choices[index]);
}

bool TQuizRound::next()
{
    if (FQuestions.isEmpty() || !current().answered() || FCurrent + 1 >= FQuestions.size())
        return false;
    ++FCurrent;
    return true;
}

bool TQuizRound::finished() const
{
    return std::all_of(FQuestions.begin(), FQuestions.end(),
                       [](const TQuizQuestion &q) { return q.answered(); });
}

int TQuizRound::score() const
{
    return int(std::count_if(FQuestions.begin(), FQuestions.end(),
                             [](const TQuizQuestion &q) { return q.correct(); }));
}

QVector<TQuizQuestion> TQuizRound::mistakes() const
{
    QVector<TQuizQuestion> wrong;
    for (const TQuizQuestion &q : FQuestions)
        if (q.answered() && !q.correct())
            wrong.append(q);
    return wrong;
}

// --- texts ---

QString QuizQuestionText(const TQuizQuestion &q)
{
    if (!isElement(q.Element))
        return QString();
    const TElement &e = element(q.Element);
    switch (q.Kind) {
    case qkSymbolToName:
        return ustrings::rsquizsymbolquestion().arg(e.ShortName);
    case qkNameToSymbol:
        return ustrings::rsquiznamequestion().arg(e.Name);
    case qkClickInTable:
        return ustrings::rsquiztablequestion().arg(e.Name);
    case qkHigherValue:
        break;
    }
    if (!isElement(q.Other))
        return QString();
    return ustrings::rsquizhigherquestion().arg(inSentence(PropertyCaption(q.Property)), e.Name,
                                                element(q.Other).Name);
}

QString QuizChoiceText(const TQuizQuestion &q, int number)
{
    if (!isElement(number))
        return QString();
    const TElement &e = element(number);
    switch (q.Kind) {
    case qkSymbolToName:
        return e.Name;
    case qkNameToSymbol:
        return e.ShortName;
    case qkClickInTable:
    case qkHigherValue:
        break;
    }
    return ustrings::rsquiznamesymbol().arg(e.Name, e.ShortName);
}

QString QuizAnswerText(const TQuizQuestion &q, int number)
{
    if (!isElement(number))
        return QString();
    if (q.Kind != qkHigherValue)
        return QuizChoiceText(q, number);
    const TElement &e = element(number);
    return ustrings::rsquizelementvalue().arg(e.Name, PropertyTextWithUnit(e, q.Property));
}

QString QuizFeedbackText(const TQuizQuestion &q)
{
    if (!q.answered())
        return QString();
    QString text =
        q.correct() ? ustrings::rsquizright() : ustrings::rsquizwrong().arg(QuizChoiceText(q, q.Right));
    if (q.Kind == qkHigherValue)
        text += QLatin1Char('\n') +
                ustrings::rsquiztwovalues().arg(QuizAnswerText(q, q.Element), QuizAnswerText(q, q.Other));
    return text;
}

QString QuizMistakeText(const TQuizQuestion &q)
{
    return ustrings::rsquizmistake().arg(QuizQuestionText(q), QuizAnswerText(q, q.Given),
                                         QuizAnswerText(q, q.Right));
}

// --- best scores ---

TQuizScores::TQuizScores()
{
    for (auto &row : FBest)
        row.fill(-1);
}

QString TQuizScores::defaultFileName()
{
    QString folder = DatabaseDir;
    if (folder.isEmpty())
        folder = HomeDirectory() + QStringLiteral(".quelvara/db");
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("quiz.ini");
}

bool TQuizScores::load(const QString &fileName)
{
    FFileName = fileName;
    FDamage.clear();
    for (auto &row : FBest)
        row.fill(-1);
    auto damagedBy = [this, &fileName](const QString &why) {
        FDamage = why;
        FDocument.clear();
        DebugLog(QStringLiteral("W uQuiz.Load: the best scores file is damaged: ") + fileName, vlLow);
        return false;
    };
    QString error;
    if (!FDocument.load(fileName, &error))
        return damagedBy(error);
    const QByteArray bytes = FDocument.toBytes();
    if (bytes.contains('\0') || QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter))
        return damagedBy(ustrings::erquiznottext());
    // Only sections, keys, comments and blank lines: anything else is a cut or overwritten file.
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
            (line.startsWith('[') && line.endsWith(']')) || (line.indexOf('=') > 0))
            continue;
        return damagedBy(ustrings::erquizline().arg(i + 1));
    }
    std::array<std::array<int, QuizRangeCount>, QuizKindCount> best;
    for (int k = 0; k < QuizKindCount; ++k)
        for (int r = 0; r < QuizRangeCount; ++r) {
            const QString section = QuizKindKey(TQuizKind(k));
            const QString key = QuizRangeKey(TQuizRange(r));
            best[k][r] = -1;
            if (!FDocument.contains(section, key))
                continue;
            bool ok = false;
            const int score = FDocument.readInteger(section, key, -1, &ok);
            if (!ok || score < 0 || score > QuizRoundLength)
                return damagedBy(ustrings::erquizscore()
                                     .arg(FDocument.value(section, key), key, section)
                                     .arg(QuizRoundLength));
            best[k][r] = score;
        }
    FBest = best;
    return true;
}

int TQuizScores::best(TQuizKind kind, TQuizRange range) const
{
    return FBest[kind][range];
}

bool TQuizScores::record(TQuizKind kind, TQuizRange range, int score)
{
    if (score < 0 || score > QuizRoundLength || score <= FBest[kind][range])
        return false;
    FBest[kind][range] = score;
    return true;
}

bool TQuizScores::save(QString *error)
{
    IniDocument document = FDocument;
    if (damaged())
        document.clear();
    for (int k = 0; k < QuizKindCount; ++k)
        for (int r = 0; r < QuizRangeCount; ++r)
            if (FBest[k][r] >= 0)
                document.setValue(QuizKindKey(TQuizKind(k)), QuizRangeKey(TQuizRange(r)),
                                  QString::number(FBest[k][r]));
    if (!document.save(FFileName.isEmpty() ? defaultFileName() : FFileName, error))
        return false;
    FDocument = document;
    FDamage.clear();
    return true;
}
