#include "PlayBackWidgetPrivate.h"

#include <QIcon>

#include "BusinessInterfaceMgr.h"
#include "Channel.h"
#include "DeviceAbilityMgr.h"
#include "PlayBackWidget.h"
#include "PlaybackRemote.h"
#include "PlaybackWnd.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "SynPlaybackRemote.h"
#include "VolumeButton.h"

using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CStream;

namespace {
constexpr int kWindowCount = 16;
constexpr const char* kBigOpenSound = ":/images/public/Volume/BigOpenSound.png";
constexpr const char* kBigCloseSound = ":/images/public/Volume/BigCloseSound.png";

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}
}  // namespace

Kestrel::CPlaybackRemote* CPlayBackWidgetPrivate::Remote(int n) const
{
    const auto found = m_mapPlaybackRemote.constFind(static_cast<unsigned int>(n));
    return found == m_mapPlaybackRemote.constEnd() ? nullptr : found.value();
}

bool CPlayBackWidgetPrivate::IsOpen(int n) const
{
    Kestrel::CPlaybackRemote* remote = Remote(n);
    return remote != nullptr && remote->IsPlaying();
}

void CPlayBackWidgetPrivate::SetSelectWnd(int n)
{
    if (n < 0 || n >= kWindowCount || n >= m_vecPlaybackWnd.size() || n == m_nSelectWnd)
    {
        return;
    }
    if (m_nSelectWnd >= 0 && m_nSelectWnd < m_vecPlaybackWnd.size())
    {
        m_vecPlaybackWnd[m_nSelectWnd]->SetBorderColor(0);
    }
    m_vecPlaybackWnd[n]->SetBorderColor(1);
    m_nSelectWnd = n;
    if (m_pVolumeBtn == nullptr)
    {
        return;
    }
    if (IsOpen(n))
    {
        m_pVolumeBtn->setEnabled(true);
    }
    else
    {
        m_pVolumeBtn->setEnabled(false);
        SetVoiceState(static_cast<unsigned int>(n), false);
    }
}

void CPlayBackWidgetPrivate::Clear()
{
    for (CPlaybackWnd* wnd : m_vecPlaybackWnd)
    {
        wnd->Reset();
        if (Kestrel::CPlaybackRemote* remote = Remote(static_cast<int>(wnd->Index())))
        {
            wnd->UnregisterWith(remote);
        }
    }
    m_nSearchCount = 0;
    m_mapOpenBar.clear();
    m_tBeginTime = std::time(nullptr);
    m_tEndTime = m_tBeginTime;
    m_mapRecordFiles.clear();
    m_mapSmartFiles.clear();
    m_mapTagFiles.clear();
    m_mapRecordPairs.clear();
    m_mapSmartPairs.clear();
    m_mapTagPairs.clear();
    if (m_pSynPlayback != nullptr)
    {
        m_pSynPlayback->Clear();
    }
    QMap<unsigned int, Kestrel::CPlaybackRemote*> gone;
    {
        QMutexLocker lock(&m_mutex);
        gone.swap(m_mapPlaybackRemote);
        // Deleted under the lock, so that no core thread builds an event from a dying object.
        qDeleteAll(gone);
    }
}

void CPlayBackWidgetPrivate::ClearOne(int n)
{
    const auto key = static_cast<unsigned int>(n);
    m_mapRecordFiles.remove(key);
    m_mapSmartFiles.remove(key);
    m_mapTagFiles.remove(key);
    m_mapRecordPairs.remove(key);
    m_mapSmartPairs.remove(key);
    m_mapTagPairs.remove(key);
    m_mapRecordCopies.remove(key);
    m_mapSmartCopies.remove(key);
    m_mapTagCopies.remove(key);
}

void CPlayBackWidgetPrivate::ShowErrorCode(int n)
{
    Kestrel::CPlaybackRemote* remote = Remote(n);
    if (remote == nullptr || Facade() == nullptr)
    {
        return;
    }
    const QString subject = GetGroupStreamName(remote->GetStream(), QStringLiteral(" "));
    Facade()->ShowLastErrorInfo(remote, subject, QString(), m_pPlayBackWidget);
}

bool CPlayBackWidgetPrivate::IsSupportTag(int n)
{
    Kestrel::CPlaybackRemote* remote = Remote(n);
    if (remote == nullptr)
    {
        return false;
    }
    try
    {
        const CHandle<CStream> stream = remote->GetStream();
        if (stream.IsEmpty() || stream->GetChannel().IsEmpty())
        {
            return false;
        }
        const int type = stream->GetChannel()->GetHostDeviceData().DVRType;
        return Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(type);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CPlayBackWidgetPrivate::IsSupportSmart(int n)
{
    Kestrel::CPlaybackRemote* remote = Remote(n);
    if (remote == nullptr)
    {
        return false;
    }
    try
    {
        const CHandle<CStream> stream = remote->GetStream();
        if (stream.IsEmpty() || stream->GetChannel().IsEmpty())
        {
            return false;
        }
        return (stream->GetChannel()->GetHostDeviceSupport() & 0x1) != 0;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

qKestrel::CPlaybackRemoteEvent CPlayBackWidgetPrivate::GetPlaybackRemoteEvent(int n, unsigned int first,
                                                                              unsigned int second)
{
    QMutexLocker lock(&m_mutex);
    Kestrel::CPlaybackRemote* remote = Remote(n);
    // Only inside the object's own notification: its state is the one being told.
    if (remote == nullptr || remote->GetData() == nullptr)
    {
        return qKestrel::CPlaybackRemoteEvent();
    }
    return qKestrel::CPlaybackRemoteEvent(remote, first, second);
}

void CPlayBackWidgetPrivate::SetPlaybackRemote(int n, Kestrel::CPlaybackRemote* remote)
{
    if (n < 0 || n >= m_vecPlaybackWnd.size())
    {
        delete remote;
        return;
    }
    CPlaybackWnd* wnd = m_vecPlaybackWnd[n];
    if (Kestrel::CPlaybackRemote* old = Remote(n))
    {
        old->StopPlayback();
        ClearOne(n);
        wnd->Reset();
        wnd->UnregisterWith(old);
        if (n <= 3 && m_pSynPlayback != nullptr)
        {
            m_pSynPlayback->DelPlaybackRemote(old);
        }
        QMutexLocker lock(&m_mutex);
        m_mapPlaybackRemote.remove(static_cast<unsigned int>(n));
        delete old;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_mapPlaybackRemote.insert(static_cast<unsigned int>(n), remote);
    }
    if (remote != nullptr)
    {
        wnd->RegisterWith(remote);
    }
}

void CPlayBackWidgetPrivate::SetVoiceEnable(unsigned int n, bool enable)
{
    if (m_pVolumeBtn != nullptr && static_cast<int>(n) == m_nSelectWnd)
    {
        m_pVolumeBtn->setEnabled(enable);
    }
}

void CPlayBackWidgetPrivate::SetVoiceState(unsigned int n, bool open)
{
    if (static_cast<int>(n) != m_nSelectWnd)
    {
        return;
    }
    if (auto* volume = qobject_cast<CVolumeButton*>(m_pVolumeBtn))
    {
        volume->SetVoiceOpened(open);
        volume->setIcon(QIcon(QString::fromLatin1(open ? kBigOpenSound : kBigCloseSound)));
    }
}

bool CPlayBackWidgetPrivate::IsSyncPlayback() const
{
    return m_pSynPlayback != nullptr && m_pSynPlayback->IsRunning();
}

bool CPlayBackWidgetPrivate::SyncNormal()
{
    return m_pSynPlayback != nullptr && m_pSynPlayback->SyncNormal();
}
