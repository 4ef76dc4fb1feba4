// The translations: the embedded French one turns captions and texts French, the English
// one shows the code's texts in correct English (the code keeps them as they are); report
// lines, export files, filter sets and log lines stay as they are in every language; every
// entry of each .ts file is finished and keeps its source's placeholders, each .ts file
// holds every text of the code, and the program starts in a French environment with its
// log unchanged.
#include "testmain.h"
#include "testprogram.h"

#include "app/uStartup.h"
#include "base/uConsoleLog.h"
#include "base/uQtCompat.h"
#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "data/uElements.h"
#include "data/uExport.h"
#include "data/uFilterSet.h"
#include "data/uIniDocument.h"
#include "data/uSortItems.h"
#include "masscalc/frmMassCalculator.h"
#include "masscalc/uFormula.h"
#include "text/ustrings.h"
#include "ui/frmAbout.h"
#include "ui/frmFamilyLegend.h"
#include "ui/frmFilterPage.h"
#include "ui/frmGradientLegend.h"
#include "ui/frmListPage.h"
#include "ui/frmOptions.h"
#include "ui/uPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <csignal>

namespace {

const QString kTsFolder = QStringLiteral(QUELVARA_SOURCE_DIR "/translations/");
const QStringList kLanguages = {QStringLiteral("fr"), QStringLiteral("en")};

QString tsFile(const QString &language)
{
    return kTsFolder + QStringLiteral("quelvara_") + language + QStringLiteral(".ts");
}

struct TMessage {
    QString Context;
    QString Source;
    QString Translation;
    QString Type; // the translation's type attribute: empty when finished
    int Line = 0;
    QString where() const { return QStringLiteral("%1 line %2 \"%3\"").arg(Context).arg(Line).arg(Source); }
};

// Every message of a .ts file, in order; `error` receives a parse error.
QVector<TMessage> readTs(const QString &fileName, QString *error)
{
    QVector<TMessage> messages;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = fileName + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = TMessage();
            current.Context = context;
            current.Line = int(xml.lineNumber());
        } else if (name == QLatin1String("source")) {
            current.Source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.Type = xml.attributes().value(QLatin1String("type")).toString();
            current.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.append(current);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1:%2: %3").arg(fileName).arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

// The %1 .. %99 markers of a text, sorted, each once.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2})"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(0));
    QStringList list = found.values();
    list.sort();
    return list;
}

// Accelerator markers: '&' not part of "&&".
int accelerators(const QString &text)
{
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++count;
    }
    return count;
}

QString leadingBlanks(const QString &text)
{
    int n = 0;
    while (n < text.size() && text[n].isSpace())
        ++n;
    return text.left(n);
}

QString trailingBlanks(const QString &text)
{
    int n = 0;
    while (n < text.size() && text[text.size() - 1 - n].isSpace())
        ++n;
    return text.right(n);
}

// The text's last visible character when it is one of : ! ? or the full stop of a sentence
// (an ellipsis counts as one; the dot of a one-word abbreviation such as "No." does not).
QChar finalPunctuation(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QChar();
    const QChar last = trimmed.back();
    if (last == QLatin1Char('.'))
        return trimmed.contains(QLatin1Char(' ')) || trimmed.endsWith(QLatin1String("...")) ? last : QChar();
    return QStringLiteral(":!?").contains(last) ? last : QChar();
}

using testsupport::TRun;

// Runs the program with `language` as LANG and LC_ALL until it is ready, then ends it with
// SIGTERM.
TRun runProgram(const QString &language, const QString &home)
{
    QProcessEnvironment env = testsupport::programEnvironment(home);
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), language);
    env.insert(QStringLiteral("LC_ALL"), language);
    TRun result = testsupport::runProgram(env, testsupport::endTerm);
    result.finished = result.finished && !result.crashed;
    for (QString &line : result.lines)
        line.replace(home, QStringLiteral("<HOME>"));
    return result;
}

QString readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The report lines of a few analyses: element lines, a repeat, an error, a radioactive
// element, the summary.
QStringList reportLines()
{
    QStringList lines;
    for (const char *formula : {"H2O", "NaCl", "HH", "Tc2x"}) {
        const TFormulaAnalysis analysis = AnalyseFormula(QByteArray(formula), !lines.isEmpty());
        lines << analysis.Lines << FormulaSummary(analysis);
    }
    for (const char *formula :
         {"CuSO4.5H2O", "CaSO4.0.5H2O", "[Cu(NH3)4)Xx^2-", "H0 3 ", "+", "(H9999)999999999999"}) {
        const TGroupedFormulaAnalysis analysis = AnalyseGroupedFormula(QByteArray(formula), true);
        lines << analysis.Lines << GroupedFormulaSummary(analysis);
    }
    return lines;
}

const QLocale kFrance(QLocale::French, QLocale::France);
const QLocale kEngland(QLocale::English, QLocale::UnitedKingdom);

// The language a test row names: "" for none (the code's own texts), "en", "fr".
QString install(const QString &language)
{
    RemoveTranslators();
    if (language.isEmpty())
        return QString();
    return InstallTranslators(language == QLatin1String("fr") ? kFrance : kEngland);
}

// A filter set holding one filter of every kind, as saved to a file.
QByteArray filterSetText()
{
    ElemList->ClearFilters();
    for (int kind = 0; kind < FilterKindCount; ++kind) {
        TFilter f;
        f.Kind = TFilterKind(kind);
        f.Min = kind;
        f.Max = kind + 0.5;
        f.DispUnknow = kind % 2 == 0;
        ElemList->AddFilter(f);
    }
    IniDocument doc;
    FilterSet::Write(doc, *ElemList);
    QByteArray text = doc.toBytes();
    // The filter dump of the debug menu goes to the log.
    text += ElemList->FilterListText().toUtf8();
    ElemList->ClearFilters();
    return text;
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        InitElementList();
        QVERIFY(ElemList);
    }

    void cleanup() { RemoveTranslators(); }

    void frenchCaptionsAndTexts()
    {
        QCOMPARE(InstallTranslators(kFrance), QStringLiteral("fr"));
        // Captions (tr() in the windows, context = class name).
        QCOMPARE(QCoreApplication::translate("TTableForm", "List"), QStringLiteral("Liste"));
        QCOMPARE(QCoreApplication::translate("TTableForm", "E&xit"), QStringLiteral("&Quitter"));
        QCOMPARE(QCoreApplication::translate("TFilterPage", "Filter"), QStringLiteral("Filtre"));
        // Texts (ustrings).
        QCOMPARE(ustrings::rsunknown(), QStringLiteral("Inconnu"));
        QCOMPARE(ustrings::rsError(), QStringLiteral("Erreur"));
        QCOMPARE(ustrings::rsdiscoinby().arg(1808).arg(QStringLiteral("Humphry Davy")),
                 QStringLiteral("Cet élément a été découvert en 1808 par Humphry Davy."));
        QCOMPARE(FamilyName(atNobleGas), QStringLiteral("Gaz noble"));
        // A real window built while the translator is installed.
        TAboutBox about;
        QCOMPARE(about.windowTitle(), QStringLiteral("À propos"));
    }

    void qtOwnTextsInFrench()
    {
        const QString qtFile =
            QtLibraryPath(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm");
        if (!QFileInfo::exists(qtFile))
            QSKIP("Qt's French translation is not installed (Debian: qttranslations5-l10n)");
        QCOMPARE(InstallTranslators(kFrance), QStringLiteral("fr"));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    }

    void otherLanguagesGetEnglish_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::newRow("fr_FR") << "fr_FR"
                               << "fr";
        QTest::newRow("fr_CA") << "fr_CA"
                               << "fr";
        QTest::newRow("fr_BE") << "fr_BE"
                               << "fr";
        QTest::newRow("en_US") << "en_US"
                               << "en";
        QTest::newRow("en_GB") << "en_GB"
                               << "en";
        QTest::newRow("de_DE") << "de_DE"
                               << "en";
        QTest::newRow("C") << "C"
                           << "en";
    }

    void otherLanguagesGetEnglish()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QCOMPARE(InstallTranslators(QLocale(name)), language);
        const bool french = language == QLatin1String("fr");
        QCOMPARE(ustrings::rsunknown(), french ? QStringLiteral("Inconnu") : QStringLiteral("Unknown"));
        QCOMPARE(FamilyName(atAlkaline),
                 french ? QStringLiteral("Métal alcalin") : QStringLiteral("Alkali metal"));
    }

    // What the user reads, in English and in French, where the code's own text is wrong
    // English or wrong chemistry (and a few that were right, which must stay so).
    void captions_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        auto row = [](const char *context, const char *source, const char *english, const char *french) {
            QTest::addRow("%s %s", context, source)
                << QString::fromUtf8(context) << QString::fromUtf8(source) << QString::fromUtf8(english)
                << QString::fromUtf8(french);
        };
        row("ustrings", "Alkaline", "Alkali metal", "Métal alcalin");
        row("ustrings", "Alkalie metal", "Alkaline-earth metal", "Métal alcalino-terreux");
        row("ustrings", "Rare earth", "Rare-earth metal (lanthanide)", "Terre rare (lanthanide)");
        row("ustrings", "Transition metal", "Transition metal", "Métal de transition");
        row("ustrings", "ugstrom (u)", "unified atomic mass unit (u)", "unité de masse atomique unifiée (u)");
        row("ustrings", "Mass are repesented with a gradient of the values in ugstrom (u).",
            "Masses are represented by a gradient of the values in unified atomic mass units (u).",
            "Les masses sont représentées par un dégradé des valeurs en unités de masse atomique unifiées "
            "(u).");
        row("ustrings", "Unknow electronic configuration and distribution",
            "Unknown electron configuration and distribution",
            "Configuration et distribution électroniques inconnues");
        row("ustrings", "Unknown", "Unknown", "Inconnu");
        row("ustrings", "kilojoule on mole (kJ.mol-1)", "kilojoule per mole (kJ/mol)",
            "kilojoule par mole (kJ/mol)");
        row("TListPage", "Short by (change the second column display):",
            "Sort by (also sets the third column):", "Trier par (modifie aussi la troisième colonne)\u00a0:");
        row("TListPage", "Unknow electronic distribution", "Unknown electron distribution",
            "Distribution électronique inconnue");
        row("TLegendFamilyForm", "Alkalines", "Alkali metals", "Métaux alcalins");
        row("TLegendFamilyForm", "Alkalie metals", "Alkaline-earth metals", "Alcalino-terreux");
        // The docked legend's column is narrow: the rare earths it shows are the lanthanides.
        row("TLegendFamilyForm", "Rare earth", "Lanthanides", "Lanthanides");
        row("TChartPage", "Alkalines", "Alkali metals", "Métaux alcalins");
        row("TChartPage", "Alkalie metals", "Alkaline-earth metals", "Métaux alcalino-terreux");
        row("TChartPage", "Rare earths", "Rare-earth metals (lanthanides)", "Terres rares (lanthanides)");
        row("TOptionsForm", "Alkaline", "Alkali metal", "Alcalin");
        row("TOptionsForm", "Alkalie metal", "Alkaline earth", "Alcalino-terreux");
        row("TOptionsForm", "Rare earth", "Lanthanide", "Lanthanide");
        row("TGradientLegendForm", "Non applyable", "Not applicable", "Non applicable");
        row("TFilterPage", "Celcius", "Celsius", "Celsius");
        row("TMassCalcForm",
            "For sodium chloridrate: ", "For sodium chloride: ", "Pour le chlorure de sodium\u00a0: ");
    }

    void captions()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, english);
        QFETCH(QString, french);
        const QByteArray c = context.toUtf8(), t = source.toUtf8();
        QCOMPARE(InstallTranslators(kEngland), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate(c.constData(), t.constData()), english);
        QCOMPARE(InstallTranslators(kFrance), QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate(c.constData(), t.constData()), french);
    }

    // The same texts in the windows themselves.
    void windowCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("familyName");
        QTest::addColumn<QString>("alkaliLegend");
        QTest::addColumn<QString>("earthLegend");
        QTest::addColumn<QString>("massInfo");
        QTest::addColumn<QString>("notApplicable");
        QTest::addColumn<QString>("sortBy");
        // clang-format off
        QTest::addRow("English")
            << "en"
            << "Alkaline-earth metal"
            << "Alkali metals"
            << "Alkaline-earth metals"
            << "Masses are represented by a gradient of the values in unified atomic mass units (u)."
            << "Not possible to ionise any further"
            << "Sort by (also sets the third column):";
        QTest::addRow("French")
            << "fr"
            << "Métal alcalino-terreux"
            << "Métaux alcalins"
            << "Alcalino-terreux"
            << "Les masses sont représentées par un dégradé des valeurs en unités de masse "
               "atomique unifiées (u)."
            << "Ionisation supplémentaire impossible"
            << "Trier par (modifie aussi la troisième colonne)\u00a0:";
        // Without a translator the code's own texts, which files and logs keep.
        QTest::addRow("code") << ""
                              << "Alkalie metal"
                              << "Alkalines"
                              << "Alkalie metals"
                              << "Mass are repesented with a gradient of the values in ugstrom (u)."
                              << "Not possible to ionise any further"
                              << "Short by (change the second column display):";
    }

    void windowCaptions()
    {
        QFETCH(QString, language);
        QFETCH(QString, familyName);
        QFETCH(QString, alkaliLegend);
        QFETCH(QString, earthLegend);
        QFETCH(QString, massInfo);
        QFETCH(QString, notApplicable);
        QFETCH(QString, sortBy);
        QCOMPARE(install(language), language);
        QCOMPARE(FamilyName(atAlkalieMetal), familyName);
        TLegendFamilyForm family;
        QCOMPARE(family.findChild<QLabel *>(QStringLiteral("lbAlkalines"))->text(), alkaliLegend);
        QCOMPARE(family.findChild<QLabel *>(QStringLiteral("lbAlkalieMetals"))->text(), earthLegend);
        TGradientLegendForm gradient;
        gradient.SetLayout(2);
        QCOMPARE(gradient.lbInfo->text(), massInfo);
        gradient.SetLayout(10);
        QCOMPARE(gradient.lbNonAppl->text(), notApplicable);
        QWidget sheet;
        TListPage list(nullptr, &sheet);
        QCOMPARE(list.lbSortBy->text(), sortBy);
    }

    // The calculator in French: its new controls are translated and nothing is cut off;
    // the report stays as in English.
    void calculatorInFrench()
    {
        QCOMPARE(InstallTranslators(kFrance), QStringLiteral("fr"));
        TMassCalcForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.cbGroups->text(), QStringLiteral("&Groupes et hydrates"));
        QCOMPARE(form.lbAmount->text(), QStringLiteral("&Quantité\u00a0:"));
        form.cbGroups->setChecked(true);
        form.Edit->setText(QStringLiteral("CaSO4.0.5H2O"));
        form.btnGo->click();
        QVERIFY(form.Memo->toPlainText().contains(
            QStringLiteral("-- Error at character 7: counts are whole numbers")));
        QVERIFY(form.lbFormulaUnits->text().endsWith(QStringLiteral(" unités formulaires")));
        QCoreApplication::processEvents();
        const QSize minimum = form.layout()->totalMinimumSize();
        QVERIFY(minimum.width() <= form.width() && minimum.height() <= form.height());
        for (QAbstractButton *b : form.findChildren<QAbstractButton *>())
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->objectName()));
        for (QLabel *l : form.findChildren<QLabel *>())
            if (l->isVisible() && !l->text().contains(QLatin1Char('\n')))
                QVERIFY2(l->fontMetrics().horizontalAdvance(l->text().remove(QLatin1Char('&'))) <=
                             l->contentsRect().width(),
                         qPrintable(l->objectName()));
    }

    // The items of the table's layout list, the list's sort box (and its third column's
    // captions) and the filter editor's kind list, whether a caption is the list's own or
    // the property table's.
    void controlItems_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("layouts");
        QTest::addColumn<QStringList>("sortItems");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("filterKinds");
        QTest::addRow("English")
            << "en"
            << QStringList{"Standard (electron blocks)", "Family", "Mass", "Discovery year", "Melting point",
                           "Boiling point", "Electron affinity", "Covalent radius", "Van der Waals radius",
                           "First ionisation energy", "Second ionisation energy", "Third ionisation energy",
                           "Electronegativity", "Known in year", "State of matter at temperature"}
            << QStringList{"Atomic number", "Alphabetically (Name)", "Alphabetically (Symbol)", "Discovery year",
                           "Mass", "Melting point", "Boiling point", "Electron affinity", "Covalent radius",
                           "Van der Waals radius", "First ionisation energy", "Second ionisation energy",
                           "Third ionisation energy", "Electronegativity"}
            << QStringList{"Name", "Name", "Name", "Discovery", "Mass", "Melting point", "Boiling point",
                           "Electron affinity", "Covalent radius", "Van der Waals radius",
                           "First ionisation energy", "Second ionisation energy", "Third ionisation energy",
                           "Electronegativity"}
            << QStringList{"Discovery date", "Mass", "Electron affinity", "Melting point", "Boiling point",
                           "Covalent radius", "Van der Waals radius", "First ionisation energy",
                           "Second ionisation energy", "Third ionisation energy", "Electronegativity"};
        // clang-format on
        const QStringList frenchProperties = {"Masse",
                                              "Point de fusion",
                                              "Point d'ébullition",
                                              "Affinité électronique",
                                              "Rayon covalent",
                                              "Rayon de Van der Waals",
                                              "Énergie de première ionisation",
                                              "Énergie de deuxième ionisation",
                                              "Énergie de troisième ionisation",
                                              "Électronégativité"};
        QStringList frenchLayouts = {"Standard (blocs électroniques)", "Famille", "Année de découverte"};
        frenchLayouts.insert(2, frenchProperties.first());
        frenchLayouts += frenchProperties.mid(1);
        frenchLayouts += QStringList{"Connus en une année donnée", "État physique à une température donnée"};
        QStringList frenchFilterKinds = {"Date de découverte", "Masse", "Affinité électronique",
                                         "Point de fusion", "Point d'ébullition"};
        frenchFilterKinds += frenchProperties.mid(4);
        QTest::addRow("French") << "fr" << frenchLayouts
                                << QStringList{"Numéro atomique", "Ordre alphabétique (nom)",
                                               "Ordre alphabétique (symbole)", "Année de découverte"} +
                                       frenchProperties
                                << QStringList{"Nom", "Nom", "Nom", "Découverte"} + frenchProperties
                                << frenchFilterKinds;
    }
    void controlItems()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, layouts);
        QFETCH(QStringList, sortItems);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, filterKinds);
        QCOMPARE(install(language), language);
        QStringList shown;
        for (int layout = 0; layout < LayoutCount; ++layout)
            shown << LayoutCaption(layout);
        QCOMPARE(shown, layouts);
        QWidget listSheet, filterSheet;
        TListPage list(nullptr, &listSheet);
        TFilterPage filters(nullptr, &filterSheet);
        auto items = [](const QComboBox *box) {
            QStringList texts;
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
            return texts;
        };
        QCOMPARE(items(list.cbxSort), sortItems);
        shown.clear();
        for (int item = 0; item < SortItemCount; ++item)
            shown << SortColumnCaption(item);
        QCOMPARE(shown, columns);
        QCOMPARE(items(filters.cbFilterKind), filterKinds);
    }

    void englishWithoutTranslator()
    {
        QCOMPARE(InstallTranslators(kFrance), QStringLiteral("fr"));
        QCOMPARE(ustrings::rsunknown(), QStringLiteral("Inconnu"));
        RemoveTranslators();
        QCOMPARE(QCoreApplication::translate("TTableForm", "List"), QStringLiteral("List"));
        QCOMPARE(ustrings::rsunknown(), QStringLiteral("Unknown"));
        QCOMPARE(FamilyName(atNobleGas), QStringLiteral("Noble gas"));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        TAboutBox about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    }

    // The test programs run with LC_ALL=C (testmain.h): the system locale is C there, and the
    // texts stay English.
    void systemLocaleOfTheTests()
    {
        QCOMPARE(QLocale::system().language(), QLocale::C);
        QCOMPARE(InstallTranslators(), QStringLiteral("en"));
        QCOMPARE(ustrings::rsunknown(), QStringLiteral("Unknown"));
        QCOMPARE(ustrings::rsugstrom(), QStringLiteral("unified atomic mass unit (u)"));
    }

    void reportLinesStayAsTheyAre()
    {
        const QStringList english = reportLines();
        QCOMPARE(InstallTranslators(kEngland), QStringLiteral("en"));
        QCOMPARE(reportLines(), english);
        QCOMPARE(InstallTranslators(kFrance), QStringLiteral("fr"));
        const QStringList french = reportLines();
        QCOMPARE(french, english);
        QVERIFY(english.contains(QStringLiteral("Analysing the string \"H2O\"...")));
        QCOMPARE(ustrings::rsfinalresult(), QStringLiteral("Résultat final : %1"));
        QCOMPARE(ustrings::rstotalatoms(), QStringLiteral("A total of %1 atoms have been found."));
    }

    void exportFilesStayAsTheyAre()
    {
        const QString codeDir = m_tmp.path() + QStringLiteral("/export-code/");
        const QString englishDir = m_tmp.path() + QStringLiteral("/export-en/");
        const QString frenchDir = m_tmp.path() + QStringLiteral("/export-fr/");
        QCOMPARE(ExportElementData(codeDir), QString());
        QCOMPARE(InstallTranslators(kEngland), QStringLiteral("en"));
        QCOMPARE(ExportElementData(englishDir), QString());
        QCOMPARE(InstallTranslators(kFrance), QStringLiteral("fr"));
        QCOMPARE(ExportElementData(frenchDir), QString());
        // One element of every family: the Family= values are the stored ones.
        const QStringList families = {"Alkaline",         "Rare earth",  "Non-metal",
                                      "Alkalie metal",    "Other metal", "Halogen",
                                      "Transition metal", "Noble gas",   "Metalloid"};
        for (const char *symbol : {"Li", "Ce", "H", "Be", "Al", "F", "Fe", "Ne", "B", "U"}) {
            const QString stored = readAll(ExportFileName(codeDir, QLatin1String(symbol)));
            QVERIFY2(!stored.isEmpty(), symbol);
            QCOMPARE(readAll(ExportFileName(englishDir, QLatin1String(symbol))), stored);
            QCOMPARE(readAll(ExportFileName(frenchDir, QLatin1String(symbol))), stored);
            const QRegularExpressionMatch family =
                QRegularExpression(QStringLiteral("\nFamily=([^\n]*)\n")).match(stored);
            QVERIFY2(family.hasMatch() && families.contains(family.captured(1)), symbol);
        }
        QVERIFY(readAll(ExportFileName(codeDir, QStringLiteral("Li")))
                    .contains(QStringLiteral("\nFamily=Alkaline\n")));
        QVERIFY(readAll(ExportFileName(codeDir, QStringLiteral("Be")))
                    .contains(QStringLiteral("\nFamily=Alkalie metal\n")));
    }

    // Filter-set files and the filter dump of the log are the same in every language.
    void filterSetsStayAsTheyAre()
    {
        const QByteArray stored = filterSetText();
        QVERIFY(stored.contains("Kind0="));
        QCOMPARE(InstallTranslators(kEngland), QStringLiteral("en"));
        QCOMPARE(filterSetText(), stored);
        QCOMPARE(InstallTranslators(kFrance), QStringLiteral("fr"));
        QCOMPARE(filterSetText(), stored);
    }

    void logLinesStayAsTheyAre()
    {
        auto logOf = [] {
            testsupport::LogCapture capture;
            DebugResetLineState();
            const int indent = LogIndent;
            LogReady();
            LogShutdown();
            LogIndent = indent;
            return capture.text().remove(QRegularExpression(QStringLiteral("\\[\\d\\d:\\d\\d:\\d\\d\\] ")));
        };
        const QString english = logOf();
        QCOMPARE(InstallTranslators(kEngland), QStringLiteral("en"));
        QCOMPARE(logOf(), english);
        QCOMPARE(InstallTranslators(kFrance), QStringLiteral("fr"));
        QCOMPARE(logOf(), english);
        QVERIFY(english.contains(QStringLiteral("-- Application is now ready and running...")));
    }

    void everyMessageFinished_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyMessageFinished()
    {
        QFETCH(QString, language);
        QString error;
        const QVector<TMessage> messages = readTs(tsFile(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(messages.size() > 300);
        QSet<QString> seen;
        for (const TMessage &m : messages) {
            QVERIFY2(m.Type.isEmpty(), qPrintable(m.Type + QStringLiteral(": ") + m.where()));
            QVERIFY2(!m.Translation.isEmpty(), qPrintable(QStringLiteral("empty: ") + m.where()));
            const QString key = m.Context + QLatin1Char('\n') + m.Source;
            QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("twice: ") + m.where()));
            seen.insert(key);
        }
        // The report lines are not in the catalogue at all.
        QVERIFY(!seen.contains(QStringLiteral("ustrings\nRésultat final : %1")));
        QVERIFY(!seen.contains(QStringLiteral("ustrings\nAnalysing the string \"%1\"...")));
    }

    void translationsKeepTheirSourcesShape_data() { everyMessageFinished_data(); }

    void translationsKeepTheirSourcesShape()
    {
        QFETCH(QString, language);
        QString error;
        const QVector<TMessage> messages = readTs(tsFile(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const TMessage &m : messages) {
            const QString &s = m.Source, &t = m.Translation;
            QVERIFY2(placeholders(s) == placeholders(t),
                     qPrintable(QStringLiteral("placeholders: ") + m.where() + QStringLiteral(" -> ") + t));
            QVERIFY2(accelerators(s) == accelerators(t),
                     qPrintable(QStringLiteral("accelerator: ") + m.where() + QStringLiteral(" -> ") + t));
            QVERIFY2(leadingBlanks(s) == leadingBlanks(t) && trailingBlanks(s) == trailingBlanks(t),
                     qPrintable(QStringLiteral("blanks: ") + m.where() + QStringLiteral(" -> ") + t));
            QVERIFY2(finalPunctuation(s) == finalPunctuation(t),
                     qPrintable(QStringLiteral("punctuation: ") + m.where() + QStringLiteral(" -> ") + t));
            QVERIFY2(s.count(QLatin1Char('\n')) == t.count(QLatin1Char('\n')),
                     qPrintable(QStringLiteral("line breaks: ") + m.where() + QStringLiteral(" -> ") + t));
        }
    }

    // lupdate over the code finds no text the .ts file lacks (and the .ts file keeps no text
    // the code dropped): after adding texts, run tools/update-translations.sh and translate.
    void catalogueMatchesTheCode()
    {
        const QString lupdate = QtLibraryPath(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
        if (!QFileInfo(lupdate).isExecutable())
            QSKIP("lupdate is not installed (Debian: qttools5-dev-tools)");
        const QString fresh = m_tmp.path() + QStringLiteral("/fresh_fr.ts");
        QProcess process;
        process.setWorkingDirectory(QStringLiteral(QUELVARA_SOURCE_DIR));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(lupdate,
                      {QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral("-no-obsolete"), QStringLiteral("-silent"),
                       QStringLiteral("app"), QStringLiteral("data"), QStringLiteral("text"),
                       QStringLiteral("ui"), QStringLiteral("masscalc"), QStringLiteral("-ts"), fresh});
        QVERIFY(process.waitForFinished(120000));
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 process.readAll().constData());
        QString error;
        auto keys = [&error](const QString &fileName) {
            QSet<QString> set;
            for (const TMessage &m : readTs(fileName, &error))
                set.insert(m.Context + QStringLiteral(" \"") + m.Source + QLatin1Char('"'));
            return set;
        };
        const QSet<QString> code = keys(fresh);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const QString &language : kLanguages) {
            const QSet<QString> catalogue = keys(tsFile(language));
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QStringList missing = (code - catalogue).values(), stale = (catalogue - code).values();
            missing.sort();
            stale.sort();
            QVERIFY2(missing.isEmpty(),
                     qPrintable(language + QStringLiteral(": not in the .ts file:\n") + missing.join('\n')));
            QVERIFY2(stale.isEmpty(),
                     qPrintable(language + QStringLiteral(": no longer in the code:\n") + stale.join('\n')));
        }
    }

    // The program in a French environment (the locale need not be generated: Qt reads LANG
    // and LC_ALL itself) starts, runs and ends with the same log as in English.
    void programStartsInFrench()
    {
        const QString homeEnglish = m_tmp.path() + QStringLiteral("/home-en");
        const QString homeFrench = m_tmp.path() + QStringLiteral("/home-fr");
        QVERIFY(QDir().mkpath(homeEnglish) && QDir().mkpath(homeFrench));
        const TRun english = runProgram(QStringLiteral("C"), homeEnglish);
        QVERIFY2(english.finished && english.status == 0, qPrintable(english.diag()));
        const TRun french = runProgram(QStringLiteral("fr_FR.UTF-8"), homeFrench);
        QVERIFY2(french.finished && french.status == 0, qPrintable(french.diag()));
        QVERIFY2(french.lines.contains(QStringLiteral("-- Application is now ready and running...")),
                 qPrintable(french.diag()));
        QCOMPARE(french.lines.last(), QStringLiteral("-- That's all folks!"));
        QCOMPARE(french.lines, english.lines);
    }
};

QUELVARA_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
