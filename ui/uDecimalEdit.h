#pragma once
// Number boxes that read "." and "," alike as the decimal separator in every language and
// show the language's own, and the red frame that marks an entry not taken as it stands.
#include <QDoubleSpinBox>

class QWidget;

// Marks an input control: a red frame and the problem as its tooltip; an empty problem
// removes the mark (and gives the control its own tooltip back).
void MarkInput(QWidget *control, const QString &problem);
// The problem the control is marked with, empty when it is not marked.
QString InputMark(const QWidget *control);

// A decimal spin box whose typed text is never cut short: every character typed stays in
// the box. A text that is not a number within the limits and the decimals of the box is
// kept and the box marked with the reason until the text is corrected; when editing ends,
// a number with too many decimals is rounded and one outside the limits is brought to the
// nearest limit, anything else gives way to the value in force.
class TDecimalSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit TDecimalSpinBox(QWidget *parent = nullptr);
    ~TDecimalSpinBox() override;

    // Reads a number with "." or "," as the decimal separator and an optional sign,
    // blanks around it allowed; `fractionDigits` gets the count of digits after the
    // separator. False when the text is no such number.
    static bool ParseNumber(const QString &text, double &value, int *fractionDigits = nullptr);

    // Why the text in the box is not taken as it stands; empty when it is.
    QString textProblem() const;
    // A mark set from outside (a bound not applied yet, for example); shown while the
    // text itself is fine.
    void setOuterMark(const QString &problem);
    QString outerMark() const { return FOuterMark; }
    // Marks the box after its text changed while its signals were blocked (the box follows
    // typing, editing's end and value changes by itself).
    void refreshMark();

    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &text) const override;

private:
    QString problemOf(const QString &text) const;

    QString FOuterMark;
};
