#include "ui/frmFilterPage.h"

#include "base/uDebug.h"
#include "base/uFormat.h"
#include "data/uFilterSet.h"
#include "data/uMatterState.h"
#include "data/uProperties.h"
#include "data/uUnits.h"
#include "text/ustrings.h"
#include "ui/uDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

constexpr double KelvinOffset = 273.15;

// The items of cbxState are the state choices of data/uMatterState (TStateChoice), in
// their order.

QPushButton *bitmapButton(QWidget *parent, const char *name, const QString &caption, int icon)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("tag", icon);
    return button;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, QWidget *buddy)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setBuddy(buddy);
    return l;
}

} // namespace

TFilterPage::TFilterPage(QWidget *form, QWidget *page) : QObject(form), FForm(form), FPage(page)
{
    setObjectName(QStringLiteral("FilterPage"));
    // Sized in pixels like the other fixed-layout tabs, so that captions fit whatever the
    // desktop's font size.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    FPage->setFont(font);
    buildControls();
    if (ElemList)
        cbFilterKindChange();
}

void TFilterPage::buildControls()
{
    lvFilters = new QTreeWidget(FPage);
    lvFilters->setObjectName(QStringLiteral("lvFilters"));
    lvFilters->setGeometry(8, 8, 612, 474);
    lvFilters->setRootIsDecorated(false);
    lvFilters->setItemsExpandable(false);
    lvFilters->setUniformRowHeights(true);
    lvFilters->setSortingEnabled(false);
    lvFilters->setSelectionMode(QAbstractItemView::SingleSelection);
    lvFilters->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvFilters->setAllColumnsShowFocus(true);
    lvFilters->setHeaderLabels({tr("Kind"), tr("Minimum"), tr("Maximum"), tr("Display unknown")});
    lvFilters->header()->setSectionsMovable(false);
    lvFilters->header()->setStretchLastSection(false);
    const int widths[] = {338, 79, 79, 105};
    for (int c = 0; c < 4; ++c)
        lvFilters->setColumnWidth(c, widths[c]);
    lvFilters->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    lvFilters->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // The inactive selection keeps the active colours, so the selected row stays visible.
    QPalette pal = lvFilters->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    lvFilters->setPalette(pal);

    lbFilterHelp = new QLabel(ustrings::rsfilterhelp(), FPage);
    lbFilterHelp->setObjectName(QStringLiteral("lbFilterHelp"));
    lbFilterHelp->setGeometry(8, 488, 612, 40);
    lbFilterHelp->setWordWrap(true);
    lbFilterHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // --- editor ---
    gbFilter = new QGroupBox(tr("Filter"), FPage);
    gbFilter->setObjectName(QStringLiteral("gbFilter"));
    gbFilter->setGeometry(632, 4, 366, 190);

    cbFilterKind = new QComboBox(gbFilter);
    cbFilterKind->setObjectName(QStringLiteral("cbFilterKind"));
    for (int index = 0; index < FilterKindIndexCount; ++index) // the filter kind table's items
        cbFilterKind->addItem(FilterKindCaption(index));
    cbFilterKind->setCurrentIndex(0);
    cbFilterKind->setGeometry(130, 22, 226, 26);
    lbFilterKind = label(gbFilter, "lbFilterKind", tr("Kind:"), cbFilterKind);
    lbFilterKind->setGeometry(10, 22, 116, 26);

    auto boundEdit = [this](const char *name) {
        auto *sed = new TDecimalSpinBox(gbFilter);
        sed->setObjectName(QLatin1String(name));
        sed->setDecimals(5);
        sed->setRange(-1e9, 1e9);
        sed->setAlignment(Qt::AlignRight);
        return sed;
    };
    // Each bound box is followed by the unit its value is shown in.
    auto unitLabel = [this](const char *name, int y) {
        auto *l = new QLabel(gbFilter);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(306, y, 50, 26);
        return l;
    };
    sedFilterMin = boundEdit("sedFilterMin");
    sedFilterMin->setGeometry(130, 54, 172, 26);
    lbFilterMinUnit = unitLabel("lbFilterMinUnit", 54);
    lbFilterMin = label(gbFilter, "lbFilterMin", tr("Minimum value:"), sedFilterMin);
    lbFilterMin->setGeometry(10, 54, 116, 26);
    sedFilterMax = boundEdit("sedFilterMax");
    sedFilterMax->setGeometry(130, 86, 172, 26);
    lbFilterMaxUnit = unitLabel("lbFilterMaxUnit", 86);
    lbFilterMax = label(gbFilter, "lbFilterMax", tr("Maximum value:"), sedFilterMax);
    lbFilterMax->setGeometry(10, 86, 116, 26);

    cbShowUnknown = new QCheckBox(tr("Display elements when value is unknown"), gbFilter);
    cbShowUnknown->setObjectName(QStringLiteral("cbShowUnknown"));
    cbShowUnknown->setChecked(true);
    cbShowUnknown->setGeometry(10, 118, 346, 24);

    btnAddFilter = bitmapButton(gbFilter, "btnAddFilter", tr("Add"), 36);
    btnAddFilter->setGeometry(10, 150, 120, 30);
    btnChangeFilter = bitmapButton(gbFilter, "btnChangeFilter", tr("Change"), 38);
    btnChangeFilter->setGeometry(136, 150, 120, 30);
    btnChangeFilter->setEnabled(false);

    // --- state of matter ---
    gbState = new QGroupBox(tr("By state of matter"), FPage);
    gbState->setObjectName(QStringLiteral("gbState"));
    gbState->setGeometry(632, 200, 366, 190);

    cbxState = new QComboBox(gbState);
    cbxState->setObjectName(QStringLiteral("cbxState"));
    cbxState->addItems(
        {tr("Gas"), tr("Liquid"), tr("Solid"), tr("Not Gas"), tr("Not Liquid"), tr("Not Solid")});
    cbxState->setCurrentIndex(-1);
    cbxState->setGeometry(130, 22, 226, 26);
    lbState = label(gbState, "lbState", tr("State:"), cbxState);
    lbState->setGeometry(10, 22, 116, 26);

    sedStateTemp = new TDecimalSpinBox(gbState);
    sedStateTemp->setObjectName(QStringLiteral("sedStateTemp"));
    sedStateTemp->setDecimals(2);
    sedStateTemp->setRange(-273.16, 5870);
    sedStateTemp->setValue(0);
    sedStateTemp->setAlignment(Qt::AlignRight);
    sedStateTemp->setGeometry(130, 54, 226, 26);
    lbStateTemp = label(gbState, "lbStateTemp", tr("At temperature:"), sedStateTemp);
    lbStateTemp->setGeometry(10, 54, 116, 26);

    rbStateKelvin = new QRadioButton(tr("Kelvin"), gbState);
    rbStateKelvin->setObjectName(QStringLiteral("rbStateKelvin"));
    rbStateKelvin->setChecked(true);
    rbStateKelvin->setGeometry(130, 86, 100, 24);
    rbStateCelcius = new QRadioButton(tr("Celcius"), gbState);
    rbStateCelcius->setObjectName(QStringLiteral("rbStateCelcius"));
    rbStateCelcius->setGeometry(236, 86, 110, 24);

    cbStateShowUnknown = new QCheckBox(tr("Display when value is unknown"), gbState);
    cbStateShowUnknown->setObjectName(QStringLiteral("cbStateShowUnknown"));
    cbStateShowUnknown->setChecked(true);
    cbStateShowUnknown->setGeometry(10, 118, 346, 24);

    btnAddState = bitmapButton(gbState, "btnAddState", tr("Add state"), 36);
    btnAddState->setGeometry(10, 150, 120, 30);

    // --- set operations ---
    btnSaveFilterSet = bitmapButton(FPage, "btnSaveFilterSet", tr("Save filter set..."), 4);
    btnSaveFilterSet->setGeometry(632, 400, 180, 30);
    btnOpenFilterSet = bitmapButton(FPage, "btnOpenFilterSet", tr("Open filter set..."), 2);
    btnOpenFilterSet->setGeometry(818, 400, 180, 30);
    btnAddFilterSet = bitmapButton(FPage, "btnAddFilterSet", tr("Add filter set..."), 36);
    btnAddFilterSet->setGeometry(632, 436, 180, 30);
    btnRemoveFilter = bitmapButton(FPage, "btnRemoveFilter", tr("Remove"), 37);
    btnRemoveFilter->setGeometry(818, 436, 180, 30);
    btnRemoveFilter->setEnabled(false);
    btnClearFilterSet = bitmapButton(FPage, "btnClearFilterSet", tr("Clear filter set"), 32);
    btnClearFilterSet->setGeometry(632, 472, 180, 30);
    btnClearFilterSet->setEnabled(false);

    connect(cbFilterKind, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TFilterPage::cbFilterKindChange);
    connect(btnAddFilter, &QPushButton::clicked, this, &TFilterPage::btnAddFilterClick);
    connect(btnChangeFilter, &QPushButton::clicked, this, &TFilterPage::btnChangeFilterClick);
    connect(btnRemoveFilter, &QPushButton::clicked, this, &TFilterPage::btnRemoveFilterClick);
    connect(btnClearFilterSet, &QPushButton::clicked, this, &TFilterPage::btnClearFilterSetClick);
    connect(btnAddState, &QPushButton::clicked, this, &TFilterPage::btnAddStateClick);
    connect(btnSaveFilterSet, &QPushButton::clicked, this, &TFilterPage::btnSaveFilterSetClick);
    connect(btnOpenFilterSet, &QPushButton::clicked, this, &TFilterPage::btnOpenFilterSetClick);
    connect(btnAddFilterSet, &QPushButton::clicked, this, &TFilterPage::btnAddFilterSetClick);
    connect(rbStateCelcius, &QRadioButton::toggled, this, &TFilterPage::rbStateCelciusChange);
    connect(rbStateKelvin, &QRadioButton::toggled, this, &TFilterPage::rbStateKelvinChange);
    // A selection made with the keyboard loads the editor as a click does.
    connect(lvFilters, &QTreeWidget::itemSelectionChanged, this, &TFilterPage::lvFiltersSelectItem);
    connect(lvFilters, &QTreeWidget::itemSelectionChanged, this, &TFilterPage::lvFiltersClick);
}

int TFilterPage::selectedRow() const
{
    const QList<QTreeWidgetItem *> items = lvFilters->selectedItems();
    return items.isEmpty() ? -1 : lvFilters->indexOfTopLevelItem(items.constFirst());
}

void TFilterPage::setEditorLimits(int index)
{
    if (!ElemList || index < 0 || index >= FilterKindIndexCount)
        return;
    // The boxes show the display unit; what they show of a stored value is kept, so that a
    // bound left alone is stored as it came (data/uUnits).
    const auto id = TPropertyId(IndexToFilterKind(index));
    FEditorUnits = DisplayUnits();
    const double lo = ElemList->MinMax.Min(id);
    const double hi = ElemList->MinMax.Max(id);
    sedFilterMin->setRange(ToDisplay(id, lo), ToDisplay(id, hi));
    sedFilterMax->setRange(ToDisplay(id, lo), ToDisplay(id, hi));
    FLoShown = {lo, sedFilterMin->minimum()};
    FHiShown = {hi, sedFilterMin->maximum()};
    FMinShown = FLoShown;
    FMaxShown = FHiShown;
    lbFilterMinUnit->setText(DisplayUnitSymbol(id));
    lbFilterMaxUnit->setText(DisplayUnitSymbol(id));
}

void TFilterPage::showBounds(double min, double max)
{
    const auto id = TPropertyId(::IndexToFilterKind(qMax(0, cbFilterKind->currentIndex())));
    sedFilterMin->setValue(ToDisplay(id, min));
    sedFilterMax->setValue(ToDisplay(id, max));
    FMinShown = {min, sedFilterMin->value()};
    FMaxShown = {max, sedFilterMax->value()};
}

TFilter TFilterPage::editorFilter() const
{
    TFilter f;
    f.Kind = IndexToFilterKind(qMax(0, cbFilterKind->currentIndex()));
    f.DispUnknow = cbShowUnknown->isChecked();
    const auto id = TPropertyId(f.Kind);
    f.Min = StoredFromShown(id, sedFilterMin->value(), {FMinShown, FLoShown, FHiShown}, FEditorUnits);
    f.Max = StoredFromShown(id, sedFilterMax->value(), {FMaxShown, FLoShown, FHiShown}, FEditorUnits);
    return f;
}

void TFilterPage::cbFilterKindChange()
{
    const int index = cbFilterKind->currentIndex();
    if (!ElemList || index < 0)
        return;
    setEditorLimits(index);
    showBounds(FLoShown.Stored, FHiShown.Stored);
}

void TFilterPage::RefreshUnits()
{
    // The bounds being edited, as stored values, shown again in the new units.
    const int index = cbFilterKind->currentIndex();
    if (ElemList && index >= 0) {
        const TFilter f = editorFilter();
        setEditorLimits(index);
        showBounds(f.Min, f.Max);
    }
    const int row = selectedRow();
    RefreshFilterList();
    if (row >= 0 && row < lvFilters->topLevelItemCount()) {
        // Selected again without loading the row: the editor keeps what is being edited.
        {
            const QSignalBlocker block(lvFilters);
            lvFilters->setCurrentItem(lvFilters->topLevelItem(row));
        }
        lvFiltersSelectItem();
    }
}

void TFilterPage::btnAddFilterClick()
{
    if (!ElemList)
        return;
    ElemList->AddFilter(editorFilter());
    RefreshFilterList();
}

void TFilterPage::btnChangeFilterClick()
{
    const int row = selectedRow();
    if (!ElemList || row < 0)
        return;
    ElemList->SetFilter(row, editorFilter());
    RefreshFilterList();
}

void TFilterPage::btnRemoveFilterClick()
{
    const int row = selectedRow();
    if (!ElemList || row < 0)
        return;
    ElemList->DeleteFilter(row);
    RefreshFilterList();
}

void TFilterPage::btnClearFilterSetClick()
{
    if (ElemList)
        ElemList->ClearFilters();
    lvFilters->clear();
    lvFiltersChange();
    lvFiltersClick();
    ApplyFilters();
}

void TFilterPage::btnAddStateClick()
{
    const int state = cbxState->currentIndex();
    if (!ElemList || state < 0)
        return;
    if (state == scNotLiquid) {
        // Solids and gases together are not a range of either temperature: the melting
        // filter hiding the liquids and gases and the boiling filter hiding the solids and
        // liquids would leave nothing.
        Dialogs::information(FForm, QGuiApplication::applicationDisplayName(), ustrings::ernotliquid());
        return;
    }
    double t = sedStateTemp->value();
    if (rbStateCelcius->isChecked())
        t += KelvinOffset;

    const TStateFilters filters =
        StateFilters(TStateChoice(state), t, ElemList->MinMax, cbStateShowUnknown->isChecked());
    if (filters.Count == 0)
        return;
    for (int k = 0; k < filters.Count; ++k)
        ElemList->AddFilter(filters.Filters[k]);
    RefreshFilterList();
}

void TFilterPage::btnSaveFilterSetClick()
{
    if (!ElemList)
        return;
    const QString fileName = Dialogs::saveFileName(FForm, ustrings::rssavefilterset(), QString(),
                                                   ustrings::rsfiltersetfiles(), QStringLiteral("qflt"));
    if (fileName.isEmpty())
        return;
    // An existing file keeps its other sections and keys: only its filter set is replaced,
    // and only when the user agrees. One that cannot be read is not written at all.
    const FilterSet::SaveTarget target = FilterSet::Examine(fileName);
    if (!target.Error.isEmpty()) {
        Dialogs::error(FForm, ustrings::rsError(), ustrings::ersavefilterset().arg(fileName, target.Error));
        return;
    }
    if (target.Exists) {
        QString question = ustrings::rsreplacefilterset().arg(fileName);
        if (target.Rewritten)
            question += QStringLiteral("\n\n") + ustrings::rsrewrittenutf8();
        if (Dialogs::question(FForm, QGuiApplication::applicationDisplayName(), question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    QString error;
    if (!FilterSet::Save(fileName, *ElemList, &error))
        Dialogs::error(FForm, ustrings::rsError(), ustrings::ersavefilterset().arg(fileName, error));
}

void TFilterPage::btnAddFilterSetClick()
{
    if (!ElemList)
        return;
    const QString fileName =
        Dialogs::openFileName(FForm, ustrings::rsaddfilterset(), QString(), ustrings::rsfiltersetfiles());
    if (fileName.isEmpty())
        return;
    const FilterSet::ReadResult r = FilterSet::Load(fileName, *ElemList);
    for (const QString &text : r.Errors)
        Dialogs::error(FForm, ustrings::rsError(), text);
    if (r.Added > 0 || !r.Errors.isEmpty())
        RefreshFilterList();
}

void TFilterPage::btnOpenFilterSetClick()
{
    if (!ElemList)
        return;
    const QString fileName =
        Dialogs::openFileName(FForm, ustrings::rsopenfilterset(), QString(), ustrings::rsfiltersetfiles());
    if (fileName.isEmpty())
        return;
    // Read aside first: the set is replaced only by a file read without any error.
    TElemList loaded;
    const FilterSet::ReadResult r = FilterSet::Load(fileName, loaded);
    for (const QString &text : r.Errors)
        Dialogs::error(FForm, ustrings::rsError(), text);
    if (!r.Errors.isEmpty())
        return;
    if (!r.Counted) {
        Dialogs::error(FForm, ustrings::rsError(), ustrings::ernofilterset().arg(fileName));
        return;
    }
    ElemList->ClearFilters();
    for (TFilterNode *node = loaded.Filters; node; node = node->Next)
        ElemList->AddFilter(node->Filter);
    RefreshFilterList();
}

void TFilterPage::lvFiltersChange()
{
    btnClearFilterSet->setEnabled(lvFilters->topLevelItemCount() > 0);
}

void TFilterPage::lvFiltersSelectItem()
{
    const bool selected = selectedRow() >= 0;
    btnRemoveFilter->setEnabled(selected);
    btnChangeFilter->setEnabled(selected);
    btnSaveFilterSet->setEnabled(lvFilters->topLevelItemCount() > 0);
}

void TFilterPage::lvFiltersClick()
{
    if (!ElemList || ElemList->FilterCount() == 0) {
        btnRemoveFilter->setEnabled(false);
        btnChangeFilter->setEnabled(false);
        btnClearFilterSet->setEnabled(false);
        return;
    }
    btnClearFilterSet->setEnabled(true);
    const int row = selectedRow();
    if (row < 0) {
        btnChangeFilter->setEnabled(false);
        btnRemoveFilter->setEnabled(false);
        return;
    }
    btnChangeFilter->setEnabled(true);
    btnRemoveFilter->setEnabled(true);

    // Rows and filters share their index; the editor gets the stored values rather than
    // the rounded texts of the row.
    if (row >= ElemList->FilterCount())
        return;
    TFilter f;
    ElemList->GetFilter(row, f);
    const int index = FilterKindToIndex(f.Kind);
    if (index < 0)
        return;
    {
        const QSignalBlocker block(cbFilterKind);
        cbFilterKind->setCurrentIndex(index);
    }
    setEditorLimits(index);
    showBounds(f.Min, f.Max);
    cbShowUnknown->setChecked(f.DispUnknow);
}

void TFilterPage::rbStateCelciusChange()
{
    if (rbStateCelcius->isChecked())
        sedStateTemp->setValue(sedStateTemp->value() - KelvinOffset);
}

void TFilterPage::rbStateKelvinChange()
{
    if (rbStateKelvin->isChecked())
        sedStateTemp->setValue(sedStateTemp->value() + KelvinOffset);
}

// The views that apply the filters belong to the main window.
void TFilterPage::ApplyFilters()
{
    emit applyFiltersRequested();
}

void TFilterPage::RefreshFilterList()
{
    lvFilters->clear();
    if (ElemList) {
        const int count = ElemList->FilterCount();
        QList<QTreeWidgetItem *> rows;
        for (int i = 0; i < count; ++i) {
            TFilter f;
            ElemList->GetFilter(i, f);
            auto *item = new QTreeWidgetItem;
            const int index = FilterKindToIndex(f.Kind);
            item->setText(0, FilterKindCaption(index));
            // In the display unit, with the editor's decimal separator; the files keep the
            // stored unit and the full stop.
            const auto id = TPropertyId(f.Kind);
            item->setText(1, DisplayNumberText(id, ToDisplay(id, f.Min), true));
            item->setText(2, DisplayNumberText(id, ToDisplay(id, f.Max), true));
            item->setText(3, f.DispUnknow ? ustrings::rsyes() : ustrings::rsno());
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            rows.append(item);
        }
        lvFilters->addTopLevelItems(rows);
    }
    lvFiltersChange();
    lvFiltersClick();
    // The views that apply the filters follow every change of the set at once.
    ApplyFilters();
}
