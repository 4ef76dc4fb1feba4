#pragma once
// The main window: five tabs, the periodic table on the first, and the menus.
// The "List", "Elements database", "Charts" and "Filters" tabs are run by their own page
// objects (TListPage, TElemDBPage, TChartPage, TFilterPage). A page and its controls are
// made the first time its tab is shown or the page is asked for, so start-up only builds
// the table tab. The pages do not know this window: they ask for the filter refresh and for
// an element to be shown through signals that the window connects to ApplyFilters and
// showElement.
#include "data/uColorSettings.h"
#include "ui/uElementTile.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QVector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QSlider;
class QSpinBox;
class QTabWidget;
class QWidget;
class TChartPage;
class TElemDBPage;
class TDecimalSpinBox;
class TFilterPage;
class TKnownYearLegendForm;
class TListPage;
class TElementCell;
class TPanel;
class TStateLegendForm;
struct TElement;
struct TTablePictureSource;

class TTableForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TTableForm(QWidget *parent = nullptr);
    ~TTableForm() override;

    // --- pages ---
    // The page of a tab, made with its controls on first use.
    TListPage *listPage();
    TFilterPage *filterPage();
    TChartPage *chartPage();
    TElemDBPage *elemDBPage();
    // The page when it has been made, nullptr before (nothing is made).
    TListPage *madeListPage() const { return FListPage; }
    TFilterPage *madeFilterPage() const { return FFilterPage; }
    TChartPage *madeChartPage() const { return FChartPage; }
    TElemDBPage *madeElemDBPage() const { return FElemDBPage; }

    // --- what the pages and tool windows read ---
    // The 112 element cells (the panels with a non-zero tag) in the table tab's control order.
    QList<TPanel *> elementCells() const;
    // The cell of an atomic number (1..112), nullptr outside.
    TPanel *elementCell(int number) const;
    // Index of the chosen item of cbxLayout (0..LayoutCount - 1).
    int layoutIndex() const;
    // The legend window docked in gbLegend, nullptr when none.
    QWidget *legendForm() const { return FLegendForm; }
    // The atomic numbers the search text matches among the cells shown, in the search's
    // order, and the index of the current one (-1 when none).
    QVector<int> searchMatches() const { return FSearchMatches; }
    int currentSearchMatch() const { return FSearchCurrent; }

    // --- picture and printing ---
    // What the picture of the table draws: the layout's name, the element cells, the group
    // headers and the legend box, as they are now.
    TTablePictureSource tablePictureSource() const;
    // Saves the picture as PNG or SVG, after the name's suffix (.png, .svg); true when it
    // was written. On failure one error box names the file and the reason.
    bool SaveTablePicture(const QString &fileName);
    // The temperature (K) and the year the state and "Known in year" layouts show.
    TLayoutParams layoutParams() const { return FLayoutParams; }
    // The legends of those two layouts, nullptr until their layout was first chosen.
    TStateLegendForm *stateLegend() const { return FStateLegend; }
    TKnownYearLegendForm *knownYearLegend() const { return FKnownYearLegend; }

    // --- size ---
    // Everything below the menu bar is laid out for this client area and drawn at the
    // content scale: the client area's width over 1029 or its height over 588, the smaller.
    static QSize designClientSize() { return QSize(1029, 588); }
    // The room the controls of each tab take at scale 1, from the tab's top left corner.
    static QSize designPageExtent() { return QSize(1000, 538); }
    double contentScale() const { return FScale; }
    // The scale of the tabs' controls: the content scale, or less where the tab bar leaves
    // a tab less than its share of the room.
    double pageScale() const { return FPageScale; }
    // The window size (menu bar included, frame not) that draws the content at `scale`.
    QSize sizeForScale(double scale) const;
    // Resizes the window to draw its content at `scale`.
    void setContentScale(double scale);
    // Sizes the window for the scale the desktop font asks for, shrunk until its frame fits
    // the available area of its screen, and moves the frame into that area.
    void fitToScreen();

    // --- tabs ---
    QTabWidget *PageControl1 = nullptr;
    QWidget *tsTable = nullptr;
    QWidget *tsList = nullptr;
    QWidget *tsElemDB = nullptr;
    QWidget *TabSheet1 = nullptr; // "Charts"
    QWidget *TabSheet2 = nullptr; // "Filters"

    // --- table tab ---
    TElementTile *pnHighlight = nullptr; // the hover tile
    QLabel *lbPName = nullptr;
    QLabel *lbPAtNum = nullptr;
    QLabel *lbPMass = nullptr;
    QLabel *lbContextInfo = nullptr;
    QGroupBox *GroupBox6 = nullptr; // "Table options"
    QLabel *Label20 = nullptr;
    QComboBox *cbxLayout = nullptr;
    QCheckBox *cbTableApplyFilters = nullptr;
    QCheckBox *cbShowValues = nullptr; // "Show values": the gradient layout's value in each cell
    QGroupBox *gbLegend = nullptr;
    QLabel *imgAtom1 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *lbSearch = nullptr;
    QLineEdit *edSearch = nullptr; // the search field; Ctrl+F (actFind) comes here
    QAction *actFind = nullptr;
    // The row under the table of the state layout (made when the layout is first chosen,
    // shown only while it is): the temperature on a slider in kelvin and in a box in the
    // unit of cbxStateTempUnit (K or °C).
    QWidget *pnStateTempRow = nullptr;
    QLabel *lbStateTemp = nullptr;
    QSlider *tbStateTemp = nullptr;
    TDecimalSpinBox *sedStateTempLayout = nullptr;
    QComboBox *cbxStateTempUnit = nullptr;
    // The same for the "Known in year" layout: the year on a slider and in a box.
    QWidget *pnKnownYearRow = nullptr;
    QLabel *lbKnownYear = nullptr;
    QSlider *tbKnownYear = nullptr;
    QSpinBox *seKnownYear = nullptr;

    // --- main menu ---
    QMenuBar *MainMenu = nullptr;
    QMenu *mnuFileMenu = nullptr;
    QMenu *MenuItem4 = nullptr; // "Debug"
    QAction *mnuHeapStatus = nullptr;
    QAction *mnuShowFilterList = nullptr;
    QAction *MenuItem5 = nullptr;
    QAction *mnuOpenConsole = nullptr;
    QAction *mnuSaveTablePicture = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *MenuItem3 = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuViewMenu = nullptr; // the display units, radio items in two groups
    QAction *mnuTempKelvin = nullptr;
    QAction *mnuTempCelsius = nullptr;
    QAction *mnuTempFahrenheit = nullptr;
    QAction *mnuViewSeparator = nullptr;
    QAction *mnuEnergyStored = nullptr;
    QAction *mnuEnergyKJ = nullptr;
    QAction *mnuEnergyEV = nullptr;
    QMenu *mnuToolsMenu = nullptr;
    QAction *mnuDiscoverer = nullptr;
    QAction *mnuMassCalc = nullptr;
    QAction *mnuQuiz = nullptr;
    QAction *MenuItem2 = nullptr;
    QAction *mnuConfigure = nullptr;
    QMenu *mnuHelpMenu = nullptr;
    QAction *mnuManual = nullptr;
    QAction *MenuItem1 = nullptr;
    QAction *mnuAbout = nullptr;

public slots:
    void FormCreate();
    void FormShow();

    // Recolours every cell for the chosen layout and docks its legend.
    void cbxLayoutChange();
    // The temperature and year controls: each follows the other of its row, and the table
    // is recoloured.
    void tbStateTempChange(int kelvin);
    void sedStateTempLayoutChange();
    void cbxStateTempUnitChange();
    void tbKnownYearChange(int year);
    void seKnownYearChange(int year);

    // Shows the filter set in every view whose "Apply" box is ticked: the table's cells,
    // and the list, the chart and the database once their pages are made.
    void ApplyFilters();
    void cbTableApplyFiltersChange();
    void cbListApplyFilterChange();
    // Writes the gradient layout's value in each cell, or takes the values away.
    void cbShowValuesChange();
    // The elements matching the search text keep their colours, the others are dimmed; the
    // first match becomes the current one.
    void edSearchChange();
    // Ctrl+F: the table tab, with the search field focused and its text selected.
    void actFindExecute();
    // Makes the page of the tab that is about to be seen.
    void PageControl1Change(int index);

    // Switches to the "List" tab and shows the element of this atomic number there. A number
    // the list has no row for (0, or an element its filters leave out) selects no row and
    // shows nothing. Cell clicks and the pages' elementRequested come here.
    void showElement(int number);
    void pnElmClick(QObject *sender);
    void pnElmMouseMove(QObject *sender, Qt::KeyboardModifiers shift, int x, int y);
    void tsTableMouseMove(QObject *sender, Qt::KeyboardModifiers shift, int x, int y);

    // Menu actions.
    void btnExitClick();
    void mnuAboutClick();
    void mnuConfigureClick();
    void mnuDiscovererClick();
    void mnuShowFilterListClick();
    void mnuHeapStatusClick();
    void mnuOpenConsoleClick();
    // File > "Save table picture...": asks for a PNG or SVG file and saves the picture.
    void mnuSaveTablePictureClick();
    // File > "Print...": the print dialog, then the picture on one page (a printer or a
    // PDF file).
    void mnuPrintClick();
    void mnuManualClick();
    void btnMassCalcClick();
    // Tools > Quiz; while a table question is open, a cell click answers it.
    void mnuQuizClick();
    void MenuItem5Click();
    // A View menu item: the display units its group's checked items name, kept for the
    // next run.
    void mnuUnitsClick();
    // After the display units changed: every view shows its values in them.
    void RefreshUnits();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Scales the tabs and their controls to the client area the window has now.
    void applyContentScale();
    void buildMenu();
    void buildViewMenu();
    // The View menu's check marks from the current display units.
    void showUnitsChecked();
    void buildTableTab();
    // Page construction and the first steps each page takes once made.
    void makeListPage();
    void makeFilterPage();
    void makeChartPage();
    void makeElemDBPage();
    // After a page was made on a sheet that is already on screen: shows the new controls
    // (those not hidden on purpose) and gives its buttons their icons.
    void finishPage(QWidget *sheet);
    void applyMenuIcons();
    // Docks `legend` in gbLegend in place of the one there (none for nullptr); false when
    // it is the one docked already.
    bool dockLegend(QWidget *legend);
    // The element of a cell, nullptr for a panel without one.
    const TElement *cellElement(const TPanel *cell) const;
    // The context line for `element` in the chosen layout.
    void showContextLine(const TElement &element);
    // After the layout, the colours or the filters changed: the tile shows the hovered cell
    // as it is now, or disappears with its cell when a filter hid it.
    void refreshHoverTile();
    // Loads the picture into imgAtom1, scaled to fit; clears it when that fails.
    void showPicture(const QString &path);

    // The legend of each kind of layout (the colouring rule itself is LayoutCellColors).
    void legendBloc();
    void legendFamily();
    void legendGradient(int layout);
    void legendKnownYear();
    void legendMatterState();
    // Makes the row of the chosen layout's slider when it is first needed and shows only
    // that row.
    void showLayoutRow(int layout);
    void buildStateTempRow();
    void buildKnownYearRow();
    // cbxStateTempUnit shows degrees Celsius.
    bool stateTempInCelsius() const;
    // The temperature with its unit, in the unit the row shows ("298 K", "24.85 °C").
    QString stateTempText() const;
    // The temperature box shows FLayoutParams.Kelvin in the row's unit.
    void showStateTempValue();

    // The search field's keys: Up and Down move the current match, Enter and Return open it
    // as a click does, Escape clears the search.
    bool searchKeyPress(QKeyEvent *event);

    // The search's matches and marks after the text or the shown cells changed; the current
    // match stays when it still matches, else the first match is current.
    void refreshSearch(bool keepCurrent);
    // Makes match `index` (wrapping around) the current one.
    void setCurrentSearchMatch(int index);
    // The value lines of the cells for the chosen layout and the "Show values" box.
    void refreshCellValues();

    // Keyboard on the element cells: arrows move the focus, Enter, Return and Space click.
    bool cellKeyPress(TPanel *cell, QKeyEvent *event);
    // The cell an arrow key moves the focus to from `from`; nullptr when there is none.
    TPanel *arrowTarget(const TPanel *from, int key) const;

    TListPage *FListPage = nullptr;
    TFilterPage *FFilterPage = nullptr;
    TChartPage *FChartPage = nullptr;
    TElemDBPage *FElemDBPage = nullptr;
    QWidget *FLegendForm = nullptr;
    TStateLegendForm *FStateLegend = nullptr;
    TKnownYearLegendForm *FKnownYearLegend = nullptr;
    TLayoutParams FLayoutParams; // 298 K, 1869 to begin with
    TPanel *FLastHovered = nullptr;
    bool FPictureShown = false; // imgAtom1 holds a picture
    // The sizes lbContextInfo takes for its texts, in the font they were measured in.
    QHash<QString, QSize> FContextSizes;
    QFont FContextSizesFont;
    QList<TPanel *> FTablePanels;        // every panel of the table tab, in control order
    QList<TElementCell *> FElementCells; // the 112 element cells, in control order
    QVector<int> FSearchMatches;
    int FSearchCurrent = -1;
    bool FShown = false;
    double FScale = 1.0;
    double FPageScale = 1.0;
};
