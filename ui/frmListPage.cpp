#include "ui/frmListPage.h"

#include "ui/frmTable.h"

TListPage::TListPage(TTableForm *form, QWidget *page) : QObject(form), FForm(form), FPage(page)
{
}
