// Time of a full rebuild of the chart (the series discarded, then RefreshChart), as every
// change of property, labels, lines, categories, range or filters does it: with the same
// settings every time, and alternating between two Y properties, so that the points, their
// number and their labels change on every rebuild.
// Floor: a bare QChart rebuilt directly with the same points and labels (floorchart.h).
//   ./bench/bench_chart -iterations 200
#include "bench/benchmain.h"
#include "bench/floorchart.h"
#include "data/uElemListClass.h"
#include "ui/frmChartPage.h"

#include <QComboBox>
#include <QLayout>
#include <QSignalBlocker>
#include <QWidget>
#include <QtCharts/QChartView>

#include <memory>

// What follows a rebuild on screen: the posted events (the chart's layout, the scene's
// update, the labels' placement), then the drawing of the chart. A repaint of the top-level
// widget would not draw the chart view's viewport, only the widgets around it.
static void drawOnScreen(QtCharts::QChartView *view)
{
    QCoreApplication::sendPostedEvents();
    view->viewport()->repaint();
}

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
        QTest::addColumn<int>("otherY"); // the Y property of every second rebuild, -1 for none
        QTest::addColumn<bool>("isFloor");
        BENCH_PAIR("first chart", 0 << 0 << 0 << false << -1);
        BENCH_PAIR("112 points, names", 0 << 1 << 1 << false << -1);
        BENCH_PAIR("first chart, on screen", 0 << 0 << 0 << true << -1);
        BENCH_PAIR("112 points, names, on screen", 0 << 1 << 1 << true << -1);
        BENCH_PAIR("names, Y mass / melting point", 0 << 1 << 1 << false << int(cpMeltingPoint));
        BENCH_PAIR("names, Y mass / melting point, on screen", 0 << 1 << 1 << true << int(cpMeltingPoint));
    }
    void rebuild()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, labels);
        QFETCH(bool, shown);
        QFETCH(int, otherY);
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

        // Rebuilds with the Y property `y` (even ones) and `otherY` (odd ones); the combo box
        // is set without its handler, which would also set the axis captions.
        const int ys[2] = {y, otherY < 0 ? y : otherY};
        QVector<QPointF> points[2];
        QStringList texts[2];
        for (int k = 1; k >= 0; --k) {
            if (ys[k] != page->cbxYAxis->currentIndex())
                page->cbxYAxis->setCurrentIndex(ys[k]);
            for (const TChartPoint &p : page->chartSeries()->Points) {
                points[k] << QPointF(p.X, p.Y);
                if (labels != cmNone)
                    texts[k] << page->chartSeries()->MarkText(p);
            }
        }
        QCOMPARE(points[0].size(), 112);
        if (otherY >= 0)
            QVERIFY(points[1].size() < 112);
        int round = 0;

        if (isFloor) {
            auto floorWidget = std::make_unique<QWidget>();
            floorWidget->resize(page->Chart->size());
            bench::FloorChart floor(floorWidget.get(), page->Chart->size());
            widget.reset();
            if (shown) {
                floorWidget->show();
                QVERIFY(QTest::qWaitForWindowExposed(floorWidget.get()));
            }
            QBENCHMARK
            {
                round ^= otherY >= 0 ? 1 : 0;
                floor.Rebuild(points[round], texts[round]);
                if (shown)
                    drawOnScreen(floor.view());
            }
            return;
        }

        QBENCHMARK
        {
            round ^= otherY >= 0 ? 1 : 0;
            if (otherY >= 0) {
                const QSignalBlocker block(page->cbxYAxis);
                page->cbxYAxis->setCurrentIndex(ys[round]);
            }
            page->DiscardChartSeries();
            page->RefreshChart();
            if (shown)
                drawOnScreen(page->Chart);
        }
        QCOMPARE(page->chartSeries()->Points.size(), points[round].size());
    }
};

int main(int argc, char **argv)
{
    return bench::run<BenchChart>(argc, argv, true);
}

#include "bench_chart.moc"
