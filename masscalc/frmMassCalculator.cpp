#include "masscalc/frmMassCalculator.h"

#include "base/uFormat.h"
#include "base/uSaveFile.h"
#include "masscalc/uFormula.h"
#include "text/ustrings.h"
#include "ui/uButtonGlyphs.h"
#include "ui/uContentScale.h"
#include "ui/uDialogs.h"
#include "ui/uToolWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>
#include <cmath>
#include <limits>

// Keeps the formula within MaxFormulaLength characters. An edit that would make it longer
// (a paste, a drop, a typed character at the limit, an added element) loses the end of
// what it inserted, as a line edit's maximum length does, and is remembered as cut so that
// the window can say so.
class TFormulaLengthValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const int excess = input.size() - MaxFormulaLength;
        if (excess <= 0)
            return Acceptable;
        // The inserted text ends at the cursor; the text before the edit was within the limit.
        int start = std::max(0, std::min(pos, int(input.size())) - excess);
        int count = excess;
        if (start + count > input.size())
            start = input.size() - count;
        if (start > 0 && input.at(start - 1).isHighSurrogate() && input.at(start).isLowSurrogate()) {
            --start; // never half a character
            ++count;
        }
        input.remove(start, count);
        pos = start;
        FCut = true;
        return Acceptable;
    }

    // True once after an edit was cut.
    bool takeCut() const
    {
        const bool cut = FCut;
        FCut = false;
        return cut;
    }

private:
    mutable bool FCut = false;
};

namespace {

TMassCalcForm *gMassCalcForm = nullptr;

// Room for the help, the formula, the report, the composition table and the amount row;
// well within a 1366 × 768 screen.
const QSize kCalculatorSize(660, 620);

// The largest mass the amount boxes take, in g; the mol box's limit follows from it.
constexpr double kMaxAmountMass = 1e30;

// A decimal box for the amounts: numbers written as everywhere in the program (the shortest
// general form), "." or "," read as the decimal separator, an exponent allowed; enough
// decimals that a small amount is not rounded away.
class TAmountBox : public QDoubleSpinBox
{
public:
    explicit TAmountBox(QWidget *parent) : QDoubleSpinBox(parent)
    {
        setDecimals(30);
        setRange(0.0, kMaxAmountMass);
        setSingleStep(1.0);
        setAlignment(Qt::AlignRight);
    }

    QString textFromValue(double value) const override { return FloatToStr(value); }

    double valueFromText(const QString &text) const override
    {
        double value = 0.0;
        parse(text, value);
        return value;
    }

    QValidator::State validate(QString &text, int &) const override
    {
        static const QRegularExpression shape(
            QStringLiteral("^\\s*[0-9]*([.,][0-9]*)?([eE][+-]?[0-9]*)?\\s*$"));
        if (!shape.match(text).hasMatch())
            return QValidator::Invalid;
        double value = 0.0;
        if (!parse(text, value))
            return QValidator::Intermediate;
        return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }

private:
    static bool parse(QString text, double &value)
    {
        text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        value = QLocale::c().toDouble(text, &ok);
        return ok && std::isfinite(value);
    }
};

const QColor kWarningRed(255, 0, 0);

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, int tag)
{
    auto *btn = new QPushButton(caption, parent);
    btn->setObjectName(QLatin1String(name));
    btn->setProperty("tag", tag);
    btn->setAutoDefault(false);
    return btn;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, bool bold = false)
{
    auto *lb = new QLabel(caption, parent);
    lb->setObjectName(QLatin1String(name));
    if (bold) {
        QFont f = lb->font();
        f.setBold(true);
        lb->setFont(f);
    }
    return lb;
}

// The report's lines as the memo holds them; none for an empty report.
QStringList reportLines(const QPlainTextEdit *memo)
{
    QStringList lines;
    const QTextDocument *doc = memo->document();
    if (doc->isEmpty())
        return lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

} // namespace

TMassCalcForm::TMassCalcForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMassCalculator"));
    setWindowTitle(tr("Masse Molaire"));
    // A tool window stays out of the task bar; fixed border with system menu and minimise box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kCalculatorSize); // until made: scaled below

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label1 = makeLabel(Panel1, "Label1",
                       tr("Type the formula of the molecule you want to have the molar mass \nthat way:"));
    Label2 = makeLabel(Panel1, "Label2", tr("For water:"));
    Label3 = makeLabel(Panel1, "Label3", QStringLiteral("H2O"), true);
    Label6 = makeLabel(Panel1, "Label6", tr("2 Hydrogen + 1 Oxygen"));
    Label4 = makeLabel(Panel1, "Label4", tr("For sodium chloridrate: "));
    Label5 = makeLabel(Panel1, "Label5", QStringLiteral("NaCl"), true);
    Label7 = makeLabel(Panel1, "Label7", tr("1 Sodium + 1 Chlorine"));
    Label8 = makeLabel(Panel1, "Label8", tr("Take care about the case!"));

    auto *help = new QGridLayout(Panel1);
    help->setContentsMargins(8, 4, 8, 4);
    help->setVerticalSpacing(2);
    help->addWidget(Label1, 0, 0, 1, 4);
    help->addWidget(Label2, 1, 0);
    help->addWidget(Label3, 1, 1);
    help->addWidget(Label6, 1, 2);
    help->addWidget(Label4, 2, 0);
    help->addWidget(Label5, 2, 1);
    help->addWidget(Label7, 2, 2);
    help->addWidget(Label8, 3, 0, 1, 4);
    help->setColumnStretch(3, 1);

    Label12 = makeLabel(this, "Label12", tr("&Formula:"));
    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    // The validator keeps the limit: a maximum length would cut a paste without a word.
    Edit->setMaxLength(std::numeric_limits<int>::max());
    FLengthValidator = new TFormulaLengthValidator(Edit);
    Edit->setValidator(FLengthValidator);
    Label12->setBuddy(Edit);
    cbGroups = new QCheckBox(tr("&Groups and hydrates"), this);
    cbGroups->setObjectName(QStringLiteral("cbGroups"));
    cbGroups->setToolTip(tr("Read brackets with a count, hydrate parts after a dot and a charge at the end"));
    btnGo = makeButton(this, "btnGo", tr("Analyse"), 33);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setUndoRedoEnabled(false);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Label9 = makeLabel(this, "Label9", tr("Result: "));
    Label11 = makeLabel(this, "Label11", QString(), true);
    Label11->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbResultWarning = makeLabel(this, "lbResultWarning", ustrings::rsformulaerrors(), true);
    {
        QPalette pal = lbResultWarning->palette();
        pal.setColor(QPalette::WindowText, kWarningRed);
        lbResultWarning->setPalette(pal);
    }
    lbResultWarning->hide();

    tbComposition = new QTableWidget(0, 5, this);
    tbComposition->setObjectName(QStringLiteral("tbComposition"));
    tbComposition->setAccessibleName(tr("Composition"));
    tbComposition->setHorizontalHeaderLabels(
        {tr("Symbol"), tr("Element"), tr("Atoms"), tr("Mass (g/mol)"), tr("Mass %")});
    tbComposition->verticalHeader()->hide();
    tbComposition->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbComposition->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbComposition->setSelectionMode(QAbstractItemView::SingleSelection);
    tbComposition->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column as wide as its caption and cells: the table scrolls sideways rather than clip.
    tbComposition->horizontalHeader()->setStretchLastSection(false);
    tbComposition->setFixedHeight(tbComposition->horizontalHeader()->sizeHint().height() +
                                  4 * tbComposition->verticalHeader()->defaultSectionSize() +
                                  2 * tbComposition->frameWidth());

    lbAmount = makeLabel(this, "lbAmount", tr("&Amount:"));
    sedAmountMass = new TAmountBox(this);
    sedAmountMass->setObjectName(QStringLiteral("sedAmountMass"));
    sedAmountMass->setToolTip(tr("Mass in g"));
    lbAmount->setBuddy(sedAmountMass);
    lbAmountMassUnit = makeLabel(this, "lbAmountMassUnit", tr("g"));
    sedAmountMoles = new TAmountBox(this);
    sedAmountMoles->setObjectName(QStringLiteral("sedAmountMoles"));
    sedAmountMoles->setToolTip(tr("Amount in mol"));
    sedAmountMoles->setAccessibleName(tr("Amount in mol"));
    lbAmountMolesUnit = makeLabel(this, "lbAmountMolesUnit", tr("mol"));
    lbFormulaUnits = makeLabel(this, "lbFormulaUnits", QString());
    lbFormulaUnits->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QDoubleSpinBox *box : {sedAmountMass, sedAmountMoles}) {
        box->setMinimumWidth(200); // 15 digits, a point and the arrows
        box->setEnabled(false);
    }
    btnSave = makeButton(this, "btnSave", tr("Save..."), 4);
    btnClear = makeButton(this, "btnClear", tr("Clear"), 32);
    btnClose = makeButton(this, "btnClose", tr("Close"), 6);

    auto *formulaRow = new QHBoxLayout;
    formulaRow->addWidget(Label12);
    formulaRow->addWidget(Edit, 1);
    formulaRow->addWidget(cbGroups);
    formulaRow->addWidget(btnGo);

    // The amount: grams and moles side by side, the formula units under them.
    auto *amountRow = new QGridLayout;
    amountRow->setVerticalSpacing(2);
    amountRow->addWidget(lbAmount, 0, 0);
    amountRow->addWidget(sedAmountMass, 0, 1);
    amountRow->addWidget(lbAmountMassUnit, 0, 2);
    amountRow->addWidget(sedAmountMoles, 0, 3);
    amountRow->addWidget(lbAmountMolesUnit, 0, 4);
    amountRow->addWidget(lbFormulaUnits, 1, 1, 1, 5);
    amountRow->setColumnStretch(5, 1);
    amountRow->setColumnMinimumWidth(2, 24);

    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(Label9);
    bottomRow->addWidget(Label11, 1);
    bottomRow->addWidget(btnSave);
    bottomRow->addWidget(btnClear);
    bottomRow->addWidget(btnClose);

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(8, 8, 8, 8);
    main->setSpacing(6);
    main->addWidget(Panel1);
    main->addLayout(formulaRow);
    main->addWidget(Memo, 1);
    main->addWidget(lbResultWarning); // takes room only while shown
    main->addWidget(tbComposition);
    main->addLayout(amountRow);
    main->addLayout(bottomRow);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    connect(Edit, &QLineEdit::textChanged, this, &TMassCalcForm::EditChange);
    Edit->installEventFilter(this);
    connect(btnGo, &QPushButton::clicked, this, &TMassCalcForm::btnGoClick);
    connect(btnSave, &QPushButton::clicked, this, &TMassCalcForm::btnSaveClick);
    connect(btnClear, &QPushButton::clicked, this, &TMassCalcForm::btnClearClick);
    connect(btnClose, &QPushButton::clicked, this, &TMassCalcForm::btnCloseClick);
    connect(Timer1, &QTimer::timeout, this, &TMassCalcForm::Timer1Timer);
    connect(sedAmountMass, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TMassCalcForm::sedAmountMassChange);
    connect(sedAmountMoles, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &TMassCalcForm::sedAmountMolesChange);

    ContentScale::fitFixedWindow(this, kCalculatorSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    FormCreate();
    Timer1->start();
}

TMassCalcForm::~TMassCalcForm()
{
    if (gMassCalcForm == this)
        gMassCalcForm = nullptr;
}

void TMassCalcForm::FormCreate()
{
    InitButtonGlyphs(this);
    btnGo->setEnabled(false);
}

void TMassCalcForm::AppendToFormula(const QString &text)
{
    // Half an element and its count would be another formula: what does not fit whole is
    // left out.
    if (Edit->text().size() + text.size() > MaxFormulaLength) {
        showFormulaCut();
        return;
    }
    Edit->setText(Edit->text() + text);
}

void TMassCalcForm::EditChange()
{
    btnGo->setEnabled(!Edit->text().isEmpty());
    // Said once the edit is over, not from inside it.
    if (FLengthValidator->takeCut())
        QMetaObject::invokeMethod(this, &TMassCalcForm::showFormulaCut, Qt::QueuedConnection);
}

void TMassCalcForm::showFormulaCut()
{
    Dialogs::information(this, QGuiApplication::applicationDisplayName(),
                         ustrings::rsformulacut().arg(MaxFormulaLength));
}

void TMassCalcForm::EditKeyPress(QChar key)
{
    if (key == QChar(13) && !Edit->text().isEmpty())
        btnGoClick();
}

bool TMassCalcForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            EditKeyPress(QChar(13));
        else if (!key->text().isEmpty())
            EditKeyPress(key->text().at(0));
    }
    return QWidget::eventFilter(watched, event);
}

void TMassCalcForm::btnGoClick()
{
    const QString formula = Edit->text();
    if (formula.isEmpty())
        return;
    const QByteArray bytes = formula.toUtf8();
    const bool reportHasLines = !Memo->document()->isEmpty();
    QStringList lines;
    double mass = 0.0;
    int errors = 0;
    QVector<TFormulaElementTotal> elements;
    if (cbGroups->isChecked()) {
        const TGroupedFormulaAnalysis analysis = AnalyseGroupedFormula(bytes, reportHasLines);
        lines = analysis.Lines + GroupedFormulaSummary(analysis);
        mass = analysis.MassTotal;
        errors = analysis.ErrorCount;
        elements = analysis.Elements;
    } else {
        const TFormulaAnalysis analysis = AnalyseFormula(bytes, reportHasLines);
        lines = analysis.Lines + FormulaSummary(analysis);
        mass = analysis.MassTotal;
        errors = analysis.ErrorCount;
        elements = FormulaElementTotals(analysis);
    }
    // The whole analysis as one text, added in one step.
    Memo->appendPlainText(lines.join(QLatin1Char('\n')));
    Label11->setText(FloatToStr(mass) + QStringLiteral(" g/mol"));
    lbResultWarning->setVisible(errors > 0);
    showComposition(elements, mass);
}

void TMassCalcForm::showComposition(const QVector<TFormulaElementTotal> &elements, double molarMass)
{
    const QVector<TCompositionRow> rows = FormulaComposition(elements);
    const TElement *table = ElementTable();
    tbComposition->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const TCompositionRow &row = rows[r];
        const TElement &element = table[row.Number - 1];
        // Shares to two decimals: they add up to 100 within that rounding.
        const QString texts[] = {element.ShortName.trimmed(), element.Name, QString::number(row.Count),
                                 FloatToStr(row.Mass), FloatToStr(std::round(row.Percent * 100.0) / 100.0)};
        for (int c = 0; c < 5; ++c) {
            auto *item = new QTableWidgetItem(texts[c]);
            if (c >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tbComposition->setItem(r, c, item);
        }
    }
    FMolarMass = rows.isEmpty() || !std::isfinite(molarMass) ? 0.0 : molarMass;
    updateAmount();
}

void TMassCalcForm::updateAmount()
{
    const bool haveResult = FMolarMass > 0.0;
    sedAmountMass->setEnabled(haveResult);
    sedAmountMoles->setEnabled(haveResult);
    if (!haveResult) {
        lbFormulaUnits->clear();
        return;
    }
    {
        // A mass within its box's limit is always an amount within this one.
        const QSignalBlocker block(sedAmountMoles);
        sedAmountMoles->setMaximum(kMaxAmountMass / FMolarMass);
    }
    double moles = 0.0;
    if (FAmountFromMoles) {
        moles = sedAmountMoles->value();
        const QSignalBlocker block(sedAmountMass);
        sedAmountMass->setValue(MassFromAmount(moles, FMolarMass));
    } else {
        moles = AmountFromMass(sedAmountMass->value(), FMolarMass);
        const QSignalBlocker block(sedAmountMoles);
        sedAmountMoles->setValue(moles);
    }
    lbFormulaUnits->setText(ustrings::rsformulaunits().arg(FloatToStr(FormulaUnits(moles))));
}

void TMassCalcForm::sedAmountMassChange()
{
    FAmountFromMoles = false;
    updateAmount();
}

void TMassCalcForm::sedAmountMolesChange()
{
    FAmountFromMoles = true;
    updateAmount();
}

void TMassCalcForm::btnClearClick()
{
    Memo->clear();
    Edit->clear();
    Label11->clear();
    lbResultWarning->hide();
    tbComposition->setRowCount(0);
    for (QDoubleSpinBox *box : {sedAmountMass, sedAmountMoles}) {
        const QSignalBlocker block(box);
        box->setValue(0.0);
    }
    FAmountFromMoles = false;
    FMolarMass = 0.0;
    updateAmount();
}

void TMassCalcForm::btnSaveClick()
{
    const QString fileName = Dialogs::saveFileName(this, tr("Save file as"), QString(),
                                                   tr("Texte (*.txt);;Tout (*.*)"), QStringLiteral("txt"));
    if (fileName.isEmpty())
        return;
    if (!Dialogs::confirmOverwrite(this, fileName))
        return;

    QByteArray text;
    for (const QString &line : reportLines(Memo)) {
        text += line.toUtf8();
        text += '\n';
    }
    QString why;
    if (!SaveFileContents(fileName, text, &why))
        Dialogs::error(this, ustrings::rsError(), ustrings::ersavereport().arg(fileName, why));
}

void TMassCalcForm::btnCloseClick()
{
    close();
    if (gMassCalcForm == this)
        gMassCalcForm = nullptr;
    // Later: this runs inside the button's click.
    deleteLater();
}

void TMassCalcForm::Timer1Timer()
{
    if (Label8->palette().color(QPalette::WindowText) == kWarningRed) {
        Label8->setPalette(QPalette()); // back to the inherited colour
    } else {
        QPalette pal = Label8->palette();
        pal.setColor(QPalette::WindowText, kWarningRed);
        Label8->setPalette(pal);
    }
}

TMassCalcForm *MassCalculator()
{
    return gMassCalcForm;
}

TMassCalcForm *EnsureMassCalculator()
{
    if (!gMassCalcForm) {
        gMassCalcForm = new TMassCalcForm;
        // Owned by the application: released when it quits.
        TMassCalcForm *form = gMassCalcForm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [form] { delete form; });
    }
    return gMassCalcForm;
}

void ToggleMassCalculator()
{
    ShowOrHideToolWindow(EnsureMassCalculator());
}
