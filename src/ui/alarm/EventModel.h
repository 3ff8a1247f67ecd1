#pragma once
// The program-wide event list: notices, errors, arming failures and time synchronisation results,
// the newest on top, at most 1000 rows. CErrorEvent carries one entry to the model's thread. The
// model registry makes the one instance under key 9 (RegisterAlarmEventPage).
//
// Threads: OnAddEvent runs on any thread, GuardErrorMsg on the thread that arms a device (under
// the alarm manager's callback mutex), Update on the time synchronisation worker; all three only
// post events (Update also queues operation-log rows). The items change only in customEvent, on
// the GUI thread. The constructor and destructor run on the GUI thread; the destructor withdraws
// the arming-failure callback and the observer registration before the model goes.

#include <QColor>
#include <QDateTime>
#include <QEvent>
#include <QStandardItemModel>
#include <QString>

#include "EventList.h"
#include "Observer.h"

class CErrorEvent : public QEvent
{
public:
    static constexpr int kType = QEvent::User;

    CErrorEvent(const QDateTime& time, const QString& text) : QEvent(QEvent::Type(kType)), m_time(time), m_text(text) {}

    QDateTime m_time;
    QString m_text;
};

class CEventModel : public QStandardItemModel, public Kestrel::CObserver, public qKestrel::IEventList
{
    Q_OBJECT

public:
    static constexpr int kMaxRows = 1000;

    explicit CEventModel(QObject* parent = nullptr);
    ~CEventModel() override;

    // Any thread.
    void OnAddEvent(const QString& text, const QDateTime& time) override;
    // The alarm manager's arming-failure callback; user is the model.
    static void GuardErrorMsg(const char* text, void* user);
    // The time synchronisation worker.
    void Update() override;

    // A new row is red, unless it tells that something went well (a stream reconnected, a clock
    // synchronised): that one is green. A row read turns black (the alarm panel).
    static QColor NewRowColour(const QString& text);

protected:
    void customEvent(QEvent* event) override;
};
