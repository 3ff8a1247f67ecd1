#include "OwnerOnly.h"

#include <sys/stat.h>

#include "LogService.h"

namespace Kestrel {
OwnerOnlyState NarrowToOwner(const std::string& path, unsigned* oldMode)
{
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
    {
        return OwnerOnlyState::Missing;
    }
    const mode_t mode = st.st_mode & 07777;
    if (oldMode != nullptr)
    {
        *oldMode = mode;
    }
    if ((mode & (S_IRWXG | S_IRWXO)) == 0)
    {
        return OwnerOnlyState::Kept;
    }
    const mode_t narrow = S_ISDIR(st.st_mode) ? S_IRWXU : (S_IRUSR | S_IWUSR);
    return ::chmod(path.c_str(), narrow) == 0 ? OwnerOnlyState::Narrowed : OwnerOnlyState::Failed;
}

void NarrowToOwnerAll(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
    {
        unsigned mode = 0;
        switch (NarrowToOwner(path, &mode))
        {
            case OwnerOnlyState::Narrowed:
                WriteLog(LOG_INF, __FILE__, __LINE__, "[OwnerOnly] %s was open to others (%03o), now the owner's only.",
                         path.c_str(), mode);
                break;
            case OwnerOnlyState::Failed:
                WriteLog(LOG_ERR, __FILE__, __LINE__, "[OwnerOnly] %s is open to others (%03o) and cannot be narrowed.",
                         path.c_str(), mode);
                break;
            default:
                break;
        }
    }
}
}  // namespace Kestrel
