#include "ui/frmTable.h"

#include "base/uIconManager.h"
#include "base/uInit.h"
#include "base/uManual.h"
#include "base/uQtCompat.h"
#include "base/uScreenFit.h"
#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "testfixtures.h"
#include "testmain.h"
#include "text/ustrings.h"
#include "ui/frmBlocLegend.h"
#include "ui/frmChartPage.h"
#include "ui/frmElemDBPage.h"
#include "ui/frmFamilyLegend.h"
#include "ui/frmFilterPage.h"
#include "ui/frmGradientLegend.h"
#include "ui/frmListPage.h"
#include "ui/frmManual.h"
#include "ui/uContentScale.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QtCharts/QChartView>
#include <cmath>
#include <memory>

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

using testsupport::click;
using testsupport::moveMouse;

} // namespace

class TestTableForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void windowFrame();
    void pagesMadeOnFirstShowing();
    void mainMenu_data();
    void mainMenu();
    void showFilterList();
    void cellTags();
    void cellPlaces_data();
    void cellPlaces();
    void layoutItems();
    void scaledWindow_data();
    void scaledWindow();
    void clickCellSwitchesToList();
    void clickHeaderSelectsNoRow_data();
    void clickHeaderSelectsNoRow();
    void pagesOpenElementsAsCellsDo_data();
    void pagesOpenElementsAsCellsDo();
    void manualWithoutBrowser();
    void hoverFillsTile();
    void hoverMoveOverCellKeepsTile();
    void backgroundHidesTile();
    void pictureFollowsHover();
    void contextLine_data();
    void contextLine();
    void layoutColours_data();
    void layoutColours();
    void gradientExtremes_data();
    void gradientExtremes();
    void legendDocking_data();
    void legendDocking();
    void gradientLegendTexts_data();
    void gradientLegendTexts();
    void nonApplicableRowFollowsLayout();
    void legendRepaintedOnShowing();
    void sameLayoutAgainKeepsLegend();
    void exitEndsEventLoop();

private:
    TPanel *cell(const char *name) const { return m_form->findChild<TPanel *>(QLatin1String(name)); }
    void setLayout(int index)
    {
        m_form->cbxLayout->setCurrentIndex(index);
        m_form->cbxLayoutChange();
    }
    std::unique_ptr<TTableForm> m_form;
};

void TestTableForm::initTestCase()
{
    ResetColorSettings();
    m_form = testsupport::openMainWindow();
    QVERIFY(m_form);
}

void TestTableForm::cleanupTestCase()
{
    m_form.reset();
    QVERIFY(!BlocLegendForm);
    QVERIFY(!LegendFamilyForm);
    QVERIFY(!GradientLegendForm);
}

void TestTableForm::init()
{
    if (m_form->contentScale() != 1.0) {
        m_form->setContentScale(1.0);
        QTRY_COMPARE(m_form->contentScale(), 1.0);
    }
    m_form->PageControl1->setCurrentWidget(m_form->tsTable);
}

void TestTableForm::windowFrame()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quelvara - ") + ustrings::rsprogramfullname());
    // Drawn at its designed size (the fixture's scale 1): the client area below the menu bar
    // is 1029 x 588; the window may be resized, down to the smallest scale.
    QCOMPARE(m_form->contentScale(), 1.0);
    QCOMPARE(m_form->centralWidget()->size(), TTableForm::designClientSize());
    QCOMPARE(m_form->size(), m_form->sizeForScale(1.0));
    QCOMPARE(m_form->minimumSize(), m_form->sizeForScale(MinContentScale));
    QVERIFY(m_form->maximumSize().width() > 4000);
    QTabWidget *tabs = m_form->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QVERIFY(tabs);
    const QStringList names = {"tsTable", "tsList", "tsElemDB", "TabSheet1", "TabSheet2"};
    const QStringList captions = {" Mendeleev Table", "List", "Elements database", "Charts", "Filters"};
    QCOMPARE(tabs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), names[i]);
        QCOMPARE(tabs->tabText(i), captions[i]);
    }
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("Label17"))->text(),
             QStringLiteral("Image courtesy of the Wikipedia free encyclopedia."));
    QCOMPARE(m_form->findChild<QGroupBox *>(QStringLiteral("GroupBox6"))->title(),
             QStringLiteral("Table options"));
    QCOMPARE(m_form->findChild<QGroupBox *>(QStringLiteral("gbLegend"))->title(), QStringLiteral("Legend"));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("Label20"))->text(), QStringLiteral("Layout:"));
    QVERIFY(!m_form->cbTableApplyFilters->isChecked());
    QCOMPARE(m_form->cbTableApplyFilters->text(), QStringLiteral("Apply filter(s)"));
}

// Only the table tab is built at start; every other page is made, shown and given its
// icons when its tab is first clicked, and made once.
void TestTableForm::pagesMadeOnFirstShowing()
{
    // A window of its own, made anew: there is one main window at a time (the legends
    // are shared), so it replaces the one of the other tests.
    m_form.reset();
    m_form = testsupport::openMainWindow();
    QVERIFY(m_form);
    TTableForm &form = *m_form;
    QVERIFY(!form.madeListPage() && !form.madeFilterPage() && !form.madeChartPage() &&
            !form.madeElemDBPage());
    QVERIFY(form.tsList->findChildren<QWidget *>().isEmpty());

    QTabBar *bar = form.PageControl1->tabBar();
    auto click = [&](QWidget *sheet) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(form.PageControl1->indexOf(sheet)).center());
        QCOMPARE(form.PageControl1->currentWidget(), sheet);
    };
    click(form.tsList);
    TListPage *list = form.madeListPage();
    QVERIFY(list);
    QVERIFY(list->lvList->isVisible());
    QCOMPARE(list->lvList->topLevelItemCount(), 112);
    QVERIFY(!list->btnWikipedia->icon().isNull());
    QVERIFY(!form.tsList->findChild<QWidget *>(QStringLiteral("pnSelected"))->isVisible());

    click(form.tsElemDB);
    QVERIFY(form.madeElemDBPage());
    QVERIFY(form.madeElemDBPage()->tvElemDB->isVisible());
    click(form.TabSheet1);
    QVERIFY(form.madeChartPage());
    QVERIFY(form.madeChartPage()->Chart->isVisible());
    click(form.TabSheet2);
    TFilterPage *filters = form.madeFilterPage();
    QVERIFY(filters);
    QVERIFY(filters->lvFilters->isVisible());
    QVERIFY(!form.TabSheet2->findChild<QPushButton *>(QStringLiteral("btnChangeFilter"))->isEnabled());

    click(form.tsList);
    QCOMPARE(form.listPage(), list); // made once
    QCOMPARE(form.filterPage(), filters);
}

void TestTableForm::mainMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    auto row = [](const char *name, const char *menu, const char *caption, int icon) {
        QTest::newRow(name) << QString(name) << QString(menu) << QString(caption) << icon;
    };
    row("MenuItem4", "&File", "Debug", -1);
    row("mnuHeapStatus", "Debug", "Heap Status...", -1);
    row("mnuShowFilterList", "Debug", "Show filter list...", -1);
    row("MenuItem5", "Debug", "New Item17", -1);
    row("mnuOpenConsole", "&File", "Open &console", -1);
    row("mnuSaveTablePicture", "&File", "Save table picture...", -1);
    row("mnuPrint", "&File", "&Print...", -1);
    row("MenuItem3", "&File", "", -1);
    row("mnuExit", "&File", "E&xit", 9);
    row("mnuDiscoverer", "&Tools", "&Discoverer list", -1);
    row("mnuMassCalc", "&Tools", "&Mass calculator", -1);
    row("MenuItem2", "&Tools", "", -1);
    row("mnuConfigure", "&Tools", "&Configure Quelvara...", 34);
    row("mnuManual", "&Help", "Online manual", 31);
    row("MenuItem1", "&Help", "", -1);
    row("mnuAbout", "&Help", "&About...", 26);
}

void TestTableForm::mainMenu()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QAction *action = m_form->findChild<QAction *>(name);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->isSeparator(), caption.isEmpty());
    const QList<QWidget *> owners = ActionWidgets(*action);
    bool inMenu = false;
    for (QWidget *w : owners)
        if (auto *m = qobject_cast<QMenu *>(w))
            inMenu = inMenu || m->title() == menu;
    QVERIFY2(inMenu, qPrintable(menu));
    // Icons come by number from the loaded icon set.
    QCOMPARE(!action->icon().isNull(), icon >= 0 && icon < IconList.size());
}

void TestTableForm::showFilterList()
{
    Dialogs::clearShownMessages();
    testsupport::LogCapture log;
    m_form->mnuShowFilterList->trigger();
    const QString dump = ElemList->FilterListText();
    QCOMPARE(Dialogs::shownMessages(), QStringList{dump});
    QVERIFY(log.text().contains(dump.trimmed()));
}

void TestTableForm::cellTags()
{
    int tagged = 0;
    for (TPanel *panel : m_form->tsTable->findChildren<TPanel *>()) {
        if (panel->tag() == 0)
            continue;
        ++tagged;
        const TElement *e = ElemList->ByNumber(panel->tag());
        QVERIFY(e);
        QCOMPARE(panel->caption(), e->ShortName);
        const QString expectedName =
            e->Number == 71 ? QStringLiteral("pnLa2") : QStringLiteral("pn") + e->ShortName;
        QCOMPARE(panel->objectName(), expectedName);
    }
    QCOMPARE(tagged, ElementCount);
    QCOMPARE(m_form->elementCells().size(), ElementCount);
    QCOMPARE(cell("pnLa2")->tag(), 71);
    QCOMPARE(cell("pnLa2")->caption(), QStringLiteral("Lu"));
    for (int g = 1; g <= 18; ++g) {
        TPanel *header = m_form->findChild<TPanel *>(QStringLiteral("pnNum%1").arg(g));
        QVERIFY(header);
        QCOMPARE(header->tag(), 0);
        QCOMPARE(header->caption(), QString::number(g));
        QCOMPARE(header->geometry(), QRect(14 + 36 * (g - 1), 17, 36, 18));
    }
    QCOMPARE(cell("pnHighlight")->tag(), 0);
    for (int n = 1; n <= ElementCount; ++n)
        QCOMPARE(m_form->elementCell(n)->tag(), n);
    QVERIFY(!m_form->elementCell(0));
    QVERIFY(!m_form->elementCell(113));
}

void TestTableForm::cellPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    auto at = [](int group, int period) { return QPoint(14 + 36 * (group - 1), 37 + 45 * (period - 1)); };
    QTest::addRow("H") << "pnH" << at(1, 1);
    QTest::addRow("He") << "pnHe" << at(18, 1);
    QTest::addRow("Be") << "pnBe" << at(2, 2);
    QTest::addRow("B") << "pnB" << at(13, 2);
    QTest::addRow("Ne") << "pnNe" << at(18, 2);
    QTest::addRow("Na") << "pnNa" << at(1, 3);
    QTest::addRow("Al") << "pnAl" << at(13, 3);
    QTest::addRow("K") << "pnK" << at(1, 4);
    QTest::addRow("Fe") << "pnFe" << at(8, 4);
    QTest::addRow("Kr") << "pnKr" << at(18, 4);
    QTest::addRow("Xe") << "pnXe" << at(18, 5);
    QTest::addRow("Ba") << "pnBa" << at(2, 6);
    QTest::addRow("La") << "pnLa" << at(3, 6);
    QTest::addRow("Hf") << "pnHf" << at(4, 6);
    QTest::addRow("Rn") << "pnRn" << at(18, 6);
    QTest::addRow("Ac") << "pnAc" << at(3, 7);
    QTest::addRow("Rf") << "pnRf" << at(4, 7);
    QTest::addRow("Cn") << "pnCn" << at(12, 7);
    QTest::addRow("Ce") << "pnCe" << QPoint(122, 363);
    QTest::addRow("Lu") << "pnLa2" << QPoint(590, 363);
    QTest::addRow("Th") << "pnTh" << QPoint(122, 408);
    QTest::addRow("Lr") << "pnLr" << QPoint(590, 408);
}

void TestTableForm::cellPlaces()
{
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    TPanel *panel = m_form->findChild<TPanel *>(name);
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), QRect(topLeft, QSize(36, 45)));
    QCOMPARE(panel->parentWidget(), m_form->tsTable);
}

// The window resized (or fitted to the small offscreen screen): every cell, header and box
// of the table tab sits at its designed rectangle scaled, cells still touch their neighbours,
// and the whole tab stays inside the window.
void TestTableForm::scaledWindow_data()
{
    QTest::addColumn<QSize>("size"); // empty: as fitted when shown
    QTest::addRow("fitted to the screen") << QSize();
    QTest::addRow("640 x 420") << QSize(640, 420);
    QTest::addRow("narrow and tall") << QSize(500, 700);
    QTest::addRow("1.5 times") << m_form->sizeForScale(1.5);
}

void TestTableForm::scaledWindow()
{
    QFETCH(QSize, size);
    // Made anew, so that it is fitted when shown; init() brings the next tests back to scale 1.
    m_form.reset();
    m_form = testsupport::openMainWindow(0);
    QVERIFY(m_form);
    TTableForm *form = m_form.get();
    QScreen *screen = form->screen();
    if (size.isEmpty()) {
        QVERIFY(screen->availableGeometry().contains(form->frameGeometry()));
        QVERIFY(form->contentScale() < 1.0); // the 800 x 600 screen is smaller than the design
    } else {
        form->resize(size);
        QTRY_COMPARE(form->size(), size);
    }
    const double scale = form->contentScale();
    QVERIFY(scale >= MinContentScale);
    QCOMPARE(scale, std::max(MinContentScale, std::min(form->centralWidget()->width() / 1029.0,
                                                       form->centralWidget()->height() / 588.0)));
    const double pageScale = form->pageScale();
    QVERIFY(pageScale <= scale && pageScale > scale * 0.95);

    const QRect tab = form->tsTable->rect();
    for (TPanel *cell : form->elementCells()) {
        const QRect designed = ContentScale::designRect(cell);
        QCOMPARE(designed.size(), QSize(36, 45));
        QCOMPARE(cell->geometry(), ScaledRect(designed, pageScale));
        QVERIFY(tab.contains(cell->geometry()));
    }
    TPanel *fe = form->elementCell(26), *co = form->elementCell(27), *ru = form->elementCell(44);
    QCOMPARE(fe->geometry().right() + 1, co->geometry().left());
    QCOMPARE(fe->geometry().bottom() + 1, ru->geometry().top());
    for (QWidget *box : {static_cast<QWidget *>(form->GroupBox6), static_cast<QWidget *>(form->gbLegend),
                         static_cast<QWidget *>(form->imgAtom1), static_cast<QWidget *>(form->Label17)}) {
        QCOMPARE(box->geometry(), ScaledRect(ContentScale::designRect(box), pageScale));
        QVERIFY2(tab.contains(box->geometry()), qPrintable(box->objectName()));
    }
    // The tile's number and mass stay right-aligned on their scaled edges.
    QCOMPARE(form->lbPAtNum->geometry().right() + 1, ScaledRect(QRect(0, 0, 47, 1), pageScale).width());
    QCOMPARE(form->lbPMass->geometry().right() + 1, ScaledRect(QRect(0, 0, 109, 1), pageScale).width());
    // Texts follow: a cell's font is its 14 pixels scaled (rounded down).
    QCOMPARE(fe->font().pixelSize(), int(std::floor(14 * pageScale + 0.05)));
}

void TestTableForm::layoutItems()
{
    const QStringList items = {"Standard (electronic blocs)",
                               "Family",
                               "Mass",
                               "Discovery year",
                               "Melting point",
                               "Boiling point",
                               "Electronic affinity",
                               "Covalent radius",
                               "Van Der Waals radius",
                               "First ionization energy",
                               "Second ionization energy",
                               "Third ionization energy",
                               "Electronegativity",
                               "Known in year",
                               "State of matter at temperature"};
    QComboBox *box = m_form->findChild<QComboBox *>(QStringLiteral("cbxLayout"));
    QCOMPARE(box->count(), items.size());
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(box->itemText(i), items[i]);
    QVERIFY(!box->isEditable());
}

void TestTableForm::clickCellSwitchesToList()
{
    click(cell("pnFe"));
    QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsList);
    if (auto *list = m_form->findChild<QTreeWidget *>(QStringLiteral("lvList"))) {
        const QList<QTreeWidgetItem *> selected = list->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->text(1), QStringLiteral("Fe"));
    }
}

void TestTableForm::clickHeaderSelectsNoRow_data()
{
    QTest::addColumn<QString>("header");
    QTest::addRow("group 1") << "pnNum1";
    QTest::addRow("group 8") << "pnNum8";
    QTest::addRow("group 18") << "pnNum18";
}

// A header matches no row: the list opens with nothing selected, the buttons that need an
// element are off, and nothing is logged as an error (at any log threshold).
void TestTableForm::clickHeaderSelectsNoRow()
{
    QFETCH(QString, header);
    click(cell("pnFe"));
    TListPage *list = m_form->listPage();
    QVERIFY(list->btnWikipedia->isEnabled());
    m_form->PageControl1->setCurrentWidget(m_form->tsTable);
    const TVerboseLevel threshold = VerboseLevel;
    VerboseLevel = vlFull;
    testsupport::LogCapture log;
    click(m_form->findChild<TPanel *>(header));
    VerboseLevel = threshold;
    QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsList);
    QVERIFY(list->lvList->selectedItems().isEmpty());
    QVERIFY(!list->btnWikipedia->isEnabled());
    QVERIFY(!list->btnAdd->isEnabled());
    QVERIFY2(!log.text().contains(QLatin1String("ERROR")), qPrintable(log.text()));
}

void TestTableForm::pagesOpenElementsAsCellsDo_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("hiddenInList");
    for (const char *source : {"cell", "chart point", "database row"}) {
        QTest::addRow("%s", source) << source << false;
        QTest::addRow("%s, element the list filters out", source) << source << true;
    }
}

// A click on iron's cell, its chart point or its database row opens it on the "List" tab
// in the same way: iron selected and shown, or, when the list's filters leave it out, no
// row, the buttons that need an element off, and no error logged.
void TestTableForm::pagesOpenElementsAsCellsDo()
{
    QFETCH(QString, source);
    QFETCH(bool, hiddenInList);
    TListPage *list = m_form->listPage();
    click(cell("pnH"));
    QCOMPARE(list->lbName->text(), QStringLiteral("Hydrogen"));
    if (hiddenInList) {
        // A filter hides the elements inside its bounds: iron's mass is 55.845.
        ElemList->AddFilter(testsupport::filter(fkMass, 55.0, 56.0));
        list->cbListApplyFilter->setChecked(true);
    }
    const TVerboseLevel threshold = VerboseLevel;
    VerboseLevel = vlFull;
    testsupport::LogCapture log;
    if (source == QLatin1String("cell")) {
        click(cell("pnFe"));
    } else if (source == QLatin1String("chart point")) {
        TChartPage *chart = m_form->chartPage();
        int index = -1;
        for (int i = 0; i < chart->chartSeries()->Points.size(); ++i)
            if (chart->chartSeries()->Points[i].Number == 26)
                index = i;
        QVERIFY(index >= 0);
        chart->OpenPoint(index);
    } else {
        m_form->PageControl1->setCurrentWidget(m_form->tsElemDB);
        TElemDBPage *database = m_form->elemDBPage();
        database->tvElemDB->setCurrentCell(25, 0);
        database->tvElemDB->selectRow(25);
        QCOMPARE(database->VisibleNumbers().value(25), 26);
        database->tvElemDBOpenRow();
    }
    VerboseLevel = threshold;
    const QList<QTreeWidgetItem *> selected = list->lvList->selectedItems();
    const bool shown = list->btnWikipedia->isEnabled();
    if (hiddenInList) {
        list->cbListApplyFilter->setChecked(false);
        ElemList->ClearFilters();
    }
    QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsList);
    QVERIFY2(!log.text().contains(QLatin1String("no item selected")), qPrintable(log.text()));
    if (hiddenInList) {
        QVERIFY(selected.isEmpty());
        QVERIFY(!shown);
        QCOMPARE(list->lbName->text(), QStringLiteral("Hydrogen")); // the last element shown
    } else {
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->text(1), QStringLiteral("Fe"));
        QVERIFY(shown);
        QCOMPARE(list->lbName->text(), QStringLiteral("Iron"));
        QCOMPARE(list->pnSelected->caption(), QStringLiteral("Fe"));
    }
}

// No browser on PATH: "Online manual" opens the manual in a window of the program's own,
// with no error box; a second choice reuses that window.
void TestTableForm::manualWithoutBrowser()
{
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toLocal8Bit());
    Dialogs::clearShownMessages();
    m_form->mnuManual->trigger();
    TManualForm *manual = ManualWindow();
    m_form->mnuManual->trigger();
    qputenv("PATH", path);
    QVERIFY(manual);
    QCOMPARE(ManualWindow(), manual);
    QCOMPARE(Dialogs::shownMessages(), QStringList());
    QVERIFY(manual->isVisible());
    QCOMPARE(manual->objectName(), QStringLiteral("frmManual"));
    QTextBrowser *browser = manual->findChild<QTextBrowser *>(QStringLiteral("tbManual"));
    QCOMPARE(browser, manual->tbManual);
    QCOMPARE(browser->source(), QUrl::fromLocalFile(ManualPath()));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Quelvara user manual"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("The periodic table tab")));
    QCOMPARE(manual->windowTitle(), QStringLiteral("Quelvara user manual"));
    // A link inside the manual is followed in the window.
    browser->setSource(QUrl::fromLocalFile(ManualPath()).resolved(QUrl(QStringLiteral("#filters"))));
    QCOMPARE(browser->source().fragment(), QStringLiteral("filters"));
    delete manual;
}

void TestTableForm::hoverFillsTile()
{
    setLayout(0);
    moveMouse(cell("pnH"), QPoint(5, 5));
    QVERIFY(m_form->pnHighlight->isVisible());
    QVERIFY(m_form->lbContextInfo->isVisible());
    QCOMPARE(m_form->pnHighlight->caption(), QStringLiteral("H"));
    QCOMPARE(m_form->lbPName->text(), QStringLiteral("Hydrogen"));
    QCOMPARE(m_form->lbPAtNum->text(), QStringLiteral("1"));
    QCOMPARE(m_form->lbPMass->text(), QStringLiteral("1.00794 u"));
    QCOMPARE(m_form->lbPAtNum->geometry().right() + 1, 47);
    QCOMPARE(m_form->lbPMass->geometry().right() + 1, 109);
    QCOMPARE(m_form->pnHighlight->color(), kNavy);
    QCOMPARE(m_form->lbPName->palette().color(QPalette::WindowText), kWhite);
    QCOMPARE(m_form->lbContextInfo->text(), QString());

    // Another cell replaces the tile's contents and colours.
    moveMouse(cell("pnFe"), QPoint(5, 5));
    QCOMPARE(m_form->pnHighlight->caption(), QStringLiteral("Fe"));
    QCOMPARE(m_form->lbPName->text(), QStringLiteral("Iron"));
    QCOMPARE(m_form->lbPAtNum->text(), QStringLiteral("26"));
    QCOMPARE(m_form->lbPAtNum->geometry().right() + 1, 47);
    QCOMPARE(m_form->pnHighlight->color(), kPurple);
}

void TestTableForm::hoverMoveOverCellKeepsTile()
{
    // The cell passes the move on to the tab; that must not count as the background.
    moveMouse(cell("pnO"), QPoint(3, 3));
    moveMouse(cell("pnO"), QPoint(10, 20));
    QVERIFY(m_form->pnHighlight->isVisible());
    QCOMPARE(m_form->pnHighlight->caption(), QStringLiteral("O"));
    // A move over another control of the tab is not the background either.
    moveMouse(m_form->cbxLayout, QPoint(3, 3));
    QVERIFY(m_form->pnHighlight->isVisible());
}

void TestTableForm::backgroundHidesTile()
{
    moveMouse(cell("pnO"), QPoint(5, 5));
    QVERIFY(m_form->pnHighlight->isVisible());
    QVERIFY(!m_form->tsTable->childAt(QPoint(400, 480)));
    moveMouse(m_form->tsTable, QPoint(400, 480));
    QVERIFY(!m_form->pnHighlight->isVisible());
    QVERIFY(!m_form->lbContextInfo->isVisible());
    QVERIFY(m_form->imgAtom1->pixmap(Qt::ReturnByValue).isNull());

    // Coming back to the same cell refreshes the tile.
    m_form->pnHighlight->setCaption(QStringLiteral("XX"));
    moveMouse(cell("pnO"), QPoint(5, 5));
    QVERIFY(m_form->pnHighlight->isVisible());
    QCOMPARE(m_form->pnHighlight->caption(), QStringLiteral("O"));

    // A sender that is no panel hides the tile too.
    m_form->pnElmMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
    QVERIFY(!m_form->pnHighlight->isVisible());
}

void TestTableForm::pictureFollowsHover()
{
    QTemporaryDir pictures;
    QVERIFY(pictures.isValid());
    QImage image(50, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(pictures.filePath(QStringLiteral("O.png"))));
    QFile broken(pictures.filePath(QStringLiteral("N.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    const QString savedDir = PicturesDir;
    PicturesDir = pictures.path() + QLatin1Char('/');

    auto shown = [this] { return m_form->imgAtom1->pixmap(Qt::ReturnByValue); };
    m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
    moveMouse(cell("pnO"), QPoint(5, 5));
    QPixmap picture = shown();
    QVERIFY(!picture.isNull());
    // Scaled to fit the picture area, keeping its proportions.
    const QSizeF size = picture.size() / picture.devicePixelRatioF();
    QCOMPARE(qRound(size.height()), 144);
    QCOMPARE(qRound(size.width()), 240);

    moveMouse(m_form->tsTable, QPoint(400, 480));
    QVERIFY(shown().isNull());
    moveMouse(cell("pnO"), QPoint(5, 5));
    QVERIFY(!shown().isNull());

    // An unreadable file and a missing one both leave the area empty.
    moveMouse(cell("pnN"), QPoint(5, 5));
    QVERIFY(shown().isNull());
    moveMouse(cell("pnO"), QPoint(5, 5));
    QVERIFY(!shown().isNull());
    moveMouse(cell("pnF"), QPoint(5, 5));
    QVERIFY(shown().isNull());

    PicturesDir = savedDir;
}

void TestTableForm::contextLine_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("cellName");
    QTest::addColumn<QString>("expected");
    QTest::addRow("blocks") << 0 << "pnH"
                            << "";
    QTest::addRow("family") << 1 << "pnH"
                            << "";
    QTest::addRow("mass") << 2 << "pnH"
                          << "Mass:\n1.01 u";
    QTest::addRow("year") << 3 << "pnH"
                          << "Discovery year:\n1766";
    QTest::addRow("year 0") << 3 << "pnFe"
                            << "Known from antiquity";
    QTest::addRow("melting point grouped") << 4 << "pnW"
                                           << "Melting point:\n3,695.00 K";
    QTest::addRow("boiling point") << 5 << "pnH"
                                   << "Boiling point:\n20.28 K";
    QTest::addRow("affinity") << 6 << "pnH"
                              << "Electronic affinity:\n0.75 eV";
    QTest::addRow("covalent radius") << 7 << "pnH"
                                     << "Covalent radius:\n31 pm";
    QTest::addRow("van der Waals radius") << 8 << "pnH"
                                          << "Van Der Waals radius:\n120 pm";
    QTest::addRow("first ionisation") << 9 << "pnH"
                                      << "First ionization energy:\n1,312.00 kJ/mol";
    // Unknown and not applicable values in the details page's words, never as a number.
    QTest::addRow("second ionisation -1") << 10 << "pnH"
                                          << "Second ionization energy:\nNot possible to ionise any further";
    QTest::addRow("third ionisation -1") << 11 << "pnHe"
                                         << "Third ionization energy:\nNot possible to ionise any further";
    QTest::addRow("third ionisation 0") << 11 << "pnW"
                                        << "Third ionization energy:\nUnknown";
    QTest::addRow("melting point 0") << 4 << "pnCn"
                                     << "Melting point:\nUnknown";
    QTest::addRow("boiling point 0") << 5 << "pnBk"
                                     << "Boiling point:\nUnknown";
    QTest::addRow("covalent radius 0") << 7 << "pnCf"
                                       << "Covalent radius:\nUnknown";
    QTest::addRow("van der Waals radius 0") << 8 << "pnFe"
                                            << "Van Der Waals radius:\nUnknown";
    QTest::addRow("first ionisation 0") << 9 << "pnRf"
                                        << "First ionization energy:\nUnknown";
    QTest::addRow("electronegativity") << 12 << "pnH"
                                       << "Electronegativity:\n2.20";
    QTest::addRow("electronegativity -1") << 12 << "pnHe"
                                          << "Electronegativity:\nUnknown";
}

void TestTableForm::contextLine()
{
    QFETCH(int, layout);
    QFETCH(QString, cellName);
    QFETCH(QString, expected);
    setLayout(layout);
    m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
    moveMouse(m_form->findChild<TPanel *>(cellName), QPoint(5, 5));
    QVERIFY(m_form->lbContextInfo->isVisible());
    QCOMPARE(m_form->lbContextInfo->text(), expected);
    QVERIFY(m_form->lbContextInfo->width() >= m_form->lbContextInfo->sizeHint().width());
}

void TestTableForm::layoutColours_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("cellName");
    QTest::addColumn<QColor>("background");
    QTest::addRow("block H") << 0 << "pnH" << kNavy;
    QTest::addRow("block He") << 0 << "pnHe" << kGreen;
    QTest::addRow("block Fe") << 0 << "pnFe" << kPurple;
    QTest::addRow("block Ce") << 0 << "pnCe" << kMaroon;
    QTest::addRow("family B") << 1 << "pnB" << QColor(0x55557F);
    QTest::addRow("family He") << 1 << "pnHe" << kBlack;
    QTest::addRow("family Ne") << 1 << "pnNe" << kBlack;
    QTest::addRow("family Rn") << 1 << "pnRn" << kBlack;
    QTest::addRow("year Fe") << 3 << "pnFe" << kBlack;
    QTest::addRow("second ionisation H") << 10 << "pnH" << kGreen;
    QTest::addRow("second ionisation Po") << 10 << "pnPo" << kBlack;
    QTest::addRow("third ionisation W") << 11 << "pnW" << kBlack;
    QTest::addRow("electronegativity He") << 12 << "pnHe" << kBlack;
    QTest::addRow("electronegativity Ne") << 12 << "pnNe" << kBlack;
    QTest::addRow("electronegativity Ar") << 12 << "pnAr" << kBlack;
}

void TestTableForm::layoutColours()
{
    QFETCH(int, layout);
    QFETCH(QString, cellName);
    QFETCH(QColor, background);
    setLayout(layout);
    TPanel *panel = m_form->findChild<TPanel *>(cellName);
    QCOMPARE(panel->color(), background);
    for (TPanel *c : m_form->elementCells())
        QCOMPARE(c->fontColor(), kWhite);
}

void TestTableForm::gradientExtremes_data()
{
    QTest::addColumn<int>("layout");
    for (int layout = 2; layout < LayoutCount; ++layout)
        if (LayoutInfo(layout).Rule == lrGradient)
            QTest::addRow("%d", layout) << layout;
}

void TestTableForm::gradientExtremes()
{
    QFETCH(int, layout);
    setLayout(layout);
    const TPropertyId id = LayoutInfo(layout).Property;
    const double min = ElemList->MinMax.Min(id);
    const double max = ElemList->MinMax.Max(id);
    int lightest = 0;
    int heaviest = 0;
    for (int n = 1; n <= ElementCount; ++n) {
        const TElement &e = ElemList->Elements[std::size_t(n)];
        const QColor c = m_form->elementCell(n)->color();
        const QString what = e.ShortName + QLatin1Char(' ') + c.name();
        if (PropertyIsUnknown(e, id)) {
            QVERIFY2(c == kBlack, qPrintable(what));
            continue;
        }
        if (PropertyIsNotApplicable(e, id)) {
            QVERIFY2(c == kGreen, qPrintable(what));
            continue;
        }
        const double v = PropertyValue(e, id);
        if (v == min) {
            QVERIFY2(c == kNavy, qPrintable(what));
            ++lightest;
        }
        if (v == max) {
            QVERIFY2(c == kMaroon, qPrintable(what));
            ++heaviest;
        }
        // On the way from navy to maroon: no green, the blue falls as the red rises.
        QVERIFY2(c.green() == 0 && c.red() + c.blue() >= 127 && c.red() + c.blue() <= 129, qPrintable(what));
    }
    QVERIFY(heaviest > 0);
    // The second and third ionisation energies have the not-applicable -1 as their minimum.
    if (!PropertyInfo(id).HasNotApplicable)
        QVERIFY(lightest > 0);
}

void TestTableForm::legendDocking_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("legendName");
    QTest::addRow("blocks") << 0 << "BlocLegendForm";
    QTest::addRow("family") << 1 << "LegendFamilyForm";
    for (int layout = 2; layout < LayoutCount; ++layout)
        if (LayoutInfo(layout).Rule == lrGradient)
            QTest::addRow("gradient %d", layout) << layout << "GradientLegendForm";
    QTest::addRow("known in year") << KnownInYearLayout << "KnownYearLegendForm";
    QTest::addRow("state of matter") << MatterStateLayout << "StateLegendForm";
}

void TestTableForm::legendDocking()
{
    QFETCH(int, layout);
    QFETCH(QString, legendName);
    setLayout(layout);
    QWidget *legend = m_form->legendForm();
    QVERIFY(legend);
    QCOMPARE(legend->objectName(), legendName);
    QCOMPARE(legend->parentWidget(), m_form->gbLegend);
    QVERIFY(legend->isVisible());
    QVERIFY(!legend->isWindow());
    QVERIFY(m_form->gbLegend->contentsRect().contains(legend->geometry()));
    QVERIFY(legend->width() > m_form->gbLegend->width() - 20);
    // The other two are neither shown nor inside the frame.
    const QList<QWidget *> legends = {BlocLegendForm, LegendFamilyForm, GradientLegendForm};
    for (QWidget *other : legends) {
        if (other == legend)
            continue;
        QVERIFY(!other->isVisible());
        QVERIFY(other->parentWidget() != m_form->gbLegend);
    }
}

void TestTableForm::gradientLegendTexts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("unknownText");
    QTest::addColumn<QString>("info");
    const QString u = QStringLiteral("Unknown");
    QTest::addRow("mass") << 2 << "Maximum mass"
                          << "Minimum mass" << u
                          << "Mass are repesented with a gradient of the values in ugstrom (u).";
    QTest::addRow("year") << 3 << "Maximum date"
                          << "Minimum date"
                          << "Known from antiquity"
                          << "Dates are repesented with a gradient symbolising discovery years.";
    QTest::addRow("melting") << 4 << "Maximum melting point"
                             << "Minimum melting point" << u
                             << "Melting points are repesented with a gradient of the values in Kelvin (K).";
    QTest::addRow("boiling") << 5 << "Maximum boiling point"
                             << "Minimum boiling point" << u
                             << "Boiling points are repesented with a gradient of the values in Kelvin (K).";
    QTest::addRow("affinity") << 6 << "Maximum electronic affinity"
                              << "Minimum electronic affinity" << u
                              << "Electronic affinities are repesented with a gradient of the values in "
                                 "Electrovolt (eV).";
    QTest::addRow("covalent")
        << 7 << "Maximum covalent radius"
        << "Minimum covalent radius" << u
        << "Covalent radius are repesented with a gradient of the values in picometer (pm).";
    QTest::addRow("van der Waals") << 8 << "Maximum Van Der Waals radius"
                                   << "Minimum Van Der Waals radius" << u
                                   << "Van Der Waals radius are repesented with a gradient of the values in "
                                      "picometer (pm).";
    QTest::addRow("first") << 9 << "Maximum first ionisation energy"
                           << "Minimum first ionisation energy" << u
                           << "First ionisation energies are repesented with a gradient of the values in "
                              "kilojoule by mole (kJ/mol).";
    QTest::addRow("second") << 10 << "Maximum second ionisation energy"
                            << "Minimum second ionisation energy" << u
                            << "Second ionisation energies are repesented with a gradient of the values in "
                               "kilojoule by mole (kJ/mol).";
    QTest::addRow("third") << 11 << "Maximum third ionisation energy"
                           << "Minimum third ionisation energy" << u
                           << "Third ionisation energies are repesented with a gradient of the values in "
                              "kilojoule by mole (kJ/mol).";
    QTest::addRow("electronegativity") << 12 << "Maximum electronegativity"
                                       << "Minimum electronegativity" << u
                                       << "Electronegativities are repesented with a gradient of the values.";
}

void TestTableForm::gradientLegendTexts()
{
    QFETCH(int, layout);
    QFETCH(QString, maxText);
    QFETCH(QString, minText);
    QFETCH(QString, unknownText);
    QFETCH(QString, info);
    setLayout(layout);
    TGradientLegendForm *legend = GradientLegendForm;
    QCOMPARE(legend->findChild<QLabel *>(QStringLiteral("lbMax"))->text(), maxText);
    QCOMPARE(legend->findChild<QLabel *>(QStringLiteral("lbMin"))->text(), minText);
    QCOMPARE(legend->findChild<QLabel *>(QStringLiteral("lbUnknow"))->text(), unknownText);
    QCOMPARE(legend->findChild<QLabel *>(QStringLiteral("lbInfo"))->text(), info);
    // A row shows only where a cell of that colour can occur.
    const TPropertyInfo &property = PropertyInfo(LayoutInfo(layout).Property);
    QCOMPARE(legend->findChild<TPanel *>(QStringLiteral("pnUnknow"))->isVisible(), property.HasUnknown);
    QCOMPARE(legend->findChild<QLabel *>(QStringLiteral("lbUnknow"))->isVisible(), property.HasUnknown);
    const bool nonApplicable = layout == 10 || layout == 11;
    QCOMPARE(legend->findChild<TPanel *>(QStringLiteral("pnNonAppl"))->isVisible(), nonApplicable);
    QLabel *lbNonAppl = legend->findChild<QLabel *>(QStringLiteral("lbNonAppl"));
    QCOMPARE(lbNonAppl->isVisible(), nonApplicable);
    QCOMPARE(lbNonAppl->text(), QStringLiteral("Not possible to ionise any further"));
}

void TestTableForm::nonApplicableRowFollowsLayout()
{
    setLayout(10);
    QVERIFY(GradientLegendForm->lbNonAppl->isVisible());
    setLayout(9);
    QVERIFY(!GradientLegendForm->lbNonAppl->isVisible());
    QVERIFY(!GradientLegendForm->pnNonAppl->isVisible());
    setLayout(11);
    QVERIFY(GradientLegendForm->pnNonAppl->isVisible());
}

void TestTableForm::legendRepaintedOnShowing()
{
    setLayout(0);
    QCOMPARE(BlocLegendForm->pnS->color(), kNavy);
    QCOMPARE(BlocLegendForm->pnD->color(), kPurple);
    QCOMPARE(BlocLegendForm->lbD->text(), QStringLiteral("Bloc d"));

    BlocColorBG['s'] = Qt::yellow;
    FamilyColorBG[atNobleGas] = Qt::cyan;
    GradMinColor = Qt::red;
    setLayout(0);
    QCOMPARE(BlocLegendForm->pnS->color(), QColor(Qt::yellow));
    QCOMPARE(cell("pnH")->color(), QColor(Qt::yellow));
    setLayout(1);
    QCOMPARE(LegendFamilyForm->pnNobleGas->color(), QColor(Qt::cyan));
    QCOMPARE(LegendFamilyForm->pnMetalloids->color(), QColor(0x55557F));
    QCOMPARE(cell("pnNe")->color(), QColor(Qt::cyan));
    setLayout(2);
    QCOMPARE(GradientLegendForm->pnMin->color(), QColor(Qt::red));
    QCOMPARE(GradientLegendForm->pnMax->color(), kMaroon);
    QCOMPARE(GradientLegendForm->pnUnknow->color(), kBlack);
    QCOMPARE(GradientLegendForm->pnNonAppl->color(), kGreen);
    QCOMPARE(cell("pnH")->color(), QColor(Qt::red));
    ResetColorSettings();
    setLayout(0);
    QCOMPARE(BlocLegendForm->pnS->color(), kNavy);
}

void TestTableForm::sameLayoutAgainKeepsLegend()
{
    setLayout(1);
    QWidget *legend = m_form->legendForm();
    const QColor before = cell("pnB")->color();
    // A click on the list without a change runs the handler once more.
    emit m_form->cbxLayout->activated(1);
    QCOMPARE(m_form->legendForm(), legend);
    QVERIFY(legend->isVisible());
    QCOMPARE(cell("pnB")->color(), before);
    QCOMPARE(m_form->gbLegend->layout()->count(), 1);
}

void TestTableForm::exitEndsEventLoop()
{
    QEventLoop loop;
    QTimer::singleShot(0, m_form->mnuExit, &QAction::trigger);
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    QCOMPARE(loop.exec(), 0);
}

QUELVARA_TEST_MAIN(TestTableForm)
#include "tst_frmTable.moc"
