#pragma once
// The "Elements database" tab: every element with every field, sortable by any column.
#include <QObject>
#include <QVector>
#include <Qt>

class QCheckBox;
class QPushButton;
class QTableWidget;
class QWidget;

class TElemDBPage : public QObject
{
    Q_OBJECT
public:
    // Builds the controls on `page`; `form` (the main window) owns the page object and
    // parents its dialogs.
    TElemDBPage(QWidget *form, QWidget *page);

    QTableWidget *tvElemDB = nullptr;
    QCheckBox *cbDBApplyFilters = nullptr;
    QPushButton *btnDBCopy = nullptr;
    QPushButton *btnDBExportCSV = nullptr;

    // Atomic numbers of the rows, top to bottom.
    QVector<int> VisibleNumbers() const { return FRows; }
    // Whether the rows have been built: that waits until the tab is first shown.
    bool IsFilled() const { return FFilled; }
    int SortColumn() const { return FSortColumn; }
    Qt::SortOrder SortOrder() const { return FSortOrder; }

public slots:
    // Rebuilds the rows from the element list, the filters (when applied) and the order.
    void RefreshElemDB();
    void tvElemDBHeaderClick(int column);
    void cbDBApplyFiltersChange();
    void btnDBCopyClick();
    void btnDBExportCSVClick();
    // Asks for the element of the current row to be opened on the "List" tab
    // (elementRequested).
    void tvElemDBOpenRow();

signals:
    // The element of this atomic number is to be shown in the list.
    void elementRequested(int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVector<int> selectedNumbers() const;

    QWidget *FForm;
    QWidget *FPage;
    QVector<int> FRows;
    bool FFilled = false;
    int FSortColumn = 0;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};
