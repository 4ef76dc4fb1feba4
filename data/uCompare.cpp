#include "data/uCompare.h"

#include "data/uElemDatabase.h"
#include "data/uElemListClass.h"
#include "data/uProperties.h"
#include "text/ustrings.h"

#include <QSet>
#include <algorithm>

namespace {

TCompareRow textRow(const QString &key, const QString &caption)
{
    TCompareRow row;
    row.Key = key;
    row.Caption = caption;
    return row;
}

// A property whose cells carry no unit (the electronegativity) names its scale in the
// caption instead.
QString propertyCaption(TPropertyId id)
{
    if (id == prYear)
        return ustrings::rsdbyear();
    const QString caption = PropertyCaption(id);
    const QString unitName = PropertyUnitName(id);
    if (*PropertyInfo(id).Unit || unitName.isEmpty())
        return caption;
    return ustrings::rschartaxistitle().arg(caption, unitName);
}

TCompareRow propertyRow(TPropertyId id, const QVector<const TElement *> &elements)
{
    TCompareRow row;
    row.Key = QString::fromLatin1(PropertyInfo(id).Key);
    row.Caption = propertyCaption(id);
    row.Property = id;
    row.Numeric = true;
    for (const TElement *e : elements) {
        TCompareCell cell;
        cell.Text = PropertyTextWithUnit(*e, id);
        cell.Known = PropertyIsKnown(*e, id);
        if (cell.Known)
            cell.Value = PropertyValue(*e, id);
        row.Cells << cell;
    }
    return row;
}

// Marks the highest known value of a numeric row, each of them when several are equal;
// nothing when fewer than two values are known.
void markHighest(TCompareRow &row)
{
    int known = 0;
    double highest = 0.0;
    for (const TCompareCell &cell : qAsConst(row.Cells))
        if (cell.Known)
            highest = known++ ? std::max(highest, cell.Value) : cell.Value;
    if (known < 2)
        return;
    for (TCompareCell &cell : row.Cells)
        cell.Highest = cell.Known && cell.Value == highest;
}

// The discoverers one per line, so that a column stays narrow.
QString discovererText(const TElement &e)
{
    QString text = DBCellText(e, dbDiscoverer);
    text.replace(QStringLiteral(", "), QStringLiteral(",\n"));
    return text;
}

} // namespace

bool CanCompare(int count)
{
    return count >= CompareMinElements && count <= CompareMaxElements;
}

int TCompareTable::rowOf(const QString &key) const
{
    for (int r = 0; r < Rows.size(); ++r)
        if (Rows.at(r).Key == key)
            return r;
    return -1;
}

TCompareTable BuildCompareTable(const TElemList &list, const QVector<int> &numbers)
{
    TCompareTable table;
    if (!CanCompare(numbers.size()))
        return table;
    QVector<const TElement *> elements;
    QSet<int> seen;
    for (int n : numbers) {
        const TElement *e = list.ByNumber(n);
        if (!e || seen.contains(n))
            return table;
        seen.insert(n);
        elements << e;
    }
    table.Numbers = numbers;

    // The facts that name and place the element, as the details page and the database tab
    // write them.
    struct TTextFact {
        const char *Key;
        QString Caption;
        int Column; // TDBColumn
    };
    const TTextFact facts[] = {
        {"Name", ustrings::rsdbname(), dbName},
        {"Symbol", ustrings::rsdbsymbol(), dbSymbol},
        {"Atomic number", ustrings::rscompareatomicnumber(), dbNumber},
        {"Family", ustrings::rsdbfamily(), dbFamily},
        {"Block", ustrings::rsdbblock(), dbBlock},
        {"Electron configuration", ustrings::rsdbconfiguration(), dbElectronicConf},
    };
    for (const TTextFact &fact : facts) {
        TCompareRow row = textRow(QString::fromLatin1(fact.Key), fact.Caption);
        for (const TElement *e : qAsConst(elements)) {
            TCompareCell cell;
            cell.Text = DBCellText(*e, fact.Column);
            row.Cells << cell;
        }
        table.Rows << row;
    }

    // Every measured property in the property table's order; the year joins the history.
    for (int p = 0; p < PropertyCount; ++p)
        if (TPropertyId(p) != prYear)
            table.Rows << propertyRow(TPropertyId(p), elements);
    table.Rows << propertyRow(prYear, elements);
    TCompareRow discoverers = textRow(QStringLiteral("Discoverers"), ustrings::rsdbdiscoverers());
    for (const TElement *e : qAsConst(elements)) {
        TCompareCell cell;
        cell.Text = discovererText(*e);
        discoverers.Cells << cell;
    }
    table.Rows << discoverers;

    for (TCompareRow &row : table.Rows)
        if (row.Numeric)
            markHighest(row);
    return table;
}

QString CompareMarker()
{
    return QString(QChar(0x25B2)); // a black up-pointing triangle
}

QString CompareShownText(const TCompareCell &cell)
{
    return cell.Highest ? cell.Text + QLatin1Char(' ') + CompareMarker() : cell.Text;
}

QString CompareCellDescription(const TCompareCell &cell)
{
    return cell.Highest ? ustrings::rscomparehighest() : QString();
}
