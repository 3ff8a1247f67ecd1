// Threads that queue calls to the main thread's objects at once, for the thread checker's self-test:
// Qt orders the hand-over under its own locks, which the checker cannot see, so the project's
// suppressions must keep the reports on Qt's posting away while every call arrives.

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QObject receiver;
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
            }
        });
    }
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &app, [&] {
        if (arrived.load() == kThreads * kCalls)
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
    std::printf("%d calls arrived\n", arrived.load());
    return status;
}
