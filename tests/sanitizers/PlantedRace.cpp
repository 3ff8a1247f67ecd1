// A data race on a QList of our own, for the thread checker's self-test: one thread grows the list
// (Qt reallocates its storage) and the main thread then reads its first element, with nothing ordering
// the two. The element was last written where Qt reallocated the storage, so the report's earlier
// access is in Qt's growth of the list, as a race on Qt's posted events is. Under the project's
// suppressions the checker must still report it.

#include <QList>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {
QList<int> g_planted;
// Relaxed: it tells the reader where to look but orders nothing, so the race stays unordered.
std::atomic<const int*> g_grown{nullptr};

__attribute__((noinline)) void GrowThePlantedList()
{
    for (int i = 0; i < 4096; ++i)
    {
        g_planted.append(i);
    }
    g_grown.store(g_planted.constData(), std::memory_order_relaxed);
}

__attribute__((noinline)) int ReadThePlantedList(const int* data)
{
    return data[0];
}
}  // namespace

int main()
{
    std::thread grower(GrowThePlantedList);
    const int* data = nullptr;
    while ((data = g_grown.load(std::memory_order_relaxed)) == nullptr)
    {
        std::this_thread::yield();
    }
    const int first = ReadThePlantedList(data);
    grower.join();
    std::printf("no report; first element %d\n", first);
    return 0;
}
