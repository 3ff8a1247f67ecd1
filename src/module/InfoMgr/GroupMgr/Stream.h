#pragma once
// A camera entry: one device channel placed in a camera group, with its own name, stream type,
// protocol and optional stream-media server. Owned by its CGroup; everyone else holds a
// CHandle<CStream> and observes it instead of the channel and the server.
//
// Threads: the setters run on the caller's thread (the GUI thread); Update runs on the thread that
// changes the channel or the server (device login workers, the thread deleting a server or linking
// an NVR). m_lockData guards m_struStreamData and m_hSMS; every notification is made with it
// released, so an observer may read the entry from its Update (it must not call the setters).
// m_hChannel and m_pGroup never change after construction.

#include <cstdint>
#include <string>

#include <boost/thread/shared_mutex.hpp>

#include "Channel.h"
#include "Error.h"
#include "GroupDataProcess.h"
#include "Handle.h"
#include "ObservableState.h"
#include "SMS.h"

namespace Kestrel {
class CGroup;

class CObservableStream : public CStateObservable<int32_t>, public CBaseErrorCode
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_ENABLE = 1,   // the channel came online
        STATE_DISABLE = 2,  // the channel went offline
        STATE_REMOVE = 3,   // the entry, or its channel, is about to be removed
        STATE_NAME = 4,
        STATE_NVR_LINKED = 5,
        STATE_NVR_UNLINKED = 6,
        STATE_NVR_LOGOUT = 7,
        STATE_SMS_LINKED = 8,
        STATE_SMS_UNLINKED = 9,
        STATE_STREAM_TYPE = 10,
        STATE_PROTOCOL = 11,
        STATE_LOGIN_REFUSED = 12,  // offline, and the device refused a login again (its own reason)
    };
};

class CStream : public CObservableStream, public CObserver
{
public:
    static constexpr size_t kNameLength = 128;
    static constexpr size_t kIndexLength = 64;

    // Built by the host group with a stored record. A stored server that no longer exists leaves
    // the entry without a server (the row is cleared only once the server's row is known gone).
    CStream(const tagStreamData& data, const CHandle<CChannel>& channel, CGroup* host);
    // Starts following the channel and the server; called by the group once it has released its
    // lock (an observer of the channel may read the group meanwhile).
    void Attach();
    // Notifies 2 when the channel is still enabled; leaves the channel's list of entries.
    ~CStream() override;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    bool SetName(const std::string& name);
    // The three setters store the row first: false, with the entry as it was and nothing notified,
    // when the store refuses it; true when stored or when the value is already the entry's.
    bool SetStreamType(enum tagStreamData::StreamType type);
    bool SetProtocolType(tagStreamData::ProtocolType protocol);
    // An empty handle unlinks the server; moving from one server to another notifies 9 then 8.
    bool SetSMS(const CHandle<CSMS>& sms);
    bool SetStreamIndex(const std::string& index);

    // Notifies 3; called by the group before it removes the entry.
    void PreDelete();
    void Update() override;

    // Reads (copies, under m_lockData shared).
    tagStreamData GetStreamData() const;
    uint32_t GetLSH() const;
    std::string GetName() const;
    uint32_t GetChannelLSH() const;
    enum tagStreamData::StreamType GetStreamType() const;
    tagStreamData::ProtocolType GetProtocol() const;
    uint32_t GetSMSLSH() const;
    CHandle<CSMS> GetSMS() const;
    const CHandle<CChannel>& GetChannel() const { return m_hChannel; }
    tagGroupData GetHostGroupData() const;

private:
    // The linked server's handle has emptied: no server any more, in memory and in the row; 9.
    void DropDeletedServer();
    // Writes the row; called with m_lockData held exclusively.
    void WriteRow() const;
    // Writes a changed copy of the row; false (logged) when the store refused it.
    bool StoreRow(const tagStreamData& row) const;

    tagStreamData m_struStreamData;  // guarded by m_lockData
    const CHandle<CChannel> m_hChannel;
    CHandle<CSMS> m_hSMS;  // guarded by m_lockData
    CGroup* const m_pGroup;
    mutable boost::shared_mutex m_lockData;
};
}  // namespace Kestrel
