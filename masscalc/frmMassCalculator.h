#pragma once
// The molar mass calculator window: a formula edit, the analysis report in one of two
// grammars (plain, or with groups and hydrates), the last result's composition and the
// amount of it in a mass, saving and clearing the report. At most one exists; it is created on first use and
// owned by the application (no parent widget). Its frame's close box only hides it; "Close" destroys it.
#include <QVector>
#include <QWidget>

struct TFormulaElementTotal;
class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class TFormulaLengthValidator;

class TMassCalcForm : public QWidget
{
    Q_OBJECT
public:
    explicit TMassCalcForm(QWidget *parent = nullptr);
    ~TMassCalcForm() override;

    // Appends text at the end of the formula (the quantity dialog). Text that does not fit
    // whole within MaxFormulaLength is left out, with a message.
    void AppendToFormula(const QString &text);

    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label12 = nullptr;
    QLineEdit *Edit = nullptr;
    QCheckBox *cbGroups = nullptr; // off: the plain grammar; on: groups, hydrates and charges
    QPlainTextEdit *Memo = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label11 = nullptr;             // the mass of the last analysis, in g/mol
    QLabel *lbResultWarning = nullptr;     // shown when that analysis reported errors
    QTableWidget *tbComposition = nullptr; // each element of the last result and its mass share
    QLabel *lbAmount = nullptr;
    QDoubleSpinBox *sedAmountMass = nullptr; // g of the last result's substance
    QLabel *lbAmountMassUnit = nullptr;
    QDoubleSpinBox *sedAmountMoles = nullptr; // the same amount in mol
    QLabel *lbAmountMolesUnit = nullptr;
    QLabel *lbFormulaUnits = nullptr; // the same amount in formula units
    QPushButton *btnGo = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnClear = nullptr;
    QPushButton *btnClose = nullptr;
    QTimer *Timer1 = nullptr;

public slots:
    void FormCreate();
    void EditChange();
    void EditKeyPress(QChar key);
    void btnGoClick();
    void btnClearClick();
    void btnSaveClick();
    void btnCloseClick();
    void Timer1Timer();
    void sedAmountMassChange();
    void sedAmountMolesChange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tells that the formula was cut to MaxFormulaLength characters.
    void showFormulaCut();
    // Shows the composition of a new result of `molarMass` g/mol.
    void showComposition(const QVector<TFormulaElementTotal> &elements, double molarMass);
    // Brings the amount boxes and the formula units in line with the box typed in last.
    void updateAmount();

    TFormulaLengthValidator *FLengthValidator = nullptr;
    double FMolarMass = 0.0;       // of the last result; 0 when there is none
    bool FAmountFromMoles = false; // the mol box was typed in last, rather than the g box
};

// The one calculator window, null while none exists.
TMassCalcForm *MassCalculator();

// The calculator, created hidden when none exists yet.
TMassCalcForm *EnsureMassCalculator();

// The Tools menu's "Mass calculator": creates and shows the calculator on first use,
// otherwise shows it (brought to the front) or hides it.
void ToggleMassCalculator();
