// The remote-configuration panel library: its folder check, and the panel of an emulated device's
// login (offscreen).

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>
#include <fstream>
#include <string>

#include "RemoteConfig.h"
#include "RemoteConfigFixture.h"
#include "TestSupport.h"

namespace {
// Works on plain structs only, so no camera is emulated and nobody logs in, unlike the
// RemoteConfigTest cases.
TEST(RemoteConfigTexts, DeviceBlockAndClock)
{
    NET_KX_DEVICECFG block{};
    // The version word holds the major number in its upper 16 bits and the minor in its lower 16,
    // so 3 and 12 read as V3.12.
    block.dwSoftwareVersion = (3u << 16) | 12u;
    // The build date packs two-digit year, month and day, one byte each from bit 16 down. 24, 6
    // and 1 come out as 240601, so month and day must be padded to two digits.
    block.dwSoftwareBuildDate = (24u << 16) | (6u << 8) | 1u;
    EXPECT_EQ(RemCfg::SoftwareVersion(block), QStringLiteral("V3.12 build 240601"));

    // GB2312 text, and a name that fills the whole field without a terminating zero.
    const char gate[] = "\xB4\xF3\xC3\xC5 1";  // "大门 1"
    // Copies the six bytes of text without their terminator; the zero-initialised block supplies
    // the zero that ends the name.
    std::memcpy(block.sDVRName, gate, sizeof(gate) - 1);
    EXPECT_EQ(RemCfg::DeviceName(block), QString::fromUtf8("\xE5\xA4\xA7\xE9\x97\xA8 1"));
    std::memset(block.sDVRName, 'n', sizeof(block.sDVRName));
    // With no zero to stop at, the length has to come from the field size: exactly 32 characters,
    // with nothing of the fields behind it.
    EXPECT_EQ(RemCfg::DeviceName(block), QString(32, QLatin1Char('n')));

    // Month, day, hour, minute and second are all single digits, so a missing zero pad in any of
    // them shows.
    const NET_KX_TIME time{2027, 3, 8, 7, 5, 9};
    EXPECT_EQ(RemCfg::ClockText(time), QStringLiteral("2027-03-08 07:05:09"));
}

// Adds the panel library's own lifetime inside that of the login: the library starts after the
// login exists and ends before it goes. Each test begins with an empty default folder and no
// panel.
class RemoteConfigTest : public remcfgtest::LoginFixture
{
protected:
    void SetUp() override
    {
        remcfgtest::LoginFixture::SetUp();
        ASSERT_EQ(AB_REM_Init(AB_REM_LANGUAGE_ENGLISH, "", 800, 600), 1);
    }

    void TearDown() override
    {
        // Must run before the base TearDown, which expects that no panel is left and then shuts
        // down the SDK whose login the panels use.
        AB_REM_Uninit();
        remcfgtest::LoginFixture::TearDown();
    }

    // Builds the record that AB_REM_ShowDeviceConfig takes. Fields not set here stay zero. The
    // owner travels as a window number, with 0 for a panel without a parent.
    static AB_REM_DEVICE_INFO Record(const std::string& user, QWidget* owner)
    {
        AB_REM_DEVICE_INFO info;
        std::memset(&info, 0, sizeof(info));
        // A name longer than the field is cut to the field size and then has no terminating zero;
        // a shorter one ends in the zeros set above.
        std::memcpy(info.szUserName, user.data(), std::min(user.size(), sizeof(info.szUserName)));
        info.hParentWnd = owner != nullptr ? static_cast<uint64_t>(owner->winId()) : 0;
        return info;
    }

    // Finds a widget by its object name, so a renamed widget shows up as a failed test and not as
    // a compile error.
    template <typename T>
    static T* Child(QWidget* panel, const char* name)
    {
        T* child = panel->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Asks the device itself through the SDK and not the panel, so it tells what was really
    // stored. The bytes come back undecoded, in the device's encoding.
    std::string DeviceName()
    {
        NET_KX_DEVICECFG block{};
        uint32_t returned = 0;
        EXPECT_EQ(NET_KX_GetDVRConfig(m_user, NET_KX_GET_DEVICECFG, 0, &block, sizeof(block), &returned), 1);
        // strnlen stops at the field's end, as a name of the full 32 bytes carries no zero.
        return std::string(reinterpret_cast<const char*>(block.sDVRName),
                           strnlen(reinterpret_cast<const char*>(block.sDVRName), sizeof(block.sDVRName)));
    }
};

TEST_F(RemoteConfigTest, DefaultFolderIsChecked)
{
    const std::string dir = KestrelTest::ProgramDir();
    KestrelTest::WriteFile(dir + "/plain.txt", "x");
    struct Row
    {
        const char* name;
        std::string folder;
        // -1 goes with the accepted rows; the last row shows that a single login's number is
        // refused even with a good folder.
        int32_t userId;
        uint32_t error;  // AB_REM_NOERROR: taken
    };
    // A folder need not exist to be taken, but an existing file of that name rules it out. A ".."
    // part is refused wherever it stands, even where the path leads to a real folder. The overlong
    // row has 256 characters: the slash and 255 letters.
    const Row rows[] = {
        {"existing_folder", dir + "/", -1, AB_REM_NOERROR},
        {"folder_made_later", dir + "/File/config/", -1, AB_REM_NOERROR},
        {"empty_clears", "", -1, AB_REM_NOERROR},
        {"relative", "File/config/", -1, AB_REM_PATH_ERROR},
        {"dot_dot_part", dir + "/File/../../etc/", -1, AB_REM_PATH_ERROR},
        {"trailing_dot_dot", dir + "/..", -1, AB_REM_PATH_ERROR},
        {"names_a_file", dir + "/plain.txt", -1, AB_REM_PATH_ERROR},
        {"overlong", "/" + std::string(255, 'a'), -1, AB_REM_PARAMETER_ERROR},
        {"one_login_only", dir + "/", 0, AB_REM_PARAMETER_ERROR},
    };
    const std::string kept = dir + "/kept/";
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Every row starts from the same accepted folder, so a taken row must really replace it
        // and a refused one must leave it.
        ASSERT_EQ(AB_REM_SetDefaultFilePath(kept.c_str(), -1), 1);
        const int result = AB_REM_SetDefaultFilePath(row.folder.c_str(), row.userId);
        if (row.error == AB_REM_NOERROR)
        {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(AB_REM_GetDefaultFolder(), row.folder);
        }
        else
        {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(AB_REM_GetLastError(), row.error);
            EXPECT_EQ(AB_REM_GetDefaultFolder(), kept) << "a refused folder changes nothing";
        }
    }
    EXPECT_EQ(AB_REM_SetDefaultFilePath(nullptr, -1), 0);
    EXPECT_EQ(AB_REM_GetLastError(), uint32_t(AB_REM_PARAMETER_ERROR));

    // The folder given at init is checked the same way.
    AB_REM_Uninit();
    EXPECT_EQ(AB_REM_SetDefaultFilePath(kept.c_str(), -1), 0);
    EXPECT_EQ(AB_REM_GetLastError(), uint32_t(AB_REM_NOT_INIT));
    EXPECT_EQ(AB_REM_Init(0, "../config", 800, 600), 0);
    EXPECT_EQ(AB_REM_GetLastError(), uint32_t(AB_REM_PATH_ERROR));
    // Leaves the library initialised again, as TearDown finds it after the other tests.
    ASSERT_EQ(AB_REM_Init(0, kept.c_str(), 800, 600), 1);
}

TEST_F(RemoteConfigTest, PanelShowsTheLoginsDeviceAndOpensOncePerLogin)
{
    QWidget owner;
    // 40 characters against a field of 32, so the panel has to show a name that has no terminator.
    const std::string longUser(40, 'u');
    const AB_REM_DEVICE_INFO info = Record(longUser, &owner);
    ASSERT_EQ(AB_REM_ShowDeviceConfig(m_user, &info), 1);
    ASSERT_EQ(Panels().size(), 1);
    RemCfg::CRemoteConfigPanel* panel = Panels().front();
    EXPECT_TRUE(panel->isVisible());
    // The window number in the record has to lead back to the very QWidget it came from.
    EXPECT_EQ(panel->parentWidget(), &owner);
    EXPECT_EQ(panel->UserId(), m_user);
    EXPECT_EQ(Child<QLineEdit>(panel, "m_pNameEdit")->text(), QStringLiteral("Front gate"));
    EXPECT_EQ(Child<QLabel>(panel, "m_pSerialLabel")->text(), QStringLiteral("IPC-REM-0001"));
    EXPECT_EQ(Child<QLabel>(panel, "m_pAlarmsLabel")->text(), QStringLiteral("2 / 1"));
    EXPECT_FALSE(Child<QLabel>(panel, "m_pTimeLabel")->text().isEmpty());
    // The user name is searched for by its text among all labels, since the test relies on no
    // object name for it.
    bool userShown = false;
    for (QLabel* label : panel->findChildren<QLabel*>())
    {
        userShown = userShown || label->text() == QString(32, QLatin1Char('u'));
    }
    EXPECT_TRUE(userShown) << "the record's 32 bytes of the user name";

    // Asked again, the open panel is read again and comes forward.
    Child<QLineEdit>(panel, "m_pNameEdit")->setText(QStringLiteral("edited"));
    ASSERT_EQ(AB_REM_ShowDeviceConfig(m_user, &info), 1);
    EXPECT_EQ(Panels().size(), 1);
    // The same pointer shows that the panel was reused and not replaced; the name edit back at
    // "Front gate" shows that the unsaved text gave way to a fresh read.
    EXPECT_EQ(Panels().front(), panel);
    EXPECT_EQ(Child<QLineEdit>(panel, "m_pNameEdit")->text(), QStringLiteral("Front gate"));

    // Closed, it is gone; the next call opens a new one.
    Child<QPushButton>(panel, "m_pCloseBtn")->click();
    // Qt holds back deferred deletes until control returns to the event loop, which a test body
    // does not do by itself, so each round of the wait delivers them by hand.
    EXPECT_TRUE(KestrelTest::WaitFor([] {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Panels().isEmpty();
    }));
    const AB_REM_DEVICE_INFO unowned = Record("admin", nullptr);
    ASSERT_EQ(AB_REM_ShowDeviceConfig(m_user, &unowned), 1);
    ASSERT_EQ(Panels().size(), 1);
    EXPECT_EQ(Panels().front()->parentWidget(), nullptr);
}

TEST_F(RemoteConfigTest, SaveWritesTheNameAndRefusesWhatDoesNotFit)
{
    const AB_REM_DEVICE_INFO info = Record("admin", nullptr);
    ASSERT_EQ(AB_REM_ShowDeviceConfig(m_user, &info), 1);
    RemCfg::CRemoteConfigPanel* panel = Panels().front();
    // One panel serves all rows, so these pointers are fetched once and stay good until the test
    // ends.
    QLineEdit* name = Child<QLineEdit>(panel, "m_pNameEdit");
    QLabel* status = Child<QLabel>(panel, "m_pStatusLabel");
    QPushButton* save = Child<QPushButton>(panel, "m_pSaveBtn");

    struct Row
    {
        const char* name;
        QString text;
        bool saved;
    };
    // The limit counts GB2312 bytes, not characters: the second row's two characters take four
    // bytes. The saved rows come first, so each refused row has the 32-byte name on the device to
    // leave untouched.
    const Row rows[] = {
        {"plain", QStringLiteral("Back door"), true},
        {"gb2312", QString::fromUtf8("\xE5\xA4\xA7\xE9\x97\xA8"), true},
        {"exactly_32_bytes", QString(32, QLatin1Char('x')), true},
        {"33_bytes", QString(33, QLatin1Char('y')), false},
        {"empty", QString(), false},
        {"no_gb2312_form", QString::fromUtf8("\xF0\x9F\x99\x82"), false},
    };
    std::string expected = "Front gate";
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        name->setText(row.text);
        save->click();
        if (row.saved)
        {
            EXPECT_EQ(status->text(), QStringLiteral("Saved."));
            // Refresh reads the device again, so the edit then shows the stored name and not
            // merely the text typed before.
            Child<QPushButton>(panel, "m_pRefreshBtn")->click();
            EXPECT_EQ(name->text(), row.text);
            expected = DeviceName();
        }
        else
        {
            EXPECT_NE(status->text(), QStringLiteral("Saved."));
            EXPECT_FALSE(status->text().isEmpty());
            EXPECT_EQ(DeviceName(), expected) << "nothing written";
        }
    }
    // After three refusals the device still holds the last accepted name, at full length.
    EXPECT_EQ(DeviceName(), std::string(32, 'x'));
    EXPECT_EQ(DeviceName().size(), 32u);

    // A login that is gone: the panel says so.
    ASSERT_EQ(NET_KX_Logout_V30(m_user), 1);
    name->setText(QStringLiteral("Late"));
    save->click();
    // Although Save was pressed, the message expected for a lost login is the one about reading.
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Reading failed"))) << status->text().toStdString();
}

TEST_F(RemoteConfigTest, RefusedPanels)
{
    const AB_REM_DEVICE_INFO info = Record("admin", nullptr);
    EXPECT_EQ(AB_REM_ShowDeviceConfig(-1, &info), 0);
    EXPECT_EQ(AB_REM_GetLastError(), uint32_t(AB_REM_PARAMETER_ERROR));
    EXPECT_EQ(AB_REM_ShowDeviceConfig(m_user, nullptr), 0);
    EXPECT_EQ(AB_REM_GetLastError(), uint32_t(AB_REM_PARAMETER_ERROR));
    // The open panel of a login that has gone closes when it is asked for again.
    ASSERT_EQ(AB_REM_ShowDeviceConfig(m_user, &info), 1);
    ASSERT_EQ(Panels().size(), 1);
    ASSERT_EQ(NET_KX_Logout_V30(m_user), 1);
    // The arguments are the same as in the successful call above; only the login has gone.
    EXPECT_EQ(AB_REM_ShowDeviceConfig(m_user, &info), 0);
    EXPECT_EQ(AB_REM_GetLastError(), uint32_t(AB_REM_DEVICE_ERROR));
    // Checked without waiting: the panel has to be gone when the refused call returns, whereas one
    // closed by its button may go a little later.
    EXPECT_TRUE(Panels().isEmpty());
    AB_REM_Uninit();
    // The same arguments gave AB_REM_DEVICE_ERROR a moment ago, so the check for initialisation
    // comes before the one for the login.
    EXPECT_EQ(AB_REM_ShowDeviceConfig(m_user, &info), 0);
    EXPECT_EQ(AB_REM_GetLastError(), uint32_t(AB_REM_NOT_INIT));
    ASSERT_EQ(AB_REM_Init(0, "", 800, 600), 1);
}
}  // namespace
