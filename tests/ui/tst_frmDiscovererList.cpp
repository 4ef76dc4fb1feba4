#include "ui/frmDiscovererList.h"

#include "data/uElemListClass.h"
#include "testfixtures.h"
#include "testmain.h"
#include "text/ustrings.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Replaces an element's discoverer text for the life of the object.
class TDiscovererOverride
{
public:
    TDiscovererOverride(int number, const QString &text) : m_number(number)
    {
        m_saved = ElemList->Elements[number].Discoverer;
        ElemList->Elements[number].Discoverer = text;
    }
    ~TDiscovererOverride() { ElemList->Elements[m_number].Discoverer = m_saved; }

private:
    int m_number;
    QString m_saved;
};

// Sets PATH for the life of the object.
class TPathOverride
{
public:
    explicit TPathOverride(const QByteArray &path) : m_saved(qgetenv("PATH")) { qputenv("PATH", path); }
    ~TPathOverride() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

bool selectName(TDiscovererListForm *form, const QString &name)
{
    const QList<QListWidgetItem *> items = form->lbDiscoverer->findItems(name, Qt::MatchExactly);
    if (items.size() != 1)
        return false;
    form->lbDiscoverer->setCurrentItem(items.first());
    return true;
}

} // namespace

class TestDiscovererList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initWindowTest()); }

    void cleanup()
    {
        delete DiscovererListForm;
        QVERIFY(!DiscovererListForm);
        Dialogs::clearShownMessages();
    }

    void startsEmptyWithEveryNameOnceInOrder()
    {
        TDiscovererListForm form;
        QCOMPARE(form.objectName(), QStringLiteral("frmDiscovererList"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Discoverer list"));
        QVERIFY(form.lblDiscoName->text().isEmpty());
        QVERIFY(form.memElements->toPlainText().isEmpty());
        QVERIFY(form.memElements->isReadOnly());
        QCOMPARE(form.Label1->text(), QStringLiteral("Discovered elements:"));
        QCOMPARE(form.btnWikipedia->property("tag").toInt(), 35);
        QCOMPARE(form.btnClose->property("tag").toInt(), 6);

        QStringList shown;
        for (int i = 0; i < form.lbDiscoverer->count(); ++i)
            shown << form.lbDiscoverer->item(i)->text();
        QStringList expected = ElemList->BuildDiscovererList();
        QVERIFY(expected.size() > 50);
        expected.sort();
        QCOMPARE(shown, expected);
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        QVERIFY(!shown.contains(QString()));
        QVERIFY(form.lbDiscoverer->isSortingEnabled());
    }

    void elementLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("four noble gases, in atomic-number order")
            << "William Ramsay"
            << QStringList{"Neon (Ne) in 1898", "Argon (Ar) in 1894", "Krypton (Kr) in 1898",
                           "Xenon (Xe) in 1898"};
        QTest::addRow("first of two names") << "Lord Rayleigh" << QStringList{"Argon (Ar) in 1894"};
        QTest::addRow("second of two names")
            << "Morris Travers"
            << QStringList{"Neon (Ne) in 1898", "Krypton (Kr) in 1898", "Xenon (Xe) in 1898"};
        QTest::addRow("only name") << "Henry Cavendish" << QStringList{"Hydrogen (H) in 1766"};
        QTest::addRow("case matters") << "william ramsay" << QStringList{};
        QTest::addRow("part of a name is no match") << "Ramsay" << QStringList{};
    }
    void elementLines()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        QCOMPARE(DiscoveredElementLines(name), lines);
    }

    void choosingANameShowsItsElements()
    {
        TDiscovererListForm form;
        QVERIFY(selectName(&form, "William Ramsay"));
        QCOMPARE(form.lblDiscoName->text(), QStringLiteral("William Ramsay"));
        QCOMPARE(form.memElements->toPlainText(),
                 QStringLiteral(
                     "Neon (Ne) in 1898\nArgon (Ar) in 1894\nKrypton (Kr) in 1898\nXenon (Xe) in 1898"));

        // Another name replaces the lines.
        QVERIFY(selectName(&form, "Lord Rayleigh"));
        QCOMPARE(form.lblDiscoName->text(), QStringLiteral("Lord Rayleigh"));
        QCOMPARE(form.memElements->toPlainText(), QStringLiteral("Argon (Ar) in 1894"));

        // Without a selection nothing changes.
        form.lbDiscoverer->clearSelection();
        form.lbDiscovererClick();
        QCOMPARE(form.lblDiscoName->text(), QStringLiteral("Lord Rayleigh"));
        QCOMPARE(form.memElements->toPlainText(), QStringLiteral("Argon (Ar) in 1894"));
    }

    void twoNameElementAppearsUnderBothNames()
    {
        TDiscovererListForm form;
        for (const QString &name : {QStringLiteral("Lord Rayleigh"), QStringLiteral("William Ramsay")}) {
            QVERIFY(selectName(&form, name));
            QVERIFY2(form.memElements->toPlainText().split('\n').contains("Argon (Ar) in 1894"),
                     qPrintable(name));
        }
    }

    void nameTwiceInOneElementGivesTwoLines()
    {
        TDiscovererOverride twice(10, QStringLiteral("William Ramsay,  Morris Travers ,William Ramsay"));
        QCOMPARE(DiscoveredElementLines("William Ramsay").count("Neon (Ne) in 1898"), 2);
        QCOMPARE(DiscoveredElementLines("Morris Travers").count("Neon (Ne) in 1898"), 1);
    }

    void toggleHidesAndShowsWithTheChoiceKept()
    {
        QVERIFY(!DiscovererListForm);
        ToggleDiscovererList();
        QVERIFY(DiscovererListForm);
        TDiscovererListForm *form = DiscovererListForm;
        QVERIFY(form->isVisible());
        QVERIFY(selectName(form, "William Ramsay"));

        ToggleDiscovererList();
        QCOMPARE(DiscovererListForm, form);
        QVERIFY(!form->isVisible());

        ToggleDiscovererList();
        QCOMPARE(DiscovererListForm, form); // at most one window
        QVERIFY(form->isVisible());
        QCOMPARE(form->lblDiscoName->text(), QStringLiteral("William Ramsay"));
        QCOMPARE(form->memElements->toPlainText().count('\n'), 3);
    }

    void closeHidesAndTheMenuShowsAgain()
    {
        ToggleDiscovererList();
        TDiscovererListForm *form = DiscovererListForm;
        QVERIFY(selectName(form, "Henry Cavendish"));
        form->btnClose->click();
        QVERIFY(!form->isVisible());
        QCOMPARE(DiscovererListForm, form);
        ToggleDiscovererList();
        QVERIFY(form->isVisible());
        QCOMPARE(form->memElements->toPlainText(), QStringLiteral("Hydrogen (H) in 1766"));
    }

    void mainWindowMenuToggles()
    {
        TTableForm main;
        main.mnuDiscoverer->trigger();
        QVERIFY(DiscovererListForm && DiscovererListForm->isVisible());
        main.mnuDiscoverer->trigger();
        QVERIFY(DiscovererListForm && !DiscovererListForm->isVisible());
    }

    void articleAddressIsTheEncyclopediaBasePlusTheName()
    {
        QCOMPARE(ustrings::rswikipediaaddr(), QString::fromLatin1(WikipediaBaseAddress));
        TDiscovererListForm form;
        QCOMPARE(form.ArticleAddress(), ustrings::rswikipediaaddr()); // nothing chosen yet
        QVERIFY(selectName(&form, "William Ramsay"));
        QCOMPARE(form.ArticleAddress(), ustrings::rswikipediaaddr() + "William Ramsay");
    }

    void wikipediaWithoutBrowserShowsTheErrorBox()
    {
        QTemporaryDir empty;
        TPathOverride path(empty.path().toLocal8Bit());
        TDiscovererListForm form;
        QVERIFY(selectName(&form, "William Ramsay"));
        form.btnWikipedia->click();
        QCOMPARE(Dialogs::shownMessages(), QStringList{ustrings::eropenurl()});
    }

    void wikipediaOpensTheArticleAsOneArgument()
    {
        QTemporaryDir bin;
        const QString out = bin.path() + "/url.txt";
        const QString script = bin.path() + "/xdg-open";
        {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + out.toLocal8Bit() +
                    ".tmp\"\n/bin/mv \"" + out.toLocal8Bit() + ".tmp\" \"" + out.toLocal8Bit() + "\"\n");
        }
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        TPathOverride path(bin.path().toLocal8Bit());

        TDiscovererListForm form;
        QVERIFY(selectName(&form, "William Ramsay"));
        form.btnWikipedia->click();
        QVERIFY(Dialogs::shownMessages().isEmpty());
        QTRY_VERIFY(QFile::exists(out));
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), "1|" + ustrings::rswikipediaaddr() + "William Ramsay");
    }
};

QUELVARA_TEST_MAIN(TestDiscovererList)
#include "tst_frmDiscovererList.moc"
