// Renders pictures of the program for its README and its AppStream metadata: every tab of
// the main window (the table twice: by melting point and by state of matter) and the two
// tool windows, each in a fixed example state, written as PNG.
//
//   quelvara_screenshots [--scale N] FOLDER
//
// N is the device pixel ratio (1 by default): the pictures are N times the windows' size and
// are named table.png, list.png, ... at 1, table@2x.png, list@2x.png, ... at 2. The run is
// offscreen, in English, with a temporary home; the exit status is 0 only when every picture
// was written. tools/render-screenshots.sh builds this program and writes doc/screenshots/.
//
// Only object names and the windows' public functions are used, so that the pictures follow
// the windows as they change.
#include "app/uStartup.h"
#include "base/uDebug.h"
#include "base/uSaveFile.h"
#include "data/uColorSettings.h"
#include "data/uElemListClass.h"
#include "data/uFilterSet.h"
#include "masscalc/frmMassCalculator.h"
#include "testfixtures.h"
#include "ui/frmChartPage.h"
#include "ui/frmDiscovererList.h"
#include "ui/frmTable.h"
#include "ui/uMainForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// A control the example state needs is missing, or a picture could not be written.
struct RenderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T> T *child(QObject *parent, const char *name)
{
    T *found = parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        throw RenderError(std::string("no control named ") + name);
    return found;
}

// Lets queued work (deferred rebuilds, label placement, layouts) finish before a grab.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class Renderer
{
public:
    Renderer(const QString &folder, int scale)
        : FFolder(folder), FSuffix(scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)), FScale(scale)
    {
    }

    void save(QWidget *window, const QString &name)
    {
        settle();
        // Drawn at the scale's pixel density, the windows keeping the sizes they have on
        // the (small) offscreen screen at scale 1.
        QPixmap pixmap(window->size() * FScale);
        pixmap.setDevicePixelRatio(FScale);
        pixmap.fill(window->palette().color(QPalette::Window));
        window->render(&pixmap);
        QByteArray png;
        QBuffer buffer(&png);
        if (pixmap.isNull() || !buffer.open(QIODevice::WriteOnly) || !pixmap.save(&buffer, "PNG", 0))
            throw RenderError("could not draw " + name.toStdString());
        const QString file = QDir(FFolder).filePath(name + FSuffix + QStringLiteral(".png"));
        QString error;
        if (!SaveFileContents(file, png, &error))
            throw RenderError("cannot write " + file.toStdString() + ": " + error.toStdString());
        std::printf("%s %dx%d\n", qPrintable(file), pixmap.width(), pixmap.height());
    }

private:
    QString FFolder;
    QString FSuffix;
    int FScale = 1;
};

void showTab(TTableForm *form, const char *sheet)
{
    child<QTabWidget>(form, "PageControl1")->setCurrentWidget(child<QWidget>(form, sheet));
    settle();
}

// The table layout that colours the cells by a gradient of the melting point.
int meltingPointLayout()
{
    for (int layout = 0; layout < LayoutCount; ++layout)
        if (LayoutInfo(layout).Rule == lrGradient && LayoutInfo(layout).Property == prMeltingPoint)
            return layout;
    throw RenderError("no melting-point layout");
}

// The layout of a colouring rule that has one layout only.
int layoutOfRule(TLayoutRule rule)
{
    for (int layout = 0; layout < LayoutCount; ++layout)
        if (LayoutInfo(layout).Rule == rule)
            return layout;
    throw RenderError("no layout of the rule");
}

// The periodic table coloured by melting point with the values in the cells, the pointer
// resting on iron.
void renderTable(TTableForm *form, Renderer &out)
{
    showTab(form, "tsTable");
    child<QComboBox>(form, "cbxLayout")->setCurrentIndex(meltingPointLayout());
    child<QAbstractButton>(form, "cbShowValues")->setChecked(true);
    QWidget *fe = child<QWidget>(form, "pnFe");
    fe->setFocus(Qt::OtherFocusReason);
    testsupport::moveMouse(fe, QPoint(10, 10));
    out.save(form, QStringLiteral("table"));
}

// The states of matter at 298 K, the pointer resting on bromine; the values are off again.
void renderStates(TTableForm *form, Renderer &out)
{
    child<QAbstractButton>(form, "cbShowValues")->setChecked(false);
    child<QComboBox>(form, "cbxLayout")->setCurrentIndex(layoutOfRule(lrMatterState));
    QWidget *br = child<QWidget>(form, "pnBr");
    br->setFocus(Qt::OtherFocusReason);
    testsupport::moveMouse(br, QPoint(10, 10));
    out.save(form, QStringLiteral("states"));
}

// A click on iron's cell: the "List" tab with iron selected and its details.
void renderList(TTableForm *form, Renderer &out)
{
    QWidget *fe = child<QWidget>(form, "pnFe");
    testsupport::click(fe);
    settle();
    out.save(form, QStringLiteral("list"));
}

void renderDatabase(TTableForm *form, Renderer &out)
{
    showTab(form, "tsElemDB");
    auto *table = child<QTableWidget>(form, "tvElemDB");
    const QList<QTableWidgetItem *> fe = table->findItems(QStringLiteral("Fe"), Qt::MatchExactly);
    if (!fe.isEmpty())
        table->selectRow(fe.first()->row());
    out.save(form, QStringLiteral("database"));
}

// Atomic number against first ionisation energy (items of the axis lists).
void renderChart(TTableForm *form, Renderer &out)
{
    showTab(form, "TabSheet1");
    auto *x = child<QComboBox>(form, "cbxXAxis");
    auto *y = child<QComboBox>(form, "cbxYAxis");
    x->setCurrentIndex(cpAtomicNumber);
    y->setCurrentIndex(cpFirstIonisation);
    child<QAbstractButton>(form, "cbDrawLines")->setChecked(true);
    out.save(form, QStringLiteral("chart"));
}

// Three filters made with the editor, as a user adds them.
void renderFilters(TTableForm *form, Renderer &out)
{
    showTab(form, "TabSheet2");
    auto *kind = child<QComboBox>(form, "cbFilterKind");
    auto *min = child<QDoubleSpinBox>(form, "sedFilterMin");
    auto *max = child<QDoubleSpinBox>(form, "sedFilterMax");
    auto *add = child<QAbstractButton>(form, "btnAddFilter");
    struct Example {
        TFilterKind Kind;
        double Min, Max;
    };
    const Example examples[] = {{fkMass, 20, 120}, {fkMeltingPoint, 300, 2000}, {fkDate, 1750, 1900}};
    for (const Example &e : examples) {
        kind->setCurrentIndex(FilterKindToIndex(e.Kind));
        min->setValue(e.Min);
        max->setValue(e.Max);
        add->click();
    }
    if (!ElemList || ElemList->FilterCount() != 3)
        throw RenderError("the filter editor did not add three filters");
    out.save(form, QStringLiteral("filters"));
}

void renderCalculator(TTableForm *form, Renderer &out)
{
    child<QAction>(form, "mnuMassCalc")->trigger();
    TMassCalcForm *calc = MassCalculator();
    if (!calc)
        throw RenderError("the calculator did not open");
    // Its warning line blinks once a second: the picture shows it as it opens.
    child<QTimer>(calc, "Timer1")->stop();
    child<QLineEdit>(calc, "Edit")->setText(QStringLiteral("C6H12O6"));
    child<QAbstractButton>(calc, "btnGo")->click();
    if (!QTest::qWaitForWindowExposed(calc))
        throw RenderError("the calculator is not shown");
    out.save(calc, QStringLiteral("calculator"));
}

// The discoverer list with the first person credited with several elements chosen.
void renderDiscoverers(TTableForm *form, Renderer &out)
{
    child<QAction>(form, "mnuDiscoverer")->trigger();
    QWidget *window = DiscovererListForm;
    if (!window || !QTest::qWaitForWindowExposed(window))
        throw RenderError("the discoverer list did not open");
    auto *names = child<QListWidget>(window, "lbDiscoverer");
    int row = 0;
    for (int i = 0; i < names->count(); ++i)
        if (DiscoveredElementLines(names->item(i)->text()).size() >= 3) {
            row = i;
            break;
        }
    names->setCurrentRow(row);
    out.save(window, QStringLiteral("discoverers"));
}

int render(const QString &folder, int scale)
{
    // The program's own start-up steps (per-user folders in the temporary home, icon
    // themes, element list), then the main window as the window tests open it.
    if (!QDir().mkpath(folder))
        throw RenderError("cannot create " + folder.toStdString());
    if (const int status = RunStartupSteps())
        return status;
    QApplication::setWindowIcon(ApplicationIcon());
    std::unique_ptr<TTableForm> form = testsupport::openMainWindow();
    if (!form)
        throw RenderError("the main window could not be shown");

    Renderer out(folder, scale);
    renderTable(form.get(), out);
    renderStates(form.get(), out);
    renderList(form.get(), out);
    renderDatabase(form.get(), out);
    renderChart(form.get(), out);
    renderFilters(form.get(), out);
    renderCalculator(form.get(), out);
    renderDiscoverers(form.get(), out);
    return 0;
}

void usage()
{
    std::fprintf(stderr, "usage: quelvara_screenshots [--scale N] FOLDER\n");
}

} // namespace

int main(int argc, char **argv)
{
    int scale = 1;
    QString folder;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--scale") && i + 1 < argc) {
            bool ok = false;
            scale = QString::fromLocal8Bit(argv[++i]).toInt(&ok);
            if (!ok || scale < 1 || scale > 4) {
                usage();
                return 2;
            }
        } else if (folder.isEmpty() && !arg.startsWith(QLatin1Char('-'))) {
            folder = arg;
        } else {
            usage();
            return 2;
        }
    }
    if (folder.isEmpty()) {
        usage();
        return 2;
    }
    folder = QDir(folder).absolutePath();

    // The same pictures whatever the desktop: offscreen, 96 dpi, English, the pixel density
    // asked for and nothing of the user's home.
    PrepareProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    qputenv("LC_ALL", "C");
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "quelvara_screenshots: no temporary folder\n");
        return 1;
    }
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    DebugSetSink([](const QByteArray &) {}); // the program's log is not this tool's output

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUELVARA"));
    app.setAttribute(Qt::AA_Use96Dpi, true);
    InstallTranslators(QLocale(QLocale::English)); // the English the program shows, as it starts
    try {
        return render(folder, scale);
    } catch (const RenderError &e) {
        std::fprintf(stderr, "quelvara_screenshots: %s\n", e.what());
        return 1;
    }
}
