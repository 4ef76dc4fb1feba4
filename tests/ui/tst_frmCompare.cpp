#include "testfixtures.h"
#include "testmain.h"

#include "base/uDebug.h"
#include "base/uScreenFit.h"
#include "data/uCompare.h"
#include "data/uElemListClass.h"
#include "ui/frmCompare.h"
#include "ui/frmListPage.h"
#include "ui/frmTable.h"
#include "ui/uContentScale.h"
#include "ui/uPanel.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <memory>

namespace {

int rowOf(const QTreeWidget *list, const QString &symbol)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1) == symbol)
            return i;
    return -1;
}

QStringList selectedSymbols(const QTreeWidget *list)
{
    QStringList symbols;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected())
            symbols << list->topLevelItem(i)->text(1);
    return symbols;
}

QStringList headerTexts(const QTableWidget *table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << table->horizontalHeaderItem(c)->text();
    return texts;
}

QStringList split(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

class TestCompareForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> FWidget;
    TListPage *FPage = nullptr;

    // A click on the row of `symbol`, with `modifiers` held.
    void clickRow(const QString &symbol, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTreeWidget *lv = FPage->lvList;
        QTreeWidgetItem *item = lv->topLevelItem(rowOf(lv, symbol));
        QVERIFY(item);
        lv->scrollToItem(item);
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, modifiers, lv->visualItemRect(item).center());
    }

    // The cell of the comparison window in the row with `key` and the column of `symbol`.
    QTableWidgetItem *cell(const QString &key, const QString &symbol) const
    {
        if (!CompareForm)
            return nullptr;
        const int row = CompareForm->Table().rowOf(key);
        const int column = headerTexts(CompareForm->tvCompare).indexOf(symbol);
        return row < 0 || column < 0 ? nullptr : CompareForm->tvCompare->item(row, column);
    }

    void showPage()
    {
        FWidget->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWidget.get()));
        FWidget->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FWidget.get()));
        FPage->lvList->setFocus();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(testsupport::initWindowTest());
        VerboseLevel = vlNone;
    }

    void init()
    {
        ElemList->ClearFilters();
        ElemList->SetSortType(estNumber);
        ElemList->SetInvertSort(false);
        FWidget = std::make_unique<QWidget>();
        FWidget->resize(1008, 540);
        FPage = new TListPage(nullptr, FWidget.get());
        FPage->FillList();
    }

    void cleanup()
    {
        FWidget.reset();
        delete CompareForm;
        QVERIFY(!CompareForm);
    }

    void buttonFollowsSelectionCount_data()
    {
        QTest::addColumn<QString>("symbols");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("none") << "" << false;
        QTest::addRow("one") << "Na" << false;
        QTest::addRow("two") << "Na,K" << true;
        QTest::addRow("four") << "H,He,Li,Be" << true;
        QTest::addRow("five") << "H,He,Li,Be,B" << false;
    }
    void buttonFollowsSelectionCount()
    {
        QFETCH(QString, symbols);
        QFETCH(bool, enabled);
        showPage();
        QCOMPARE(FPage->btnCompare->objectName(), QStringLiteral("btnCompare"));
        bool first = true;
        for (const QString &symbol : symbols.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            clickRow(symbol, first ? Qt::NoModifier : Qt::ControlModifier);
            first = false;
        }
        QCOMPARE(selectedSymbols(FPage->lvList).size(), symbols.split(',', Qt::SkipEmptyParts).size());
        QCOMPARE(FPage->btnCompare->isEnabled(), enabled);
        QCOMPARE(FPage->mnuCompare->isEnabled(), enabled);
        FPage->btnCompare->click(); // a disabled button does nothing
        QCOMPARE(CompareForm != nullptr, enabled);
    }

    // Ctrl+click adds rows; the details show the row clicked last, as with one row.
    void ctrlClickComparesInListOrder()
    {
        showPage();
        clickRow(QStringLiteral("Rb"));
        clickRow(QStringLiteral("Na"), Qt::ControlModifier);
        clickRow(QStringLiteral("K"), Qt::ControlModifier);
        QCOMPARE(selectedSymbols(FPage->lvList), split("Na,K,Rb"));
        QCOMPARE(FPage->pnSelected->caption(), QStringLiteral("K"));
        QCOMPARE(FPage->lbName->text(), QStringLiteral("Potassium"));
        QCOMPARE(FPage->SelectedNumbers(), (QVector<int>{11, 19, 37}));

        QTest::mouseClick(FPage->btnCompare, Qt::LeftButton);
        QVERIFY(CompareForm);
        QVERIFY(CompareForm->isVisible());
        QVERIFY(!CompareForm->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(CompareForm->objectName(), QStringLiteral("frmCompare"));
        QCOMPARE(headerTexts(CompareForm->tvCompare), split("Na,K,Rb"));
        QCOMPARE(CompareForm->tvCompare->rowCount(), CompareForm->Table().Rows.size());

        // The highest melting point: bold, with the marker and a description.
        QTableWidgetItem *na = cell(QStringLiteral("Melting point"), QStringLiteral("Na"));
        QTableWidgetItem *k = cell(QStringLiteral("Melting point"), QStringLiteral("K"));
        QVERIFY(na && k);
        QCOMPARE(na->text(), QStringLiteral("370.87 K ") + CompareMarker());
        QVERIFY(na->font().bold());
        QCOMPARE(na->data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Highest value of the compared elements"));
        QCOMPARE(na->data(Qt::AccessibleTextRole).toString(), QStringLiteral("370.87 K"));
        QCOMPARE(k->text(), QStringLiteral("336.53 K"));
        QVERIFY(!k->font().bold());
        QVERIFY(k->data(Qt::AccessibleDescriptionRole).toString().isEmpty());
        // Row captions in the vertical header.
        const int melting = CompareForm->Table().rowOf(QStringLiteral("Melting point"));
        QCOMPARE(CompareForm->tvCompare->verticalHeaderItem(melting)->text(),
                 QStringLiteral("Melting point"));
    }

    void unknownValuesAreNotMarked()
    {
        showPage();
        clickRow(QStringLiteral("He"));
        clickRow(QStringLiteral("Ne"), Qt::ControlModifier);
        FPage->btnCompareClick();
        QVERIFY(CompareForm);
        for (const char *symbol : {"He", "Ne"}) {
            QTableWidgetItem *item = cell(QStringLiteral("Electronegativity"), QLatin1String(symbol));
            QVERIFY(item);
            QCOMPARE(item->text(), QStringLiteral("Unknown"));
            QVERIFY(!item->font().bold());
        }
        QCOMPARE(cell(QStringLiteral("Second ionisation energy"), QStringLiteral("He"))->text(),
                 QStringLiteral("5250.5 kJ/mol ") + CompareMarker());
    }

    void shiftClickSelectsARange()
    {
        showPage();
        clickRow(QStringLiteral("Li"));
        clickRow(QStringLiteral("B"), Qt::ShiftModifier);
        QCOMPARE(selectedSymbols(FPage->lvList), split("Li,Be,B"));
        QVERIFY(FPage->btnCompare->isEnabled());
        // A plain click still selects one row.
        clickRow(QStringLiteral("C"));
        QCOMPARE(selectedSymbols(FPage->lvList), split("C"));
        QVERIFY(!FPage->btnCompare->isEnabled());
        QCOMPARE(FPage->lbName->text(), QStringLiteral("Carbon"));
    }

    // Ctrl+click on the row the details show takes it out; the details go to the topmost
    // row still selected.
    void deselectingTheShownRow()
    {
        showPage();
        clickRow(QStringLiteral("Na"));
        clickRow(QStringLiteral("Mg"), Qt::ControlModifier);
        clickRow(QStringLiteral("Al"), Qt::ControlModifier);
        clickRow(QStringLiteral("Al"), Qt::ControlModifier);
        QCOMPARE(selectedSymbols(FPage->lvList), split("Na,Mg"));
        QCOMPARE(FPage->pnSelected->caption(), QStringLiteral("Na"));
        QVERIFY(FPage->btnAdd->isEnabled());
    }

    // Keyboard alone: Shift+arrows and Ctrl+Space select, Tab reaches the button.
    void keyboardOnly()
    {
        showPage();
        QTreeWidget *lv = FPage->lvList;
        QTest::keyClick(lv, Qt::Key_Down);
        QTest::keyClick(lv, Qt::Key_Home);
        QCOMPARE(selectedSymbols(lv), split("H"));
        QTest::keyClick(lv, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(lv, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(selectedSymbols(lv), split("H,He,Li"));
        QCOMPARE(FPage->pnSelected->caption(), QStringLiteral("Li"));
        // Ctrl+arrows move without selecting, Ctrl+Space adds the row.
        QTest::keyClick(lv, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(lv, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(lv, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(selectedSymbols(lv), split("H,He,Li,B"));
        QCOMPARE(FPage->pnSelected->caption(), QStringLiteral("B"));
        // Ctrl+Space again takes it out.
        QTest::keyClick(lv, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(selectedSymbols(lv), split("H,He,Li"));
        QVERIFY(FPage->btnCompare->isEnabled());

        QTest::keyClick(lv, Qt::Key_Tab);
        QVERIFY(FPage->btnAdd->hasFocus());
        QTest::keyClick(FPage->btnAdd, Qt::Key_Tab);
        QVERIFY(FPage->btnCompare->hasFocus());
        QTest::keyClick(FPage->btnCompare, Qt::Key_Space);
        QVERIFY(CompareForm && CompareForm->isVisible());
        QCOMPARE(headerTexts(CompareForm->tvCompare), split("H,He,Li"));
        QCOMPARE(cell(QStringLiteral("Second ionisation energy"), QStringLiteral("H"))->text(),
                 QStringLiteral("Not possible to ionise any further"));
        // Escape closes the window.
        QVERIFY(QTest::qWaitForWindowActive(CompareForm));
        QTest::keyClick(CompareForm->tvCompare, Qt::Key_Escape);
        QVERIFY(!CompareForm->isVisible());
    }

    // The context menu, as the Menu key or a right click opens it.
    void contextMenu()
    {
        showPage();
        QTreeWidget *lv = FPage->lvList;
        clickRow(QStringLiteral("Fe"));
        QContextMenuEvent one(QContextMenuEvent::Keyboard, QPoint(10, 10), lv->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(lv, &one);
        QVERIFY(FPage->pmList->isVisible());
        QVERIFY(!FPage->mnuCompare->isEnabled());
        FPage->pmList->hide();

        clickRow(QStringLiteral("Co"), Qt::ControlModifier);
        clickRow(QStringLiteral("Ni"), Qt::ControlModifier);
        QContextMenuEvent three(QContextMenuEvent::Keyboard, QPoint(10, 10), lv->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(lv, &three);
        QMenu *menu = FPage->pmList;
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->actions().value(0), FPage->mnuCompare);
        QCOMPARE(FPage->mnuCompare->text(), QStringLiteral("Compare"));
        QVERIFY(FPage->mnuCompare->isEnabled());
        menu->setActiveAction(FPage->mnuCompare);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(CompareForm && CompareForm->isVisible());
        QCOMPARE(headerTexts(CompareForm->tvCompare), split("Fe,Co,Ni"));
    }

    // One window, re-used: a second comparison replaces the first.
    void oneWindowReused()
    {
        showPage();
        clickRow(QStringLiteral("Na"));
        clickRow(QStringLiteral("K"), Qt::ControlModifier);
        FPage->btnCompareClick();
        TCompareForm *first = CompareForm;
        QVERIFY(first);
        first->hide();
        clickRow(QStringLiteral("Cu"));
        clickRow(QStringLiteral("Ag"), Qt::ControlModifier);
        clickRow(QStringLiteral("Au"), Qt::ControlModifier);
        FPage->btnCompareClick();
        QCOMPARE(CompareForm, first);
        QVERIFY(first->isVisible());
        QCOMPARE(headerTexts(first->tvCompare), split("Cu,Ag,Au"));
        QCOMPARE(first->findChildren<QTableWidget *>().size(), 1);
        int windows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            windows += qobject_cast<TCompareForm *>(w) != nullptr;
        QCOMPARE(windows, 1);
    }

    // Opening an element from the table selects that one row, even while Ctrl is held (a
    // selection made without an event follows the keyboard's modifiers otherwise).
    void selectSymbolSelectsOneRow()
    {
        showPage();
        clickRow(QStringLiteral("Na"));
        clickRow(QStringLiteral("K"), Qt::ControlModifier);
        QTest::keyPress(FPage->lvList, Qt::Key_Control, Qt::ControlModifier);
        FPage->SelectSymbol(QStringLiteral("Fe"));
        QCOMPARE(selectedSymbols(FPage->lvList), split("Fe"));
        // A letter search also leaves one row.
        FPage->lvListKeyUp(FPage->lvList, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(selectedSymbols(FPage->lvList), split("Co"));
        QTest::keyRelease(FPage->lvList, Qt::Key_Control);
        QCOMPARE(selectedSymbols(FPage->lvList), split("Co"));
    }

    // A new sort refills the list: the comparison needs a new selection.
    void refillDisablesCompare()
    {
        showPage();
        clickRow(QStringLiteral("Na"));
        clickRow(QStringLiteral("K"), Qt::ControlModifier);
        QVERIFY(FPage->btnCompare->isEnabled());
        FPage->cbxSort->setCurrentIndex(1);
        // The element the details show stays selected, alone.
        QCOMPARE(selectedSymbols(FPage->lvList), split("K"));
        QCOMPARE(FPage->lbName->text(), QStringLiteral("Potassium"));
        QVERIFY(!FPage->btnCompare->isEnabled());
        QVERIFY(!FPage->mnuCompare->isEnabled());
    }

    // In the main window the button scales with the page, beside Add..., and compares the
    // elements chosen there.
    void inTheMainWindow()
    {
        std::unique_ptr<TTableForm> form = testsupport::openMainWindow(0);
        QVERIFY(form);
        TListPage *list = form->listPage();
        form->PageControl1->setCurrentWidget(form->tsList);
        QCoreApplication::processEvents();
        const double scale = ContentScale::scaleOf(list->btnCompare);
        QCOMPARE(ContentScale::designRect(list->btnCompare), QRect(140, 486, 124, 32));
        QCOMPARE(list->btnCompare->geometry(), ScaledRect(QRect(140, 486, 124, 32), scale));
        QCOMPARE(list->btnAdd->geometry(), ScaledRect(QRect(8, 486, 124, 32), scale));
        QVERIFY(form->tsList->rect().contains(list->btnCompare->geometry()));
        form->pnElmClick(form->elementCell(26));
        QTreeWidget *lv = list->lvList;
        QTreeWidgetItem *co = lv->topLevelItem(rowOf(lv, QStringLiteral("Co")));
        lv->scrollToItem(co);
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          lv->visualItemRect(co).center());
        QCOMPARE(selectedSymbols(lv), split("Fe,Co"));
        list->btnCompare->click();
        QVERIFY(CompareForm && CompareForm->isVisible());
        QCOMPARE(headerTexts(CompareForm->tvCompare), split("Fe,Co"));
    }

    // Refused sets leave the window as it was.
    void refusedSets()
    {
        QVERIFY(!ShowCompare({11}));
        QVERIFY(!CompareForm);
        QVERIFY(ShowCompare({11, 19}));
        QVERIFY(!CompareForm->SetElements({1, 2, 3, 4, 5}));
        QVERIFY(!CompareForm->SetElements({11, 11}));
        QCOMPARE(headerTexts(CompareForm->tvCompare), split("Na,K"));
    }

    // With the widest texts, the window wants no more than a 1366 x 768 screen, and every
    // cell gets the width and height its text needs.
    void fitsTheScreen()
    {
        QVERIFY(ShowCompare({97, 85, 2, 96})); // the longest lists of discoverers
        QVERIFY(QTest::qWaitForWindowExposed(CompareForm));
        const QSize wanted = CompareForm->sizeHint();
        QVERIFY2(wanted.width() <= 1366 && wanted.height() <= 768 - 32,
                 qPrintable(QStringLiteral("%1 x %2").arg(wanted.width()).arg(wanted.height())));
        QTableWidget *table = CompareForm->tvCompare;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem *item = table->item(r, c);
                const QFontMetrics fm(item->font());
                const QStringList lines = item->text().split(QLatin1Char('\n'));
                int widest = 0;
                for (const QString &line : lines)
                    widest = std::max(widest, fm.horizontalAdvance(line));
                QVERIFY2(widest < table->columnWidth(c), qPrintable(item->text()));
                QVERIFY2(lines.size() * fm.height() <= table->rowHeight(r), qPrintable(item->text()));
            }
        // The whole table is shown when the screen has room for it.
        CompareForm->resize(wanted);
        QCoreApplication::processEvents();
        QVERIFY(!table->horizontalScrollBar()->isVisible());
    }
};

QUELVARA_TEST_MAIN(TestCompareForm)
#include "tst_frmCompare.moc"
