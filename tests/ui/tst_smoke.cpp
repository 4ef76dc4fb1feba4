// Every menu item and every button of the main window once, with dialogs answered as
// cancelled: no control may be wired to a slot that crashes or blocks.
#include "testfixtures.h"
#include "testmain.h"

#include "data/uElemListClass.h"
#include "data/uUnits.h"
#include "masscalc/frmMassCalculator.h"
#include "ui/frmAbout.h"
#include "ui/frmOptions.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <memory>

class TestSmoke : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Dialogs::setNonInteractive(true);
        qputenv("PATH", ""); // no browser: links end in their error box
        TOptionsForm::setTestDriver([](TOptionsForm *f) { f->reject(); });
        TAboutBox::setTestDriver([](TAboutBox *f) { f->reject(); });
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
    }
    void cleanupTestCase()
    {
        TOptionsForm::setTestDriver(nullptr);
        TAboutBox::setTestDriver(nullptr);
        m_form.reset();
    }

    void everyMenuItem()
    {
        int triggered = 0;
        for (QAction *menu : m_form->menuBar()->actions()) {
            QVERIFY(menu->menu());
            QList<QAction *> items = menu->menu()->actions();
            for (int i = 0; i < items.size(); ++i) {
                QAction *a = items[i];
                if (a->menu()) {
                    items << a->menu()->actions(); // the Debug sub-menu
                    continue;
                }
                // Exit ends the run and the export writes below the installation prefix;
                // both have tests of their own.
                if (a->isSeparator() || a == m_form->mnuExit || a == m_form->MenuItem5)
                    continue;
                QVERIFY2(!a->objectName().isEmpty(), qPrintable(a->text()));
                a->trigger();
                QCoreApplication::processEvents();
                ++triggered;
            }
        }
        QCOMPARE(triggered, 17);
        QVERIFY(m_form->isVisible());
        // The View menu's last items chose °F and eV: the other tests read the stored units.
        m_form->mnuTempKelvin->trigger();
        m_form->mnuEnergyStored->trigger();
        QCOMPARE(DisplayUnits(), TDisplayUnits());
    }

    void everyButtonOfEveryTab()
    {
        for (int t = 0; t < m_form->PageControl1->count(); ++t) {
            m_form->PageControl1->setCurrentIndex(t);
            QWidget *page = m_form->PageControl1->widget(t);
            const QList<QAbstractButton *> buttons = page->findChildren<QAbstractButton *>();
            for (QAbstractButton *b : buttons) {
                QVERIFY2(!b->objectName().isEmpty() || b->parent()->inherits("QTabBar") ||
                             b->parent()->inherits("QAbstractSpinBox") ||
                             b->parent()->inherits("QAbstractItemView"),
                         qPrintable(QStringLiteral("%1 in %2 (%3)")
                                        .arg(b->text(), b->parent()->objectName(),
                                             QLatin1String(b->parent()->metaObject()->className()))));
                if (!b->isEnabled() || !b->isVisible() || b->parent()->inherits("QAbstractItemView"))
                    continue;
                b->click();
                QCoreApplication::processEvents();
            }
        }
        QVERIFY(m_form->isVisible());
        QCOMPARE(LogIndent, 0);
    }

private:
    std::unique_ptr<TTableForm> m_form;
};

QUELVARA_TEST_MAIN(TestSmoke)
#include "tst_smoke.moc"
