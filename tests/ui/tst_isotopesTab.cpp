#include "testfixtures.h"
#include "testmain.h"

#include "data/uElemListClass.h"
#include "ui/frmListPage.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>
#include <memory>

namespace {

// The rows of the isotope list, each as its four texts joined by " | ".
QStringList rows(const QTreeWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << item->text(c);
        texts << cells.join(QStringLiteral(" | "));
    }
    return texts;
}

} // namespace

class TestIsotopesTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> FWidget;
    TListPage *FPage = nullptr;

    void select(const QString &symbol)
    {
        FPage->SelectSymbol(symbol);
        FPage->lbListClick(nullptr);
    }

private slots:
    void initTestCase() { QVERIFY(testsupport::initWindowTest()); }

    void init()
    {
        ElemList->SetSortType(estNumber);
        FWidget = std::make_unique<QWidget>();
        FWidget->resize(1008, 540);
        FPage = new TListPage(nullptr, FWidget.get());
        FPage->FillList();
    }

    void cleanup() { FWidget.reset(); }

    void listOnTheTab()
    {
        QTreeWidget *lv = FWidget->findChild<QTreeWidget *>(QStringLiteral("lvIsotopes"));
        QVERIFY(lv);
        QCOMPARE(lv, FPage->lvIsotopes);
        QCOMPARE(FPage->PageControl2->tabText(2), QStringLiteral("Isotopes"));
        QVERIFY(FPage->tsIsotopes->isAncestorOf(lv));
        QCOMPARE(lv->columnCount(), 4);
        const QStringList headers{"Mass number", "Isotopic mass (u)", "Abundance (%)", "Half-life"};
        for (int c = 0; c < 4; ++c)
            QCOMPARE(lv->headerItem()->text(c), headers.at(c));
        QCOMPARE(lv->topLevelItemCount(), 0); // nothing selected yet
    }

    void elementRows_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("Fe") << "Fe"
                            << QStringList{
                                   "54 | 53.9396105 | 5.845 | Stable", "56 | 55.9349375 | 91.754 | Stable",
                                   "57 | 56.935394 | 2.119 | Stable", "58 | 57.9332756 | 0.282 | Stable"};
        QTest::newRow("Tc") << "Tc"
                            << QStringList{"97 | 96.906365 | Traces at most | 4.21*10^6 years",
                                           "98 | 97.907216 | Traces at most | 4.2*10^6 years",
                                           "99 | 98.9062547 | Traces at most | 2.111*10^5 years"};
        QTest::newRow("K, one radioactive isotope")
            << "K"
            << QStringList{"39 | 38.96370668 | 93.2581 | Stable",
                           "40 | 39.96399848 | 0.0117 | 1.248*10^9 years",
                           "41 | 40.96182576 | 6.7302 | Stable"};
        QTest::newRow("U, natural and synthetic")
            << "U"
            << QStringList{"233 | 233.0396352 | Traces at most | 1.592*10^5 years",
                           "234 | 234.0409521 | 0.0054 | 2.455*10^5 years",
                           "235 | 235.0439299 | 0.7204 | 7.04*10^8 years",
                           "236 | 236.045568 | Traces at most | 2.342*10^7 years",
                           "238 | 238.0507882 | 99.2742 | 4.468*10^9 years"};
    }

    void elementRows()
    {
        QFETCH(QString, symbol);
        QFETCH(QStringList, expected);
        select(symbol);
        QCOMPARE(rows(FPage->lvIsotopes), expected);
    }

    void followsTheSelection()
    {
        select(QStringLiteral("Fe"));
        QCOMPARE(FPage->lvIsotopes->topLevelItemCount(), 4);
        select(QStringLiteral("Ra"));
        const QStringList ra = rows(FPage->lvIsotopes);
        QVERIFY(ra.contains(QStringLiteral("226 | 226.0254098 | Traces at most | 1600 years")));
        QVERIFY(!ra.join(QLatin1Char('\n')).contains(QStringLiteral("Fe")));
        // Deselecting leaves the last element shown, like the other pages.
        FPage->lvList->clearSelection();
        FPage->lbListClick(nullptr);
        QCOMPARE(rows(FPage->lvIsotopes), ra);
    }

    void neverZeroForUnknown()
    {
        // No element shows a bare 0 for a mass, an abundance or a half-life.
        for (int n = 1; n <= ElementCount; ++n) {
            select(ElemList->Elements[n].ShortName);
            QTreeWidget *lv = FPage->lvIsotopes;
            QVERIFY2(lv->topLevelItemCount() > 0, qPrintable(ElemList->Elements[n].ShortName));
            for (int i = 0; i < lv->topLevelItemCount(); ++i)
                for (int c = 1; c < 4; ++c) {
                    const QString text = lv->topLevelItem(i)->text(c);
                    QVERIFY2(!text.isEmpty() && text != QLatin1String("0"),
                             qPrintable(ElemList->Elements[n].ShortName + QLatin1Char(' ') + text));
                }
        }
    }
};

QUELVARA_TEST_MAIN(TestIsotopesTab)
#include "tst_isotopesTab.moc"
