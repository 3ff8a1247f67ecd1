#pragma once
// One week of the schedule editor: a day button and a day bar per row, the time tip, copying of
// days, and the eleven stored templates of one group plus the custom entry.
//
// Threads: GUI thread only; the record schedule manager is called synchronously.

#include <QFrame>
#include <QList>
#include <QMap>
#include <QTime>

#include <ctime>
#include <vector>

#include "ScheduleDayScene.h"

class QFormLayout;
class QLineEdit;
class QPushButton;

namespace Kestrel {
class CRecordingTime;
}

struct ScheduleData
{
    QTime start;
    QTime end;  // 23:59:59 is the end of the day
    int type = ScheduleTimeItem::Continuous;
};

using ScheduleWeek = QMap<int, std::vector<ScheduleData>>;

class ScheduleFrame : public QFrame
{
    Q_OBJECT

public:
    static const int s_iCustomTemplate = 1000;

    explicit ScheduleFrame(QWidget* parent = nullptr);

    void LoadHoliday();
    void SetRecordParameters(const ScheduleWeek& week);
    ScheduleWeek GetRecordParameters() const;
    void GetAllTemplateData(int first);
    void LoadTempFromDatabase(int index);
    bool CheckForSave();
    void UpdateTemplateData();
    void LoadCustomTemp();
    void Clear();
    void SetMaxItemNum(int n);
    void SetEnableEdit(bool enable) { m_bEdit = enable; }
    void SetSelectScene(ScheduleDayScene* scene);

    int DayCount() const { return static_cast<int>(m_vecScenes.size()); }
    ScheduleDayScene* Scene(int day) const { return m_vecScenes.at(day); }
    CGraphicsView* View(int day) const { return m_vecViews.at(day); }
    QLineEdit* TimeTip() const { return m_pTimeTip; }
    int SelectedDay() const { return m_iSelectDay; }
    int CurrentTemplate() const { return m_iCurTemp; }
    const QList<ScheduleWeek>& Templates() const { return m_listTemplates; }
    const std::vector<CGraphicsView*>& Views() const { return m_vecViews; }

    static Kestrel::CRecordingTime PeriodToSpan(const ScheduleData& period);
    static ScheduleData SpanToPeriod(const Kestrel::CRecordingTime& span);
    static int RecordTypeOf(int itemType);
    static int ItemTypeOf(int recordType);

public slots:
    // A period of the chosen day was pressed or changed.
    void OnTimeItemChange(QTime start, QTime end, QPoint globalPos);
    void OnCopy(int from, int to);
    // Writes the changed stored templates; false when a template was missing or the database did
    // not take every span of a day (that template stays marked as changed).
    bool OnSave(bool save);
    void OnCheckdDay(int day);
    void TimeItemDeleteSelect();
    // The day button of the row was clicked: the row is chosen with all its periods.
    void OnBtnClickedDay(int day);
    void OnLoadTemp(int templateNo);

signals:
    void SignalTypeChange(int type);
    void SignalDeleteSelectItem();
    void SetSaveBtnEnable(bool enable);
    void SignalScenceSelected(bool selected);

private:
    void AddRow(int day);
    void MarkRow(int row, bool chosen);
    void ShowWeek(const ScheduleWeek& week, bool setEdit);

    std::vector<QPushButton*> m_vecButtons;
    std::vector<ScheduleDayScene*> m_vecScenes;
    std::vector<CGraphicsView*> m_vecViews;
    std::vector<QWidget*> m_vecRows;
    QLineEdit* m_pTimeTip = nullptr;
    int m_iSelectDay = -1;
    int m_iFirstTemp = -1;
    int m_iMaxItemNum = 8;
    bool m_bEdit = false;
    int m_iCurTemp = 0;
    QFormLayout* m_pLayout = nullptr;
    ScheduleWeek m_customParameters;
    QList<ScheduleWeek> m_listTemplates;
    QList<bool> m_listModified;
};
