/*
 * Checks the page that lists the chemical elements, driving it through its own controls and
 * handlers and comparing widgets with the shared element list. Before each test init() resets the
 * process-wide state (element list, colours, log, recorded messages) and builds a new page on a
 * new window, so a test can change any of these freely. Most tests then change a sort, a filter or
 * the selection and read back rows, labels, tile or shell diagram. Selecting takes two steps,
 * marking the row and telling the page about it, and select() joins them. Tests that need real
 * geometry, mouse or keyboard events show the window first.
 */
#include "testfixtures.h"
#include "testmain.h"

#include "base/uDebug.h"
#include "base/uInit.h"
#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "masscalc/frmAdd.h"
#include "text/ustrings.h"
#include "ui/frmListPage.h"
#include "ui/uDialogs.h"
#include "ui/uElecDistClass.h"
#include "ui/uPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

namespace {

// Gives one column's texts in row order, so that a whole fill can be compared with an expected
// order in one step.
QStringList column(const QTreeWidget *list, int c)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(c);
    return texts;
}

// Reads the symbol from column 1 of the single selected row. No selection gives an empty string;
// more than one gives "<several>", which is no element symbol, so a comparison fails with a
// readable value.
QString selectedSymbol(const QTreeWidget *list)
{
    const QList<QTreeWidgetItem *> sel = list->selectedItems();
    return sel.size() == 1 ? sel.first()->text(1) : sel.isEmpty() ? QString() : QStringLiteral("<several>");
}

// The element's row in the list, -1 when it has none.
int rowOf(const QTreeWidget *list, const QString &symbol)
{
    // The comparison is on the whole text, so "F" does not find "Fe". A result of -1 handed to
    // topLevelItem() gives a null item, which callers have to check before they use it.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1) == symbol)
            return i;
    return -1;
}

} // namespace

// Test fixture; QtTest runs its private slots in the order of declaration and calls a slot ending
// in _data first to build the rows for the slot of the same name.
class TestListPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> FWidget;
    // Set anew by init() and never deleted here; it may be used only between init() and cleanup(),
    // because the page is built on FWidget.
    TListPage *FPage = nullptr;
    // Lives as long as the fixture, so files written below it stay for later tests unless the test
    // that wrote them removes them.
    QTemporaryDir FRoot;

    // SelectSymbol() marks the row in the list, and lbListClick() then carries the selection over
    // to the buttons, labels and tile. With the first call alone the description would still show
    // the previous element.
    void select(const QString &symbol)
    {
        FPage->SelectSymbol(symbol);
        FPage->lbListClick(nullptr);
    }

    // Finds a label by object name at any depth below FWidget. QVERIFY cannot be used in a
    // function that returns a value, so a missing name ends the run through qFatal() instead of
    // handing a null pointer to the caller.
    QLabel *label(const char *name) const
    {
        auto *l = FWidget->findChild<QLabel *>(QLatin1String(name));
        if (!l)
            qFatal("no label %s", name);
        return l;
    }

    // Writes a small picture in one colour and creates the missing directories on the way. A
    // failed save marks the test as failed, but the QVERIFY returns only from this helper, not
    // from its caller.
    static void writePng(const QString &path, const QColor &color)
    {
        QDir().mkpath(QFileInfo(path).path());
        // Twice as wide as high on purpose: picture() expects the scaled height to be half the
        // width.
        QImage img(8, 4, QImage::Format_RGB32);
        img.fill(color);
        QVERIFY(img.save(path, "PNG"));
    }

private slots:
    // Runs once before the first test. System paths are moved below the temporary directory, so a
    // test can put pictures under "/usr/local/share" there without touching the machine.
    void initTestCase()
    {
        QVERIFY(testsupport::initWindowTest());
        QVERIFY(FRoot.isValid());
        SetSystemRoot(FRoot.path());
        PicturesDir = FRoot.path() + QStringLiteral("/home/.quelvara/pics/");
    }

    // Runs once after the last test, while FRoot and its directory still exist; the directory goes
    // only when the fixture is destroyed.
    void cleanupTestCase() { SetSystemRoot(QString()); }

    // Runs before each test and before each data row. ElemList, the colours, the log state and the
    // recorded messages outlive a page, so whatever the last test left in them has to be undone
    // here.
    void init()
    {
        VerboseLevel = vlNone; // tests that read the log raise it
        LogIndent = 0;
        DebugResetLineState();
        // The controls of a new page start at number order, not inverted, unknown values last. The
        // shared list must be put in the same state, or the rows would not match what the controls
        // say.
        ElemList->ClearFilters();
        ElemList->SetSortType(estNumber);
        ElemList->SetInvertSort(false);
        ElemList->SetUnknownFirst(false);
        // Needed because tileFollowsColourSettings() overwrites the colours of the d block.
        ResetColorSettings();
        // The encyclopedia tests compare the whole list of messages, so one left by an earlier
        // test would make them fail.
        Dialogs::clearShownMessages();
        FWidget = std::make_unique<QWidget>();
        // The size is given before the page is built on the widget, because the shell diagram is
        // laid out before the window is ever shown; see shellDiagramFitsThePage().
        FWidget->resize(1008, 540);
        FPage = new TListPage(nullptr, FWidget.get());
        // Has to follow the constructor and come before a test touches ElecDist(), since it
        // creates the diagram that ElecDist() hands out.
        FPage->CreateElecDistDisplay();
        FPage->FillList();
    }

    // Runs after each test, also when a check failed, so no window is left over for the next one.
    // FPage keeps its old value until init() sets it again.
    void cleanup() { FWidget.reset(); }

    // Pins down the page as init() leaves it: first fill done, nothing selected and the window not
    // shown yet.
    void initialState()
    {
        QTreeWidget *lv = FPage->lvList;
        QCOMPARE(lv->objectName(), QStringLiteral("lvList"));
        QCOMPARE(lv->headerItem()->text(0), QStringLiteral("Number"));
        QCOMPARE(lv->headerItem()->text(1), QStringLiteral("Symbol"));
        QCOMPARE(lv->headerItem()->text(2), QStringLiteral("Name"));
        // 50 pixels, or as wide as the caption needs: "Number" in 12 pixels needs a little more.
        const QFontMetrics fm(lv->header()->font());
        // The expected width is built from the style's own header margin, because font and style
        // differ between machines and a fixed pixel count would not hold.
        const int margin = lv->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, lv->header());
        QCOMPARE(lv->columnWidth(0), std::max(50, fm.horizontalAdvance("Number") + 2 * margin + 2));
        // Makes sure that in this font the caption, not the minimum of 50, decides the width;
        // otherwise the comparison above would pass without testing the caption.
        QVERIFY(lv->columnWidth(0) > 50);
        QCOMPARE(lv->columnWidth(1), std::max(50, fm.horizontalAdvance("Symbol") + 2 * margin + 2));
        QCOMPARE(lv->columnWidth(2), 135);
        // Several rows for a comparison; a plain click or arrow key still selects one.
        QCOMPARE(lv->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(lv->selectionBehavior(), QAbstractItemView::SelectRows);
        // The rows must keep the order that ElemList gives them. Sorting by the view would go by
        // text and put "10" before "2".
        QVERIFY(!lv->isSortingEnabled());
        // One row for each of the elements 1 to 112, as no filter is applied.
        QCOMPARE(lv->topLevelItemCount(), 112);

        QCOMPARE(FPage->cbxSort->count(), 14);
        QCOMPARE(FPage->cbxSort->currentIndex(), 0);
        QCOMPARE(FPage->cbxSort->itemText(3), QStringLiteral("Discovery year"));
        QCOMPARE(FPage->cbxSort->itemText(13), QStringLiteral("Electronegativity"));
        QVERIFY(!FPage->cbListApplyFilter->isChecked());
        QCOMPARE(FPage->cbListApplyFilter->text(), QStringLiteral("Apply filter(s)"));
        // Matches the SetUnknownFirst(false) in init(): elements without a value for the sorted
        // property come last.
        QVERIFY(FPage->rbSortLast->isChecked());
        QVERIFY(!FPage->rbSortFirst->isChecked());
        QVERIFY(!FPage->cbxInvertSortOrder->isChecked());

        QTabWidget *pc = FPage->PageControl2;
        QCOMPARE(pc->count(), 5);
        QCOMPARE(pc->currentIndex(), 0);
        // In a tab caption "&&" shows as one ampersand, and tabText() returns the caption as it
        // was set, with both.
        const QStringList captions{"Scientific informations", "Electronic Configuration", "Isotopes",
                                   "History", "Aspect && Use"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(pc->tabText(i), captions.at(i));
        QCOMPARE(pc->widget(1), FPage->tsElecConf);
        QCOMPARE(FPage->tsElecConf->objectName(), QStringLiteral("tsElecConf"));

        // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
        // all of them here, because the window is not shown in this test.
        QVERIFY(FPage->pnSelected->isHidden());
        QCOMPARE(FPage->pnSelected->caption(), QStringLiteral("XX"));
        QVERIFY(!FPage->btnAdd->isEnabled());
        QVERIFY(!FPage->btnWikipedia->isEnabled());
        QCOMPARE(FPage->btnWikipedia->property("tag").toInt(), 35);
        QCOMPARE(FPage->btnAdd->property("tag").toInt(), 36);
        // The labels hold this placeholder until the first element is selected;
        // noSelectionChangesNothing() relies on the same text.
        QCOMPARE(FPage->lbName->text(), QStringLiteral("(...)"));
        QCOMPARE(FPage->lbRadioHalfLife->text(), QStringLiteral("(...)"));
        QCOMPARE(FPage->lbNoPic->text(), QStringLiteral("No picture available... "));
        QVERIFY(!FPage->lbNoPic->isHidden());
        // The empty configuration given at creation hides every shell.
        for (int c = 1; c <= 7; ++c)
            QVERIFY(FPage->ElecDist()->Shells[c]->isHidden());
    }

    // The names are part of what other code can look up: label() finds its widgets by them, so
    // each must match letter for letter. The search is for QWidget because the list mixes buttons,
    // labels, pages and text fields, and a failure reports the missing name.
    void objectNames()
    {
        for (const char *name : {"btnAdd",
                                 "cbxSort",
                                 "cbListApplyFilter",
                                 "rbSortFirst",
                                 "rbSortLast",
                                 "cbxInvertSortOrder",
                                 "PageControl2",
                                 "tsGlobalInfo",
                                 "tsElecConf",
                                 "tsHistory",
                                 "tsAspectUse",
                                 "pnSelected",
                                 "lbPName1",
                                 "lbPAtNum1",
                                 "lbPMass1",
                                 "btnWikipedia",
                                 "lbName",
                                 "lbCASNumber",
                                 "lbFamily",
                                 "lbAtNumber",
                                 "lbMass",
                                 "lbMeltingPt",
                                 "lbBoilingPt",
                                 "lbElecAff",
                                 "lbElecConf",
                                 "lbCovalentRd",
                                 "lbVanDerWalsRd",
                                 "lbFirsIonisationEnergy",
                                 "lbSecondIonisationEnergy",
                                 "lbThirdIonisationEnergy",
                                 "lbElectroneg",
                                 "lbNatRadio",
                                 "lbRadioHalfLife",
                                 "lbExpandedElecConf",
                                 "lbDiscovery",
                                 "lbEtimology",
                                 "imgAtom",
                                 "lbNoPic",
                                 "mmAspect",
                                 "mmUse"})
            QVERIFY2(FWidget->findChild<QWidget *>(QLatin1String(name)), name);
    }

    // --- the list ---

    void thirdColumn_data()
    {
        // "sort" is an index into cbxSort, "caption" the header expected over the third column,
        // and "text" what the row of "symbol" shows there.
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("text");
        // Sorting by number, name or symbol gives the same third column, because number and symbol
        // already have columns of their own.
        QTest::addRow("number") << 0 << "Name"
                                << "Fe"
                                << "Iron";
        QTest::addRow("name") << 1 << "Name"
                              << "Fe"
                              << "Iron";
        QTest::addRow("symbol") << 2 << "Name"
                                << "Fe"
                                << "Iron";
        // The year column holds a sentence instead of a number for elements without a discovery
        // year from antiquity; the next row has a plain year for contrast.
        QTest::addRow("year of antiquity") << 3 << "Discovery"
                                           << "Fe"
                                           << "Known from antiquity";
        QTest::addRow("year") << 3 << "Discovery"
                              << "Rf"
                              << "1964";
        QTest::addRow("mass") << 4 << "Mass"
                              << "H"
                              << "1.00794";
        QTest::addRow("melting point") << 5 << "Melting point"
                                       << "Fe"
                                       << "1811";
        QTest::addRow("melting point unknown") << 5 << "Melting point"
                                               << "Rf"
                                               << "Unknown";
        QTest::addRow("boiling point") << 6 << "Boiling point"
                                       << "Fe"
                                       << "3134";
        QTest::addRow("boiling point unknown") << 6 << "Boiling point"
                                               << "Mt"
                                               << "Unknown";
        QTest::addRow("affinity") << 7 << "Electronic affinity"
                                  << "Fe"
                                  << "0.151";
        QTest::addRow("affinity 0 unknown") << 7 << "Electronic affinity"
                                            << "He"
                                            << "Unknown";
        QTest::addRow("covalent radius") << 8 << "Covalent radius"
                                         << "Fe"
                                         << "132";
        QTest::addRow("covalent radius unknown") << 8 << "Covalent radius"
                                                 << "Rf"
                                                 << "Unknown";
        QTest::addRow("van der Waals radius") << 9 << "Van Der Waals radius"
                                              << "H"
                                              << "120";
        QTest::addRow("van der Waals unknown") << 9 << "Van Der Waals radius"
                                               << "Fe"
                                               << "Unknown";
        QTest::addRow("first ionisation") << 10 << "First ionisation energy"
                                          << "Fe"
                                          << "762.5";
        QTest::addRow("first ionisation unknown") << 10 << "First ionisation energy"
                                                  << "Rf"
                                                  << "Unknown";
        QTest::addRow("second ionisation") << 11 << "Second ionisation energy"
                                           << "He"
                                           << "5250.5";
        // Hydrogen has a single electron, so a second ionisation cannot exist. That is told apart
        // from a value that is merely not known, as for polonium in the row below.
        QTest::addRow("second ionisation H") << 11 << "Second ionisation energy"
                                             << "H"
                                             << "Not possible to ionise any further";
        QTest::addRow("second ionisation Po") << 11 << "Second ionisation energy"
                                              << "Po"
                                              << "Unknown";
        // The same limit one step further: helium has two electrons, so the second energy is a
        // number and the third is impossible.
        QTest::addRow("third ionisation He") << 12 << "Third ionisation energy"
                                             << "He"
                                             << "Not possible to ionise any further";
        QTest::addRow("third ionisation Fe") << 12 << "Third ionisation energy"
                                             << "Fe"
                                             << "2957";
        QTest::addRow("electronegativity") << 13 << "Electronegativity"
                                           << "Fe"
                                           << "1.83";
        QTest::addRow("electronegativity unknown") << 13 << "Electronegativity"
                                                   << "He"
                                                   << "Unknown";
    }
    void thirdColumn()
    {
        QFETCH(int, sort);
        QFETCH(QString, caption);
        QFETCH(QString, symbol);
        QFETCH(QString, text);
        // Index 0 is already current after init(), so for the row "number" no signal is sent and
        // the checks below apply to the fill made by init().
        FPage->cbxSort->setCurrentIndex(sort); // runs cbxSortChange
        QTreeWidget *lv = FPage->lvList;
        QCOMPARE(lv->headerItem()->text(2), caption);
        QCOMPARE(lv->topLevelItemCount(), 112);
        // The row is searched by symbol because its position depends on the sort, while the number
        // of rows must not.
        const int row = rowOf(lv, symbol);
        QVERIFY(row >= 0);
        QCOMPARE(lv->topLevelItem(row)->text(2), text);
        // Ties the number to the symbol in the same row, so that texts shifted against each other
        // by a fill are noticed.
        QCOMPARE(lv->topLevelItem(row)->text(0), QString::number(ElemList->BySymbol(symbol)->Number));
    }

    // Each sort keeps its own caption and texts when the sorts are shown in turn.
    void sortsInTurn()
    {
        // The sequence returns to sort 5 after another one, and ends on two sorts that share the
        // caption "Name", so texts left over from the sort before would show up in iron's row.
        const struct {
            int sort;
            const char *caption;
            const char *iron;
        } steps[] = {{5, "Melting point", "1811"},      {4, "Mass", "55.845"},
                     {5, "Melting point", "1811"},      {0, "Name", "Iron"},
                     {13, "Electronegativity", "1.83"}, {1, "Name", "Iron"}};
        QTreeWidget *lv = FPage->lvList;
        for (const auto &step : steps) {
            FPage->cbxSort->setCurrentIndex(step.sort);
            QCOMPARE(lv->headerItem()->text(2), QLatin1String(step.caption));
            const QTreeWidgetItem *iron = lv->topLevelItem(rowOf(lv, QStringLiteral("Fe")));
            // Stops here if iron has no row: rowOf() then gives -1 and topLevelItem(-1) a null
            // item.
            QVERIFY(iron);
            QCOMPARE(iron->text(2), QLatin1String(step.iron));
        }
    }

    void rowsFollowSortOrder_data()
    {
        QTest::addColumn<int>("sort");
        // One row for each of the 14 entries that initialState() counts in cbxSort.
        for (int i = 0; i < 14; ++i)
            QTest::addRow("item %d", i) << i;
    }
    void rowsFollowSortOrder()
    {
        QFETCH(int, sort);
        FPage->cbxSort->setCurrentIndex(sort);
        // The position of an entry in cbxSort has to equal the numeric value of the sort type. An
        // entry added or moved in one of the two must be added or moved in the other.
        QCOMPARE(int(ElemList->SortType), sort);
        QStringList expected;
        // SortedElements is read from 1, not 0: position 1 belongs to the first row and 112 to the
        // last.
        for (int pos = 1; pos <= 112; ++pos)
            expected << ElemList->SortedElements[pos].ShortName;
        QCOMPARE(column(FPage->lvList, 1), expected);
    }

    void sortByName()
    {
        FPage->cbxSort->setCurrentIndex(1);
        const QStringList names = column(FPage->lvList, 2);
        QCOMPARE(names.first(), QStringLiteral("Actinium"));
        // QStringList::sort() compares by character codes and serves as a second opinion that does
        // not depend on the sorting in ElemList.
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
    }

    void invertAndUnknownFirst()
    {
        // Setting the box is enough to refill the list; the test does not call FillList(). Number
        // order turned round puts element 112 in row 0.
        FPage->cbxInvertSortOrder->setChecked(true);
        QVERIFY(ElemList->InvertSort);
        QCOMPARE(FPage->lvList->topLevelItem(0)->text(0), QStringLiteral("112"));
        FPage->cbxInvertSortOrder->setChecked(false);
        QCOMPARE(FPage->lvList->topLevelItem(0)->text(0), QStringLiteral("1"));

        FPage->cbxSort->setCurrentIndex(5); // melting point, Rf unknown
        const int lastBefore = rowOf(FPage->lvList, QStringLiteral("Rf"));
        // A rough bound is enough: the rows with unknown values sit in the second half, and
        // rowOf() giving -1 would fail here too.
        QVERIFY(lastBefore > 50);
        FPage->rbSortFirst->setChecked(true);
        QVERIFY(ElemList->UnknownFirst);
        // Only the upper bound is checked, because the exact row depends on how many other
        // elements have no melting point.
        QVERIFY(rowOf(FPage->lvList, QStringLiteral("Rf")) < 50);
        FPage->rbSortLast->setChecked(true);
        QVERIFY(!ElemList->UnknownFirst);
        // Going back must restore the exact row, not just the same half of the list.
        QCOMPARE(rowOf(FPage->lvList, QStringLiteral("Rf")), lastBefore);
    }

    void sortChangeLog()
    {
        // The capture starts before the sort changes, and the level must be raised because init()
        // switches logging off.
        testsupport::LogCapture log;
        VerboseLevel = vlHigh;
        FPage->cbxSort->setCurrentIndex(7);
        QVERIFY(log.text().contains(QStringLiteral("cbxSort changed to item index #7")));
    }

    void fillDropsSelection()
    {
        select(QStringLiteral("Fe"));
        QVERIFY(FPage->btnAdd->isEnabled());
        // A direct fill drops the selection and switches off both buttons. A change of sort order
        // behaves otherwise and keeps the selected element, as sortChangeScrolls() shows.
        FPage->FillList();
        QVERIFY(FPage->lvList->selectedItems().isEmpty());
        QVERIFY(!FPage->btnAdd->isEnabled());
        QVERIFY(!FPage->btnWikipedia->isEnabled());
        // The description stays on the last element.
        QCOMPARE(FPage->lbName->text(), QStringLiteral("Iron"));
    }

    // A mass filter hides the elements inside its range: with 0 to 100, iron at 55.845 disappears
    // and the heavier elements stay.
    void applyFilter()
    {
        TFilter f;
        f.Kind = fkMass;
        f.Min = 0;
        f.Max = 100;
        ElemList->AddFilter(f);
        FPage->cbListApplyFilter->setChecked(true);
        // The test asks for the fill itself and so does not depend on whether setting the box
        // already refills the list.
        FPage->FillList();
        // The expected rows are those for which IsFiltered() is true, so true here means that the
        // element passes the filters and is shown.
        QStringList expected;
        for (int pos = 1; pos <= 112; ++pos)
            if (ElemList->IsFiltered(ElemList->SortedElements[pos].Number))
                expected << ElemList->SortedElements[pos].ShortName;
        // Guards the comparison below: a filter that hid nothing or everything would prove little.
        QVERIFY(expected.size() > 0 && expected.size() < 112);
        QCOMPARE(column(FPage->lvList, 1), expected);
        QCOMPARE(rowOf(FPage->lvList, QStringLiteral("Fe")), -1);
        FPage->cbListApplyFilter->setChecked(false);
        FPage->FillList();
        QCOMPARE(FPage->lvList->topLevelItemCount(), 112);
    }

    // The first fill under a sort shows only the elements the filters let through; those
    // left out have their texts all the same once the filters are off.
    void filteredBeforeAll()
    {
        TFilter f;
        f.Kind = fkMass; // leaves out the masses from 50 to 60
        f.Min = 50;
        f.Max = 60;
        ElemList->AddFilter(f);
        // The box is set before the sort changes, so that the very first fill under the mass sort
        // already leaves iron out; its 55.845 lies between 50 and 60.
        FPage->cbListApplyFilter->setChecked(true);
        FPage->cbxSort->setCurrentIndex(4); // mass, not shown before
        QCOMPARE(rowOf(FPage->lvList, QStringLiteral("Fe")), -1);
        FPage->cbListApplyFilter->setChecked(false);
        FPage->FillList();
        QCOMPARE(FPage->lvList->topLevelItemCount(), 112);
        const QTreeWidgetItem *iron = FPage->lvList->topLevelItem(rowOf(FPage->lvList, QStringLiteral("Fe")));
        // Iron must have a row again, and that row needs both its number and its mass, although
        // iron was absent when this sort was first shown.
        QVERIFY(iron);
        QCOMPARE(iron->text(0), QStringLiteral("26"));
        QCOMPARE(iron->text(2), QStringLiteral("55.845"));
    }

    // Every fill gives the number and symbol columns their width back, however it changed.
    void fillRestoresColumnWidths_data()
    {
        // "column" is 0 or 1, the two narrow columns; the third has its own rules, tested further
        // down.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("hidden"); // resized while hidden, shown after the fill
        QTest::addRow("number column widened") << 0 << 80 << false;
        QTest::addRow("symbol column narrowed") << 1 << 20 << false;
        QTest::addRow("hidden number column widened") << 0 << 80 << true;
    }
    void fillRestoresColumnWidths()
    {
        QFETCH(int, column);
        QFETCH(int, width);
        QFETCH(bool, hidden);
        QTreeWidget *lv = FPage->lvList;
        // For the hidden case one fill runs with the column already hidden; only then does the
        // width change, so the second fill has to notice a width that cannot be seen.
        if (hidden) {
            lv->hideColumn(column);
            FPage->FillList();
        }
        // Qt remembers a width given to a hidden column and uses it when the column is shown
        // again, which is how a wrong width could come back later.
        lv->setColumnWidth(column, width);
        FPage->FillList();
        // columnWidth() is 0 for a hidden column, so it has to be shown before its width can be
        // compared.
        if (hidden)
            lv->showColumn(column);
        QCOMPARE(lv->columnWidth(column), TListPage::NarrowColumnWidth(lv->header(), column));
        // With columns 0 and 1, 1 - column is the other one of the pair; it must have kept its own
        // width.
        QCOMPARE(lv->columnWidth(1 - column), TListPage::NarrowColumnWidth(lv->header(), 1 - column));
        QCOMPARE(lv->columnWidth(2), 135);
    }

    // The third column is as wide as its caption and its longest text after every fill,
    // through sort, filter and font changes and a width the user set.
    void thirdColumnFitsAfterEveryFill_data()
    {
        // Each step is a small command: "sort N" picks entry N of cbxSort, "filter" and "unfilter"
        // switch the mass filter, "font" enlarges the font and "resize" sets a width by hand. The
        // width is checked after each step, not only at the end.
        QTest::addColumn<QStringList>("steps");
        QTest::addRow("sorts back and forth") << QStringList{"sort 5", "sort 1", "sort 5", "sort 0"};
        // In the larger font the texts, not the 135-pixel minimum, set the width.
        QTest::addRow("filters on and off")
            << QStringList{"font", "sort 1", "filter", "sort 1", "unfilter", "sort 1"};
        // Comes back to sort 5 after the font has grown, so a width remembered from the smaller
        // font would be too narrow here.
        QTest::addRow("font grows") << QStringList{"sort 5", "font", "sort 5", "sort 1", "sort 5"};
        QTest::addRow("width set by the user")
            << QStringList{"font", "sort 5", "resize", "sort 5", "resize", "sort 1"};
    }
    void thirdColumnFitsAfterEveryFill()
    {
        QFETCH(QStringList, steps);
        QTreeWidget *lv = FPage->lvList;
        // Lets Qt fit the column to its contents, takes at least 135, then puts the shown width
        // back. Contents of 120 pixels give 135, contents of 210 give 210. Without the last step
        // the measuring itself would correct the width, and the comparison would depend on which
        // argument of QCOMPARE is evaluated first.
        auto measured = [lv] {
            const int shown = lv->columnWidth(2);
            lv->resizeColumnToContents(2);
            const int width = std::max(135, lv->columnWidth(2));
            lv->setColumnWidth(2, shown);
            return width;
        };
        for (const QString &step : qAsConst(steps)) {
            if (step.startsWith(QLatin1String("sort "))) {
                // mid(5) skips "sort ", so "sort 5" gives 5. If that entry is already current no
                // signal is sent, and the FillList() below makes sure that a fill takes place all
                // the same.
                FPage->cbxSort->setCurrentIndex(step.mid(5).toInt());
                FPage->FillList();
            } else if (step == QLatin1String("filter") || step == QLatin1String("unfilter")) {
                // Cleared in both cases, so a repeated "filter" does not pile up filters; for
                // "unfilter" this is all that changes in the element list.
                ElemList->ClearFilters();
                if (step == QLatin1String("filter")) {
                    TFilter light; // hides everything from 100 u up
                    light.Kind = fkMass;
                    light.Min = 100;
                    light.Max = 1000;
                    ElemList->AddFilter(light);
                }
                FPage->cbListApplyFilter->setChecked(step == QLatin1String("filter"));
                FPage->FillList();
            } else if (step == QLatin1String("font")) {
                QFont font = lv->font();
                // The size is taken from QFontInfo because QFont::pixelSize() is -1 for a font
                // that was set in points.
                font.setPixelSize(QFontInfo(font).pixelSize() + 8);
                lv->setFont(font);
                FPage->FillList();
            } else if (step == QLatin1String("resize")) {
                // Stands for a column dragged by the user; the fill that follows must bring the
                // fitted width back.
                lv->setColumnWidth(2, 400);
                FPage->FillList();
            }
            QCOMPARE(lv->columnWidth(2), measured());
        }
    }

    // --- selection and the description ---

    // A new order starts the list at its first row; the element selected before stays
    // selected and is scrolled into view, wherever the new order puts it.
    void sortChangeScrolls_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("selected"); // empty: none
        // Each change is tried with no selection and with three elements: hydrogen and
        // copernicium, the first and last in number order, and iron in between.
        for (const char *change : {"by name", "inverted", "unknown first"}) {
            QTest::addRow("%s, nothing selected", change) << change << "";
            QTest::addRow("%s, iron selected", change) << change << "Fe";
            QTest::addRow("%s, copernicium selected", change) << change << "Cn";
            QTest::addRow("%s, hydrogen selected", change) << change << "H";
        }
    }
    void sortChangeScrolls()
    {
        QFETCH(QString, change);
        QFETCH(QString, selected);
        // Scroll positions and row rectangles mean something only after the window has been laid
        // out on screen.
        FWidget->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWidget.get()));
        QTreeWidget *lv = FPage->lvList;
        // Sorted by number there would be no unknown values to move. The sort is set before the
        // scrolling so that the radio button is the only change being tested.
        if (change == QLatin1String("unknown first")) {
            FPage->cbxSort->setCurrentIndex(6); // a property with unknown values
            QCoreApplication::processEvents();
        }
        if (!selected.isEmpty())
            select(selected);
        lv->scrollToBottom(); // somewhere else than either place
        QCoreApplication::processEvents();
        // Confirms that the list really was scrolled away; otherwise a position of 0 later would
        // prove nothing.
        QVERIFY(lv->verticalScrollBar()->value() > 0);

        if (change == QLatin1String("by name"))
            FPage->cbxSort->setCurrentIndex(1);
        else if (change == QLatin1String("inverted"))
            FPage->cbxInvertSortOrder->setChecked(true);
        else
            FPage->rbSortFirst->setChecked(true);
        // Lets pending layout and scroll events run before the positions are read.
        QCoreApplication::processEvents();

        if (selected.isEmpty()) {
            QVERIFY(lv->selectedItems().isEmpty());
            QCOMPARE(lv->verticalScrollBar()->value(), 0);
            return;
        }
        const QList<QTreeWidgetItem *> rows = lv->selectedItems();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->text(1), selected);
        const QRect shown = lv->visualItemRect(rows.first());
        // visualItemRect() is in viewport coordinates, so containment means that the whole row is
        // visible, not just a part of it.
        QVERIFY2(lv->viewport()->rect().contains(shown),
                 qPrintable(QStringLiteral("row at %1").arg(shown.y())));
        // In view, and no further from the top than needed.
        if (lv->indexOfTopLevelItem(rows.first()) * shown.height() <
            lv->viewport()->height() - shown.height())
            QCOMPARE(lv->verticalScrollBar()->value(), 0);
        // The buttons still belong to the selected element after the new order, in contrast to a
        // bare FillList().
        QVERIFY(FPage->btnWikipedia->isEnabled());
    }

    void selectSymbol_data()
    {
        // The match is exact and depends on upper and lower case. An empty "selected" means that
        // no row may be selected afterwards.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("selected");
        QTest::addRow("Fe") << "Fe"
                            << "Fe";
        QTest::addRow("F is not Fe") << "F"
                                     << "F";
        QTest::addRow("group header") << "18"
                                      << "";
        QTest::addRow("lower case") << "fe"
                                    << "";
        QTest::addRow("empty") << ""
                               << "";
    }
    void selectSymbol()
    {
        QFETCH(QString, caption);
        QFETCH(QString, selected);
        // Copper is selected first so that a caption without a match has something to clear;
        // starting from no selection, doing nothing would pass as well.
        FPage->SelectSymbol(QStringLiteral("Cu"));
        FPage->SelectSymbol(caption);
        QCOMPARE(selectedSymbol(FPage->lvList), selected);
    }

    void details_data()
    {
        // Each row names an element, the label to read and its full text. Labels are found by
        // object name through label().
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("text");
        QTest::addRow("Fe name") << "Fe"
                                 << "lbName"
                                 << "Iron";
        QTest::addRow("Fe CAS") << "Fe"
                                << "lbCASNumber"
                                << "7439-89-6";
        QTest::addRow("Fe family") << "Fe"
                                   << "lbFamily"
                                   << "Transition metal";
        QTest::addRow("Fe number") << "Fe"
                                   << "lbAtNumber"
                                   << "26, block d";
        QTest::addRow("Fe mass") << "Fe"
                                 << "lbMass"
                                 << "55.845 u";
        // The Celsius value is derived from kelvin: 1811 - 273.15 = 1537.85, and in the next row
        // 3134 - 273.15 = 2860.85.
        QTest::addRow("Fe melting") << "Fe"
                                    << "lbMeltingPt"
                                    << "1811 K, 1537.85 °C";
        QTest::addRow("Fe boiling") << "Fe"
                                    << "lbBoilingPt"
                                    << "3134 K, 2860.85 °C";
        QTest::addRow("Fe affinity") << "Fe"
                                     << "lbElecAff"
                                     << "0.151 eV";
        QTest::addRow("Fe configuration") << "Fe"
                                          << "lbElecConf"
                                          << "[Ar] 3d6 4s2";
        QTest::addRow("Fe covalent") << "Fe"
                                     << "lbCovalentRd"
                                     << "132 pm";
        QTest::addRow("Fe van der Waals") << "Fe"
                                          << "lbVanDerWalsRd"
                                          << "Unknown";
        QTest::addRow("Fe first") << "Fe"
                                  << "lbFirsIonisationEnergy"
                                  << "762.5 kJ/mol (first)";
        QTest::addRow("Fe second") << "Fe"
                                   << "lbSecondIonisationEnergy"
                                   << "1561.9 kJ/mol (second)";
        QTest::addRow("Fe third") << "Fe"
                                  << "lbThirdIonisationEnergy"
                                  << "2957 kJ/mol (third)";
        QTest::addRow("Fe electronegativity") << "Fe"
                                              << "lbElectroneg"
                                              << "1.83 Pauling scale";
        QTest::addRow("Fe radioactive") << "Fe"
                                        << "lbNatRadio"
                                        << "No";
        QTest::addRow("Fe half-life") << "Fe"
                                      << "lbRadioHalfLife"
                                      << "No particular radioactivity";
        QTest::addRow("Fe discovery") << "Fe"
                                      << "lbDiscovery"
                                      << "This element was known by ancient cultures from antiquity.";
        // The noble gas in brackets is written out: [Ar] becomes 1s2 2s2 2p6 3s2 3p6, which is 18
        // electrons, and 3d6 4s2 adds 8 to give iron's 26.
        QTest::addRow("Fe expanded") << "Fe"
                                     << "lbExpandedElecConf"
                                     << "1s2 2s2 2p6 3s2 3p6 3d6 4s2";
        QTest::addRow("Fe etymology") << "Fe"
                                      << "lbEtimology"
                                      << "An Anglo-Saxon word, \"iren\"; the symbol Fe comes from the Latin "
                                         "\"ferrum\".";
        // The suffix covers elements 57 to 71. Both ends are tested along with their neighbours,
        // hafnium (72) and barium (56), which must not have it.
        QTest::addRow("La") << "La"
                            << "lbName"
                            << "Lanthanum (L = Lanthanids)";
        QTest::addRow("Ce") << "Ce"
                            << "lbName"
                            << "Cerium (L = Lanthanids)";
        QTest::addRow("Lu") << "Lu"
                            << "lbName"
                            << "Lutetium (L = Lanthanids)";
        QTest::addRow("Hf after the lanthanides") << "Hf"
                                                  << "lbName"
                                                  << "Hafnium";
        QTest::addRow("Ba before them") << "Ba"
                                        << "lbName"
                                        << "Barium";
        // The same borders for elements 89 to 103, with rutherfordium (104) and radium (88) just
        // outside.
        QTest::addRow("Ac") << "Ac"
                            << "lbName"
                            << "Actinium (A = Actinids)";
        QTest::addRow("U") << "U"
                           << "lbName"
                           << "Uranium (A = Actinids)";
        QTest::addRow("Lr") << "Lr"
                            << "lbName"
                            << "Lawrencium (A = Actinids)";
        QTest::addRow("Rf after the actinides") << "Rf"
                                                << "lbName"
                                                << "Rutherfordium";
        QTest::addRow("Ra before them") << "Ra"
                                        << "lbName"
                                        << "Radium";
        QTest::addRow("Po radioactive") << "Po"
                                        << "lbNatRadio"
                                        << "Yes";
        // The ionisation labels keep their "(second)" even when the value is unknown, while the
        // melting point, radius and electronegativity labels show "Unknown" without a unit.
        QTest::addRow("Po second") << "Po"
                                   << "lbSecondIonisationEnergy"
                                   << "Unknown (second)";
        // This row and the next three cover the units minutes, seconds, days and hours; years are
        // tested in poloniumHalfLifeInYears().
        QTest::addRow("Fr half-life") << "Fr"
                                      << "lbRadioHalfLife"
                                      << "22 minutes";
        QTest::addRow("Mt half-life") << "Mt"
                                      << "lbRadioHalfLife"
                                      << "0.72 seconds";
        QTest::addRow("Rn half-life") << "Rn"
                                      << "lbRadioHalfLife"
                                      << "3.8 days";
        QTest::addRow("At half-life") << "At"
                                      << "lbRadioHalfLife"
                                      << "8.1 hours";
        // A known year without a discoverer gives its own sentence. The text is compared exactly,
        // including the two blanks after the year.
        QTest::addRow("Rf discovery")
            << "Rf"
            << "lbDiscovery"
            << "This element was discovered in the year 1964  but the name of the discoverer is unknown. In "
               "most of the case this is meaning that the element was discovered by sovietic scientists.";
        QTest::addRow("Rf melting") << "Rf"
                                    << "lbMeltingPt"
                                    << "Unknown";
        QTest::addRow("Rf covalent") << "Rf"
                                     << "lbCovalentRd"
                                     << "Unknown";
        QTest::addRow("Rf first") << "Rf"
                                  << "lbFirsIonisationEnergy"
                                  << "Unknown (first)";
        QTest::addRow("Rf electronegativity") << "Rf"
                                              << "lbElectroneg"
                                              << "Unknown";
        QTest::addRow("Rf affinity 0 unknown") << "Rf"
                                               << "lbElecAff"
                                               << "Unknown";
        QTest::addRow("H discovery") << "H"
                                     << "lbDiscovery"
                                     << "This element was discovered in the year 1766 by Henry Cavendish.";
        QTest::addRow("H second") << "H"
                                  << "lbSecondIonisationEnergy"
                                  << "Not possible to ionise any further (second)";
        QTest::addRow("H expanded") << "H"
                                    << "lbExpandedElecConf"
                                    << "1s1";
        QTest::addRow("He affinity 0 unknown") << "He"
                                               << "lbElecAff"
                                               << "Unknown";
        QTest::addRow("He third") << "He"
                                  << "lbThirdIonisationEnergy"
                                  << "Not possible to ionise any further (third)";
        QTest::addRow("Mt configuration") << "Mt"
                                          << "lbElecConf"
                                          << "Unknown";
        QTest::addRow("Mt expanded") << "Mt"
                                     << "lbExpandedElecConf"
                                     << "Unknow electronic configuration and distribution";
        // The tile has its own name, number and mass labels besides those of the description, and
        // they are filled by the same selection.
        QTest::addRow("Fe tile name") << "Fe"
                                      << "lbPName1"
                                      << "Iron";
        QTest::addRow("Fe tile number") << "Fe"
                                        << "lbPAtNum1"
                                        << "26";
        QTest::addRow("Fe tile mass") << "Fe"
                                      << "lbPMass1"
                                      << "55.845 u";
    }
    void details()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, labelName);
        QFETCH(QString, text);
        select(symbol);
        // The Latin-1 copy made for the name is a temporary that lives until the whole expression
        // ends, so the pointer stays valid during the lookup.
        QCOMPARE(label(labelName.toLatin1().constData())->text(), text);
    }

    void poloniumHalfLifeInYears()
    {
        // The unit letter is written out, the number and its blank kept as stored.
        const QString stored = ElemList->BySymbol(QStringLiteral("Po"))->HalfLife;
        // The expected text is built by cutting off the last character, which works only while the
        // stored value ends in a blank and "y".
        QVERIFY(stored.endsWith(QStringLiteral(" y")));
        select(QStringLiteral("Po"));
        // Only the letter is dropped and the blank stays, so a stored "5 y" would be shown as "5
        // years".
        QCOMPARE(FPage->lbRadioHalfLife->text(), stored.left(stored.size() - 1) + QStringLiteral("years"));
    }

    void everyElementShows()
    {
        // No record makes the description fail; the shell diagram follows each one.
        for (int n = 1; n <= 112; ++n) {
            // Elements is indexed by atomic number, from 1 to 112.
            const TElement &e = ElemList->Elements[n];
            select(e.ShortName);
            QCOMPARE(FPage->pnSelected->caption(), e.ShortName);
            QVERIFY(!FPage->lbName->text().isEmpty());
            // The diagram must have received this element's configuration, also when the element
            // before had a different one or none.
            QCOMPARE(FPage->ElecDist()->ElecConf, e.ElectronicConf);
        }
    }

    void tile_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QColor>("background");
        // The tile's background depends on the element's block, one row for each. Helium is
        // expected in the p colour, although its only electrons are in 1s.
        QTest::addRow("s block") << "H" << QColor(0x00, 0x00, 0x80);
        QTest::addRow("p block") << "He" << QColor(0x00, 0x80, 0x00);
        QTest::addRow("d block") << "Fe" << QColor(0x80, 0x00, 0x80);
        QTest::addRow("f block") << "Ce" << QColor(0x80, 0x00, 0x00);
    }
    void tile()
    {
        QFETCH(QString, symbol);
        QFETCH(QColor, background);
        select(symbol);
        TPanel *tile = FPage->pnSelected;
        QVERIFY(!tile->isHidden());
        QCOMPARE(tile->caption(), symbol);
        QCOMPARE(tile->color(), background);
        QCOMPARE(tile->fontColor(), QColor(Qt::white));
        for (QLabel *l : {FPage->lbPName1, FPage->lbPAtNum1, FPage->lbPMass1})
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The right edge is fixed and the label grows to the left, so the number ends at 47 with
        // one digit for hydrogen as well as with two for iron. The mass ends at 109 in the same
        // way.
        QCOMPARE(FPage->lbPAtNum1->geometry().left() + FPage->lbPAtNum1->width(), 47);
        QCOMPARE(FPage->lbPMass1->geometry().left() + FPage->lbPMass1->width(), 109);
    }

    void tileFollowsColourSettings()
    {
        // The colours are indexed by block letter and changed after the page was built, so the
        // page has to read them when an element is selected. init() puts the defaults back.
        BlocColorBG['d'] = QColor(Qt::yellow);
        BlocColorFG['d'] = QColor(Qt::black);
        select(QStringLiteral("Fe"));
        QCOMPARE(FPage->pnSelected->color(), QColor(Qt::yellow));
        QCOMPARE(FPage->lbPMass1->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void buttonsFollowSelection()
    {
        select(QStringLiteral("Fe"));
        QVERIFY(FPage->btnAdd->isEnabled());
        QVERIFY(FPage->btnWikipedia->isEnabled());
        // Clearing the selection alone does not tell the page; the buttons change only with the
        // lbListClick() below.
        FPage->lvList->clearSelection();
        // Started after iron was selected, so the log holds only what the click without a
        // selection writes.
        testsupport::LogCapture log;
        VerboseLevel = vlLow;
        FPage->lbListClick(nullptr);
        QVERIFY(!FPage->btnAdd->isEnabled());
        QVERIFY(!FPage->btnWikipedia->isEnabled());
        QVERIFY(log.text().contains(QStringLiteral(
            "*** frmTable.TTableFor.lbListClick: ERROR: no item selected (this should not happen)!")));
        // Nothing else changes.
        QCOMPARE(FPage->lbName->text(), QStringLiteral("Iron"));
        QVERIFY(!FPage->pnSelected->isHidden());
    }

    void noSelectionChangesNothing()
    {
        // Unlike in buttonsFollowSelection(), nothing was ever selected, so the tile must stay
        // hidden and the placeholder must remain.
        FPage->lbListClick(nullptr);
        QVERIFY(FPage->pnSelected->isHidden());
        QCOMPARE(FPage->lbName->text(), QStringLiteral("(...)"));
    }

    // Goes through a real mouse event instead of select(), which also proves that the click is
    // connected to the description.
    void clickOnRow()
    {
        FWidget->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWidget.get()));
        QTreeWidget *lv = FPage->lvList;
        QTreeWidgetItem *item = lv->topLevelItem(rowOf(lv, QStringLiteral("Cu")));
        // The row has to be in view first, or the centre of its rectangle would lie outside the
        // viewport and the click would miss it.
        lv->scrollToItem(item);
        // An item view receives its mouse events in the viewport, and visualItemRect() uses the
        // same coordinates.
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(item).center());
        QCOMPARE(selectedSymbol(lv), QStringLiteral("Cu"));
        QCOMPARE(FPage->lbName->text(), QStringLiteral("Copper"));
    }

    // --- keyboard ---

    void letterSearch()
    {
        select(QStringLiteral("Fe"));
        // In number order the symbols with F are F (9), Fe (26), Fr (87) and Fm (100). Starting
        // from Fe the search goes on to Fr and Fm, wraps round to F and comes back to Fe.
        const QStringList expected{"Fr", "Fm", "F", "Fe", "Fr"};
        for (const QString &symbol : expected) {
            // Calls the handler directly, so no window or focus is needed; the next test sends
            // real key events.
            FPage->lvListKeyUp(FPage->lvList, Qt::Key_F, Qt::NoModifier);
            QCOMPARE(selectedSymbol(FPage->lvList), symbol);
            QCOMPARE(FPage->pnSelected->caption(), symbol);
        }
    }

    void letterSearchByKeyboard()
    {
        FWidget->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWidget.get()));
        FPage->lvList->setFocus();
        select(QStringLiteral("Fe"));
        for (const char *symbol : {"Fr", "Fm", "F"}) {
            // Sends both press and release. Item views have a type-ahead search of their own on
            // key press, so this checks that a full stroke still moves on by just one match.
            QTest::keyClick(FPage->lvList, Qt::Key_F);
            QCOMPARE(selectedSymbol(FPage->lvList), QLatin1String(symbol));
        }
        QCOMPARE(FPage->lbName->text(), QStringLiteral("Fluorine"));
        // The arrow keys move the selection and the description follows.
        QTest::keyClick(FPage->lvList, Qt::Key_Down);
        // Neon (10) follows fluorine (9) in the number order that init() set.
        QCOMPARE(selectedSymbol(FPage->lvList), QStringLiteral("Ne"));
        QCOMPARE(FPage->lbName->text(), QStringLiteral("Neon"));
    }

    void letterSearchWithoutSelection()
    {
        // With nothing selected the search starts at the top, where carbon (6) is the first symbol
        // with C.
        FPage->lvListKeyUp(FPage->lvList, Qt::Key_C, Qt::NoModifier);
        QCOMPARE(selectedSymbol(FPage->lvList), QStringLiteral("C"));
    }

    void letterWithoutMatch()
    {
        select(QStringLiteral("Fe"));
        testsupport::LogCapture log;
        VerboseLevel = vlLow;
        // No symbol begins with J, so the search clears the selection and the page reacts as to a
        // click with no row selected, with its log line and the buttons switched off.
        FPage->lvListKeyUp(FPage->lvList, Qt::Key_J, Qt::NoModifier);
        QCOMPARE(selectedSymbol(FPage->lvList), QString());
        QVERIFY(log.text().contains(QStringLiteral("no item selected")));
        QVERIFY(!FPage->btnAdd->isEnabled());
    }

    void letterSearchInOtherOrder()
    {
        FPage->cbxSort->setCurrentIndex(2); // by symbol: ... F, Fe, Fm, Fr ...
        select(QStringLiteral("Fm"));
        FPage->lvListKeyUp(FPage->lvList, Qt::Key_F, Qt::NoModifier);
        // The search follows the rows as shown, not the atomic numbers: by symbol Fr comes right
        // after Fm, while in number order the next match would be F. The second key press wraps
        // round to the top.
        QCOMPARE(selectedSymbol(FPage->lvList), QStringLiteral("Fr"));
        FPage->lvListKeyUp(FPage->lvList, Qt::Key_F, Qt::NoModifier);
        QCOMPARE(selectedSymbol(FPage->lvList), QStringLiteral("F"));
    }

    void enterKeyUpDoesNothing()
    {
        select(QStringLiteral("Fe"));
        testsupport::LogCapture log;
        VerboseLevel = vlFull;
        // Both the plain code 13 and Qt's own key value for Return are tried, as they are
        // different numbers. The highest log level is set so that even a minor reaction would
        // leave a trace.
        FPage->lvListKeyUp(FPage->lvList, 13, Qt::NoModifier);
        FPage->lvListKeyUp(FPage->lvList, Qt::Key_Return, Qt::NoModifier);
        QCOMPARE(log.text(), QString());
        QCOMPARE(selectedSymbol(FPage->lvList), QStringLiteral("Fe"));
    }

    // --- the calculator ---

    void enterAndDoubleClickAddToCalculator_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::addRow("Enter") << false;
        QTest::addRow("double click") << true;
    }
    // The quantity dialog blocks its caller until it is closed, so a timer started beforehand has
    // to read and close it from within the dialog's own event loop.
    void enterAndDoubleClickAddToCalculator()
    {
        QFETCH(bool, doubleClick);
        FWidget->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWidget.get()));
        QTreeWidget *lv = FPage->lvList;
        int dialogs = 0;
        QString symbol, name;
        // Closes the quantity dialog as soon as it shows.
        auto closer = std::make_unique<QTimer>();
        // With an interval of 0 the timer fires each time the event loop is idle, so the dialog is
        // caught soon after it opens.
        closer->setInterval(0);
        // The lambda refers to local variables. The timer is declared after them and is therefore
        // destroyed first, so it cannot fire once they are gone.
        connect(closer.get(), &QTimer::timeout, [&] {
            // The cast gives null when there is no modal window or another kind of one, and the
            // timer then simply waits for its next turn.
            if (auto *d = qobject_cast<TAddForm *>(QApplication::activeModalWidget())) {
                ++dialogs;
                symbol = d->Label2->text();
                name = d->Label4->text();
                d->reject();
            }
        });
        closer->start();

        // Nothing while no row is selected.
        if (doubleClick)
            FPage->lbListDblClick();
        else
            QTest::keyClick(lv, Qt::Key_Return);
        // Gives the timer a chance to see a dialog that should not be there before the count is
        // checked.
        QCoreApplication::processEvents();
        QCOMPARE(dialogs, 0);

        select(QStringLiteral("La"));
        if (doubleClick) {
            QTreeWidgetItem *item = lv->topLevelItem(rowOf(lv, QStringLiteral("La")));
            lv->scrollToItem(item);
            // A real double click: press and release, then the second press as a double click.
            const QPoint at = lv->visualItemRect(item).center();
            QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(lv, Qt::Key_Return);
        }
        // Exactly one: the single click that precedes the double click must not open a dialog of
        // its own.
        QCOMPARE(dialogs, 1);
        QCOMPARE(symbol, QStringLiteral("La"));
        // The dialog gets the name with the suffix, the same text as in the description, not the
        // bare element name.
        QCOMPARE(name, QStringLiteral("Lanthanum (L = Lanthanids)"));
    }

    // --- encyclopedia ---

    void wikipediaWithoutBrowser()
    {
        const QByteArray path = qgetenv("PATH");
        // With no directory to search, the browser command cannot be found, and starting it fails
        // on any machine.
        qputenv("PATH", "");
        select(QStringLiteral("Fe"));
        FPage->btnWikipedia->click();
        // Restored before the check, because a failing QCOMPARE leaves the function at once and
        // later tests would run without a PATH.
        qputenv("PATH", path);
        // Compares the whole list, so the message must appear once and no other message with it.
        QCOMPARE(Dialogs::shownMessages(),
                 QStringList{"Unable to start the web browser. Please check your system configuration."});
    }

    void wikipediaOpensTheArticle()
    {
        // A stand-in browser that records its argument.
        QTemporaryDir bin;
        const QString out = bin.path() + QStringLiteral("/url.txt");
        // The script takes the name of the command that opens links on a Linux desktop, so the
        // page starts it instead of a browser.
        QFile script(bin.path() + QStringLiteral("/xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The argument is written without a line end, then the file is renamed, so url.txt exists
        // only once it is complete. mv is called by its full path because PATH will hold nothing
        // but this directory; printf is built into the shell.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp' && /bin/mv '%1.tmp' '%1'\n")
                         .arg(out)
                         .toLocal8Bit());
        // Closing writes the buffered text out and releases the file, which has to happen before
        // it can be run.
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // PATH is replaced, not extended, so a real browser command cannot be picked up.
        qputenv("PATH", bin.path().toLocal8Bit());
        select(QStringLiteral("Fe"));
        FPage->btnWikipedia->click();
        qputenv("PATH", path);
        // The script runs in a process of its own and may finish after click() has returned, so
        // the test waits for the file instead of expecting it at once.
        QTRY_VERIFY(QFile::exists(out));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The recorded argument must equal the address stored with the element, byte for byte.
        QCOMPARE(QString::fromUtf8(f.readAll()), ElemList->BySymbol(QStringLiteral("Fe"))->Wikipedia);
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }

    // --- picture ---

    void picture()
    {
        // The pictures go to the shared directory below the test root, not to PicturesDir, so the
        // page has to look further than the user's own directory.
        const QString fourth = FRoot.path() + QStringLiteral("/usr/local/share/quelvara/pics/");
        writePng(fourth + QStringLiteral("Fe.png"), Qt::red);
        // A file with the right name whose contents are not an image; it must be treated like a
        // missing one.
        QFile bad(fourth + QStringLiteral("Cu.png"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();

        select(QStringLiteral("Fe"));
        QVERIFY(!FPage->imgAtom->isHidden());
        QVERIFY(FPage->lbNoPic->isHidden());
        QVERIFY(!FPage->imgAtom->pixmap(Qt::ReturnByValue).isNull());
        // Scaled to the picture area, keeping its proportions (8 x 4).
        const QSize shown = FPage->imgAtom->pixmap(Qt::ReturnByValue).size();
        // The picture fills the width of its area, and with 8 x 4 the height is half of that: an
        // area 200 pixels wide would show it at 200 x 100.
        QCOMPARE(shown.width(), FPage->imgAtom->width());
        QCOMPARE(shown.height(), FPage->imgAtom->width() / 2);

        // Hydrogen has no file and copper an unreadable one. Both come after iron, so its picture
        // must be removed and not just covered.
        for (const char *symbol : {"H", "Cu"}) {
            select(QLatin1String(symbol));
            QVERIFY(FPage->imgAtom->isHidden());
            QVERIFY(!FPage->lbNoPic->isHidden());
            QVERIFY(FPage->imgAtom->pixmap(Qt::ReturnByValue).isNull());
        }
        // FRoot is shared by the whole run, so files left here would give later tests a picture
        // they do not expect.
        QFile::remove(fourth + QStringLiteral("Fe.png"));
        QFile::remove(fourth + QStringLiteral("Cu.png"));
    }

    // --- shell diagram ---

    void shellDiagram()
    {
        select(QStringLiteral("Fe"));
        const TElecDist &d = FPage->ElecDist()->Dist;
        // Shells count from 1. Iron's third shell is 3s2 3p6 3d6, which makes 14, and 2 + 8 + 14 +
        // 2 is 26. The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE((QVector<int>{d[1], d[2], d[3], d[4], d[5], d[6], d[7]}),
                 (QVector<int>{2, 8, 14, 2, 0, 0, 0}));
        QCOMPARE(FPage->ElecDist()->ParentControl, FPage->tsElecConf);
        // Meitnerium's configuration is unknown, so the shells drawn for iron just before must all
        // be hidden again.
        select(QStringLiteral("Mt"));
        for (int c = 1; c <= 7; ++c)
            QVERIFY(FPage->ElecDist()->Shells[c]->isHidden());
    }

    void shellDiagramFitsThePage()
    {
        // The diagram is laid out before the page is shown; the page must keep that size.
        const QRect outer = FPage->ElecDist()->Shells[7]->geometry();
        FWidget->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWidget.get()));
        // The page is made current so that its size is the one really used on screen.
        FPage->PageControl2->setCurrentWidget(FPage->tsElecConf);
        QCoreApplication::processEvents();
        const QSize page = FPage->tsElecConf->size();
        // The formula below takes the height as the limiting side and holds only while the page is
        // wider than high.
        QVERIFY(page.height() < page.width());
        // The outer shell is a square 45 pixels lower than the page: 30 are left above and 15
        // below. On a page of 900 x 400, s is 355 and the left edge is (900 - 355) / 2 = 272.
        const int s = page.height() - 45;
        QCOMPARE(outer, QRect((page.width() - s) / 2, 30, s, s));
        // The written-out configuration sits in the space above the diagram and must end before
        // the outer shell begins.
        QVERIFY(FPage->lbExpandedElecConf->geometry().bottom() < outer.top());
    }
};

// The generated moc code is included below because the class with Q_OBJECT is declared in a source
// file and not in a header.
QUELVARA_TEST_MAIN(TestListPage)
#include "tst_frmListPage.moc"
