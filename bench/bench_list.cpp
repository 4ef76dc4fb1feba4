// Time of filling the element list (TListPage::FillList) for each of the fourteen sorts,
// on the visible "List" tab of the main window.
// Floor: the same 112 rows (texts recorded beforehand) inserted into the same QTreeWidget
// directly: clear, then one addTopLevelItems.
//   ./bench/bench_list -iterations 500
#include "bench/benchmain.h"
#include "data/uElemListClass.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

class BenchList : public QObject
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
        m_form->PageControl1->setCurrentWidget(m_form->tsList);
        QCoreApplication::processEvents();
    }
    void cleanupTestCase() { m_form.reset(); }

    void fillList_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<bool>("isFloor");
        const QComboBox *sorts = m_form->listPage()->cbxSort;
        for (int i = 0; i < sorts->count(); ++i)
            BENCH_PAIR(QByteArray::number(i) + ' ' + sorts->itemText(i).toUtf8(), i);
    }
    void fillList()
    {
        QFETCH(int, sort);
        QFETCH(bool, isFloor);
        TListPage *page = m_form->listPage();
        {
            const QSignalBlocker block(page->cbxSort);
            page->cbxSort->setCurrentIndex(sort);
        }
        // As cbxSortChange does, without its own FillList.
        ElemList->SetSortType(sort >= 1 && sort < SortTypeCount ? TElemSortType(sort) : estNumber);
        page->FillList();
        QTreeWidget *list = page->lvList;
        QCOMPARE(list->topLevelItemCount(), 112);

        QVector<QStringList> rows;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *item = list->topLevelItem(r);
            QStringList texts;
            for (int c = 0; c < item->columnCount(); ++c)
                texts << item->text(c);
            rows << texts;
        }

        QBENCHMARK
        {
            if (isFloor) {
                list->clear();
                QList<QTreeWidgetItem *> items;
                items.reserve(rows.size());
                for (const QStringList &texts : qAsConst(rows))
                    items << new QTreeWidgetItem(texts);
                list->addTopLevelItems(items);
            } else {
                page->FillList();
            }
        }
        QCOMPARE(list->topLevelItemCount(), 112);
        QCOMPARE(list->topLevelItem(0)->text(0), rows.first().first());
    }

private:
    std::unique_ptr<TTableForm> m_form;
};

int main(int argc, char **argv)
{
    return bench::run<BenchList>(argc, argv, true);
}

#include "bench_list.moc"
