#pragma once
// One user name and password pair kept in the table TSpecial1 (plain Base64 without "=").
//
// Threads: CSpencialTablePassword's operations may run on any thread (statements go through the
// shared connection). CPasswordStorageMgr: any thread; m_mutex guards both texts and the write;
// it is taken before the connection lock.

#include <string>

#include "osal.h"

class CSpencialTablePassword
{
public:
    // Values whose encoded text would reach a line break are refused.
    static const size_t MaxValueLength = 59;

    static bool IsTableCreate();
    static void CreateTable();
    static bool HasValues();
    // Refuse (nothing written, logged) values longer than MaxValueLength.
    static void InsertInto(const std::string& user, const std::string& password);
    static void Update(const std::string& user, const std::string& password);
    // The first row's pair; false when there is none.
    static bool Select(std::string& user, std::string& password);

    // The stored text of one value (trailing "=" removed) and the decoding of a stored text with
    // its length; a length the text cannot hold, or above MaxValueLength, decodes to empty.
    static bool EncodeSymbol(const std::string& value, std::string& symbol);
    static std::string DecodeSymbol(const std::string& symbol, int size);
};

namespace Kestrel {
class CPasswordStorageMgr
{
public:
    // Loads the pair, creating the table and its row when missing.
    CPasswordStorageMgr();
    void SetUserAndPassword(const std::string& user, const std::string& password);

private:
    std::string m_strUser;      // guarded by m_mutex
    std::string m_strPassword;  // guarded by m_mutex
    OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
