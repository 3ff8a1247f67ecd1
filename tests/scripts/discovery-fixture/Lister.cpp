// Answers a test listing as a test program does, or fails it; a run of a listed case passes.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool listing = argc > 1 && std::strcmp(argv[1], "--gtest_list_tests") == 0;
    if (!listing)
    {
        return 0;
    }
#ifdef LISTING_FAILS
    std::fputs("the listing broke\n", stderr);
    return 3;
#else
    std::puts("Fine.\n  Passes");
    return 0;
#endif
}
