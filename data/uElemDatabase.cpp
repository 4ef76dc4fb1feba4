#include "data/uElemDatabase.h"

#include "data/uElemListClass.h"
#include "data/uProperties.h"
#include "text/ustrings.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The property behind a numeric column, or -1.
int columnProperty(int column)
{
    switch (column) {
    case dbMass:
        return prMass;
    case dbYear:
        return prYear;
    case dbMeltingPoint:
        return prMeltingPoint;
    case dbBoilingPoint:
        return prBoilingPoint;
    case dbElectronicAffinity:
        return prElectronicAffinity;
    case dbCovalentRadius:
        return prCovalentRadius;
    case dbVanDerWaalsRadius:
        return prVanDerWaalsRadius;
    case dbFirstIonisation:
        return prFirstIonisation;
    case dbSecondIonisation:
        return prSecondIonisation;
    case dbThirdIonisation:
        return prThirdIonisation;
    case dbElectronegativity:
        return prElectronegativity;
    default:
        return -1;
    }
}

// Sort key of a cell; `known` false puts the element last.
struct Key {
    bool known = true;
    double number = 0;
    QString text;
};

Key keyOf(const TElement &e, int column)
{
    Key k;
    const int prop = columnProperty(column);
    if (prop >= 0) {
        k.known = PropertyIsKnown(e, TPropertyId(prop));
        k.number = PropertyValue(e, TPropertyId(prop));
        return k;
    }
    switch (column) {
    case dbNumber:
        k.number = e.Number;
        break;
    case dbHalfLife:
        k.number = HalfLifeSeconds(e.HalfLife);
        k.known = k.number >= 0;
        break;
    case dbDiscoverer:
        k.text = e.Discoverer;
        k.known = !k.text.isEmpty();
        break;
    case dbElectronicConf:
        k.text = e.ElectronicConf;
        k.known = !k.text.isEmpty();
        break;
    default:
        k.text = DBCellText(e, column);
        break;
    }
    return k;
}

} // namespace

QString DBColumnCaption(int column)
{
    switch (column) {
    case dbNumber:
        return ustrings::rsdbnumber();
    case dbSymbol:
        return ustrings::rsdbsymbol();
    case dbName:
        return ustrings::rsdbname();
    case dbFamily:
        return ustrings::rsdbfamily();
    case dbBlock:
        return ustrings::rsdbblock();
    case dbMass:
        return ustrings::rsdbmass();
    case dbYear:
        return ustrings::rsdbyear();
    case dbDiscoverer:
        return ustrings::rsdbdiscoverers();
    case dbMeltingPoint:
        return ustrings::rsdbmelting();
    case dbBoilingPoint:
        return ustrings::rsdbboiling();
    case dbElectronicAffinity:
        return ustrings::rsdbaffinity();
    case dbElectronicConf:
        return ustrings::rsdbconfiguration();
    case dbCovalentRadius:
        return ustrings::rsdbcovalent();
    case dbVanDerWaalsRadius:
        return ustrings::rsdbvanderwaals();
    case dbFirstIonisation:
        return ustrings::rsdbionisation1();
    case dbSecondIonisation:
        return ustrings::rsdbionisation2();
    case dbThirdIonisation:
        return ustrings::rsdbionisation3();
    case dbElectronegativity:
        return ustrings::rsdbelectronegativity();
    case dbHalfLife:
        return ustrings::rsdbhalflife();
    default:
        return QString();
    }
}

bool DBColumnIsNumeric(int column)
{
    return column == dbNumber || column == dbHalfLife || columnProperty(column) >= 0;
}

QString DBCellText(const TElement &e, int column)
{
    return DBCellText(e, column, false);
}

QString DBCellText(const TElement &e, int column, bool storedUnits)
{
    const int prop = columnProperty(column);
    if (prop >= 0)
        return storedUnits ? PropertyStoredTextWithUnit(e, TPropertyId(prop))
                           : PropertyTextWithUnit(e, TPropertyId(prop));
    switch (column) {
    case dbNumber:
        return QString::number(e.Number);
    case dbSymbol:
        return e.ShortName;
    case dbName:
        return e.Name;
    case dbFamily:
        return FamilyName(e.Family);
    case dbBlock:
        return QString(QLatin1Char(e.Bloc));
    case dbDiscoverer:
        return e.Discoverer.isEmpty() ? ustrings::rsunknown() : e.Discoverer;
    case dbElectronicConf:
        return e.ElectronicConf.isEmpty() ? ustrings::rsunknown() : e.ElectronicConf;
    case dbHalfLife:
        return HalfLifeText(e.HalfLife);
    default:
        return QString();
    }
}

QString DBCsvCellText(const TElement &e, int column)
{
    // A value nobody knows, or one that does not apply, leaves its cell empty; the year 0
    // is a fact (known since antiquity) and keeps its words.
    const int prop = columnProperty(column);
    if (prop >= 0 && prop != prYear && !PropertyIsKnown(e, TPropertyId(prop)))
        return QString();
    if ((column == dbDiscoverer && e.Discoverer.isEmpty()) ||
        (column == dbElectronicConf && e.ElectronicConf.isEmpty()))
        return QString();
    return DBCellText(e, column, true);
}

QVector<int> DBSortedNumbers(const QVector<int> &numbers, int column, Qt::SortOrder order)
{
    struct Row {
        int number;
        Key key;
    };
    QVector<Row> rows;
    rows.reserve(numbers.size());
    for (int n : numbers)
        if (const TElement *e = ElemList ? ElemList->ByNumber(n) : nullptr)
            rows.push_back({n, keyOf(*e, column)});
    const bool numeric = DBColumnIsNumeric(column);
    const bool descending = order == Qt::DescendingOrder;
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
        if (a.key.known != b.key.known)
            return a.key.known; // unknown values last, whatever the direction
        if (!a.key.known)
            return a.number < b.number;
        int c = 0;
        if (numeric)
            c = a.key.number < b.key.number ? -1 : (a.key.number > b.key.number ? 1 : 0);
        else
            c = QString::compare(a.key.text, b.key.text, Qt::CaseInsensitive);
        if (c == 0)
            return a.number < b.number;
        return descending ? c > 0 : c < 0;
    });
    QVector<int> out;
    out.reserve(rows.size());
    for (const Row &r : rows)
        out << r.number;
    return out;
}

double HalfLifeSeconds(const QString &halfLife)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*([0-9]+(?:\\.[0-9]+)?)(?:\\s*\\*\\s*10\\^(-?[0-9]+))?\\s*([ydhms])\\s*$"));
    const QRegularExpressionMatch m = re.match(halfLife);
    if (!m.hasMatch())
        return -1;
    double value = m.captured(1).toDouble();
    if (!m.captured(2).isEmpty())
        value *= std::pow(10.0, m.captured(2).toInt());
    switch (m.captured(3).at(0).unicode()) {
    case 'y':
        return value * 365.25 * 86400.0;
    case 'd':
        return value * 86400.0;
    case 'h':
        return value * 3600.0;
    case 'm':
        return value * 60.0;
    default:
        return value;
    }
}

QString CsvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray DBCsv(const QVector<int> &numbers)
{
    QStringList fields;
    for (int c = 0; c < DBColumnCount; ++c)
        fields << CsvField(DBColumnCaption(c));
    QString out = fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (int n : numbers) {
        const TElement *e = ElemList ? ElemList->ByNumber(n) : nullptr;
        if (!e)
            continue;
        fields.clear();
        for (int c = 0; c < DBColumnCount; ++c)
            fields << CsvField(DBCsvCellText(*e, c));
        out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

QString DBTabText(const QVector<int> &numbers)
{
    QString out;
    for (int n : numbers) {
        const TElement *e = ElemList ? ElemList->ByNumber(n) : nullptr;
        if (!e)
            continue;
        QStringList fields;
        for (int c = 0; c < DBColumnCount; ++c)
            fields << DBCellText(*e, c);
        out += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return out;
}
