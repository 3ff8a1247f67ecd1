#pragma once
// Values that carry core notifications to the GUI thread, and role-keyed data lists.
//
// An observer builds one of these inside its Update, on the notifying thread, while the subject still
// holds the state of the notification; the value then owns copies only (counted handles, copied
// records and numbers) and travels to the GUI thread through a queued signal or a posted event.
//
// Qt 6: QEvent's copy constructor is protected, so each event class has a public one of its own, and
// a queued signal cannot carry a non-const reference: signals declare `const T&`. Every constructor
// registers T with the meta-type system (RegisterUiEventTypes), under its qualified name and under the
// alias "T&"; registering again keeps the first id.
//
// Threads: a value is built on the notifying thread and read on the GUI thread; it is never shared
// by two threads at once, so it has no lock. A handle inside a value may turn empty before the slot
// runs (the object was deleted): slots test it first.

#include <QEvent>
#include <QList>
#include <QMetaType>
#include <QVariant>

#include <cstdint>
#include <string>
#include <vector>

#include "Device.h"
#include "FileDataProcess.h"
#include "Group.h"
#include "Stream.h"
#include "Handle.h"

// One record of a role-keyed list.
struct CUserData
{
    int32_t role = 0;
    QVariant value;
};

// Ordered role-keyed values: at most one record per role, in the order the roles were first set.
class CUserDataInterface
{
public:
    // Stores, replaces or removes the value of a role: an invalid value removes a role that is present
    // (and is appended as it stands when the role is absent); an equal value of the same type changes
    // nothing.
    void SetData(const QVariant& value, int role);
    // A copy of the role's value; an invalid value when the role is absent.
    QVariant GetData(int role) const;

    const std::vector<CUserData>& Records() const { return m_vecData; }

private:
    std::vector<CUserData> m_vecData;
};

namespace qKestrel {
// Registers the value types of this header and "QList<CUserDataInterface>"; cheap after the first call.
// (The constructors call it, so a value built anywhere makes its type queueable.)
void RegisterUiEventTypes();

// A QEvent of a chosen type with role-keyed data (roles from Qt::UserRole upward).
class CCustomEvent : public QEvent
{
public:
    CCustomEvent();
    explicit CCustomEvent(int type);
    CCustomEvent(const CCustomEvent& other);
    CCustomEvent& operator=(const CCustomEvent& other);
    ~CCustomEvent() override;
    CCustomEvent* clone() const override { return new CCustomEvent(*this); }

    void SetData(const QVariant& value, int role) { m_data.SetData(value, role); }
    QVariant GetData(int role) const { return m_data.GetData(role); }

    CUserDataInterface m_data;
};

// A notification of a core object: the state it held while notifying, and its handle. Built inside
// the observer's Update; an empty handle (or an object deleted meanwhile) gives state 0.
template <typename T>
class CHandleEvent : public QEvent
{
public:
    CHandleEvent() : QEvent(QEvent::User) { RegisterUiEventTypes(); }
    explicit CHandleEvent(const Kestrel::CHandle<T>& handle) : QEvent(QEvent::User), m_handle(handle)
    {
        RegisterUiEventTypes();
        if (m_handle.IsEmpty())
        {
            return;
        }
        try
        {
            m_uState = static_cast<uint32_t>(m_handle->GetState());
        }
        catch (const Kestrel::CHandleException&)
        {
            m_uState = 0;
        }
    }
    CHandleEvent(const CHandleEvent& other) : QEvent(other), m_uState(other.m_uState), m_handle(other.m_handle)
    {
        RegisterUiEventTypes();
    }
    CHandleEvent& operator=(const CHandleEvent& other)
    {
        QEvent::operator=(other);
        m_uState = other.m_uState;
        m_handle = other.m_handle;
        return *this;
    }
    ~CHandleEvent() override = default;

    uint32_t m_uState = 0;
    Kestrel::CHandle<T> m_handle;
};

class CDeviceEvent : public CHandleEvent<Kestrel::CDevice>
{
public:
    using CHandleEvent::CHandleEvent;
    CDeviceEvent* clone() const override { return new CDeviceEvent(*this); }
    // Replaces the handle; the state stays.
    void SetDevice(const Kestrel::CHandle<Kestrel::CDevice>& device) { m_handle = device; }
};

class CGroupEvent : public CHandleEvent<Kestrel::CGroup>
{
public:
    using CHandleEvent::CHandleEvent;
    CGroupEvent* clone() const override { return new CGroupEvent(*this); }
};

class CStreamEvent : public CHandleEvent<Kestrel::CStream>
{
public:
    using CHandleEvent::CHandleEvent;
    CStreamEvent* clone() const override { return new CStreamEvent(*this); }
};

// The player, downloader and remote-playback values are built from the object pointer by constructor
// templates, so that this header needs none of the playback headers: the observer that builds one
// includes them. The object is the notifying subject, read inside its Update.

// A stream player notification: the player's state and a value given by the observer.
class CStreamPlayerEvent : public QEvent
{
public:
    CStreamPlayerEvent();
    // Player: Kestrel::CStreamPlayer or a player derived from it.
    template <typename Player>
    CStreamPlayerEvent(const Player* player, unsigned value) : CStreamPlayerEvent()
    {
        m_uState = static_cast<uint32_t>(player->GetState());
        m_uValue = value;
    }
    CStreamPlayerEvent(const CStreamPlayerEvent& other);
    CStreamPlayerEvent& operator=(const CStreamPlayerEvent& other);
    ~CStreamPlayerEvent() override;
    CStreamPlayerEvent* clone() const override { return new CStreamPlayerEvent(*this); }

    uint32_t m_uState = 0;
    uint32_t m_uValue = static_cast<uint32_t>(-1);
};

// A downloader notification: its state, the record of the file being downloaded and the current and
// previous file indexes (-1 for none).
class CStreamDownloaderEvent : public QEvent
{
public:
    CStreamDownloaderEvent();
    // Downloader: Kestrel::CStreamDownloader.
    template <typename Downloader>
    explicit CStreamDownloaderEvent(const Downloader* downloader) : CStreamDownloaderEvent()
    {
        m_uState = static_cast<uint32_t>(downloader->GetState());
        m_struDownloadData = downloader->GetLastFile();
        m_nCurFileIndex = downloader->GetCurFileIndex();
        m_nPreFileIndex = downloader->GetPreFileIndex();
        const auto failure = downloader->GetFailure();
        m_nFailureCause = int32_t(failure.cause);
        m_nFailureError = failure.error;
        m_strFailurePath = failure.path;
        const auto lost = downloader->GetNotKept();
        m_notKeptIndexes = lost.indexes;
        m_strNotKeptTimes = lost.times;
    }
    CStreamDownloaderEvent(const CStreamDownloaderEvent& other);
    CStreamDownloaderEvent& operator=(const CStreamDownloaderEvent& other);
    ~CStreamDownloaderEvent() override;
    CStreamDownloaderEvent* clone() const override { return new CStreamDownloaderEvent(*this); }

    uint32_t m_uState = 0;
    Kestrel::tagClipFileData m_struDownloadData;
    int32_t m_nCurFileIndex = -1;
    int32_t m_nPreFileIndex = -1;
    // Why a download broke off (the downloader's failure cause, errno and kept file; 0 when not known).
    int32_t m_nFailureCause = 0;
    int32_t m_nFailureError = 0;
    std::string m_strFailurePath;  // the kept file a failed rename left; empty otherwise
    // The files the player could not read, which were not kept: their indexes and their times.
    std::vector<int32_t> m_notKeptIndexes;
    std::string m_strNotKeptTimes;
};

// A remote playback notification: its state and the value the notification carried (-1 for none),
// the download worker's record, file indexes and total progress, the record of the last clip its
// player saved, the camera entry being played and two values given by the creator.
class CPlaybackRemoteEvent : public QEvent
{
public:
    CPlaybackRemoteEvent();
    // Remote: Kestrel::CPlaybackRemote.
    template <typename Remote>
    CPlaybackRemoteEvent(const Remote* remote, unsigned first, unsigned second) : CPlaybackRemoteEvent()
    {
        m_uState = static_cast<uint32_t>(remote->GetState());
        m_uNotifyValue = static_cast<uint32_t>(remote->GetValue());
        m_struDownloadData = remote->GetDownloader().GetLastFile();
        m_nCurFileIndex = remote->GetDownloader().GetCurFileIndex();
        m_nPreFileIndex = remote->GetDownloader().GetPreFileIndex();
        m_nTotalDownloadPos = remote->GetDownloader().GetTotalDownloadPos();
        const auto failure = remote->GetDownloader().GetFailure();
        m_nFailureCause = int32_t(failure.cause);
        m_nFailureError = failure.error;
        m_strFailurePath = failure.path;
        const auto lost = remote->GetDownloader().GetNotKept();
        m_notKeptIndexes = lost.indexes;
        m_strNotKeptTimes = lost.times;
        m_struClipData = remote->GetPlayer().GetLastClip();
        m_hStream = remote->GetStream();
        m_uFirstValue = first;
        m_uSecondValue = second;
    }
    CPlaybackRemoteEvent(const CPlaybackRemoteEvent& other);
    CPlaybackRemoteEvent& operator=(const CPlaybackRemoteEvent& other);
    ~CPlaybackRemoteEvent() override;
    CPlaybackRemoteEvent* clone() const override { return new CPlaybackRemoteEvent(*this); }

    uint32_t m_uState = 0;
    Kestrel::tagClipFileData m_struDownloadData;
    int32_t m_nCurFileIndex = -1;
    int32_t m_nPreFileIndex = -1;
    Kestrel::tagClipFileData m_struClipData;
    Kestrel::CHandle<Kestrel::CStream> m_hStream;
    uint32_t m_uFirstValue = 0;
    uint32_t m_uSecondValue = static_cast<uint32_t>(-1);
    int32_t m_nTotalDownloadPos = 0;
    uint32_t m_uNotifyValue = static_cast<uint32_t>(-1);
    // Why the download broke off (the downloader's failure cause, errno and kept file; 0 when not known).
    int32_t m_nFailureCause = 0;
    int32_t m_nFailureError = 0;
    std::string m_strFailurePath;  // the kept file a failed rename left; empty otherwise
    // The files the player could not read, which were not kept: their indexes and their times.
    std::vector<int32_t> m_notKeptIndexes;
    std::string m_strNotKeptTimes;
};
}  // namespace qKestrel

Q_DECLARE_METATYPE(CUserDataInterface)
Q_DECLARE_METATYPE(qKestrel::CCustomEvent)
Q_DECLARE_METATYPE(qKestrel::CDeviceEvent)
Q_DECLARE_METATYPE(qKestrel::CGroupEvent)
Q_DECLARE_METATYPE(qKestrel::CStreamEvent)
Q_DECLARE_METATYPE(qKestrel::CStreamPlayerEvent)
Q_DECLARE_METATYPE(qKestrel::CStreamDownloaderEvent)
Q_DECLARE_METATYPE(qKestrel::CPlaybackRemoteEvent)
