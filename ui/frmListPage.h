#pragma once
#include <QObject>

class QWidget;
class TTableForm;

class TListPage : public QObject
{
    Q_OBJECT
public:
    TListPage(TTableForm *form, QWidget *page);

private:
    TTableForm *FForm;
    QWidget *FPage;
};
