// Time of one step of the slider of the state layout and of the "Known in year" layout:
// the slider's value changes, every cell is recoloured, the box beside the slider and the
// docked legend show the new value (and the hover line of the cell under the pointer).
//   ./bench/bench_slider -iterations 500
//
// Every iteration moves the slider one step on, as a drag does: the temperature over
// 250..449 K (where bromine, mercury, gallium, caesium and others change state) and round
// again, the year over 1660..2000. Floor: the cells' colours and the legend's text for each
// step, worked out beforehand, set directly (one palette per cell, one setText).
#include "bench/benchmain.h"
#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "ui/frmKnownYearLegend.h"
#include "ui/frmStateLegend.h"
#include "ui/frmTable.h"
#include "ui/uPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>

#include <memory>

namespace {
constexpr int FirstKelvin = 250;
constexpr int KelvinSteps = 200;
} // namespace

class BenchSlider : public QObject
{
    Q_OBJECT
private slots:
    void init() { bench::settle(); }
    void initTestCase()
    {
        m_form = std::make_unique<TTableForm>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->PageControl1->setCurrentWidget(m_form->tsTable);
        m_cells = m_form->elementCells();
        QCOMPARE(m_cells.size(), 112);
    }
    void cleanupTestCase() { m_form.reset(); }

    void step_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("drawing");
        QTest::addColumn<bool>("isFloor");
        for (bool drawing : {false, true}) {
            const QByteArray suffix = drawing ? ", drawn" : "";
            BENCH_PAIR("temperature, one step" + suffix, MatterStateLayout << drawing);
            BENCH_PAIR("year, one step" + suffix, KnownInYearLayout << drawing);
        }
    }
    void step()
    {
        QFETCH(int, layout);
        QFETCH(bool, drawing);
        QFETCH(bool, isFloor);
        m_form->cbxLayout->setCurrentIndex(layout);
        m_form->cbxLayoutChange();
        const bool temperature = layout == MatterStateLayout;
        QSlider *slider = temperature ? m_form->tbStateTemp : m_form->tbKnownYear;
        QVERIFY(slider);
        const int first = temperature ? FirstKelvin : slider->minimum();
        const int steps = temperature ? KelvinSteps : slider->maximum() - slider->minimum() + 1;
        QLabel *legendLine =
            temperature ? m_form->stateLegend()->lbStateLegendTemp : m_form->knownYearLegend()->lbKnownCount;
        // The hover line renews at every step too.
        m_form->pnElmMouseMove(m_cells.at(34), Qt::NoModifier, 5, 5); // bromine

        // What each step shows, from the handler itself.
        QVector<QVector<QPalette>> palettes;
        QStringList legendTexts;
        for (int i = 0; i < steps; ++i) {
            slider->setValue(first + i);
            QVector<QPalette> row;
            for (TPanel *cell : qAsConst(m_cells))
                row << cell->palette();
            palettes << row;
            legendTexts << legendLine->text();
        }
        slider->setValue(first + steps - 1);
        bench::settle();

        int k = 0;
        QBENCHMARK
        {
            const int i = k++ % steps;
            if (isFloor) {
                const QVector<QPalette> &row = palettes.at(i);
                for (int c = 0; c < m_cells.size(); ++c)
                    m_cells.at(c)->setPalette(row.at(c));
                legendLine->setText(legendTexts.at(i));
            } else {
                slider->setValue(first + i);
            }
            if (drawing)
                m_form->repaint(); // the drawing that follows on screen
        }
        const int last = (k - 1) % steps;
        QCOMPARE(legendLine->text(), legendTexts.at(last));
        QCOMPARE(m_cells.at(34)->color(), palettes.at(last).at(34).color(QPalette::Window));
    }

private:
    std::unique_ptr<TTableForm> m_form;
    QList<TPanel *> m_cells;
};

int main(int argc, char **argv)
{
    return bench::run<BenchSlider>(argc, argv, true);
}

#include "bench_slider.moc"
