// Message boxes read alike in every window: every failure is titled "Error", every notice
// "Quelvara", whatever the window asked for.
#include "testfixtures.h"
#include "testmain.h"

#include "masscalc/frmMassCalculator.h"
#include "ui/frmDiscovererList.h"
#include "ui/frmListPage.h"
#include "ui/uDialogs.h"
#include "ui/uPanel.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

class TestDialogTitles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_form = testsupport::openMainWindow();
        QVERIFY(m_form);
    }
    void cleanupTestCase()
    {
        delete MassCalculator();
        delete DiscovererListForm;
        m_form.reset();
    }

    void titles_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("title");
        QTest::addRow("filter list (notice)") << "filterList"
                                              << "Quelvara";
        QTest::addRow("heap status (notice)") << "heapStatus"
                                              << "Quelvara";
        QTest::addRow("element article without a browser (failure)") << "elementArticle"
                                                                     << "Error";
        QTest::addRow("discoverer article without a browser (failure)") << "discovererArticle"
                                                                        << "Error";
        QTest::addRow("calculator report to a missing folder (failure)") << "saveReport"
                                                                         << "Error";
    }
    void titles()
    {
        QFETCH(QString, what);
        QFETCH(QString, title);
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", empty.path().toLocal8Bit()); // no browser anywhere
        Dialogs::clearShownMessages();
        if (what == QLatin1String("filterList")) {
            m_form->mnuShowFilterList->trigger();
        } else if (what == QLatin1String("heapStatus")) {
            m_form->mnuHeapStatus->trigger();
        } else if (what == QLatin1String("elementArticle")) {
            m_form->pnElmClick(m_form->elementCell(26));
            m_form->listPage()->btnWikipedia->click();
        } else if (what == QLatin1String("discovererArticle")) {
            TDiscovererListForm form;
            form.btnWikipedia->click();
        } else {
            TMassCalcForm *calc = EnsureMassCalculator();
            Dialogs::queueFileName(empty.path() + QStringLiteral("/no/such/folder/report.txt"));
            calc->btnSaveClick();
        }
        qputenv("PATH", path);
        QCOMPARE(Dialogs::shownTitles().size(), 1);
        QCOMPARE(Dialogs::shownTitles().first(), title);
        QCOMPARE(Dialogs::shownMessages().size(), 1);
    }

    void seamTitles()
    {
        QCOMPARE(Dialogs::errorTitle(), QStringLiteral("Error"));
        QCOMPARE(Dialogs::informationTitle(), QStringLiteral("Quelvara"));
    }

private:
    std::unique_ptr<TTableForm> m_form;
};

QUELVARA_TEST_MAIN(TestDialogTitles)
#include "tst_uDialogs.moc"
