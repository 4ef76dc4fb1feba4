#include "ui/frmAbout.h"

#include "base/uScreenFit.h"
#include "ui/uContentScale.h"

#include "base/uDebug.h"
#include "base/uUtils.h"
#include "base/uVersion.h"
#include "text/ustrings.h"
#include "ui/uButtonGlyphs.h"
#include "ui/uMainForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

const char *const GplAddress = "https://www.gnu.org/licenses/gpl.html";

namespace {

TAboutBox::TDriver gTestDriver;

// --- credits ---
// Only groups and projects are credited, never individual people. The contact address is
// the project's page; change it here when the project moves.
const char *const ProjectAddress = "https://quelvara.example.org/";
const char *const IconsAddress = "https://invent.kde.org/frameworks/oxygen-icons";
const char *const EncyclopediaAddress = "https://en.wikipedia.org/wiki/Main_Page";

const QColor LinkHoverColor(128, 0, 128);

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Its designed size grows with the desktop font, as far as the screen allows.
    QSize least = ScaledSize(QSize(535, 248), ContentScale::preferredScale());
    if (const QScreen *where = screen())
        least = least.boundedTo(where->availableGeometry().size() - QSize(8, 32));
    setMinimumSize(least);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setFixedSize(64, 64);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(ApplicationIcon().pixmap(64, 64));
    ProgramIcon->setAccessibleName(tr("Program icon"));

    Label2 = new QLabel(ustrings::rsprogramfullname(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont big = Label2->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.8);
    Label2->setFont(big);

    lbFullVersion = new QLabel(tr("Version %1 (%2-%3)"), this);
    lbFullVersion->setObjectName(QStringLiteral("lbFullVersion"));
    QFont bold = lbFullVersion->font();
    bold.setBold(true);
    lbFullVersion->setFont(bold);
    lbFullVersion->setTextInteractionFlags(Qt::TextSelectableByMouse);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // "About"
    QWidget *page = addPage("tsAbout", tr("About"));
    lbDescription = addText(page, "lbDescription",
                            tr("Quelvara is a complete study and analysis software for many elementary "
                               "particles. It provides many functionnality for filtering, graphics and many "
                               "more..."));
    Label1 = addText(page, "Label1", tr("Built with %1 %2 and the %3 library %4 (revision %5)."));
    addLink(page, "lbWebAddress1", QLatin1String(ProjectAddress), true);

    // "Authors"
    page = addPage("tsAuthors", tr("Authors"));
    addText(page, "lbAuthorName", tr("The Quelvara developers"))->setFont(bold);
    addLink(page, "lbWebAddress2", QLatin1String(ProjectAddress));
    addText(page, "lbAuthorRole", tr("Design, programming and element data"));

    // "Thanks to"
    page = addPage("tsThanks", tr("Thanks to"));
    addText(page, "lbContributorName", tr("The KDE community, for the Oxygen icon theme"))->setFont(bold);
    addLink(page, "lbWebAddress3", QLatin1String(IconsAddress));
    addText(page, "lbContributorRole", tr("Icons of the menus and buttons"));
    addText(page, "lbWikipedia", tr("Wikipedia, the free encyclopedia"))->setFont(bold);
    addLink(page, "lbWebAddress4", QLatin1String(EncyclopediaAddress));
    addText(page, "lbWikipediaRole", tr("Most of the datas and pictures comes from Wikipedia"));

    // "Translators"
    page = addPage("tsTranslators", tr("Translators"));
    addText(page, "lbFrench", tr("French"))->setFont(bold);
    addText(page, "lbTranslatorName", tr("The French translation"));
    addLink(page, "lbWebAddress5", QLatin1String(ProjectAddress));

    // "License"
    page = addPage("tsLicense", tr("License"));
    addText(page, "lbLicense",
            tr("This program is free software: you can redistribute it and/or modify it under the terms "
               "of the GNU General Public License as published by the Free Software Foundation.\n\n"
               "It is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without "
               "even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the "
               "GNU General Public License for more details."));
    Label18 = addText(page, "Label18", tr("Read the full license."));
    Label18->setForegroundRole(QPalette::Highlight);
    Label18->setAccessibleDescription(QLatin1String(GplAddress));
    Label18->installEventFilter(this);

    lbBuild = new QLabel(tr("Build on %1 using %2."), this);
    lbBuild->setObjectName(QStringLiteral("lbBuild"));
    lbBuild->setWordWrap(true);

    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setProperty("tag", 6);
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &TAboutBox::btnCloseClick);

    auto *heading = new QVBoxLayout;
    heading->addWidget(Label2);
    heading->addWidget(lbFullVersion);
    heading->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    top->addLayout(heading, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lbBuild, 1);
    bottom->addWidget(btnClose, 0, Qt::AlignBottom);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(PageControl1, 1);
    main->addLayout(bottom);

    FormCreate();
    // Tall enough for the longest page's wrapped text at that width.
    if (layout()->hasHeightForWidth()) {
        int high = layout()->totalHeightForWidth(least.width());
        if (const QScreen *where = screen())
            high = std::min(high, where->availableGeometry().height() - 32);
        setMinimumHeight(std::max(least.height(), high));
    }
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // On a narrow screen the tab captions become a little smaller rather than scroll.
    ContentScale::fitTabBar(PageControl1);
}

QWidget *TAboutBox::addPage(const char *name, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(page);
    layout->addStretch(1);
    PageControl1->addTab(page, caption);
    return page;
}

// Labels go above the stretch that closes each page's layout.
QLabel *TAboutBox::addText(QWidget *page, const char *name, const QString &text)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    layout->insertWidget(layout->count() - 1, label);
    return label;
}

QLabel *TAboutBox::addLink(QWidget *page, const char *name, const QString &address, bool bold)
{
    QLabel *label = addText(page, name, address);
    label->setWordWrap(false);
    label->setForegroundRole(QPalette::Highlight);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    label->installEventFilter(this);
    FLinks << label;
    return label;
}

void TAboutBox::FormCreate()
{
    InitButtonGlyphs(this);
    lbFullVersion->setText(
        lbFullVersion->text().arg(GetVersionText(ProgramVersion), GetOSName(), GetCPUName()));
    Label1->setText(Label1->text().arg(GetCompilerName(), GetCompilerVersion(), GetLibraryName(),
                                       GetLibraryVersion(), GetLibraryRevision()));
    lbBuild->setText(lbBuild->text().arg(GetBuildDate(), GetBuildSystem()));
    PageControl1->setCurrentIndex(0);
    DebugLog(QStringLiteral("Sic luceat lux et pax."), vlLow);
}

void TAboutBox::btnCloseClick()
{
    close();
    DebugLog(QStringLiteral("Silensium est aurum."), vlLow);
}

void TAboutBox::lbWebAddressClick(QObject *sender)
{
    if (auto *label = qobject_cast<QLabel *>(sender))
        OpenWebPage(label->text());
}

void TAboutBox::Label18Click()
{
    OpenWebPage(QLatin1String(GplAddress));
}

void TAboutBox::lbWebAddressMouseEnter(QObject *sender)
{
    auto *label = qobject_cast<QLabel *>(sender);
    if (!label)
        return;
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, LinkHoverColor);
    label->setPalette(pal);
    label->setForegroundRole(QPalette::WindowText);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    label->setCursor(Qt::PointingHandCursor);
}

void TAboutBox::lbWebAddressMouseLeave(QObject *sender)
{
    auto *label = qobject_cast<QLabel *>(sender);
    if (!label)
        return;
    label->setPalette(QPalette());
    label->setForegroundRole(QPalette::Highlight);
    QFont f = label->font();
    f.setBold(false);
    f.setUnderline(false);
    f.setItalic(false);
    f.setStrikeOut(false);
    label->setFont(f);
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        lbWebAddressMouseEnter(watched);
        break;
    case QEvent::Leave:
        lbWebAddressMouseLeave(watched);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (watched == Label18)
                Label18Click();
            else
                lbWebAddressClick(watched);
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

int TAboutBox::execute()
{
    if (!gTestDriver)
        return exec();
    show();
    gTestDriver(this);
    if (isVisible())
        reject();
    return result();
}

void TAboutBox::setTestDriver(TDriver driver)
{
    gTestDriver = std::move(driver);
}

void ShowAboutBox(QWidget *parent)
{
    DebugLog(QStringLiteral("-- Showing about form..."), vlLow);
    ++LogIndent;
    {
        TAboutBox box(parent);
        box.execute();
    }
    --LogIndent;
    DebugLog(QStringLiteral("-- Done and freed"), vlLow);
}
