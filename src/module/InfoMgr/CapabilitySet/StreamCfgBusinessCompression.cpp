#include <cstring>
#include <memory>

#include "KXNetSDK.h"
#include "StreamCfgBusiness.h"

namespace Kestrel {
int CStreamCfgBusiness::GetStreamCompressionAbility(int loginId, const CompressionAbilityQuery* query,
                                                    tagNET_KX_COMPRESSIONCFG_ABILITY* ability)
{
    if (loginId < 0 || query == nullptr || ability == nullptr || static_cast<int32_t>(query->dwChannel) < 0)
    {
        return -1;
    }
    auto condition = std::make_unique<CompressionAbilityQuery>(*query);
    auto answer = std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
    std::memset(answer.get(), 0, sizeof(*answer));
    if (!NET_KX_GetDeviceAbility(loginId, NET_KX_COMPRESSIONCFG_ABILITY_STREAM,
                                 reinterpret_cast<char*>(condition.get()), sizeof(*condition),
                                 reinterpret_cast<char*>(answer.get()), sizeof(*answer)))
    {
        return -1;
    }
    BoundAbilityLists(answer.get());
    std::memcpy(ability, answer.get(), sizeof(*ability));
    return 0;
}
}  // namespace Kestrel
