/*
 * Drives a motion event search and the playback of its first result in three walk steps. The first
 * fills in the form and starts the search, the second double-clicks the top row of the result
 * table, and the third waits for a picture in the first playback window. The plan is copied into
 * the steps, which run after the function that adds them has returned.
 */
#include "EventSearchSteps.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QRadioButton>
#include <QPushButton>

#include <algorithm>

#include "EventPlaybackPlayWnd.h"
#include "EventSearch.h"
#include "TableView.h"
#include "VideoSurface.h"

namespace KestrelE2E {
CEventSearch* EventPage()
{
    return dynamic_cast<CEventSearch*>(Page(qKestrel::struFrameTypeData::FRAME_EVENT_SEARCH));
}

// With 3600 seconds, a search at 15:00 starts at today's midnight, while one at 00:20 starts at
// 23:20 the day before.
QDateTime SearchStart(const QDateTime& now, qint64 atLeastSeconds)
{
    const QDateTime midnight = now.date().startOfDay();
    const QDateTime back = now.addSecs(-atLeastSeconds);
    return std::min(midnight, back);
}

void AddMotionEventSteps(CWalk& walk, const EventSearchPlan& plan, std::function<void()> then)
{
    // The action runs after this function has returned, so it holds the walk's address; the walk
    // must outlive its steps.
    CWalk* failing = &walk;
    walk.Add({"the event search page with the camera",
              [plan] {
                  CEventSearch* page = EventPage();
                  return page != nullptr && page->isVisible() && page->Form().m_pCmbGroup->findText(plan.group) >= 0;
              },
              [plan, failing] {
                  const auto& form = EventPage()->Form();
                  form.m_pRBtnMotion->click();
                  form.m_pCmbGroup->setCurrentIndex(form.m_pCmbGroup->findText(plan.group));
                  // Looked up after the group is set, because the camera box offers the cameras of
                  // the chosen group.
                  const int camera = form.m_pCmbStream->findText(plan.camera);
                  // Fails at once with the names on offer, and returns before a search for the
                  // wrong camera can start.
                  if (camera < 0)
                  {
                      QStringList offered;
                      for (int i = 0; i < form.m_pCmbStream->count(); ++i)
                      {
                          offered << form.m_pCmbStream->itemText(i);
                      }
                      failing->Fail(QStringLiteral("the group %1 offers no camera %2, only %3")
                                        .arg(plan.group, plan.camera, offered.join(", ")));
                      return;
                  }
                  form.m_pCmbStream->setCurrentIndex(camera);
                  // Read once for both ends, so the span is exactly as long as SearchStart made
                  // it.
                  const QDateTime now = QDateTime::currentDateTime();
                  form.m_pTimeStart->setDateTime(SearchStart(now, plan.atLeastSeconds));
                  form.m_pTimeStop->setDateTime(now);
                  PostClick(form.m_pSearchBtn);
              },
              plan.pageShot,
              {},
              plan.notices});
    // The search runs behind its busy box.
    walk.Add({"the found events listed",
              [] {
                  CEventSearch* page = EventPage();
                  // No modal widget means the search is over; a result without rows keeps the step
                  // waiting.
                  return QApplication::activeModalWidget() == nullptr &&
                         page->Form().m_pTableEvent->GetRowCount() > 0 && page->Form().m_pBtnPlay->isEnabled();
              },
              [] {
                  CTableView* table = EventPage()->Form().m_pTableEvent;
                  DoubleClickRow(table, table->model()->index(0, 0));
              },
              plan.foundShot,
              {"ChaseDialog"},
              plan.notices});
    walk.Add({"the recording playing in the first window",
              [] {
                  CEventPlaybackPlayWnd* wnd = EventPage()->PlayWnd(0);
                  // The picture alone is not enough: the time text must also have left its
                  // all-zero value.
                  return wnd->CaptureButton()->isEnabled() && wnd->VideoSurface()->CurrentPicture() &&
                         wnd->TimeText() != QStringLiteral("0000-00-00 00:00:00");
              },
              then ? std::move(then) : [] {},
              plan.playingShot,
              {},
              plan.notices});
}
}  // namespace KestrelE2E
