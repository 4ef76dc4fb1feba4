#pragma once
#include <QObject>

class QWidget;
class TTableForm;

class TFilterPage : public QObject
{
    Q_OBJECT
public:
    TFilterPage(TTableForm *form, QWidget *page);

private:
    TTableForm *FForm;
    QWidget *FPage;
};
