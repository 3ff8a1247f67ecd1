#pragma once
// The table TInfo_OpenApiToken: the one stored cloud sign-in. Token and user name are stored
// encrypted (Encrypt::Base64AESEncode), the area domain in plain text.
//
// Threads: any. Statements run on the shared connection under its lock (see BaseProcess.h); the
// insert holds the connection lock and then m_mutex.

#include <cstdint>

#include "osal.h"

namespace Kestrel {
struct tagTokenData
{
    tagTokenData();

    int32_t LSH;  // -1 while not stored
    char Token[257];
    char AreaDomain[257];
    char UserName[65];
    int32_t AreaID;
    int32_t ExpireTime;
};

class COpenApiTokenProcess
{
public:
    // True with the first row; false with the whole record zeroed when there is none.
    static bool Select(tagTokenData& data);
    // Writes the new key into data.LSH (-1 when the row was not written).
    static void InsertInto(tagTokenData& data);
    static void Update(const tagTokenData& data);
    // Deletes every row.
    static void Delete();

    static OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
