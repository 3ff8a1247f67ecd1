/*
 * Shows one camera live in a small dialog, by one of two routes into the same window handle: a
 * camera entry runs on the frame's stream preview, a device channel on the dialog's own channel
 * preview. Both StartPreview overloads first stop whatever runs, then check rights, then start,
 * and hand the outcome to SetSurfaceUpdates. A failed login or an unreadable channel returns
 * earlier and leaves the surface's setting as it was. The channel route looks up the camera
 * entries of the channel in the groups, because the preview right is checked on entries.
 */
#include "PreviewPlayDlg.h"

#include <QCloseEvent>
#include <QGridLayout>

#include <vector>

#include "BusinessInterfaceMgr.h"
#include "Group.h"
#include "GroupMgr.h"
#include "MainViewBusiness.h"
#include "PlayWrappers.h"
#include "PreviewChannel.h"
#include "PreviewPlayFrame.h"
#include "PreviewStream.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "VideoSurface.h"

using namespace Kestrel;

namespace {
constexpr auto kPreviewRight = static_cast<tagPermissionData::PermissionType>(1);
constexpr auto kGroupManageRight = static_cast<tagPermissionData::PermissionType>(301);
constexpr int kDialogWidth = 300;
constexpr int kDialogHeight = 275;

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// The camera entries of every group that show the channel.
std::vector<CHandle<CStream>> EntriesOf(unsigned int channelLSH)
{
    std::vector<CHandle<CGroup>> groups;
    CSingleton<CGroupMgr>::Instance()->GetAllGroups(groups);
    std::vector<CHandle<CStream>> entries;
    for (const CHandle<CGroup>& group : groups)
    {
        // The try stands inside the loop, so a group that vanishes costs only its own entry and
        // the search goes on with the next group.
        try
        {
            if (group.IsEmpty())
            {
                continue;
            }
            CHandle<CStream> entry = group->FindStreamByChannelLSH(channelLSH);
            if (!entry.IsEmpty())
            {
                entries.push_back(entry);
            }
        }
        catch (const CHandleException&)
        {
            // the group went away meanwhile
        }
    }
    return entries;
}
}  // namespace

CPreviewPlayDlg::CPreviewPlayDlg(QWidget* parent) : CBaseDialog(parent, false, true, true, false, true)
{
    // The frame comes first, since the surface and the stream preview are taken from it. It is a
    // child of the dialog, while the channel preview is deleted in the destructor.
    m_pPreviewFrame = new CPreviewPlayFrame(this);
    m_pPreviewFrame->setObjectName(QStringLiteral("m_pPreviewFrame"));
    m_pVideoSurface = m_pPreviewFrame->VideoSurface();
    m_pPreviewStream = m_pPreviewFrame->PreviewStreamMgr()->GetPreviewStream();
    m_pPreviewChannel = new CPreviewChannel;

    m_pLayout = new QGridLayout(GetSetUpUiWidget());
    m_pLayout->setContentsMargins(2, 0, 2, 4);
    m_pLayout->addWidget(m_pPreviewFrame);

    setMinimumSize(kDialogWidth, kDialogHeight);
    setMaximumSize(kDialogWidth, kDialogHeight);
    SetTitle(tr("Preview"));
    SetShowCloseBtn(true);
    // Return and Enter reach the hidden confirm button: they close the dialog, previews stopped.
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, [this] { close(); });
    m_hPlayWnd = m_pVideoSurface->Handle();
}

CPreviewPlayDlg::~CPreviewPlayDlg()
{
    delete m_pPreviewChannel;
    m_pPreviewChannel = nullptr;
}

bool CPreviewPlayDlg::StartPreview(const CHandle<CStream>& entry)
{
    StopPreview();
    if (!Mainview_LoginDevice(entry, this))
    {
        return false;
    }
    if (!g_VerifyPrivilege(kPreviewRight, entry, this, qKestrel::SHOW_NO_PRIVILEGE_NOTICE))
    {
        SetSurfaceUpdates(false);
        return false;
    }
    CHandle<CStream> stream = entry;
    const bool started = g_StartPreview(m_pPreviewStream, stream, m_hPlayWnd, this);
    SetSurfaceUpdates(started);
    return started;
}

bool CPreviewPlayDlg::StartPreview(const CHandle<CChannel>& channel)
{
    StopPreview();
    int userID = -1;
    unsigned int channelNo = 0;
    unsigned int channelLSH = 0;
    bool zeroChannel = false;
    QString name;
    // Access through the handle can throw once the channel is gone, so everything needed later is
    // copied out here; the code after the block works on the copies alone.
    try
    {
        if (channel.IsEmpty())
        {
            return false;
        }
        userID = channel->GetHostDeviceUserID();
        channelNo = static_cast<unsigned int>(channel->GetChannelNo());
        channelLSH = channel->GetLSH();
        zeroChannel = channel->GetChannelType() == CChannel::CHANNEL_ZERO;
        name = qKestrel::ConvertToUnicode(channel->GetName().c_str(), true);
    }
    catch (const CHandleException&)
    {
        return false;
    }
    if (!VerifyChannelPreview(channelLSH, name))
    {
        SetSurfaceUpdates(false);
        return false;
    }
    // The start is tried only with parameters that were accepted. A refusal of either step ends in
    // the same message below.
    if (m_pPreviewChannel->SetParams(userID, channelNo, zeroChannel) && m_pPreviewChannel->StartPreview(m_hPlayWnd))
    {
        SetSurfaceUpdates(true);
        return true;
    }
    SetSurfaceUpdates(false);
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowLastErrorInfo(m_pPreviewChannel, name, tr("Preview failed!"), this);
    }
    return false;
}

void CPreviewPlayDlg::StopPreview()
{
    // Each preview is stopped only if its flag says it took a stream, so with nothing running this
    // does nothing and every start and close may call it.
    if (m_pPreviewStream->m_bTakeStream.load())
    {
        m_pPreviewStream->StopPreview();
    }
    if (m_pPreviewChannel->m_bTakeStream.load())
    {
        m_pPreviewChannel->StopPreview();
    }
}

void CPreviewPlayDlg::ShowWnd()
{
    // 9 is Qt::Popup; joined with the bits of Qt::Dialog (3) it gives 11, which is Qt::Tool.
    // Setting window flags hides a visible widget, so show() has to follow.
    setWindowFlags(windowFlags() | Qt::WindowFlags(9));
    show();
}

void CPreviewPlayDlg::closeEvent(QCloseEvent* event)
{
    // The previews are stopped before the signal, so directly connected listeners run after the
    // stop.
    StopPreview();
    emit ClosedSignal();
    CBaseDialog::closeEvent(event);
}

bool CPreviewPlayDlg::VerifyChannelPreview(unsigned int channelLSH, const QString& name)
{
    const std::vector<CHandle<CStream>> entries = EntriesOf(channelLSH);
    if (entries.empty())
    {
        // This check is silent, so the refusal is told here by name; the check in the loop below
        // is asked to show its own notice.
        if (g_VerifyPrivilege_NoInfo(kGroupManageRight))
        {
            return true;
        }
        if (CBusinessInterfaceMgr* facade = Facade())
        {
            facade->ShowInfoAtRightBottomANDAddEvent(name + QLatin1Char(' ') + tr("No preview privilege."), this);
        }
        return false;
    }
    // One refusal is enough: a channel in three groups, with the right on two of its entries, is
    // not previewed.
    for (const CHandle<CStream>& entry : entries)
    {
        if (!g_VerifyPrivilege(kPreviewRight, entry, this, qKestrel::SHOW_NO_PRIVILEGE_NOTICE))
        {
            return false;
        }
    }
    return true;
}

void CPreviewPlayDlg::SetSurfaceUpdates(bool enabled)
{
    // As the live play window does: the idle look stands in for Qt's updates. Updates go off only
    // after a refused start, when nothing plays: the stream stopped before it leaves no picture.
    m_pVideoSurface->SetIdleBackground(enabled);
    if (!enabled)
    {
        m_pVideoSurface->ForgetPicture();
    }
}
