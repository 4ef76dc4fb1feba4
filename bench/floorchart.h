#pragma once
// The floor of a chart rebuild: a bare QChart in a QChartView with two value axes, rebuilt
// directly from given points and labels (one scatter series and one text item per label),
// the least Qt Charts needs to show the same points with their names.
#include "base/uQtCompat.h"

#include <QGraphicsSimpleTextItem>
#include <QPointF>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace bench {

class FloorChart
{
public:
    explicit FloorChart(QWidget *parent, const QSize &size)
    {
        m_chart = new QtCharts::QChart;
        m_chart->legend()->hide();
        m_chart->setAnimationOptions(QtCharts::QChart::NoAnimation);
        m_axisX = new QtCharts::QValueAxis;
        m_axisY = new QtCharts::QValueAxis;
        m_chart->addAxis(m_axisX, Qt::AlignBottom);
        m_chart->addAxis(m_axisY, Qt::AlignLeft);
        m_view = new QtCharts::QChartView(m_chart, parent);
        m_view->setRenderHint(QPainter::Antialiasing, false);
        m_view->resize(size);
    }

    QtCharts::QChartView *view() const { return m_view; }

    // Drops the series and labels, then draws `points` with `labels` (none when empty).
    void Rebuild(const QVector<QPointF> &points, const QStringList &labels)
    {
        qDeleteAll(m_labels);
        m_labels.clear();
        if (m_series) {
            m_chart->removeSeries(m_series);
            delete m_series;
        }
        m_series = new QtCharts::QScatterSeries;
        m_series->setMarkerShape(QtCharts::QScatterSeries::MarkerShapeRectangle);
        m_series->setMarkerSize(7.0);
        m_series->replace(points);
        m_chart->addSeries(m_series);
        m_series->attachAxis(m_axisX);
        m_series->attachAxis(m_axisY);
        if (!points.isEmpty()) {
            auto [xLo, xHi] =
                std::minmax_element(points.begin(), points.end(),
                                    [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
            auto [yLo, yHi] =
                std::minmax_element(points.begin(), points.end(),
                                    [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
            m_axisX->setRange(xLo->x(), xHi->x());
            m_axisY->setRange(yLo->y(), yHi->y());
        }
        m_labels.reserve(labels.size());
        for (int i = 0; i < labels.size() && i < points.size(); ++i) {
            auto *text = new QGraphicsSimpleTextItem(labels.at(i), m_chart);
            text->setPos(m_chart->mapToPosition(points.at(i), m_series));
            m_labels.append(text);
        }
    }

private:
    QtCharts::QChart *m_chart = nullptr;
    QtCharts::QValueAxis *m_axisX = nullptr;
    QtCharts::QValueAxis *m_axisY = nullptr;
    QtCharts::QChartView *m_view = nullptr;
    QtCharts::QScatterSeries *m_series = nullptr;
    QVector<QGraphicsSimpleTextItem *> m_labels;
};

} // namespace bench
