// The Tools menu items of the calculator, the discoverer list and the quiz: one choice always brings
// the window to the front; only a window already in front is hidden.
#include "testfixtures.h"
#include "testmain.h"

#include "masscalc/frmMassCalculator.h"
#include "ui/frmDiscovererList.h"
#include "ui/frmQuiz.h"
#include "ui/uToolWindow.h"

#include <QAction>

class TestToolWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_form = testsupport::openMainWindow(0);
        QVERIFY(m_form);
    }
    void cleanupTestCase()
    {
        delete MassCalculator();
        delete DiscovererListForm;
        delete QuizForm;
        m_form.reset();
    }

    void menuItem_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("before"); // hidden, active, covered, beside, minimised
        QTest::addColumn<bool>("shownAfter");
        for (const char *tool : {"mnuMassCalc", "mnuDiscoverer", "mnuQuiz"}) {
            QTest::addRow("%s: hidden is shown", tool) << tool << "hidden" << true;
            QTest::addRow("%s: behind the main window comes to the front", tool) << tool << "covered" << true;
            QTest::addRow("%s: minimised comes back", tool) << tool << "minimised" << true;
            QTest::addRow("%s: active is hidden", tool) << tool << "active" << false;
            QTest::addRow("%s: in plain view beside the main window is hidden", tool)
                << tool << "beside" << false;
        }
    }
    void menuItem()
    {
        QFETCH(QString, tool);
        QFETCH(QString, before);
        QFETCH(bool, shownAfter);
        QAction *action = m_form->findChild<QAction *>(tool);
        QVERIFY(action);
        QWidget *window = tool == QLatin1String("mnuMassCalc")
                              ? static_cast<QWidget *>(EnsureMassCalculator())
                          : tool == QLatin1String("mnuQuiz") ? toolQuiz()
                                                             : toolDiscoverer();
        QVERIFY(window);

        // The situation: the main window active (as after a click on its menu) unless the
        // tool window is to be the active one.
        window->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect main = m_form->frameGeometry();
        if (before == QLatin1String("beside"))
            window->move(main.right() + 20, main.top());
        else
            window->move(main.center() - QPoint(window->width() / 2, window->height() / 2));
        if (before == QLatin1String("hidden"))
            window->hide();
        if (before == QLatin1String("minimised")) {
            window->showMinimized();
            QTRY_VERIFY(window->isMinimized());
        }
        if (before == QLatin1String("active")) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
        } else {
            m_form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        }
        QCOMPARE(ToolWindowInFront(window),
                 before == QLatin1String("active") || before == QLatin1String("beside"));

        action->trigger();
        QCOMPARE(window->isVisible(), shownAfter);
        if (shownAfter) {
            QVERIFY(!window->isMinimized());
            QVERIFY(QTest::qWaitForWindowActive(window));
            // Now in front: the same choice again hides it.
            action->trigger();
            QVERIFY(!window->isVisible());
        }
    }

private:
    static QWidget *toolDiscoverer()
    {
        if (!DiscovererListForm)
            ToggleDiscovererList();
        return DiscovererListForm;
    }
    QWidget *toolQuiz()
    {
        if (!QuizForm)
            m_form->mnuQuizClick();
        return QuizForm;
    }
    std::unique_ptr<TTableForm> m_form;
};

QUELVARA_TEST_MAIN(TestToolWindow)
#include "tst_uToolWindow.moc"
