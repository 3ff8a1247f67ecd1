#include <algorithm>
#include <iterator>

#include "StreamCfgBusiness.h"

namespace Kestrel {
void CStreamCfgBusiness::BoundAbilityLists(tagNET_KX_COMPRESSIONCFG_ABILITY* ability)
{
    if (ability == nullptr)
    {
        return;
    }
    const uint32_t lists = static_cast<uint32_t>(std::size(ability->struAbilityNode));
    ability->dwAbilityNum = std::min(ability->dwAbilityNum, lists);
    for (NET_KX_ABILITY_LIST& list : ability->struAbilityNode)
    {
        list.dwNodeNum = std::min(list.dwNodeNum, static_cast<uint32_t>(std::size(list.struDescNode)));
    }
}
}  // namespace Kestrel
