#pragma once
// Maps network-disk shares ("<server>/<path>") onto local folders "<mount root><letter>/", the
// letters Z down to B, with a use count per share, so that the disk-file library can read the
// recordings from there. The mount root is "/Share/" when that folder can be made and written,
// else "Share/" in the program folder; the share account is a setting of the mapper whose default
// is "nas_peer" for user and password (never logged).
//
// Threads: the threads that start and stop remote streams; m_lock (re-entrant) guards the table,
// the root and the account.

#include <map>
#include <string>

#include "osal.h"

namespace Kestrel {
class CNetworkDriveMapper
{
public:
    static constexpr const char* kDefaultAccount = "nas_peer";
    static constexpr int kMapType = 10;

    struct MapDriveInfo
    {
        std::string strLocalFolder;  // "<root><letter>/"
        int32_t nUseCount = 0;
    };

    CNetworkDriveMapper();
    ~CNetworkDriveMapper();
    CNetworkDriveMapper(const CNetworkDriveMapper&) = delete;
    CNetworkDriveMapper& operator=(const CNetworkDriveMapper&) = delete;

    // The local folder of the share, mapped on first use; empty on failure.
    std::string CreateNetworkDrive(const std::string& share);
    // One use fewer of the share's mapping; nothing for a share that is not mapped.
    void DeleteNetworkDrive(const std::string& share);
    // Releases the mappings no longer in use (use count 0 or less) and removes their entries.
    void CancelUnused();
    // Releases every mapping and empties the table.
    void Clear();

    // The folder under which the letter folders are made (ends with "/").
    void SetMountRoot(const std::string& root);
    std::string GetMountRoot();
    void SetAccount(const std::string& user, const std::string& password);

    // The entry of a share (false when there is none).
    bool GetMapInfo(const std::string& share, MapDriveInfo& info);

private:
    bool Release(const std::string& folder);

    OSAL_Mutex m_lock{OSAL_MUTEX_RECURSIVE};
    std::map<std::string, MapDriveInfo> m_table;  // m_lock
    std::string m_strMountRoot;                   // m_lock; empty until first needed
    std::string m_strUser = kDefaultAccount;      // m_lock
    std::string m_strPassword = kDefaultAccount;  // m_lock
};

// The program's one mapper (built before main, destroyed at exit).
CNetworkDriveMapper& GetNetworkDriveMapper();
}  // namespace Kestrel
