// Time of a full rebuild of the chart (the series discarded, then RefreshChart), as every
// change of property, labels, lines, categories, range or filters does it.
//   ./bench/bench_chart -iterations 200
#include "data/uElemListClass.h"
#include "ui/frmChartPage.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

class BenchChart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!ElemList)
            InitElementList();
    }

    void rebuild_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("labels");
        QTest::addColumn<bool>("shown");
        QTest::addRow("first chart") << 0 << 0 << 0 << false;
        QTest::addRow("112 points, names") << 0 << 1 << 1 << false;
        QTest::addRow("first chart, on screen") << 0 << 0 << 0 << true;
        QTest::addRow("112 points, names, on screen") << 0 << 1 << 1 << true;
    }
    void rebuild()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, labels);
        QFETCH(bool, shown);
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
        QBENCHMARK
        {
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    BenchChart bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_chart.moc"
