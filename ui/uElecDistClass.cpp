#include "ui/uElecDistClass.h"

#include "base/uDebug.h"

#include <QPainter>
#include <cmath>

namespace {
const QColor kShellColor(Qt::black);
const QColor kNucleusColor(128, 0, 0);
const QColor kElectronColor(0, 0, 255);
constexpr int kDotSize = 11;
constexpr int kMaxText = 255;
} // namespace

TShape::TShape(QWidget *parent, const QColor &color, const QColor &pen, const QColor &brush)
    : QWidget(parent), FColor(color), FPen(pen), FBrush(brush)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(FPen, 1));
    if (FBrush.isValid())
        p.setBrush(FBrush);
    else
        p.setBrush(Qt::NoBrush);
    // A circle of the smaller side, centred, kept inside the widget by half a pen width.
    const int side = qMin(width(), height());
    QRectF r((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

TElecDistDisplay::TElecDistDisplay(QWidget *owner) : QObject(owner), ParentControl(owner)
{
    setObjectName(QStringLiteral("ElecDistDisplay"));
    const int w = owner->width();
    const int h = owner->height();
    QRect r;
    if (h < w) {
        const int s = h - 45;
        r = QRect((w - s) / 2, 30, s, s);
    } else {
        const int s = w - 40;
        r = QRect(25, (h - s) / 2, s, s);
    }
    // Outermost first, so that each inner circle lies above the ones around it.
    for (int k = 7; k >= 1; --k) {
        auto *shell = new TShape(owner, kShellColor, kShellColor, QColor());
        shell->setObjectName(QStringLiteral("Shell%1").arg(k));
        shell->setAccessibleName(tr("Electron shell %1").arg(k));
        shell->setGeometry(r);
        shell->show();
        Shells[k] = shell;
        if (k > 1)
            r = QRect(r.left() + 17, r.top() + 17, r.width() - 34, r.height() - 34);
    }
    r = QRect(r.left() + 20, r.top() + 20, r.width() - 40, r.height() - 40);
    Nucleus = new TShape(owner, kNucleusColor, kNucleusColor, kNucleusColor);
    Nucleus->setObjectName(QStringLiteral("Nucleus"));
    Nucleus->setAccessibleName(tr("Nucleus"));
    Nucleus->setGeometry(r);
    Nucleus->show();
}

QPoint TElecDistDisplay::DotPosition(const QRect &shell, int k, int n)
{
    const double pi = std::acos(-1.0);
    const double a = 2.0 * pi * k / n + pi / 2.0;
    const int d = shell.width();
    const int e = shell.height();
    // nearbyint rounds halves to the even neighbour.
    const int left = shell.left() + int(std::nearbyint(std::cos(a) * d / 2.0)) + d / 2 - 5;
    const int top = shell.top() + int(std::nearbyint(-std::sin(a) * d / 2.0)) + e / 2 - 5;
    return QPoint(left, top);
}

void TElecDistDisplay::freeElectrons()
{
    for (auto &shell : Electrons)
        for (QPointer<TShape> &dot : shell) {
            delete dot.data(); // the dots are ours to free; the parent only holds them
            dot = nullptr;
        }
}

void TElecDistDisplay::SetElecConf(const QString &conf)
{
    freeElectrons();
    ElecConf = conf.left(kMaxText);
    ExpandedConf = ExpandElecConf(ElecConf);
    if (!ElecConfToDist(ElecConf, Dist))
        ElecConf.clear();

    DebugWrite(QStringLiteral("Distribution is "), vlHigh);
    for (int c = 1; c <= 7; ++c)
        DebugLog(QString::number(Dist[c]) + QLatin1Char(' '), vlHigh);
    DebugFlush(vlHigh);

    for (int c = 1; c <= 7; ++c) {
        TShape *shell = Shells[c];
        shell->setVisible(Dist[c] != 0);
        const int n = Dist[c];
        if (n > MaxElectronsPerShell)
            DebugLog(QStringLiteral("W Shell %1 holds %2 electrons, only %3 are drawn")
                         .arg(c)
                         .arg(n)
                         .arg(MaxElectronsPerShell),
                     vlLow);
        const int shown = qMin(n, MaxElectronsPerShell);
        for (int k = 1; k <= shown; ++k) {
            const QPoint pos = DotPosition(shell->geometry(), k, n);
            DebugLog(QStringLiteral("Showing electron %1 on layer %2 at coord %3, %4")
                         .arg(k)
                         .arg(c)
                         .arg(pos.y())
                         .arg(pos.x()),
                     vlHigh);
            auto *dot = new TShape(ParentControl, kElectronColor, kElectronColor, kElectronColor);
            dot->setObjectName(QStringLiteral("Electron%1_%2").arg(c).arg(k));
            dot->setGeometry(pos.x(), pos.y(), kDotSize, kDotSize);
            dot->show();
            Electrons[c][k] = dot;
        }
    }
}
