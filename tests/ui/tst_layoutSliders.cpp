// The two layouts with a slider row under the table: "Known in year" and "State of matter
// at temperature". The row is made on first use and shown only with its layout; slider and
// box follow each other; the cells, the docked legend and the hover line follow the value;
// the keyboard reaches and moves everything.
#include "ui/frmTable.h"

#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "data/uMatterState.h"
#include "data/uUnits.h"
#include "testfixtures.h"
#include "testmain.h"
#include "ui/frmKnownYearLegend.h"
#include "ui/frmStateLegend.h"
#include "ui/uContentScale.h"
#include "ui/uDecimalEdit.h"
#include "ui/uPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <memory>

class TestLayoutSliders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void rowsAreMadeOnFirstUse();
    void onlyTheChosenLayoutsRowShows_data();
    void onlyTheChosenLayoutsRowShows();
    void temperatureSliderAndBoxFollowEachOther();
    void cellsShowTheStateAtTheTemperature_data();
    void cellsShowTheStateAtTheTemperature();
    void celsiusShowsTheSameState_data();
    void celsiusShowsTheSameState();
    void stateLegend();
    void yearSliderAndBoxFollowEachOther();
    void cellsShowWhatWasKnownInTheYear_data();
    void cellsShowWhatWasKnownInTheYear();
    void yearLegend_data();
    void yearLegend();
    void hoverLine_data();
    void hoverLine();
    void tabReachesTheRow_data();
    void tabReachesTheRow();
    void keysMoveTheSlider_data();
    void keysMoveTheSlider();

private:
    void setLayout(int index)
    {
        m_form->cbxLayout->setCurrentIndex(index);
        m_form->cbxLayoutChange();
    }
    TPanel *cell(const QString &symbol) const
    {
        const TElement *e = ElemList->BySymbol(symbol);
        return e ? m_form->elementCell(e->Number) : nullptr;
    }
    void press(int key)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(target, "no widget has the focus");
        QTest::keyClick(target, Qt::Key(key));
    }
    std::unique_ptr<TTableForm> m_form;
};

void TestLayoutSliders::initTestCase()
{
    ResetColorSettings();
    SetDisplayUnits(TDisplayUnits());
    m_form = testsupport::openMainWindow();
    QVERIFY(m_form);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestLayoutSliders::cleanupTestCase()
{
    m_form.reset();
    SetDisplayUnits(TDisplayUnits());
}

void TestLayoutSliders::init()
{
    m_form->PageControl1->setCurrentWidget(m_form->tsTable);
    setLayout(0);
    QApplication::setActiveWindow(m_form.get());
}

void TestLayoutSliders::rowsAreMadeOnFirstUse()
{
    QVERIFY(!m_form->pnStateTempRow);
    QVERIFY(!m_form->pnKnownYearRow);
    QVERIFY(!m_form->stateLegend());
    QVERIFY(!m_form->knownYearLegend());
    setLayout(KnownInYearLayout);
    QVERIFY(m_form->pnKnownYearRow);
    QVERIFY(!m_form->pnStateTempRow);
    // The temperature row is made while the View menu shows degrees Celsius: it starts in
    // them.
    TDisplayUnits celsius;
    celsius.Temperature = tuCelsius;
    SetDisplayUnits(celsius);
    setLayout(MatterStateLayout);
    SetDisplayUnits(TDisplayUnits());
    QVERIFY(m_form->pnStateTempRow);
    QCOMPARE(m_form->cbxStateTempUnit->currentIndex(), 1);
    QCOMPARE(m_form->sedStateTempLayout->value(), 24.85);
    QCOMPARE(m_form->layoutParams().Kelvin, 298.0);
    m_form->cbxStateTempUnit->setCurrentIndex(0);
    // Every control of the rows is found by its name, in the row's designed place.
    for (const char *name : {"tbStateTemp", "sedStateTempLayout", "cbxStateTempUnit", "lbStateTemp",
                             "tbKnownYear", "seKnownYear", "lbKnownYear"})
        QVERIFY2(m_form->tsTable->findChild<QWidget *>(QLatin1String(name)), name);
    QCOMPARE(ContentScale::designRect(m_form->pnStateTempRow), QRect(14, 460, 648, 34));
    QCOMPARE(ContentScale::designRect(m_form->pnKnownYearRow), QRect(14, 460, 648, 34));
    // The starting values.
    QCOMPARE(m_form->tbStateTemp->value(), 298);
    QCOMPARE(m_form->sedStateTempLayout->value(), 298.0);
    QCOMPARE(m_form->tbKnownYear->value(), 1869);
    QCOMPARE(m_form->seKnownYear->value(), 1869);
    QCOMPARE(m_form->tbStateTemp->minimum(), 0);
    QCOMPARE(m_form->tbStateTemp->maximum(), 6000);
    QCOMPARE(m_form->sedStateTempLayout->minimum(), 0.0);
    QCOMPARE(m_form->sedStateTempLayout->maximum(), 6000.0);
    QCOMPARE(m_form->tbKnownYear->minimum(), 1660);
    QCOMPARE(m_form->tbKnownYear->maximum(), 2000);
}

void TestLayoutSliders::onlyTheChosenLayoutsRowShows_data()
{
    QTest::addColumn<int>("layout");
    for (int layout = 0; layout < LayoutCount; ++layout)
        QTest::addRow("%d", layout) << layout;
}

void TestLayoutSliders::onlyTheChosenLayoutsRowShows()
{
    QFETCH(int, layout);
    // Both rows made, then the layout of the row.
    setLayout(KnownInYearLayout);
    setLayout(MatterStateLayout);
    setLayout(layout);
    QCOMPARE(m_form->pnStateTempRow->isVisible(), layout == MatterStateLayout);
    QCOMPARE(m_form->pnKnownYearRow->isVisible(), layout == KnownInYearLayout);
}

void TestLayoutSliders::temperatureSliderAndBoxFollowEachOther()
{
    setLayout(MatterStateLayout);
    m_form->cbxStateTempUnit->setCurrentIndex(0);
    m_form->tbStateTemp->setValue(1000);
    QCOMPARE(m_form->sedStateTempLayout->value(), 1000.0);
    QCOMPARE(m_form->layoutParams().Kelvin, 1000.0);
    m_form->sedStateTempLayout->setValue(500.5);
    QCOMPARE(m_form->tbStateTemp->value(), 501);
    QCOMPARE(m_form->layoutParams().Kelvin, 500.5); // the box's value, not the slider's
    m_form->tbStateTemp->setValue(298);
    QCOMPARE(m_form->sedStateTempLayout->value(), 298.0);
}

// The cells at a temperature take the colour of the state the shared function gives.
void TestLayoutSliders::cellsShowTheStateAtTheTemperature_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("state");
    QTest::addRow("Br at 298 K") << 298 << "Br" << int(msLiquid);
    QTest::addRow("Hg at 298 K") << 298 << "Hg" << int(msLiquid);
    QTest::addRow("Fe at 298 K") << 298 << "Fe" << int(msSolid);
    QTest::addRow("N at 298 K") << 298 << "N" << int(msGas);
    QTest::addRow("Lr at 298 K") << 298 << "Lr" << int(msUnknown);
    QTest::addRow("Ga at 303 K") << 303 << "Ga" << int(msLiquid);
    QTest::addRow("Fe at 6000 K") << 6000 << "Fe" << int(msGas);
    QTest::addRow("H at 0 K") << 0 << "H" << int(msSolid);
}

void TestLayoutSliders::cellsShowTheStateAtTheTemperature()
{
    QFETCH(int, kelvin);
    QFETCH(QString, symbol);
    QFETCH(int, state);
    setLayout(MatterStateLayout);
    m_form->tbStateTemp->setValue(kelvin);
    TPanel *c = cell(symbol);
    QVERIFY(c);
    QCOMPARE(c->color(), MatterStateColor(state));
    QCOMPARE(c->fontColor(), ReadableTextColor(MatterStateColor(state)));
    m_form->tbStateTemp->setValue(298);
}

// The same temperature in degrees Celsius: the box shows it converted, the cells keep
// their colours; a temperature typed in degrees Celsius is the same as in kelvin.
void TestLayoutSliders::celsiusShowsTheSameState_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<double>("celsius");
    QTest::addRow("298 K") << 298 << 24.85;
    QTest::addRow("0 K") << 0 << -273.15;
    QTest::addRow("6000 K") << 6000 << 5726.85;
    QTest::addRow("303 K") << 303 << 29.85;
}

void TestLayoutSliders::celsiusShowsTheSameState()
{
    QFETCH(int, kelvin);
    QFETCH(double, celsius);
    setLayout(MatterStateLayout);
    m_form->cbxStateTempUnit->setCurrentIndex(0);
    m_form->tbStateTemp->setValue(kelvin);
    QVector<QColor> inKelvin;
    for (TPanel *c : m_form->elementCells())
        inKelvin << c->color();
    m_form->cbxStateTempUnit->setCurrentIndex(1);
    QCOMPARE(m_form->sedStateTempLayout->value(), celsius);
    QCOMPARE(m_form->layoutParams().Kelvin, double(kelvin));
    QCOMPARE(m_form->tbStateTemp->value(), kelvin);
    QVector<QColor> inCelsius;
    for (TPanel *c : m_form->elementCells())
        inCelsius << c->color();
    QCOMPARE(inCelsius, inKelvin);
    // Typed in degrees Celsius, from another temperature.
    m_form->tbStateTemp->setValue(kelvin == 0 ? 1 : 0);
    m_form->sedStateTempLayout->setValue(celsius);
    QCOMPARE(m_form->layoutParams().Kelvin, double(kelvin));
    QCOMPARE(m_form->tbStateTemp->value(), kelvin);
    inCelsius.clear();
    for (TPanel *c : m_form->elementCells())
        inCelsius << c->color();
    QCOMPARE(inCelsius, inKelvin);
    m_form->cbxStateTempUnit->setCurrentIndex(0);
    m_form->tbStateTemp->setValue(298);
}

void TestLayoutSliders::stateLegend()
{
    setLayout(MatterStateLayout);
    m_form->cbxStateTempUnit->setCurrentIndex(0);
    m_form->tbStateTemp->setValue(298);
    TStateLegendForm *legend = m_form->stateLegend();
    QVERIFY(legend);
    QCOMPARE(m_form->legendForm(), static_cast<QWidget *>(legend));
    QCOMPARE(legend->parentWidget(), m_form->gbLegend);
    QVERIFY(legend->isVisible());
    QCOMPARE(legend->lbStateLegendTemp->text(), QStringLiteral("Temperature: 298 K"));
    m_form->cbxStateTempUnit->setCurrentIndex(1);
    QCOMPARE(legend->lbStateLegendTemp->text(), QStringLiteral("Temperature: 24.85 °C"));
    m_form->cbxStateTempUnit->setCurrentIndex(0);
    m_form->tbStateTemp->setValue(4321);
    QCOMPARE(legend->lbStateLegendTemp->text(), QStringLiteral("Temperature: 4321 K"));
    // Four swatches in the four state colours, named as the states.
    const std::pair<TPanel *, QLabel *> rows[] = {{legend->pnStateSolid, legend->lbStateSolid},
                                                  {legend->pnStateLiquid, legend->lbStateLiquid},
                                                  {legend->pnStateGas, legend->lbStateGas},
                                                  {legend->pnStateUnknown, legend->lbStateUnknown}};
    const QStringList names = {"Solid", "Liquid", "Gas", "Unknown"};
    for (int state = 0; state < MatterStateCount; ++state) {
        QCOMPARE(rows[state].first->color(), MatterStateColor(state));
        QCOMPARE(rows[state].second->text(), names[state]);
    }
    m_form->tbStateTemp->setValue(298);
}

void TestLayoutSliders::yearSliderAndBoxFollowEachOther()
{
    setLayout(KnownInYearLayout);
    m_form->tbKnownYear->setValue(1900);
    QCOMPARE(m_form->seKnownYear->value(), 1900);
    QCOMPARE(m_form->layoutParams().Year, 1900);
    m_form->seKnownYear->setValue(1750);
    QCOMPARE(m_form->tbKnownYear->value(), 1750);
    QCOMPARE(m_form->layoutParams().Year, 1750);
    m_form->tbKnownYear->setValue(1869);
}

void TestLayoutSliders::cellsShowWhatWasKnownInTheYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("known");
    QTest::addRow("Ga in 1869") << 1869 << "Ga" << false; // discovered 1875
    QTest::addRow("Ga in 1875") << 1875 << "Ga" << true;
    QTest::addRow("Fe in 1660") << 1660 << "Fe" << true; // known from antiquity
    QTest::addRow("P in 1668") << 1668 << "P" << false;  // discovered 1669
    QTest::addRow("Cn in 2000") << 2000 << "Cn" << true;
}

void TestLayoutSliders::cellsShowWhatWasKnownInTheYear()
{
    QFETCH(int, year);
    QFETCH(QString, symbol);
    QFETCH(bool, known);
    setLayout(KnownInYearLayout);
    m_form->tbKnownYear->setValue(year);
    TPanel *c = cell(symbol);
    QVERIFY(c);
    const char bloc = ElemList->BySymbol(symbol)->Bloc;
    QCOMPARE(c->color(), known ? BlocColorBG[bloc] : NotYetKnownColor());
    m_form->tbKnownYear->setValue(1869);
}

void TestLayoutSliders::yearLegend_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("count");
    QTest::addRow("1869") << 1869 << "62 elements known in 1869";
    QTest::addRow("1660") << 1660 << "11 elements known in 1660";
    QTest::addRow("2000") << 2000 << "112 elements known in 2000";
}

void TestLayoutSliders::yearLegend()
{
    QFETCH(int, year);
    QFETCH(QString, count);
    setLayout(KnownInYearLayout);
    m_form->seKnownYear->setValue(year);
    TKnownYearLegendForm *legend = m_form->knownYearLegend();
    QVERIFY(legend);
    QCOMPARE(m_form->legendForm(), static_cast<QWidget *>(legend));
    QCOMPARE(legend->lbKnownCount->text(), count);
    QCOMPARE(legend->pnKnownLater->color(), NotYetKnownColor());
    QCOMPARE(legend->pnKnownD->color(), BlocColorBG['d']);
    m_form->seKnownYear->setValue(1869);
}

void TestLayoutSliders::hoverLine_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("line");
    QTest::addRow("state, Br") << MatterStateLayout << "Br"
                               << "State at 298 K:\nLiquid";
    QTest::addRow("state, Lr") << MatterStateLayout << "Lr"
                               << "State at 298 K:\nUnknown";
    QTest::addRow("year, Ga") << KnownInYearLayout << "Ga"
                              << "Discovered in 1875";
    QTest::addRow("year, Fe") << KnownInYearLayout << "Fe"
                              << "Known from antiquity";
    QTest::addRow("blocks, none") << 0 << "Br"
                                  << "";
}

void TestLayoutSliders::hoverLine()
{
    QFETCH(int, layout);
    QFETCH(QString, symbol);
    QFETCH(QString, line);
    setLayout(layout);
    m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
    m_form->pnElmMouseMove(cell(symbol), Qt::NoModifier, 5, 5);
    QCOMPARE(m_form->lbContextInfo->text(), line);
    if (layout == MatterStateLayout) {
        // A new temperature renews the line of the cell under the pointer.
        m_form->tbStateTemp->setValue(6000);
        QVERIFY(m_form->lbContextInfo->text().startsWith(QStringLiteral("State at 6000 K:\n")));
        m_form->tbStateTemp->setValue(298);
    }
}

// After the table options Tab goes to the slider, the box and (temperature) the unit.
void TestLayoutSliders::tabReachesTheRow_data()
{
    QTest::addColumn<int>("layout");
    QTest::addRow("year") << KnownInYearLayout;
    QTest::addRow("temperature") << MatterStateLayout;
}

void TestLayoutSliders::tabReachesTheRow()
{
    QFETCH(int, layout);
    setLayout(layout);
    QList<QWidget *> expected;
    if (layout == MatterStateLayout)
        expected = {m_form->tbStateTemp, m_form->sedStateTempLayout, m_form->cbxStateTempUnit};
    else
        expected = {m_form->tbKnownYear, m_form->seKnownYear};
    m_form->cbTableApplyFilters->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_form->cbTableApplyFilters));
    for (QWidget *w : expected) {
        press(Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        // A spin box passes the focus to its line edit.
        QVERIFY2(focused == w || (focused && focused->parentWidget() == w), qPrintable(w->objectName()));
    }
}

void TestLayoutSliders::keysMoveTheSlider_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected"); // from 298 K or 1869
    QTest::addRow("temperature Right") << MatterStateLayout << int(Qt::Key_Right) << 299;
    QTest::addRow("temperature Left") << MatterStateLayout << int(Qt::Key_Left) << 297;
    QTest::addRow("temperature PageUp") << MatterStateLayout << int(Qt::Key_PageUp) << 398;
    QTest::addRow("temperature PageDown") << MatterStateLayout << int(Qt::Key_PageDown) << 198;
    QTest::addRow("temperature Home") << MatterStateLayout << int(Qt::Key_Home) << 0;
    QTest::addRow("temperature End") << MatterStateLayout << int(Qt::Key_End) << 6000;
    QTest::addRow("year Right") << KnownInYearLayout << int(Qt::Key_Right) << 1870;
    QTest::addRow("year PageUp") << KnownInYearLayout << int(Qt::Key_PageUp) << 1879;
    QTest::addRow("year PageDown") << KnownInYearLayout << int(Qt::Key_PageDown) << 1859;
    QTest::addRow("year Home") << KnownInYearLayout << int(Qt::Key_Home) << 1660;
    QTest::addRow("year End") << KnownInYearLayout << int(Qt::Key_End) << 2000;
}

void TestLayoutSliders::keysMoveTheSlider()
{
    QFETCH(int, layout);
    QFETCH(int, key);
    QFETCH(int, expected);
    setLayout(layout);
    const bool temperature = layout == MatterStateLayout;
    QSlider *slider = temperature ? m_form->tbStateTemp : m_form->tbKnownYear;
    const int start = temperature ? 298 : 1869;
    slider->setValue(start);
    slider->setFocus(Qt::TabFocusReason);
    press(key);
    QCOMPARE(slider->value(), expected);
    // The box, the table and the legend follow.
    if (temperature) {
        QCOMPARE(m_form->sedStateTempLayout->value(), double(expected));
        QCOMPARE(m_form->layoutParams().Kelvin, double(expected));
        QCOMPARE(m_form->stateLegend()->lbStateLegendTemp->text(),
                 QStringLiteral("Temperature: %1 K").arg(expected));
    } else {
        QCOMPARE(m_form->seKnownYear->value(), expected);
        QVERIFY(m_form->knownYearLegend()->lbKnownCount->text().endsWith(QString::number(expected)));
    }
    slider->setValue(start);
}

QUELVARA_TEST_MAIN(TestLayoutSliders)
#include "tst_layoutSliders.moc"
