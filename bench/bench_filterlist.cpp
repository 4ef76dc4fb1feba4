// Time of "Show filter list..." for the largest set a filter-set file can hold (10,000
// filters): the dump built, its window (TTextWindow) built and shown, then closed.
// Floor: the same text put into a bare QPlainTextEdit that is shown and closed.
//   ./bench/bench_filterlist -iterations 10
#include "bench/benchmain.h"
#include "data/uElemListClass.h"
#include "ui/frmTextWindow.h"

#include <QPlainTextEdit>

class BenchFilterList : public QObject
{
    Q_OBJECT
private slots:
    void init() { bench::settle(); }
    void initTestCase()
    {
        ElemList->ClearFilters();
        for (int i = 0; i < kFilters; ++i) {
            TFilter f;
            f.Kind = TFilterKind(i % FilterKindCount);
            f.Min = i * 0.25;
            f.Max = i * 0.5 + 1000;
            ElemList->AddFilter(f);
        }
    }
    void cleanupTestCase() { ElemList->ClearFilters(); }

    void showFilterList_data()
    {
        QTest::addColumn<int>("filters");
        QTest::addColumn<bool>("isFloor");
        BENCH_PAIR("10,000 filters", kFilters);
    }
    void showFilterList()
    {
        QFETCH(int, filters);
        QFETCH(bool, isFloor);
        QCOMPARE(ElemList->FilterCount(), filters);
        if (isFloor) {
            const QString text = ElemList->FilterListText();
            QBENCHMARK
            {
                QPlainTextEdit edit;
                edit.setPlainText(text);
                edit.show();
                bench::settle();
                edit.close();
            }
            return;
        }
        QBENCHMARK
        {
            TTextWindow window(nullptr, QStringLiteral("Quelvara"), ElemList->FilterListText());
            window.show();
            bench::settle();
            window.close();
        }
    }

private:
    static constexpr int kFilters = 10000;
};

int main(int argc, char **argv)
{
    return bench::run<BenchFilterList>(argc, argv, true);
}

#include "bench_filterlist.moc"
