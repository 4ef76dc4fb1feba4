#pragma once
// The comparison window: two to four elements side by side, one row per fact and property,
// the highest known value of each numeric row in bold with a marker. One window, made on
// first use and re-used for every comparison; it is not modal.
#include "data/uCompare.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

class TCompareForm : public QWidget
{
    Q_OBJECT
public:
    explicit TCompareForm(QWidget *parent = nullptr);
    ~TCompareForm() override;

    QLabel *lbCompareLegend = nullptr;
    QTableWidget *tvCompare = nullptr;
    QPushButton *btnClose = nullptr;

    // Shows the elements with the atomic numbers `numbers`, one column each in that order,
    // and sizes the window to the table as far as its screen allows. Returns false and
    // changes nothing unless they are 2 to 4 distinct elements.
    bool SetElements(const QVector<int> &numbers);
    // The comparison shown.
    const TCompareTable &Table() const { return FTable; }

public slots:
    void btnCloseClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillTable();
    TCompareTable FTable;
};

// The one comparison window, null while none exists.
extern TCompareForm *CompareForm;

// Shows `numbers` compared in the one comparison window, made on first use, and brings it
// to the front. Returns the window, or null (and shows nothing) when the elements cannot
// be compared.
TCompareForm *ShowCompare(const QVector<int> &numbers);
