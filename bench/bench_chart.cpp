// Time of a full rebuild of the chart (the series discarded, then RefreshChart), as every
// change of property, labels, lines, categories, range or filters does it.
// Floor: a bare QChart rebuilt directly with the same points and labels (floorchart.h).
//   ./bench/bench_chart -iterations 200
#include "bench/benchmain.h"
#include "bench/floorchart.h"
#include "data/uElemListClass.h"
#include "ui/frmChartPage.h"

#include <QComboBox>
#include <QLayout>
#include <QWidget>
#include <QtCharts/QChartView>

#include <memory>

class BenchChart : public QObject
{
    Q_OBJECT
private slots:
    // Every row starts with the posted events of the rows before it delivered, as the
    // event loop would have done between two user actions.
    void init() { bench::settle(); }
    void rebuild_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("labels");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("isFloor");
        BENCH_PAIR("first chart", 0 << 0 << 0 << false);
        BENCH_PAIR("112 points, names", 0 << 1 << 1 << false);
        BENCH_PAIR("first chart, on screen", 0 << 0 << 0 << true);
        BENCH_PAIR("112 points, names, on screen", 0 << 1 << 1 << true);
    }
    void rebuild()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, labels);
        QFETCH(bool, shown);
        QFETCH(bool, isFloor);
        auto widget = std::make_unique<QWidget>();
        widget->resize(1006, 540);
        auto *page = new TChartPage(nullptr, widget.get());
        page->cbxXAxisChange();
        page->cbxYAxisChange();
        page->btnFullRangeClick();
        page->cbxXAxis->setCurrentIndex(x);
        page->cbxYAxis->setCurrentIndex(y);
        page->cbxChartLabels->setCurrentIndex(labels);
        if (shown) {
            // As inside the main window: the page does not size a top-level window.
            widget->layout()->setSizeConstraint(QLayout::SetNoConstraint);
            widget->show();
            QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        }
        QCOMPARE(page->chartSeries()->Points.size(), 112);

        if (isFloor) {
            QVector<QPointF> points;
            QStringList texts;
            for (const TChartPoint &p : page->chartSeries()->Points) {
                points << QPointF(p.X, p.Y);
                if (labels != cmNone)
                    texts << page->chartSeries()->MarkText(p);
            }
            auto floorWidget = std::make_unique<QWidget>();
            floorWidget->resize(page->Chart->size());
            bench::FloorChart floor(floorWidget.get(), page->Chart->size());
            widget.reset();
            if (shown) {
                floorWidget->show();
                QVERIFY(QTest::qWaitForWindowExposed(floorWidget.get()));
            }
            QBENCHMARK {
                floor.Rebuild(points, texts);
                if (shown)
                    floorWidget->repaint();
            }
            return;
        }

        QBENCHMARK {
            page->DiscardChartSeries();
            page->RefreshChart();
            if (shown)
                widget->repaint(); // the layout and drawing that follow the rebuild on screen
        }
        QCOMPARE(page->chartSeries()->Points.size(), 112);
    }
};

int main(int argc, char **argv)
{
    return bench::run<BenchChart>(argc, argv, true);
}

#include "bench_chart.moc"
