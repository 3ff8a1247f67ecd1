#include <gtest/gtest.h>

#include <QString>
#include <QUrl>

#include <ostream>
#include <string>
#include <vector>

#include "VardConnectLoginLogic.h"

namespace {
const char* const kHost = "auth.cloud.test";
const char* const kCloudDomain = "cloud.test";
const long kNow = 1767225600;  // 2026-01-01 00:00 UTC

QString Redirect(const QString& fragment, const QString& base = QStringLiteral("https://auth.cloud.test/oauth/done"))
{
    return base + QLatin1Char('#') + fragment;
}

CVardConnectLoginLogic LoadedLogic()
{
    CVardConnectLoginLogic logic(QString::fromLatin1(kHost), kCloudDomain);
    logic.LoadStarted();
    logic.LoadFinished(true);
    return logic;
}

struct RedirectCase
{
    const char* name;
    QString address;
    bool accepted;
    QString token;
    QString areaDomain;
    long expiry;
};

void PrintTo(const RedirectCase& c, std::ostream* os)
{
    *os << c.name;
}

class VardConnectRedirectTest : public ::testing::TestWithParam<RedirectCase>
{
};

TEST_P(VardConnectRedirectTest, TakesTheLoginOnlyFromTheAuthorisationHost)
{
    const RedirectCase& c = GetParam();
    CVardConnectLoginLogic logic = LoadedLogic();
    EXPECT_EQ(c.accepted, logic.UrlChanged(c.address, kNow));
    EXPECT_EQ(c.accepted, logic.IsLoggedIn());
    EXPECT_EQ(c.token, logic.Token());
    EXPECT_EQ(c.areaDomain, logic.AreaDomain());
    EXPECT_EQ(c.expiry, logic.Expiry());
}

const QString kArea = QStringLiteral("https://eu.cloud.test");

INSTANTIATE_TEST_SUITE_P(
    Fragments, VardConnectRedirectTest,
    ::testing::Values(
        RedirectCase{"accepted", Redirect("access_token=T1&areaDomain=https://eu.cloud.test&expires_in=3600"), true,
                     "T1", kArea, kNow + 3600},
        RedirectCase{"area_domain_missing", Redirect("access_token=T1&expires_in=3600"), false, "", "", 0},
        RedirectCase{"token_missing", Redirect("areaDomain=https://eu.cloud.test"), false, "", "", 0},
        RedirectCase{"three_hash_parts", Redirect("access_token=T1&areaDomain=https://eu.cloud.test#x"), false, "", "",
                     0},
        RedirectCase{"repeated_key_takes_last",
                     Redirect("access_token=A&areaDomain=https://eu.cloud.test&access_token=B&expires_in=60"), true,
                     "B", kArea, kNow + 60},
        RedirectCase{"expires_in_missing", Redirect("access_token=T1&areaDomain=https://eu.cloud.test"), true, "T1",
                     kArea, kNow},
        RedirectCase{"expires_in_not_a_number",
                     Redirect("access_token=T1&areaDomain=https://eu.cloud.test&expires_in=soon"), true, "T1", kArea,
                     kNow},
        RedirectCase{"expires_in_beyond_32_bits",
                     Redirect("access_token=T1&areaDomain=https://eu.cloud.test&expires_in=2147483648"), true, "T1",
                     kArea, kNow},
        RedirectCase{"keys_are_case_sensitive", Redirect("Access_Token=T1&areaDomain=https://eu.cloud.test"), false, "",
                     "", 0},
        RedirectCase{"malformed_pieces_skipped",
                     Redirect("&x&a=b=c&access_token=T1&&areaDomain=https://eu.cloud.test&expires_in=10"), true, "T1",
                     kArea, kNow + 10},
        RedirectCase{"empty_value_taken", Redirect("access_token=&areaDomain=https://eu.cloud.test"), true, "", kArea,
                     kNow},
        RedirectCase{"foreign_host",
                     Redirect("access_token=T1&areaDomain=https://eu.cloud.test",
                              QStringLiteral("https://auth.cloud.test.evil.test/oauth/done")),
                     false, "", "", 0},
        RedirectCase{"sub_domain_of_the_host_is_foreign",
                     Redirect("access_token=T1&areaDomain=https://eu.cloud.test",
                              QStringLiteral("https://x.auth.cloud.test/oauth/done")),
                     false, "", "", 0},
        RedirectCase{"host_over_http",
                     Redirect("access_token=T1&areaDomain=https://eu.cloud.test",
                              QStringLiteral("http://auth.cloud.test/oauth/done")),
                     false, "", "", 0},
        RedirectCase{"host_on_another_port",
                     Redirect("access_token=T1&areaDomain=https://eu.cloud.test",
                              QStringLiteral("https://auth.cloud.test:8443/oauth/done")),
                     false, "", "", 0},
        RedirectCase{"host_with_user_info",
                     Redirect("access_token=T1&areaDomain=https://eu.cloud.test",
                              QStringLiteral("https://me@auth.cloud.test/oauth/done")),
                     false, "", "", 0},
        RedirectCase{"host_in_capitals",
                     Redirect("access_token=T1&areaDomain=https://eu.cloud.test",
                              QStringLiteral("https://AUTH.cloud.test:443/x")),
                     true, "T1", kArea, kNow},
        RedirectCase{"area_domain_over_http", Redirect("access_token=T1&areaDomain=http://eu.cloud.test"), false, "",
                     "", 0},
        RedirectCase{"foreign_area_domain", Redirect("access_token=T1&areaDomain=https://eu.evil.test"), false, "", "",
                     0},
        RedirectCase{"area_domain_ending_like_the_cloud", Redirect("access_token=T1&areaDomain=https://evilcloud.test"),
                     false, "", "", 0}),
    [](const ::testing::TestParamInfo<RedirectCase>& info) { return std::string(info.param.name); });

TEST(VardConnectLogicTest, RedirectsCountOnlyAfterTheFirstLoadSucceeded)
{
    const QString good = Redirect("access_token=T1&areaDomain=https://eu.cloud.test&expires_in=3600");
    CVardConnectLoginLogic logic(QString::fromLatin1(kHost), kCloudDomain);
    EXPECT_FALSE(logic.UrlChanged(good, kNow));  // before any load
    logic.LoadStarted();
    EXPECT_FALSE(logic.UrlChanged(good, kNow));  // while loading
    logic.LoadFinished(false);
    EXPECT_FALSE(logic.UrlChanged(good, kNow));  // after a failed load
    EXPECT_FALSE(logic.IsLoggedIn());
    EXPECT_TRUE(logic.Token().isEmpty());
    EXPECT_EQ(0, logic.Expiry());

    CVardConnectLoginLogic loaded = LoadedLogic();
    EXPECT_FALSE(loaded.UrlChanged(Redirect("state=1"), kNow));  // the service's own pages
    EXPECT_TRUE(loaded.UrlChanged(good, kNow));
}

TEST(VardConnectLogicTest, OnlyTheFirstLoadDrivesTheLabel)
{
    CVardConnectLoginLogic logic(QString::fromLatin1(kHost), kCloudDomain);
    EXPECT_EQ(CVardConnectLoginLogic::STATE_LOADING, logic.GetState());
    logic.LoadStarted();
    EXPECT_EQ(QStringLiteral("Loading..."), logic.LabelText());
    EXPECT_TRUE(logic.IsLabelVisible());
    EXPECT_FALSE(logic.IsViewVisible());
    logic.LoadProgress(40);
    EXPECT_EQ(QStringLiteral("Loading...(40/100)"), logic.LabelText());
    logic.LoadFinished(true);
    EXPECT_EQ(CVardConnectLoginLogic::STATE_SHOWN, logic.GetState());
    EXPECT_EQ(QStringLiteral("mount successful"), logic.LabelText());
    EXPECT_FALSE(logic.IsLabelVisible());
    EXPECT_TRUE(logic.IsViewVisible());
    // The sign-in's own page loads change nothing.
    logic.LoadStarted();
    logic.LoadProgress(10);
    logic.LoadFinished(false);
    EXPECT_EQ(CVardConnectLoginLogic::STATE_SHOWN, logic.GetState());
    EXPECT_TRUE(logic.IsViewVisible());

    CVardConnectLoginLogic failed(QString::fromLatin1(kHost), kCloudDomain);
    failed.LoadStarted();
    failed.LoadProgress(70);
    failed.LoadFinished(false);
    EXPECT_EQ(CVardConnectLoginLogic::STATE_FAILED, failed.GetState());
    EXPECT_EQ(QStringLiteral("mount failed"), failed.LabelText());
    EXPECT_TRUE(failed.IsLabelVisible());
    EXPECT_FALSE(failed.IsViewVisible());
    failed.LoadFinished(true);  // not retried
    EXPECT_EQ(CVardConnectLoginLogic::STATE_FAILED, failed.GetState());
}

TEST(VardConnectLogicTest, AuthorisationPageAddress)
{
    const QString key = QStringLiteral("5f0c7e2b9a4d4c1e8b3f6a7d2e9c0b41");
    struct Case
    {
        const char* host;
        const char* page;  // empty: cannot be mounted
    };
    const std::vector<Case> cases = {
        {"auth.cloud.test", "https://auth.cloud.test/oauth/ddns/5f0c7e2b9a4d4c1e8b3f6a7d2e9c0b41?areaId=7"},
        {" 127.0.0.1:4443 ", "https://127.0.0.1:4443/oauth/ddns/5f0c7e2b9a4d4c1e8b3f6a7d2e9c0b41?areaId=7"},
        {"", ""},
        {"https://auth.cloud.test", ""},
        {"auth.cloud.test/path", ""},
        {"user@auth.cloud.test", ""},
        {"auth.cloud.test:port", ""},
    };
    for (const Case& c : cases)
    {
        const CVardConnectLoginLogic logic(QString::fromLatin1(c.host), kCloudDomain);
        EXPECT_EQ(QString::fromLatin1(c.page), logic.AuthorisationPage(key, 7).toString()) << c.host;
    }
    const CVardConnectLoginLogic logic(QString::fromLatin1(kHost), kCloudDomain);
    EXPECT_TRUE(logic.AuthorisationPage(QString(), 7).isEmpty());
}

TEST(VardConnectLogicTest, MountFailedIgnoresEverythingAfter)
{
    CVardConnectLoginLogic logic(QString(), kCloudDomain);
    logic.MountFailed();
    logic.LoadStarted();
    logic.LoadFinished(true);
    EXPECT_EQ(CVardConnectLoginLogic::STATE_FAILED, logic.GetState());
    EXPECT_EQ(QStringLiteral("mount failed"), logic.LabelText());
    EXPECT_FALSE(logic.UrlChanged(Redirect("access_token=T1&areaDomain=https://eu.cloud.test"), kNow));
}
}  // namespace
