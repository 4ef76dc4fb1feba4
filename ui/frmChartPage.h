#pragma once
#include <QObject>

class QWidget;
class TTableForm;

class TChartPage : public QObject
{
    Q_OBJECT
public:
    TChartPage(TTableForm *form, QWidget *page);

private:
    TTableForm *FForm;
    QWidget *FPage;
};
