#pragma once
// Helpers of tests that bound processor time or depend on the C library's local-time guesses.

#include <ctime>

namespace KestrelTest {
// Sanitizers slow every allocation down several times; bounds of processor time are multiplied by this.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KESTREL_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KESTREL_TEST_SANITIZED 1
#endif
#ifdef KESTREL_TEST_SANITIZED
constexpr double kSanitizerSlowdown = 5.0;
#else
constexpr double kSanitizerSlowdown = 1.0;
#endif

// Converts noon of the first of that month with mktime and an open daylight-saving flag, so that
// the C library's next such conversion starts from that month's offset.
inline void PrimeMktime(int year, int month)
{
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    std::mktime(&noon);
}
}  // namespace KestrelTest
