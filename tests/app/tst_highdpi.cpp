// High-DPI start: the program's own start-up preparation keeps the screen's exact scale
// factor (1.5 at 144 dpi, not rounded to 2), and at 100 %, 150 % and 200 % the main window
// fits the available area of the (small, 800 x 600 pixel) offscreen screen with every
// control of every tab inside its tab. Each scale needs a process of its own, as the factor
// is fixed when the application object is made: the test runs itself as that process.
#include "testmain.h"

#include "app/uStartup.h"
#include "data/uElemListClass.h"
#include "ui/frmTable.h"
#include "ui/uDialogs.h"

#include <QProcess>
#include <QScreen>
#include <QTabWidget>

namespace {

const char kChildVariable[] = "QUELVARA_HIGHDPI_CHILD";

// Every shown control of every tab that reaches out of its tab, as "name in tab".
QStringList controlsOutside(TTableForm &form)
{
    QStringList outside;
    QTabWidget *tabs = form.PageControl1;
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget *sheet = tabs->widget(i);
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (QWidget *w : sheet->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->objectName().isEmpty() ||
                w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QRect r(w->mapTo(sheet, QPoint(0, 0)), w->size());
            if (!sheet->rect().contains(r))
                outside << QStringLiteral("%1 (%2,%3 %4x%5) in %6 (%7x%8)")
                               .arg(w->objectName())
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height())
                               .arg(sheet->objectName())
                               .arg(sheet->width())
                               .arg(sheet->height());
        }
    }
    tabs->setCurrentIndex(0);
    return outside;
}

// The child: the program's preparation, its main window, and one line of findings.
int runChild(int argc, char **argv)
{
    PrepareProcess();
    QApplication app(argc, argv);
    Dialogs::setNonInteractive(true);
    InitElementList();
    int status = 0;
    {
        TTableForm form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 3;
        QCoreApplication::processEvents();
        const QRect available = form.screen()->availableGeometry();
        const QRect frame = form.frameGeometry();
        const QStringList outside = controlsOutside(form);
        std::printf("ratio=%g scale=%g fits=%d frame=%d,%d,%dx%d available=%d,%d,%dx%d\n",
                    form.devicePixelRatioF(), form.contentScale(), available.contains(frame) ? 1 : 0,
                    frame.x(), frame.y(), frame.width(), frame.height(), available.x(), available.y(),
                    available.width(), available.height());
        for (const QString &line : outside)
            std::printf("outside: %s\n", qPrintable(line));
        status = available.contains(frame) && outside.isEmpty() ? 0 : 1;
    }
    delete ElemList;
    ElemList = nullptr;
    return status;
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT
private slots:
    void windowFitsScreen_data()
    {
        QTest::addColumn<QByteArray>("dpi");
        QTest::addColumn<double>("ratio");
        QTest::addRow("100 %%") << QByteArray("96") << 1.0;
        QTest::addRow("150 %%") << QByteArray("144") << 1.5;
        QTest::addRow("200 %%") << QByteArray("192") << 2.0;
    }
    void windowFitsScreen()
    {
        QFETCH(QByteArray, dpi);
        QFETCH(double, ratio);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_FONT_DPI"), QString::fromLatin1(dpi));
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        env.remove(QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY"));
        env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
        env.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString report = out + QString::fromLocal8Bit(child.readAllStandardError()).right(2000);
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(report));
        QVERIFY2(out.contains(QStringLiteral("ratio=%1 ").arg(ratio)), qPrintable(report));
        QVERIFY2(out.contains(QStringLiteral("fits=1")), qPrintable(report));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    return testsupport::runTest(new TestHighDpi, argc, argv);
}

#include "tst_highdpi.moc"
