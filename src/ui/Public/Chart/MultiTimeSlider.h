#pragma once
// The multi-row recording time bar: up to 16 rows (one per play window) over the same range of
// days, coloured by time level, each with a name and a menu icon that opens the row's record-type
// filter. Zoom, scrolling, dragging, hover text and the centre cursor are those of CTimeBarBase, as
// for the single-row bar.
//
// Threads: GUI thread only; m_allMultiTimeSliders is read and changed on the GUI thread only.

#include <QDate>
#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <ctime>

#include "DateTimePair.h"
#include "TimeBarBase.h"

class CMultiChartView;
class CTimeRectSeries;
class CTimeSliderFilterPopup;

class CMultiTimeSlider : public CTimeBarBase
{
    Q_OBJECT

public:
    static constexpr int kRowSeries = 16;
    static constexpr int kHeaderHeight = 28;

    explicit CMultiTimeSlider(QWidget* parent = nullptr);
    ~CMultiTimeSlider() override;

    // Rows of the chart view; creates max(count, 4) more filter popups.
    void SetTimeSliderCount(int count);
    void SetChartNames(const QStringList& names);
    const QStringList& GetChartNames() const { return m_chartNames; }
    void SetTimeRange(const QDate& first, const QDate& last);
    QList<QDate> getRange() const { return {m_firstDay, m_lastDay}; }
    void AddTime(QList<CDateTimePair>& pairs, int row);
    // Stops at the first row the bar does not have, without a repaint.
    void AddTime(QMap<unsigned int, QList<CDateTimePair>>& rows);
    void RemoveTimeByTimeLevel(qKestrel::TimeLevel level, int row);
    // Clears the row's segments and the stored pairs of its name.
    void ClearTime(int row);
    void ClearAllTimeRectSeries();
    void AddTimeLevel(int row, const QIcon& icon, const QString& text, int level);
    void ClearTimeLevel(int row);
    void ClearAllTimeLevel();
    void OnPlayTime(const QDateTime& time);
    QList<CDateTimePair> getTimeByName(const QString& name) const;
    void toEmitMouseClick(int row, long time);
    virtual void Reset();
    virtual void LoadTagSeries();

    CMultiChartView* GetChartView() const { return m_pChartView; }
    const QList<CTimeSliderFilterPopup*>& GetFilterPopups() const { return m_filterPopups; }
    QVector<CTimeRectSeries*> RowSeries() const;

    static QList<CMultiTimeSlider*> m_allMultiTimeSliders;

public slots:
    // The levels confirmed in a row's filter popup.
    void OnTriggered(CTimeSliderFilterPopup* popup, const QList<int>& levels);

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick(int row, time_t time);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void SetCursorText(const QString& text) override;

    void LoadChartView();

private:
    void DrawPairs(const QList<CDateTimePair>& pairs, int row, CTimeRectSeries* series);
    void StorePairs(const QList<CDateTimePair>& pairs, int row);

    CMultiChartView* m_pChartView = nullptr;
    QStringList m_chartNames;
    QMap<QString, QList<CDateTimePair>> m_storedPairs;
    QDate m_firstDay;
    QDate m_lastDay;
    QList<CTimeSliderFilterPopup*> m_filterPopups;
};
