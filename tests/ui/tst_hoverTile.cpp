// The hover tile and the context line always show the hovered cell as the table shows it
// now: after a change of layout (by the mouse or the keyboard, also after a visit to the
// List tab), of the colours or of the filters, and never an element a filter has hidden.
#include "ui/frmTable.h"

#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "testfixtures.h"
#include "testmain.h"
#include "ui/frmListPage.h"
#include "ui/uPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <memory>

namespace {

void moveMouse(QWidget *widget, QPoint pos = QPoint(5, 5))
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

enum TChange {
    chLayoutList,      // a layout chosen in the drop-down list
    chLayoutKeyboard,  // the Down key on the focused layout box
    chLayoutAfterList, // the cell clicked, the List tab shown, back, then the Down key
    chColours,         // the options dialog changed a block colour
    chFilterHides,     // a table filter now hides the hovered element
    chFilterKeeps,     // a table filter hides other elements only
    chFilterOffAgain,  // the table filter unticked again after hiding the element
};

} // namespace

Q_DECLARE_METATYPE(TChange)

class TestHoverTile : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTableForm> m_form;

    TPanel *cell(const QString &symbol) const
    {
        for (TPanel *c : m_form->elementCells())
            if (c->caption() == symbol)
                return c;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
    }

    void init()
    {
        ResetColorSettings();
        ElemList->ClearFilters();
        m_form->cbTableApplyFilters->setChecked(false);
        m_form->PageControl1->setCurrentWidget(m_form->tsTable);
        m_form->cbxLayout->setCurrentIndex(0);
        m_form->cbxLayoutChange();
        m_form->tsTableMouseMove(m_form->tsTable, Qt::NoModifier, 0, 0);
    }

    void cleanupTestCase()
    {
        ElemList->ClearFilters();
        m_form.reset();
    }

    void tileFollowsChange_data()
    {
        QTest::addColumn<TChange>("change");
        QTest::addColumn<int>("startLayout");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("tileShown");
        QTest::addColumn<int>("endLayout");
        QTest::addColumn<QString>("context");
        QTest::addRow("layout from the list")
            << chLayoutList << 0 << "Fe" << true << 4 << "Melting point:\n1,811.00 K";
        QTest::addRow("layout by keyboard")
            << chLayoutKeyboard << 3 << "Fe" << true << 4 << "Melting point:\n1,811.00 K";
        QTest::addRow("layout by keyboard to families") << chLayoutKeyboard << 0 << "H" << true << 1 << "";
        QTest::addRow("layout by keyboard after the List tab")
            << chLayoutAfterList << 11 << "Cn" << true << 12 << "Electronegativity:\nUnknown";
        QTest::addRow("colours") << chColours << 0 << "Fe" << true << 0 << "";
        QTest::addRow("filter hides it") << chFilterHides << 2 << "Fe" << false << 2 << "";
        QTest::addRow("filter hides others") << chFilterKeeps << 2 << "Fe" << true << 2 << "Mass:\n55.84 u";
        QTest::addRow("filter off again") << chFilterOffAgain << 2 << "Fe" << false << 2 << "";
    }

    void tileFollowsChange()
    {
        QFETCH(TChange, change);
        QFETCH(int, startLayout);
        QFETCH(QString, symbol);
        QFETCH(bool, tileShown);
        QFETCH(int, endLayout);
        QFETCH(QString, context);

        m_form->cbxLayout->setCurrentIndex(startLayout);
        TPanel *hovered = cell(symbol);
        QVERIFY(hovered);
        moveMouse(hovered);
        QVERIFY(m_form->pnHighlight->isVisible());
        QCOMPARE(m_form->pnHighlight->caption(), symbol);

        switch (change) {
        case chLayoutList:
            m_form->cbxLayout->setCurrentIndex(endLayout);
            break;
        case chLayoutKeyboard:
            m_form->cbxLayout->setFocus();
            QTest::keyClick(m_form->cbxLayout, Qt::Key_Down);
            break;
        case chLayoutAfterList:
            m_form->pnElmClick(hovered);
            QCOMPARE(m_form->PageControl1->currentWidget(), m_form->tsList);
            m_form->PageControl1->setCurrentWidget(m_form->tsTable);
            m_form->cbxLayout->setFocus();
            QTest::keyClick(m_form->cbxLayout, Qt::Key_Down);
            break;
        case chColours:
            // What the options dialog does when it is accepted.
            BlocColorBG['d'] = QColor(Qt::yellow);
            BlocColorFG['d'] = QColor(Qt::black);
            m_form->cbxLayoutChange();
            break;
        case chFilterHides:
        case chFilterKeeps:
        case chFilterOffAgain: {
            const double mass = hovered->tag() >= 1 ? ElemList->Elements[hovered->tag()].Mass : 0;
            // Elements whose value lies inside a filter's range are hidden.
            if (change == chFilterKeeps)
                ElemList->AddFilter(testsupport::filter(fkMass, mass + 1, mass + 100, true));
            else
                ElemList->AddFilter(testsupport::filter(fkMass, mass - 0.5, mass + 0.5, true));
            m_form->cbTableApplyFilters->setChecked(true);
            QCOMPARE(hovered->isHidden(), change != chFilterKeeps);
            if (change == chFilterOffAgain) {
                m_form->cbTableApplyFilters->setChecked(false);
                QVERIFY(!hovered->isHidden());
            }
            break;
        }
        }

        QCOMPARE(m_form->layoutIndex(), endLayout);
        QCOMPARE(m_form->pnHighlight->isVisible(), tileShown);
        QCOMPARE(m_form->lbContextInfo->isVisible(), tileShown);
        if (!tileShown) {
            // Gone with its cell; the next hover fills the tile afresh.
            QVERIFY(m_form->imgAtom1->pixmap(Qt::ReturnByValue).isNull());
            TPanel *other = cell(QStringLiteral("O"));
            moveMouse(other);
            QVERIFY(m_form->pnHighlight->isVisible());
            QCOMPARE(m_form->pnHighlight->caption(), QStringLiteral("O"));
            QCOMPARE(m_form->pnHighlight->color(), other->color());
            return;
        }
        QCOMPARE(m_form->pnHighlight->caption(), symbol);
        QCOMPARE(m_form->pnHighlight->color(), hovered->color());
        QCOMPARE(m_form->pnHighlight->fontColor(), hovered->fontColor());
        for (QLabel *label : {m_form->lbPName, m_form->lbPAtNum, m_form->lbPMass})
            QCOMPARE(label->palette().color(QPalette::WindowText), hovered->fontColor());
        QCOMPARE(m_form->lbContextInfo->text(), context);
        QVERIFY(m_form->lbContextInfo->width() >= m_form->lbContextInfo->sizeHint().width());
        if (change == chColours)
            QCOMPARE(m_form->pnHighlight->color(), QColor(Qt::yellow));
    }

    // A filter change while the pointer is on the bare table (no tile) shows nothing.
    void noTileStaysHidden()
    {
        ElemList->AddFilter(testsupport::filter(fkMass, 50, 60, true));
        m_form->cbTableApplyFilters->setChecked(true);
        m_form->cbxLayout->setCurrentIndex(5);
        QVERIFY(!m_form->pnHighlight->isVisible());
        QVERIFY(!m_form->lbContextInfo->isVisible());
    }
};

QUELVARA_TEST_MAIN(TestHoverTile)
#include "tst_hoverTile.moc"
