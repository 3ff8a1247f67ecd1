/*
 * Polls every 5 ms from a timer owned by the application until a matching visible window is
 * active, then runs the action on it once. After 30 seconds without one it records a test failure
 * instead.
 */
#include "NextModal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace KestrelUiTest {
void OnNextModal(std::function<void(QWidget*)> action, const char* className, bool popups)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, deadline, className, popups] {
        QWidget* modal = popups ? QApplication::activePopupWidget() : nullptr;
        if (modal == nullptr)
        {
            modal = QApplication::activeModalWidget();
        }
        if (modal != nullptr && modal->isVisible() && (className == nullptr || modal->inherits(className)))
        {
            // The timer stops before the action, since an event loop nested in the action would
            // otherwise fire it again.
            timer->stop();
            timer->deleteLater();
            action(modal);
            return;
        }
        if (std::chrono::steady_clock::now() > deadline)
        {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window came";
        }
    });
    timer->start();
}
}  // namespace KestrelUiTest
