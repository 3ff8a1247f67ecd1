/*
 * Carries a message of the keyboard library from the thread that calls back to the receiver's
 * event queue, and shows the keyboard's notices through the business facade.
 */
#include "SerialKB.h"

#include <QCoreApplication>

#include "BusinessInterfaceMgr.h"
#include "LogService.h"
#include "TextConvert.h"
#include "UiEvent.h"

namespace {
constexpr unsigned kKeyboardMessage = 1324;
}  // namespace

CSerialKB::~CSerialKB()
{
    m_msgProc.stop();
    m_msgProc.wait();
}

bool CSerialKB::OpenSerialKB(int port)
{
    return port == m_nSerialPort;
}

void CSerialKB::ShowKBMsg(const QString& text)
{
    CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
    if (text.isEmpty() || facade == nullptr)
    {
        return;
    }
    facade->ShowInformationAtScreenRightBottom(text, m_pParentWnd, false);
}

int g_MsgCallBack_VARD(unsigned int msgType, unsigned int action, unsigned int num, unsigned int extra, char* code,
                       char* param, void* receiver)
{
    if (msgType != kKeyboardMessage)
    {
        return 0;
    }
    if (receiver == nullptr)
    {
        // Answered as handled although there is no object to post to.
        return 1;
    }
    // A null string is logged as empty, since %s must not be given a null pointer.
    WriteLog(LOG_DBG, __FILE__, __LINE__, "Action:%u Num:%u nExtra:%u pchCode:%s pchParam:%s", action, num, extra,
             code != nullptr ? code : "", param != nullptr ? param : "");
    // On the heap because postEvent takes ownership and the event is deleted after delivery.
    auto* event = new qKestrel::CCustomEvent(CKBMsgProcThread::kEventType);
    event->SetData(QVariant::fromValue(action), CKBMsgProcThread::KEY_ACTION);
    event->SetData(QVariant::fromValue(num), CKBMsgProcThread::KEY_NUMBER);
    event->SetData(QVariant::fromValue(extra), CKBMsgProcThread::KEY_EXTRA);
    event->SetData(qKestrel::ConvertToUnicode(code, false), CKBMsgProcThread::KEY_CODE);
    event->SetData(qKestrel::ConvertToUnicode(param, false), CKBMsgProcThread::KEY_PARAM);
    // The void pointer must have been made from a QObject*, since this cast cannot adjust a
    // pointer of another type.
    QCoreApplication::postEvent(static_cast<QObject*>(receiver), event);
    return 1;
}
