#pragma once
// The serial control keyboard: the keyboard's event handler and the window its notices belong to.
// No serial port is opened on this platform. CSingleton<CSerialKB>::Instance().
//
// Threads: GUI thread only.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "KBMsgProcThread.h"
#include "Singleton.h"

class CSerialKB : public Kestrel::CSingleton<CSerialKB>
{
public:
    CSerialKB() = default;
    // Stops the handler and waits for it.
    ~CSerialKB();

    // Whether the port is the stored one (-1); opens nothing.
    bool OpenSerialKB(int port);
    void CloseSerialKB() {}
    void SetParentWnd(QWidget* window) { m_pParentWnd = window; }
    QWidget* GetParentWnd() const { return m_pParentWnd; }
    // A notice at the bottom right of the screen over the notice window; nothing for an empty text.
    void ShowKBMsg(const QString& text);

    CKBMsgProcThread* GetMsgProc() { return &m_msgProc; }

private:
    int m_nSerialPort = -1;
    CKBMsgProcThread m_msgProc;
    QPointer<QWidget> m_pParentWnd;
};

// The keyboard library's message callback. Message type 1324 is posted to the receiver (a
// QObject*) as a 1106 event and answered 1; every other type is answered 0. Any thread.
int g_MsgCallBack_VARD(unsigned int msgType, unsigned int action, unsigned int num, unsigned int extra, char* code,
                       char* param, void* receiver);
