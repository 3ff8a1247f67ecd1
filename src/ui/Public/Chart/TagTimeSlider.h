#pragma once
// The time bar with tags: named marks drawn as bands with a flag icon above the segment row. A
// left click on a flag seeks the tag; a right click offers renaming and deleting it, which the
// bar reports to its owner (tag times are seconds since 1970).
//
// Threads: GUI thread only. The context menu and the rename dialog run nested event loops.

#include <QList>
#include <QPoint>
#include <QString>

#include <ctime>

#include "TimeSlider.h"

class CTagSeries;
class QAction;

class CTagTimeSlider : public CTimeSlider
{
    Q_OBJECT

public:
    static constexpr int kTagSeriesIndex = 3;

    explicit CTagTimeSlider(QWidget* parent = nullptr);
    ~CTagTimeSlider() override;

    // Each pair's start and end give the band, role 32 the name; pairs without a valid start and
    // end are skipped.
    void AddTagTime(QList<CDateTimePair>& tags);
    void Reset() override;
    void LoadTagSeries() override;

    CTagSeries* GetTagSeries() const { return m_pTagSeries; }
    int GetCurrentTag() const { return m_nCurTag; }

public slots:
    void RightMouseResponse(const QPoint& pos);
    void OnSlotEdit();
    void OnSlotDel();
    void OnSlotSaveTag(const QString& name);

signals:
    void SignalDelTag(time_t time);
    void SignalSetTagLable(QString name, time_t time);
    void SignalBeginEditTag();
    void SignalEndEditTag();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CTagSeries* m_pTagSeries = nullptr;
    QAction* m_pEditAction = nullptr;
    QAction* m_pDelAction = nullptr;
    int m_nCurTag = -1;
};
