#include "ui/frmTable.h"

#include "base/uConsoleLog.h"
#include "base/uManual.h"
#include "ui/frmConsole.h"
#include "ui/frmElemDBPage.h"

#include "base/uDebug.h"
#include "base/uFormat.h"
#include "base/uIconManager.h"
#include "base/uInit.h"
#include "base/uPictures.h"
#include "base/uSaveFile.h"
#include "base/uScreenFit.h"
#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "data/uElementSearch.h"
#include "data/uExport.h"
#include "data/uKnownInYear.h"
#include "data/uMatterState.h"
#include "data/uProperties.h"
#include "data/uTablePlace.h"
#include "data/uUnits.h"
#include "masscalc/frmMassCalculator.h"
#include "text/ustrings.h"
#include "ui/frmAbout.h"
#include "ui/frmBlocLegend.h"
#include "ui/frmChartPage.h"
#include "ui/frmDiscovererList.h"
#include "ui/frmFamilyLegend.h"
#include "ui/frmFilterPage.h"
#include "ui/frmGradientLegend.h"
#include "ui/frmKnownYearLegend.h"
#include "ui/frmListPage.h"
#include "ui/frmManual.h"
#include "ui/frmOptions.h"
#include "ui/frmQuiz.h"
#include "ui/frmStateLegend.h"
#include "ui/uButtonGlyphs.h"
#include "ui/uContentScale.h"
#include "ui/uDecimalEdit.h"
#include "ui/uDialogs.h"
#include "ui/uElementTile.h"
#include "ui/uMenuIcons.h"
#include "ui/uPanel.h"
#include "ui/uTablePicture.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Grid position of element n: its group and period, or for cerium to lutetium and thorium to
// lawrencium (no group) the separate rows below the table, from under group 4.
struct TCellPlace {
    int X;
    int Y;
};

TCellPlace CellPlace(int n)
{
    const int group = ElementGroup(n);
    const int period = ElementPeriod(n);
    if (group > 0)
        return TCellPlace{14 + 36 * (group - 1), 37 + 45 * (period - 1)};
    const int first = period == 6 ? 58 : 90; // cerium, thorium
    return TCellPlace{122 + 36 * (n - first), 363 + 45 * (period - 6)};
}

// The application's font family at a size in (device-independent) pixels.
QFont TableFont(int pixelSize)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

constexpr double KelvinOffset = 273.15;

// A temperature in hundredths, as the temperature box holds it.
double RoundHundredths(double value)
{
    return std::round(value * 100.0) / 100.0;
}

// The context line of the hover: the layout's value of the element. `temperature` is the
// state layout's temperature with its unit.
QString ContextInfoText(int layout, const QString &item, const TElement &element, const TLayoutParams &params,
                        const QString &temperature)
{
    if (!IsValidLayout(layout))
        return QString();
    switch (LayoutInfo(layout).Rule) {
    case lrMatterState:
        return ustrings::rsstatecontext().arg(temperature,
                                              MatterStateName(MatterStateAt(element, params.Kelvin)));
    case lrKnownInYear:
        if (PropertyIsUnknown(element, prYear))
            return ustrings::rsknownfromantiq();
        return ustrings::rsknownyearcontext().arg(element.Year);
    case lrGradient:
        break;
    default:
        return QString();
    }
    const TPropertyId id = LayoutInfo(layout).Property;
    if (id == prYear && PropertyIsUnknown(element, id))
        return ustrings::rsknownfromantiq();
    // An unknown or not applicable value is written in words, as the details page does.
    if (!PropertyIsKnown(element, id))
        return item + QLatin1String(":\n") + PropertyText(element, id);
    const TPropertyInfo &info = PropertyInfo(id);
    const double value = PropertyDisplayValue(element, id);
    QString number;
    if (info.IsInteger) {
        number = QString::number(qint64(value));
    } else {
        QLocale locale;
        locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        number = locale.toString(value, 'f', 2);
    }
    QString text = item + QLatin1String(":\n") + number;
    const QString unit = DisplayUnitSymbol(id);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}
// The row under the table of a slider layout (pn<name>Row), with its label (lb<name>) and
// its slider (tb<name>) moving by one and by `pageStep`; the box beside the slider is
// the caller's.
struct TSliderRow {
    QWidget *Row;
    QLabel *Label;
    QSlider *Slider;
};

TSliderRow MakeSliderRow(QWidget *tab, const QString &name, const QString &caption,
                         const QString &accessibleName, int min, int max, int pageStep)
{
    TSliderRow row;
    row.Row = new QWidget(tab);
    row.Row->setObjectName(QStringLiteral("pn") + name + QStringLiteral("Row"));
    row.Row->setGeometry(14, 460, 648, 34);
    row.Label = new QLabel(caption, row.Row);
    row.Label->setObjectName(QStringLiteral("lb") + name);
    row.Label->setGeometry(0, 8, 110, 18);
    row.Slider = new QSlider(Qt::Horizontal, row.Row);
    row.Slider->setObjectName(QStringLiteral("tb") + name);
    row.Slider->setAccessibleName(accessibleName);
    row.Slider->setGeometry(114, 6, 300, 22);
    row.Slider->setRange(min, max);
    row.Slider->setSingleStep(1);
    row.Slider->setPageStep(pageStep);
    row.Slider->setFocusPolicy(Qt::StrongFocus);
    return row;
}
} // namespace

TTableForm::TTableForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTable"));
    setWindowTitle(QStringLiteral("Quelvara - ") + ustrings::rsprogramfullname());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    // The units chosen in an earlier run, before anything shows a value.
    if (!DisplayUnitsFileName().isEmpty())
        LoadDisplayUnits(DisplayUnitsFileName());
    buildMenu();

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnClient"));
    setCentralWidget(central);
    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 8, 1012, 568);

    auto addTab = [this](const char *name, const QString &caption) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(name));
        PageControl1->addTab(page, caption);
        return page;
    };
    tsTable = addTab("tsTable", tr(" Mendeleev Table"));
    tsList = addTab("tsList", tr("List"));
    tsElemDB = addTab("tsElemDB", tr("Elements database"));
    TabSheet1 = addTab("TabSheet1", tr("Charts"));
    TabSheet2 = addTab("TabSheet2", tr("Filters"));

    buildTableTab();
    connect(PageControl1, &QTabWidget::currentChanged, this, &TTableForm::PageControl1Change);
    connect(DisplayUnitsNotifier(), &TDisplayUnitsNotifier::changed, this, &TTableForm::RefreshUnits);
    connect(cbTableApplyFilters, &QCheckBox::toggled, this, &TTableForm::cbTableApplyFiltersChange);

    FormCreate();

    // Everything below the menu bar is drawn for a client area of DesignClientSize and
    // scaled to the room the window gets; the window starts as large as the desktop font
    // asks for, shrunk to fit its screen.
    central->installEventFilter(this);
    ContentScale::adopt(central, 1.0);
    fitToScreen();
}

TTableForm::~TTableForm()
{
    // The legend windows live as long as the one main window; the docked one would
    // otherwise go with gbLegend and leave its global reference dangling.
    delete BlocLegendForm;
    delete LegendFamilyForm;
    delete GradientLegendForm;
    delete FStateLegend;
    delete FKnownYearLegend;
    FLegendForm = nullptr;
    // The page objects watch and refer to the widgets of their tabs: they go first.
    delete FElemDBPage;
    delete FChartPage;
    delete FFilterPage;
    delete FListPage;
}

void TTableForm::buildTableTab()
{
    // The tab is laid out in pixels, so its texts are sized in pixels too: whatever the
    // desktop's font size, captions fit their cells and boxes.
    tsTable->setFont(TableFont(12));
    const QFont cellFont = TableFont(14);

    auto addPanel = [this](const QString &name, const QString &caption, int x, int y, int w, int h) {
        auto *panel = new TPanel(tsTable, name);
        panel->setCaption(caption);
        panel->setGeometry(x, y, w, h);
        FTablePanels.append(panel);
        return panel;
    };

    const TElement *table = ElementTable();
    for (int n = 1; n <= ElementCount; ++n) {
        const QString symbol = table[n - 1].ShortName;
        const TCellPlace place = CellPlace(n);
        auto *cell =
            new TElementCell(tsTable, n == 71 ? QStringLiteral("pnLa2") : QStringLiteral("pn") + symbol);
        cell->setCaption(symbol);
        cell->setGeometry(place.X, place.Y, 36, 45);
        FTablePanels.append(cell);
        FElementCells.append(cell);
        cell->setFont(cellFont);
        cell->setFocusPolicy(Qt::StrongFocus);
        cell->installEventFilter(this);
        connect(cell, &TPanel::clicked, this, &TTableForm::pnElmClick);
        connect(cell, &TPanel::mouseMoved, this, &TTableForm::pnElmMouseMove);
    }
    // Tab goes through the cells in atomic-number order, whatever their places.
    for (int i = 1; i < FTablePanels.size(); ++i)
        QWidget::setTabOrder(FTablePanels[i - 1], FTablePanels[i]);
    for (int g = 1; g <= 18; ++g) {
        TPanel *header =
            addPanel(QStringLiteral("pnNum%1").arg(g), QString::number(g), 14 + 36 * (g - 1), 17, 36, 18);
        connect(header, &TPanel::clicked, this, &TTableForm::pnElmClick);
    }

    pnHighlight = new TElementTile(tsTable, QStringLiteral("pnHighlight"), QString());
    pnHighlight->move(151, 43);
    FTablePanels.append(pnHighlight);
    lbPName = pnHighlight->nameLabel();
    lbPAtNum = pnHighlight->numberLabel();
    lbPMass = pnHighlight->massLabel();

    lbContextInfo = new QLabel(tsTable);
    lbContextInfo->setObjectName(QStringLiteral("lbContextInfo"));
    QFont boldFont = lbContextInfo->font();
    boldFont.setBold(true);
    lbContextInfo->setFont(boldFont);
    lbContextInfo->move(304, 45); // hidden until a cell is hovered, sized for each text
    ContentScale::setSizedByText(lbContextInfo);

    GroupBox6 = new QGroupBox(tr("Table options"), tsTable);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    GroupBox6->setGeometry(682, 9, 316, 139);
    Label20 = new QLabel(tr("Layout:"), GroupBox6);
    Label20->setObjectName(QStringLiteral("Label20"));
    Label20->setGeometry(12, 24, 292, 18);
    cbxLayout = new QComboBox(GroupBox6);
    cbxLayout->setObjectName(QStringLiteral("cbxLayout"));
    cbxLayout->setGeometry(12, 44, 292, 26);
    for (int layout = 0; layout < LayoutCount; ++layout) // the layout table's items
        cbxLayout->addItem(LayoutCaption(layout));
    cbxLayout->setCurrentIndex(0);
    cbxLayout->setMaxVisibleItems(LayoutCount);
    connect(cbxLayout, qOverload<int>(&QComboBox::currentIndexChanged), this, &TTableForm::cbxLayoutChange);
    connect(cbxLayout, qOverload<int>(&QComboBox::activated), this, &TTableForm::cbxLayoutChange);
    cbTableApplyFilters = new QCheckBox(tr("Apply filter(s)"), GroupBox6);
    cbTableApplyFilters->setObjectName(QStringLiteral("cbTableApplyFilters"));
    cbTableApplyFilters->setGeometry(12, 80, 292, 22);
    cbShowValues = new QCheckBox(tr("Show &values"), GroupBox6);
    cbShowValues->setObjectName(QStringLiteral("cbShowValues"));
    cbShowValues->setGeometry(12, 104, 292, 22);
    connect(cbShowValues, &QCheckBox::toggled, this, &TTableForm::cbShowValuesChange);

    gbLegend = new QGroupBox(tr("Legend"), tsTable);
    gbLegend->setObjectName(QStringLiteral("gbLegend"));
    gbLegend->setGeometry(682, 176, 316, 175);
    auto *legendLayout = new QVBoxLayout(gbLegend);
    legendLayout->setObjectName(QStringLiteral("gbLegendLayout"));
    legendLayout->setContentsMargins(2, 2, 2, 2);

    imgAtom1 = new QLabel(tsTable);
    imgAtom1->setObjectName(QStringLiteral("imgAtom1"));
    imgAtom1->setAccessibleName(tr("Element picture"));
    imgAtom1->setGeometry(682, 355, 316, 144);
    imgAtom1->setAlignment(Qt::AlignCenter);
    Label17 = new QLabel(tr("Image courtesy of the Wikipedia free encyclopedia."), tsTable);
    Label17->setObjectName(QStringLiteral("Label17"));
    Label17->setFont(TableFont(11));
    Label17->setGeometry(682, 504, 316, 34);
    Label17->setWordWrap(true); // one line where the font allows, else two
    Label17->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lbSearch = new QLabel(tr("&Search:"), tsTable);
    lbSearch->setObjectName(QStringLiteral("lbSearch"));
    lbSearch->setGeometry(14, 505, 84, 20);
    edSearch = new QLineEdit(tsTable);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    edSearch->setGeometry(100, 502, 280, 26);
    edSearch->setPlaceholderText(ustrings::rssearchhint());
    edSearch->setAccessibleName(tr("Search the table"));
    edSearch->installEventFilter(this);
    lbSearch->setBuddy(edSearch);
    connect(edSearch, &QLineEdit::textChanged, this, &TTableForm::edSearchChange);
    // From every tab and control of the window.
    actFind = new QAction(tr("Search the table"), this);
    actFind->setObjectName(QStringLiteral("actFind"));
    actFind->setShortcut(QKeySequence::Find);
    actFind->setShortcutContext(Qt::WindowShortcut);
    addAction(actFind);
    connect(actFind, &QAction::triggered, this, &TTableForm::actFindExecute);

    tsTable->setMouseTracking(true);
    tsTable->installEventFilter(this);
}

void TTableForm::buildMenu()
{
    MainMenu = menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));

    auto item = [this](QMenu *menu, const char *name, const QString &caption, void (TTableForm::*slot)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        if (slot)
            connect(action, &QAction::triggered, this, slot);
        return action;
    };
    auto separator = [](QMenu *menu, const char *name) {
        QAction *action = menu->addSeparator();
        action->setObjectName(QLatin1String(name));
        return action;
    };

    mnuFileMenu = MainMenu->addMenu(tr("&File"));
    mnuFileMenu->setObjectName(QStringLiteral("mnuFileMenu"));
    MenuItem4 = mnuFileMenu->addMenu(tr("Debug"));
    MenuItem4->setObjectName(QStringLiteral("MenuItem4"));
    MenuItem4->menuAction()->setObjectName(QStringLiteral("MenuItem4"));
    mnuHeapStatus = item(MenuItem4, "mnuHeapStatus", tr("Heap Status..."), &TTableForm::mnuHeapStatusClick);
    mnuShowFilterList =
        item(MenuItem4, "mnuShowFilterList", tr("Show filter list..."), &TTableForm::mnuShowFilterListClick);
    MenuItem5 = item(MenuItem4, "MenuItem5", tr("New Item17"), &TTableForm::MenuItem5Click);
    mnuOpenConsole =
        item(mnuFileMenu, "mnuOpenConsole", tr("Open &console"), &TTableForm::mnuOpenConsoleClick);
    mnuSaveTablePicture = item(mnuFileMenu, "mnuSaveTablePicture", tr("Save table picture..."),
                               &TTableForm::mnuSaveTablePictureClick);
    mnuPrint = item(mnuFileMenu, "mnuPrint", tr("&Print..."), &TTableForm::mnuPrintClick);
    mnuPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    MenuItem3 = separator(mnuFileMenu, "MenuItem3");
    mnuExit = item(mnuFileMenu, "mnuExit", tr("E&xit"), &TTableForm::btnExitClick);

    buildViewMenu();

    mnuToolsMenu = MainMenu->addMenu(tr("&Tools"));
    mnuToolsMenu->setObjectName(QStringLiteral("mnuToolsMenu"));
    mnuDiscoverer =
        item(mnuToolsMenu, "mnuDiscoverer", tr("&Discoverer list"), &TTableForm::mnuDiscovererClick);
    mnuMassCalc = item(mnuToolsMenu, "mnuMassCalc", tr("&Mass calculator"), &TTableForm::btnMassCalcClick);
    mnuQuiz = item(mnuToolsMenu, "mnuQuiz", tr("&Quiz"), &TTableForm::mnuQuizClick);
    MenuItem2 = separator(mnuToolsMenu, "MenuItem2");
    mnuConfigure =
        item(mnuToolsMenu, "mnuConfigure", tr("&Configure Quelvara..."), &TTableForm::mnuConfigureClick);

    mnuHelpMenu = MainMenu->addMenu(tr("&Help"));
    mnuHelpMenu->setObjectName(QStringLiteral("mnuHelpMenu"));
    mnuManual = item(mnuHelpMenu, "mnuManual", tr("Online manual"), &TTableForm::mnuManualClick);
    MenuItem1 = separator(mnuHelpMenu, "MenuItem1");
    mnuAbout = item(mnuHelpMenu, "mnuAbout", tr("&About..."), &TTableForm::mnuAboutClick);
}

void TTableForm::buildViewMenu()
{
    mnuViewMenu = MainMenu->addMenu(tr("&View"));
    mnuViewMenu->setObjectName(QStringLiteral("mnuViewMenu"));
    auto radio = [this](QActionGroup *group, const char *name, const QString &caption) {
        QAction *action = mnuViewMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, &TTableForm::mnuUnitsClick);
        return action;
    };
    auto *temperatures = new QActionGroup(this);
    temperatures->setObjectName(QStringLiteral("agTemperature"));
    mnuTempKelvin = radio(temperatures, "mnuTempKelvin", tr("Temperatures in &kelvin (K)"));
    mnuTempCelsius = radio(temperatures, "mnuTempCelsius", tr("Temperatures in degrees &Celsius (°C)"));
    mnuTempFahrenheit =
        radio(temperatures, "mnuTempFahrenheit", tr("Temperatures in degrees &Fahrenheit (°F)"));
    mnuViewSeparator = mnuViewMenu->addSeparator();
    mnuViewSeparator->setObjectName(QStringLiteral("mnuViewSeparator"));
    auto *energies = new QActionGroup(this);
    energies->setObjectName(QStringLiteral("agEnergy"));
    mnuEnergyStored =
        radio(energies, "mnuEnergyStored", tr("Energies as &tabulated (ionisation kJ/mol, affinity eV)"));
    mnuEnergyKJ = radio(energies, "mnuEnergyKJ", tr("Energies in k&J/mol"));
    mnuEnergyEV = radio(energies, "mnuEnergyEV", tr("Energies in &eV"));
    showUnitsChecked();
}

void TTableForm::showUnitsChecked()
{
    const TDisplayUnits units = DisplayUnits();
    mnuTempKelvin->setChecked(units.Temperature == tuKelvin);
    mnuTempCelsius->setChecked(units.Temperature == tuCelsius);
    mnuTempFahrenheit->setChecked(units.Temperature == tuFahrenheit);
    mnuEnergyStored->setChecked(units.Energy == euAsStored);
    mnuEnergyKJ->setChecked(units.Energy == euKiloJoulePerMole);
    mnuEnergyEV->setChecked(units.Energy == euElectronVolt);
}

void TTableForm::mnuUnitsClick()
{
    TDisplayUnits units;
    units.Temperature = mnuTempCelsius->isChecked()      ? tuCelsius
                        : mnuTempFahrenheit->isChecked() ? tuFahrenheit
                                                         : tuKelvin;
    units.Energy = mnuEnergyKJ->isChecked()   ? euKiloJoulePerMole
                   : mnuEnergyEV->isChecked() ? euElectronVolt
                                              : euAsStored;
    ChooseDisplayUnits(units); // a failure to keep them is logged; they hold for this run
}

void TTableForm::RefreshUnits()
{
    showUnitsChecked();
    if (FLastHovered) {
        if (const TElement *e = cellElement(FLastHovered))
            showContextLine(*e);
    }
    cbxLayoutChange(); // the gradient legend names the unit
    if (FListPage)
        FListPage->RefreshValues();
    if (FFilterPage)
        FFilterPage->RefreshUnits();
    if (FChartPage)
        FChartPage->RefreshUnits();
    if (FElemDBPage)
        FElemDBPage->RefreshElemDB();
}

void TTableForm::FormCreate()
{
    FLegendForm = nullptr;

    DebugLog(QStringLiteral("Initializing table..."), vlLow);
    if (ElemList) {
        QHash<QString, QList<TPanel *>> byCaption; // every panel showing a caption
        byCaption.reserve(FTablePanels.size());
        for (TPanel *panel : qAsConst(FTablePanels))
            byCaption[panel->caption()].append(panel);
        for (int n = 1; n <= ElementCount; ++n) {
            const TElement &e = ElemList->Elements[std::size_t(n)];
            for (TPanel *panel : byCaption.value(e.ShortName)) {
                panel->setTag(n);
                panel->setAccessibleName(ustrings::rscellaccessname().arg(e.Name).arg(n));
            }
        }
    }

    DebugLog(QStringLiteral("-- Loading icon set..."), vlLow);
    ++LogIndent;
    LoadIconSet(IconBaseDir, QStringLiteral("oxygen"), 1);
    --LogIndent;
    applyMenuIcons();

    PageControl1->setCurrentIndex(0);
}

// --- pages ---

TListPage *TTableForm::listPage()
{
    if (!FListPage)
        makeListPage();
    return FListPage;
}

TFilterPage *TTableForm::filterPage()
{
    if (!FFilterPage)
        makeFilterPage();
    return FFilterPage;
}

TChartPage *TTableForm::chartPage()
{
    if (!FChartPage)
        makeChartPage();
    return FChartPage;
}

TElemDBPage *TTableForm::elemDBPage()
{
    if (!FElemDBPage)
        makeElemDBPage();
    return FElemDBPage;
}

void TTableForm::PageControl1Change(int index)
{
    QWidget *sheet = PageControl1->widget(index);
    if (sheet == tsList)
        listPage();
    else if (sheet == TabSheet2)
        filterPage();
    else if (sheet == TabSheet1)
        chartPage();
    else if (sheet == tsElemDB)
        elemDBPage();
}

void TTableForm::finishPage(QWidget *sheet)
{
    // Controls made under a sheet that is already visible stay hidden until shown.
    if (sheet->isVisible())
        for (QWidget *child : sheet->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
    InitButtonGlyphs(sheet);
    ContentScale::adopt(sheet, FPageScale);
}

QSize TTableForm::sizeForScale(double scale) const
{
    const QSize client = ScaledSize(designClientSize(), scale);
    return QSize(client.width(), client.height() + MainMenu->heightForWidth(client.width()));
}

void TTableForm::setContentScale(double scale)
{
    resize(sizeForScale(scale));
}

void TTableForm::fitToScreen()
{
    QScreen *where = screen();
    if (!where)
        return;
    const QRect available = where->availableGeometry();
    // Before the window manager has framed the window its frame is not known yet: room for
    // a usual title bar and border is kept free.
    QSize frame = frameGeometry().size() - geometry().size();
    if (!isVisible() || frame.isNull())
        frame = QSize(8, 32);
    const QSize chrome(frame.width(), frame.height() + MainMenu->sizeHint().height());
    const double scale =
        FitContentScale(designClientSize(), chrome, available.size(), ContentScale::preferredScale());
    setMinimumSize(sizeForScale(MinContentScale));
    setContentScale(scale);
    if (isVisible() && !available.contains(frameGeometry())) {
        const QRect frameNow = frameGeometry();
        const int x = qBound(available.left(), frameNow.left(), available.right() + 1 - frameNow.width());
        const int y = qBound(available.top(), frameNow.top(), available.bottom() + 1 - frameNow.height());
        move(pos() + QPoint(x, y) - frameNow.topLeft());
    }
}

void TTableForm::applyContentScale()
{
    QWidget *central = centralWidget();
    const QSize client = designClientSize();
    const double scale = std::max(MinContentScale, std::min(double(central->width()) / client.width(),
                                                            double(central->height()) / client.height()));
    const bool changed = scale != FScale;
    if (changed) {
        FScale = scale;
        ContentScale::apply(central, scale);
    }
    // The tabs take the whole client area but for the designed margins; the fixed pages keep
    // their proportions in it.
    const QRect designed = ScaledRect(QRect(8, 8, 1012, 568), scale);
    const QSize whole = ScaledSize(client, scale);
    PageControl1->setGeometry(
        designed.adjusted(0, 0, central->width() - whole.width(), central->height() - whole.height()));
    ContentScale::fitTabBar(PageControl1); // for the width it has now
    // The tab bar keeps some fixed padding, so below scale 1 it leaves the pages a little
    // less than their share: they are drawn at the scale at which their controls fit.
    QStyleOptionTabWidgetFrame option;
    option.initFrom(PageControl1);
    option.rect = PageControl1->rect();
    option.shape = PageControl1->tabBar()->shape();
    option.tabBarSize = PageControl1->tabBar()->sizeHint();
    option.lineWidth =
        PageControl1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, PageControl1);
    const QSize room =
        PageControl1->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, PageControl1).size();
    const QSize extent = designPageExtent();
    const double pageScale = std::max(MinContentScale, std::min({scale, double(room.width()) / extent.width(),
                                                                 double(room.height()) / extent.height()}));
    if (changed || pageScale != FPageScale) {
        FPageScale = pageScale;
        for (int i = 0; i < PageControl1->count(); ++i)
            if (ContentScale::scaleOf(PageControl1->widget(i)) != pageScale)
                ContentScale::apply(PageControl1->widget(i), pageScale);
        if (FListPage)
            FListPage->FitColumns();
        // The electron dots are placed on the shells when an element is shown.
        if (FListPage && !FListPage->lvList->selectedItems().isEmpty())
            FListPage->lbListClick(nullptr);
    }
}

void TTableForm::makeListPage()
{
    FListPage = new TListPage(this, tsList); // its summary tile stays hidden until an element is shown
    connect(FListPage->cbListApplyFilter, &QCheckBox::toggled, this, &TTableForm::cbListApplyFilterChange);
    DebugLog(QStringLiteral("Filling list..."), vlLow);
    FListPage->FillList();
    if (auto *details = tsList->findChild<QTabWidget *>(QStringLiteral("PageControl2")))
        details->setCurrentIndex(0);
    FListPage->CreateElecDistDisplay();
    finishPage(tsList);
}

void TTableForm::makeFilterPage()
{
    FFilterPage = new TFilterPage(this, TabSheet2);
    connect(FFilterPage, &TFilterPage::applyFiltersRequested, this, &TTableForm::ApplyFilters);
    for (const char *name : {"btnChangeFilter", "btnRemoveFilter", "btnClearFilterSet"})
        if (auto *button = TabSheet2->findChild<QWidget *>(QLatin1String(name)))
            button->setEnabled(false);
    finishPage(TabSheet2);
}

void TTableForm::makeChartPage()
{
    FChartPage = new TChartPage(this, TabSheet1);
    connect(FChartPage, &TChartPage::applyFiltersRequested, this, &TTableForm::ApplyFilters);
    connect(FChartPage, &TChartPage::elementRequested, this, &TTableForm::showElement);
    // Its axes follow the chosen properties and the full range, built once.
    FChartPage->BeginChartUpdate();
    FChartPage->cbxXAxisChange();
    FChartPage->cbxYAxisChange();
    FChartPage->btnFullRangeClick();
    FChartPage->EndChartUpdate();
    finishPage(TabSheet1);
}

void TTableForm::makeElemDBPage()
{
    FElemDBPage = new TElemDBPage(this, tsElemDB);
    connect(FElemDBPage, &TElemDBPage::elementRequested, this, &TTableForm::showElement);
    finishPage(tsElemDB);
}

void TTableForm::cbTableApplyFiltersChange()
{
    if (ElemList)
        ElemList->ApplyToTable = cbTableApplyFilters->isChecked();
    ApplyFilters();
}

void TTableForm::cbListApplyFilterChange()
{
    // Unchecked: every row comes back before the filters are looked at again.
    if (FListPage && !FListPage->cbListApplyFilter->isChecked())
        FListPage->FillList();
    ApplyFilters();
}

void TTableForm::ApplyFilters()
{
    if (!ElemList)
        return;
    DebugLog(QStringLiteral("Applying filters..."), vlHigh);
    const bool table = ElemList->ApplyToTable;
    for (TPanel *cell : elementCells())
        cell->setVisible(!table || ElemList->IsFiltered(cell->tag()));
    refreshHoverTile();
    refreshSearch(true); // a hidden cell is no match

    if (FChartPage && FChartPage->cbChartApplyFilters->isChecked()) {
        FChartPage->DiscardChartSeries();
        FChartPage->RefreshChart();
    }
    if (FListPage && FListPage->cbListApplyFilter->isChecked())
        FListPage->FillList();
    if (FElemDBPage && FElemDBPage->cbDBApplyFilters->isChecked())
        FElemDBPage->RefreshElemDB();
}

void TTableForm::applyMenuIcons()
{
    SetMenuIcon(mnuExit, 9);
    SetMenuIcon(mnuConfigure, 34);
    SetMenuIcon(mnuManual, 31);
    SetMenuIcon(mnuAbout, 26);
}

void TTableForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!FShown) {
        FShown = true;
        FormShow();
        fitToScreen(); // now on its screen, with its frame
    }
}

void TTableForm::FormShow()
{
    pnHighlight->hide();
    lbContextInfo->hide();
    PageControl1->setCurrentWidget(tsTable);

    if (!BlocLegendForm)
        BlocLegendForm = new TBlocLegendForm;
    if (!LegendFamilyForm)
        LegendFamilyForm = new TLegendFamilyForm;
    if (!GradientLegendForm)
        GradientLegendForm = new TGradientLegendForm;

    ApplyFilters();
    cbxLayoutChange();

    InitButtonGlyphs(this);
}

// --- menu actions ---

void TTableForm::btnExitClick()
{
    QCoreApplication::exit(0);
}

void TTableForm::mnuAboutClick()
{
    ShowAboutBox(this);
}

void TTableForm::mnuConfigureClick()
{
    TOptionsForm dialog(this);
    if (dialog.execute() != QDialog::Accepted)
        return;
    if (dialog.ColorsChanged()) {
        dialog.ApplyColors();
        cbxLayoutChange();
        if (FListPage && !FListPage->lvList->selectedItems().isEmpty())
            FListPage->lbListClick(nullptr); // its summary tile shows the block colours
    }
    if (dialog.IconThemeChanged() && !dialog.IconTheme().isEmpty()) {
        ApplyIconTheme(dialog.IconTheme());
        applyMenuIcons();
    }
}

void TTableForm::mnuDiscovererClick()
{
    ToggleDiscovererList();
}

void TTableForm::btnMassCalcClick()
{
    ToggleMassCalculator();
}

void TTableForm::mnuQuizClick()
{
    const bool made = QuizForm != nullptr;
    ToggleQuiz();
    if (made || !QuizForm)
        return;
    TQuizForm::TTableLink link;
    link.Show = [this] {
        PageControl1->setCurrentWidget(tsTable);
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        auto *focused = qobject_cast<TPanel *>(focusWidget());
        if (focused && focused->tag() != 0 && !focused->isHidden())
            return;
        for (TPanel *cell : elementCells())
            if (!cell->isHidden()) {
                cell->setFocus(Qt::OtherFocusReason);
                break;
            }
    };
    link.CellShown = [this](int number) {
        const TPanel *cell = elementCell(number);
        return cell && !cell->isHidden();
    };
    QuizForm->setTableLink(link);
    connect(this, &QObject::destroyed, QuizForm, [] { QuizForm->setTableLink({}); });
}

void TTableForm::MenuItem5Click()
{
    const QString error = ExportElementData(GetInstallPrefix() + QStringLiteral("datas/"));
    if (!error.isEmpty())
        Dialogs::error(this, ustrings::rsError(), error);
}

void TTableForm::mnuShowFilterListClick()
{
    const QString text = ElemList ? ElemList->FilterListText() : QString();
    DebugLog(text, vlLow);
    Dialogs::showText(this, QGuiApplication::applicationDisplayName(), text);
}

void TTableForm::mnuHeapStatusClick()
{
    int windows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            ++windows;
    Dialogs::information(this, ustrings::rsheapcaption(), MemoryStatusText(ReadMemoryStatus(), windows));
}

void TTableForm::mnuOpenConsoleClick()
{
    ToggleConsoleWindow();
}

void TTableForm::mnuManualClick()
{
    if (OpenManual())
        return;
    // No browser: the manual in a window of the program's own.
    if (!ShowManualWindow(ManualPath()))
        Dialogs::error(this, ustrings::rsError(), ustrings::eropenurl());
}

// --- picture and printing ---

TTablePictureSource TTableForm::tablePictureSource() const
{
    TTablePictureSource source;
    source.Title = cbxLayout->currentText();
    // The cells and the group headers (the panels of the tab but for the hover tile), and the
    // legend box with the legend docked in it.
    for (TPanel *panel : FTablePanels)
        if (panel != pnHighlight)
            source.Parts.append(panel);
    source.Parts.append(gbLegend);
    source.Background = tsTable->palette().color(QPalette::Window);
    return source;
}

bool TTableForm::SaveTablePicture(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    auto fail = [&](const QString &reason) {
        Dialogs::error(this, ustrings::rsError(), ustrings::ersavepicture().arg(fileName, reason));
        return false;
    };
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        return fail(ustrings::erpicturesuffix());
    const TTablePictureSource source = tablePictureSource();
    const QByteArray bytes = suffix == QLatin1String("svg")
                                 ? TablePicture::svgBytes(source, ustrings::rsprogramfullname())
                                 : TablePicture::pngBytes(source);
    if (bytes.isEmpty())
        return fail(ustrings::ertablepicturerender());
    QString reason;
    if (!SaveFileContents(fileName, bytes, &reason))
        return fail(reason);
    DebugLog(QStringLiteral("Table picture saved to ") + fileName, vlHigh);
    return true;
}

void TTableForm::mnuSaveTablePictureClick()
{
    QString filter;
    const QString typed = Dialogs::saveFileName(this, ustrings::rssavepicture(), QString(),
                                                ustrings::rspicturefiles(), QStringLiteral("png"), &filter);
    if (typed.isEmpty())
        return;
    const QString name = TablePicture::fileNameFor(typed, filter);
    if (Dialogs::confirmOverwrite(this, name))
        SaveTablePicture(name);
}

void TTableForm::mnuPrintClick()
{
    const TTablePictureSource source = tablePictureSource();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape); // the table is wider than high
    printer.setDocName(source.Title);
    printer.setCreator(ustrings::rsprogramfullname());
    if (!Dialogs::print(this, &printer))
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // A PDF file is made in memory and written in one step, as every file is: a failure
        // leaves the old file as it was.
        const QString fileName = printer.outputFileName();
        const QByteArray bytes = TablePicture::pdfBytes(source, printer.pageLayout(), printer.resolution(),
                                                        ustrings::rsprogramfullname());
        QString reason;
        if (bytes.isEmpty())
            reason = ustrings::ertablepicturerender();
        else if (SaveFileContents(fileName, bytes, &reason))
            return;
        Dialogs::error(this, ustrings::rsError(), ustrings::erprintpdf().arg(fileName, reason));
        return;
    }
    if (!TablePicture::printPage(&printer, source))
        Dialogs::error(this, ustrings::rsError(), ustrings::erprinttable());
}

// --- periodic table ---

QList<TPanel *> TTableForm::elementCells() const
{
    QList<TPanel *> cells;
    for (TElementCell *cell : FElementCells)
        if (cell->tag() != 0)
            cells.append(cell);
    return cells;
}

TPanel *TTableForm::elementCell(int number) const
{
    // The cells are made in atomic-number order and tagged from the element list.
    if (number < 1 || number > FElementCells.size())
        return nullptr;
    TElementCell *cell = FElementCells[number - 1];
    return cell->tag() == number ? cell : nullptr;
}

int TTableForm::layoutIndex() const
{
    return cbxLayout ? cbxLayout->currentIndex() : 0;
}

void TTableForm::cbxLayoutChange()
{
    const int layout = layoutIndex();
    showLayoutRow(layout);
    if (IsValidLayout(layout) && ElemList) {
        TCellColors colors;
        for (TPanel *panel : qAsConst(FTablePanels)) {
            const int number = panel->tag();
            if (number < 1 || number > ElementCount)
                continue;
            if (LayoutCellColors(layout, ElemList->Elements[std::size_t(number)], ElemList->MinMax, colors,
                                 FLayoutParams)) {
                panel->setColors(colors.Background, colors.Text);
            }
        }
    }

    refreshCellValues();
    // The tile shows the hovered cell as it looks now, and the new layout's value.
    refreshHoverTile();

    if (!IsValidLayout(layout)) {
        dockLegend(nullptr);
        return;
    }
    switch (LayoutInfo(layout).Rule) {
    case lrBloc:
        legendBloc();
        break;
    case lrFamily:
        legendFamily();
        break;
    case lrGradient:
        legendGradient(layout);
        break;
    case lrKnownInYear:
        legendKnownYear();
        break;
    case lrMatterState:
        legendMatterState();
        break;
    }
}

// A legend that stays docked is recoloured as showing it would.
void TTableForm::legendBloc()
{
    if (!dockLegend(BlocLegendForm))
        BlocLegendForm->FormShow();
}

void TTableForm::legendFamily()
{
    if (!dockLegend(LegendFamilyForm))
        LegendFamilyForm->FormShow();
}

void TTableForm::legendGradient(int layout)
{
    if (GradientLegendForm)
        GradientLegendForm->SetLayout(layout);
    if (!dockLegend(GradientLegendForm))
        GradientLegendForm->FormShow();
}

void TTableForm::legendKnownYear()
{
    if (!FKnownYearLegend)
        FKnownYearLegend = new TKnownYearLegendForm;
    const int year = FLayoutParams.Year;
    FKnownYearLegend->SetYear(year, ElemList ? KnownElementCount(ElemList->Elements, year) : 0);
    if (!dockLegend(FKnownYearLegend))
        FKnownYearLegend->FormShow();
}

void TTableForm::legendMatterState()
{
    if (!FStateLegend)
        FStateLegend = new TStateLegendForm;
    FStateLegend->SetTemperature(stateTempText());
    if (!dockLegend(FStateLegend))
        FStateLegend->FormShow();
}

// --- the rows of the slider layouts ---

void TTableForm::showLayoutRow(int layout)
{
    const TLayoutRule rule = IsValidLayout(layout) ? LayoutInfo(layout).Rule : lrBloc;
    if (rule == lrMatterState && !pnStateTempRow)
        buildStateTempRow();
    if (rule == lrKnownInYear && !pnKnownYearRow)
        buildKnownYearRow();
    if (pnStateTempRow)
        pnStateTempRow->setVisible(rule == lrMatterState);
    if (pnKnownYearRow)
        pnKnownYearRow->setVisible(rule == lrKnownInYear);
}

void TTableForm::buildStateTempRow()
{
    const TSliderRow row = MakeSliderRow(tsTable, QStringLiteral("StateTemp"), tr("Temperature:"),
                                         tr("Temperature in kelvin"), StateTempMin, StateTempMax, 100);
    pnStateTempRow = row.Row;
    lbStateTemp = row.Label;
    tbStateTemp = row.Slider;
    sedStateTempLayout = new TDecimalSpinBox(pnStateTempRow);
    sedStateTempLayout->setObjectName(QStringLiteral("sedStateTempLayout"));
    sedStateTempLayout->setAccessibleName(tr("Temperature"));
    sedStateTempLayout->setGeometry(422, 4, 120, 26);
    sedStateTempLayout->setDecimals(2);
    sedStateTempLayout->setKeyboardTracking(false);
    cbxStateTempUnit = new QComboBox(pnStateTempRow);
    cbxStateTempUnit->setObjectName(QStringLiteral("cbxStateTempUnit"));
    cbxStateTempUnit->setAccessibleName(tr("Temperature unit"));
    cbxStateTempUnit->setGeometry(550, 4, 80, 26);
    cbxStateTempUnit->addItem(UnitSymbol(unKelvin));
    cbxStateTempUnit->addItem(UnitSymbol(unCelsius));
    // Degrees Celsius when the View menu shows temperatures in them, kelvin otherwise.
    cbxStateTempUnit->setCurrentIndex(DisplayUnits().Temperature == tuCelsius ? 1 : 0);
    lbStateTemp->setBuddy(sedStateTempLayout);

    tbStateTemp->setValue(int(std::lround(FLayoutParams.Kelvin)));
    showStateTempValue();
    connect(tbStateTemp, &QSlider::valueChanged, this, &TTableForm::tbStateTempChange);
    connect(sedStateTempLayout, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TTableForm::sedStateTempLayoutChange);
    connect(cbxStateTempUnit, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TTableForm::cbxStateTempUnitChange);

    // Tab comes to the row after the table options.
    QWidget::setTabOrder(cbTableApplyFilters, tbStateTemp);
    QWidget::setTabOrder(tbStateTemp, sedStateTempLayout);
    QWidget::setTabOrder(sedStateTempLayout, cbxStateTempUnit);
    ContentScale::adopt(tsTable, FPageScale);
}

void TTableForm::buildKnownYearRow()
{
    const TSliderRow row = MakeSliderRow(tsTable, QStringLiteral("KnownYear"), tr("Year:"), tr("Year"),
                                         KnownYearFirst, KnownYearLast, 10);
    pnKnownYearRow = row.Row;
    lbKnownYear = row.Label;
    tbKnownYear = row.Slider;
    seKnownYear = new QSpinBox(pnKnownYearRow);
    seKnownYear->setObjectName(QStringLiteral("seKnownYear"));
    seKnownYear->setAccessibleName(tr("Year"));
    seKnownYear->setGeometry(422, 4, 120, 26);
    seKnownYear->setRange(KnownYearFirst, KnownYearLast);
    seKnownYear->setKeyboardTracking(false);
    lbKnownYear->setBuddy(seKnownYear);

    tbKnownYear->setValue(FLayoutParams.Year);
    seKnownYear->setValue(FLayoutParams.Year);
    connect(tbKnownYear, &QSlider::valueChanged, this, &TTableForm::tbKnownYearChange);
    connect(seKnownYear, qOverload<int>(&QSpinBox::valueChanged), this, &TTableForm::seKnownYearChange);

    QWidget::setTabOrder(cbTableApplyFilters, tbKnownYear);
    QWidget::setTabOrder(tbKnownYear, seKnownYear);
    ContentScale::adopt(tsTable, FPageScale);
}

bool TTableForm::stateTempInCelsius() const
{
    return cbxStateTempUnit && cbxStateTempUnit->currentIndex() == 1;
}

QString TTableForm::stateTempText() const
{
    const bool celsius = stateTempInCelsius();
    const double shown =
        RoundHundredths(celsius ? FLayoutParams.Kelvin - KelvinOffset : FLayoutParams.Kelvin);
    return FloatToLocaleStr(shown) + QLatin1Char(' ') + UnitSymbol(celsius ? unCelsius : unKelvin);
}

void TTableForm::showStateTempValue()
{
    const QSignalBlocker block(sedStateTempLayout);
    if (stateTempInCelsius())
        sedStateTempLayout->setRange(StateTempMin - KelvinOffset, StateTempMax - KelvinOffset);
    else
        sedStateTempLayout->setRange(StateTempMin, StateTempMax);
    const double k = FLayoutParams.Kelvin;
    sedStateTempLayout->setValue(stateTempInCelsius() ? RoundHundredths(k - KelvinOffset) : k);
}

void TTableForm::tbStateTempChange(int kelvin)
{
    FLayoutParams.Kelvin = kelvin;
    showStateTempValue();
    cbxLayoutChange();
}

void TTableForm::sedStateTempLayoutChange()
{
    const double shown = sedStateTempLayout->value();
    FLayoutParams.Kelvin = stateTempInCelsius() ? RoundHundredths(shown + KelvinOffset) : shown;
    {
        const QSignalBlocker block(tbStateTemp);
        tbStateTemp->setValue(int(std::lround(FLayoutParams.Kelvin)));
    }
    cbxLayoutChange();
}

void TTableForm::cbxStateTempUnitChange()
{
    // The temperature stays; only the box and the legend show it in the other unit.
    showStateTempValue();
    cbxLayoutChange();
}

void TTableForm::tbKnownYearChange(int year)
{
    FLayoutParams.Year = year;
    {
        const QSignalBlocker block(seKnownYear);
        seKnownYear->setValue(year);
    }
    cbxLayoutChange();
}

void TTableForm::seKnownYearChange(int year)
{
    FLayoutParams.Year = year;
    {
        const QSignalBlocker block(tbKnownYear);
        tbKnownYear->setValue(year);
    }
    cbxLayoutChange();
}

bool TTableForm::dockLegend(QWidget *legend)
{
    if (legend && legend == FLegendForm)
        return false;
    if (FLegendForm) {
        FLegendForm->hide();
        gbLegend->layout()->removeWidget(FLegendForm);
        FLegendForm->setParent(nullptr);
        FLegendForm = nullptr;
    }
    if (!legend)
        return true;
    FLegendForm = legend;
    legend->setParent(gbLegend); // a child widget has no border
    gbLegend->layout()->addWidget(legend);
    ContentScale::adopt(legend, FScale);
    legend->setVisible(true);
    legend->show();
    return true;
}

const TElement *TTableForm::cellElement(const TPanel *cell) const
{
    // A cell's tag is its atomic number (the group headers have none).
    const int number = cell ? cell->tag() : 0;
    return ElemList && number >= 1 && number <= ElementCount ? &ElemList->Elements[std::size_t(number)]
                                                             : nullptr;
}

void TTableForm::showContextLine(const TElement &element)
{
    const int layout = layoutIndex();
    const QString context =
        ContextInfoText(layout, cbxLayout->itemText(layout), element, FLayoutParams, stateTempText());
    if (context == lbContextInfo->text())
        return;
    lbContextInfo->setText(context);
    // As adjustSize() sizes it, measured once per text.
    if (lbContextInfo->font() != FContextSizesFont) {
        FContextSizes.clear();
        FContextSizesFont = lbContextInfo->font();
    }
    auto known = FContextSizes.constFind(context);
    if (known == FContextSizes.constEnd()) {
        lbContextInfo->adjustSize();
        FContextSizes.insert(context, lbContextInfo->size());
    } else {
        lbContextInfo->resize(*known);
    }
}

void TTableForm::refreshHoverTile()
{
    TPanel *cell = FLastHovered;
    if (!cell)
        return;
    if (cell->isHidden()) {
        // Its element is filtered out of the table: nothing may show it any more.
        tsTableMouseMove(tsTable, Qt::NoModifier, 0, 0);
        return;
    }
    pnHighlight->showColors(cell->color(), cell->fontColor());
    if (const TElement *element = cellElement(cell))
        showContextLine(*element);
}

void TTableForm::showElement(int number)
{
    PageControl1->setCurrentWidget(tsList);
    TListPage *list = listPage();
    const TElement *element = ElemList ? ElemList->ByNumber(number) : nullptr;
    list->SelectSymbol(element ? element->ShortName : QString());
    // A group header, or an element the list leaves out, selects no row: nothing to show.
    if (list->lvList->selectedItems().isEmpty())
        list->ShowNoElement();
    else
        list->lbListClick(nullptr);
}

void TTableForm::pnElmClick(QObject *sender)
{
    // An element cell's tag is its atomic number; a group header's is 0.
    auto *panel = qobject_cast<TPanel *>(sender);
    // The answer to the quiz's table question, when one is open.
    if (panel && panel->tag() != 0 && QuizTakesCellClick(panel->tag()))
        return;
    showElement(panel ? panel->tag() : 0);
}

void TTableForm::pnElmMouseMove(QObject *sender, Qt::KeyboardModifiers shift, int x, int y)
{
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    auto *cell = qobject_cast<TPanel *>(sender);
    if (!cell) {
        pnHighlight->hide();
        lbContextInfo->hide();
        FLastHovered = nullptr;
        return;
    }
    pnHighlight->show();
    lbContextInfo->show();
    if (cell == FLastHovered)
        return;

    FLastHovered = cell;
    pnHighlight->setCaption(cell->caption());
    pnHighlight->showColors(cell->color(), cell->fontColor());

    const TElement *element = cellElement(cell);
    if (!element)
        return;
    pnHighlight->showElement(*element);
    showContextLine(*element);

    showPicture(GetPicturePath(element->ShortName));
}

void TTableForm::showPicture(const QString &path)
{
    // Decoded at the size of the picture area, and kept while the file stays the same.
    const qreal ratio = imgAtom1->devicePixelRatioF();
    const QImage image = LoadPicture(path, imgAtom1->size() * ratio);
    if (image.isNull()) {
        if (FPictureShown)
            imgAtom1->clear();
        FPictureShown = false;
        return;
    }
    FPictureShown = true;
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(ratio);
    imgAtom1->setPixmap(picture);
}

void TTableForm::tsTableMouseMove(QObject *sender, Qt::KeyboardModifiers shift, int x, int y)
{
    Q_UNUSED(sender);
    Q_UNUSED(shift);
    Q_UNUSED(x);
    Q_UNUSED(y);
    pnHighlight->hide();
    lbContextInfo->hide();
    imgAtom1->clear();
    FPictureShown = false;
    FLastHovered = nullptr;
}

bool TTableForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        applyContentScale();
        return false;
    }
    if (watched == edSearch && event->type() == QEvent::KeyPress)
        return searchKeyPress(static_cast<QKeyEvent *>(event)) || QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusIn) {
        auto *cell = qobject_cast<TPanel *>(watched);
        if (cell && cell->tag() != 0 && FTablePanels.contains(cell)) {
            if (event->type() == QEvent::KeyPress)
                return cellKeyPress(cell, static_cast<QKeyEvent *>(event)) ||
                       QMainWindow::eventFilter(watched, event);
            // The focus shows the cell's data in the hover tile, as the pointer does.
            pnElmMouseMove(cell, Qt::NoModifier, 0, 0);
        }
    }
    // Only a move over the bare tab counts; moves over cells and other controls reach the
    // tab too, because the controls let them pass on to their parent.
    if (watched == tsTable && event->type() == QEvent::MouseMove) {
        auto *move = static_cast<QMouseEvent *>(event);
        if (!tsTable->childAt(move->pos()))
            tsTableMouseMove(tsTable, move->modifiers(), move->pos().x(), move->pos().y());
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TTableForm::cellKeyPress(TPanel *cell, QKeyEvent *event)
{
    // The keypad's arrows and Enter come with the keypad modifier.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat()) // holding the key clicks once
            pnElmClick(cell);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (TPanel *target = arrowTarget(cell, event->key()))
            target->setFocus(Qt::OtherFocusReason);
        return true; // at an edge the focus stays where it is
    default:
        return false;
    }
}

// Only visible cells count, so gaps and filtered-out elements are passed over alike.
// Left and Right: the nearest cell of the same row in that direction; a row ends at its
// last cell. Up and Down: of the cells wholly above (below), the nearest one in the same
// column (overlapping it horizontally); when that column has none, the cell whose centre
// is nearest to this cell's centre. Down from period 7 thus enters the cerium row, and Up
// from the two rows under the table goes back by column. Ties go to the lower number.
TPanel *TTableForm::arrowTarget(const TPanel *from, int key) const
{
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    if (!vertical && key != Qt::Key_Left && key != Qt::Key_Right)
        return nullptr;
    const QRect a = from->geometry();
    TPanel *inLine = nullptr;
    int inLineGap = 0;
    TPanel *nearest = nullptr;
    qint64 nearestDistance = 0;
    for (TPanel *cell : FTablePanels) {
        if (cell == from || cell->tag() == 0 || cell->isHidden())
            continue;
        const QRect b = cell->geometry();
        int gap = 0;
        switch (key) {
        case Qt::Key_Left:
            gap = a.left() - b.right();
            break;
        case Qt::Key_Right:
            gap = b.left() - a.right();
            break;
        case Qt::Key_Up:
            gap = a.top() - b.bottom();
            break;
        default:
            gap = b.top() - a.bottom();
            break;
        }
        if (gap <= 0) // not wholly on that side
            continue;
        const bool aligned = vertical ? b.left() <= a.right() && b.right() >= a.left()
                                      : b.top() <= a.bottom() && b.bottom() >= a.top();
        if (aligned && (!inLine || gap < inLineGap)) {
            inLine = cell;
            inLineGap = gap;
        }
        if (vertical) {
            const QPoint d = b.center() - a.center();
            const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
            if (!nearest || distance < nearestDistance) {
                nearest = cell;
                nearestDistance = distance;
            }
        }
    }
    return inLine ? inLine : nearest;
}

// --- values in the cells ---

void TTableForm::cbShowValuesChange()
{
    refreshCellValues();
}

void TTableForm::refreshCellValues()
{
    const int layout = layoutIndex();
    const bool show = cbShowValues && cbShowValues->isChecked() && IsValidLayout(layout) &&
                      LayoutInfo(layout).Rule == lrGradient;
    for (TElementCell *cell : qAsConst(FElementCells)) {
        const TElement *element = show ? cellElement(cell) : nullptr;
        cell->setValueText(element ? PropertyCellText(*element, LayoutInfo(layout).Property) : QString());
    }
}

// --- search ---

void TTableForm::actFindExecute()
{
    PageControl1->setCurrentWidget(tsTable);
    edSearch->setFocus(Qt::ShortcutFocusReason);
    edSearch->selectAll();
}

void TTableForm::edSearchChange()
{
    refreshSearch(false);
}

void TTableForm::refreshSearch(bool keepCurrent)
{
    const int current = keepCurrent && FSearchCurrent >= 0 ? FSearchMatches.value(FSearchCurrent) : 0;
    const QString text = edSearch ? edSearch->text() : QString();
    FSearchMatches.clear();
    for (int number : SearchElements(text)) {
        const TPanel *cell = elementCell(number);
        if (cell && !cell->isHidden())
            FSearchMatches.append(number);
    }
    const bool searching = !text.trimmed().isEmpty();
    for (TElementCell *cell : qAsConst(FElementCells))
        cell->setDimmed(searching && !FSearchMatches.contains(cell->tag()));
    if (edSearch)
        MarkInput(edSearch, searching && FSearchMatches.isEmpty() ? ustrings::rssearchnomatch() : QString());
    const int kept = FSearchMatches.indexOf(current);
    FSearchCurrent = -1;
    setCurrentSearchMatch(kept >= 0 ? kept : 0);
}

void TTableForm::setCurrentSearchMatch(int index)
{
    const int count = FSearchMatches.size();
    FSearchCurrent = count > 0 ? ((index % count) + count) % count : -1;
    const int number = FSearchCurrent >= 0 ? FSearchMatches[FSearchCurrent] : 0;
    for (TElementCell *cell : qAsConst(FElementCells))
        cell->setCurrentMatch(cell->tag() == number && number != 0);
}

bool TTableForm::searchKeyPress(QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (FSearchCurrent >= 0)
            setCurrentSearchMatch(FSearchCurrent + (event->key() == Qt::Key_Down ? 1 : -1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FSearchCurrent >= 0 && !event->isAutoRepeat())
            pnElmClick(elementCell(FSearchMatches[FSearchCurrent]));
        return true;
    case Qt::Key_Escape:
        edSearch->clear();
        return true;
    default:
        return false;
    }
}
