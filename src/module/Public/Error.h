#pragma once
// Errors that the caller cannot handle locally (CError), the error sinks they are offered to
// (CErrorImpl, CErrorImplMgr), and the last-error codes of objects whose operations fail (CBaseErrorCode,
// CSimpleErrorCode).

#include <atomic>
#include <cstdint>
#include <list>
#include <stdexcept>
#include <string>

#include "osal.h"

namespace Kestrel {
// A failure raised to the caller. Kinds: 1 observer failed, 2 value outside its enumeration,
// 3 SQLite failed (code: SQLite result), 4 stored data contradicts itself, 6 out of memory (code 1).
class CError : public std::exception
{
public:
    CError(int32_t kind, const std::string& message, int32_t code) : m_kind(kind), m_code(code), m_message(message) {}

    int32_t GetKind() const { return m_kind; }
    int32_t GetCode() const { return m_code; }
    const std::string& GetMessage() const { return m_message; }

    int32_t m_kind;
    int32_t m_code;
    std::string m_message;
};

enum CErrorKind
{
    ERROR_KIND_OBSERVER = 1,
    ERROR_KIND_BAD_VALUE = 2,
    ERROR_KIND_DATABASE = 3,
    ERROR_KIND_INCONSISTENT_DATA = 4,
    ERROR_KIND_OUT_OF_MEMORY = 6,
    // An unexpected exception caught on a worker thread; shown as an unknown error.
    ERROR_KIND_UNKNOWN = 7,
};

// An error sink. The manager never owns or deletes one.
class CErrorImpl
{
public:
    // True when this sink has dealt with the error. Called on the raising thread.
    virtual bool Receive(const CError* error) = 0;

protected:
    ~CErrorImpl() = default;
};

// The registered error sinks, newest first. Reached through CSingleton<CErrorImplMgr>::Instance().
// Threads: any. m_listLock guards m_sinks for the whole of a Send; m_removalLock guards m_removals.
// Lock order: list lock, then removal lock.
class CErrorImplMgr
{
public:
    CErrorImplMgr();
    ~CErrorImplMgr();
    CErrorImplMgr(const CErrorImplMgr&) = delete;
    CErrorImplMgr& operator=(const CErrorImplMgr&) = delete;

    // False for null or a sink already registered; otherwise puts it at the front.
    bool AddErrorImpl(CErrorImpl* sink);
    // Removes the sink at once. Not from inside Receive.
    void DelErrorImpl(CErrorImpl* sink);
    // Records the sink for removal at the next Send; a send in progress skips it from now on.
    // The way for a sink to unregister itself from inside Receive.
    void DelErrorImplAsyn(CErrorImpl* sink);
    // Offers the error to every sink; true when at least one returned true.
    bool Send(const CError* error);

private:
    bool IsRecordedForRemoval(CErrorImpl* sink);

    std::list<CErrorImpl*> m_sinks;
    OSAL_Mutex m_listLock;
    std::list<CErrorImpl*> m_removals;
    OSAL_Mutex m_removalLock;
};

// Main modules of an error code.
enum ErrorMgrMainModule
{
    ERROR_MODULE_DATABASE = 1,
    ERROR_MODULE_INFO_MGR = 2,
    ERROR_MODULE_PLAYBACK = 3,
    ERROR_MODULE_PREVIEW = 4,
    ERROR_MODULE_TV_WALL = 5,
    ERROR_MODULE_EMAIL = 6,
    ERROR_MODULE_DEVICE_CONFIG = 7,
    ERROR_MODULE_BROADCAST = 8,
    ERROR_MODULE_RECORD = 9,
    ERROR_MODULE_VOICE_TALK = 10,
};

// Sources: the library whose error number fills the low half.
enum ErrorMgrSubModule
{
    ERROR_SOURCE_CLIENT = 0,
    ERROR_SOURCE_NETSDK = 1,
    ERROR_SOURCE_DISK_FILE = 2,
    ERROR_SOURCE_STREAM_CLIENT = 3,
    ERROR_SOURCE_DATABASE = 4,
    ERROR_SOURCE_PLAYKIT = 5,
    ERROR_SOURCE_LOCAL_STORE = 8,
    ERROR_SOURCE_OPEN_API = 9,
};

class CErrorMgr
{
public:
    // main << 16 | source
    static uint32_t CreateModuleCode(uint32_t main, uint32_t source) { return (main << 16) + source; }
    // module code in the high 32 bits, the source's own number in the low 32 bits
    static uint64_t CreateErrorCode(uint32_t main, uint32_t source, uint32_t number)
    {
        return (static_cast<uint64_t>(CreateModuleCode(main, source)) << 32) | number;
    }
};

// The last error code of an object whose operations return false on failure. Any thread may set
// and read it (an object's operations run on several threads); a copy takes the code as it is.
class CBaseErrorCode
{
public:
    CBaseErrorCode() = default;
    CBaseErrorCode(const CBaseErrorCode& other) : m_lastErrorCode(other.GetLastErrorCode()) {}
    CBaseErrorCode& operator=(const CBaseErrorCode& other)
    {
        SetLastErrorCode(other.GetLastErrorCode());
        return *this;
    }

    void SetLastErrorCode(uint64_t code) { m_lastErrorCode.store(code, std::memory_order_relaxed); }
    uint64_t GetLastErrorCode() const { return m_lastErrorCode.load(std::memory_order_relaxed); }

protected:
    std::atomic<uint64_t> m_lastErrorCode{0};
};

// Source and number of the last failure; settable from const operations.
class CSimpleErrorCode
{
public:
    void SetLastErrorCode(uint32_t source, uint32_t number) const
    {
        m_source = source;
        m_number = number;
    }
    uint32_t GetLastErrorSource() const { return m_source; }
    uint32_t GetLastErrorNumber() const { return m_number; }

protected:
    mutable uint32_t m_source = 0;
    mutable uint32_t m_number = 0;
};

// The raising convention: offer the error to the sinks; when none takes it, throw it.
// Returns normally (the caller returns its failure result) when a sink took it.
void RaiseError(const CError& error);
}  // namespace Kestrel
