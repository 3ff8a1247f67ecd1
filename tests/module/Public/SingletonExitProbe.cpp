// Uses three singletons in a fixed order; their destructors print at exit.
#include <cstdio>

#include "Singleton.h"
#include "UiSingleton.h"

namespace
{
struct First
{
    ~First() { std::printf("~First\n"); }
};
struct Second
{
    ~Second() { std::printf("~Second\n"); }
};
struct Third
{
    ~Third() { std::printf("~Third\n"); }
};
}  // namespace

int main()
{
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
