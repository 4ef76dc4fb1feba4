#pragma once
// The few places where Qt 5 and Qt 6 differ in a way the code cannot avoid by using what
// both have (QStringView, QRegularExpression, QFontMetrics::horizontalAdvance, ...). The
// build picks the Qt with QUELVARA_QT (CMakeLists.txt).
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QProcess>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <utility>

#if QT_VERSION_MAJOR >= 6

// QIconEngine::availableSizes is const in Qt 5 and not in Qt 6:
//     QList<QSize> availableSizes(QIcon::Mode, QIcon::State) QUELVARA_ICON_ENGINE_CONST override;
#define QUELVARA_ICON_ENGINE_CONST

// Qt 5 keeps the chart classes in the namespace QtCharts, Qt 6 in Qt's own. The code names
// them as Qt 5 does (QtCharts::QChart, QT_CHARTS_USE_NAMESPACE).
QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_END_NAMESPACE
namespace QtCharts {
using QT_PREPEND_NAMESPACE(QChart);
using QT_PREPEND_NAMESPACE(QChartView);
using QT_PREPEND_NAMESPACE(QLineSeries);
using QT_PREPEND_NAMESPACE(QScatterSeries);
using QT_PREPEND_NAMESPACE(QValueAxis);
} // namespace QtCharts
#define QT_CHARTS_BEGIN_NAMESPACE QT_BEGIN_NAMESPACE
#define QT_CHARTS_END_NAMESPACE QT_END_NAMESPACE
#define QT_CHARTS_USE_NAMESPACE

#else

#define QUELVARA_ICON_ENGINE_CONST const

#endif

// Where Qt keeps its files (QLibraryInfo::location in Qt 5, ::path in Qt 6).
inline QString QtLibraryPath(QLibraryInfo::LibraryLocation which)
{
#if QT_VERSION_MAJOR >= 6
    return QLibraryInfo::path(which);
#else
    return QLibraryInfo::location(which);
#endif
}

// The language's decimal separator (a QChar in Qt 5, a QString in Qt 6; every language
// the program speaks writes it as one character).
inline QChar DecimalPoint(const QLocale &locale)
{
#if QT_VERSION_MAJOR >= 6
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
#else
    return locale.decimalPoint();
#endif
}

// The points of a chart series as a vector (QXYSeries::pointsVector in Qt 5, ::points in
// Qt 6, where QList is QVector).
template <typename Series> auto SeriesPoints(const Series &series)
{
#if QT_VERSION_MAJOR >= 6
    return series.points();
#else
    return series.pointsVector();
#endif
}

// Before the application object exists: high-DPI scaling and pixmaps, which Qt 6 always
// has.
inline void EnableHighDpi()
{
#if QT_VERSION_MAJOR < 6
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
}

// The widgets an action is shown in (menus, tool bars): QAction::associatedWidgets in Qt 5,
// the widgets among ::associatedObjects in Qt 6.
template <typename Action> QList<QWidget *> ActionWidgets(const Action &action)
{
#if QT_VERSION_MAJOR >= 6
    QList<QWidget *> widgets;
    for (QObject *object : action.associatedObjects())
        if (auto *widget = qobject_cast<QWidget *>(object))
            widgets << widget;
    return widgets;
#else
    return action.associatedWidgets();
#endif
}

// A process that runs `setup` in the child between fork and exec (QProcess::
// setupChildProcess in Qt 5, setChildProcessModifier in Qt 6).
class TSetupProcess : public QProcess
{
public:
    explicit TSetupProcess(std::function<void()> setup) : FSetup(std::move(setup))
    {
#if QT_VERSION_MAJOR >= 6
        setChildProcessModifier(FSetup);
#endif
    }

#if QT_VERSION_MAJOR < 6
protected:
    void setupChildProcess() override
    {
        FSetup();
    }
#endif

private:
    std::function<void()> FSetup;
};
