/*
 * Sorts keyboard events in customEvent: an action either moves the window selection or becomes a
 * PTZ command, depending on a mode that the keyboard itself toggles. PtzCommandOf maps the action
 * codes, and the last command is remembered because a stop code does not say what to stop. Nothing
 * relies on run, whose body is empty.
 */
#include "KBMsgProcThread.h"

#include <QMutexLocker>

#include "BusinessInterfaceMgr.h"
#include "KBCmdReceverMgr.h"
#include "PageShell.h"
#include "SerialKB.h"
#include "Singleton.h"
#include "UiEvent.h"

namespace {
enum Action
{
    ACTION_UP = 3021,
    ACTION_DOWN = 3022,
    ACTION_LEFT = 3023,
    ACTION_RIGHT = 3024,
    ACTION_STOP = 3041,
    ACTION_SWITCH_MODE = 3044,
    ACTION_PRESET = 5000,
};
constexpr int kGotoPresetCommand = 39;
}  // namespace

CKBMsgProcThread::CKBMsgProcThread(QObject* parent) : QThread(parent) {}

CKBMsgProcThread::~CKBMsgProcThread()
{
    stop();
    // Returns at once for a thread that was never started; a running one must finish before the
    // mutex and the condition are destroyed.
    wait();
}

void CKBMsgProcThread::stop()
{
    QMutexLocker<QMutex> lock(&m_mutex);
    m_bStop = true;
    m_waitCondition.wakeOne();
}

void CKBMsgProcThread::StartNow()
{
    QMutexLocker<QMutex> lock(&m_mutex);
    m_waitCondition.wakeOne();
}

void CKBMsgProcThread::run() {}

int CKBMsgProcThread::PtzCommandOf(int action)
{
    // The command is the action less its thousands: 3021 gives 21, and 4021 further down gives 21
    // as well.
    if (action == 3002 || action == 3003 || (action >= 3011 && action <= 3016) || (action >= 3021 && action <= 3024) ||
        action == 3029)
    {
        return action - 3000;
    }
    if (action == 3052)
    {
        return 29;
    }
    if (action >= 4021 && action <= 4024)
    {
        return action - 4000;
    }
    if (action == ACTION_PRESET)
    {
        return kGotoPresetCommand;
    }
    return -1;
}

void CKBMsgProcThread::customEvent(QEvent* event)
{
    CKBCmdReceverMgr* receiver = Kestrel::CSingleton<CKBCmdReceverMgr>::Instance();
    // Tested before the mode switch, so a blocked client or a missing selection also keeps the
    // mode unchanged.
    if (static_cast<int>(event->type()) != kEventType || receiver->m_bBlocked.load() ||
        receiver->GetCurPreviewWndIndex() < 0)
    {
        return;
    }
    const auto* keyEvent = static_cast<qKestrel::CCustomEvent*>(event);
    const int action = keyEvent->GetData(KEY_ACTION).toInt();
    const int number = keyEvent->GetData(KEY_NUMBER).toInt();
    const int command = PtzCommandOf(action);
    const int wnd = receiver->GetCurPreviewWndIndex();

    if (action == ACTION_SWITCH_MODE)
    {
        m_bSwitchWndMode = !m_bSwitchWndMode;
        const QString text = m_bSwitchWndMode ? tr("The keyboard is currently switch window mode.")
                                              : tr("The keyboard is currently PTZ control mode.");
        if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
        {
            facade->ShowInformationAtScreenRightBottom(text, Kestrel::CSingleton<CSerialKB>::Instance()->GetParentWnd(),
                                                       false);
        }
    }

    qKestrel::ILiveViewHost* host = qKestrel::GetLiveViewHost();
    if (host == nullptr)
    {
        return;
    }
    if (m_bSwitchWndMode)
    {
        if (action >= ACTION_UP && action <= ACTION_RIGHT)
        {
            // The offset from ACTION_UP is the direction: 0 up, 1 down, 2 left, 3 right.
            host->MoveSelectPlayWndToNext(wnd, action - ACTION_UP);
        }
        return;
    }
    if (action == ACTION_STOP)
    {
        // The third argument is 1 to stop and 0 to start: 3023 sends 23 with 0, then 3041 sends 23
        // with 1.
        host->SetPtzControl(wnd, m_nLastPTZCmd, 1, number);
    }
    else if (action == ACTION_PRESET)
    {
        // Leaves m_nLastPTZCmd alone, so a later stop still names the command before the preset.
        host->SetPtzControl(wnd, kGotoPresetCommand, number, number);
    }
    else
    {
        m_nLastPTZCmd = command;
        host->SetPtzControl(wnd, command, 0, number);
    }
}
