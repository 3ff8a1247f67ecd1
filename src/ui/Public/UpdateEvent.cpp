#include "UpdateEvent.h"

namespace qKestrel {
CUpdateEvent::~CUpdateEvent() = default;
}  // namespace qKestrel
