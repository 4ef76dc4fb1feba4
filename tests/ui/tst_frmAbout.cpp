#include "ui/frmAbout.h"

#include "base/uDebug.h"
#include "base/uScreenFit.h"
#include "base/uVersion.h"
#include "data/uElemListClass.h"
#include "testfixtures.h"
#include "testmain.h"
#include "text/ustrings.h"
#include "ui/frmTable.h"
#include "ui/uContentScale.h"
#include "ui/uDialogs.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

void sendEvent(QWidget *widget, QEvent::Type type)
{
    if (type == QEvent::MouseButtonRelease) {
        const QPoint pos(2, 2);
        QMouseEvent release(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
        return;
    }
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// A fake browser on PATH that appends each address it is started with to a file.
class TFakeBrowser
{
public:
    TFakeBrowser() : m_savedPath(qgetenv("PATH"))
    {
        m_out = m_dir.path() + "/urls.txt";
        const QString script = m_dir.path() + "/xdg-open";
        QFile f(script);
        if (f.open(QIODevice::WriteOnly))
            f.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + m_out.toLocal8Bit() + "\"\n");
        f.close();
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_dir.path().toLocal8Bit());
    }
    ~TFakeBrowser() { qputenv("PATH", m_savedPath); }

    QStringList urls() const
    {
        QFile f(m_out);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QString m_out;
    QByteArray m_savedPath;
};

QString pageText(QWidget *page)
{
    QStringList texts;
    for (QLabel *label : page->findChildren<QLabel *>())
        texts << label->text();
    return texts.join('\n');
}

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(testsupport::initWindowTest()); }

    void cleanup() { TAboutBox::setTestDriver(nullptr); }

    void versionLine()
    {
        TAboutBox box;
        QCOMPARE(box.lbFullVersion->text(),
                 "Version " + GetVersionText(ProgramVersion) + " (" + GetOSName() + "-" + GetCPUName() + ")");
        QVERIFY(box.lbFullVersion->text().startsWith(
            QStringLiteral("Version 0.90.16-223 alpha QT %1 (").arg(QT_VERSION_MAJOR)));
        QVERIFY(box.lbFullVersion->font().bold());
    }

    void buildAndLibraryLines()
    {
        TAboutBox box;
        const QRegularExpression build("^Build on (\\d{4}-\\d{2}-\\d{2}) using (.+)\\.$");
        const auto m = build.match(box.lbBuild->text());
        QVERIFY2(m.hasMatch(), qPrintable(box.lbBuild->text()));
        QCOMPARE(m.captured(1), GetBuildDate());
        QCOMPARE(m.captured(2), GetBuildSystem());
        for (const QString &part : {GetCompilerName(), GetCompilerVersion(), GetLibraryName(),
                                    GetLibraryVersion(), GetLibraryRevision()})
            QVERIFY2(box.Label1->text().contains(part), qPrintable(box.Label1->text()));
        QVERIFY(!box.Label1->text().contains('%'));
    }

    void frameNameAndTabs()
    {
        TAboutBox box;
        QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        // Its designed least size at the scale the desktop font asks for (within the screen),
        // and tall enough for its wrapped texts.
        const QSize least = ScaledSize(QSize(535, 248), ContentScale::preferredScale());
        QCOMPARE(box.minimumWidth(), std::min(least.width(), box.screen()->availableGeometry().width() - 8));
        QVERIFY(box.minimumHeight() >=
                std::min(least.height(), box.screen()->availableGeometry().height() - 32));
        QCOMPARE(box.Label2->text(), ustrings::rsprogramfullname());
        QVERIFY(box.Label2->font().bold());
        QVERIFY(!box.ProgramIcon->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(box.btnClose->property("tag").toInt(), 6);
        const QStringList tabs = {"About", "Authors", "Thanks to", "Translators", "License"};
        QCOMPARE(box.PageControl1->count(), tabs.size());
        for (int i = 0; i < tabs.size(); ++i)
            QCOMPARE(box.PageControl1->tabText(i), tabs[i]);
        QCOMPARE(box.PageControl1->currentIndex(), 0);
    }

    void credits()
    {
        TAboutBox box;
        const QString about = pageText(box.PageControl1->widget(0));
        QVERIFY(about.contains("Quelvara is a complete study and analysis software"));
        QVERIFY(pageText(box.PageControl1->widget(1)).contains("The Quelvara developers"));
        const QString thanks = pageText(box.PageControl1->widget(2));
        QVERIFY(thanks.contains("Wikipedia, the free encyclopedia"));
        QVERIFY(thanks.contains("Most of the datas and pictures comes from Wikipedia"));
        QVERIFY(thanks.contains("https://en.wikipedia.org/wiki/Main_Page"));
        const QString translators = pageText(box.PageControl1->widget(3));
        QVERIFY(translators.contains("French"));
        QVERIFY(translators.contains("The French translation"));
        QCOMPARE(box.Label18->text(), QStringLiteral("Read the full license."));
        QVERIFY(box.PageControl1->widget(4)->isAncestorOf(box.Label18));
    }

    void everyLinkLabelShowsAndOpensItsTarget()
    {
        TFakeBrowser browser;
        TAboutBox box;
        const QList<QLabel *> links = box.WebAddressLabels();
        QVERIFY(links.size() >= 4);
        QStringList expected;
        for (QLabel *link : links) {
            QVERIFY2(link->text().startsWith("https://"), qPrintable(link->objectName()));
            sendEvent(link, QEvent::MouseButtonRelease);
            expected << link->text();
        }
        sendEvent(box.Label18, QEvent::MouseButtonRelease);
        expected << QString::fromLatin1(GplAddress);
        QTRY_COMPARE(browser.urls().size(), expected.size());
        QStringList got = browser.urls();
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
        QVERIFY(Dialogs::shownMessages().isEmpty()); // the outcome is not reported here
    }

    void hoverOverTheBoldLinkAndLeaving()
    {
        TAboutBox box;
        QLabel *link = box.WebAddressLabels().first();
        QVERIFY(box.PageControl1->widget(0)->isAncestorOf(link));
        QVERIFY(link->font().bold());

        sendEvent(link, QEvent::Enter);
        QCOMPARE(link->palette().color(link->foregroundRole()), QColor(128, 0, 128));
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

        sendEvent(link, QEvent::Leave);
        QCOMPARE(link->palette().color(link->foregroundRole()), link->palette().color(QPalette::Highlight));
        QVERIFY(!link->font().underline());
        QVERIFY(!link->font().bold()); // plain from then on

        sendEvent(box.Label18, QEvent::Enter);
        QVERIFY(box.Label18->font().underline());
        sendEvent(box.Label18, QEvent::Leave);
        QVERIFY(!box.Label18->font().underline());
    }

    void openingLogsAndEveryOpeningStartsOnTheFirstTab()
    {
        const int indent = LogIndent;
        int opened = 0;
        TAboutBox::setTestDriver([&](TAboutBox *box) {
            QCOMPARE(box->PageControl1->currentIndex(), 0);
            QVERIFY(box->isVisible());
            box->PageControl1->setCurrentIndex(3);
            ++opened;
            box->btnClose->click();
        });
        testsupport::LogCapture log;
        ShowAboutBox(nullptr);
        ShowAboutBox(nullptr);
        QCOMPARE(opened, 2);
        QCOMPARE(LogIndent, indent);

        QStringList lines;
        for (const QString &line : log.lines())
            lines << line.mid(line.indexOf(']') + 1).trimmed();
        const QStringList once = {"-- Showing about form...", "Sic luceat lux et pax.",
                                  "Silensium est aurum.", "-- Done and freed"};
        QCOMPARE(lines, once + once);
        // The box's own lines are indented one step further than the bracket lines.
        const QStringList raw = log.lines();
        QVERIFY(raw[1].indexOf("Sic") - raw[1].indexOf(']') > raw[0].indexOf("--") - raw[0].indexOf(']'));
    }

    void closedByTheFrameLogsNoCloseLine()
    {
        TAboutBox::setTestDriver([](TAboutBox *box) { box->close(); });
        testsupport::LogCapture log;
        ShowAboutBox(nullptr);
        QVERIFY(!log.text().contains("Silensium"));
        QVERIFY(log.text().contains("-- Done and freed"));
    }

    void mainWindowMenuOpensTheBox()
    {
        TTableForm main;
        QWidget *parent = nullptr;
        TAboutBox::setTestDriver([&](TAboutBox *box) {
            parent = box->parentWidget();
            box->btnClose->click();
        });
        main.mnuAbout->trigger();
        QCOMPARE(parent, static_cast<QWidget *>(&main));
        QVERIFY(main.findChildren<TAboutBox *>().isEmpty()); // destroyed after use
    }
};

QUELVARA_TEST_MAIN(TestAboutBox)
#include "tst_frmAbout.moc"
