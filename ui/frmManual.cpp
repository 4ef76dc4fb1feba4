#include "ui/frmManual.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QPointer<TManualForm> gManual;
} // namespace

TManualForm::TManualForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmManual"));
    setWindowTitle(tr("Quelvara user manual"));
    tbManual = new QTextBrowser(this);
    tbManual->setObjectName(QStringLiteral("tbManual"));
    tbManual->setOpenLinks(true);
    tbManual->setOpenExternalLinks(false); // no browser: outside addresses stay unopened
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbManual);
    // A page as wide as the manual's text column, within the screen.
    QSize size(760, 640);
    if (QScreen *where = screen())
        size = size.boundedTo(where->availableGeometry().size() - QSize(16, 48));
    resize(size);
}

void TManualForm::ShowFile(const QString &path)
{
    tbManual->setSource(QUrl::fromLocalFile(path));
    if (!tbManual->documentTitle().isEmpty())
        setWindowTitle(tbManual->documentTitle());
}

TManualForm *ShowManualWindow(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    if (!gManual) {
        gManual = new TManualForm;
        TManualForm *form = gManual;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [form] { delete form; });
    }
    gManual->ShowFile(path);
    gManual->show();
    gManual->raise();
    gManual->activateWindow();
    return gManual;
}

TManualForm *ManualWindow()
{
    return gManual;
}
