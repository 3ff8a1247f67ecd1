/*
 * Builds the context-menu actions of a playback window through one local helper that gives each
 * its icon, text, parent and enabled state. The member pointers are null until Create has run. A
 * second call would replace the pointers while the first set lives on under its owner.
 */
#include "PlaybackWndActions.h"

#include <QAction>
#include <QIcon>

namespace {
QAction* MakeAction(QObject* owner, const QString& text, const char* icon, bool enabled)
{
    // Passing owner as the parent makes it delete the action, so the holder of the raw pointer
    // must not.
    auto* action = new QAction(QIcon(QString::fromLatin1(icon)), text, owner);
    action->setEnabled(enabled);
    return action;
}
}  // namespace

void CPlaybackWndActions::Create(QObject* owner)
{
    m_pActPlay = MakeAction(owner, tr("Play"), ":/images/MainView/PlayBack/play.png", false);
    m_pActPause = MakeAction(owner, tr("Pause"), ":/images/MainView/PlayBack/pause.png", false);
    m_pActStop = MakeAction(owner, tr("Stop"), ":/images/MainView/PlayBack/stop.png", false);
    m_pActSlow = MakeAction(owner, tr("Slow"), ":/images/MainView/PlayBack/playslowly.png", false);
    m_pActFast = MakeAction(owner, tr("Fast"), ":/images/MainView/PlayBack/playfastly.png", false);
    m_pActSingleFrame = MakeAction(owner, tr("Single Frame"), ":/images/MainView/PlayBack/forwardplay.png", false);
    m_pActDigitalZoom = MakeAction(owner, tr("Digital Zoom"), ":/images/MainView/Preview/eZoom.png", false);
    m_pActDownLoad = MakeAction(owner, tr("DownLoad"), ":/images/MainView/Preview/DownLoad.png", false);
    m_pActSnapshot = MakeAction(owner, tr("Snapshot"), ":/images/MainView/Preview/snapshot.png", false);
    m_pActRecord = MakeAction(owner, tr("Start Recording"), ":/images/MainView/Preview/record.png", false);
    m_pActFish = MakeAction(owner, tr("Fisheye Expansion"), ":/images/Fish/FishEyeExpansion.png", false);
    // The object name lets QObject::findChild reach this action through owner, so renaming it
    // breaks such a lookup.
    m_pActFish->setObjectName(QStringLiteral("pFishAction"));
    m_pActVoice = MakeAction(owner, tr("Open Sound"), ":/images/public/Volume/CloseSound.png", false);
    // No Control value stands for full screen, so the state rules never switch this action; it has
    // to start enabled.
    m_pActFullScreen = MakeAction(owner, tr("Full Screen"), ":/images/MenuBar/FullScreen.png", true);
}
