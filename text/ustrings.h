#pragma once
// Texts a user reads that are not control captions. Identifiers beginning with "rs" are
// texts, with "er" error messages. Each area of the program keeps its own block below;
// add a text to the block of the code that uses it.
#include <QCoreApplication>
#include <QString>

namespace ustrings {

inline QString tr(const char *text)
{
    return QCoreApplication::translate("ustrings", text);
}

// Report lines of the calculator stay as written in every language: never translated.
inline QString fixed(const char *text)
{
    return QString::fromUtf8(text);
}

// One text a line, as a table of the program's texts.
// clang-format off

// --- general ---
inline QString rsunknown() { return tr("Unknown"); }
inline QString rsError() { return tr("Error"); }

// --- saving files ---
inline QString rsconfirmation() { return tr("Confirmation"); }
// Reasons, shown after a message that names the file.
inline QString ersavepipe() { return tr("it is a pipe or a socket, not a file; nothing was written"); }
// %1 the system's reason, %2 the copy of the old content.
inline QString ersaveoldcopy() { return tr("%1; the old content could not be put back and is kept in %2"); }

// --- element data ---
inline QString rsalcaline() { return tr("Alkaline"); }
inline QString rsrareearth() { return tr("Rare earth"); }
inline QString rsnonmetal() { return tr("Non-metal"); }
inline QString rsalkaliemetal() { return tr("Alkalie metal"); }
inline QString rsothermetal() { return tr("Other metal"); }
inline QString rshalogen() { return tr("Halogen"); }
inline QString rstransmetal() { return tr("Transition metal"); }
inline QString rsnoblegas() { return tr("Noble gas"); }
inline QString rsmetalloid() { return tr("Metalloid"); }

// --- desktop helpers ---
inline QString eropenurl() { return tr("Unable to start the web browser. Please check your system configuration."); }

// --- main window and table ---
inline QString rsknownfromantiq() { return tr("Known from antiquity"); }
// Accessible name of an element cell: %1 the element's name, %2 its atomic number.
inline QString rscellaccessname() { return tr("%1, %2"); }
// The program's full name: the main window's caption and the about box.
inline QString rsprogramfullname() { return tr("Quelvara Elements Studio"); }
// Short forms written in a cell under its symbol: an unknown value, a year of discovery
// lost in antiquity.
inline QString rsunknownshort() { return tr("?"); }
inline QString rsantiquityshort() { return tr("Ant."); }
// Search field of the table: the hint in the empty field and the mark of a text that
// matches no element.
inline QString rssearchhint() { return tr("Name, symbol or atomic number"); }
inline QString rssearchnomatch() { return tr("No element matches this text"); }
// Gradient legend, per layout: maximum, minimum, explanation.
inline QString rsmaxmass() { return tr("Maximum mass"); }
inline QString rsminmass() { return tr("Minimum mass"); }
inline QString rsmassdetails() { return tr("Mass are repesented with a gradient of the values in ugstrom (u)."); }
inline QString rsmaxdate() { return tr("Maximum date"); }
inline QString rsmindate() { return tr("Minimum date"); }
inline QString rsdatedetails() { return tr("Dates are repesented with a gradient symbolising discovery years."); }
inline QString rsmaxmeltingpt() { return tr("Maximum melting point"); }
inline QString rsminmeltingpt() { return tr("Minimum melting point"); }
inline QString rsmeltingptdetails() { return tr("Melting points are repesented with a gradient of the values in Kelvin (K)."); }
inline QString rsmaxboilingpt() { return tr("Maximum boiling point"); }
inline QString rsminboilingpt() { return tr("Minimum boiling point"); }
inline QString rsboilingptdetails() { return tr("Boiling points are repesented with a gradient of the values in Kelvin (K)."); }
inline QString rsmaxelecaffinity() { return tr("Maximum electronic affinity"); }
inline QString rsminelecaffinity() { return tr("Minimum electronic affinity"); }
inline QString rselecaffinitydetails() { return tr("Electronic affinities are repesented with a gradient of the values in Electrovolt (eV)."); }
inline QString rsmaxcovalentrd() { return tr("Maximum covalent radius"); }
inline QString rsmincovalentrd() { return tr("Minimum covalent radius"); }
inline QString rscovalentrddetails() { return tr("Covalent radius are repesented with a gradient of the values in picometer (pm)."); }
inline QString rsmaxvanderwaalsrd() { return tr("Maximum Van Der Waals radius"); }
inline QString rsminvanderwaalsrd() { return tr("Minimum Van Der Waals radius"); }
inline QString rsvanderwaalsrddetails() { return tr("Van Der Waals radius are repesented with a gradient of the values in picometer (pm)."); }
inline QString rsmaxfie() { return tr("Maximum first ionisation energy"); }
inline QString rsminfie() { return tr("Minimum first ionisation energy"); }
inline QString rsfiedetails() { return tr("First ionisation energies are repesented with a gradient of the values in kilojoule by mole (kJ/mol)."); }
inline QString rsmaxsie() { return tr("Maximum second ionisation energy"); }
inline QString rsminsie() { return tr("Minimum second ionisation energy"); }
inline QString rssiedetails() { return tr("Second ionisation energies are repesented with a gradient of the values in kilojoule by mole (kJ/mol)."); }
inline QString rsmaxtie() { return tr("Maximum third ionisation energy"); }
inline QString rsmintie() { return tr("Minimum third ionisation energy"); }
inline QString rstiedetails() { return tr("Third ionisation energies are repesented with a gradient of the values in kilojoule by mole (kJ/mol)."); }
inline QString rsmaxelectroneg() { return tr("Maximum electronegativity"); }
inline QString rsminelectroneg() { return tr("Minimum electronegativity"); }
inline QString rselectronegdetails() { return tr("Electronegativities are repesented with a gradient of the values."); }
// States of matter (the state layout, its legend and the hover line).
inline QString rsstatesolid() { return tr("Solid"); }
inline QString rsstateliquid() { return tr("Liquid"); }
inline QString rsstategas() { return tr("Gas"); }
// State legend: %1 the temperature with its unit ("298 K").
inline QString rsstatelegendtemp() { return tr("Temperature: %1"); }
inline QString rsstatelegendinfo() { return tr("States from the melting and boiling points."); }
// Hover line of the state layout: %1 the temperature with its unit, %2 the state.
inline QString rsstatecontext() { return tr("State at %1:\n%2"); }
// Legend of the "Known in year" layout.
inline QString rsknownyearknown() { return tr("Known by then: colour of its block"); }
inline QString rsknownyearlater() { return tr("Discovered later"); }
// %1 the number of elements, %2 the year.
inline QString rsknownyearcount() { return tr("%1 elements known in %2"); }
// Hover line of the "Known in year" layout: %1 the discovery year.
inline QString rsknownyearcontext() { return tr("Discovered in %1"); }

// --- list and details ---
inline QString rsname() { return tr("Name"); }
inline QString rsimpossible() { return tr("Not possible to ionise any further"); }
inline QString rsblock() { return tr(", block "); }
inline QString rslanthanids() { return tr(" (L = Lanthanids)"); }
inline QString rsactinids() { return tr(" (A = Actinids)"); }
inline QString rsfirst() { return tr(" (first)"); }
inline QString rssecond() { return tr(" (second)"); }
inline QString rsthird() { return tr(" (third)"); }
inline QString rspaulingscale() { return tr("Pauling scale"); }
inline QString rsyes() { return tr("Yes"); }
inline QString rsno() { return tr("No"); }
inline QString rsnoradioactivity() { return tr("No particular radioactivity"); }
inline QString rsyears() { return tr("years"); }
inline QString rsdays() { return tr("days"); }
inline QString rshours() { return tr("hours"); }
inline QString rsminutes() { return tr("minutes"); }
inline QString rsseconds() { return tr("seconds"); }
inline QString rsdiscoantiq() { return tr("This element was known by ancient cultures from antiquity."); }
// %1 the year, %2 the discoverers.
inline QString rsdiscoinby() { return tr("This element was discovered in the year %1 by %2."); }
// %1 the year; the two blanks before "but" belong to the text.
inline QString rsdiscoinbyunknow()
{
    return tr("This element was discovered in the year %1  but the name of the discoverer is unknown. In most "
              "of the case this is meaning that the element was discovered by sovietic scientists.");
}
inline QString rsunknoxelecdist() { return tr("Unknow electronic configuration and distribution"); }

// --- isotopes (details page) ---
inline QString rsisotopestable() { return tr("Stable"); }
// Abundance of an isotope without a representative natural abundance.
inline QString rsisotopenoabundance() { return tr("Traces at most"); }

// --- filters ---
// "Yes"/"No" of the filter list: rsyes/rsno above.
inline QString rsfilterhelp() { return tr("Elements whose value lies inside a filter's range are hidden."); }
inline QString rsfiltersetfiles() { return tr("Filter sets (*.qflt);;All files (*)"); }
inline QString rssavefilterset() { return tr("Save filter set"); }
inline QString rsopenfilterset() { return tr("Open filter set"); }
inline QString rsaddfilterset() { return tr("Add filter set"); }
// Followed by the entry index in decimal.
// The log keeps the English text (forLog), the user reads the translation.
inline const char *const kerfilterindex = QT_TRANSLATE_NOOP("ustrings", "Error at index ");
inline QString erfilterindex(bool forLog = false) { return forLog ? fixed(kerfilterindex) : tr(kerfilterindex); }
inline const char *const kerfilternotanumber = QT_TRANSLATE_NOOP("ustrings", "Error at index %1: %2 is not a number (\"%3\"). Loading stopped here.");
inline QString erfilternotanumber(bool forLog = false) { return forLog ? fixed(kerfilternotanumber) : tr(kerfilternotanumber); }
inline const char *const kerfiltermoreerrors = QT_TRANSLATE_NOOP("ustrings", "Error at index %1: %2 more entries up to index %3 are missing or invalid and were skipped.");
inline QString erfiltermoreerrors(bool forLog = false) { return forLog ? fixed(kerfiltermoreerrors) : tr(kerfiltermoreerrors); }
inline const char *const kerreadfilterset = QT_TRANSLATE_NOOP("ustrings", "Unable to read the filter set %1: %2");
inline QString erreadfilterset(bool forLog = false) { return forLog ? fixed(kerreadfilterset) : tr(kerreadfilterset); }
inline QString ersavefilterset() { return tr("Unable to save the filter set %1: %2"); }
// %1 the file, %2 the largest size in MB.
inline const char *const kerfiltersettoolarge = QT_TRANSLATE_NOOP(
    "ustrings", "The file %1 is larger than %2 MB, too large for a filter set. Nothing was loaded.");
inline QString erfiltersettoolarge(bool forLog = false)
{
    return forLog ? fixed(kerfiltersettoolarge) : tr(kerfiltersettoolarge);
}
// %1 the count in the file, %2 the largest count.
inline const char *const kerfiltersettoomany = QT_TRANSLATE_NOOP(
    "ustrings",
    "The filter set counts %1 filters, more than the %2 a filter set can hold. Nothing was loaded.");
inline QString erfiltersettoomany(bool forLog = false)
{
    return forLog ? fixed(kerfiltersettoomany) : tr(kerfiltersettoomany);
}
inline const char *const kerfiltersetnotutf8 =
    QT_TRANSLATE_NOOP("ustrings", "%1 is not a text file in UTF-8");
inline QString erfiltersetnotutf8(bool forLog = false)
{
    return forLog ? fixed(kerfiltersetnotutf8) : tr(kerfiltersetnotutf8);
}
// "Open filter set..." on a file without a count: the current filters stay.
inline QString ernofilterset()
{
    return tr("%1 holds no filter set. The current filters are kept.");
}
// Saving into an existing file; the second text is added when its line ends or byte-order
// mark change.
inline QString rsreplacefilterset()
{
    return tr("The file %1 exists. Replace its filter set?");
}
inline QString rsrewrittenutf8()
{
    return tr("Its other sections and keys are kept, but it will be rewritten as UTF-8 with LF line ends.");
}
inline QString ernotliquid() { return tr("\"Not Liquid\" cannot be selected with filters: an element is hidden when its value lies inside a filter's range, and the filters for solids and for gases together would hide every element. No filter was added."); }

// --- chart ---
inline QString rsnone() { return tr("None"); }
inline QString rsugstrom() { return tr("ugstrom (u)"); }
inline QString rskelvin() { return tr("Kelvin (K)"); }
inline QString rselectrovolt() { return tr("electrovolt (eV)"); }
inline QString rspicometer() { return tr("picometer (pm)"); }
inline QString rskilojoulebyvolt() { return tr("kilojoule on mole (kJ.mol-1)"); }
// The electronegativity's "unit" in the property table: the scale its numbers belong to
// (rspaulingscale is the details page's wording).
inline QString rspaulingunit() { return QCoreApplication::translate("TPropertyInfo", "Pauling scale"); }
// An axis title: %1 the property, %2 its unit ("First ionisation energy (kJ/mol)").
inline QString rschartaxistitle() { return tr("%1 (%2)"); }
// The group of an element of the two rows below the table.
inline QString rsnogroup() { return tr("No group (row below the table)"); }
// Tooltip of a point: %1 the element's name, %2 and %4 the X and Y properties, %3 and %5
// the element's values with their units.
inline QString rschartpointtip() { return tr("%1\n%2: %3\n%4: %5"); }
inline QString rssavepicture() { return tr("Save picture"); }
inline QString rspicturefiles() { return tr("PNG image (*.png);;SVG image (*.svg)"); }
// Title inside a saved SVG picture: %1 the Y property, %2 the X property.
inline QString rschartpicturetitle() { return tr("%1 against %2"); }
inline QString ersavepicture() { return tr("Unable to save the picture %1: %2"); }
inline QString erpicturesuffix() { return tr("the name must end in .png or .svg"); }
inline QString erpicturerender() { return tr("the chart could not be drawn"); }
// Saving or printing the picture of the periodic table.
inline QString ertablepicturerender() { return tr("the table could not be drawn"); }
// %1 the PDF file chosen in the print dialog, %2 the reason.
inline QString erprintpdf() { return tr("Unable to save the PDF file %1: %2"); }
inline QString erprinttable() { return tr("Unable to print the table: the printer could not be started."); }
// Tooltip of a range expression that is not valid, followed by the log's error lines:
// %1 the position of the first wrong character, counted from 1.
inline QString errangetip()
{
    return tr("The range is not valid at character %1; the chart keeps the last valid range.");
}

// --- options, discoverers, about, export ---
// Article base address of the encyclopedia; a discoverer's article is this + the name.
inline QString rswikipediaaddr() { return tr("https://en.wikipedia.org/wiki/"); }
// One line of the discoverer window: name, symbol, year.
inline QString rsdiscoveredelement() { return tr("%1 (%2) in %3"); }
inline QString erexportfolder() { return tr("Unable to create the folder %1: %2"); }
inline QString erexportread() { return tr("Unable to read the file %1: %2"); }
inline QString erexportfile() { return tr("Unable to write the file %1: %2"); }

// --- mass calculator ---
// The report lines (up to rsgrpcharge) use fixed(); the dialog texts after them tr().
inline QString rsanalysing() { return fixed("Analysing the string \"%1\"..."); }
inline QString rsalreadyincorporated() { return fixed("L'élément %1 a déja été incorporé ! Simplifiez votre formule..."); }
inline QString rsmolarmassline() { return fixed("%1 %2 / Masse Molaire pour un : %3, soit : %4"); }
inline QString rsradioactive() { return fixed(" (Artificial et/or radioactive!)"); }
inline QString rscharerror() { return fixed("-- Erreur au caractère %1"); }
inline QString rstotalitems() { return fixed("A total of %1 differents items have been found."); }
inline QString rstotalatoms() { return fixed("A total of %1 atoms have been found."); }
inline QString rsfinalresult() { return fixed("Résultat final : %1"); }
// The grouped analysis's report lines (after the indent), fixed like the lines above. %1 a
// character position.
inline QString ergrpunknown()
{
    return fixed("-- Error at character %1: unknown symbol \"%2\"");
}
inline QString ergrpchar()
{
    return fixed("-- Error at character %1: unexpected character");
}
inline QString ergrpnumber()
{
    return fixed("-- Error at character %1: a number must follow a symbol, a closing bracket or a hydrate dot");
}
inline QString ergrpunclosed()
{
    return fixed("-- Error at character %1: this bracket is never closed");
}
inline QString ergrpunopened()
{
    return fixed("-- Error at character %1: this closing bracket has no opening bracket");
}
// %2 the position of the opening bracket.
inline QString ergrpmismatch()
{
    return fixed("-- Error at character %1: this bracket does not match the one at character %2");
}
inline QString ergrpdotinside()
{
    return fixed("-- Error at character %1: a hydrate part cannot start inside brackets");
}
inline QString ergrpwhole()
{
    return fixed("-- Error at character %1: counts are whole numbers");
}
inline QString ergrpzero()
{
    return fixed("-- Error at character %1: a count is at least 1");
}
// %2 the most atoms of one element.
inline QString ergrptoolarge()
{
    return fixed("-- Error at character %1: more than %2 atoms of one element, left out");
}
inline QString ergrpchargeplace()
{
    return fixed("-- Error at character %1: a charge can only end the formula");
}
inline QString ergrpchargeform()
{
    return fixed(
        "-- Error at character %1: a charge is written as a sign with an optional number, as in ^2- or +");
}
inline QString ergrpnoelement()
{
    return fixed("-- Error: the formula holds no element");
}
// %1 the charge as typed, %2 its position.
inline QString rsgrpcharge()
{
    return fixed("Charge %1 at character %2: not counted in the mass");
}
inline QString rsconfirmoverwrite() { return tr("Are you sure you want to overwrite %1?"); }
inline QString ersavereport() { return tr("Unable to save the report to %1: %2"); }
inline QString rsformulacut()
{
    return tr("A formula holds at most %1 characters: what did not fit was left out.");
}
inline QString rsformulaerrors()
{
    return tr("formula has errors: partial mass");
}
// Composition table and amounts of the calculator window.
inline QString rsformulaunits()
{
    return tr("%1 formula units");
}

// --- console window and memory status ---
inline QString rsconsolecaption() { return tr("Console"); }
inline QString rsheapcaption() { return tr("Heap Status"); }
inline QString rsheapresident() { return tr("Resident memory: %1"); }
inline QString rsheappeak() { return tr("Peak resident memory: %1"); }
inline QString rsheapwindows() { return tr("Windows open: %1"); }
inline QString rsheapunknown() { return tr("not available"); }
inline QString rssavelog() { return tr("Save console log"); }
inline QString rstextfiles() { return tr("Text files (*.txt);;All files (*)"); }
inline QString ersavelog() { return tr("Unable to save the console log to %1: %2"); }

// --- quiz ---
inline QString rsquizsymboltoname() { return tr("Symbol to name"); }
inline QString rsquiznametosymbol() { return tr("Name to symbol"); }
inline QString rsquizclickintable() { return tr("Click the element in the table"); }
inline QString rsquizhighervalue() { return tr("Which has the higher value?"); }
inline QString rsquizfirst20() { return tr("Elements 1 to 20 (H to Ca)"); }
inline QString rsquizfirst56() { return tr("Elements 1 to 56 (H to Ba)"); }
inline QString rsquizall() { return tr("All 112 elements (H to Cn)"); }
// Questions: %1 a symbol; %1 a name; %1 a name; %1 a property ("melting point"), %2 and %3
// the two elements.
inline QString rsquizsymbolquestion() { return tr("Which element has the symbol %1?"); }
inline QString rsquiznamequestion() { return tr("What is the symbol of %1?"); }
inline QString rsquiztablequestion() { return tr("Click %1 in the periodic table."); }
inline QString rsquizhigherquestion() { return tr("Which has the higher %1: %2 or %3?"); }
// An element named with its symbol: %1 the name, %2 the symbol.
inline QString rsquiznamesymbol() { return tr("%1 (%2)"); }
// An element with its value: %1 the name, %2 the value and its unit.
inline QString rsquizelementvalue() { return tr("%1: %2"); }
// The two values of a "higher" question, one after the other.
inline QString rsquiztwovalues() { return tr("%1; %2"); }
inline QString rsquizright() { return tr("Right!"); }
// %1 the right answer.
inline QString rsquizwrong() { return tr("Wrong. The right answer is %1."); }
// One mistake: %1 the question, %2 the answer given, %3 the right answer.
inline QString rsquizmistake() { return tr("%1 Your answer: %2. Right answer: %3."); }
// Why the best-score file is damaged: %1 a line number; %1 the score, %2 the key, %3 its
// section, %4 the highest score.
inline QString erquiznottext() { return tr("it is not UTF-8 text"); }
inline QString erquizline() { return tr("line %1 is not a section, a key or a comment"); }
inline QString erquizscore() { return tr("the score \"%1\" of %2 in [%3] is not a whole number from 0 to %4"); }

// %1 the best-score file, %2 why it cannot be read.
inline QString rsquizreplace()
{
    return tr("The best scores in %1 cannot be read: %2.\n\nReplace the file with the best scores "
              "since the program started? What it holds now will be lost.");
}
inline QString erquizsave() { return tr("Unable to save the best scores to %1: %2"); }

// --- elements database tab ---
inline QString rsdbnumber() { return tr("No."); }
inline QString rsdbsymbol() { return tr("Symbol"); }
inline QString rsdbname() { return tr("Name"); }
inline QString rsdbfamily() { return tr("Family"); }
inline QString rsdbblock() { return tr("Block"); }
inline QString rsdbmass() { return tr("Mass"); }
inline QString rsdbyear() { return tr("Discovery year"); }
inline QString rsdbdiscoverers() { return tr("Discoverers"); }
inline QString rsdbmelting() { return tr("Melting point"); }
inline QString rsdbboiling() { return tr("Boiling point"); }
inline QString rsdbaffinity() { return tr("Electron affinity"); }
inline QString rsdbconfiguration() { return tr("Electron configuration"); }
inline QString rsdbcovalent() { return tr("Covalent radius"); }
inline QString rsdbvanderwaals() { return tr("Van der Waals radius"); }
inline QString rsdbionisation1() { return tr("First ionisation energy"); }
inline QString rsdbionisation2() { return tr("Second ionisation energy"); }
inline QString rsdbionisation3() { return tr("Third ionisation energy"); }
inline QString rsdbelectronegativity() { return tr("Electronegativity"); }
inline QString rsdbhalflife() { return tr("Half-life"); }
inline QString rsdbexportcaption() { return tr("Export elements as CSV"); }
inline QString rscsvfiles() { return tr("CSV files (*.csv);;All files (*)"); }
inline QString erdbexport() { return tr("Unable to write %1: %2"); }

// --- comparison of elements ---
inline QString rscompareatomicnumber() { return tr("Atomic number"); }
// Read by assistive tools for the marked cell of a row.
inline QString rscomparehighest() { return tr("Highest value of the compared elements"); }
// --- display units ---
inline QString rscelsius() { return tr("degree Celsius (°C)"); }
inline QString rsfahrenheit() { return tr("degree Fahrenheit (°F)"); }
// A gradient legend's explanation when the values are shown in another unit than the
// stored one: %1 the unit in words ("degree Celsius (°C)").
inline QString rsmeltingptdetailsin() { return tr("Melting points are represented with a gradient of the values in %1."); }
inline QString rsboilingptdetailsin() { return tr("Boiling points are represented with a gradient of the values in %1."); }
inline QString rselecaffinitydetailsin() { return tr("Electron affinities are represented with a gradient of the values in %1."); }
inline QString rsfiedetailsin() { return tr("First ionisation energies are represented with a gradient of the values in %1."); }
inline QString rssiedetailsin() { return tr("Second ionisation energies are represented with a gradient of the values in %1."); }
inline QString rstiedetailsin() { return tr("Third ionisation energies are represented with a gradient of the values in %1."); }

// clang-format on

} // namespace ustrings
