#pragma once
// The notification facade: the one way screens, workers and the core report to the user. It adds
// entries to the event list (stamped with the time of the call), shows the bottom-right notice and
// the snapshot notice, runs the standard message box, and turns an error kind and code into the
// user's sentence (CErrorInfoMgr). Every widget operation goes out through one of its own signals,
// connected to its own slots with automatic connections: on the GUI thread the slot runs at once
// (ShowMessageInfo then returns only after the box is closed); from another thread it is queued
// and the caller goes on. A parent widget travels as a QPointer: when it is gone by the time the
// slot runs, the notice or box has no parent.
//
// The shell creates the one instance at start-up (the application object as its parent) and
// stores it in CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance.
//
// Threads: the object lives on the GUI thread; any thread may call every public operation. It
// holds no data of its own; the event list is reached through qKestrel::AddToEventList (EventList.h)
// in the caller's thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "Singleton.h"

class CBusinessInterfaceMgr : public QObject, public CObjectSingleton<CBusinessInterfaceMgr>
{
    Q_OBJECT

public:
    explicit CBusinessInterfaceMgr(QObject* parent = nullptr);
    ~CBusinessInterfaceMgr() override;

    // An event-list entry with the current local time; nothing for an empty text.
    void ShowEventInformation(const QString& text);
    // Entry and notice; nothing for an empty text.
    void ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent);
    // The notice alone (the text as a link to its file's folder when asFileLink); nothing for an
    // empty text.
    void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool asFileLink = false);
    void HideInformation();
    // The snapshot notice; nothing for an empty path.
    void ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent);
    // The standard information box; the texts are not tested.
    void ShowMessageInfo(const QString& title, const QString& text, QWidget* parent);

    // Subject and blank, action and blank (each only when not empty), then the error sentence.
    QString GetLastErrorInfo(unsigned kind, unsigned code, const QString& subject, const QString& action) const;
    // The sentence as event entry and notice.
    void ShowLastErrorInfo(unsigned kind, unsigned code, const QString& subject, const QString& action,
                           QWidget* parent);
    // The object's 64-bit last error (kind in the high half, code in the low half). T is a pointer
    // to a core object or a handle that is not empty; both reach GetLastErrorCode() through ->.
    template <typename T>
    void ShowLastErrorInfo(T object, const QString& subject, const QString& action, QWidget* parent)
    {
        const uint64_t error = object->GetLastErrorCode();
        ShowLastErrorInfo(static_cast<unsigned>(error >> 32), static_cast<unsigned>(error & 0xFFFFFFFFu), subject,
                          action, parent);
    }

    // A device's or NVR's failed login, told with its reason (CErrorInfoMgr::GetLoginErrorInfo) as
    // event entry and notice.
    template <typename T>
    void ShowLoginErrorInfo(T object, const QString& subject, const QString& action, QWidget* parent)
    {
        const uint64_t error = object->GetLastErrorCode();
        ShowLoginErrorInfo(static_cast<unsigned>(error >> 32), static_cast<unsigned>(error & 0xFFFFFFFFu), subject,
                           action, parent);
    }
    void ShowLoginErrorInfo(unsigned kind, unsigned code, const QString& subject, const QString& action,
                            QWidget* parent);

signals:
    void SignalShowInformationAtScreenRightBottom(const QString& text, const QPointer<QWidget>& parent,
                                                  bool asFileLink);
    void SignalHideInformation();
    void SignalShowSnapshotAtScreenRightBottom(const QString& path, const QPointer<QWidget>& parent);
    void SignalShowMessageInfo(const QString& title, const QString& text, const QPointer<QWidget>& parent);

private slots:
    void OnShowInformationAtScreenRightBottom(const QString& text, const QPointer<QWidget>& parent, bool asFileLink);
    void OnHideInformation();
    void OnShowSnapshotAtScreenRightBottom(const QString& path, const QPointer<QWidget>& parent);
    void OnSignalShowMessageInfo(const QString& title, const QString& text, const QPointer<QWidget>& parent);
};
