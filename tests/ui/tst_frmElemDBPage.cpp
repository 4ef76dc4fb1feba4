#include "testfixtures.h"
#include "testmain.h"

#include "data/uElemDatabase.h"
#include "data/uElemListClass.h"
#include "ui/frmElemDBPage.h"
#include "ui/frmFilterPage.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"

#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <memory>

class TestElemDBPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
        m_page = m_form->elemDBPage();
        QVERIFY(m_page);
        QVERIFY(!m_page->IsFilled()); // built when the tab is first shown
        m_form->PageControl1->setCurrentWidget(m_form->tsElemDB);
        QVERIFY(m_page->IsFilled());
        QCOMPARE(m_form->findChild<QTableWidget *>(QStringLiteral("tvElemDB")), m_page->tvElemDB);
    }
    void cleanupTestCase() { m_form.reset(); }
    void init()
    {
        m_form->filterPage()->btnClearFilterSetClick();
        m_page->cbDBApplyFilters->setChecked(false);
    }

    void showsEveryElementInAtomicOrder()
    {
        QCOMPARE(m_page->tvElemDB->rowCount(), 112);
        QCOMPARE(m_page->tvElemDB->columnCount(), DBColumnCount);
        QCOMPARE(m_page->tvElemDB->item(0, dbName)->text(), QStringLiteral("Hydrogen"));
        QCOMPARE(m_page->tvElemDB->item(111, dbSymbol)->text(), QStringLiteral("Cn"));
        QCOMPARE(m_page->tvElemDB->item(25, dbMeltingPoint)->text(), QStringLiteral("1811 K"));
    }

    void headerClickSortsAndReverses()
    {
        QHeaderView *header = m_page->tvElemDB->horizontalHeader();
        emit header->sectionClicked(dbMeltingPoint);
        QCOMPARE(m_page->tvElemDB->item(0, dbSymbol)->text(), QStringLiteral("He"));
        QCOMPARE(m_page->tvElemDB->item(111, dbMeltingPoint)->text(), QStringLiteral("Unknown"));
        emit header->sectionClicked(dbMeltingPoint);
        QCOMPARE(m_page->SortOrder(), Qt::DescendingOrder);
        QCOMPARE(m_page->tvElemDB->item(0, dbSymbol)->text(), QStringLiteral("C"));
        QCOMPARE(m_page->tvElemDB->item(111, dbMeltingPoint)->text(), QStringLiteral("Unknown"));
        emit header->sectionClicked(dbNumber);
        QCOMPARE(m_page->VisibleNumbers().first(), 1);
    }

    void applyFiltersHidesRowsAndFollowsTheSet()
    {
        TFilter f;
        f.Kind = fkMass;
        f.Min = 0;
        f.Max = 100;
        ElemList->AddFilter(f);
        m_form->filterPage()->RefreshFilterList();
        QCOMPARE(m_page->tvElemDB->rowCount(), 112); // box not ticked
        m_page->cbDBApplyFilters->setChecked(true);
        QVector<int> expected;
        for (int n = 1; n <= 112; ++n)
            if (ElemList->IsFiltered(n))
                expected << n;
        QCOMPARE(m_page->VisibleNumbers(), expected);
        m_form->filterPage()->btnClearFilterSetClick();
        QCOMPARE(m_page->tvElemDB->rowCount(), 112);
    }

    void copyAndExport()
    {
        m_page->tvElemDB->clearSelection();
        m_page->tvElemDB->selectRow(25);
        m_page->btnDBCopy->click();
        QVERIFY(QApplication::clipboard()->text().startsWith(QLatin1String("26\tFe\tIron\t")));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("elements.csv"));
        Dialogs::queueFileName(path);
        m_page->btnDBExportCSV->click();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), DBCsv(m_page->VisibleNumbers()));

        // A failed write reports once and leaves no file behind.
        Dialogs::clearShownMessages();
        Dialogs::queueFileName(dir.filePath(QStringLiteral("missing/elements.csv")));
        m_page->btnDBExportCSV->click();
        QCOMPARE(Dialogs::shownMessages().size(), 1);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/elements.csv"))));
    }

    void enterOpensTheElementInTheList()
    {
        m_form->PageControl1->setCurrentWidget(m_form->tsElemDB);
        m_page->tvElemDB->setCurrentCell(25, 0);
        m_page->tvElemDB->selectRow(25);
        QTest::keyClick(m_page->tvElemDB, Qt::Key_Return);
        QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsList);
        const QList<QTreeWidgetItem *> sel = m_form->listPage()->lvList->selectedItems();
        QCOMPARE(sel.size(), 1);
        QCOMPARE(sel.first()->text(1), QStringLiteral("Fe"));
    }

private:
    std::unique_ptr<TTableForm> m_form;
    TElemDBPage *m_page = nullptr;
};

QUELVARA_TEST_MAIN(TestElemDBPage)
#include "tst_frmElemDBPage.moc"
