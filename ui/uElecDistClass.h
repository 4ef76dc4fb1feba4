#pragma once
// The electron shell diagram of the details page: a maroon nucleus inside seven concentric
// shell circles, one blue dot per electron spaced evenly around its shell. It is not a
// widget itself: it places circle widgets on the parent given at creation, which owns them.
#include "data/uElecConf.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>

// A circle: outline in the pen colour, filled with the brush colour unless that is invalid
// (clear). Never takes the mouse, so the page below stays reachable.
class TShape : public QWidget
{
    Q_OBJECT
public:
    TShape(QWidget *parent, const QColor &color, const QColor &pen, const QColor &brush);

    QColor color() const { return FColor; } // the control's own colour
    QColor penColor() const { return FPen; }
    QColor brushColor() const { return FBrush; } // invalid: not filled

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor FColor;
    QColor FPen;
    QColor FBrush;
};

constexpr int MaxElectronsPerShell = 32;

// Index [shell 1..7][electron 1..32]; null where no dot exists.
using TElectronicCloud = std::array<std::array<QPointer<TShape>, MaxElectronsPerShell + 1>, 8>;

class TElecDistDisplay : public QObject
{
    Q_OBJECT
public:
    // Lays out the shells and the nucleus from the owner's size at this moment.
    explicit TElecDistDisplay(QWidget *owner);

    // Replaces every electron dot by those of `conf` (abbreviated or full configuration).
    void SetElecConf(const QString &conf);

    // Top-left corner (x = left, y = top) of the dot of electron k of n on a shell circle.
    static QPoint DotPosition(const QRect &shell, int k, int n);

    TElecDist Dist{}; // electrons per shell of the current configuration
    QString ElecConf; // the configuration last given; empty when it could not be counted
    TShape *Nucleus = nullptr;
    std::array<TShape *, 8> Shells{}; // 1 innermost .. 7
    TElectronicCloud Electrons;
    QString ExpandedConf; // full form of ElecConf
    QWidget *ParentControl = nullptr;

private:
    void freeElectrons();
};
