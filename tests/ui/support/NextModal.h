#pragma once
// Answers the next modal window the code under test shows, or refuses every one: the window runs
// its own event loop, so the answer is polled from there. Header-only, so that a test uses it
// whether or not it links the core fixture.
//
// Threads: GUI thread.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <utility>

namespace KestrelUiTest {
// Runs the action once on the next visible modal window (of that class when one is named; an open
// popup menu first when popups is set) while it lives. Past the deadline (on the monotonic clock, so
// a faked wall clock does not move it) every modal window is rejected or closed, now or later, so a
// case waiting in exec() never hangs.
class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(std::function<void(QWidget*)> action,
                         std::chrono::milliseconds deadline = std::chrono::milliseconds(30000),
                         const char* className = nullptr, bool popups = false)
        : m_action(std::move(action)), m_deadlineMs(deadline.count()), m_className(className), m_bPopups(popups)
    {
        m_clock.start();
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
    }

    bool Answered() const { return m_bAnswered; }
    bool TimedOut() const { return m_bTimedOut; }

private:
    friend void OnNextModal(std::function<void(QWidget*)>, const char*, bool);

    QWidget* Candidate() const
    {
        QWidget* modal = m_bPopups ? QApplication::activePopupWidget() : nullptr;
        if (modal == nullptr)
        {
            modal = QApplication::activeModalWidget();
        }
        return modal;
    }

    void Poll()
    {
        QWidget* modal = Candidate();
        if (m_clock.hasExpired(m_deadlineMs))
        {
            if (!m_bTimedOut && m_bOneShot && !m_bAnswered)
            {
                ADD_FAILURE() << "no modal window came";
            }
            m_bTimedOut = true;
            TurnAway(modal);
            if (m_bOneShot)
            {
                m_timer.stop();
                deleteLater();
            }
            return;
        }
        if (m_bAnswered || modal == nullptr || !modal->isVisible() ||
            (m_className != nullptr && !modal->inherits(m_className)))
        {
            return;
        }
        m_bAnswered = true;
        // The action may run a nested event loop (a window it opens): a one-shot answer goes first.
        const std::function<void(QWidget*)> action = m_action;
        if (m_bOneShot)
        {
            m_timer.stop();
            deleteLater();
        }
        action(modal);
    }

    static void TurnAway(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
        {
            dialog->reject();
        }
        else if (modal != nullptr)
        {
            modal->close();
        }
    }

    std::function<void(QWidget*)> m_action;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_deadlineMs;
    const char* m_className;
    bool m_bPopups;
    bool m_bOneShot = false;
    bool m_bAnswered = false;
    bool m_bTimedOut = false;
};

// The same answer for a case that does not keep it: it lives until it answered, and a case failure
// when no modal window came by the deadline.
inline void OnNextModal(std::function<void(QWidget*)> action, const char* className = nullptr, bool popups = false)
{
    auto* answer = new ModalAnswer(std::move(action), std::chrono::milliseconds(30000), className, popups);
    answer->setParent(qApp);
    answer->setObjectName(QStringLiteral("KestrelUiTest::OnNextModal"));
    answer->m_bOneShot = true;
}
// Rejects every modal window that opens while it lives, and remembers the class of each.
class CModalRefuser
{
public:
    CModalRefuser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (QWidget* modal = QApplication::activeModalWidget())
            {
                m_opened << QString::fromLatin1(modal->metaObject()->className());
                QMetaObject::invokeMethod(modal, "reject");
            }
        });
        m_timer.start();
    }
    QStringList Opened() const { return m_opened; }

private:
    QTimer m_timer;
    QStringList m_opened;
};
}  // namespace KestrelUiTest
