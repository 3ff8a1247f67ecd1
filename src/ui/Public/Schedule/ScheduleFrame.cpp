/*
 * Shows a week of recording periods, one row per day, and moves it between the day scenes on
 * screen, the template list in memory and the schedules held by CRecordScheduleMgr.
 * GetAllTemplateData has to fill the list first; OnLoadTemp then draws one entry, CheckForSave
 * copies edited scenes back into the list, and OnSave writes the flagged entries. The last entry
 * is the custom week, which OnSave does not write to a record schedule. Buttons, rows, scenes and
 * views share one index: 0 is Monday, 6 is Sunday and 7 is the holiday.
 */
#include "ScheduleFrame.h"

#include "Config/ClientPropertyMgr.h"
#include "LogService.h"
#include "RecordScheduleMgr.h"
#include "Singleton.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <exception>

namespace {
// Both ends of a period are placed on this one date. SpanToPeriod drops the date again and keeps
// only the time of day.
const QDate kSpanDay(2010, 1, 2);
}

ScheduleFrame::ScheduleFrame(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    ClientLanguageProperty* language =
        Kestrel::CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
    if (language != nullptr)
    {
        // Must come before the rows are added, because AddRow takes the day names from locale().
        setLocale(language->GetLocale());
    }
    setStyleSheet(QStringLiteral("ScheduleFrame{background: #fcfcfc; border: 1px solid #b4b9bd; border-radius: 3px;}"));
    m_pLayout = new QFormLayout(this);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(6);
    m_pLayout->setContentsMargins(8, 10, 10, 15);
    for (int day = 0; day < 7; ++day)
    {
        AddRow(day);
    }
    // The tip is left out of the layout so that OnTimeItemChange can move it freely below any row.
    m_pTimeTip = new QLineEdit(this);
    m_pTimeTip->setReadOnly(true);
    m_pTimeTip->setFixedSize(80, 22);
    m_pTimeTip->hide();
}

// The vectors are appended to, while the rest of the class uses the day as their index, so days
// must be added in order without gaps. Qt counts weekdays from Monday as 1, hence day + 1 for the
// name.
void ScheduleFrame::AddRow(int day)
{
    auto* button = new QPushButton(this);
    button->setText(day == 7 ? tr("Holiday") : locale().dayName(day + 1, QLocale::ShortFormat));
    button->setStyleSheet(QStringLiteral("border:none;"));
    button->setFixedSize(50, 34);
    connect(button, &QPushButton::clicked, this, [this, day] { OnBtnClickedDay(day); });

    auto* row = new QWidget(this);
    row->setFixedSize(635, 44);
    row->setStyleSheet(
        QStringLiteral("border: none; border-image: none; "
                       "background-image: url(:/images/public/Schedule/ScheduleBackground.png);"));
    m_pLayout->insertRow(day, button, row);
    auto* grid = new QGridLayout(row);
    // The margins leave exactly the view's size: 635 - 10 - 49 = 576 wide and 44 - 26 - 4 = 14
    // high. Change the row size, the margins and the view size together.
    grid->setContentsMargins(10, 26, 49, 4);

    auto* scene = new ScheduleDayScene(0, 0, 576, 14, row);
    // The view starts without a parent; adding it to the grid makes the row its parent, so the row
    // owns both the scene and the view.
    auto* view = new CGraphicsView(scene, nullptr);
    view->setFixedSize(576, 14);
    view->setStyleSheet(QStringLiteral("border: none"));
    view->setBackgroundBrush(QPixmap(QStringLiteral(":/images/public/Schedule/ScheduleBackgroundScene.png")));
    grid->addWidget(view);

    connect(scene, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::SignalScenceSelected);
    connect(scene, &ScheduleDayScene::TimeItemChange, this, [this, scene](QTime start, QTime end, QPoint pos) {
        // The day has to be selected first, since OnTimeItemChange uses m_iSelectDay to find the
        // row under which the tip goes.
        SetSelectScene(scene);
        OnTimeItemChange(start, end, pos);
    });
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, scene, &ScheduleDayScene::DeleteSelectItem);
    connect(scene, &ScheduleDayScene::TimeItemDeleteSelect, this, &ScheduleFrame::TimeItemDeleteSelect);
    connect(scene, &ScheduleDayScene::SetSaveBtnEnable, this, &ScheduleFrame::SetSaveBtnEnable);
    connect(this, &ScheduleFrame::SignalTypeChange, scene, &ScheduleDayScene::OnTypeChange);

    m_vecButtons.push_back(button);
    m_vecScenes.push_back(scene);
    m_vecViews.push_back(view);
    m_vecRows.push_back(row);
}

void ScheduleFrame::LoadHoliday()
{
    // The holiday takes index 7, after the seven days from the constructor. The size check makes a
    // second call do nothing.
    if (m_vecScenes.size() < 8)
    {
        AddRow(7);
    }
}

int ScheduleFrame::RecordTypeOf(int itemType)
{
    if (itemType == 9)
    {
        return 0;
    }
    if (itemType == ScheduleTimeItem::OtherEvent)
    {
        return 8;
    }
    return itemType - 1;
}

// Reverses RecordTypeOf for 0 to 8: record type 3 gives item type 4, and 8 gives OtherEvent. A
// type outside that range is saved back as 8, not as its old number.
int ScheduleFrame::ItemTypeOf(int recordType)
{
    if (recordType == 8)
    {
        return ScheduleTimeItem::OtherEvent;
    }
    if (recordType >= 0 && recordType <= 7)
    {
        return recordType + 1;
    }
    // Unknown record types are shown as other events.
    return ScheduleTimeItem::OtherEvent;
}

// The stored end is the last second inside the period: 08:00 to 12:00 is stored as 08:00:00 to
// 11:59:59, so a period starting at 12:00 does not overlap it. An end within 23:59 is kept as it
// is.
Kestrel::CRecordingTime ScheduleFrame::PeriodToSpan(const ScheduleData& period)
{
    const time_t begin = static_cast<time_t>(QDateTime(kSpanDay, period.start, Qt::LocalTime).toSecsSinceEpoch());
    time_t end = static_cast<time_t>(QDateTime(kSpanDay, period.end, Qt::LocalTime).toSecsSinceEpoch());
    if (!(period.end.hour() == 23 && period.end.minute() == 59))
    {
        end -= 1;
    }
    return Kestrel::CRecordingTime(begin, end, RecordTypeOf(period.type));
}

// Gives back the second that PeriodToSpan took off, so 11:59:59 becomes 12:00:00. A stored
// 23:59:59 wraps round to 00:00:00, which would put the end before the start, so it is set to
// 23:59:59 again.
ScheduleData ScheduleFrame::SpanToPeriod(const Kestrel::CRecordingTime& span)
{
    ScheduleData period;
    period.start = QDateTime::fromSecsSinceEpoch(span.GetBeginTime()).time();
    period.end = QDateTime::fromSecsSinceEpoch(span.GetEndTime()).time().addSecs(1);
    if (period.end.hour() == 0 && period.end.minute() == 0 && period.end.msec() == 0)
    {
        period.end = QTime(23, 59, 59);
    }
    period.type = ItemTypeOf(span.GetRecordType());
    return period;
}

// Keeps two copies: the one in the template list is what edits overwrite, and m_customParameters
// is what OnSave(false) goes back to.
void ScheduleFrame::SetRecordParameters(const ScheduleWeek& week)
{
    m_customParameters = week;
    if (!m_listTemplates.isEmpty())
    {
        m_listTemplates.last() = week;
    }
}

ScheduleWeek ScheduleFrame::GetRecordParameters() const
{
    ScheduleWeek week;
    for (int day = 0; day < DayCount(); ++day)
    {
        // The [] operator creates the entry, so a day without periods is still in the result, with
        // an empty list.
        std::vector<ScheduleData>& periods = week[day];
        const QList<QGraphicsItem*> items = m_vecScenes[day]->items(Qt::AscendingOrder);
        for (QGraphicsItem* item : items)
        {
            auto* period = dynamic_cast<ScheduleTimeItem*>(item);
            if (period == nullptr)
            {
                continue;
            }
            ScheduleData data;
            period->GetGeometry(data.start, data.end);
            data.type = period->ItemType();
            periods.push_back(data);
        }
    }
    return week;
}

void ScheduleFrame::GetAllTemplateData(int first)
{
    m_iFirstTemp = first;
    m_listTemplates.clear();
    m_listModified.clear();
    for (int i = 0; i < 11; ++i)
    {
        m_listModified.append(false);
    }
    for (int i = 0; i < 11; ++i)
    {
        LoadTempFromDatabase(i);
    }
    // The custom week must be the last entry: OnLoadTemp, UpdateTemplateData and OnSave find it
    // with last() and treat the entries before it as numbered templates.
    m_listTemplates.append(m_customParameters);
}

// Uses the day scenes as a work area: the spans are drawn as items and read back with
// GetRecordParameters. What was on screen is lost, so a template has to be drawn again with
// OnLoadTemp afterwards.
void ScheduleFrame::LoadTempFromDatabase(int index)
{
    Kestrel::CRecordSchedule* schedule =
        Kestrel::CSingleton<Kestrel::CRecordScheduleMgr>::Instance()->GetRecordSchedule(m_iFirstTemp + index);
    if (schedule == nullptr)
    {
        return;
    }
    for (int day = 0; day < DayCount(); ++day)
    {
        ScheduleDayScene* scene = m_vecScenes[day];
        scene->SetModify(false);
        scene->clear();
        std::vector<Kestrel::CRecordingTime> spans;
        schedule->GetRecordingTimes(spans, static_cast<unsigned>(day));
        for (const Kestrel::CRecordingTime& span : spans)
        {
            const ScheduleData period = SpanToPeriod(span);
            scene->AddTimeItem(period.start, period.end, period.type);
        }
    }
    m_listTemplates.append(GetRecordParameters());
}

void ScheduleFrame::ShowWeek(const ScheduleWeek& week, bool setEdit)
{
    for (int day = 0; day < DayCount(); ++day)
    {
        ScheduleDayScene* scene = m_vecScenes[day];
        scene->SetModify(false);
        scene->clear();
        if (setEdit)
        {
            scene->SetEnableEdit(m_bEdit);
        }
        const auto it = week.constFind(day);
        if (it == week.constEnd())
        {
            continue;
        }
        const std::vector<ScheduleData>& periods = it.value();
        // A negative limit is raised to 0 before the cast; as a size_t it would become a huge
        // number and lift the limit.
        const size_t count = std::min(periods.size(), static_cast<size_t>(std::max(m_iMaxItemNum, 0)));
        for (size_t i = 0; i < count; ++i)
        {
            scene->AddTimeItem(periods[i].start, periods[i].end, periods[i].type);
        }
    }
}

void ScheduleFrame::OnLoadTemp(int templateNo)
{
    m_iCurTemp = templateNo;
    m_pTimeTip->hide();
    if (m_listTemplates.isEmpty())
    {
        return;
    }
    const int position = templateNo - m_iFirstTemp;
    // The last entry is excluded because it is the custom week. With 12 entries and a first number
    // of 1, templates 1 to 11 map to positions 0 to 10, and 12 is refused. A refused number leaves
    // the scenes as they are.
    if (templateNo < s_iCustomTemplate && (position < 0 || position >= m_listTemplates.size() - 1))
    {
        return;
    }
    ShowWeek(templateNo < s_iCustomTemplate ? m_listTemplates.at(position) : m_listTemplates.last(), true);
}

void ScheduleFrame::LoadCustomTemp()
{
    ShowWeek(m_customParameters, false);
}

// Stores what the scenes show in the entry for m_iCurTemp. Only numbered templates get a modified
// flag, and that flag is what makes OnSave write them.
void ScheduleFrame::UpdateTemplateData()
{
    if (m_listTemplates.isEmpty())
    {
        return;
    }
    if (m_iCurTemp >= s_iCustomTemplate)
    {
        m_listTemplates.last() = GetRecordParameters();
        return;
    }
    const int position = m_iCurTemp - m_iFirstTemp;
    if (position >= 0 && position < m_listTemplates.size() - 1 && position < m_listModified.size())
    {
        m_listTemplates[position] = GetRecordParameters();
        m_listModified[position] = true;
    }
}

bool ScheduleFrame::CheckForSave()
{
    for (ScheduleDayScene* scene : m_vecScenes)
    {
        if (scene->HasModify())
        {
            // One edited day is enough, as UpdateTemplateData reads the whole week from the
            // scenes.
            UpdateTemplateData();
            return true;
        }
    }
    return false;
}

// With save false, only the custom week is put back to m_customParameters, and nothing is written.
// With save true, each flagged template is written day by day, and its flag is cleared only if
// every day succeeded. The result is false if any template failed.
bool ScheduleFrame::OnSave(bool save)
{
    emit SetSaveBtnEnable(false);
    if (m_listTemplates.isEmpty())
    {
        return true;
    }
    if (!save)
    {
        if (m_iCurTemp >= s_iCustomTemplate)
        {
            m_listTemplates.last() = m_customParameters;
        }
        return true;
    }
    bool ok = true;
    for (int b = 0; b < m_listModified.size() && b < m_listTemplates.size() - 1; ++b)
    {
        if (!m_listModified[b])
        {
            continue;
        }
        Kestrel::CRecordSchedule* schedule =
            Kestrel::CSingleton<Kestrel::CRecordScheduleMgr>::Instance()->GetRecordSchedule(m_iFirstTemp + b);
        if (schedule == nullptr)
        {
            return false;
        }
        bool written = true;
        const ScheduleWeek& week = m_listTemplates.at(b);
        for (int day = 0; day < DayCount(); ++day)
        {
            std::vector<Kestrel::CRecordingTime> spans;
            const auto it = week.constFind(day);
            // A day missing from the week is written as an empty list, which replaces whatever
            // periods were stored for it.
            if (it != week.constEnd())
            {
                for (const ScheduleData& period : it.value())
                {
                    spans.push_back(PeriodToSpan(period));
                }
            }
            try
            {
                schedule->SetRecordingTimes(spans, static_cast<unsigned>(day));
            }
            catch (const std::exception& error)
            {
                WriteLog(LOG_ERR, __FILE__, __LINE__, "record schedule %d day %d not saved: %s", m_iFirstTemp + b, day,
                         error.what());
                written = false;
                // An exception ends this template's remaining days, but the loop goes on with the
                // next template.
                break;
            }
            // The template keeps only the spans the database took.
            std::vector<Kestrel::CRecordingTime> stored;
            schedule->GetRecordingTimes(stored, static_cast<unsigned>(day));
            // The spans are read back and compared in order. A difference keeps the template
            // flagged, so the next OnSave writes it again; the remaining days are still written.
            if (stored != spans)
            {
                written = false;
            }
        }
        if (written)
        {
            m_listModified[b] = false;
        }
        else
        {
            ok = false;
        }
    }
    OnLoadTemp(m_iCurTemp);
    return ok;
}

void ScheduleFrame::Clear()
{
    for (ScheduleDayScene* scene : m_vecScenes)
    {
        // Marks the days as changed so that CheckForSave takes the emptied week into the template.
        scene->SetModify(true);
        scene->clear();
    }
    m_pTimeTip->hide();
}

void ScheduleFrame::SetMaxItemNum(int n)
{
    if (n == m_iMaxItemNum)
    {
        return;
    }
    m_iMaxItemNum = n;
    for (ScheduleDayScene* scene : m_vecScenes)
    {
        scene->SetMaxItemNum(n);
    }
}

void ScheduleFrame::MarkRow(int row, bool chosen)
{
    QPushButton* button = m_vecButtons[row];
    QFont font = button->font();
    font.setUnderline(chosen);
    button->setFont(font);
    button->setStyleSheet(chosen ? QStringLiteral("color: rgb(88, 166, 220);border:none;")
                                 : QStringLiteral("color:rgb(0, 0, 127);border:none;"));
    m_vecScenes[row]->SetSelected(chosen);
}

void ScheduleFrame::SetSelectScene(ScheduleDayScene* scene)
{
    for (int row = 0; row < DayCount(); ++row)
    {
        const bool chosen = m_vecScenes[row] == scene;
        MarkRow(row, chosen);
        if (chosen)
        {
            emit SignalScenceSelected(true);
            m_iSelectDay = row;
        }
    }
}

// Chooses the day and selects all its periods at once. For a day without periods the signal
// carries false, although the row itself is marked as chosen.
void ScheduleFrame::OnBtnClickedDay(int day)
{
    for (int row = 0; row < DayCount(); ++row)
    {
        const bool chosen = row == day;
        MarkRow(row, chosen);
        if (!chosen)
        {
            continue;
        }
        m_iSelectDay = row;
        bool any = false;
        for (ScheduleTimeItem* item : m_vecScenes[row]->SortItemByX())
        {
            item->setSelected(true);
            any = true;
        }
        m_vecScenes[row]->SetSelected(true);
        emit SignalScenceSelected(any);
    }
    m_pTimeTip->hide();
}

void ScheduleFrame::OnTimeItemChange(QTime start, QTime end, QPoint globalPos)
{
    const int row = std::max(m_iSelectDay, 0);
    // A negative m_iSelectDay falls back to the first row. A row is 44 pixels high, so adding 45
    // to its top puts the tip just below it.
    const int y = m_vecRows.empty() ? 0 : m_vecRows[row]->mapTo(this, QPoint(0, 0)).y() + 45;
    m_pTimeTip->move(mapFromGlobal(globalPos).x() - 10, y);
    m_pTimeTip->setText(start.toString(QStringLiteral("hh:mm")) + QStringLiteral("-") +
                        end.toString(QStringLiteral("hh:mm")));
    m_pTimeTip->raise();
    m_pTimeTip->show();
    update();
}

// from is a zero-based row and to is a one-based day number: from 0 and to 3 copies Monday to
// Wednesday, at index 2. Copying a day onto itself must be refused, because the target is cleared
// before the source is read.
void ScheduleFrame::OnCopy(int from, int to)
{
    if (from == -1 || to == from + 1)
    {
        return;
    }
    const int target = to - 1;
    if (target < 0 || target >= DayCount() || from < 0 || from >= DayCount())
    {
        return;
    }
    ScheduleDayScene* scene = m_vecScenes[target];
    scene->clear();
    const QList<QGraphicsItem*> items = m_vecScenes[from]->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : items)
    {
        auto* period = dynamic_cast<ScheduleTimeItem*>(item);
        if (period == nullptr)
        {
            continue;
        }
        QTime start;
        QTime end;
        period->GetGeometry(start, end);
        scene->AddTimeItem(start, end, period->ItemType());
    }
    scene->SetModify(true);
}

void ScheduleFrame::OnCheckdDay(int day)
{
    // The two arguments count differently: m_iSelectDay starts at 0 and day starts at 1, as OnCopy
    // expects.
    OnCopy(m_iSelectDay, day);
}

void ScheduleFrame::TimeItemDeleteSelect()
{
    m_pTimeTip->hide();
}
