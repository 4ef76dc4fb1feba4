// The floor that Qt itself sets for start-up time and memory: a bare Qt Widgets window of
// the main window's size with five tabs and 112 coloured labels placed like the periodic
// table, nothing else. bench/startup.sh runs it beside the program.
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QTabWidget>
#include <QWidget>

namespace {

// Group (1..18) and period (1..7) of element n, or for 58..71 and 90..103 the column 0..13
// of the separate rows below the table (period 8 and 9 here).
void Place(int n, int &group, int &period)
{
    static const int periodEnds[] = {2, 10, 18, 36, 54, 86, 118};
    if (n >= 58 && n <= 71) {
        group = n - 58;
        period = 8;
        return;
    }
    if (n >= 90 && n <= 103) {
        group = n - 90;
        period = 9;
        return;
    }
    period = 1;
    while (n > periodEnds[period - 1])
        ++period;
    const int first = period == 1 ? 1 : periodEnds[period - 2] + 1;
    const int last = periodEnds[period - 1];
    const int offset = n - first; // 0-based position within the period
    if (period == 1)
        group = n == 1 ? 1 : 18;
    else if (period <= 3)
        group = offset < 2 ? offset + 1 : 18 - (last - n);
    else if (period <= 5)
        group = offset + 1;
    else // 6 and 7: the f-block sits in its own row
        group = offset < 3 ? offset + 1 : offset + 1 - 14;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quelvara floor"));
    window.setFixedSize(1029, 620);
    auto *tabs = new QTabWidget(&window);
    tabs->setGeometry(8, 8, 1012, 568);
    QWidget *table = nullptr;
    for (const char *caption : {"Table", "List", "Database", "Charts", "Filters"}) {
        auto *page = new QWidget;
        tabs->addTab(page, QLatin1String(caption));
        if (!table)
            table = page;
    }

    for (int n = 1; n <= 112; ++n) {
        int group = 0;
        int period = 0;
        Place(n, group, period);
        int x = 14 + 36 * (group - 1);
        int y = 37 + 45 * (period - 1);
        if (period >= 8) {
            x = 122 + 36 * group;
            y = period == 8 ? 363 : 408;
        }
        auto *cell = new QLabel(QString::number(n), table);
        cell->setGeometry(x, y, 36, 45);
        cell->setAlignment(Qt::AlignCenter);
        cell->setFrameStyle(QFrame::Panel | QFrame::Raised);
        cell->setAutoFillBackground(true);
        QPalette pal = cell->palette();
        pal.setColor(QPalette::Window, QColor::fromHsv((n * 37) % 360, 90, 240));
        cell->setPalette(pal);
    }

    window.show();
    return QApplication::exec();
}
