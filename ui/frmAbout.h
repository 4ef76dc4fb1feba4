#pragma once
// The about box: name, version and build information, description, credits, licence, and
// links that open in the web browser.
#include <QDialog>
#include <QList>
#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;

class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    // Runs the box modally. Test seam as for the options dialog: while a driver is set, the
    // box is shown and handed to it instead; the driver closes it.
    int execute();
    using TDriver = std::function<void(TAboutBox *)>;
    static void setTestDriver(TDriver driver);

    QLabel *ProgramIcon = nullptr;
    QLabel *Label2 = nullptr; // the program's full name
    QLabel *lbFullVersion = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QLabel *lbBuild = nullptr;
    QPushButton *btnClose = nullptr;

    QLabel *lbDescription = nullptr;
    QLabel *Label1 = nullptr;  // compiler and library
    QLabel *Label18 = nullptr; // "Read the full license."

    // Every label that opens its caption when clicked, in tab order.
    QList<QLabel *> WebAddressLabels() const { return FLinks; }

public slots:
    void FormCreate();
    void btnCloseClick();
    void lbWebAddressClick(QObject *sender);
    void Label18Click();
    void lbWebAddressMouseEnter(QObject *sender);
    void lbWebAddressMouseLeave(QObject *sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *addPage(const char *name, const QString &caption);
    QLabel *addText(QWidget *page, const char *name, const QString &text);
    QLabel *addLink(QWidget *page, const char *name, const QString &address, bool bold = false);

    QList<QLabel *> FLinks;
};

// The Help menu's "About...": logs, runs a new box modally and destroys it.
void ShowAboutBox(QWidget *parent);

// The web page of the GNU General Public License.
extern const char *const GplAddress;
