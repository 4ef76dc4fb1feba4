#pragma once
// A raised panel with a caption, background and text colours and an integer tag. A panel
// that can take the keyboard focus shows it with a 2-pixel frame just inside its border,
// black or white, whichever stands out more from its background.
#include <QColor>
#include <QLabel>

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

private:
    int m_tag = 0;
};
