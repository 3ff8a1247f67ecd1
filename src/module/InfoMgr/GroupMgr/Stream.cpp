/*
 * Keeps one camera entry's record in step with its database row and turns changes of its channel
 * and its stream-media server into notifications of its own. The constructor resolves the server
 * from the stored key and leaves observing to Attach, which has to follow. The setters compare and
 * write under the exclusive lock, and those that notify do so after releasing it. Update is the
 * way in for changes from outside: it passes on the channel's state or drops a server that was
 * deleted.
 */
#include "Stream.h"

#include <boost/thread/locks.hpp>

#include "CascadeRows.h"
#include "Group.h"
#include "LogService.h"
#include "SMSMgr.h"
#include "Singleton.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
typedef boost::shared_lock<boost::shared_mutex> ReadLock;
typedef boost::unique_lock<boost::shared_mutex> WriteLock;

// As uint32_t this is 4294967295; in SMSLSH it means that the entry has no server.
const uint32_t kNone = static_cast<uint32_t>(-1);
}  // namespace

CStream::CStream(const tagStreamData& data, const CHandle<CChannel>& channel, CGroup* host)
    : m_struStreamData(data), m_hChannel(channel), m_pGroup(host)
{
    if (!m_hChannel.IsEmpty())
    {
        m_hChannel->AddEntry(this);
    }
    if (m_struStreamData.SMSLSH == kNone)
    {
        return;
    }
    CHandle<CSMS> sms = CSingleton<CSMSMgr>::Instance()->FindSMS(m_struStreamData.SMSLSH);
    if (!sms.IsEmpty())
    {
        m_hSMS = sms;
        return;
    }
    // The server is gone: the entry goes on without one, as when a server is deleted at run time.
    const uint32_t server = m_struStreamData.SMSLSH;
    WriteLog(LOG_ERR, __FILE__, __LINE__, "camera entry %u: stream-media server %u not found", m_struStreamData.LSH,
             server);
    m_struStreamData.SMSLSH = kNone;
    // The saved copy of the key is used because the field already holds kNone. A lookup can fail
    // while the server's row still exists, and in that case nothing is written here.
    if (CCascadeRows::IsRowGone("TInfo_SMS", server))
    {
        WriteRow();
    }
}

// The check comes after the registrations on purpose. A server deleted after RegisterWith reaches
// Update, and one deleted before it is caught by the check; checking first would leave a gap
// between the two in which a deletion goes unnoticed.
void CStream::Attach()
{
    RegisterWith(m_hChannel.GetObservable());
    const CHandle<CSMS> sms = GetSMS();
    RegisterWith(sms.GetObservable());
    DropDeletedServer();  // a server deleted since construction
}

void CStream::DropDeletedServer()
{
    {
        WriteLock lock(m_lockData);
        // A key that is set beside an empty handle is the mark of a deleted server. Test and reset
        // share one exclusive lock, so when two threads arrive together only the first gets past
        // this line and the notification goes out once.
        if (m_struStreamData.SMSLSH == kNone || !m_hSMS.IsEmpty())
        {
            return;
        }
        m_struStreamData.SMSLSH = kNone;
        WriteRow();
    }
    NotifyObservers(STATE_SMS_UNLINKED);
}

CStream::~CStream()
{
    if (!m_hChannel.IsEmpty())
    {
        // Destructors are noexcept by default, so an exception that left this one would end the
        // program.
        try
        {
            if (m_hChannel->IsEnable())
            {
                NotifyObservers(STATE_DISABLE);
            }
        }
        catch (const CHandleException&)
        {
        }
        catch (const CError&)
        {
            // an observer failed; the entry goes all the same
        }
    }
    // Leaves the channel's observers before the rest of the teardown, so that later channel
    // changes are not sent to an entry that is going away.
    UnregisterWith(m_hChannel.GetObservable());
    try
    {
        if (!m_hChannel.IsEmpty())
        {
            m_hChannel->RemoveEntry(this);
        }
    }
    catch (const CHandleException&)
    {
    }
}

void CStream::WriteRow() const
{
    CStreamDataProcess::Update(m_struStreamData);
}

// A CError and a plain false from the update look the same to the caller: one line in the log and
// false. The row is passed in by the caller, so a refusal leaves m_struStreamData untouched.
bool CStream::StoreRow(const tagStreamData& row) const
{
    try
    {
        if (CStreamDataProcess::Update(row))
        {
            return true;
        }
    }
    catch (const CError& error)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "camera entry %u not stored: %s", row.LSH, error.GetMessage().c_str());
        return false;
    }
    WriteLog(LOG_ERR, __FILE__, __LINE__, "camera entry %u not stored", row.LSH);
    return false;
}

bool CStream::SetName(const std::string& name)
{
    if (name.empty())
    {
        return false;
    }
    // A name of 130 characters is cut to its first 128 before the comparison, so that the
    // comparison and the copy work on the same text.
    const std::string wanted = name.substr(0, kNameLength);
    {
        WriteLock lock(m_lockData);
        if (wanted == m_struStreamData.Name)
        {
            return true;
        }
        CopyToField(m_struStreamData.Name, wanted);
        WriteRow();
    }
    NotifyObservers(STATE_NAME);
    return true;
}

bool CStream::SetStreamType(enum tagStreamData::StreamType type)
{
    {
        WriteLock lock(m_lockData);
        if (m_struStreamData.StreamType == type)
        {
            return true;
        }
        // The change is made on a copy, and the member takes it over only once the row is stored.
        // The lock stays exclusive across the database write, so readers wait for it and none of
        // them sees a value that the store refused.
        tagStreamData row = m_struStreamData;
        row.StreamType = type;
        if (!StoreRow(row))
        {
            return false;
        }
        m_struStreamData = row;
    }
    NotifyObservers(STATE_STREAM_TYPE);
    return true;
}

bool CStream::SetProtocolType(tagStreamData::ProtocolType protocol)
{
    {
        WriteLock lock(m_lockData);
        if (m_struStreamData.Protocol == protocol)
        {
            return true;
        }
        tagStreamData row = m_struStreamData;
        row.Protocol = protocol;
        if (!StoreRow(row))
        {
            return false;
        }
        m_struStreamData = row;
    }
    NotifyObservers(STATE_PROTOCOL);
    return true;
}

// Moving from server A to B leaves old = A and m_hSMS = B, then unregisters from A, notifies 9,
// registers with B and notifies 8. An observer that calls GetSMS on the 9 therefore already gets
// B. From no server to B only 8 is sent, and from B to an empty handle only 9.
bool CStream::SetSMS(const CHandle<CSMS>& sms)
{
    bool hadServer = false;
    CHandle<CSMS> old;  // keeps the old link alive until this entry has left it
    {
        WriteLock lock(m_lockData);
        if (sms == m_hSMS)
        {
            return true;
        }
        uint32_t key = kNone;
        try
        {
            if (!sms.IsEmpty())
            {
                key = sms->GetLSH();
            }
        }
        catch (const CHandleException&)
        {
        }
        tagStreamData row = m_struStreamData;
        row.SMSLSH = key;
        if (!StoreRow(row))
        {
            return false;
        }
        m_struStreamData = row;
        // Has to be read before m_hSMS is replaced. A handle that has already emptied counts as no
        // server, so no unlink is notified for it.
        hadServer = !m_hSMS.IsEmpty();
        old = m_hSMS;
        m_hSMS = sms;
    }
    // Registrations change outside the lock: a server notifying on another thread may be waiting
    // for it inside Update.
    UnregisterWith(old.GetObservable());
    if (hadServer)
    {
        NotifyObservers(STATE_SMS_UNLINKED);
    }
    if (!sms.IsEmpty())
    {
        RegisterWith(sms.GetObservable());
        NotifyObservers(STATE_SMS_LINKED);
    }
    return true;
}

// The index is cut to 64 characters and stored like a name, but a change to it is not notified;
// observers have to read it when they need it.
bool CStream::SetStreamIndex(const std::string& index)
{
    if (index.empty())
    {
        return false;
    }
    const std::string wanted = index.substr(0, kIndexLength);
    WriteLock lock(m_lockData);
    if (wanted != m_struStreamData.StreamIndex)
    {
        CopyToField(m_struStreamData.StreamIndex, wanted);
        WriteRow();
    }
    return true;
}

void CStream::PreDelete()
{
    NotifyObservers(STATE_REMOVE);
}

void CStream::Update()
{
    // The call does not say who sent it, so the channel's state decides: a state listed below is
    // passed on and ends the call, and any other leads to the server check.
    int32_t state = 0;
    try
    {
        if (m_hChannel.IsEmpty())
        {
            return;  // a removed channel is handled by the group
        }
        state = m_hChannel->GetState();
    }
    catch (const CHandleException&)
    {
        return;
    }
    switch (state)
    {
        case CChannel::STATE_ENABLE:
        case CChannel::STATE_DISABLE:
        case CChannel::STATE_REMOVE:
            // These three go out with the channel's own number, which requires CChannel and
            // CObservableStream to give them equal values. The other states are translated one by
            // one.
            NotifyObservers(state);
            return;
        case CChannel::STATE_NVR_LINKED:
            NotifyObservers(STATE_NVR_LINKED);
            return;
        case CChannel::STATE_NVR_UNLINKED:
            NotifyObservers(STATE_NVR_UNLINKED);
            return;
        case CChannel::STATE_NVR_LOGOUT:
            NotifyObservers(STATE_NVR_LOGOUT);
            return;
        case CChannel::STATE_LOGIN_REFUSED:
            NotifyObservers(STATE_LOGIN_REFUSED);
            return;
        default:
            break;
    }
    // From the server handle: only its emptying (the server was deleted) matters.
    DropDeletedServer();
}

tagStreamData CStream::GetStreamData() const
{
    ReadLock lock(m_lockData);
    return m_struStreamData;
}

uint32_t CStream::GetLSH() const
{
    ReadLock lock(m_lockData);
    return m_struStreamData.LSH;
}

std::string CStream::GetName() const
{
    ReadLock lock(m_lockData);
    // The returned string is built before the lock is released, so a concurrent SetName cannot
    // change the text halfway through the copy.
    return m_struStreamData.Name;
}

uint32_t CStream::GetChannelLSH() const
{
    ReadLock lock(m_lockData);
    return m_struStreamData.ChannelLSH;
}

enum tagStreamData::StreamType CStream::GetStreamType() const
{
    ReadLock lock(m_lockData);
    return m_struStreamData.StreamType;
}

tagStreamData::ProtocolType CStream::GetProtocol() const
{
    ReadLock lock(m_lockData);
    return m_struStreamData.Protocol;
}

uint32_t CStream::GetSMSLSH() const
{
    ReadLock lock(m_lockData);
    return m_struStreamData.SMSLSH;
}

// The handle can be empty, and one that is filled now empties when the server is deleted, so
// callers have to check it at each use.
CHandle<CSMS> CStream::GetSMS() const
{
    ReadLock lock(m_lockData);
    return m_hSMS;
}

tagGroupData CStream::GetHostGroupData() const
{
    // No lock is taken because m_pGroup is const. The group owns the entry and has to outlive it,
    // as the pointer is used unchecked.
    return m_pGroup->GetGroupData();
}
}  // namespace Kestrel
