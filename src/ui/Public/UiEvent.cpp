/*
 * Stores values by role and gives the UI's event classes what they need to travel through queued
 * signals: metatype registration and copying. The event constructors defined here call
 * RegisterUiEventTypes, so the types are registered by the time such an event exists. The copy
 * constructors and assignments list their members by hand, and those two lists must stay in step
 * with each other and with the class.
 */
#include "UiEvent.h"

// Keeps at most one record per role: a known role is updated in place, and an invalid value
// removes its record.
void CUserDataInterface::SetData(const QVariant& value, int role)
{
    for (auto it = m_vecData.begin(); it != m_vecData.end(); ++it)
    {
        if (it->role != role)
        {
            continue;
        }
        if (!value.isValid())
        {
            // Erasing invalidates the iterator, so the loop must not go on; the return below sees
            // to that.
            m_vecData.erase(it);
        }
        else if (!(it->value.metaType() == value.metaType() && it->value == value))
        {
            // The types are compared as well because QVariant's == converts between numbers: int 1
            // equals double 1.0, and without the type test the record would keep the old type.
            it->value = value;
        }
        return;
    }
    m_vecData.push_back(CUserData{role, value});
}

QVariant CUserDataInterface::GetData(int role) const
{
    for (const CUserData& record : m_vecData)
    {
        if (record.role == role)
        {
            return record.value;
        }
    }
    // An unknown role gives an invalid QVariant, the same value that removes a record in SetData.
    return QVariant();
}

namespace qKestrel {
namespace {
// Nothing here may construct an event whose constructor calls RegisterUiEventTypes: that would
// enter the static's initialisation again while it is still running, which is undefined behaviour.
void RegisterAll()
{
    qRegisterMetaType<CUserDataInterface>("CUserDataInterface");
    qRegisterMetaType<QList<CUserDataInterface>>("QList<CUserDataInterface>");
    qRegisterMetaType<CCustomEvent>();
    // The name with & is registered too, so that signals and slots declared with a non-const
    // reference parameter find the type by name. A queued connection needs it to copy the
    // argument.
    qRegisterMetaType<CCustomEvent>("CCustomEvent&");
    qRegisterMetaType<CDeviceEvent>();
    qRegisterMetaType<CDeviceEvent>("CDeviceEvent&");
    qRegisterMetaType<CGroupEvent>();
    qRegisterMetaType<CGroupEvent>("CGroupEvent&");
    qRegisterMetaType<CStreamEvent>();
    qRegisterMetaType<CStreamEvent>("CStreamEvent&");
    qRegisterMetaType<CStreamPlayerEvent>();
    qRegisterMetaType<CStreamPlayerEvent>("CStreamPlayerEvent&");
    qRegisterMetaType<CStreamDownloaderEvent>();
    qRegisterMetaType<CStreamDownloaderEvent>("CStreamDownloaderEvent&");
    qRegisterMetaType<CPlaybackRemoteEvent>();
    qRegisterMetaType<CPlaybackRemoteEvent>("CPlaybackRemoteEvent&");
}
}  // namespace

void RegisterUiEventTypes()
{
    // The comma expression runs RegisterAll and yields true. C++ initialises a local static once,
    // even with several threads arriving together, so later calls cost only a check.
    static const bool registered = (RegisterAll(), true);
    (void)registered;
}

CCustomEvent::CCustomEvent() : CCustomEvent(QEvent::User) {}

// The number goes to QEvent unchecked. Qt reserves the values from QEvent::User to QEvent::MaxUser
// for an application's own events.
CCustomEvent::CCustomEvent(int type) : QEvent(static_cast<QEvent::Type>(type))
{
    RegisterUiEventTypes();
}

CCustomEvent::CCustomEvent(const CCustomEvent& other) : QEvent(other), m_data(other.m_data)
{
    RegisterUiEventTypes();
}

// Does not register the types, unlike the constructors: both objects already exist, so a
// constructor has done it. The base assignment carries the event type over.
CCustomEvent& CCustomEvent::operator=(const CCustomEvent& other)
{
    QEvent::operator=(other);
    m_data = other.m_data;
    return *this;
}

CCustomEvent::~CCustomEvent() = default;

// The type is fixed to QEvent::User, as in the two classes below and in a default CCustomEvent.
// type() alone therefore does not tell these events apart.
CStreamPlayerEvent::CStreamPlayerEvent() : QEvent(QEvent::User)
{
    RegisterUiEventTypes();
}

CStreamPlayerEvent::CStreamPlayerEvent(const CStreamPlayerEvent& other)
    : QEvent(other), m_uState(other.m_uState), m_uValue(other.m_uValue)
{
    RegisterUiEventTypes();
}

CStreamPlayerEvent& CStreamPlayerEvent::operator=(const CStreamPlayerEvent& other)
{
    QEvent::operator=(other);
    m_uState = other.m_uState;
    m_uValue = other.m_uValue;
    return *this;
}

CStreamPlayerEvent::~CStreamPlayerEvent() = default;

CStreamDownloaderEvent::CStreamDownloaderEvent() : QEvent(QEvent::User)
{
    RegisterUiEventTypes();
}

// A member added to the class must be added here and in operator=. Left out here, it has its
// default value in each copy, so a receiver behind a queued connection would not see what the
// sender set.
CStreamDownloaderEvent::CStreamDownloaderEvent(const CStreamDownloaderEvent& other)
    : QEvent(other),
      m_uState(other.m_uState),
      m_struDownloadData(other.m_struDownloadData),
      m_nCurFileIndex(other.m_nCurFileIndex),
      m_nPreFileIndex(other.m_nPreFileIndex),
      m_nFailureCause(other.m_nFailureCause),
      m_nFailureError(other.m_nFailureError),
      m_strFailurePath(other.m_strFailurePath),
      m_notKeptIndexes(other.m_notKeptIndexes),
      m_strNotKeptTimes(other.m_strNotKeptTimes)
{
    RegisterUiEventTypes();
}

// Left out of this list, a member would silently keep the target's old value, mixing two events in
// one object.
CStreamDownloaderEvent& CStreamDownloaderEvent::operator=(const CStreamDownloaderEvent& other)
{
    QEvent::operator=(other);
    m_uState = other.m_uState;
    m_struDownloadData = other.m_struDownloadData;
    m_nCurFileIndex = other.m_nCurFileIndex;
    m_nPreFileIndex = other.m_nPreFileIndex;
    m_nFailureCause = other.m_nFailureCause;
    m_nFailureError = other.m_nFailureError;
    m_strFailurePath = other.m_strFailurePath;
    m_notKeptIndexes = other.m_notKeptIndexes;
    m_strNotKeptTimes = other.m_strNotKeptTimes;
    return *this;
}

CStreamDownloaderEvent::~CStreamDownloaderEvent() = default;

CPlaybackRemoteEvent::CPlaybackRemoteEvent() : QEvent(QEvent::User)
{
    RegisterUiEventTypes();
}

// Repeats the nine members of CStreamDownloaderEvent's list and adds six of its own, from the clip
// data to the notify value. The two classes share no base for them, so a change to the common ones
// has to be made in both.
CPlaybackRemoteEvent::CPlaybackRemoteEvent(const CPlaybackRemoteEvent& other)
    : QEvent(other),
      m_uState(other.m_uState),
      m_struDownloadData(other.m_struDownloadData),
      m_nCurFileIndex(other.m_nCurFileIndex),
      m_nPreFileIndex(other.m_nPreFileIndex),
      m_struClipData(other.m_struClipData),
      m_hStream(other.m_hStream),
      m_uFirstValue(other.m_uFirstValue),
      m_uSecondValue(other.m_uSecondValue),
      m_nTotalDownloadPos(other.m_nTotalDownloadPos),
      m_uNotifyValue(other.m_uNotifyValue),
      m_nFailureCause(other.m_nFailureCause),
      m_nFailureError(other.m_nFailureError),
      m_strFailurePath(other.m_strFailurePath),
      m_notKeptIndexes(other.m_notKeptIndexes),
      m_strNotKeptTimes(other.m_strNotKeptTimes)
{
    RegisterUiEventTypes();
}

// Names the same fifteen members as the copy constructor, in the same order, which makes the two
// lists easy to compare after a change.
CPlaybackRemoteEvent& CPlaybackRemoteEvent::operator=(const CPlaybackRemoteEvent& other)
{
    QEvent::operator=(other);
    m_uState = other.m_uState;
    m_struDownloadData = other.m_struDownloadData;
    m_nCurFileIndex = other.m_nCurFileIndex;
    m_nPreFileIndex = other.m_nPreFileIndex;
    m_struClipData = other.m_struClipData;
    m_hStream = other.m_hStream;
    m_uFirstValue = other.m_uFirstValue;
    m_uSecondValue = other.m_uSecondValue;
    m_nTotalDownloadPos = other.m_nTotalDownloadPos;
    m_uNotifyValue = other.m_uNotifyValue;
    m_nFailureCause = other.m_nFailureCause;
    m_nFailureError = other.m_nFailureError;
    m_strFailurePath = other.m_strFailurePath;
    m_notKeptIndexes = other.m_notKeptIndexes;
    m_strNotKeptTimes = other.m_strNotKeptTimes;
    return *this;
}

CPlaybackRemoteEvent::~CPlaybackRemoteEvent() = default;
}  // namespace qKestrel
