#include "AlarmEventRegistration.h"

#include "AlarmEvent.h"
#include "EventModel.h"
#include "ModelManager.h"
#include "ViewStoregeManager.h"

namespace qKestrel {
void RegisterAlarmEventPage()
{
    CModelManager::SetModelMaker(CModelManager::MODEL_EVENT, [] { return new CEventModel(nullptr); });
    CViewStoregeManager::SetPageMaker(struFrameTypeData::FRAME_ALARM_EVENT, [] { return new CAlarmEvent(nullptr); });
}
}  // namespace qKestrel
