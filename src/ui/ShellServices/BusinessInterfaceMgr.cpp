/*
 * Carries notifications from the calling thread to the widgets. A public call tests and assembles
 * its text, then emits a signal; the matching slot, connected in the constructor, calls the static
 * function of the notice or box class. Event-list entries take no signal: they are added directly
 * in the caller's thread, so a worker's entry is handed over before its queued notice is shown.
 * The error functions build one sentence from subject, action and the CErrorInfoMgr text, and use
 * it for both entry and notice.
 */
#include "BusinessInterfaceMgr.h"

#include <QDateTime>

#include "ErrorInfoMgr.h"
#include "EventList.h"
#include "InformationDlg.h"
#include "WarningDlg.h"

CBusinessInterfaceMgr::CBusinessInterfaceMgr(QObject* parent) : QObject(parent)
{
    // The connection type must stay at its default. Qt then compares the emitting thread with this
    // object's thread at each emit; a forced direct connection would run widget code in a worker's
    // thread.
    connect(this, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom);
    connect(this, &CBusinessInterfaceMgr::SignalHideInformation, this, &CBusinessInterfaceMgr::OnHideInformation);
    connect(this, &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom);
    connect(this, &CBusinessInterfaceMgr::SignalShowMessageInfo, this, &CBusinessInterfaceMgr::OnSignalShowMessageInfo);
}

CBusinessInterfaceMgr::~CBusinessInterfaceMgr() = default;

void CBusinessInterfaceMgr::ShowEventInformation(const QString& text)
{
    if (text.isEmpty())
    {
        return;
    }
    qKestrel::AddToEventList(text, QDateTime::currentDateTime());
}

// The empty test is needed here although ShowEventInformation has its own: that one would skip
// only the entry, and the emit would still ask for an empty notice.
void CBusinessInterfaceMgr::ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent)
{
    if (text.isEmpty())
    {
        return;
    }
    ShowEventInformation(text);
    emit SignalShowInformationAtScreenRightBottom(text, QPointer<QWidget>(parent), false);
}

void CBusinessInterfaceMgr::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool asFileLink)
{
    if (text.isEmpty())
    {
        return;
    }
    emit SignalShowInformationAtScreenRightBottom(text, QPointer<QWidget>(parent), asFileLink);
}

void CBusinessInterfaceMgr::HideInformation()
{
    emit SignalHideInformation();
}

void CBusinessInterfaceMgr::ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent)
{
    if (path.isEmpty())
    {
        return;
    }
    emit SignalShowSnapshotAtScreenRightBottom(path, QPointer<QWidget>(parent));
}

void CBusinessInterfaceMgr::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    emit SignalShowMessageInfo(title, text, QPointer<QWidget>(parent));
}

// Each part brings its own trailing blank, so an empty one leaves no double blank. Subject "Camera
// 1", an empty action, kind 0x30000 and code 6 give "Camera 1 Error code is 6." followed by the
// detail text.
QString CBusinessInterfaceMgr::GetLastErrorInfo(unsigned kind, unsigned code, const QString& subject,
                                                const QString& action) const
{
    QString sentence;
    if (!subject.isEmpty())
    {
        sentence += subject + QLatin1Char(' ');
    }
    if (!action.isEmpty())
    {
        sentence += action + QLatin1Char(' ');
    }
    return sentence + CErrorInfoMgr::Instance()->GetErrorInfo(kind, code);
}

void CBusinessInterfaceMgr::ShowLastErrorInfo(unsigned kind, unsigned code, const QString& subject,
                                              const QString& action, QWidget* parent)
{
    const QString sentence = GetLastErrorInfo(kind, code, subject, action);
    if (sentence.isEmpty())
    {
        return;
    }
    ShowEventInformation(sentence);
    emit SignalShowInformationAtScreenRightBottom(sentence, QPointer<QWidget>(parent), false);
}

// Assembles the sentence as GetLastErrorInfo does, but cannot call it, because the last part must
// come from GetLoginErrorInfo, which has its own text for a locked user.
void CBusinessInterfaceMgr::ShowLoginErrorInfo(unsigned kind, unsigned code, const QString& subject,
                                               const QString& action, QWidget* parent)
{
    QString sentence;
    if (!subject.isEmpty())
    {
        sentence += subject + QLatin1Char(' ');
    }
    if (!action.isEmpty())
    {
        sentence += action + QLatin1Char(' ');
    }
    sentence += CErrorInfoMgr::Instance()->GetLoginErrorInfo(kind, code);
    ShowEventInformation(sentence);
    emit SignalShowInformationAtScreenRightBottom(sentence, QPointer<QWidget>(parent), false);
}

// The pointer is read only now, on the GUI thread, so a parent deleted while the call was queued
// arrives as null and not as a dangling address.
void CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom(const QString& text, const QPointer<QWidget>& parent,
                                                                 bool asFileLink)
{
    CInformationDlg::ShowInformationAtScreenRightBottom(text, parent.data(), asFileLink);
}

void CBusinessInterfaceMgr::OnHideInformation()
{
    CInformationDlg::HideInformation();
}

void CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom(const QString& path, const QPointer<QWidget>& parent)
{
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, parent.data());
}

// The box's result is dropped, as the caller may be long gone. While the box is open its nested
// event loop goes on delivering queued calls, so further notices, or a second box, can appear
// before this slot returns.
void CBusinessInterfaceMgr::OnSignalShowMessageInfo(const QString& title, const QString& text,
                                                    const QPointer<QWidget>& parent)
{
    CWarningDlg::ShowMessageInfo(title, text, parent.data());
}
