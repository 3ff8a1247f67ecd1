#include "VoiceIntercom.h"

namespace Kestrel
{
namespace
{
// "not supported" of the device SDK, as voice talk reports SDK failures.
const uint32_t kNotSupported = 23;
}  // namespace

bool CVoiceIntercom::StartVoice(int32_t /*userId*/)
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_VOICE_TALK, ERROR_SOURCE_NETSDK, kNotSupported));
    return false;
}

void CVoiceIntercom::StopVoice(int32_t userId, bool /*wait*/)
{
    int32_t expected = userId;
    m_lUserID.compare_exchange_strong(expected, -1);
}
}  // namespace Kestrel
