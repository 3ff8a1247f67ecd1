// Uses three singletons in a fixed order; their destructors print at exit. The one deleted last asks
// for one deleted before it, as a model asks for a core manager.
#include <cstdio>

#include "Singleton.h"
#include "UiSingleton.h"

namespace {
struct First
{
    ~First() { std::printf("~First\n"); }
};
struct Second
{
    ~Second()
    {
        std::printf("~Second %s\n", Kestrel::CSingleton<First>::Existing() == nullptr ? "First gone" : "First here");
    }
};
struct Third
{
    ~Third() { std::printf("~Third\n"); }
};
}  // namespace

int main()
{
    std::printf("%s\n", Kestrel::CSingleton<Second>::Existing() == nullptr ? "no Second yet" : "Second early");
    Kestrel::CSingleton<Second>::Instance();
    std::printf("used Second\n");
    Kestrel::CSingleton<First>::Instance();
    std::printf("used First\n");
    CUiSingleton<Third>::Instance();
    std::printf("used Third\n");
    Kestrel::CSingleton<First>::Instance();  // a later use does not change the order
    std::printf("bye\n");
    std::fflush(stdout);
    return 0;
}
