#pragma once
// The "List" tab: the element list in the element list's sort order, its sort and filter
// options, and the description of the selected element on five pages with a summary tile
// and the encyclopedia button.
#include "ui/uElementTile.h"

#include <QFont>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHeaderView;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TElecDistDisplay;
class TElemList;
struct TElement;

class TListPage : public QObject
{
    Q_OBJECT
public:
    // Builds every control of the tab on `page`. `form` (the main window) owns the page
    // object and parents its dialogs; without a form (tests) the page does.
    TListPage(QWidget *form, QWidget *page);
    ~TListPage() override;

    // The width of the number or symbol column (0 or 1): 50 pixels, or what its caption needs.
    static int NarrowColumnWidth(const QHeaderView *header, int column);
    // Selects exactly the row whose symbol column equals `symbol`; none when no row has it.
    void SelectSymbol(const QString &symbol);
    // Sets the column widths anew for the list's font (after the page was scaled).
    void FitColumns();
    // The state of the page when no row is selected: the buttons that need an element off.
    void ShowNoElement();
    // Creates the shell diagram on tsElecConf and gives it the empty configuration.
    void CreateElecDistDisplay();
    TElecDistDisplay *ElecDist() const { return FElecDist; }

    // Atomic number of the first element in table order whose symbol equals the symbol
    // column of row `row`; 0 when none.
    static int ElementIndexOfRow(const QTreeWidget *list, int row);

    // The list and its buttons.
    QTreeWidget *lvList = nullptr;
    QPushButton *btnAdd = nullptr;

    // Comparison: the list takes several rows (Ctrl+click, Shift+click, Ctrl+Space,
    // Shift+arrows); the button and the list's context menu compare two to four of them.
    QPushButton *btnCompare = nullptr;
    QMenu *pmList = nullptr;
    QAction *mnuCompare = nullptr;
    // The atomic numbers of the selected rows, from the top of the list down.
    QVector<int> SelectedNumbers() const;

    // "List options".
    QGroupBox *gbListOptions = nullptr;
    QLabel *lbSortBy = nullptr;
    QComboBox *cbxSort = nullptr;
    QCheckBox *cbListApplyFilter = nullptr;
    QLabel *lbUnknownValues = nullptr;
    QRadioButton *rbSortFirst = nullptr;
    QRadioButton *rbSortLast = nullptr;
    QCheckBox *cbxInvertSortOrder = nullptr;

    // The five description pages.
    QTabWidget *PageControl2 = nullptr;
    QWidget *tsGlobalInfo = nullptr;
    QWidget *tsElecConf = nullptr;
    QWidget *tsIsotopes = nullptr;
    QWidget *tsHistory = nullptr;
    QWidget *tsAspectUse = nullptr;

    // "Scientific informations".
    QGroupBox *gbGlobalInfo = nullptr;
    QLabel *lbName = nullptr;
    QLabel *lbCASNumber = nullptr;
    QLabel *lbFamily = nullptr;
    QLabel *lbAtNumber = nullptr;
    QLabel *lbMass = nullptr;
    QLabel *lbMeltingPt = nullptr;
    QLabel *lbBoilingPt = nullptr;
    QLabel *lbElecAff = nullptr;
    QLabel *lbElecConf = nullptr;
    QLabel *lbCovalentRd = nullptr;
    QLabel *lbVanDerWalsRd = nullptr;
    QLabel *lbFirsIonisationEnergy = nullptr;
    QLabel *lbSecondIonisationEnergy = nullptr;
    QLabel *lbThirdIonisationEnergy = nullptr;
    QLabel *lbElectroneg = nullptr;
    QLabel *lbNatRadio = nullptr;
    QLabel *lbRadioHalfLife = nullptr;

    // "Electronic Configuration".
    QLabel *lbExpandedElecConf = nullptr;

    // "Isotopes": one row per isotope of the selected element.
    QTreeWidget *lvIsotopes = nullptr;

    // "History".
    QGroupBox *gbDiscovery = nullptr;
    QLabel *lbDiscovery = nullptr;
    QGroupBox *gbEtymology = nullptr;
    QLabel *lbEtimology = nullptr;

    // "Aspect & Use".
    QLabel *imgAtom = nullptr;
    QLabel *lbNoPic = nullptr;
    QGroupBox *gbAspect = nullptr;
    QPlainTextEdit *mmAspect = nullptr;
    QGroupBox *gbUse = nullptr;
    QPlainTextEdit *mmUse = nullptr;

    // Summary tile and encyclopedia button.
    TElementTile *pnSelected = nullptr;
    QLabel *lbPName1 = nullptr;
    QLabel *lbPAtNum1 = nullptr;
    QLabel *lbPMass1 = nullptr;
    QPushButton *btnWikipedia = nullptr;

public slots:
    void FillList();
    // After the display units changed: the list's third column and the values shown.
    void RefreshValues();
    void cbxSortChange();
    void cbxInvertSortOrderChange();
    void rbSortFirstChange();
    void lbListClick(QObject *sender = nullptr);
    void lbListDblClick();
    // Key codes are Qt's (letters are their upper-case character codes); 13 and 10 stand
    // for Enter as well as Qt::Key_Return and Qt::Key_Enter.
    void lvListKeyPress(int key);
    void lvListKeyUp(QObject *sender, int key, Qt::KeyboardModifiers shift);
    void btnWikipediaClick();
    void btnAddClick();
    void btnCompareClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildList();
    void buildOptions();
    void buildPages();
    void buildGlobalInfo();
    void buildElecConf();
    void buildIsotopes();
    void buildHistory();
    void buildAspectUse();
    void buildTile();
    void buildCompare();
    void updateCompare();
    // The row the details show: the current row when it is selected, else the topmost
    // selected row; null when none is selected.
    QTreeWidgetItem *shownItem() const;
    // Fills the list in the new order, then selects the element selected before, shown in
    // view; with none selected the list starts at its first row.
    void refillKeepingSelection();
    QWidget *dialogParent() const;
    void setDblClickActive(bool active);
    void showTile(const TElement &e);
    void showGlobalInfo(const TElement &e);
    void showHistory(const TElement &e);
    void showElecConf();
    void showIsotopes(const TElement &e);
    void showPicture(const TElement &e);
    void fitPicture();
    const QVector<QStringList> &rowTexts(int sortItem);
    void showSortCaption(int sortItem);
    void setNarrowColumns();

    QWidget *FForm;
    QWidget *FPage;
    TElecDistDisplay *FElecDist = nullptr;
    QMetaObject::Connection FDblClick;
    QPixmap FPicture; // the loaded picture, decoded at the size of imgAtom

    // The list's row texts (number, symbol, third column) by atomic number, for each third
    // column: the name, then the eleven properties. Made from FRowTextsOf the first time the
    // column is shown; element data and interface language do not change while the program
    // runs.
    std::array<QVector<QStringList>, 12> FRowTexts;
    const TElemList *FRowTextsOf = nullptr;
    int FShownNumber = 0;       // the element the description shows, 0 before the first
    quint64 FRowTextsUnits = 0; // DisplayUnitsGeneration() the texts were made in
    int FCaptionItem = -1;      // the sort item FCaption was made for
    QString FCaption;
    // The number and symbol columns have their width: set by FillList, unchanged since.
    bool FNarrowColumns = false;
    bool FNarrowColumnsWatched = false;
    bool FNarrowColumnsAlways = false; // a column was hidden: set them on every fill
    // The third column's width over all 112 rows of one sort item, measured once for the
    // units and the font it was measured in (measuring the texts is most of a refill).
    struct TWideColumn {
        int Item = -1;
        quint64 Units = 0;
        QFont Font;
        int Width = 0;
    } FWideColumn;
};
