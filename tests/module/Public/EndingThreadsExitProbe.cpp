// Hands a step that outlasts main into the ending threads, then ends; the step reads a singleton
// used before it. With "app" the handing happens under an application object. Prints the order.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "EndingThreads.h"
#include "Singleton.h"

namespace {
struct Sound
{
    ~Sound() { std::printf("~Sound\n"); }
};
}  // namespace

int main(int argc, char** argv)
{
    const bool withApp = argc > 1 && std::strcmp(argv[1], "app") == 0;
    Kestrel::CSingleton<Sound>::Instance();
    {
        std::unique_ptr<QCoreApplication> app;
        if (withApp)
        {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        Kestrel::CEndingThreads::Hand([] {
            // Long enough that main is past its end when the step ends, were it not waited for.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::printf("step ended, %s\n", Kestrel::CSingleton<Sound>::Existing() ? "Sound here" : "Sound gone");
            std::fflush(stdout);
        });
        std::printf("bye\n");
        std::fflush(stdout);
    }
    std::printf("app gone\n");
    std::fflush(stdout);
    return 0;
}
