#pragma once
// The 130 x 120 summary tile of an element: the symbol as the panel's large bold caption,
// the name at the top left, the atomic number and the mass right-aligned below. The table
// tab's hover tile and the list tab's tile of the selected element are both one of these.
#include "ui/uPanel.h"

class QLabel;
struct TElement;

class TElementTile : public TPanel
{
    Q_OBJECT
public:
    static constexpr int TileWidth = 130;
    static constexpr int TileHeight = 120;

    // A tile of TileWidth x TileHeight at (0, 0) of `parent`, named `name`, captioned "XX";
    // its labels are named "lbPName", "lbPAtNum" and "lbPMass" followed by `labelSuffix`.
    TElementTile(QWidget *parent, const QString &name, const QString &labelSuffix);

    QLabel *nameLabel() const { return FName; }
    QLabel *numberLabel() const { return FNumber; }
    QLabel *massLabel() const { return FMass; }

    // The element's symbol, name, atomic number and mass with its unit.
    void showElement(const TElement &element);
    // The tile's background and the text colour of its caption and labels; colours it has
    // already are not set again.
    void showColors(const QColor &background, const QColor &text);

private:
    QLabel *FName = nullptr;
    QLabel *FNumber = nullptr;
    QLabel *FMass = nullptr;
};
