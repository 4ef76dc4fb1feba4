#include "ui/uElementTile.h"

#include "data/uElements.h"
#include "data/uProperties.h"

#include <QLabel>

TElementTile::TElementTile(QWidget *parent, const QString &name, const QString &labelSuffix)
    : TPanel(parent, name)
{
    resize(TileWidth, TileHeight);
    setCaption(QStringLiteral("XX"));
    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setPixelSize(18);
    setFont(captionFont);

    auto label = [this, &labelSuffix](const char *base, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(base) + labelSuffix);
        // The normal font, not the tile's large bold one.
        QFont normal = l->font();
        normal.setBold(false);
        normal.setPixelSize(12);
        l->setFont(normal);
        l->adjustSize();
        return l;
    };
    // Fixed boxes as high as their line: the name from its left edge to the tile's right,
    // the number and the mass right-aligned up to x = 47 and x = 109. A new text then needs
    // no new size or place (and the boxes scale with the tile).
    FName = label("lbPName", QStringLiteral("(...)"));
    FName->setGeometry(7, 7, TileWidth - 7, FName->height());
    FNumber = label("lbPAtNum", QStringLiteral("0"));
    FNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FNumber->setGeometry(0, 66, 47, FNumber->height());
    FMass = label("lbPMass", QStringLiteral("0 U"));
    FMass->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FMass->setGeometry(0, 99, 109, FMass->height());
}

void TElementTile::showElement(const TElement &element)
{
    setCaption(element.ShortName);
    FName->setText(element.Name);
    FNumber->setText(QString::number(element.Number));
    FMass->setText(PropertyTextWithUnit(element, prMass));
}

void TElementTile::showColors(const QColor &background, const QColor &text)
{
    if (color() != background || fontColor() != text)
        setColors(background, text);
    for (QLabel *l : {FName, FNumber, FMass}) {
        if (l->palette().color(QPalette::WindowText) == text)
            continue;
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, text);
        l->setPalette(pal);
    }
}
