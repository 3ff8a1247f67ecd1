/*
 * Keeps the page's bottom bar in step with the selected play window and the tree's current item.
 * UpdateBottomState reads the window, sets the buttons and hands a state to SetBottomToolbarState,
 * which picks the visible bars. A tree selection either opens a file browser in the stacked widget
 * or returns to the play area and refreshes the bar. Button slots ask the page for the selected
 * window at each call and do nothing without one, while the file buttons act on the browser that
 * is showing.
 */
#include "MainViewBottomBar.h"

#include <QAbstractButton>
#include <QIcon>
#include <QStackedWidget>
#include <QWidget>

#include "BusinessInterfaceMgr.h"
#include "GroupModel.h"
#include "InstantPlayback.h"
#include "ItemType.h"
#include "MainViewBarSeams.h"
#include "MainViewInstantBar.h"
#include "MainviewStartButton.h"
#include "PlayWndSeams.h"
#include "PreviewPlayWnd.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "SystemCfgMgr.h"
#include "ViewStoregeManager.h"
#include "VolumeButton.h"
#include "WarningDlg.h"

using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CStream;

namespace {
constexpr int kEmailPermission = 200;
constexpr int kEmailOptionsPage = 4;

void SetEnabled(QWidget* widget, bool enabled)
{
    if (widget != nullptr)
    {
        widget->setEnabled(enabled);
    }
}

void SetVisible(QWidget* widget, bool visible)
{
    if (widget != nullptr)
    {
        widget->setVisible(visible);
    }
}

// One changed value is enough to count as configured: port 465 with all texts empty gives false.
bool EmailUntouched(const Kestrel::CEmailCfg& cfg)
{
    return cfg.GetSMTPAddr().empty() && cfg.GetSMTPUserName().empty() && cfg.GetSMTPPwd().empty() &&
           cfg.GetEmailFrom().empty() && cfg.GetEmailTo().empty() && cfg.GetSMTPPort() == 25 && !cfg.GetSSL();
}

// The collapse strip, drawn by the style sheet with an arrow towards where the panel goes.
void SetShrinkLook(QAbstractButton* button, bool groupHidden)
{
    if (button == nullptr)
    {
        return;
    }
    button->setStyleSheet(
        QStringLiteral("QAbstractButton{background:#31363b;border:none;color:#eff0f1;}"
                       "QAbstractButton:hover{background:#3daee9;}"));
    button->setText(groupHidden ? QStringLiteral("\u25B8") : QStringLiteral("\u25C2"));
    button->setToolTip(groupHidden ? CMainViewBottomBar::tr("Show the group panel")
                                   : CMainViewBottomBar::tr("Hide the group panel"));
}
}  // namespace

// The widget struct is copied, but its pointers are plain ones, so the page, widgets and browsers
// must live as long as the bar uses them. The model is held by a QPointer and turns null when it
// is deleted.
CMainViewBottomBar::CMainViewBottomBar(IMainViewBarPage* page, CMainViewInstantBar* instantBar, CGroupModel* model,
                                       const Widgets& widgets, QObject* parent)
    : QObject(parent), m_pPage(page), m_pInstantBar(instantBar), m_pModel(model), m_w(widgets)
{
    // Matches the initial m_bGroupHidden, which is false.
    SetShrinkLook(m_w.btnShrink, false);
    if (m_w.btnVolume != nullptr)
    {
        connect(m_w.btnVolume, &CVolumeButton::SignalVoiceOpened, this, &CMainViewBottomBar::OnOpenVoice);
        connect(m_w.btnVolume, &CVolumeButton::SignalVolumeValueChanged, this, &CMainViewBottomBar::OnVolumeChanged);
    }
    if (m_w.btnSnapshot != nullptr)
    {
        connect(m_w.btnSnapshot, &QAbstractButton::clicked, this, &CMainViewBottomBar::OnSnapshotBtnClicked);
    }
    if (m_w.btnLocalRecord != nullptr)
    {
        connect(m_w.btnLocalRecord, &QAbstractButton::clicked, this, &CMainViewBottomBar::OnLocalRecordBtnClicked);
    }
    if (m_w.btnShrink != nullptr)
    {
        connect(m_w.btnShrink, &QAbstractButton::clicked, this, &CMainViewBottomBar::OnShrinkBtnClicked);
    }
}

// Without a valid current item the first test fails, so the preset type is never taken for an
// answer.
bool CMainViewBottomBar::IsFileNode() const
{
    qKestrel::ItemType type = qKestrel::ITEM_GROUP;
    return m_pPage->GetCurrentItemType(type) && (type == qKestrel::ITEM_CLIPS || type == qKestrel::ITEM_SNAPSHOTS);
}

// The order matters: the snapshot button is enabled from the window first, and
// SetBottomToolbarState may then disable it again.
void CMainViewBottomBar::UpdateBottomState()
{
    CPreviewPlayWnd* wnd = m_pPage->GetSelectedPlayWnd();
    IPlayWndPool* pool = GetPlayWndPool();
    if (wnd != nullptr && m_w.btnCycle != nullptr)
    {
        const bool cycling = pool != nullptr && pool->IsPlayWndInCyclePreview(wnd->GetWndNOInMaiview());
        m_w.btnCycle->setToolTip(cycling ? tr("Stop Cycling") : tr("Start Cycling"));
    }
    if (m_w.startButton != nullptr)
    {
        m_w.startButton->SetState(m_pPage->IsAnyWindowWorking() ? 1 : 0);
    }
    SetEnabled(m_w.btnCutMore, !m_pPage->IsMultiCyclePreview());

    // With no window selected this is false, and the short circuit below keeps the null pointer
    // from being used.
    const bool working = wnd != nullptr && (wnd->IsSingalCyclePreview() || wnd->IsPreviewing());
    SetEnabled(m_w.btnSnapshot, working && wnd->IsEnableSnapshot());
    SetEnabled(m_w.btnLocalRecord, working && wnd->IsEnableRecord());

    // A window that is not previewing gives StateNone whatever its own state is. A previewing one
    // gives StatePlayback when GetWndState is 1 and StatePreview otherwise.
    MuliMainViewState state = StateNone;
    if (wnd != nullptr && wnd->IsPreviewing())
    {
        state = wnd->GetWndState() == 1 ? StatePlayback : StatePreview;
    }
    SetBottomToolbarState(state);

    if (wnd != nullptr && m_w.btnVolume != nullptr)
    {
        // In window state 1 the sound control depends on the instant playback actually running,
        // otherwise on the preview. It also needs a camera that is not a zero channel. The open or
        // closed look is set even while the button is disabled.
        CInstantPlayback* playback = CMainViewInstantBar::InstantOf(wnd);
        const bool playing =
            wnd->GetWndState() == 1 ? (playback != nullptr && playback->IsPlaybacking()) : wnd->IsPreviewing();
        const CHandle<CStream> camera = wnd->GetPreviewStream();
        m_w.btnVolume->setEnabled(playing && !camera.IsEmpty() && !StreamIsZeroChannel(camera));
        const bool open = wnd->IsOpenVoice();
        m_w.btnVolume->SetVoiceOpened(open);
        m_w.btnVolume->setIcon(QIcon(open ? QStringLiteral(":/images/public/Volume/BigOpenSound.png")
                                          : QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
    }
}

void CMainViewBottomBar::SetRecordLook(bool recording)
{
    if (m_w.btnLocalRecord == nullptr)
    {
        return;
    }
    m_w.btnLocalRecord->setToolTip(recording ? tr("Stop Recording") : tr("Start Recording"));
    m_w.btnLocalRecord->setIcon(QIcon(recording ? QStringLiteral(":/images/MainView/ButtonIcon/LocalRecording.png")
                                                : QStringLiteral(":/images/MainView/ButtonIcon/Record.png")));
}

// The state is stored even when no window is selected. StateNone leaves the record button's look
// as it was.
void CMainViewBottomBar::SetBottomToolbarState(MuliMainViewState state)
{
    m_state = state;
    CPreviewPlayWnd* wnd = m_pPage->GetSelectedPlayWnd();
    if (state == StatePlayback && wnd != nullptr)
    {
        if (m_pInstantBar != nullptr)
        {
            m_pInstantBar->ShowPlaybackOf(wnd);
        }
        SetRecordLook(wnd->IsRecord());
    }
    else if (state == StatePreview && wnd != nullptr)
    {
        // This only ever disables. Called on its own, the method does not enable the button again;
        // that is left to UpdateBottomState.
        if (m_w.btnSnapshot != nullptr && m_w.btnSnapshot->isEnabled() && StreamIsZeroChannel(wnd->GetPreviewStream()))
        {
            m_w.btnSnapshot->setEnabled(false);
        }
        SetRecordLook(wnd->IsLocalRecord());
    }
    // A file node overrides the state: even in StatePlayback the time slider stays hidden and the
    // file tool bar shows instead.
    const bool fileNode = IsFileNode();
    SetVisible(m_w.timeSlider, !fileNode && state == StatePlayback);
    SetVisible(m_w.framePreViewCtrl, !fileNode);
    SetVisible(m_w.date, !fileNode);
    SetVisible(m_w.frameSnapshot, fileNode);
}

void CMainViewBottomBar::OnSnapshotBtnClicked()
{
    if (CPreviewPlayWnd* wnd = m_pPage->GetSelectedPlayWnd())
    {
        wnd->Snapshot();
    }
}

void CMainViewBottomBar::OnLocalRecordBtnClicked()
{
    if (CPreviewPlayWnd* wnd = m_pPage->GetSelectedPlayWnd())
    {
        wnd->Record();
    }
}

void CMainViewBottomBar::OnOpenVoice(bool open)
{
    CPreviewPlayWnd* wnd = m_pPage->GetSelectedPlayWnd();
    if (wnd == nullptr)
    {
        return;
    }
    if (open)
    {
        wnd->OpenVoice();
    }
    else
    {
        wnd->CloseVoice();
    }
}

void CMainViewBottomBar::OnVolumeChanged(int value)
{
    CPreviewPlayWnd* wnd = m_pPage->GetSelectedPlayWnd();
    // A value the window already has is not sent again, for instance 60 while the window stands at
    // 60.
    if (wnd != nullptr && value != int(wnd->GetVolume()))
    {
        wnd->SetVolume(static_cast<unsigned short>(value));
    }
}

// The flag, not the frame's visibility, holds the collapse state, so it must flip before the look
// and the frame are set from it.
void CMainViewBottomBar::OnShrinkBtnClicked()
{
    m_bGroupHidden = !m_bGroupHidden;
    SetShrinkLook(m_w.btnShrink, m_bGroupHidden);
    SetVisible(m_w.frameGroup, !m_bGroupHidden);
}

// An invalid index, a missing model or an item without a kind leaves the bar and the shown page
// untouched.
void CMainViewBottomBar::OnGroupSelectionChanged(const QModelIndex& index)
{
    qKestrel::ItemType type = qKestrel::ITEM_GROUP;
    if (!index.isValid() || m_pModel == nullptr || !m_pModel->GetItemType(index, type))
    {
        return;
    }
    // The browsers work on a whole group, so the index of the file node is first turned into that
    // of its group.
    const QModelIndex groupIndex = m_pModel->GetGroupIndex(index);
    CHandle<CGroup> group = m_pModel->GetHGroupByIndex(groupIndex);
    if (type == qKestrel::ITEM_CLIPS && m_w.clipBrowser != nullptr)
    {
        m_w.clipBrowser->SetStreamComboBoxModel(groupIndex);
        DisplayLocalClip(group);
    }
    else if (type == qKestrel::ITEM_SNAPSHOTS && m_w.snapshotBrowser != nullptr)
    {
        m_w.snapshotBrowser->SetStreamComboBoxModel(groupIndex);
        DisplaySnapshot(group);
    }
    else
    {
        if (m_w.stackedWidget != nullptr && m_w.playAreaPage != nullptr)
        {
            m_w.stackedWidget->setCurrentWidget(m_w.playAreaPage);
        }
        SetVisible(m_w.framePreViewCtrl, true);
        SetVisible(m_w.date, true);
        SetVisible(m_w.frameSnapshot, false);
        // Comes last because it also decides the time slider, which the lines above leave alone.
        // It sets the other bars again too, from the page's current item rather than from index.
        UpdateBottomState();
    }
}

// The caller must make sure that shown is not null; hidden may be. The toolbar state is not
// changed, so GetState still gives the last preview or playback state.
void CMainViewBottomBar::ShowFileBrowser(ILocalFileBrowser* shown, ILocalFileBrowser* hidden, CHandle<CGroup>& group)
{
    if (m_w.stackedWidget != nullptr && m_w.picturePage != nullptr)
    {
        m_w.stackedWidget->setCurrentWidget(m_w.picturePage);
    }
    // At most one browser may be visible, since ShownBrowser tells them apart by visibility and
    // asks the snapshot browser first.
    if (hidden != nullptr)
    {
        hidden->BrowserWidget()->hide();
    }
    QWidget* browser = shown->BrowserWidget();
    browser->show();
    SetVisible(m_w.timeSlider, false);
    SetVisible(m_w.framePreViewCtrl, false);
    SetVisible(m_w.date, false);
    SetVisible(m_w.frameSnapshot, true);
    if (m_w.stackedWidget != nullptr)
    {
        // The browser is sized to the whole stacked widget before the group's files are loaded
        // into it.
        browser->resize(m_w.stackedWidget->size());
    }
    shown->SetPictureGroup(group);
    browser->setFocus();
}

void CMainViewBottomBar::DisplaySnapshot(CHandle<CGroup>& group)
{
    if (m_w.snapshotBrowser != nullptr)
    {
        ShowFileBrowser(m_w.snapshotBrowser, m_w.clipBrowser, group);
    }
}

void CMainViewBottomBar::DisplayLocalClip(CHandle<CGroup>& group)
{
    if (m_w.clipBrowser != nullptr)
    {
        ShowFileBrowser(m_w.clipBrowser, m_w.snapshotBrowser, group);
    }
}

// isVisible is also false while a parent is hidden, so the clip browser is the answer whenever the
// snapshot browser is not really on screen. The result is null if that one was not given, which is
// why the callers test it.
ILocalFileBrowser* CMainViewBottomBar::ShownBrowser() const
{
    if (m_w.snapshotBrowser != nullptr && m_w.snapshotBrowser->BrowserWidget()->isVisible())
    {
        return m_w.snapshotBrowser;
    }
    return m_w.clipBrowser;
}

void CMainViewBottomBar::OnSaveBtnClicked()
{
    if (ILocalFileBrowser* browser = ShownBrowser())
    {
        browser->SaveAs();
    }
}

void CMainViewBottomBar::OnRemoveBtnClicked()
{
    if (ILocalFileBrowser* browser = ShownBrowser())
    {
        browser->RemovePicture();
    }
}

// Checks run in a fixed order: the privilege first, then the mail settings, and only then the
// browser.
void CMainViewBottomBar::OnSendEmailBtnClicked()
{
    QWidget* parent = m_pPage->PageWidget();
    if (!g_VerifyPrivilege_NoInfo(static_cast<Kestrel::tagPermissionData::PermissionType>(kEmailPermission)))
    {
        CBusinessInterfaceMgr::m_sInstance->ShowInfoAtRightBottomANDAddEvent(tr("No email privilege."), parent);
        return;
    }
    Kestrel::CEmailCfg* cfg = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetEmailCfg();
    if (cfg == nullptr || EmailUntouched(*cfg))
    {
        // Only the answer 1 opens the options page. Either way nothing is sent by this click;
        // after configuring, the user has to press the button again.
        if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to configure email?"), parent) == 1)
        {
            CViewStoregeManager::Instance()->ShowSystemOptionWidget(kEmailOptionsPage);
        }
        return;
    }
    if (ILocalFileBrowser* browser = ShownBrowser())
    {
        browser->SendEmailWithFile();
    }
}
