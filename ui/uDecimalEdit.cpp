#include "ui/uDecimalEdit.h"

#include "base/uQtCompat.h"

#include <QLineEdit>
#include <QLocale>
#include <QVariant>

#include <algorithm>

namespace {

const char *const kMarkProperty = "inputProblem";
const char *const kOwnToolTipProperty = "inputOwnToolTip";

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

} // namespace

void MarkInput(QWidget *control, const QString &problem)
{
    if (!control)
        return;
    const bool marked = !InputMark(control).isEmpty();
    if (problem.isEmpty()) {
        if (!marked)
            return;
        control->setProperty(kMarkProperty, QString());
        control->setToolTip(control->property(kOwnToolTipProperty).toString());
        control->setStyleSheet(QString());
        return;
    }
    if (!marked)
        control->setProperty(kOwnToolTipProperty, control->toolTip());
    control->setProperty(kMarkProperty, problem);
    control->setToolTip(problem);
    // The class selector keeps the frame off the child widgets (a spin box's text field).
    control->setStyleSheet(QStringLiteral(".%1 { border: 2px solid rgb(255, 0, 0); }")
                               .arg(QLatin1String(control->metaObject()->className())));
}

QString InputMark(const QWidget *control)
{
    return control ? control->property(kMarkProperty).toString() : QString();
}

TDecimalSpinBox::TDecimalSpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, &TDecimalSpinBox::refreshMark);
    // The box rewrites its text with the text field's signals blocked (a new value, the
    // end of editing): the mark follows these too.
    connect(this, &QAbstractSpinBox::editingFinished, this, &TDecimalSpinBox::refreshMark);
    connect(this, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &TDecimalSpinBox::refreshMark);
}

TDecimalSpinBox::~TDecimalSpinBox()
{
    // A box hidden as it goes gives up a text it cannot take and signals it: not to itself.
    lineEdit()->disconnect(this);
    disconnect(this, nullptr, this, nullptr);
}

bool TDecimalSpinBox::ParseNumber(const QString &text, double &value, int *fractionDigits)
{
    int i = 0, end = text.size();
    while (i < end && text.at(i).unicode() <= ' ')
        ++i;
    while (end > i && text.at(end - 1).unicode() <= ' ')
        --end;
    QString number;
    if (i < end && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        number += text.at(i++);
    int digits = 0, fraction = -1;
    for (; i < end; ++i) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            number += c;
            ++digits;
            if (fraction >= 0)
                ++fraction;
        } else if (isSeparator(c) && fraction < 0) {
            number += QLatin1Char('.');
            fraction = 0;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    bool ok = false;
    value = number.toDouble(&ok); // the C locale: "." before the decimals
    if (fractionDigits)
        *fractionDigits = std::max(fraction, 0);
    return ok;
}

QString TDecimalSpinBox::problemOf(const QString &text) const
{
    double v = 0;
    int fraction = 0;
    if (!ParseNumber(text, v, &fraction))
        return tr("\"%1\" is not a number: type digits, with \".\" or \",\" before the decimals")
            .arg(text.trimmed());
    if (fraction > decimals())
        return decimals() == 0 ? tr("Type a whole number")
                               : tr("Digits after the decimal separator: at most %1").arg(decimals());
    if (v < minimum() || v > maximum())
        return tr("The value must lie between %1 and %2")
            .arg(textFromValue(minimum()), textFromValue(maximum()));
    return QString();
}

QString TDecimalSpinBox::textProblem() const
{
    return problemOf(lineEdit()->text());
}

void TDecimalSpinBox::setOuterMark(const QString &problem)
{
    if (problem == FOuterMark)
        return;
    FOuterMark = problem;
    refreshMark();
}

void TDecimalSpinBox::refreshMark()
{
    const QString own = textProblem();
    MarkInput(this, own.isEmpty() ? FOuterMark : own);
}

QValidator::State TDecimalSpinBox::validate(QString &text, int &pos) const
{
    Q_UNUSED(pos)
    // The separator typed is shown as the language writes it (same length: the cursor stays).
    const QChar point = DecimalPoint(locale());
    for (QChar &c : text)
        if (isSeparator(c) && c != point)
            c = point;
    return problemOf(text).isEmpty() ? QValidator::Acceptable : QValidator::Intermediate;
}

double TDecimalSpinBox::valueFromText(const QString &text) const
{
    double v = 0;
    return ParseNumber(text, v) ? v : value();
}

void TDecimalSpinBox::fixup(QString &text) const
{
    double v = 0;
    if (!ParseNumber(text, v))
        return; // the box shows the value in force again
    text = textFromValue(std::clamp(v, minimum(), maximum()));
}
