// The View menu's display units in the windows: the details, the hover's context line, the
// chart's axis title and the filter editor follow the choice; what is stored (filters,
// filter-set files) keeps the stored units; the choice is read again at the next start.
#include "testfixtures.h"
#include "testmain.h"

#include "base/uInit.h"
#include "data/uElemListClass.h"
#include "data/uUnits.h"
#include "ui/frmChartPage.h"
#include "ui/frmFilterPage.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

namespace {

enum { kMeltingItem = 3, kFirstIonisationItem = 7 }; // items of cbFilterKind
constexpr int kMeltingLayout = 4;                    // item of cbxLayout

QStringList filterRow(const QTreeWidget *tree, int row)
{
    QStringList out;
    const QTreeWidgetItem *item = tree->topLevelItem(row);
    for (int c = 0; item && c < 3; ++c)
        out << item->text(c);
    return out;
}

TFilter storedFilter(int index)
{
    TFilter f;
    ElemList->GetFilter(index, f);
    return f;
}

} // namespace

class TestDisplayUnits : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
    }
    void cleanup()
    {
        m_form.reset();
        if (ElemList)
            ElemList->ClearFilters();
        SetDisplayUnits(TDisplayUnits());
        DatabaseDir.clear();
    }

    void menuItems()
    {
        QVERIFY(m_form->mnuTempKelvin->isChecked());
        QVERIFY(m_form->mnuEnergyStored->isChecked());
        m_form->mnuTempCelsius->trigger();
        QVERIFY(m_form->mnuTempCelsius->isChecked());
        QVERIFY(!m_form->mnuTempKelvin->isChecked());
        m_form->mnuEnergyEV->trigger();
        QCOMPARE(DisplayUnits().Temperature, tuCelsius);
        QCOMPARE(DisplayUnits().Energy, euElectronVolt);
        m_form->mnuEnergyKJ->trigger();
        QCOMPARE(DisplayUnits().Energy, euKiloJoulePerMole);
        QVERIFY(!m_form->mnuEnergyEV->isChecked());
    }

    void detailsFollow()
    {
        m_form->pnElmClick(m_form->elementCell(26));
        TListPage *list = m_form->listPage();
        QCOMPARE(list->lbMeltingPt->text(), QStringLiteral("1811 K, 1537.85 °C"));
        QCOMPARE(list->lbFirsIonisationEnergy->text(), QStringLiteral("762.5 kJ/mol (first)"));
        m_form->mnuTempFahrenheit->trigger();
        m_form->mnuEnergyEV->trigger();
        QCOMPARE(list->lbMeltingPt->text(), QStringLiteral("2800.13 °F"));
        QCOMPARE(list->lbFirsIonisationEnergy->text(), QStringLiteral("7.90276 eV (first)"));
        // The list's value column too, sorted by melting point; the row stays selected.
        list->cbxSort->setCurrentIndex(5);
        QTreeWidgetItem *fe = nullptr;
        for (int i = 0; i < list->lvList->topLevelItemCount(); ++i)
            if (list->lvList->topLevelItem(i)->text(1) == QLatin1String("Fe"))
                fe = list->lvList->topLevelItem(i);
        QVERIFY(fe);
        QCOMPARE(fe->text(2), QStringLiteral("2800.13"));
        m_form->mnuTempCelsius->trigger();
        QCOMPARE(list->lvList->selectedItems().value(0) ? list->lvList->selectedItems().value(0)->text(2)
                                                        : QString(),
                 QStringLiteral("1537.85"));
        QCOMPARE(list->lbMeltingPt->text(), QStringLiteral("1537.85 °C"));
    }

    void contextLineFollows()
    {
        m_form->PageControl1->setCurrentWidget(m_form->tsTable);
        m_form->cbxLayout->setCurrentIndex(kMeltingLayout);
        testsupport::moveMouse(m_form->elementCell(26));
        QVERIFY2(m_form->lbContextInfo->text().endsWith(QStringLiteral("1,811.00 K")),
                 qPrintable(m_form->lbContextInfo->text()));
        // The line shown changes at once, without moving the pointer.
        m_form->mnuTempCelsius->trigger();
        QVERIFY2(m_form->lbContextInfo->text().endsWith(QStringLiteral("1,537.85 °C")),
                 qPrintable(m_form->lbContextInfo->text()));
    }

    void chartAxisTitleFollows()
    {
        TChartPage *chart = m_form->chartPage();
        m_form->PageControl1->setCurrentWidget(m_form->TabSheet1);
        chart->cbxXAxis->setCurrentIndex(cpMeltingPoint);
        chart->cbxYAxis->setCurrentIndex(cpFirstIonisation);
        QCOMPARE(chart->xAxisTitle(), QStringLiteral("Melting point (K)"));
        m_form->mnuTempCelsius->trigger();
        m_form->mnuEnergyEV->trigger();
        QCOMPARE(chart->xAxisTitle(), QStringLiteral("Melting point (°C)"));
        QCOMPARE(chart->yAxisTitle(), QStringLiteral("First ionisation energy (eV)"));
        QCOMPARE(chart->lbMaxX->text(), QStringLiteral("3551.85"));
        QCOMPARE(chart->lbUnitX->text(), QStringLiteral("degree Celsius (°C)"));
    }

    void filterEditorConverts()
    {
        TFilterPage *page = m_form->filterPage();
        page->cbFilterKind->setCurrentIndex(kMeltingItem);
        page->sedFilterMin->setValue(300);
        page->sedFilterMax->setValue(400);
        QCOMPARE(page->lbFilterMinUnit->text(), QStringLiteral("K"));
        // The bounds being edited are shown in the new unit...
        m_form->mnuTempCelsius->trigger();
        QCOMPARE(page->lbFilterMinUnit->text(), QStringLiteral("°C"));
        QCOMPARE(page->sedFilterMin->value(), 26.85);
        QCOMPARE(page->sedFilterMax->value(), 126.85);
        QCOMPARE(page->sedFilterMin->minimum(), 0.95 - 273.15);
        // ...and stored in kelvin.
        page->btnAddFilter->click();
        QVERIFY(storedFilter(0).Min == 300.0);
        QVERIFY(storedFilter(0).Max == 400.0);
        // A filter typed in °C is stored in K, listed in °C.
        page->sedFilterMin->setValue(0);
        page->sedFilterMax->setValue(100);
        page->btnAddFilter->click();
        QVERIFY(storedFilter(1).Min == 273.15);
        QVERIFY(storedFilter(1).Max == 373.15);
        QCOMPARE(filterRow(page->lvFilters, 1), QStringList({"Melting point", "0", "100"}));
        // Back in kelvin the list shows the stored numbers, selecting loads them.
        m_form->mnuTempKelvin->trigger();
        QCOMPARE(filterRow(page->lvFilters, 1), QStringList({"Melting point", "273.15", "373.15"}));
        page->lvFilters->setCurrentItem(page->lvFilters->topLevelItem(1));
        QCOMPARE(page->sedFilterMin->value(), 273.15);
    }

    // Bounds left as preset keep the exact stored extremes, although the boxes round the
    // converted values to five decimals.
    void presetBoundsStayExact()
    {
        m_form->mnuEnergyEV->trigger();
        TFilterPage *page = m_form->filterPage();
        page->cbFilterKind->setCurrentIndex(kFirstIonisationItem);
        page->btnAddFilter->click();
        // Exactly (QCOMPARE would allow a rounding difference).
        QVERIFY(storedFilter(0).Min == ElemList->MinMax.Min(prFirstIonisation));
        QVERIFY(storedFilter(0).Max == ElemList->MinMax.Max(prFirstIonisation));
        page->lvFilters->setCurrentItem(page->lvFilters->topLevelItem(0));
        page->btnChangeFilter->click();
        QVERIFY(storedFilter(0).Max == ElemList->MinMax.Max(prFirstIonisation));
    }

    void filterSetFileKeepsKelvin()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("celsius.qflt");
        m_form->mnuTempCelsius->trigger();
        TFilterPage *page = m_form->filterPage();
        page->cbFilterKind->setCurrentIndex(kMeltingItem);
        page->sedFilterMin->setValue(0);
        page->sedFilterMax->setValue(100);
        page->btnAddFilter->click();
        Dialogs::queueFileName(name);
        page->btnSaveFilterSet->click();
        QCOMPARE(testsupport::readAll(name),
                 QByteArray("[FilterSet]\nCount=1\nKind0=3\nMin0=273.15\nMax0=373.15\nDispUnknow0=1\n"));
    }

    void choiceSurvivesRestart()
    {
        QTemporaryDir dir;
        DatabaseDir = dir.filePath(QStringLiteral("db"));
        QVERIFY(QDir().mkpath(DatabaseDir));
        m_form.reset();
        m_form = testsupport::openMainWindow();
        m_form->mnuTempFahrenheit->trigger();
        m_form->mnuEnergyKJ->trigger();
        const QByteArray saved = testsupport::readAll(DisplayUnitsFileName());
        QVERIFY2(saved.contains("Temperature=F\n") && saved.contains("Energy=kJ/mol\n"), saved.constData());

        // A new run starts from the stored units and reads the file.
        m_form.reset();
        SetDisplayUnits(TDisplayUnits());
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form->mnuTempFahrenheit->isChecked());
        QVERIFY(m_form->mnuEnergyKJ->isChecked());
        m_form->pnElmClick(m_form->elementCell(17));
        QCOMPARE(m_form->listPage()->lbElecAff->text(), QStringLiteral("348.574 kJ/mol"));
    }

    void damagedSettingsGiveDefaults()
    {
        QTemporaryDir dir;
        DatabaseDir = dir.filePath(QStringLiteral("db"));
        QVERIFY(testsupport::writeAll(DisplayUnitsFileName(), QByteArray("\xff\xfe[\0U\0", 6)));
        SetDisplayUnits({tuCelsius, euElectronVolt});
        m_form.reset();
        testsupport::LogCapture log;
        m_form = testsupport::openMainWindow();
        QCOMPARE(DisplayUnits(), TDisplayUnits());
        QVERIFY(m_form->mnuTempKelvin->isChecked());
        QVERIFY2(log.text().contains(QStringLiteral("*** ERROR: uUnits.LoadDisplayUnits: ")),
                 qPrintable(log.text()));
        // Choosing again replaces the damaged file.
        m_form->mnuTempCelsius->trigger();
        QVERIFY(testsupport::readAll(DisplayUnitsFileName()).contains("Temperature=C\n"));
    }

private:
    std::unique_ptr<TTableForm> m_form;
};

QUELVARA_TEST_MAIN(TestDisplayUnits)
#include "tst_displayUnits.moc"
