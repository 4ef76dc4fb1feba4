#include "masscalc/frmAdd.h"

#include "data/uElements.h"
#include "masscalc/frmMassCalculator.h"
#include "ui/uButtonGlyphs.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TAddForm::TAddForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdd"));
    setWindowTitle(tr("Ajouter"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    Label1 = new QLabel(tr("Adding the following element:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label3 = new QLabel(tr("Quantity:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit = new TDecimalSpinBox(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setDecimals(0);
    Edit->setRange(0, 100);
    Edit->setValue(0);
    Label3->setBuddy(Edit);

    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setProperty("tag", 23);
    btnCancel->setAutoDefault(false);
    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setProperty("tag", 22);
    btnOk->setDefault(true);

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label4, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Edit, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnOk);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The spin box signals only value changes; clearing its text must disable OK too.
    if (auto *text = Edit->findChild<QLineEdit *>())
        connect(text, &QLineEdit::textChanged, this, &TAddForm::EditChange);
    connect(Edit, &QDoubleSpinBox::textChanged, this, &TAddForm::EditChange);
    Edit->installEventFilter(this);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, &TAddForm::btnOkClick);

    FormCreate();
    EditChange();

    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TAddForm::~TAddForm()
{
    // Hidden while the dialog goes, the quantity box gives up a text it cannot take and
    // signals the change: by then this form is no longer one to run EditChange on.
    if (auto *text = Edit->findChild<QLineEdit *>())
        text->disconnect(this);
    Edit->disconnect(this);
}

void TAddForm::FormCreate()
{
    InitButtonGlyphs(this);
}

void TAddForm::EditChange()
{
    // A quantity the box marks (not a whole number, beyond the limits) is not taken: OK
    // waits until it is corrected, so that it is neither rounded nor lost.
    btnOk->setEnabled(!Edit->text().trimmed().isEmpty() && Edit->textProblem().isEmpty());
}

void TAddForm::EditKeyPress(QChar key)
{
    if (key == QChar(13) && btnOk->isEnabled())
        btnOkClick();
}

bool TAddForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Handled here, so the default button does not run the addition a second time.
            EditKeyPress(QChar(13));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAddForm::btnOkClick()
{
    double typed = 0;
    if (!TDecimalSpinBox::ParseNumber(Edit->text(), typed) || !Edit->textProblem().isEmpty())
        return; // the box shows why
    const int quantity = int(typed);
    if (quantity >= 1 && quantity <= 99) {
        const QString symbol = Label2->text();
        // The count is written from the number, so "01" cannot become a stray digit.
        EnsureMassCalculator()->AppendToFormula(quantity == 1 ? symbol : symbol + QString::number(quantity));
    }
    accept();
}

int ShowAddForm(QWidget *parent, const QString &symbol, const QString &name)
{
    TAddForm dialog(parent);
    dialog.Label2->setText(symbol);
    dialog.Label4->setText(name);
    return dialog.exec();
}

int ShowAddForm(QWidget *parent, const TElement &element)
{
    return ShowAddForm(parent, element.ShortName.trimmed(), element.Name);
}
