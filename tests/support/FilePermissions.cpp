/*
 * Clears two capabilities of the calling thread in the constructor and puts the saved sets back in
 * the destructor, which acts only if the drop succeeded.
 */
#include "FilePermissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace KestrelTest {
namespace {
static_assert(sizeof(__user_cap_data_struct) * 2 == sizeof(unsigned[6]), "two sets of three words");
}  // namespace

CFilePermissionsBind::CFilePermissionsBind()
{
    if (geteuid() != 0)
    {
        m_binds = true;
        return;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    if (syscall(SYS_capget, &header, saved) != 0)
    {
        // Both flags stay false, so Binds() reports that permissions do not hold.
        return;
    }
    std::memcpy(m_saved, saved, sizeof(saved));
    __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
    // Only the effective set changes; the permitted set keeps both bits, which lets the destructor
    // raise them again.
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    m_dropped = syscall(SYS_capset, &header, reduced) == 0;
    m_binds = m_dropped;
}

CFilePermissionsBind::~CFilePermissionsBind()
{
    if (m_dropped)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct saved[2]{};
        std::memcpy(saved, m_saved, sizeof(saved));
        syscall(SYS_capset, &header, saved);
    }
}
}  // namespace KestrelTest
