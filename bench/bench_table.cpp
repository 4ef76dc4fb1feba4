// Time of re-colouring the periodic table (cbxLayoutChange: every cell coloured, the
// legend re-docked) for each of the thirteen layouts, and of the hover over one cell.
//   ./bench/bench_table -iterations 500
#include "data/uElemListClass.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QtTest>

#include <memory>

class BenchTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Dialogs::setNonInteractive(true);
        if (!ElemList)
            InitElementList();
        m_form = std::make_unique<TTableForm>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanupTestCase() { m_form.reset(); }

    void layoutChange_data()
    {
        QTest::addColumn<int>("layout");
        for (int i = 0; i < m_form->cbxLayout->count(); ++i)
            QTest::addRow("%d %s", i, qPrintable(m_form->cbxLayout->itemText(i))) << i;
    }
    void layoutChange()
    {
        QFETCH(int, layout);
        m_form->cbxLayout->setCurrentIndex(layout);
        QBENCHMARK
        {
            m_form->cbxLayoutChange();
            m_form->repaint(); // the drawing that follows on screen
        }
    }

    void hover()
    {
        TPanel *h = m_form->elementCell(1);
        TPanel *o = m_form->elementCell(8);
        QBENCHMARK
        {
            m_form->pnElmMouseMove(h, Qt::NoModifier, 5, 5);
            m_form->pnElmMouseMove(o, Qt::NoModifier, 5, 5);
        }
    }

private:
    std::unique_ptr<TTableForm> m_form;
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    BenchTable bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_table.moc"
