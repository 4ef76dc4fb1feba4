#include "ui/frmTable.h"

#include "app/uDebug.h"
#include "ui/frmChartPage.h"
#include "ui/frmFilterPage.h"
#include "ui/frmListPage.h"

#include <QShowEvent>
#include <QTabWidget>

TTableForm::TTableForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTable"));
    setWindowTitle(QStringLiteral("Quelvara"));
    setFixedSize(1029, 620);

    auto *central = new QWidget(this);
    setCentralWidget(central);
    PageControl1 = new QTabWidget(central);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 8, 1012, 568);

    auto addTab = [this](const char *name, const QString &caption) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(name));
        PageControl1->addTab(page, caption);
        return page;
    };
    tsTable = addTab("tsTable", QStringLiteral(" Mendeleev Table"));
    tsList = addTab("tsList", tr("List"));
    tsElemDB = addTab("tsElemDB", tr("Elements database"));
    TabSheet1 = addTab("TabSheet1", tr("Charts"));
    TabSheet2 = addTab("TabSheet2", tr("Filters"));

    FListPage = new TListPage(this, tsList);
    FFilterPage = new TFilterPage(this, TabSheet2);
    FChartPage = new TChartPage(this, TabSheet1);

    FormCreate();
}

TTableForm::~TTableForm() = default;

void TTableForm::FormCreate()
{
}

void TTableForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TTableForm::FormShow()
{
}
