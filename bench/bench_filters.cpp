// Time of applying five filters to all three views (TFilterPage::ApplyFilters with "Apply
// filter(s)" checked on the table, the list and the chart; the chart shows names), from
// the "Filters" tab of the main window.
// Floor: the same result set directly: the cells' visibility, the list's rows inserted
// into the QTreeWidget, and a bare chart rebuilt with the same points and labels
// (floorchart.h), all recorded beforehand.
//   ./bench/bench_filters -iterations 200
#include "bench/benchmain.h"
#include "bench/floorchart.h"
#include "data/uElemListClass.h"
#include "ui/frmChartPage.h"
#include "ui/frmFilterPage.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"
#include "ui/uPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtCharts/QChartView>

#include <memory>

class BenchFilters : public QObject
{
    Q_OBJECT
private slots:
    // Every row starts with the posted events of the rows before it delivered, as the
    // event loop would have done between two user actions.
    void init() { bench::settle(); }
    void initTestCase()
    {
        m_form = std::make_unique<TTableForm>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->PageControl1->setCurrentWidget(m_form->TabSheet2);

        ElemList->ClearFilters();
        const TFilter filters[] = {
            // Each hides the elements whose value lies in its bounds.
            {230.0, 300.0, fkMass, true},           {0.0, 100.0, fkMeltingPoint, true},
            {5000.0, 7000.0, fkBoilingPoint, true}, {3.5, 4.0, fkElectronegativity, true},
            {1950.0, 2100.0, fkDate, false},
        };
        for (const TFilter &f : filters)
            ElemList->AddFilter(f);
        m_form->filterPage()->RefreshFilterList();

        TChartPage *chart = m_form->chartPage();
        chart->cbxXAxis->setCurrentIndex(cpAtomicNumber);
        chart->cbxYAxis->setCurrentIndex(cpMass);
        chart->cbxChartLabels->setCurrentIndex(cmNames);
        m_form->cbTableApplyFilters->setChecked(true);
        m_form->listPage()->cbListApplyFilter->setChecked(true);
        chart->cbChartApplyFilters->setChecked(true);
        QVERIFY(ElemList->ApplyToTable);
        QCoreApplication::processEvents();
    }
    void cleanupTestCase()
    {
        m_form.reset();
        ElemList->ClearFilters();
    }

    void applyFilters_data()
    {
        QTest::addColumn<bool>("isFloor");
        int shown = 0;
        for (int n = 1; n <= ElementCount; ++n)
            shown += ElemList->IsFiltered(n) ? 1 : 0;
        const QByteArray tag = "5 filters, 3 views, " + QByteArray::number(shown) + " of 112 shown";
        QTest::newRow(tag.constData()) << false;
        QTest::newRow(bench::floorTag(tag).constData()) << true;
    }
    void applyFilters()
    {
        QFETCH(bool, isFloor);
        TFilterPage *page = m_form->filterPage();
        page->ApplyFilters();

        const QList<TPanel *> cells = m_form->elementCells();
        QVector<bool> visible;
        for (TPanel *cell : cells)
            visible << !cell->isHidden();
        QTreeWidget *list = m_form->listPage()->lvList;
        QVector<QStringList> rows;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QStringList texts;
            for (int c = 0; c < list->topLevelItem(r)->columnCount(); ++c)
                texts << list->topLevelItem(r)->text(c);
            rows << texts;
        }
        TChartPage *chart = m_form->chartPage();
        QVector<QPointF> points;
        QStringList labels;
        for (const TChartPoint &p : chart->chartSeries()->Points) {
            points << QPointF(p.X, p.Y);
            labels << chart->chartSeries()->MarkText(p);
        }
        QVERIFY(rows.size() > 0 && rows.size() < 112);
        QCOMPARE(points.size(), rows.size());

        if (isFloor) {
            QWidget holder;
            bench::FloorChart floor(&holder, chart->Chart->size());
            QBENCHMARK
            {
                for (int i = 0; i < cells.size(); ++i)
                    cells.at(i)->setVisible(visible.at(i));
                list->clear();
                QList<QTreeWidgetItem *> items;
                items.reserve(rows.size());
                for (const QStringList &texts : qAsConst(rows))
                    items << new QTreeWidgetItem(texts);
                list->addTopLevelItems(items);
                floor.Rebuild(points, labels);
            }
            return;
        }
        QBENCHMARK
        {
            page->ApplyFilters();
        }
        QCOMPARE(list->topLevelItemCount(), rows.size());
        QCOMPARE(chart->chartSeries()->Points.size(), points.size());
    }

private:
    std::unique_ptr<TTableForm> m_form;
};

int main(int argc, char **argv)
{
    return bench::run<BenchFilters>(argc, argv, true);
}

#include "bench_filters.moc"
