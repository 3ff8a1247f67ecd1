#pragma once
// The series kinds the time bars draw: row background, time axis, mouse text, groove, recorded
// segments by time level, tags with flag icons, and small pictures.
//
// Threads: GUI thread only; no locks.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include "ChartAxis.h"

// The font a row name of the multi-row bar is drawn in: the bar's font where the name fits across
// the name column, else a smaller one in half points down to the text fitting's floor; a name wider
// than the column even at the floor is drawn at the floor and elided.
QFont FittedRowNameFont(const QFont& base, const QString& name, int across);

// Row separator lines (the base y values), row names, the black header band and two separators.
class CBackGroundSeries : public CChartSeries
{
public:
    CBackGroundSeries() = default;

    void SetChartNames(const QStringList& names) { m_names = names; }
    const QStringList& GetChartNames() const { return m_names; }

    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return SERIES_BACKGROUND; }

private:
    QStringList m_names;
};

// Ticks every interval seconds (none for -1) with clock-time labels; stairs switches the label
// placement.
class CMouseTextSeries;

class CAxisSeries : public CChartSeries
{
public:
    CAxisSeries();

    // Labels show the local clock time of origin + t (seconds since 1970), so they follow
    // daylight-saving changes; without an origin they show 00:00 + t, wrapping at midnight.
    void SetTimeOrigin(qint64 originSecs);
    // The label of the tick at t for the current interval.
    QString TickLabel(qint64 t) const;

    // Draws the labels, except those the hover text or the kept-clear text would cover
    // (TimeBar::LabelClearOfHover).
    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return SERIES_AXIS; }
    // The label rectangles of the last drawing.
    const QVector<QRect>& DrawnLabels() const { return m_drawnLabels; }

    QColor m_penColor;
    int m_nLabelTop = 42;
    QColor m_tickColor;
    int m_nTickBase = 42;
    int m_nTickHeight = 7;
    int m_nTickWidth = 2;
    QFont m_labelFont;

    // The hover text drawn after the axis (set by the owner; none: every label is drawn).
    const CMouseTextSeries* m_pHoverText = nullptr;
    // Where a text drawn over the axis after it stands (the bar's current time; empty: none).
    QRect m_keepClear;

private:
    bool m_bHasOrigin = false;
    qint64 m_nOrigin = 0;
    QVector<QRect> m_drawnLabels;
};

// One text starting at an x value, top at y 10.
class CMouseTextSeries : public CChartSeries
{
public:
    CMouseTextSeries();

    // Text " ", value kept, base lists emptied.
    void Clear() override;
    void Draw(QPainter* painter) override;
    // Where Draw puts the text in the painter's font; empty when it draws none.
    QRect TextRect(const QPainter& painter) const;
    SeriesType GetSeries() const override { return SERIES_MOUSETEXT; }

    QColor m_color;
    QString m_text;
    double m_dValue;
};

// The groove picture along the visible span, top at the first y value.
class CGrooveSeries : public CChartSeries
{
public:
    CGrooveSeries();

    void Draw(QPainter* painter) override;

    int m_nHeight = 11;
    QPixmap m_leftCap;
    QPixmap m_middle;
    QPixmap m_rightCap;
};

// Recorded segments grouped by time level; levels are drawn in ascending order.
class CTimeRectSeries : public CChartSeries
{
public:
    struct RecordData
    {
        QPoint start;  // x start second, y top
        QPoint end;    // x end second, y one below the last row
        QBrush brush;
        int timeLevel = 0;
    };

    CTimeRectSeries() = default;

    void AddPoint(const QPoint& start, const QPoint& end, const QBrush& brush, int timeLevel);
    // Empties the level's segments and keeps its key; nothing for an unknown level.
    void RemoveByTimeLevel(int timeLevel);
    // -1 in the list shows every level.
    void SetShowLevel(const QList<int>& levels) { m_showLevels = levels; }
    const QList<int>& GetShowLevel() const { return m_showLevels; }
    // Whether the y of the point lies in the band of the last segment drawn at the last paint.
    bool IsClickSeries(QPoint point) const;

    // Segments and shown levels reset; y mapping, base lists and last band kept.
    void Clear() override;
    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return SERIES_TIMERECT; }

    const QMap<int, QVector<RecordData>>& GetSegments() const { return m_segments; }
    int GetBandTop() const { return m_nBandTop; }
    int GetBandBottom() const { return m_nBandBottom; }

    bool m_bYMapping = false;

private:
    QMap<int, QVector<RecordData>> m_segments;
    int m_nBandTop = -1;
    int m_nBandBottom = -1;
    QList<int> m_showLevels{-1};
};

// Tag bands with a flag icon above each (icons closer than 17 pixels to the previous one are left
// out and cannot be clicked).
class CTagSeries : public CChartSeries
{
public:
    struct RecordData
    {
        QPoint start;
        QPoint end;
        QString name;
    };

    explicit CTagSeries(const QPixmap& icon);

    void AddPoint(const QPoint& start, const QPoint& end, const QString& name);
    // The start second of the first icon (ascending start) drawn at the last paint that holds the
    // point.
    bool IsClickTag(const QPoint& point, int& time) const;
    // Erases the first tag starting at time.
    void DelTag(int time);
    QString GetTagName(int time) const;

    void Clear() override;
    void Draw(QPainter* painter) override;

    const QVector<RecordData>& GetTags() const { return m_tags; }
    const QMap<int, QRect>& GetIconRects() const { return m_iconRects; }

    QBrush m_bandBrush;

private:
    QVector<RecordData> m_tags;
    QPixmap m_icon;
    QMap<int, QRect> m_iconRects;
};

// Pictures at an x pixel and a y-axis value; those above y 28 are not drawn.
class CImageSeries : public CChartSeries
{
public:
    struct CImageData
    {
        int x = 0;
        int y = 0;
        QPixmap pixmap;
    };

    CImageSeries() = default;

    void AddPixmap(int x, int y, const QPixmap& pixmap);
    bool IsPointAt(const QPoint& point, int& index) const;

    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return SERIES_IMAGE; }

    const QVector<CImageData>& GetImages() const { return m_images; }

private:
    QVector<CImageData> m_images;
};
