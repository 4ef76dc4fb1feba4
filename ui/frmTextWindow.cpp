#include "ui/frmTextWindow.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// Lines longer than this are not measured to their end: the box wraps nothing and scrolls.
constexpr int MeasuredChars = 400;

QScreen *screenOf(const QWidget *parent)
{
    if (parent && parent->window()->windowHandle())
        return parent->window()->windowHandle()->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

TTextWindow::TTextWindow(QWidget *parent, const QString &title, const QString &text) : QDialog(parent)
{
    setObjectName(QStringLiteral("TextWindow"));
    setWindowTitle(title);
    setSizeGripEnabled(true);

    mmText = new QPlainTextEdit(this);
    mmText->setObjectName(QStringLiteral("mmText"));
    mmText->setReadOnly(true);
    mmText->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmText->setUndoRedoEnabled(false);
    mmText->setPlainText(text);

    bbButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    bbButtons->setObjectName(QStringLiteral("bbButtons"));
    btnOk = bbButtons->button(QDialogButtonBox::Ok);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    connect(bbButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mmText);
    layout->addWidget(bbButtons);

    const QScreen *screen = screenOf(parent);
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    resize(fittingSize(text, available));
    // Centred on the screen: a window as large as the screen allows has no room to sit
    // over its parent.
    move(available.center() - rect().center());
}

QSize TTextWindow::fittingSize(const QString &text, const QRect &available) const
{
    // The longest line by its characters, measured once; tabs count as a tab stop.
    int lines = 0, longest = 0, longestStart = 0, start = 0;
    const int n = text.size();
    for (int i = 0; i <= n; ++i) {
        if (i == n || text.at(i) == QLatin1Char('\n')) {
            if (i > start || i < n)
                ++lines;
            if (i - start > longest) {
                longest = i - start;
                longestStart = start;
            }
            start = i + 1;
        }
    }
    const QFontMetrics fm(mmText->font());
    QString sample = text.mid(longestStart, qMin(longest, MeasuredChars));
    const int tabs = int(sample.count(QLatin1Char('\t')));
    sample.remove(QLatin1Char('\t'));
    const int textWidth = fm.horizontalAdvance(sample) + tabs * int(mmText->tabStopDistance());
    const int textHeight = qMax(1, lines) * fm.lineSpacing();

    // Room taken besides the text: the box's frame and margins, a scroll bar each way, the
    // layout's margins and the button row.
    const QMargins m = layout()->contentsMargins();
    const int bar = mmText->verticalScrollBar()->sizeHint().width();
    const int frame = 2 * mmText->frameWidth() + 2 * int(mmText->document()->documentMargin());
    const int w = textWidth + frame + bar + m.left() + m.right() + fm.averageCharWidth();
    const int h = textHeight + frame + bar + m.top() + m.bottom() + layout()->spacing() +
                  bbButtons->sizeHint().height();

    // The window frame the window manager adds is not known before showing: keep a margin.
    const QSize most = available.size() * 9 / 10;
    const QSize least(qMin(320, most.width()), qMin(160, most.height()));
    return QSize(std::clamp(w, least.width(), most.width()), std::clamp(h, least.height(), most.height()));
}
