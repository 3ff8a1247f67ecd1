#pragma once
// The chart engine's base pieces: a numeric axis that maps values onto a pixel span, the plot
// panel with its two axes and its owned, ordered series, and the abstract series.
//
// Threads: GUI thread only; no locks.

#include <QRect>
#include <QVector>

class QPainter;
class CAxisPanel;

namespace qKestrel {
// Rounds halves up (2.5 -> 3, -0.5 -> 0, -1.5 -> -1), the rule every value-to-pixel mapping uses.
int ChartRound(double value);
}  // namespace qKestrel

class CChartAxis
{
public:
    CChartAxis(CAxisPanel* panel, bool horizontal, bool inverted);

    void SetMinMax(double min, double max);
    void GetMinMax(double& min, double& max) const;
    double GetMinimum() const { return m_dMin; }
    double GetMaximum() const { return m_dMax; }
    void SetInverted(bool inverted) { m_bInverted = inverted; }
    bool IsInverted() const { return m_bInverted; }

    int CalcPosValue(double value) const;
    double CalcPosPoint(int pixel) const;
    // Start, end, size, centre, range and scale from the panel's plot rectangle.
    void InternalCalcPositions();

    // Geometry of the last paint.
    int GetCentre() const { return m_nCentre; }
    double GetScale() const { return m_dScale; }

private:
    CAxisPanel* m_pPanel;
    double m_dMin = 0;
    double m_dMax = 100;
    bool m_bHorizontal;
    bool m_bInverted;
    int m_nStart = 0;
    int m_nEnd = 0;
    int m_nSize = 0;
    double m_dScale = 0;
    int m_nCentre = 0;
    double m_dRange = 100;
};

class CChartSeries
{
public:
    enum SeriesType
    {
        SERIES_NONE = -1,
        SERIES_BACKGROUND = 0,
        SERIES_AXIS = 1,
        SERIES_MOUSETEXT = 2,
        SERIES_TIMERECT = 3,
        SERIES_IMAGE = 4,
    };

    CChartSeries() = default;
    virtual ~CChartSeries() = default;
    CChartSeries(const CChartSeries&) = delete;
    CChartSeries& operator=(const CChartSeries&) = delete;

    virtual void Clear();
    virtual void Draw(QPainter* painter) = 0;
    virtual SeriesType GetSeries() const { return SERIES_NONE; }

    // Appends (number of points so far, y).
    void Add(double y);
    void AddXY(double x, double y);

    int CalcXPosValue(double value) const;
    int CalcYPosValue(double value) const;
    int CalcYPos(int index) const;

    void SetStairs(bool stairs) { m_bStairs = stairs; }
    bool IsStairs() const { return m_bStairs; }
    void SetInterval(int interval) { m_nInterval = interval; }
    int GetInterval() const { return m_nInterval; }

    CAxisPanel* GetPanel() const { return m_pPanel; }
    CChartAxis* GetXAxis() const { return m_pXAxis; }
    CChartAxis* GetYAxis() const { return m_pYAxis; }
    const QVector<double>& GetXValues() const { return m_xValues; }
    const QVector<double>& GetYValues() const { return m_yValues; }

protected:
    friend class CAxisPanel;

    CAxisPanel* m_pPanel = nullptr;
    CChartAxis* m_pXAxis = nullptr;
    CChartAxis* m_pYAxis = nullptr;
    bool m_bStairs = false;
    int m_nInterval = -1;
    QVector<double> m_xValues;
    QVector<double> m_yValues;
};

// The owning view sets the plot rectangle, width and height before each paint; the sliders read
// them and the horizontal axis directly.
class CAxisPanel
{
public:
    CAxisPanel();
    // Deletes every series. Not virtual: the panel is never deleted through a base pointer.
    ~CAxisPanel();
    CAxisPanel(const CAxisPanel&) = delete;
    CAxisPanel& operator=(const CAxisPanel&) = delete;

    // The panel takes ownership and links the series to itself and its axes.
    void AddSeries(CChartSeries* series);
    // index must lie in 0..SeriesCount().
    void InsertSeries(int index, CChartSeries* series);
    CChartSeries* GetSeries(int index) const;
    CChartSeries* GetSeries(CChartSeries::SeriesType kind) const;
    // Appends every series of the kind, in list order; out is not cleared.
    void GetSeries(CChartSeries::SeriesType kind, QVector<CChartSeries*>& out) const;
    int SeriesCount() const { return m_series.size(); }

    // Recomputes both axes, then draws every series in list order.
    virtual void Draw(QPainter* painter);

    QRect m_plotRect;
    int m_nPlotWidth = 0;
    int m_nPlotHeight = 0;
    CChartAxis m_verticalAxis;
    CChartAxis m_horizontalAxis;
    QVector<CChartSeries*> m_series;
};
