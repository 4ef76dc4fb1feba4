#pragma once
// The "Filters" tab: the filter editor, the state-of-matter filters, the list of the
// element list's filters, filter-set files, and the refresh of the views that apply them.
#include "data/uElemListClass.h"
#include "data/uUnits.h"
#include "ui/uDecimalEdit.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

class TFilterPage : public QObject
{
    Q_OBJECT
public:
    // Builds the controls on `page`; `form` (the main window) owns the page object and
    // parents its dialogs.
    TFilterPage(QWidget *form, QWidget *page);

    QTreeWidget *lvFilters = nullptr;
    QLabel *lbFilterHelp = nullptr;

    QGroupBox *gbFilter = nullptr;
    QLabel *lbFilterKind = nullptr;
    QComboBox *cbFilterKind = nullptr;
    QLabel *lbFilterMin = nullptr;
    TDecimalSpinBox *sedFilterMin = nullptr;
    QLabel *lbFilterMax = nullptr;
    TDecimalSpinBox *sedFilterMax = nullptr;
    QLabel *lbFilterMinUnit = nullptr; // the unit of the bounds' display
    QLabel *lbFilterMaxUnit = nullptr;
    QCheckBox *cbShowUnknown = nullptr;
    QPushButton *btnAddFilter = nullptr;
    QPushButton *btnChangeFilter = nullptr;

    QGroupBox *gbState = nullptr;
    QLabel *lbState = nullptr;
    QComboBox *cbxState = nullptr;
    QLabel *lbStateTemp = nullptr;
    TDecimalSpinBox *sedStateTemp = nullptr;
    QRadioButton *rbStateKelvin = nullptr;
    QRadioButton *rbStateCelcius = nullptr;
    QCheckBox *cbStateShowUnknown = nullptr;
    QPushButton *btnAddState = nullptr;

    QPushButton *btnSaveFilterSet = nullptr;
    QPushButton *btnOpenFilterSet = nullptr;
    QPushButton *btnAddFilterSet = nullptr;
    QPushButton *btnRemoveFilter = nullptr;
    QPushButton *btnClearFilterSet = nullptr;

public slots:
    void cbFilterKindChange();
    void btnAddFilterClick();
    void btnChangeFilterClick();
    void btnRemoveFilterClick();
    void btnClearFilterSetClick();
    void btnAddStateClick();
    void btnSaveFilterSetClick();
    void btnAddFilterSetClick();
    void btnOpenFilterSetClick();
    void lvFiltersClick();
    void lvFiltersSelectItem();
    void lvFiltersChange();
    void rbStateCelciusChange();
    void rbStateKelvinChange();
    // Asks the views that apply the filters to show the filter set (applyFiltersRequested).
    void ApplyFilters();
    void RefreshFilterList();
    // After the display units changed: the editor's bounds and the list in the new units.
    void RefreshUnits();

signals:
    // The filter set changed: the main window's filter refresh is to run.
    void applyFiltersRequested();

private:
    void buildControls();
    // The filter described by the editor.
    TFilter editorFilter() const;
    // Sets both spin edits' limits to the all-elements range of the editor's kind index.
    void setEditorLimits(int index);
    int selectedRow() const;
    // Shows stored bounds in the boxes, in the display unit, and keeps what they show.
    void showBounds(double min, double max);

    QWidget *FForm;
    QWidget *FPage;
    // The stored values behind the boxes: the bounds shown last and the limits, and the
    // units they were shown in.
    TShownValue FMinShown, FMaxShown, FLoShown, FHiShown;
    TDisplayUnits FEditorUnits;
};
