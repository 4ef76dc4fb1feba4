#pragma once
// A raised panel with a caption, background and text colours and an integer tag. A panel
// that can take the keyboard focus shows it with a 2-pixel frame just inside its border,
// black or white, whichever stands out more from its background.
#include <QColor>
#include <QLabel>

class QPainter;

class TPanel : public QLabel
{
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr, const QString &name = QString());

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    QColor color() const;
    void setColor(const QColor &background);
    QColor fontColor() const;
    void setFontColor(const QColor &foreground);
    // Both colours in one palette change (setColor then setFontColor makes two).
    void setColors(const QColor &background, const QColor &foreground);

signals:
    void clicked(QObject *sender);
    void mouseMoved(QObject *sender, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // The 2-pixel keyboard focus frame inside the border.
    void paintFocusFrame(QPainter &painter);

private:
    int m_tag = 0;
};

// An element cell of the periodic table: the symbol as the caption, the atomic number (the
// tag) small in the top left corner, optionally a short value line under the symbol, and
// two marks of the table's search painted over the cell's colours, which stay as they are:
// a dimming veil for a cell that does not match, and the focus frame for the current match.
class TElementCell : public TPanel
{
    Q_OBJECT
public:
    explicit TElementCell(QWidget *parent = nullptr, const QString &name = QString());

    // The line under the symbol; empty shows none and centres the symbol.
    QString valueText() const { return m_valueText; }
    void setValueText(const QString &text);
    bool isDimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed);
    bool isCurrentMatch() const { return m_currentMatch; }
    void setCurrentMatch(bool current);

    // The veil of a dimmed cell: the colour of the page behind the cells, mostly opaque.
    static QColor dimColor(const QColor &page);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_valueText;
    bool m_dimmed = false;
    bool m_currentMatch = false;
};
