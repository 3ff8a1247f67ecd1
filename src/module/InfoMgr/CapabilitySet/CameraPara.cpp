#include "CameraPara.h"

namespace Kestrel
{
CameraPara::CameraPara(const std::string& document) : m_strDocument(document) {}
}  // namespace Kestrel
