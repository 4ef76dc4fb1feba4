#pragma once
// The quantity dialog: appends an element of the list, with a quantity, to the end of the
// mass calculator's formula. Modal, created for one run.
#include "ui/uDecimalEdit.h"

#include <QDialog>

class QLabel;
class QPushButton;
struct TElement;

class TAddForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAddForm(QWidget *parent = nullptr);
    ~TAddForm() override;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr; // symbol to add
    QLabel *Label4 = nullptr; // element name
    QLabel *Label3 = nullptr;
    TDecimalSpinBox *Edit = nullptr; // whole numbers
    QPushButton *btnCancel = nullptr;
    QPushButton *btnOk = nullptr;

public slots:
    void FormCreate();
    void EditChange();
    void EditKeyPress(QChar key);
    void btnOkClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Runs the quantity dialog for the element and, for a quantity of 1 to 99, appends the
// symbol (followed by the quantity unless it is 1) to the calculator's formula; the
// calculator is created hidden when none exists. Returns the dialog's result.
int ShowAddForm(QWidget *parent, const QString &symbol, const QString &name);
int ShowAddForm(QWidget *parent, const TElement &element);
