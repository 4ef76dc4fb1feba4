#pragma once
// A modal window that shows a long text, such as the filter dump of the debug menu: the text
// is set in one step into a read-only, scrollable box, and the window, resizable, opens at
// the size of its text as far as the screen it opens on allows, with its OK button in view.
#include <QDialog>

class QDialogButtonBox;
class QPlainTextEdit;
class QPushButton;

class TTextWindow : public QDialog
{
    Q_OBJECT
public:
    TTextWindow(QWidget *parent, const QString &title, const QString &text);

    QPlainTextEdit *mmText = nullptr;
    QDialogButtonBox *bbButtons = nullptr;
    QPushButton *btnOk = nullptr;

private:
    // The size that shows the whole text, within `available`.
    QSize fittingSize(const QString &text, const QRect &available) const;
};
