#pragma once
// A raised panel with a caption, background and text colours and an integer tag.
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

signals:
    void clicked(QObject *sender);
    void mouseMoved(QObject *sender, Qt::KeyboardModifiers modifiers, int x, int y);
    void doubleClicked(QObject *sender);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int m_tag = 0;
};
