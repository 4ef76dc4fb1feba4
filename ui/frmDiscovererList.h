#pragma once
// The discoverer list: every person credited with discovering an element, and for the
// chosen name the elements credited to it, with a link to the person's article.
#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TDiscovererListForm : public QWidget
{
    Q_OBJECT
public:
    explicit TDiscovererListForm(QWidget *parent = nullptr);
    ~TDiscovererListForm() override;

    QListWidget *lbDiscoverer = nullptr;
    QLabel *lblDiscoName = nullptr;
    QLabel *Label1 = nullptr;
    QPlainTextEdit *memElements = nullptr;
    QPushButton *btnWikipedia = nullptr;
    QPushButton *btnClose = nullptr;

    // The article address of the name shown in lblDiscoName.
    QString ArticleAddress() const;

public slots:
    void FormCreate();
    void lbDiscovererClick();
    void btnWikipediaClick();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Makes the name list as wide as its longest name, with room for the scroll bar.
    void fitNameList();
};

// The elements credited to `name` (exact, case-sensitive match of one comma-separated field
// of Discoverer), one line "Name (Symbol) in Year" per match, in atomic-number order.
QStringList DiscoveredElementLines(const QString &name);

// The one discoverer window, null while none exists.
extern TDiscovererListForm *DiscovererListForm;

// The Tools menu's "Discoverer list": creates and shows the window on first use, otherwise
// brings it to the front when it is hidden or covered, and hides it when it is in front.
void ToggleDiscovererList();
