#include "ui/frmChartPage.h"

#include "ui/frmTable.h"

TChartPage::TChartPage(TTableForm *form, QWidget *page) : QObject(form), FForm(form), FPage(page)
{
}
