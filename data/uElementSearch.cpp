/*
 * Finds elements from what a user types, by symbol, atomic number or name, and supplies the
 * translated names. SearchElements gathers atomic numbers in order of how well they match: exact
 * symbol first, then the number, then names that begin with the text, then names that contain it
 * elsewhere. Names and query both go through SearchFolded, so case and accents don't matter when
 * they are compared. Atomic numbers count from 1 while kNames and the element table count from 0,
 * hence the n - 1 at each lookup.
 */
#include "data/uElementSearch.h"

#include "data/uElements.h"

#include <QCoreApplication>

#include <array>
#include <iterator>

namespace {
// The English names of the element table, in atomic-number order, as the source texts of
// their translations.
// clang-format off
const char *const kNames[] = {
    QT_TRANSLATE_NOOP("ElementName", "Hydrogen"),
    QT_TRANSLATE_NOOP("ElementName", "Helium"),
    QT_TRANSLATE_NOOP("ElementName", "Lithium"),
    QT_TRANSLATE_NOOP("ElementName", "Beryllium"),
    QT_TRANSLATE_NOOP("ElementName", "Boron"),
    QT_TRANSLATE_NOOP("ElementName", "Carbon"),
    QT_TRANSLATE_NOOP("ElementName", "Nitrogen"),
    QT_TRANSLATE_NOOP("ElementName", "Oxygen"),
    QT_TRANSLATE_NOOP("ElementName", "Fluorine"),
    QT_TRANSLATE_NOOP("ElementName", "Neon"),
    QT_TRANSLATE_NOOP("ElementName", "Sodium"),
    QT_TRANSLATE_NOOP("ElementName", "Magnesium"),
    QT_TRANSLATE_NOOP("ElementName", "Aluminium"),
    QT_TRANSLATE_NOOP("ElementName", "Silicon"),
    QT_TRANSLATE_NOOP("ElementName", "Phosphorus"),
    QT_TRANSLATE_NOOP("ElementName", "Sulfur"),
    QT_TRANSLATE_NOOP("ElementName", "Chlorine"),
    QT_TRANSLATE_NOOP("ElementName", "Argon"),
    QT_TRANSLATE_NOOP("ElementName", "Potassium"),
    QT_TRANSLATE_NOOP("ElementName", "Calcium"),
    QT_TRANSLATE_NOOP("ElementName", "Scandium"),
    QT_TRANSLATE_NOOP("ElementName", "Titanium"),
    QT_TRANSLATE_NOOP("ElementName", "Vanadium"),
    QT_TRANSLATE_NOOP("ElementName", "Chromium"),
    QT_TRANSLATE_NOOP("ElementName", "Manganese"),
    QT_TRANSLATE_NOOP("ElementName", "Iron"),
    QT_TRANSLATE_NOOP("ElementName", "Cobalt"),
    QT_TRANSLATE_NOOP("ElementName", "Nickel"),
    QT_TRANSLATE_NOOP("ElementName", "Copper"),
    QT_TRANSLATE_NOOP("ElementName", "Zinc"),
    QT_TRANSLATE_NOOP("ElementName", "Gallium"),
    QT_TRANSLATE_NOOP("ElementName", "Germanium"),
    QT_TRANSLATE_NOOP("ElementName", "Arsenic"),
    QT_TRANSLATE_NOOP("ElementName", "Selenium"),
    QT_TRANSLATE_NOOP("ElementName", "Bromine"),
    QT_TRANSLATE_NOOP("ElementName", "Krypton"),
    QT_TRANSLATE_NOOP("ElementName", "Rubidium"),
    QT_TRANSLATE_NOOP("ElementName", "Strontium"),
    QT_TRANSLATE_NOOP("ElementName", "Yttrium"),
    QT_TRANSLATE_NOOP("ElementName", "Zirconium"),
    QT_TRANSLATE_NOOP("ElementName", "Niobium"),
    QT_TRANSLATE_NOOP("ElementName", "Molybdenum"),
    QT_TRANSLATE_NOOP("ElementName", "Technetium"),
    QT_TRANSLATE_NOOP("ElementName", "Ruthenium"),
    QT_TRANSLATE_NOOP("ElementName", "Rhodium"),
    QT_TRANSLATE_NOOP("ElementName", "Palladium"),
    QT_TRANSLATE_NOOP("ElementName", "Silver"),
    QT_TRANSLATE_NOOP("ElementName", "Cadmium"),
    QT_TRANSLATE_NOOP("ElementName", "Indium"),
    QT_TRANSLATE_NOOP("ElementName", "Tin"),
    QT_TRANSLATE_NOOP("ElementName", "Antimony"),
    QT_TRANSLATE_NOOP("ElementName", "Tellurium"),
    QT_TRANSLATE_NOOP("ElementName", "Iodine"),
    QT_TRANSLATE_NOOP("ElementName", "Xenon"),
    QT_TRANSLATE_NOOP("ElementName", "Caesium"),
    QT_TRANSLATE_NOOP("ElementName", "Barium"),
    QT_TRANSLATE_NOOP("ElementName", "Lanthanum"),
    QT_TRANSLATE_NOOP("ElementName", "Cerium"),
    QT_TRANSLATE_NOOP("ElementName", "Praseodymium"),
    QT_TRANSLATE_NOOP("ElementName", "Neodymium"),
    QT_TRANSLATE_NOOP("ElementName", "Promethium"),
    QT_TRANSLATE_NOOP("ElementName", "Samarium"),
    QT_TRANSLATE_NOOP("ElementName", "Europium"),
    QT_TRANSLATE_NOOP("ElementName", "Gadolinium"),
    QT_TRANSLATE_NOOP("ElementName", "Terbium"),
    QT_TRANSLATE_NOOP("ElementName", "Dysprosium"),
    QT_TRANSLATE_NOOP("ElementName", "Holmium"),
    QT_TRANSLATE_NOOP("ElementName", "Erbium"),
    QT_TRANSLATE_NOOP("ElementName", "Thulium"),
    QT_TRANSLATE_NOOP("ElementName", "Ytterbium"),
    QT_TRANSLATE_NOOP("ElementName", "Lutetium"),
    QT_TRANSLATE_NOOP("ElementName", "Hafnium"),
    QT_TRANSLATE_NOOP("ElementName", "Tantalum"),
    QT_TRANSLATE_NOOP("ElementName", "Tungsten"),
    QT_TRANSLATE_NOOP("ElementName", "Rhenium"),
    QT_TRANSLATE_NOOP("ElementName", "Osmium"),
    QT_TRANSLATE_NOOP("ElementName", "Iridium"),
    QT_TRANSLATE_NOOP("ElementName", "Platinum"),
    QT_TRANSLATE_NOOP("ElementName", "Gold"),
    QT_TRANSLATE_NOOP("ElementName", "Mercury"),
    QT_TRANSLATE_NOOP("ElementName", "Thallium"),
    QT_TRANSLATE_NOOP("ElementName", "Lead"),
    QT_TRANSLATE_NOOP("ElementName", "Bismuth"),
    QT_TRANSLATE_NOOP("ElementName", "Polonium"),
    QT_TRANSLATE_NOOP("ElementName", "Astatine"),
    QT_TRANSLATE_NOOP("ElementName", "Radon"),
    QT_TRANSLATE_NOOP("ElementName", "Francium"),
    QT_TRANSLATE_NOOP("ElementName", "Radium"),
    QT_TRANSLATE_NOOP("ElementName", "Actinium"),
    QT_TRANSLATE_NOOP("ElementName", "Thorium"),
    QT_TRANSLATE_NOOP("ElementName", "Protactinium"),
    QT_TRANSLATE_NOOP("ElementName", "Uranium"),
    QT_TRANSLATE_NOOP("ElementName", "Neptunium"),
    QT_TRANSLATE_NOOP("ElementName", "Plutonium"),
    QT_TRANSLATE_NOOP("ElementName", "Americium"),
    QT_TRANSLATE_NOOP("ElementName", "Curium"),
    QT_TRANSLATE_NOOP("ElementName", "Berkelium"),
    QT_TRANSLATE_NOOP("ElementName", "Californium"),
    QT_TRANSLATE_NOOP("ElementName", "Einsteinium"),
    QT_TRANSLATE_NOOP("ElementName", "Fermium"),
    QT_TRANSLATE_NOOP("ElementName", "Mendelevium"),
    QT_TRANSLATE_NOOP("ElementName", "Nobelium"),
    QT_TRANSLATE_NOOP("ElementName", "Lawrencium"),
    QT_TRANSLATE_NOOP("ElementName", "Rutherfordium"),
    QT_TRANSLATE_NOOP("ElementName", "Dubnium"),
    QT_TRANSLATE_NOOP("ElementName", "Seaborgium"),
    QT_TRANSLATE_NOOP("ElementName", "Bohrium"),
    QT_TRANSLATE_NOOP("ElementName", "Hassium"),
    QT_TRANSLATE_NOOP("ElementName", "Meitnerium"),
    QT_TRANSLATE_NOOP("ElementName", "Darmstadtium"),
    QT_TRANSLATE_NOOP("ElementName", "Roentgenium"),
    QT_TRANSLATE_NOOP("ElementName", "Copernicium"),
};
// clang-format on
static_assert(std::size(kNames) == ElementCount, "one name per element");

// Both ends are included. ElementLocalName relies on this before it indexes kNames, and
// SearchElements before it indexes its flags, so 0 and numbers past the last element never reach
// an array.
bool validNumber(int number)
{
    return number >= 1 && number <= ElementCount;
}
} // namespace

// Returns a null string for a number outside the table. The translation is looked up on each call,
// so the result follows the translators installed at that moment.
QString ElementLocalName(int number)
{
    if (!validNumber(number))
        return QString();
    // The context must stay the same "ElementName" used in the QT_TRANSLATE_NOOP entries, or the
    // lookup misses. Without a translation, Qt hands back the English source text.
    return QCoreApplication::translate("ElementName", kNames[number - 1]);
}

// Reduces text to a form for comparison only, not for display: decompose, drop the marks, fold the
// case. "Cäsium" becomes "casium".
QString SearchFolded(const QString &text)
{
    // Decomposition splits an accented letter into its base letter and separate combining marks,
    // which the loop can then leave out. The compatibility form also replaces variants such as
    // ligatures with plain letters. A letter that has no decomposition, such as "ø", stays as it
    // is.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing &&
            c.category() != QChar::Mark_SpacingCombining)
            bare.append(c);
    return bare.toCaseFolded();
}

// Returns atomic numbers, best match first and without duplicates. The result is empty when the
// query is blank or nothing matches.
QVector<int> SearchElements(const QString &query)
{
    QVector<int> found;
    const QString text = query.trimmed();
    if (text.isEmpty())
        return found;
    const TElement *table = ElementTable();
    // Indexed directly by atomic number, so there is one extra slot and index 0 stays unused.
    std::array<bool, ElementCount + 1> taken{};
    // Every match goes through here, so an element found by several rules keeps the place of its
    // first, strongest one. The range check must come before the flag lookup, because a typed
    // number can be any int.
    auto take = [&](int number) {
        if (validNumber(number) && !taken[std::size_t(number)]) {
            taken[std::size_t(number)] = true;
            found.append(number);
        }
    };

    // The whole symbol has to match, ignoring case. This uses the trimmed text rather than the
    // folded one, so accents still count here.
    for (int n = 1; n <= ElementCount; ++n)
        if (table[n - 1].ShortName.compare(text, Qt::CaseInsensitive) == 0)
            take(n);
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // toInt accepts a leading sign, so without these checks "+8" would find element 8. A plain "8"
    // or "08" does find it.
    if (isNumber && !text.startsWith(QLatin1Char('+')) && !text.startsWith(QLatin1Char('-')))
        take(number);

    const QString folded = SearchFolded(text);
    // Name matches are ranked here first and added afterwards, since one pass that added them
    // directly would mix both kinds in atomic-number order.
    std::array<int, ElementCount + 1> where{}; // 0 no match, 1 at the start, 2 elsewhere
    for (int n = 1; n <= ElementCount; ++n) {
        int best = 0;
        // Both the translated name and the table's own name are tried, so a query in either one
        // works.
        for (const QString &name : {ElementLocalName(n), table[n - 1].Name}) {
            const int at = SearchFolded(name).indexOf(folded);
            // A match at the start in either name wins, whichever is tried first; a match
            // elsewhere only replaces "no match". A result of -1 leaves best unchanged.
            if (at == 0)
                best = 1;
            else if (at > 0 && best == 0)
                best = 2;
        }
        where[std::size_t(n)] = best;
    }
    // Two passes put all the names that start with the text ahead of the rest, each group in
    // atomic-number order. With English names, "tin" gives 50 (Tin) first, then 78, 85, 89 and 91,
    // from Platinum to Protactinium.
    for (int kind = 1; kind <= 2; ++kind)
        for (int n = 1; n <= ElementCount; ++n)
            if (where[std::size_t(n)] == kind)
                take(n);
    return found;
}
