// Time of re-colouring the periodic table (cbxLayoutChange: every cell coloured, the
// legend re-docked) for each of the layouts, and of the hover moving across the
// 112 cells (pnElmMouseMove on each in turn).
//   ./bench/bench_table -iterations 500
//
// Layouts: every iteration is a real change, alternately to the layout of the row and to
// the one before it (the first row's is the last layout). Floor: the same colours, taken
// from LayoutCellColors beforehand, set on the 112 cells directly, one palette per cell.
// Hover: one iteration is one move into the next cell, across the 112 cells in table order
// and round again, so every move enters a new cell; "drawn" adds the delivery of the
// posted layout and paint requests that follow. Floor: the texts, colours and places the
// handler gives the tile and its labels, recorded beforehand, set directly.
#include "bench/benchmain.h"
#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "ui/frmTable.h"
#include "ui/uPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

#include <memory>

class BenchTable : public QObject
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
        m_cells = m_form->elementCells();
        QCOMPARE(m_cells.size(), 112);
        QCOMPARE(m_form->cbxLayout->count(), LayoutCount);
        for (int layout = 0; layout < LayoutCount; ++layout) {
            QVector<QPalette> palettes;
            for (TPanel *cell : qAsConst(m_cells)) {
                TCellColors colors;
                QPalette pal = cell->palette();
                if (LayoutCellColors(layout, ElemList->Elements[size_t(cell->tag())], ElemList->MinMax,
                                     colors)) {
                    pal.setColor(QPalette::Window, colors.Background);
                    pal.setColor(QPalette::WindowText, colors.Text);
                }
                palettes << pal;
            }
            m_palettes << palettes;
        }
    }
    void cleanupTestCase() { m_form.reset(); }

    void layoutChange_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("drawing");
        QTest::addColumn<bool>("isFloor");
        for (bool drawing : {false, true})
            for (int i = 0; i < m_form->cbxLayout->count(); ++i)
                BENCH_PAIR(QByteArray::number(i) + ' ' + m_form->cbxLayout->itemText(i).toUtf8() +
                               (drawing ? ", drawn" : ""),
                           i << drawing);
    }
    void layoutChange()
    {
        QFETCH(int, layout);
        QFETCH(bool, drawing);
        QFETCH(bool, isFloor);
        const int before = (layout + LayoutCount - 1) % LayoutCount;
        m_form->PageControl1->setCurrentWidget(m_form->tsTable);
        int k = 0;
        QBENCHMARK
        {
            const int target = (k++ & 1) ? before : layout;
            if (isFloor) {
                const QVector<QPalette> &palettes = m_palettes.at(target);
                for (int i = 0; i < m_cells.size(); ++i)
                    m_cells.at(i)->setPalette(palettes.at(i));
            } else {
                const QSignalBlocker block(m_form->cbxLayout);
                m_form->cbxLayout->setCurrentIndex(target);
                m_form->cbxLayoutChange();
            }
            if (drawing)
                m_form->repaint(); // the drawing that follows on screen
        }
        QCOMPARE(m_cells.first()->color(),
                 m_palettes.at(k & 1 ? layout : before).first().color(QPalette::Window));
    }

    void hover_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("drawing");
        QTest::addColumn<bool>("isFloor");
        for (bool drawing : {false, true}) {
            const QByteArray suffix = drawing ? ", drawn" : "";
            BENCH_PAIR("one move, across 112 cells, layout 0" + suffix, 0 << drawing);
            BENCH_PAIR("one move, across 112 cells, layout 2 (context line)" + suffix, 2 << drawing);
        }
    }
    void hover()
    {
        QFETCH(int, layout);
        QFETCH(bool, drawing);
        QFETCH(bool, isFloor);
        m_form->PageControl1->setCurrentWidget(m_form->tsTable);
        {
            const QSignalBlocker block(m_form->cbxLayout);
            m_form->cbxLayout->setCurrentIndex(layout);
            m_form->cbxLayoutChange();
        }
        QLabel *labels[] = {m_form->lbPName, m_form->lbPAtNum, m_form->lbPMass, m_form->lbContextInfo};
        struct Step {
            QString caption;
            QPalette tile;
            QString texts[4];
            QRect places[4];
            QPalette palettes[3];
        };
        QVector<Step> steps;
        for (TPanel *cell : qAsConst(m_cells)) {
            m_form->pnElmMouseMove(cell, Qt::NoModifier, 5, 5);
            Step s;
            s.caption = m_form->pnHighlight->caption();
            s.tile = m_form->pnHighlight->palette();
            for (int i = 0; i < 4; ++i) {
                s.texts[i] = labels[i]->text();
                s.places[i] = labels[i]->geometry();
            }
            for (int i = 0; i < 3; ++i)
                s.palettes[i] = labels[i]->palette();
            steps << s;
        }
        QVERIFY(m_form->pnHighlight->isVisible());
        int k = 0;
        QBENCHMARK
        {
            const int c = k++ % m_cells.size();
            if (isFloor) {
                const Step &s = steps.at(c);
                m_form->pnHighlight->setText(s.caption);
                m_form->pnHighlight->setPalette(s.tile);
                for (int i = 0; i < 4; ++i) {
                    labels[i]->setText(s.texts[i]);
                    labels[i]->setGeometry(s.places[i]);
                }
                for (int i = 0; i < 3; ++i)
                    labels[i]->setPalette(s.palettes[i]);
            } else {
                m_form->pnElmMouseMove(m_cells.at(c), Qt::NoModifier, 5, 5);
            }
            if (drawing) // the layout and the drawing of what changed, as the event loop does
                QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(m_form->lbPName->text(), steps.at((k - 1) % m_cells.size()).texts[0]);
    }

private:
    std::unique_ptr<TTableForm> m_form;
    QList<TPanel *> m_cells;
    QVector<QVector<QPalette>> m_palettes; // by layout, then cell
};

int main(int argc, char **argv)
{
    return bench::run<BenchTable>(argc, argv, true);
}

#include "bench_table.moc"
