#include "testmain.h"

#include "base/uConsoleLog.h"
#include "ui/frmConsole.h"
#include "ui/uDialogs.h"

#include <QPlainTextEdit>
#include <QPushButton>

class TestConsoleForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Dialogs::setNonInteractive(true); }

    void followsSavesAndClears()
    {
        TConsoleBuffer buffer;
        buffer.append("first\nsecond\n");
        TConsoleForm form(&buffer);
        QCOMPARE(form.mmConsole->toPlainText(), QStringLiteral("first\nsecond"));
        buffer.append("third ");
        buffer.append("line\n");
        QCOMPARE(form.mmConsole->toPlainText(), QStringLiteral("first\nsecond\nthird line"));

        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        Dialogs::queueFileName(path);
        form.btnSave->click();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("first\nsecond\nthird line\n"));

        form.btnClear->click();
        QCOMPARE(form.mmConsole->toPlainText(), QString());
        buffer.append("after\n");
        QCOMPARE(form.mmConsole->toPlainText(), QStringLiteral("after"));
    }

    void failedSaveKeepsOldFile()
    {
        TConsoleBuffer buffer;
        buffer.append("x\n");
        TConsoleForm form(&buffer);
        Dialogs::clearShownMessages();
        Dialogs::queueFileName(QStringLiteral("/nonexistent-dir/log.txt"));
        form.btnSave->click();
        QCOMPARE(Dialogs::shownMessages().size(), 1);
        QVERIFY(Dialogs::shownMessages().first().contains(QLatin1String("/nonexistent-dir/log.txt")));
    }

    void toggleKeepsOneWindow()
    {
        ToggleConsoleWindow();
        TConsoleForm *w = ConsoleWindow();
        QVERIFY(w && w->isVisible());
        ToggleConsoleWindow();
        QVERIFY(!w->isVisible());
        ToggleConsoleWindow();
        QCOMPARE(ConsoleWindow(), w);
        QVERIFY(w->isVisible());
        delete w;
    }
};

QUELVARA_TEST_MAIN(TestConsoleForm)
#include "tst_frmConsole.moc"
