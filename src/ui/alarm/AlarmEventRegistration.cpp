/*
 * Only stores three callbacks: the event model, the preview window and the panel are built when a
 * callback is later called, the model and the panel without a parent.
 */
#include "AlarmEventRegistration.h"

#include "AlarmEvent.h"
#include "AlarmPreview.h"
#include "EventModel.h"
#include "ModelManager.h"
#include "ViewStoregeManager.h"

namespace qKestrel {
void RegisterAlarmEventPage()
{
    CModelManager::SetModelMaker(CModelManager::MODEL_EVENT, [] { return new CEventModel(nullptr); });
    CAlarmEvent::SetPreviewOpener([](CAlarmEvent* panel, CAlarmModel* model, unsigned number, QWidget* open) {
        return CAlarmPreview::Open(panel, model, number, open);
    });
    CViewStoregeManager::SetPageMaker(struFrameTypeData::FRAME_ALARM_EVENT, [] { return new CAlarmEvent(nullptr); });
}
}  // namespace qKestrel
