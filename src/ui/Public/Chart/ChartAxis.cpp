/*
 * Maps values to pixels and back, and keeps the series that are drawn with that mapping. The panel
 * owns two axes and its series; inserting a series links it to both axes, and Draw first
 * recomputes the axes from the plot rectangle and then paints the series. Mappings requested
 * between paints use the geometry of the last one.
 */
#include "ChartAxis.h"

#include <cmath>

namespace qKestrel {
// Truncation goes towards zero, so a negative value is first shifted by a whole number n to be
// positive: for -1.5, n is -2, and -2 + trunc(1.0) gives -1.
int ChartRound(double value)
{
    if (value >= 0.0)
    {
        return int(std::trunc(value + 0.5));
    }
    const double n = std::trunc(value - 1.0);
    return int(n + std::trunc(value - n + 0.5));
}
}  // namespace qKestrel

CChartAxis::CChartAxis(CAxisPanel* panel, bool horizontal, bool inverted)
    : m_pPanel(panel), m_bHorizontal(horizontal), m_bInverted(inverted)
{
}

// Stores the limits only; range and scale follow at the next InternalCalcPositions.
void CChartAxis::SetMinMax(double min, double max)
{
    m_dMin = min;
    m_dMax = max;
}

void CChartAxis::GetMinMax(double& min, double& max) const
{
    min = m_dMin;
    max = m_dMax;
}

int CChartAxis::CalcPosValue(double value) const
{
    if (m_bInverted)
    {
        return qKestrel::ChartRound(m_dScale * (m_dMax - value));
    }
    return qKestrel::ChartRound(m_dScale * (value - m_dMin)) + m_nStart;
}

double CChartAxis::CalcPosPoint(int pixel) const
{
    // No pixels yet, as before the first paint: an end of the range is returned instead of
    // dividing by zero.
    if (m_nSize == 0)
    {
        return m_bHorizontal ? m_dMin : m_dMax;
    }
    // With start 10, size 200 and limits 0..100, pixel 60 gives 50 * 100 / 200 = 25 on the
    // horizontal axis.
    const double r = double(pixel - m_nStart) * m_dRange / m_nSize;
    return m_bHorizontal ? m_dMin + r : m_dMax - r;
}

void CChartAxis::InternalCalcPositions()
{
    if (m_bHorizontal)
    {
        m_nStart = m_pPanel->m_plotRect.left();
        m_nEnd = m_nStart + m_pPanel->m_nPlotWidth;
    }
    else
    {
        m_nStart = m_pPanel->m_plotRect.top();
        m_nEnd = m_nStart + m_pPanel->m_nPlotHeight;
    }
    m_nSize = m_nEnd - m_nStart;
    m_nCentre = (m_nStart + m_nEnd) / 2;
    m_dRange = m_dMax - m_dMin;
    // Equal limits give scale 0 instead of a division by zero, so all finite values share one
    // pixel.
    m_dScale = m_dRange == 0.0 ? 0.0 : double(m_nSize) / m_dRange;
}

void CChartSeries::Clear()
{
    m_xValues.clear();
    m_yValues.clear();
}

void CChartSeries::Add(double y)
{
    m_xValues.append(double(m_xValues.size()));
    m_yValues.append(y);
}

void CChartSeries::AddXY(double x, double y)
{
    m_xValues.append(x);
    m_yValues.append(y);
}

// The axis pointers are null until the series is in a panel; call the mapping methods only after
// that.
int CChartSeries::CalcXPosValue(double value) const
{
    return m_pXAxis->CalcPosValue(value);
}

int CChartSeries::CalcYPosValue(double value) const
{
    return m_pYAxis->CalcPosValue(value);
}

int CChartSeries::CalcYPos(int index) const
{
    return m_pYAxis->CalcPosValue(m_yValues.at(index));
}

CAxisPanel::CAxisPanel()
    : m_plotRect(QPoint(0, 0), QPoint(-1, -1)), m_verticalAxis(this, false, true), m_horizontalAxis(this, true, false)
{
}

CAxisPanel::~CAxisPanel()
{
    qDeleteAll(m_series);
    m_series.clear();
}

void CAxisPanel::AddSeries(CChartSeries* series)
{
    InsertSeries(m_series.size(), series);
}

void CAxisPanel::InsertSeries(int index, CChartSeries* series)
{
    // The destructor deletes what is inserted here, so a series must be on the heap and stand in
    // one panel, once.
    series->m_pPanel = this;
    series->m_pXAxis = &m_horizontalAxis;
    series->m_pYAxis = &m_verticalAxis;
    m_series.insert(index, series);
}

CChartSeries* CAxisPanel::GetSeries(int index) const
{
    if (index < 0 || index >= m_series.size())
    {
        return nullptr;
    }
    return m_series.at(index);
}

CChartSeries* CAxisPanel::GetSeries(CChartSeries::SeriesType kind) const
{
    // The first match in list order wins.
    for (CChartSeries* series : m_series)
    {
        if (series->GetSeries() == kind)
        {
            return series;
        }
    }
    return nullptr;
}

void CAxisPanel::GetSeries(CChartSeries::SeriesType kind, QVector<CChartSeries*>& out) const
{
    for (CChartSeries* series : m_series)
    {
        if (series->GetSeries() == kind)
        {
            out.append(series);
        }
    }
}

void CAxisPanel::Draw(QPainter* painter)
{
    // Both axes come first, because the series may map their points through them.
    m_verticalAxis.InternalCalcPositions();
    m_horizontalAxis.InternalCalcPositions();
    for (CChartSeries* series : m_series)
    {
        series->Draw(painter);
    }
}
