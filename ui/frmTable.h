#pragma once
// The main window: five tabs, the periodic table on the first, and the menus.
// The "List", "Filters" and "Charts" tabs are run by their own page objects
// (TListPage, TFilterPage, TChartPage); the window creates them and calls into them.
#include <QMainWindow>

class QTabWidget;
class QWidget;
class TListPage;
class TFilterPage;
class TChartPage;

class TTableForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TTableForm(QWidget *parent = nullptr);
    ~TTableForm() override;

    QTabWidget *PageControl1 = nullptr;
    QWidget *tsTable = nullptr;
    QWidget *tsList = nullptr;
    QWidget *tsElemDB = nullptr;
    QWidget *TabSheet1 = nullptr; // "Charts"
    QWidget *TabSheet2 = nullptr; // "Filters"

    TListPage *listPage() const { return FListPage; }
    TFilterPage *filterPage() const { return FFilterPage; }
    TChartPage *chartPage() const { return FChartPage; }

public slots:
    void FormCreate();
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TListPage *FListPage = nullptr;
    TFilterPage *FFilterPage = nullptr;
    TChartPage *FChartPage = nullptr;
    bool FShown = false;
};
