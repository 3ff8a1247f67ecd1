// Threads that queue calls and events to the main thread's objects at once, for the thread checker's
// self-test: Qt orders the hand-over under its own locks, which the checker cannot see, so the
// project's suppressions must keep the reports on Qt's posting away while everything arrives. Half the
// events are posted with a higher priority, which Qt moves into place inside the list it grows.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {
// Counts the events posted to it, as Qt's own event handling hands them on.
class CCountingReceiver : public QObject
{
public:
    std::atomic<int> events{0};

protected:
    void customEvent(QEvent*) override { ++events; }
};
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CCountingReceiver receiver;
    constexpr int kThreads = 4;
    constexpr int kCalls = 2000;
    std::atomic<int> arrived{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
    {
        posters.emplace_back([&] {
            for (int i = 0; i < kCalls; ++i)
            {
                QMetaObject::invokeMethod(
                    &receiver, [&] { ++arrived; }, Qt::QueuedConnection);
                QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User),
                                            i % 2 == 0 ? Qt::HighEventPriority : Qt::NormalEventPriority);
            }
        });
    }
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &app, [&] {
        if (arrived.load() == kThreads * kCalls && receiver.events.load() == kThreads * kCalls)
        {
            app.quit();
        }
    });
    check.start(1);
    const int status = app.exec();
    for (std::thread& poster : posters)
    {
        poster.join();
    }
    std::printf("%d calls arrived, %d events\n", arrived.load(), receiver.events.load());
    return status;
}
