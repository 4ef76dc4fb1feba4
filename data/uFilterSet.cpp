#include "data/uFilterSet.h"

#include "base/uDebug.h"
#include "base/uFormat.h"
#include "base/uSaveFile.h"
#include "data/uIniDocument.h"
#include "text/ustrings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVector>

#include <algorithm>

namespace {

// Editor order, which files keep: items 2, 3 and 4 are not in enumeration order. Captions the
// property table holds are taken from there; a caption here is one the editor words its own way.
const TFilterKindItem kKindItems[FilterKindIndexCount] = {
    {fkDate, QT_TRANSLATE_NOOP("TFilterPage", "Discovery date")},
    {fkMass, nullptr},
    {fkElectronicAffinity, nullptr},
    {fkMeltingPoint, nullptr},
    {fkBoilingPoint, nullptr},
    {fkCovalentRadius, nullptr},
    {fkVanDerWaalsRadius, nullptr},
    {fkFirstIonisationEnergy, nullptr},
    {fkSecondIonisationEnergy, nullptr},
    {fkThirdIonisationEnergy, nullptr},
    {fkElectronegativity, nullptr},
};

QString key(const char *name, qint64 index)
{
    return QLatin1String(name) + QString::number(index);
}

// "Kind" followed by the index as written by Write (decimal, no padding).
bool kindKeyIndex(const QString &k, int *index)
{
    if (k.size() < 5 || k.size() > 14 || !k.startsWith(QLatin1String("Kind"), Qt::CaseInsensitive))
        return false;
    const QStringView digits = QStringView(k).mid(4);
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    if (digits.size() > 1 && digits.at(0) == QLatin1Char('0'))
        return false;
    bool ok = false;
    *index = digits.toInt(&ok);
    return ok;
}

QString shortened(const QString &s)
{
    constexpr int limit = 40;
    return s.size() <= limit ? s : s.left(limit) + QStringLiteral("...");
}

void logError(const QString &text)
{
    DebugLog(QStringLiteral("E uFilterSet.Read: ") + text, vlLow);
}

} // namespace

const TFilterKindItem *FilterKindItem(int index)
{
    if (index < 0 || index >= FilterKindIndexCount)
        return nullptr;
    return &kKindItems[index];
}

QString FilterKindCaption(int index)
{
    const TFilterKindItem *item = FilterKindItem(index);
    if (!item)
        return QString();
    if (item->Caption)
        return QCoreApplication::translate("TFilterPage", item->Caption);
    return PropertyCaption(TPropertyId(item->Kind));
}

TFilterKind IndexToFilterKind(int index)
{
    const TFilterKindItem *item = FilterKindItem(index);
    return item ? item->Kind : fkDate;
}

int FilterKindToIndex(int kind)
{
    for (int i = 0; i < FilterKindIndexCount; ++i)
        if (int(kKindItems[i].Kind) == kind)
            return i;
    return -1;
}

namespace FilterSet {

const char *const Section = "FilterSet";

ReadResult Read(const IniDocument &doc, TElemList &list)
{
    ReadResult r;
    const QString section = QLatin1String(Section);
    bool counted = false;
    const qlonglong claimed = doc.value(section, QStringLiteral("Count")).toLongLong(&counted, 10);
    if (counted && claimed > MaxFilters) {
        const QString n = QString::number(claimed), most = FloatToStr(MaxFilters);
        logError(ustrings::erfiltersettoomany(true).arg(n, most));
        r.Errors.append(ustrings::erfiltersettoomany().arg(n, most));
        return r;
    }
    const int count = doc.readInteger(section, QStringLiteral("Count"), 0, &r.Counted);
    if (count <= 0) {
        DebugLog(QStringLiteral("i Filter set without entries (Count=%1)")
                     .arg(doc.value(section, QStringLiteral("Count"), QStringLiteral("0"))),
                 vlLow);
        return r;
    }

    // Only the entries whose kind key exists are visited one by one; the gaps between them
    // are counted, so a huge count costs nothing.
    QVector<int> present;
    for (const QString &k : doc.keys(section)) {
        int index = -1;
        if (kindKeyIndex(k, &index) && index < count)
            present.append(index);
    }
    std::sort(present.begin(), present.end());
    present.erase(std::unique(present.begin(), present.end()), present.end());

    qint64 reported = 0;
    qint64 suppressed = 0, firstSuppressed = 0, lastSuppressed = 0;
    auto indexErrors = [&](qint64 from, qint64 to) { // [from, to)
        while (from < to && reported < MaxIndexErrors) {
            logError(ustrings::erfilterindex(true) + QString::number(from));
            r.Errors.append(ustrings::erfilterindex() + QString::number(from));
            ++reported;
            ++from;
        }
        if (from < to) {
            if (suppressed == 0)
                firstSuppressed = from;
            suppressed += to - from;
            lastSuppressed = to - 1;
        }
    };
    auto flushSuppressed = [&]() {
        if (suppressed == 0)
            return;
        const QString first = QString::number(firstSuppressed), count = QString::number(suppressed),
                      last = QString::number(lastSuppressed);
        logError(ustrings::erfiltermoreerrors(true).arg(first, count, last));
        r.Errors.append(ustrings::erfiltermoreerrors().arg(first, count, last));
        suppressed = 0;
    };
    // A bound that is absent reads as 0; one that is present must be a number.
    auto bound = [&](const char *name, int i, double *value) {
        const QString k = key(name, i);
        if (!doc.contains(section, k)) {
            *value = 0.0;
            return true;
        }
        bool ok = false;
        *value = doc.readFloat(section, k, 0.0, &ok);
        if (!ok) {
            flushSuppressed();
            const QString value = shortened(doc.value(section, k));
            logError(ustrings::erfilternotanumber(true).arg(QString::number(i), k, value));
            r.Errors.append(ustrings::erfilternotanumber().arg(QString::number(i), k, value));
            r.Stopped = true;
        }
        return ok;
    };

    qint64 next = 0;
    for (int i : present) {
        indexErrors(next, i);
        next = qint64(i) + 1;
        const int kindIndex = doc.readInteger(section, key("Kind", i), -1);
        if (kindIndex < 0 || kindIndex >= FilterKindIndexCount) {
            indexErrors(i, next);
            continue;
        }
        TFilter f;
        f.Kind = IndexToFilterKind(kindIndex);
        if (!bound("Min", i, &f.Min) || !bound("Max", i, &f.Max))
            return r;
        f.DispUnknow = doc.readInteger(section, key("DispUnknow", i), 1) != 0;
        list.AddFilter(f);
        ++r.Added;
    }
    indexErrors(next, count);
    flushSuppressed();
    return r;
}

ReadResult Load(const QString &fileName, TElemList &list)
{
    DebugLog(QStringLiteral("Loading filter set ") + fileName, vlHigh);
    ReadResult r;
    auto fail = [&r](const QString &forLog, const QString &text) {
        DebugLog(QStringLiteral("E uFilterSet.Load: ") + forLog, vlLow);
        r.Errors.append(text);
        return r;
    };
    // Refused from its size alone, before anything is read.
    const QFileInfo info(fileName);
    if (info.isFile() && info.size() > MaxFileSize) {
        const QString most = FloatToStr(double(MaxFileSize / (1024 * 1024)));
        return fail(ustrings::erfiltersettoolarge(true).arg(fileName, most),
                    ustrings::erfiltersettoolarge().arg(fileName, most));
    }
    IniDocument doc;
    QString error;
    IniDocument::LoadFailure failure = IniDocument::lfNone;
    if (!doc.load(fileName, &error, &failure)) {
        if (failure == IniDocument::lfNotUtf8)
            return fail(ustrings::erfiltersetnotutf8(true).arg(fileName),
                        ustrings::erfiltersetnotutf8().arg(fileName));
        if (failure == IniDocument::lfTooLarge) {
            const QString most = FloatToStr(double(MaxFileSize / (1024 * 1024)));
            return fail(ustrings::erfiltersettoolarge(true).arg(fileName, most),
                        ustrings::erfiltersettoolarge().arg(fileName, most));
        }
        return fail(ustrings::erreadfilterset(true).arg(fileName, error),
                    ustrings::erreadfilterset().arg(fileName, error));
    }
    return Read(doc, list);
}

SaveTarget Examine(const QString &fileName)
{
    SaveTarget t;
    const QFileInfo info(fileName);
    if (!info.exists() || IsSpecialFile(fileName))
        return t;
    IniDocument doc;
    if (!doc.load(fileName, &t.Error))
        return t;
    t.Exists = true;
    t.Rewritten = doc.rewritesText();
    return t;
}

void Write(IniDocument &doc, const TElemList &list)
{
    const QString section = QLatin1String(Section);
    const int count = list.FilterCount();
    doc.setValue(section, QStringLiteral("Count"), QString::number(count));
    for (int i = 0; i < count; ++i) {
        TFilter f;
        list.GetFilter(i, f);
        doc.setValue(section, key("Kind", i), QString::number(FilterKindToIndex(f.Kind)));
        doc.setValue(section, key("Min", i), FloatToStr(f.Min));
        doc.setValue(section, key("Max", i), FloatToStr(f.Max));
        doc.setValue(section, key("DispUnknow", i), f.DispUnknow ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

bool Save(const QString &fileName, const TElemList &list, QString *error)
{
    DebugLog(QStringLiteral("Saving filter set ") + fileName, vlHigh);
    // An existing file keeps its other keys and sections; one we cannot read is not
    // overwritten. A device or pipe holds nothing to keep and is only written.
    IniDocument doc;
    QString why;
    bool ok = IsSpecialFile(fileName) || doc.load(fileName, &why);
    if (ok) {
        Write(doc, list);
        ok = doc.save(fileName, &why);
    }
    if (!ok) {
        DebugLog(QStringLiteral("E uFilterSet.Save: ") + fileName + QStringLiteral(": ") + why, vlLow);
        if (error)
            *error = why;
    }
    return ok;
}

} // namespace FilterSet
