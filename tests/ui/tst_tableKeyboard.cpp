// The periodic table driven from the keyboard: Tab order, arrow moves in the table's own
// geometry, Enter as a click, the focus frame, the hover tile and the accessible names.
#include "ui/frmTable.h"

#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "testfixtures.h"
#include "testmain.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QQueue>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <memory>

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

const char *keyName(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return "Left";
    case Qt::Key_Right:
        return "Right";
    case Qt::Key_Up:
        return "Up";
    case Qt::Key_Down:
        return "Down";
    default:
        return "?";
    }
}
} // namespace

class TestTableKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void cellsTakeTheFocus();
    void noTileBeforeAnyFocusOrPointer();
    void tabReachesTheFirstCell();
    void tabGoesByAtomicNumber();
    void tabLeavesAfterTheLastCell();
    void arrowMoves_data();
    void arrowMoves();
    void everyArrowMoveGoesThatWay_data();
    void everyArrowMoveGoesThatWay();
    void arrowsReachEveryCell();
    void arrowsPassOverHiddenCells();
    void arrowsWithModifiersDoNothing();
    void activationKeysClick_data();
    void activationKeysClick();
    void focusFillsTheHoverTile();
    void focusFrame_data();
    void focusFrame();
    void accessibleNames_data();
    void accessibleNames();
    void everyCellHasItsAccessibleName();

private:
    TPanel *cell(const QString &name) const { return m_form->findChild<TPanel *>(name); }
    // Sends a key press and release to the widget that has the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(target, "no widget has the focus");
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    void focusCell(TPanel *panel)
    {
        QVERIFY(panel);
        panel->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(panel));
    }
    void setLayout(int index)
    {
        m_form->cbxLayout->setCurrentIndex(index);
        m_form->cbxLayoutChange();
    }
    std::unique_ptr<TTableForm> m_form;
};

void TestTableKeyboard::initTestCase()
{
    ResetColorSettings();
    m_form = testsupport::openMainWindow();
    QVERIFY(m_form);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestTableKeyboard::cleanupTestCase()
{
    m_form.reset();
}

void TestTableKeyboard::init()
{
    m_form->PageControl1->setCurrentWidget(m_form->tsTable);
    setLayout(0);
    for (TPanel *c : m_form->elementCells())
        c->setVisible(true);
    QApplication::setActiveWindow(m_form.get());
}

void TestTableKeyboard::cellsTakeTheFocus()
{
    const QList<TPanel *> cells = m_form->elementCells();
    QCOMPARE(cells.size(), ElementCount);
    for (TPanel *c : cells) {
        QVERIFY2(c->focusPolicy() & Qt::TabFocus, qPrintable(c->objectName()));
        QVERIFY2(c->focusPolicy() & Qt::ClickFocus, qPrintable(c->objectName()));
    }
    // The headers and the tile are not cells and stay out of the way of Tab.
    QCOMPARE(cell(QStringLiteral("pnNum1"))->focusPolicy(), Qt::NoFocus);
    QCOMPARE(m_form->pnHighlight->focusPolicy(), Qt::NoFocus);
}

void TestTableKeyboard::noTileBeforeAnyFocusOrPointer()
{
    // The window's first showing gives no cell the focus of its own, so the tile stays hidden
    // until the user moves to a cell.
    auto *focused = qobject_cast<TPanel *>(QApplication::focusWidget());
    QVERIFY(!focused || focused->tag() == 0);
    QVERIFY(!m_form->pnHighlight->isVisible());
}

void TestTableKeyboard::tabReachesTheFirstCell()
{
    m_form->PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_form->PageControl1->tabBar()));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_form->elementCell(1)));
}

void TestTableKeyboard::tabGoesByAtomicNumber()
{
    focusCell(m_form->elementCell(1));
    for (int n = 2; n <= ElementCount; ++n) {
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_form->elementCell(n)));
    }
    for (int n = ElementCount - 1; n >= 1; --n) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_form->elementCell(n)));
    }
}

void TestTableKeyboard::tabLeavesAfterTheLastCell()
{
    focusCell(m_form->elementCell(ElementCount));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_form->cbxLayout));
}

void TestTableKeyboard::arrowMoves_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    auto row = [](const char *from, int key, const char *to) {
        QTest::addRow("%s %s", from, keyName(key)) << QStringLiteral("pn%1").arg(QLatin1String(from)) << key
                                                   << QStringLiteral("pn%1").arg(QLatin1String(to));
    };
    // Along a row, over the gaps, stopping at the row's ends.
    row("H", Qt::Key_Right, "He");
    row("He", Qt::Key_Left, "H");
    row("He", Qt::Key_Right, "He");
    row("H", Qt::Key_Left, "H");
    row("Be", Qt::Key_Right, "B");
    row("B", Qt::Key_Left, "Be");
    row("Mg", Qt::Key_Right, "Al");
    row("Fe", Qt::Key_Right, "Co");
    row("Fe", Qt::Key_Left, "Mn");
    row("La", Qt::Key_Right, "Hf");
    row("Hf", Qt::Key_Left, "La");
    row("Cn", Qt::Key_Right, "Cn");
    row("Ce", Qt::Key_Right, "Pr");
    row("Ce", Qt::Key_Left, "Ce");
    row("La2", Qt::Key_Right, "La2"); // lutetium ends its row
    row("Lr", Qt::Key_Left, "No");
    // Down a column.
    row("H", Qt::Key_Down, "Li");
    row("He", Qt::Key_Down, "Ne");
    row("Be", Qt::Key_Down, "Mg");
    row("Mg", Qt::Key_Up, "Be");
    row("B", Qt::Key_Down, "Al");
    row("Sc", Qt::Key_Down, "Y");
    row("Y", Qt::Key_Down, "La");
    row("La", Qt::Key_Up, "Y");
    row("La", Qt::Key_Down, "Ac");
    row("Hf", Qt::Key_Down, "Rf");
    row("Rf", Qt::Key_Up, "Hf");
    row("Xe", Qt::Key_Down, "Rn");
    // Into the cerium and thorium rows: straight down where they lie under the column ...
    row("Rf", Qt::Key_Down, "Ce");
    row("Cn", Qt::Key_Down, "Dy");
    row("Tl", Qt::Key_Down, "Ho"); // period 7 ends at group 12: the column goes on below
    row("At", Qt::Key_Down, "La2");
    row("Ce", Qt::Key_Down, "Th");
    row("La2", Qt::Key_Down, "Lr");
    // ... else to the nearest cell below.
    row("Ac", Qt::Key_Down, "Ce");
    row("Fr", Qt::Key_Down, "Ce");
    row("Ra", Qt::Key_Down, "Ce");
    row("Rn", Qt::Key_Down, "La2");
    row("Th", Qt::Key_Down, "Th");
    row("Lr", Qt::Key_Down, "Lr");
    // Out of them again by column.
    row("Th", Qt::Key_Up, "Ce");
    row("Ce", Qt::Key_Up, "Rf");
    row("Tb", Qt::Key_Up, "Rg");
    row("Dy", Qt::Key_Up, "Cn");
    row("Ho", Qt::Key_Up, "Tl");
    row("La2", Qt::Key_Up, "At");
    // Up where the column has a gap above: the nearest cell above.
    row("Sc", Qt::Key_Up, "Mg");
    row("Fe", Qt::Key_Up, "Al");
    row("B", Qt::Key_Up, "He");
    row("H", Qt::Key_Up, "H");
    row("He", Qt::Key_Up, "He");
}

void TestTableKeyboard::arrowMoves()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    focusCell(cell(from));
    press(key);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), to);
}

void TestTableKeyboard::everyArrowMoveGoesThatWay_data()
{
    QTest::addColumn<int>("key");
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        QTest::addRow("%s", keyName(key)) << key;
}

void TestTableKeyboard::everyArrowMoveGoesThatWay()
{
    QFETCH(int, key);
    int stays = 0;
    for (TPanel *from : m_form->elementCells()) {
        focusCell(from);
        press(key);
        auto *to = qobject_cast<TPanel *>(QApplication::focusWidget());
        QVERIFY2(to && to->tag() != 0, qPrintable(from->objectName()));
        if (to == from) {
            ++stays;
            continue;
        }
        const QRect a = from->geometry();
        const QRect b = to->geometry();
        const QString what = from->objectName() + QLatin1String(" -> ") + to->objectName();
        switch (key) {
        case Qt::Key_Left:
            QVERIFY2(b.right() < a.left() && b.top() == a.top(), qPrintable(what));
            break;
        case Qt::Key_Right:
            QVERIFY2(b.left() > a.right() && b.top() == a.top(), qPrintable(what));
            break;
        case Qt::Key_Up:
            QVERIFY2(b.bottom() < a.top(), qPrintable(what));
            break;
        default:
            QVERIFY2(b.top() > a.bottom(), qPrintable(what));
            break;
        }
    }
    // Left and Right stop at the ends of the nine rows; Up stops at H and He; Down at the
    // bottom row, thorium to lawrencium.
    const int expected = key == Qt::Key_Up ? 2 : key == Qt::Key_Down ? 14 : 9;
    QCOMPARE(stays, expected);
}

void TestTableKeyboard::arrowsReachEveryCell()
{
    QSet<TPanel *> reached{m_form->elementCell(1)};
    QQueue<TPanel *> queue;
    queue.enqueue(m_form->elementCell(1));
    while (!queue.isEmpty()) {
        TPanel *from = queue.dequeue();
        for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            focusCell(from);
            press(key);
            auto *to = qobject_cast<TPanel *>(QApplication::focusWidget());
            if (to && !reached.contains(to)) {
                reached.insert(to);
                queue.enqueue(to);
            }
        }
    }
    QCOMPARE(reached.size(), ElementCount);
}

void TestTableKeyboard::arrowsPassOverHiddenCells()
{
    // A filtered-out element's cell is hidden: the keys treat it as a gap.
    cell(QStringLiteral("pnMg"))->setVisible(false);
    cell(QStringLiteral("pnB"))->setVisible(false);
    focusCell(cell(QStringLiteral("pnBe")));
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pnCa"));
    focusCell(cell(QStringLiteral("pnBe")));
    press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pnC"));
}

void TestTableKeyboard::arrowsWithModifiersDoNothing()
{
    focusCell(cell(QStringLiteral("pnFe")));
    press(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pnFe"));
    // The keypad's arrows work like the others.
    press(Qt::Key_Right, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pnCo"));
}

void TestTableKeyboard::activationKeysClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("cellName");
    QTest::addColumn<QString>("symbol");
    QTest::addRow("Return on Fe") << int(Qt::Key_Return) << "pnFe"
                                  << "Fe";
    QTest::addRow("Enter on H") << int(Qt::Key_Enter) << "pnH"
                                << "H";
    QTest::addRow("Space on Lu") << int(Qt::Key_Space) << "pnLa2"
                                 << "Lu";
}

void TestTableKeyboard::activationKeysClick()
{
    QFETCH(int, key);
    QFETCH(QString, cellName);
    QFETCH(QString, symbol);
    focusCell(cell(cellName));
    press(key);
    QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsList);
    auto *list = m_form->findChild<QTreeWidget *>(QStringLiteral("lvList"));
    QVERIFY(list);
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->text(1), symbol);
}

void TestTableKeyboard::focusFillsTheHoverTile()
{
    m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
    QVERIFY(!m_form->pnHighlight->isVisible());
    focusCell(cell(QStringLiteral("pnFe")));
    QVERIFY(m_form->pnHighlight->isVisible());
    QVERIFY(m_form->lbContextInfo->isVisible());
    QCOMPARE(m_form->pnHighlight->caption(), QStringLiteral("Fe"));
    QCOMPARE(m_form->lbPName->text(), QStringLiteral("Iron"));
    QCOMPARE(m_form->lbPAtNum->text(), QStringLiteral("26"));
    QCOMPARE(m_form->pnHighlight->color(), kPurple);
    QCOMPARE(m_form->lbPAtNum->geometry().right() + 1, 47);

    // Moving with the keys moves the tile along, with the layout's context line.
    setLayout(2);
    press(Qt::Key_Up);
    QCOMPARE(m_form->pnHighlight->caption(), QStringLiteral("Al"));
    QCOMPARE(m_form->lbPName->text(), QStringLiteral("Aluminium"));
    QVERIFY(m_form->lbContextInfo->text().startsWith(QStringLiteral("Mass:\n")));
    press(Qt::Key_Tab);
    QCOMPARE(m_form->pnHighlight->caption(), QStringLiteral("Si"));
    QCOMPARE(m_form->lbPAtNum->text(), QStringLiteral("14"));
}

void TestTableKeyboard::focusFrame_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("frame");
    QTest::addRow("dark cell, white frame") << kNavy << kWhite;
    QTest::addRow("light cell, black frame") << QColor(0xF0, 0xE4, 0x42) << kBlack;
}

void TestTableKeyboard::focusFrame()
{
    QFETCH(QColor, background);
    QFETCH(QColor, frame);
    TPanel *panel = cell(QStringLiteral("pnNa"));
    panel->setColor(background);
    focusCell(cell(QStringLiteral("pnK")));
    // The frame lies inside the 1-pixel border, one pixel of background away from it.
    const QVector<QPoint> onFrame = {{2, 20}, {3, 20}, {33, 20}, {18, 2}, {18, 42}};
    const QPoint inside(30, 8); // the top left corner holds the atomic number
    QImage image = panel->grab().toImage();
    for (const QPoint &p : onFrame)
        QCOMPARE(image.pixelColor(p), background);

    focusCell(panel);
    image = panel->grab().toImage();
    for (const QPoint &p : onFrame)
        QCOMPARE(image.pixelColor(p), frame);
    QCOMPARE(image.pixelColor(inside), background);

    focusCell(cell(QStringLiteral("pnK")));
    image = panel->grab().toImage();
    QCOMPARE(image.pixelColor(onFrame.first()), background);
    setLayout(0);
}

void TestTableKeyboard::accessibleNames_data()
{
    QTest::addColumn<QString>("cellName");
    QTest::addColumn<QString>("accessibleName");
    QTest::addRow("iron") << "pnFe"
                          << "Iron, 26";
    QTest::addRow("hydrogen") << "pnH"
                              << "Hydrogen, 1";
    QTest::addRow("lutetium") << "pnLa2"
                              << "Lutetium, 71";
    QTest::addRow("copernicium") << "pnCn"
                                 << "Copernicium, 112";
}

void TestTableKeyboard::accessibleNames()
{
    QFETCH(QString, cellName);
    QFETCH(QString, accessibleName);
    QCOMPARE(cell(cellName)->accessibleName(), accessibleName);
}

void TestTableKeyboard::everyCellHasItsAccessibleName()
{
    for (int n = 1; n <= ElementCount; ++n) {
        const TElement &e = ElemList->Elements[std::size_t(n)];
        QCOMPARE(m_form->elementCell(n)->accessibleName(),
                 e.Name + QStringLiteral(", ") + QString::number(n));
    }
    // Other panels keep no such name.
    QVERIFY(m_form->pnHighlight->accessibleName().isEmpty());
    QVERIFY(cell(QStringLiteral("pnNum1"))->accessibleName().isEmpty());
}

QUELVARA_TEST_MAIN(TestTableKeyboard)
#include "tst_tableKeyboard.moc"
