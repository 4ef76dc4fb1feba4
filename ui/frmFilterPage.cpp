#include "ui/frmFilterPage.h"

#include "ui/frmTable.h"

TFilterPage::TFilterPage(TTableForm *form, QWidget *page) : QObject(form), FForm(form), FPage(page)
{
}
