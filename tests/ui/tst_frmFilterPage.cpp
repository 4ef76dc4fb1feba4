#include "ui/frmFilterPage.h"

#include "data/uElemListClass.h"
#include "data/uFilterSet.h"
#include "data/uProperties.h"
#include "testfixtures.h"
#include "testmain.h"
#include "text/ustrings.h"
#include "ui/frmChartPage.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"
#include "ui/frmTextWindow.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(TFilter)

namespace {

using testsupport::readAll;
using testsupport::writeAll;

using testsupport::filter;

QList<TFilter> currentFilters()
{
    QList<TFilter> out;
    for (int i = 0; i < ElemList->FilterCount(); ++i) {
        TFilter f;
        ElemList->GetFilter(i, f);
        out.append(f);
    }
    return out;
}

QString describe(const QList<TFilter> &filters)
{
    QStringList parts;
    for (const TFilter &f : filters)
        parts << QStringLiteral("%1:%2..%3:%4")
                     .arg(int(f.Kind))
                     .arg(f.Min, 0, 'g', 12)
                     .arg(f.Max, 0, 'g', 12)
                     .arg(f.DispUnknow);
    return parts.join(' ');
}

QStringList rowTexts(const QTreeWidget *tree, int row)
{
    QStringList out;
    const QTreeWidgetItem *item = tree->topLevelItem(row);
    for (int c = 0; item && c < tree->columnCount(); ++c)
        out << item->text(c);
    return out;
}

// Runs `look` on the next modal window to open (a real one: nothing is queued for it), then
// closes it, so that the handler that opened it returns.
void onNextModal(std::function<void(QWidget *)> look)
{
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [look, tries, poll]() {
        QWidget *w = QApplication::activeModalWidget();
        if (!w && ++*tries < 500) {
            QTimer::singleShot(10, *poll);
            return;
        }
        if (!w)
            return;
        look(w);
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    };
    QTimer::singleShot(0, *poll);
}

QSet<int> passing()
{
    QSet<int> out;
    for (int n = 1; n <= ElementCount; ++n)
        if (ElemList->IsFiltered(n))
            out.insert(n);
    return out;
}

} // namespace

class TestFilterPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::initWindowTest());
        ElemList->ClearFilters();
        // A form that was never shown, for the controls' state at start.
        m_fresh = std::make_unique<TTableForm>();
        QVERIFY(m_fresh->filterPage());
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
        m_page = m_form->filterPage();
        QVERIFY(m_page);
    }

    void cleanupTestCase()
    {
        m_form.reset();
        m_fresh.reset();
        ElemList->ClearFilters();
        ElemList->ApplyToTable = false;
    }

    void init()
    {
        m_page->btnClearFilterSetClick();
        m_form->cbTableApplyFilters->setChecked(false);
        m_form->listPage()->cbListApplyFilter->setChecked(false);
        m_form->chartPage()->cbChartApplyFilters->setChecked(false);
        m_page->cbxState->setCurrentIndex(-1);
        m_page->rbStateKelvin->setChecked(true);
        m_page->sedStateTemp->setValue(0);
        m_page->cbStateShowUnknown->setChecked(true);
        m_page->cbShowUnknown->setChecked(true);
        m_page->cbFilterKind->setCurrentIndex(0);
        Dialogs::clearShownMessages();
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("add") << "btnAddFilter"
                             << "Add" << 36 << true;
        QTest::addRow("change") << "btnChangeFilter"
                                << "Change" << 38 << false;
        QTest::addRow("add state") << "btnAddState"
                                   << "Add state" << 36 << true;
        QTest::addRow("save") << "btnSaveFilterSet"
                              << "Save filter set..." << 4 << true;
        QTest::addRow("open") << "btnOpenFilterSet"
                              << "Open filter set..." << 2 << true;
        QTest::addRow("add set") << "btnAddFilterSet"
                                 << "Add filter set..." << 36 << true;
        QTest::addRow("remove") << "btnRemoveFilter"
                                << "Remove" << 37 << false;
        QTest::addRow("clear") << "btnClearFilterSet"
                               << "Clear filter set" << 32 << false;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(bool, enabled);
        auto *button = m_fresh->TabSheet2->findChild<QPushButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->property("tag").toInt(), icon);
        QCOMPARE(button->isEnabled(), enabled);
    }

    void editorAndStateControls()
    {
        QWidget *tab = m_fresh->TabSheet2;
        auto *kind = tab->findChild<QComboBox *>("cbFilterKind");
        QVERIFY(kind);
        QStringList items;
        for (int i = 0; i < kind->count(); ++i)
            items << kind->itemText(i);
        QCOMPARE(items, QStringList({"Discovery date", "Mass", "Electronic affinity", "Melting point",
                                     "Boiling point", "Covalent radius", "Van der Waals radius",
                                     "First ionisation energy", "Second ionisation energy",
                                     "Third ionisation energy", "Electronegativity"}));
        QCOMPARE(kind->currentIndex(), 0);
        for (const char *n : {"sedFilterMin", "sedFilterMax"}) {
            auto *sed = tab->findChild<QDoubleSpinBox *>(n);
            QVERIFY(sed);
            QCOMPARE(sed->decimals(), 5);
        }
        // Preset at creation: the discovery years.
        QCOMPARE(tab->findChild<QDoubleSpinBox *>("sedFilterMin")->value(), 1669.0);
        QCOMPARE(tab->findChild<QDoubleSpinBox *>("sedFilterMax")->value(), 1996.0);
        auto *unknown = tab->findChild<QCheckBox *>("cbShowUnknown");
        QCOMPARE(unknown->text(), QString("Display elements when value is unknown"));
        QVERIFY(unknown->isChecked());

        auto *state = tab->findChild<QComboBox *>("cbxState");
        items.clear();
        for (int i = 0; i < state->count(); ++i)
            items << state->itemText(i);
        QCOMPARE(items, QStringList({"Gas", "Liquid", "Solid", "Not Gas", "Not Liquid", "Not Solid"}));
        QCOMPARE(state->currentIndex(), -1);
        auto *temp = tab->findChild<QDoubleSpinBox *>("sedStateTemp");
        QCOMPARE(temp->minimum(), -273.16);
        QCOMPARE(temp->maximum(), 5870.0);
        QCOMPARE(temp->value(), 0.0);
        auto *kelvin = tab->findChild<QRadioButton *>("rbStateKelvin");
        auto *celcius = tab->findChild<QRadioButton *>("rbStateCelcius");
        QCOMPARE(kelvin->text(), QString("Kelvin"));
        QCOMPARE(celcius->text(), QString("Celcius"));
        QVERIFY(kelvin->isChecked());
        QVERIFY(!celcius->isChecked());
        auto *stateUnknown = tab->findChild<QCheckBox *>("cbStateShowUnknown");
        QCOMPARE(stateUnknown->text(), QString("Display when value is unknown"));
        QVERIFY(stateUnknown->isChecked());

        QStringList groups;
        for (QGroupBox *g : tab->findChildren<QGroupBox *>())
            groups << g->title();
        QVERIFY(groups.contains("Filter"));
        QVERIFY(groups.contains("By state of matter"));
        QStringList labels;
        for (QLabel *l : tab->findChildren<QLabel *>())
            labels << l->text();
        for (const char *l : {"Kind:", "Minimum value:", "Maximum value:", "State:", "At temperature:"})
            QVERIFY2(labels.contains(l), l);
        QVERIFY(labels.contains("Elements whose value lies inside a filter's range are hidden."));
    }

    void filterListColumns()
    {
        auto *lv = m_fresh->TabSheet2->findChild<QTreeWidget *>("lvFilters");
        QVERIFY(lv);
        QCOMPARE(lv->columnCount(), 4);
        const QStringList captions = {"Kind", "Minimum", "Maximum", "Display unknown"};
        // The designed widths, or wider where a caption needs more in the list's font.
        const int widths[] = {338, 79, 79, 105};
        const QFontMetrics fm(lv->header()->font());
        const int margin = 2 * lv->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, lv->header()) + 2;
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(lv->headerItem()->text(c), captions.at(c));
            QCOMPARE(lv->columnWidth(c), std::max(widths[c], fm.horizontalAdvance(captions.at(c)) + margin));
        }
        QVERIFY(lv->columnWidth(3) > 105); // "Display unknown" needs a little more than designed
        QCOMPARE(lv->headerItem()->textAlignment(1) & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
        QCOMPARE(lv->headerItem()->textAlignment(2) & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
        QCOMPARE(lv->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(lv->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(lv->topLevelItemCount(), 0);
    }

    void applyBoxesStartUnchecked()
    {
        QVERIFY(!m_fresh->cbTableApplyFilters->isChecked());
        QCOMPARE(m_fresh->cbTableApplyFilters->text(), QString("Apply filter(s)"));
        QVERIFY(!m_fresh->listPage()->cbListApplyFilter->isChecked());
        QVERIFY(!m_fresh->chartPage()->cbChartApplyFilters->isChecked());
    }

    // Each item of the kind list adds a filter of its own kind, listed under its caption.
    void kindMapping_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("kind");
        QTest::addRow("date") << 0 << "Discovery date" << int(fkDate);
        QTest::addRow("mass") << 1 << "Mass" << int(fkMass);
        QTest::addRow("affinity") << 2 << "Electronic affinity" << int(fkElectronicAffinity);
        QTest::addRow("melting") << 3 << "Melting point" << int(fkMeltingPoint);
        QTest::addRow("boiling") << 4 << "Boiling point" << int(fkBoilingPoint);
        QTest::addRow("covalent") << 5 << "Covalent radius" << int(fkCovalentRadius);
        QTest::addRow("van der Waals") << 6 << "Van der Waals radius" << int(fkVanDerWaalsRadius);
        QTest::addRow("first") << 7 << "First ionisation energy" << int(fkFirstIonisationEnergy);
        QTest::addRow("second") << 8 << "Second ionisation energy" << int(fkSecondIonisationEnergy);
        QTest::addRow("third") << 9 << "Third ionisation energy" << int(fkThirdIonisationEnergy);
        QTest::addRow("electronegativity") << 10 << "Electronegativity" << int(fkElectronegativity);
    }
    void kindMapping()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(int, kind);
        QCOMPARE(m_page->cbFilterKind->itemText(index), caption);
        m_page->cbFilterKind->setCurrentIndex(index);
        m_page->btnAddFilter->click();
        const QList<TFilter> filters = currentFilters();
        QCOMPARE(filters.size(), 1);
        QCOMPARE(int(filters.first().Kind), kind);
        QCOMPARE(rowTexts(m_page->lvFilters, 0).first(), caption);
        // Selecting the row brings its kind back into the editor.
        m_page->cbFilterKind->setCurrentIndex(index == 0 ? 1 : 0);
        m_page->lvFilters->setCurrentItem(m_page->lvFilters->topLevelItem(0));
        QCOMPARE(m_page->cbFilterKind->currentIndex(), index);
    }

    // Choosing a kind presets both limits to the smallest and largest value of the table
    // (the second and third ionisation energies start at -1, hydrogen's and helium's "no
    // further electron", which the minimum does not leave out).
    void kindPresets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addRow("date") << 0 << "Discovery date" << 1669.0 << 1996.0; // phosphorus, copernicium
        QTest::addRow("mass") << 1 << "Mass" << 1.00794 << 285.0;
        QTest::addRow("affinity") << 2 << "Electronic affinity" << -0.07 << 3.61272; // nitrogen, chlorine
        QTest::addRow("melting") << 3 << "Melting point" << 0.95 << 3825.0;
        QTest::addRow("boiling") << 4 << "Boiling point" << 4.216 << 5869.0;
        QTest::addRow("covalent") << 5 << "Covalent radius" << 28.0 << 260.0;
        QTest::addRow("van der Waals") << 6 << "Van der Waals radius" << 120.0 << 343.0;
        QTest::addRow("first ionisation") << 7 << "First ionisation energy" << 375.7 << 2372.3;
        QTest::addRow("second ionisation") << 8 << "Second ionisation energy" << -1.0 << 7298.1;
        QTest::addRow("third ionisation") << 9 << "Third ionisation energy" << -1.0 << 14848.7;
        QTest::addRow("electronegativity") << 10 << "Electronegativity" << 0.7 << 3.98;
    }
    void kindPresets()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QCOMPARE(m_page->cbFilterKind->count(), 11);
        QCOMPARE(m_page->cbFilterKind->itemText(index), caption);
        m_page->cbFilterKind->setCurrentIndex(index == 0 ? 1 : 0);
        m_page->cbFilterKind->setCurrentIndex(index);
        for (QDoubleSpinBox *sed : {m_page->sedFilterMin, m_page->sedFilterMax}) {
            QVERIFY2(qAbs(sed->minimum() - lo) < 1e-5, qPrintable(QString::number(sed->minimum())));
            QVERIFY2(qAbs(sed->maximum() - hi) < 1e-5, qPrintable(QString::number(sed->maximum())));
        }
        QVERIFY(qAbs(m_page->sedFilterMin->value() - lo) < 1e-5);
        QVERIFY(qAbs(m_page->sedFilterMax->value() - hi) < 1e-5);
    }

    void editorRoundTrip()
    {
        m_page->cbFilterKind->setCurrentIndex(3); // Melting point
        m_page->sedFilterMin->setValue(273.15);
        m_page->sedFilterMax->setValue(373.15);
        m_page->cbShowUnknown->setChecked(true);
        m_page->btnAddFilter->click();
        m_page->cbFilterKind->setCurrentIndex(2); // Electronic affinity
        m_page->cbShowUnknown->setChecked(false);
        m_page->btnAddFilter->click();

        QCOMPARE(describe(currentFilters()),
                 describe({filter(fkMeltingPoint, 273.15, 373.15, true),
                           filter(fkElectronicAffinity, ElemList->MinMax.MinElectronicAffinity,
                                  ElemList->MinMax.MaxElectronicAffinity, false)}));
        QCOMPARE(rowTexts(m_page->lvFilters, 0), QStringList({"Melting point", "273.15", "373.15", "Yes"}));
        QCOMPARE(rowTexts(m_page->lvFilters, 1).first(), QString("Electronic affinity"));
        QCOMPARE(rowTexts(m_page->lvFilters, 1).at(1), QString("-0.07"));
        QCOMPARE(rowTexts(m_page->lvFilters, 1).last(), QString("No"));
        QVERIFY(!m_page->btnChangeFilter->isEnabled());
        QVERIFY(!m_page->btnRemoveFilter->isEnabled());
        QVERIFY(m_page->btnClearFilterSet->isEnabled());

        // Selecting the first row loads it back into the editor.
        m_page->cbFilterKind->setCurrentIndex(0);
        m_page->lvFilters->setCurrentItem(m_page->lvFilters->topLevelItem(0));
        QCOMPARE(m_page->cbFilterKind->currentIndex(), 3);
        QCOMPARE(m_page->sedFilterMin->value(), 273.15);
        QCOMPARE(m_page->sedFilterMax->value(), 373.15);
        QVERIFY(m_page->cbShowUnknown->isChecked());
        QCOMPARE(m_page->sedFilterMin->minimum(), ElemList->MinMax.MinMeltingPoint);
        QCOMPARE(m_page->sedFilterMax->maximum(), ElemList->MinMax.MaxMeltingPoint);
        QVERIFY(m_page->btnChangeFilter->isEnabled());
        QVERIFY(m_page->btnRemoveFilter->isEnabled());
        QVERIFY(m_page->btnSaveFilterSet->isEnabled());

        m_page->lvFilters->setCurrentItem(m_page->lvFilters->topLevelItem(1));
        QCOMPARE(m_page->lvFilters->selectedItems().size(), 1);
        QCOMPARE(m_page->cbFilterKind->currentIndex(), 2);
        QVERIFY(!m_page->cbShowUnknown->isChecked());
    }

    void boundsTakenAsEntered()
    {
        m_page->cbFilterKind->setCurrentIndex(1);
        m_page->sedFilterMin->setValue(100);
        m_page->sedFilterMax->setValue(50);
        m_page->btnAddFilterClick();
        QCOMPARE(describe(currentFilters()), describe({filter(fkMass, 100, 50, true)}));
    }

    void changeAndRemoveTheSelectedRow()
    {
        ElemList->AddFilter(filter(fkMass, 1, 2, true));
        ElemList->AddFilter(filter(fkDate, 1700, 1800, false));
        ElemList->AddFilter(filter(fkBoilingPoint, 5, 6, true));
        m_page->RefreshFilterList();
        QCOMPARE(m_page->lvFilters->topLevelItemCount(), 3);

        m_page->lvFilters->setCurrentItem(m_page->lvFilters->topLevelItem(1));
        m_page->cbFilterKind->setCurrentIndex(10);
        m_page->sedFilterMin->setValue(1.5);
        m_page->sedFilterMax->setValue(2.5);
        m_page->cbShowUnknown->setChecked(true);
        m_page->btnChangeFilter->click();
        QCOMPARE(describe(currentFilters()),
                 describe({filter(fkMass, 1, 2, true), filter(fkElectronegativity, 1.5, 2.5, true),
                           filter(fkBoilingPoint, 5, 6, true)}));
        QCOMPARE(rowTexts(m_page->lvFilters, 1), QStringList({"Electronegativity", "1.5", "2.5", "Yes"}));
        QVERIFY(!m_page->btnChangeFilter->isEnabled());

        m_page->lvFilters->setCurrentItem(m_page->lvFilters->topLevelItem(0));
        m_page->btnRemoveFilter->click();
        QCOMPARE(describe(currentFilters()),
                 describe({filter(fkElectronegativity, 1.5, 2.5, true), filter(fkBoilingPoint, 5, 6, true)}));
        QCOMPARE(m_page->lvFilters->topLevelItemCount(), 2);
        QCOMPARE(rowTexts(m_page->lvFilters, 1), QStringList({"Boiling point", "5", "6", "Yes"}));
        QVERIFY(!m_page->btnRemoveFilter->isEnabled());
    }

    void clearRemovesEverything()
    {
        ElemList->AddFilter(filter(fkMass, 1, 2, true));
        m_page->RefreshFilterList();
        m_page->lvFilters->setCurrentItem(m_page->lvFilters->topLevelItem(0));
        m_page->btnClearFilterSet->click();
        QCOMPARE(ElemList->FilterCount(), 0);
        QCOMPARE(m_page->lvFilters->topLevelItemCount(), 0);
        QVERIFY(!m_page->btnClearFilterSet->isEnabled());
        QVERIFY(!m_page->btnRemoveFilter->isEnabled());
        QVERIFY(!m_page->btnChangeFilter->isEnabled());
    }

    void stateFilters_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<bool>("celcius");
        QTest::addColumn<bool>("showUnknown");
        QTest::addColumn<QList<TFilter>>("expected");
        const TElemMinMax &mm = ElemList->MinMax;
        const double mpLo = mm.MinMeltingPoint, mpHi = mm.MaxMeltingPoint;
        const double bpLo = mm.MinBoilingPoint, bpHi = mm.MaxBoilingPoint;
        QTest::addRow("gas 300 K") << 0 << 300.0 << false << true
                                   << QList<TFilter>{filter(fkBoilingPoint, 300, bpHi, true)};
        QTest::addRow("liquid 300 K") << 1 << 300.0 << false << true
                                      << QList<TFilter>{filter(fkMeltingPoint, 300, mpHi, true),
                                                        filter(fkBoilingPoint, bpLo, 300, true)};
        QTest::addRow("solid 300 K") << 2 << 300.0 << false << false
                                     << QList<TFilter>{filter(fkMeltingPoint, mpLo, 300, false)};
        QTest::addRow("not gas 300 K")
            << 3 << 300.0 << false << true << QList<TFilter>{filter(fkBoilingPoint, bpLo, 300, true)};
        QTest::addRow("not solid 300 K")
            << 5 << 300.0 << false << true << QList<TFilter>{filter(fkMeltingPoint, 300, mpHi, true)};
        QTest::addRow("liquid 25 C") << 1 << 25.0 << true << true
                                     << QList<TFilter>{filter(fkMeltingPoint, 298.15, mpHi, true),
                                                       filter(fkBoilingPoint, bpLo, 298.15, true)};
        QTest::addRow("gas 25 C") << 0 << 25.0 << true << false
                                  << QList<TFilter>{filter(fkBoilingPoint, 298.15, bpHi, false)};
    }
    void stateFilters()
    {
        QFETCH(int, state);
        QFETCH(double, temperature);
        QFETCH(bool, celcius);
        QFETCH(bool, showUnknown);
        QFETCH(QList<TFilter>, expected);
        ElemList->AddFilter(filter(fkMass, 1, 2, true)); // kept in front
        if (celcius)
            m_page->rbStateCelcius->setChecked(true);
        m_page->sedStateTemp->setValue(temperature);
        m_page->cbStateShowUnknown->setChecked(showUnknown);
        m_page->cbxState->setCurrentIndex(state);
        m_page->btnAddState->click();
        expected.prepend(filter(fkMass, 1, 2, true));
        QCOMPARE(describe(currentFilters()), describe(expected));
        QCOMPARE(m_page->lvFilters->topLevelItemCount(), expected.size());
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }

    // Under the filter rule the state filters show the state they name.
    void stateFiltersSelectTheirState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addRow("gas") << 0 << QList<int>{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86}
                             << QList<int>{26, 35, 80, 79};
        QTest::addRow("liquid") << 1 << QList<int>{35, 80} << QList<int>{1, 26, 8};
        QTest::addRow("solid") << 2 << QList<int>{26, 79, 6} << QList<int>{1, 35, 80};
        QTest::addRow("not gas") << 3 << QList<int>{26, 35, 80} << QList<int>{1, 8, 10};
        QTest::addRow("not solid") << 5 << QList<int>{1, 35, 80, 10} << QList<int>{26, 79};
    }
    void stateFiltersSelectTheirState()
    {
        QFETCH(int, state);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, hidden);
        m_page->sedStateTemp->setValue(300);
        m_page->cbStateShowUnknown->setChecked(false);
        m_page->cbxState->setCurrentIndex(state);
        m_page->btnAddStateClick();
        for (int n : shown)
            QVERIFY2(ElemList->IsFiltered(n), qPrintable(QString::number(n)));
        for (int n : hidden)
            QVERIFY2(!ElemList->IsFiltered(n), qPrintable(QString::number(n)));
    }

    void notLiquidExplainsAndAddsNothing()
    {
        ElemList->AddFilter(filter(fkMass, 1, 2, true));
        m_page->RefreshFilterList();
        m_page->sedStateTemp->setValue(300);
        m_page->cbxState->setCurrentIndex(4);
        m_page->btnAddState->click();
        QCOMPARE(Dialogs::shownMessages(), QStringList({ustrings::ernotliquid()}));
        QCOMPARE(ElemList->FilterCount(), 1);
        QCOMPARE(m_page->lvFilters->topLevelItemCount(), 1);
    }

    void noStateSelectedDoesNothing()
    {
        m_page->cbxState->setCurrentIndex(-1);
        m_page->btnAddState->click();
        QCOMPARE(ElemList->FilterCount(), 0);
        QVERIFY(Dialogs::shownMessages().isEmpty());
    }

    void unitSwitch()
    {
        m_page->sedStateTemp->setValue(0);
        m_page->rbStateCelcius->click();
        QCOMPARE(m_page->sedStateTemp->value(), -273.15);
        m_page->rbStateKelvin->click();
        QCOMPARE(m_page->sedStateTemp->value(), 0.0);
        m_page->sedStateTemp->setValue(300);
        m_page->rbStateCelcius->click();
        QCOMPARE(m_page->sedStateTemp->value(), 26.85);
        // Clicking the checked button again converts nothing.
        m_page->rbStateCelcius->click();
        QCOMPARE(m_page->sedStateTemp->value(), 26.85);
        QCOMPARE(m_page->sedStateTemp->minimum(), -273.16);
        QCOMPARE(m_page->sedStateTemp->maximum(), 5870.0);
    }

    void saveSixLines()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("one.qflt");
        m_page->cbFilterKind->setCurrentIndex(3);
        m_page->sedFilterMin->setValue(273.15);
        m_page->sedFilterMax->setValue(373.15);
        m_page->cbShowUnknown->setChecked(true);
        m_page->btnAddFilter->click();
        Dialogs::queueFileName(name);
        m_page->btnSaveFilterSet->click();
        QCOMPARE(readAll(name),
                 QByteArray("[FilterSet]\nCount=1\nKind0=3\nMin0=273.15\nMax0=373.15\nDispUnknow0=1\n"));
        QVERIFY(Dialogs::shownMessages().isEmpty());

        // And it opens again as the same filter.
        m_page->btnClearFilterSetClick();
        Dialogs::queueFileName(name);
        m_page->btnOpenFilterSet->click();
        QCOMPARE(describe(currentFilters()), describe({filter(fkMeltingPoint, 273.15, 373.15, true)}));
        QCOMPARE(rowTexts(m_page->lvFilters, 0), QStringList({"Melting point", "273.15", "373.15", "Yes"}));
    }

    void saveCancelledWritesNothing()
    {
        ElemList->AddFilter(filter(fkMass, 1, 2, true));
        Dialogs::queueFileName(QString());
        m_page->btnSaveFilterSetClick();
        QVERIFY(Dialogs::shownMessages().isEmpty());
        QCOMPARE(ElemList->FilterCount(), 1);
    }

    void failedSaveShowsOneErrorAndKeepsTheSet()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("taken.qflt");
        QVERIFY(QDir(dir.path()).mkdir("taken.qflt"));
        ElemList->AddFilter(filter(fkMass, 1, 2, true));
        ElemList->AddFilter(filter(fkMeltingPoint, 3, 4, false));
        m_page->RefreshFilterList();
        const QString before = describe(currentFilters());
        Dialogs::queueFileName(name);
        m_page->btnSaveFilterSet->click();
        const QStringList shown = Dialogs::shownMessages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith("Unable to save the filter set " + name + ": "),
                 qPrintable(shown.first()));
        QCOMPARE(describe(currentFilters()), before);
        QCOMPARE(m_page->lvFilters->topLevelItemCount(), 2);
    }

    // "Open filter set..." replaces the set only with a file read without error: cancelling,
    // or a file that cannot be read or has errors, keeps every filter the user had.
    void openKeepsTheSetUnlessReadWithoutError_data()
    {
        QTest::addColumn<QByteArray>("bytes");     // "<cancel>": the dialog is cancelled
        QTest::addColumn<QString>("replacedBy");   // describe() of the new set, or "<kept>"
        QTest::addColumn<QStringList>("messages"); // "%1": the file name
        QTest::addRow("cancelled") << QByteArray("<cancel>") << "<kept>" << QStringList();
        QTest::addRow("unreadable (a folder)")
            << QByteArray("<dir>") << "<kept>"
            << QStringList{"Unable to read the filter set %1: %1 is a directory"};
        QTest::addRow("empty file") << QByteArray() << "<kept>"
                                    << QStringList{"%1 holds no filter set. The current "
                                                   "filters are kept."};
        QTest::addRow("an entry in error") << QByteArray("[FilterSet]\nCount=2\nKind0=3\nMin0=1\nMax0=2\n")
                                           << "<kept>" << QStringList{"Error at index 1"};
        QTest::addRow("a bound not a number")
            << QByteArray("[FilterSet]\nCount=1\nKind0=3\nMin0=x\n") << "<kept>"
            << QStringList{"Error at index 0: Min0 is not a number (\"x\"). Loading stopped here."};
        QTest::addRow("UTF-16") << QByteArray("\xff\xfe[\0F\0]\0") << "<kept>"
                                << QStringList{"%1 is not a text file in UTF-8"};
        QTest::addRow("too many filters")
            << QByteArray("[FilterSet]\nCount=10001\nKind0=3\n") << "<kept>"
            << QStringList{"The filter set counts 10001 filters, more than the 10000 a filter set can hold. "
                           "Nothing was loaded."};
        QTest::addRow("read without error")
            << QByteArray("[FilterSet]\nCount=1\nKind0=4\nMin0=5\nMax0=6\nDispUnknow0=0\n")
            << describe({filter(fkBoilingPoint, 5, 6, false)}) << QStringList();
        QTest::addRow("an empty set")
            << QByteArray("[FilterSet]\nCount=0\n") << describe({}) << QStringList();
    }
    void openKeepsTheSetUnlessReadWithoutError()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, replacedBy);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        const QString name = dir.filePath("open.qflt");
        if (bytes == "<dir>")
            QVERIFY(QDir(dir.path()).mkdir("open.qflt"));
        else if (bytes != "<cancel>")
            QVERIFY(writeAll(name, bytes));
        ElemList->AddFilter(filter(fkMass, 1, 2, true));
        ElemList->AddFilter(filter(fkMass, 3, 4, true));
        m_page->RefreshFilterList();
        const QString held = describe(currentFilters());
        Dialogs::queueFileName(bytes == "<cancel>" ? QString() : name);
        m_page->btnOpenFilterSet->click();
        const QString now = describe(currentFilters());
        QCOMPARE(now, replacedBy == "<kept>" ? held : replacedBy);
        QCOMPARE(m_page->lvFilters->topLevelItemCount(), ElemList->FilterCount());
        QStringList expected;
        for (const QString &m : messages)
            expected << QString(m).replace("%1", name);
        QCOMPARE(Dialogs::shownMessages(), expected);
    }

    // The file windows of the three set operations carry their own titles.
    void fileWindowTitles_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addRow("open") << "btnOpenFilterSet"
                              << "Open filter set";
        QTest::addRow("add") << "btnAddFilterSet"
                             << "Add filter set";
        QTest::addRow("save") << "btnSaveFilterSet"
                              << "Save filter set";
    }
    void fileWindowTitles()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        ElemList->AddFilter(filter(fkMass, 1, 2, true));
        m_page->RefreshFilterList();
        QString seen;
        bool isFileWindow = false;
        onNextModal([&](QWidget *w) {
            seen = w->windowTitle();
            isFileWindow = qobject_cast<QFileDialog *>(w) != nullptr;
        });
        Dialogs::setNonInteractive(false);
        auto *b = m_form->TabSheet2->findChild<QPushButton *>(button);
        QVERIFY(b);
        b->click();
        Dialogs::setNonInteractive(true);
        QVERIFY(isFileWindow);
        QCOMPARE(seen, title);
        QCOMPARE(ElemList->FilterCount(), 1);
    }

    // Saving into an existing file asks first; "No" leaves it as it was, "Yes" replaces
    // its filter set and keeps its other sections and keys, and the question says when the
    // file's line ends or mark change.
    void saveIntoExistingFileAsks_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<bool>("rewritten");
        QTest::addRow("LF") << QByteArray("[Notes]\nauthor=me\n[FilterSet]\nCount=1\nKind0=1\nMin0=7\n"
                                          "Max0=8\nDispUnknow0=1\nextra=kept\n")
                            << false;
        QTest::addRow("CRLF") << QByteArray("[Notes]\r\nauthor=me\r\n[FilterSet]\r\nCount=1\r\nKind0=1\r\n"
                                            "Min0=7\r\nMax0=8\r\nDispUnknow0=1\r\nextra=kept\r\n")
                              << true;
        QTest::addRow("UTF-8 mark, CR")
            << QByteArray("\xef\xbb\xbf[Notes]\rauthor=me\r[FilterSet]\rCount=1\rKind0=1\rMin0=7\rMax0=8\r"
                          "DispUnknow0=1\rextra=kept\r")
            << true;
    }
    void saveIntoExistingFileAsks()
    {
        QFETCH(QByteArray, old);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString name = dir.filePath("team.qflt");
        QVERIFY(writeAll(name, old));
        ElemList->AddFilter(filter(fkMeltingPoint, 273.15, 373.15, true));
        m_page->RefreshFilterList();
        QString question = "The file " + name + " exists. Replace its filter set?";
        if (rewritten)
            question += "\n\nIts other sections and keys are kept, but it will be rewritten as UTF-8 with LF "
                        "line ends.";

        Dialogs::queueFileName(name);
        Dialogs::queueButton(QMessageBox::No);
        m_page->btnSaveFilterSet->click();
        QCOMPARE(Dialogs::shownMessages(), QStringList{question});
        QCOMPARE(readAll(name), old);

        Dialogs::clearShownMessages();
        Dialogs::queueFileName(name);
        Dialogs::queueButton(QMessageBox::Yes);
        m_page->btnSaveFilterSet->click();
        QCOMPARE(Dialogs::shownMessages(), QStringList{question});
        QCOMPARE(readAll(name), QByteArray("[Notes]\nauthor=me\n[FilterSet]\nCount=1\nKind0=3\nMin0=273.15\n"
                                           "Max0=373.15\nDispUnknow0=1\nextra=kept\n"));
        QCOMPARE(ElemList->FilterCount(), 1);
    }

    // A file that cannot be read as text is not asked about nor written over.
    void saveIntoUtf16FileRefused()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("wide.qflt");
        const QByteArray old("\xff\xfe[\0N\0]\0\n\0");
        QVERIFY(writeAll(name, old));
        ElemList->AddFilter(filter(fkMass, 1, 2, true));
        m_page->RefreshFilterList();
        Dialogs::queueFileName(name);
        m_page->btnSaveFilterSet->click();
        QCOMPARE(Dialogs::shownMessages(), QStringList{"Unable to save the filter set " + name + ": " + name +
                                                       " is not a text file in UTF-8"});
        QCOMPARE(readAll(name), old);
    }

    void addFilterSetAppends()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("two.qflt");
        QVERIFY(writeAll(name, "[FilterSet]\nCount=2\nKind0=2\nMin0=0\nMax0=1\nDispUnknow0=0\n"
                               "Kind1=4\nMin1=100\nMax1=200\nDispUnknow1=1\n"));
        ElemList->AddFilter(filter(fkMass, 1, 2, true));
        m_page->RefreshFilterList();
        Dialogs::queueFileName(name);
        m_page->btnAddFilterSet->click();
        QCOMPARE(describe(currentFilters()),
                 describe({filter(fkMass, 1, 2, true), filter(fkElectronicAffinity, 0, 1, false),
                           filter(fkBoilingPoint, 100, 200, true)}));
        QCOMPARE(m_page->lvFilters->topLevelItemCount(), 3);
        QCOMPARE(rowTexts(m_page->lvFilters, 1), QStringList({"Electronic affinity", "0", "1", "No"}));
        QVERIFY(Dialogs::shownMessages().isEmpty());

        // Open replaces instead.
        Dialogs::queueFileName(name);
        m_page->btnOpenFilterSet->click();
        QCOMPARE(describe(currentFilters()), describe({filter(fkElectronicAffinity, 0, 1, false),
                                                       filter(fkBoilingPoint, 100, 200, true)}));
    }

    void malformedFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QStringList>("messages");
        QTest::addRow("count 2 without Kind1")
            << QByteArray("[FilterSet]\nCount=2\nKind0=3\nMin0=1\nMax0=2\nDispUnknow0=1\n") << 1
            << QStringList({"Error at index 1"});
        QTest::addRow("minimum not a number")
            << QByteArray("[FilterSet]\nCount=3\nKind0=1\nMin0=1\nMax0=2\nKind1=1\nMin1=x\nKind2=1\n") << 1
            << QStringList({"Error at index 1: Min1 is not a number (\"x\"). Loading stopped here."});
        QTest::addRow("no count") << QByteArray("[FilterSet]\nKind0=1\n") << 0 << QStringList();
        QTest::addRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 0 << QStringList();
    }
    void malformedFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, loaded);
        QFETCH(QStringList, messages);
        testsupport::LogCapture log;
        QTemporaryDir dir;
        const QString name = dir.filePath("bad.qflt");
        QVERIFY(writeAll(name, text));
        Dialogs::queueFileName(name);
        m_page->btnAddFilterSetClick();
        QCOMPARE(ElemList->FilterCount(), loaded);
        QCOMPARE(m_page->lvFilters->topLevelItemCount(), loaded);
        QCOMPARE(Dialogs::shownMessages(), messages);
    }

    // The table shows exactly the cells IsFiltered passes while its box is checked.
    void tableApplyFilters_data()
    {
        QTest::addColumn<QList<TFilter>>("filters");
        QTest::addRow("none") << QList<TFilter>();
        QTest::addRow("melting point above 300 K hidden")
            << QList<TFilter>{filter(fkMeltingPoint, 300, 4000, true)};
        QTest::addRow("unknown boiling point hidden")
            << QList<TFilter>{filter(fkBoilingPoint, -1, -0.5, false)};
        QTest::addRow("two filters") << QList<TFilter>{filter(fkMass, 0, 50, true),
                                                       filter(fkElectronegativity, 3, 4, false)};
    }
    void tableApplyFilters()
    {
        QFETCH(QList<TFilter>, filters);
        for (const TFilter &f : filters)
            ElemList->AddFilter(f);
        m_form->cbTableApplyFilters->setChecked(true);
        QVERIFY(ElemList->ApplyToTable);
        const QList<TPanel *> cells = m_form->elementCells();
        QCOMPARE(cells.size(), ElementCount);
        const QSet<int> pass = passing();
        if (!filters.isEmpty())
            QVERIFY(pass.size() < ElementCount);
        for (TPanel *cell : cells)
            QCOMPARE(!cell->isHidden(), pass.contains(cell->tag()));

        m_form->cbTableApplyFilters->setChecked(false);
        QVERIFY(!ElemList->ApplyToTable);
        for (TPanel *cell : cells)
            QVERIFY(!cell->isHidden());
    }

    void editingRefiltersTheViews()
    {
        m_form->cbTableApplyFilters->setChecked(true);
        m_form->listPage()->cbListApplyFilter->setChecked(true);
        QCOMPARE(m_form->listPage()->lvList->topLevelItemCount(), ElementCount);
        m_page->cbFilterKind->setCurrentIndex(3);
        m_page->btnAddFilter->click(); // full range: hides every known melting point
        const QSet<int> pass = passing();
        QVERIFY(pass.size() < ElementCount);
        QCOMPARE(m_form->listPage()->lvList->topLevelItemCount(), pass.size());
        for (TPanel *cell : m_form->elementCells())
            QCOMPARE(!cell->isHidden(), pass.contains(cell->tag()));
        // Clearing the set brings every element back.
        m_page->btnClearFilterSet->click();
        QCOMPARE(m_form->listPage()->lvList->topLevelItemCount(), ElementCount);
        for (TPanel *cell : m_form->elementCells())
            QVERIFY(!cell->isHidden());
    }

    void listApplyFilter()
    {
        ElemList->AddFilter(filter(fkMass, 0, 100, true));
        TListPage *list = m_form->listPage();
        list->cbListApplyFilter->setChecked(true);
        const QSet<int> pass = passing();
        QCOMPARE(list->lvList->topLevelItemCount(), pass.size());
        for (int r = 0; r < list->lvList->topLevelItemCount(); ++r)
            QVERIFY(pass.contains(list->lvList->topLevelItem(r)->text(0).toInt()));
        // The table is not touched by the list's box.
        for (TPanel *cell : m_form->elementCells())
            QVERIFY(!cell->isHidden());
        list->cbListApplyFilter->setChecked(false);
        QCOMPARE(list->lvList->topLevelItemCount(), ElementCount);
    }

    void chartApplyFilters()
    {
        TChartPage *chart = m_form->chartPage();
        ElemList->AddFilter(filter(fkMass, 0, 100, true));
        chart->DiscardChartSeries();
        chart->RefreshChart();
        QVERIFY(chart->chartSeries());
        QSet<int> all;
        for (const TChartPoint &p : chart->chartSeries()->Points)
            all.insert(p.Number);
        QVERIFY(!all.isEmpty());

        chart->cbChartApplyFilters->setChecked(true);
        QVERIFY(chart->chartSeries());
        QSet<int> filtered;
        for (const TChartPoint &p : chart->chartSeries()->Points)
            filtered.insert(p.Number);
        QCOMPARE(filtered, all & passing());
        QVERIFY(filtered.size() < all.size());

        chart->cbChartApplyFilters->setChecked(false);
        QSet<int> back;
        for (const TChartPoint &p : chart->chartSeries()->Points)
            back.insert(p.Number);
        QCOMPARE(back, all);
    }

    void showFilterListMenu()
    {
        ElemList->AddFilter(filter(fkMeltingPoint, 300, 400, true));
        m_form->mnuShowFilterList->trigger();
        QCOMPARE(Dialogs::shownMessages(),
                 QStringList({"1 counted filters:\nMelting Point: \t (min: 300 / max: 400)\n"}));
    }

    // The dump opens in a window that fits the screen, whose text scrolls and whose OK
    // button is in view, for one filter as for the largest set a file can hold.
    void filterListWindow_data()
    {
        QTest::addColumn<int>("filters");
        QTest::addRow("one filter") << 1;
        QTest::addRow("largest set") << FilterSet::MaxFilters;
    }
    void filterListWindow()
    {
        QFETCH(int, filters);
        for (int i = 0; i < filters; ++i)
            ElemList->AddFilter(filter(fkMass, i, i + 0.5, true));
        const QString dump = ElemList->FilterListText();
        const QRect screen = m_form->screen()->availableGeometry();
        bool seen = false;
        onNextModal([&](QWidget *w) {
            auto *window = qobject_cast<TTextWindow *>(w);
            QVERIFY(window);
            seen = true;
            QCOMPARE(window->objectName(), QString("TextWindow"));
            QCOMPARE(window->mmText->objectName(), QString("mmText"));
            QCOMPARE(window->btnOk->objectName(), QString("btnOk"));
            QCOMPARE(window->mmText->toPlainText(), dump);
            QVERIFY(window->mmText->isReadOnly());
            QVERIFY(window->isSizeGripEnabled());
            QVERIFY2(screen.contains(window->frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                              .arg(window->x())
                                                                              .arg(window->y())
                                                                              .arg(window->width())
                                                                              .arg(window->height())));
            const QRect ok(window->btnOk->mapTo(window, QPoint()), window->btnOk->size());
            QVERIFY(window->rect().contains(ok));
            QVERIFY(window->btnOk->isVisible());
            // The whole text is there to scroll to, or fits.
            QScrollBar *bar = window->mmText->verticalScrollBar();
            if (filters > 100) {
                QVERIFY(bar->maximum() > 0);
                QCOMPARE(window->height(), screen.height() * 9 / 10);
            } else {
                QCOMPARE(bar->maximum(), 0);
                QVERIFY(window->height() < screen.height() / 2);
            }
        });
        Dialogs::setNonInteractive(false);
        testsupport::LogCapture log;
        m_form->mnuShowFilterList->trigger();
        Dialogs::setNonInteractive(true);
        QVERIFY(seen);
        QVERIFY(log.text().contains(dump.trimmed()));
    }

private:
    std::unique_ptr<TTableForm> m_fresh;
    std::unique_ptr<TTableForm> m_form;
    TFilterPage *m_page = nullptr;
};

QUELVARA_TEST_MAIN(TestFilterPage)
#include "tst_frmFilterPage.moc"
