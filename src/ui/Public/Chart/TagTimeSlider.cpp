/*
 * Puts named tags on the single-row time bar and tests each click against them before the base
 * class gets it. A tag is known by its seconds from the range start, and the signals add
 * RangeStartSecs() to that. RightMouseResponse stores the tag that was hit in m_nCurTag, and the
 * edit and delete slots use it while the menu call is still running. Deleting removes the mark
 * here and reports it, whereas renaming is only reported.
 */
#include "TagTimeSlider.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

#include "ChartSeriesKinds.h"
#include "ChartView.h"
#include "LineEditDialog.h"
#include "TimeBarRules.h"
#include "WarningDlg.h"

CTagTimeSlider::CTagTimeSlider(QWidget* parent) : CTimeSlider(parent)
{
    // Called here because a virtual call made in a base class constructor would not reach this
    // override.
    LoadTagSeries();
    m_pChartView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pChartView, &QWidget::customContextMenuRequested, this, &CTagTimeSlider::RightMouseResponse);
    m_pEditAction = new QAction(tr("Edit tag"), this);
    connect(m_pEditAction, &QAction::triggered, this, &CTagTimeSlider::OnSlotEdit);
    m_pDelAction = new QAction(tr("Delete tag"), this);
    connect(m_pDelAction, &QAction::triggered, this, &CTagTimeSlider::OnSlotDel);
}

CTagTimeSlider::~CTagTimeSlider() = default;

void CTagTimeSlider::LoadTagSeries()
{
    m_pTagSeries = new CTagSeries(QPixmap(QStringLiteral(":/images/public/Timeslider/Tag.png")));
    // AddTagTime fetches the series by this index and casts it unchecked, so no later insertion
    // may shift it.
    m_pChartView->InsertSeries(kTagSeriesIndex, m_pTagSeries);
}

void CTagTimeSlider::AddTagTime(QList<CDateTimePair>& tags)
{
    if (tags.isEmpty())
    {
        return;
    }
    auto* series = static_cast<CTagSeries*>(m_pChartView->GetSeries(kTagSeriesIndex));
    for (const CDateTimePair& pair : tags)
    {
        if (!pair.m_startTime.isValid() || !pair.m_endTime.isValid())
        {
            continue;
        }
        int x1 = 0;
        int x2 = 0;
        if (!TimeBar::PlacePair(pair.m_startTime, pair.m_endTime, m_rangeStart, m_rangeEnd, x1, x2))
        {
            continue;
        }
        series->AddPoint(QPoint(x1, 29), QPoint(x2, 36), pair.GetData(qKestrel::ROLE_TAG_NAME).toString());
    }
    RepaintTimeSlider();
}

void CTagTimeSlider::mousePressEvent(QMouseEvent* event)
{
    int time = 0;
    if (m_pTagSeries->IsClickTag(event->position().toPoint(), time))
    {
        // Keeping the press from the base class means that no drag starts on a tag.
        return;
    }
    CTimeSlider::mousePressEvent(event);
}

void CTagTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    const QPoint pos = event->position().toPoint();
    if (!m_pChartView->m_plotRect.contains(pos))
    {
        return;
    }
    int time = 0;
    if (m_pTagSeries->IsClickTag(pos, time))
    {
        if (event->button() == Qt::LeftButton)
        {
            emit MouseClick(time_t(RangeStartSecs() + time));
        }
        // Other buttons on a tag are swallowed too; the menu comes through
        // customContextMenuRequested instead.
        return;
    }
    CTimeSlider::mouseReleaseEvent(event);
}

void CTagTimeSlider::RightMouseResponse(const QPoint& pos)
{
    if (!m_pTagSeries->IsClickTag(pos, m_nCurTag))
    {
        return;
    }
    m_bMenuOpen = true;
    QMenu menu(this);
    menu.addAction(m_pEditAction);
    menu.addAction(m_pDelAction);
    // Blocks until the menu closes, and the chosen action's slot runs inside this call. Resetting
    // m_nCurTag any earlier would hand that slot -1 instead of the tag.
    menu.exec(QCursor::pos());
    m_nCurTag = -1;
    m_bMenuOpen = false;
    // Set again by hand after the popup: StartDrag shows the hand cursor only with this attribute,
    // and mouseMoveEvent scrolls only under that cursor.
    m_pChartView->setAttribute(Qt::WA_UnderMouse, true);
    RepaintTimeSlider();
}

void CTagTimeSlider::OnSlotEdit()
{
    emit SignalBeginEditTag();
    CLineEditDialog dialog(this);
    const QString name = m_pTagSeries->GetTagName(m_nCurTag);
    const QString timeText = QDateTime::fromSecsSinceEpoch(RangeStartSecs() + m_nCurTag)
                                 .toString(QString::fromLatin1(TimeBar::kDateTimeFormat));
    dialog.SetTagTime(timeText);
    dialog.SetInputText(name);
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CTagTimeSlider::OnSlotSaveTag);
    dialog.exec();
    // Sent after a cancelled edit as well, so each begin signal is matched by an end.
    emit SignalEndEditTag();
}

void CTagTimeSlider::OnSlotSaveTag(const QString& name)
{
    // Runs inside dialog.exec(), itself inside menu.exec(), so m_nCurTag still names the edited
    // tag.
    emit SignalSetTagLable(name, time_t(RangeStartSecs() + m_nCurTag));
}

void CTagTimeSlider::OnSlotDel()
{
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to delete the tag?"), this) != 1)
    {
        return;
    }
    m_pTagSeries->DelTag(m_nCurTag);
    emit SignalDelTag(time_t(RangeStartSecs() + m_nCurTag));
    RepaintTimeSlider();
}

void CTagTimeSlider::Reset()
{
    if (m_pTagSeries != nullptr)
    {
        // Tag positions count from the old range start and would land on the wrong times once the
        // base class changes the range.
        m_pTagSeries->Clear();
    }
    CTimeSlider::Reset();
}
