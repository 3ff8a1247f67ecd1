// Tags of a playback window: adding, the tag list dialog and the marks on the time bar.
#include "PlaybackWnd.h"

#include <QDateTime>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "LineEditDialog.h"
#include "MultiTimeSlider.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackDownLoad.h"
#include "PlaybackEditTag.h"
#include "PlaybackRemote.h"
#include "PlaybackSearchThread.h"
#include "PlaybackTagRules.h"
#include "PlaybackTagToolBar.h"
#include "TagMenu.h"
#include "TagName.h"

using Kestrel::CPlaybackFile;
using PlaybackTagRules::TagWrite;

namespace {
constexpr int kTagBar = 2;
}  // namespace

void CPlaybackWnd::InitTags(QToolButton* button, CPlayBackWidgetPrivate* page)
{
    m_pTagBtn = button;
    m_pTagPage = page;
    m_pTagMenu = new CTagMenu(this);
    m_pTagMenu->setEnabled(false);
    connect(m_pTagMenu, &CTagMenu::SignalDefaultAddTag, this, &CPlaybackWnd::OnAddDefaultTag);
    connect(m_pTagMenu, &CTagMenu::SignalCustomAddTag, this, &CPlaybackWnd::OnAddCustomTag);
    connect(m_pTagMenu, &CTagMenu::SignalEditTag, this, &CPlaybackWnd::OnEditTag);
}

CPlaybackEditTag* CPlaybackWnd::EditTagDialog() const
{
    return m_pEditTag;
}

void CPlaybackWnd::OnOpenTag()
{
    const int n = static_cast<int>(m_nIndex);
    if (m_pTagPage->m_mapOpenBar.value(n, 0) == kTagBar && n == m_pTagPage->m_nSelectWnd)
    {
        if (m_pTagPage->m_pTagToolBar != nullptr)
        {
            m_pTagPage->m_pTagToolBar->hide();
        }
        m_pTagPage->m_mapOpenBar[n] = 0;
        OnSelectedThis();
        return;
    }
    m_pTagPage->m_mapOpenBar[n] = kTagBar;
    OnSelectedThis();
    emit SignalShowTagToolBar(n);
}

void CPlaybackWnd::UpdateTagState(Kestrel::CPlaybackRemote* remote)
{
    const bool supported = m_pTagPage->IsSupportTag(static_cast<int>(m_nIndex));
    m_pTagBtn->setEnabled(supported);
    m_pTagMenu->setEnabled(supported);
    if (!supported || static_cast<int>(m_nIndex) != m_pTagPage->m_nSelectWnd)
    {
        return;
    }
    const bool open = remote->IsPlaying();
    const CPlaybackFile* file = open ? remote->GetPlayer().GetCurPlayFile() : nullptr;
    emit SignalEnableAddTag(
        PlaybackTagRules::AddTagAllowed(open, file != nullptr ? int(file->GetFileType()) : PlaybackTagRules::kNoFile,
                                        remote->GetPlayer().GetRemoteStream().IsNASMapped()));
}

void CPlaybackWnd::ClearTagState()
{
    m_pTagMenu->setEnabled(false);
    if (m_pTagPage->m_pTagToolBar != nullptr)
    {
        m_pTagPage->m_pTagToolBar->hide();
    }
}

void CPlaybackWnd::DropEditTag()
{
    if (m_pEditTag != nullptr)
    {
        m_pEditTag->hide();
        m_pEditTag->deleteLater();
        m_pEditTag = nullptr;
    }
}

void CPlaybackWnd::OnAddDefaultTag()
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (CPlaybackEditTag::RefuseWrite(TagWrite::Add, remote, this))
    {
        return;
    }
    InsertTag(remote, std::string());
}

void CPlaybackWnd::OnAddCustomTag()
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (CPlaybackEditTag::RefuseWrite(TagWrite::Add, remote, this))
    {
        return;
    }
    // Paused while the name is typed, so that the time shown is the time the tag gets.
    const bool paused = remote->GetPlayer().GetPlayStream().IsPaused();
    remote->Pause(true);
    CLineEditDialog dialog(this);
    dialog.SetTitle(tr("Add Custom Tag"));
    dialog.SetTagTime(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(remote->GetPlayer().GetOSDTime()))
                          .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPlaybackWnd::OnAddTag);
    dialog.exec();
    if (Remote() == remote)
    {
        remote->Pause(paused);
    }
}

void CPlaybackWnd::OnAddTag(const QString& name)
{
    Kestrel::CPlaybackRemote* remote = Remote();
    const PlaybackTagRules::TagNameChange change = PlaybackTagRules::NameChange(name, std::string());
    if (remote == nullptr || !remote->IsPlaying() || !change.write ||
        CPlaybackEditTag::RefuseWrite(TagWrite::Add, remote, this))
    {
        return;
    }
    InsertTag(remote, change.device);
}

void CPlaybackWnd::InsertTag(Kestrel::CPlaybackRemote* remote, const std::string& name)
{
    const CPlaybackFile* tag = remote->InsertLabelFile(name);
    const auto* label = dynamic_cast<const Kestrel::CDVRLabelFile*>(tag);
    if (label == nullptr)
    {
        m_pTagPage->ShowErrorCode(static_cast<int>(m_nIndex));
        return;
    }
    const long time = label->m_tBegin;
    const std::string id = label->m_strLabelID;
    OnReLoadTag();
    // The page lists copies of the object's records: the dialogs get the page's one.
    const std::vector<CPlaybackFile*> tags = m_pTagPage->m_mapTagFiles.value(m_nIndex);
    const int position = PlaybackTagRules::TagPosition(tags, time, id);
    if (position < 0)
    {
        return;
    }
    if (m_pDownLoad != nullptr)
    {
        m_pDownLoad->InsertLabelFile(tags[size_t(position)]);
    }
    if (m_pEditTag != nullptr)
    {
        m_pEditTag->InsertLabelFile(tags[size_t(position)]);
    }
}

void CPlaybackWnd::OnReLoadTag()
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    std::vector<std::shared_ptr<CPlaybackFile>>& copies = m_pTagPage->m_mapTagCopies[m_nIndex];
    remote->GetLabelFileCopies(copies);
    QList<CDateTimePair>& pairs = m_pTagPage->m_mapTagPairs[m_nIndex];
    CPlaybackSearchThread::StoreFiles(copies, m_pTagPage->m_mapTagFiles[m_nIndex], pairs);
    if (CMultiTimeSlider* bar = m_pTagPage->m_pTimeSlider)
    {
        bar->RemoveTimeByTimeLevel(qKestrel::TIME_LEVEL_TAG, static_cast<int>(m_nIndex));
        bar->AddTime(pairs, static_cast<int>(m_nIndex));
    }
}

void CPlaybackWnd::OnEditTag()
{
    if (m_pEditTag == nullptr)
    {
        m_pEditTag = new CPlaybackEditTag(m_pTagPage, static_cast<int>(m_nIndex), this);
        connect(m_pEditTag, &CPlaybackEditTag::SignalDeleteTag, this, &CPlaybackWnd::OnDeleteTag);
        connect(m_pEditTag, &CPlaybackEditTag::SignalSetPlaybackTime, this, &CPlaybackWnd::SignalSetPlaybackTime);
    }
    m_pEditTag->SetTitle(tr("Tag files edit") + QStringLiteral("(") + m_title.WindowCamera() + QStringLiteral(")"));
    m_pEditTag->setWindowFlags(m_pEditTag->windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    m_pEditTag->show();
}

void CPlaybackWnd::OnDeleteTag(int row)
{
    if (m_pDownLoad != nullptr)
    {
        m_pDownLoad->DeleteLabelFiles(row);
    }
    OnReLoadTag();
}
