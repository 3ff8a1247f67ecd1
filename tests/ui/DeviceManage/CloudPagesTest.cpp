/*
 * Tests the add dialog's cloud pages, from the region choice through sign-in and the device list
 * to adding a device, against a fake cloud on loopback. The fixture adds a copy of a simulated
 * DVR, has the fake cloud list it and answer look-ups for it, and replaces the web login page with
 * a callback that feeds a prepared redirect to the login address logic. Settings, token store,
 * request manager and login callback outlive a single test, so SetUp installs them and TearDown
 * undoes them in a fixed order. The last test uses no fixture and checks how texts and port are
 * cut to fit a device record.
 */
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AddDeviceFixture.h"
#include "CloudAccountRules.h"
#include "CloudTestSupport.h"
#include "DeviceMgr.h"
#include "OpenAPISettings.h"
#include "OpenAPITokenMgr.h"
#include "ShellTestSupport.h"
#include "Singleton.h"
#include "TableView.h"
#include "UiHelper.h"
#include "VardConnectLoginLogic.h"

using Kestrel::CDevice;
using Kestrel::CHandle;

namespace AddDeviceTest {
namespace {
const char* const kCloudDvr = "dvr-cloud";
const char* const kCloudDomain = "dvr-cloud-domain";

Kestrel::COpenAPITokenMgr* Tokens()
{
    return Kestrel::CSingleton<Kestrel::COpenAPITokenMgr>::Instance();
}

Kestrel::tagAreaInfo Area(unsigned id, const char* name)
{
    Kestrel::tagAreaInfo area;
    area.m_nID = id;
    area.m_strName = name;
    return area;
}

QStringList ComboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
    {
        texts << combo->itemText(i);
    }
    return texts;
}
}  // namespace

// The cloud pages against the fake cloud: its account lists an emulated DVR that the client does
// not hold yet, and its address look-up gives that DVR's loopback address and port.
class CCloudPagesTest : public CAddDeviceTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = CAddDeviceTest::Options();
        const auto base = options.configure;
        // The base step runs first so that its devices are there to copy. It is captured by value
        // because this lambda is called after Options() has returned.
        options.configure = [base](devsim::SimConfig& config) {
            base(config);
            for (const devsim::SimDeviceConfig& each : config.devices)
            {
                if (each.name == "DVR-Lobby")
                {
                    // Copied before the append, since push_back may reallocate the vector and
                    // leave the loop's reference and iterators dangling. For the same reason the
                    // loop ends right after it.
                    devsim::SimDeviceConfig copy = each;
                    copy.name = kCloudDvr;
                    copy.serial = "KX-CLOUD-0001";
                    copy.ddnsName = kCloudDvr;
                    // Zeroed so that the copy does not claim the original's port. The tests ask
                    // Port() for the number to list and to expect.
                    copy.port = 0;
                    copy.script.clear();
                    config.devices.push_back(copy);
                    break;
                }
            }
        };
        return options;
    }

    void SetUp() override
    {
        CAddDeviceTest::SetUp();
        m_cloud = std::make_unique<KestrelTest::FakeCloud>();
        Kestrel::SetOpenAPISettings(KestrelTest::CloudSettings(m_cloud->BaseUrl()));
        // Needs the settings from the step above: the token store refuses an area outside the
        // configured cloud domain, and this call stores the fake cloud's address.
        ForgetSignIn();
        m_requests = std::make_unique<Kestrel::COpenAPIRequestMgr>();
        m_requests->AddCaCertificates({m_cloud->Certificate()});
        // The previous manager is kept and put back in TearDown. The singleton holds a plain
        // pointer, while m_requests owns the new one.
        m_savedRequests = CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance;
        CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance = m_requests.get();
        m_cloud->SetOwnDevices({Listed(kCloudDvr, "SUB-NEW", "KX-CLOUD-0001", kCloudDomain)}, 1);
        m_cloud->SetLookupDevices({Listed(kCloudDvr, "SUB-NEW", "KX-CLOUD-0001", kCloudDomain)});
        m_redirect = m_cloud->LoginRedirect("page-token", m_cloud->BaseUrl(), "3600");
        // The login page's own address rules read the fake cloud's redirect.
        CAddDvrDialog::SetCloudLogin(
            [this](int regionId, QWidget*, QString& token, QString& areaDomain, int& loginRegionId, long& expiry) {
                m_loginRegions.push_back(regionId);
                CVardConnectLoginLogic logic(QStringLiteral("127.0.0.1:%1").arg(m_cloud->Port()),
                                             Kestrel::GetOpenAPISettings().m_strCloudDomain);
                logic.LoadFinished(true);
                // A forced domain skips the redirect and reports a successful login. A refusal
                // must then come from the token store and not from the address rules.
                if (!m_forcedDomain.isEmpty())
                {
                    token = QStringLiteral("forced-token");
                    areaDomain = m_forcedDomain;
                    loginRegionId = regionId;
                    expiry = static_cast<long>(QDateTime::currentSecsSinceEpoch()) + 3600;
                    return true;
                }
                // An address that carries no sign-in gives false here, which the dialog sees as a
                // login page closed without a result.
                if (!logic.UrlChanged(QString::fromStdString(m_redirect),
                                      static_cast<long>(QDateTime::currentSecsSinceEpoch())))
                {
                    return false;
                }
                token = logic.Token();
                areaDomain = logic.AreaDomain();
                loginRegionId = regionId;
                expiry = logic.Expiry();
                return true;
            });
    }

    void TearDown() override
    {
        // Goes first, because the callback refers to this fixture and to m_cloud.
        CAddDvrDialog::SetCloudLogin(nullptr);
        // A test may have replaced the settings, as the one for the shipped settings does. The
        // fake cloud's are set again so that ForgetSignIn can store its address.
        Kestrel::SetOpenAPISettings(KestrelTest::CloudSettings(m_cloud->BaseUrl()));
        ForgetSignIn();
        // The singleton is switched back before m_requests is destroyed, so that it does not point
        // at a freed manager.
        CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance = m_savedRequests;
        m_requests.reset();
        m_cloud.reset();
        Kestrel::SetOpenAPISettings(Kestrel::tagOpenAPISettings());
        CAddDeviceTest::TearDown();
    }

    // The store keeps user and region past a logout: every test starts with neither.
    void ForgetSignIn()
    {
        // Deleting the token alone would leave user and region behind, so both are first
        // overwritten with an empty name and region 0.
        ASSERT_TRUE(Tokens()->SetToken("", m_cloud->BaseUrl(), "", 0, 0));
        Tokens()->DeleteToken();
    }

    // Whatever name and serials are passed, address and port are those of the emulated DVR, so any
    // listed row leads to that one device. Port() needs the simulator, so call this only after the
    // base SetUp.
    KestrelTest::FakeDevice Listed(const char* name, const char* subSerial, const char* serial, const char* domain)
    {
        KestrelTest::FakeDevice device;
        device.name = name;
        device.serial = serial;
        device.subSerial = subSerial;
        device.domain = domain;
        device.ip = "127.0.0.1";
        device.cmdPort = Port(kCloudDvr);
        return device;
    }

    // Opens the dialog and switches it to the cloud mode. Which page then shows depends on the
    // token store: the login page without a valid token, the device list with one. An empty area
    // list makes the dialog query the cloud for regions.
    std::unique_ptr<CAddDvrDialog> OpenCloud(std::vector<Kestrel::tagAreaInfo> areas = {})
    {
        auto dialog = std::make_unique<CAddDvrDialog>(CHandle<CDevice>(), nullptr, std::move(areas));
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        EXPECT_TRUE(dialog->Form().m_pRadioBtnKXConnect->isVisible());
        QTest::mouseClick(dialog->Form().m_pRadioBtnKXConnect, Qt::LeftButton);
        return dialog;
    }

    static QWidget* Page(const CAddDvrDialog& dialog)
    {
        return dialog.Form().m_pStackedWidgetAddDevice->currentWidget();
    }

    void SignIn(CAddDvrDialog& dialog)
    {
        QTest::mouseClick(dialog.Form().m_pPushButtonLogin, Qt::LeftButton);
        ASSERT_EQ(Page(dialog), dialog.Form().m_pPageKXAdd);
    }

    std::unique_ptr<KestrelTest::FakeCloud> m_cloud;
    std::unique_ptr<Kestrel::COpenAPIRequestMgr> m_requests;
    Kestrel::COpenAPIRequestMgr* m_savedRequests = nullptr;
    std::string m_redirect;
    // While empty, m_redirect decides how a login ends. Otherwise this is the area domain handed
    // to the dialog together with a fixed token.
    QString m_forcedDomain;
    // The region of each login callback call, in order. If it stays empty, Login was stopped
    // before it reached the login page.
    std::vector<int> m_loginRegions;
};

// With the shipped settings there is no cloud: the region list fails at once, Login asks for a
// region and nothing reaches any cloud.
TEST_F(CCloudPagesTest, ShippedSettingsHaveNoCloud)
{
    // Replaced before the dialog is opened, since the region query is made while the cloud page
    // opens.
    Kestrel::SetOpenAPISettings(Kestrel::tagOpenAPISettings());
    auto dialog = OpenCloud();
    EXPECT_EQ(Page(*dialog), dialog->Form().m_pPageKXLogin);
    EXPECT_EQ(dialog->Form().m_pComboBoxAreaName->count(), 0);
    EXPECT_TRUE(ShellTest::WaitFor([] { return Notice() == QStringLiteral("Getting the region list failed."); }));
    QTest::mouseClick(dialog->Form().m_pPushButtonLogin, Qt::LeftButton);
    EXPECT_EQ(Notice(), QStringLiteral("Please Select Region"));
    EXPECT_TRUE(m_loginRegions.empty());
    EXPECT_TRUE(m_cloud->Requests().empty());
}

// Regions: one item per name in name order, the first of a name wins, the stored region or 314
// chosen; a caller's list is used without a query, an empty one is fetched.
TEST_F(CCloudPagesTest, RegionsAreDeduplicatedSortedAndChosen)
{
    // Europe comes twice, with 7 and then 9. Only 7 may survive, and the second row proves it by
    // storing region 7 and expecting it to be chosen.
    const std::vector<Kestrel::tagAreaInfo> given = {Area(7, "Europe"), Area(314, "Asia"), Area(9, "Europe"),
                                                     Area(2, "America")};
    struct Row
    {
        const char* name;
        std::vector<Kestrel::tagAreaInfo> areas;
        int storedRegion;
        QStringList texts;
        // A combo box with no current item returns an invalid QVariant from currentData, so an
        // invalid value here means that no region is preselected.
        QVariant chosen;  // invalid: none
        size_t queries;
    };
    // The third row has neither the stored region nor 314 in its list, so nothing is chosen even
    // though there is a single entry. The last row passes no areas and is the one that costs a
    // query.
    const Row rows[] = {
        {"given_default_314", given, 0, {"America", "Asia", "Europe"}, 314, 0},
        {"given_stored_region", given, 7, {"America", "Asia", "Europe"}, 7, 0},
        {"given_without_314", {Area(5, "Oceania")}, 0, {"Oceania"}, QVariant(), 0},
        {"fetched_from_the_cloud", {}, 0, {"Asia", "Europe & \"West\""}, QVariant(), 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Requests pile up in the fake cloud, so they are cleared to let each row count its own
        // queries.
        m_cloud->ClearRequests();
        // Zero stores nothing and does not reset the store: region 7 from the second row is still
        // there for the rows after it. The row that expects the default 314 must therefore run
        // before it.
        if (row.storedRegion != 0)
        {
            ASSERT_TRUE(Tokens()->SetToken("t", m_cloud->BaseUrl(), "u", row.storedRegion, 0));
            // Ends the sign-in but keeps the region, so the dialog opens on the login page with a
            // stored region to choose.
            Tokens()->DeleteToken();
        }
        auto dialog = OpenCloud(row.areas);
        const QComboBox* combo = dialog->Form().m_pComboBoxAreaName;
        EXPECT_EQ(ComboTexts(combo), row.texts);
        EXPECT_EQ(combo->currentData(Qt::UserRole), row.chosen);
        EXPECT_EQ(m_cloud->RequestsTo("/api/lapp/area/list").size(), row.queries);
        if (!row.chosen.isValid())
        {
            QTest::mouseClick(dialog->Form().m_pPushButtonLogin, Qt::LeftButton);
            EXPECT_EQ(Notice(), QStringLiteral("Please Select Region"));
        }
    }
    // Login was clicked only in rows without a chosen region, so the callback must not have run.
    EXPECT_TRUE(m_loginRegions.empty());
}

// A login stores token and user and lists the account's devices with "Added" by sub-serial, then
// serial; Logout deletes the token; a second login leaves each region once.
TEST_F(CCloudPagesTest, LoginListsTheAccountAndLogoutForgetsIt)
{
    Kestrel::CDeviceMgr* devices = Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance();
    // Each held device can match one listed row by one key. SUB-1 equals the first row's
    // sub-serial, while SER-2 equals the second row's serial, whose sub-serial SUB-2 is unknown to
    // the client.
    ASSERT_FALSE(devices->CreateDeviceByKX("known-by-sub", "", 0, "admin", "x", "SUB-1").IsEmpty());
    ASSERT_FALSE(devices->CreateDeviceByKX("known-by-serial", "", 0, "admin", "x", "SER-2").IsEmpty());
    const KestrelTest::FakeDevice bySub = Listed("by sub-serial", "SUB-1", "SER-1", "d1");
    const KestrelTest::FakeDevice bySerial = Listed("by serial", "SUB-2", "SER-2", "d2");
    // Without serials a row names no device, though every device added by address has no cloud ID.
    const KestrelTest::FakeDevice noSerial = Listed("no serial", "", "", "d3");
    m_cloud->SetOwnDevices({bySub, bySerial, noSerial}, 3);
    // The shared device has no sub-serial and its serial is not held by the client. It is listed
    // after the three own devices, which makes it row 3 of four.
    m_cloud->SetSharedDevices({Listed(kCloudDvr, "", "KX-CLOUD-0001", kCloudDomain)}, 1);
    m_cloud->SetUser("u-7", "cloud-owner");

    auto dialog = OpenCloud({Area(314, "Asia"), Area(2, "Europe")});
    const auto& form = dialog->Form();
    SignIn(*dialog);
    EXPECT_EQ(m_loginRegions, std::vector<int>{314});
    EXPECT_TRUE(Tokens()->IsTokenValid());
    EXPECT_EQ(Tokens()->GetUserName(), "cloud-owner");
    EXPECT_EQ(Tokens()->GetAreaID(), 314);
    std::string token;
    std::string area;
    long expiry = 0;
    Tokens()->GetToken(token, area, expiry);
    EXPECT_EQ(token, "page-token");
    EXPECT_EQ(area, m_cloud->BaseUrl());
    EXPECT_EQ(form.m_pLabelCurrentKXUser->text(), QStringLiteral("cloud-owner"));
    EXPECT_TRUE(form.m_pPushButtonLogout->isVisible());
    EXPECT_FALSE(form.m_pPushButtonReLogin->isVisible());

    const CTableView* table = form.m_pTableKXdeviceList;
    ASSERT_EQ(table->GetRowCount(), 4);
    QStringList names;
    QStringList added;
    for (int row = 0; row < 4; ++row)
    {
        names << table->GetText(row, 0);
        added << table->GetText(row, 3);
    }
    EXPECT_EQ(names, (QStringList{"by sub-serial", "by serial", "no serial", kCloudDvr}));
    EXPECT_EQ(table->GetText(3, 1), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(table->GetText(3, 2), QStringLiteral("KX-CLOUD-0001"));
    // Port and domain are not shown as columns; they are attached to the row's first cell under
    // these two roles.
    EXPECT_EQ(table->GetUserDefineData(3, 0, 10033).toUInt(), Port(kCloudDvr));
    EXPECT_EQ(table->GetUserDefineData(3, 0, 10035).toString(), QString::fromLatin1(kCloudDomain));
    // The first row matches by sub-serial and the second by serial. The third has no serials, and
    // an empty one must not match devices that lack a cloud ID. The fourth is simply not held yet.
    EXPECT_EQ(added, (QStringList{"Yes", "Yes", "No", "No"}));

    QTest::mouseClick(form.m_pPushButtonLogout, Qt::LeftButton);
    EXPECT_FALSE(Tokens()->IsTokenValid());
    EXPECT_EQ(Page(*dialog), form.m_pPageKXLogin);
    EXPECT_FALSE(form.m_pPushButtonLogout->isVisible());
    // The region list is compared only after a second login and logout, because filling it again
    // on the way back to the login page could double its entries.
    QTest::mouseClick(form.m_pPushButtonLogin, Qt::LeftButton);
    EXPECT_TRUE(Tokens()->IsTokenValid());
    QTest::mouseClick(form.m_pPushButtonLogout, Qt::LeftButton);
    EXPECT_EQ(ComboTexts(form.m_pComboBoxAreaName), (QStringList{"Asia", "Europe"}));

    // A dialog opened later while signed in starts on the list.
    QTest::mouseClick(form.m_pPushButtonLogin, Qt::LeftButton);
    // Destroying the dialog does not sign out. The token stays in the store, and the next dialog
    // goes by it.
    dialog.reset();
    auto later = OpenCloud({Area(314, "Asia")});
    EXPECT_EQ(Page(*later), later->Form().m_pPageKXAdd);
    EXPECT_EQ(later->Form().m_pTableKXdeviceList->GetRowCount(), 4);
}

// The cloud device list fits its fixed 650 x 450 dialog: its columns need no sideways scrolling and
// the table ends inside the dialog.
TEST_F(CCloudPagesTest, TheDeviceListFitsItsDialog)
{
    // A long name and a long serial are used so that the width checks below run with demanding
    // texts.
    m_cloud->SetOwnDevices({Listed("DVR-Lobby-Cloud-Long-Name", "SUB-NEW", "KX-CLOUD-0001-0002-0003", kCloudDomain)},
                           1);
    auto dialog = OpenCloud({Area(314, "Asia")});
    SignIn(*dialog);
    const CTableView* table = dialog->Form().m_pTableKXdeviceList;
    ASSERT_TRUE(ShellTest::WaitFor([&] { return table->isVisible(); })) << "the device list was never shown";
    // The screenshot is taken only when the environment names a directory for it. The checks below
    // do not depend on it.
    const QByteArray shots = qgetenv("KESTREL_SCREENSHOT_DIR");
    if (!shots.isEmpty())
    {
        dialog->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/CloudDeviceList.png"));
    }
    EXPECT_EQ(dialog->size(), QSize(650, 450));
    // The table's corner is mapped into dialog coordinates, because dialog->rect() starts at 0,0
    // while the table's own geometry is relative to its parent.
    const QRect inDialog(table->mapTo(dialog.get(), QPoint(0, 0)), table->size());
    EXPECT_TRUE(dialog->rect().contains(inDialog)) << inDialog.x() << "+" << inDialog.width();
    // The header's length is the sum of its column widths, so sideways scrolling is needed only
    // once it exceeds the viewport.
    EXPECT_LE(table->header()->length(), table->viewport()->width());
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    EXPECT_EQ(table->columnWidth(0), 210);
    EXPECT_EQ(table->columnWidth(1), 90);
    EXPECT_EQ(table->columnWidth(2), 210);
    // The first three columns take 210 + 90 + 210 = 510 pixels. The last one is held only to a
    // minimum, the room its heading needs.
    EXPECT_GE(table->columnWidth(3), table->fontMetrics().horizontalAdvance(QStringLiteral("Added")));
}

// A sign-in that the token store refuses (an area outside the cloud domain) is told and nothing is
// stored; a login page closed without signing in changes nothing either.
TEST_F(CCloudPagesTest, RefusedSignInStoresNothing)
{
    struct Row
    {
        const char* name;
        const char* forcedDomain;
        const char* redirect;
        bool told;
    };
    // The first row gets past the login page and is refused by the store, which must be told. In
    // the second the address carries no sign-in, which counts as a closed page and stays silent.
    const Row rows[] = {
        {"foreign_area_domain", "https://eu.example.com", nullptr, true},
        {"redirect_without_login", nullptr, "https://127.0.0.1/oauth/ddns/done", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Assigned for every row, so that the second one does not inherit the first one's forced
        // domain and really goes through its redirect.
        m_forcedDomain = row.forcedDomain != nullptr ? QString::fromLatin1(row.forcedDomain) : QString();
        if (row.redirect != nullptr)
        {
            m_redirect = row.redirect;
        }
        // Messages add up over the rows, so the count before the click is kept and only the
        // increase is compared.
        const int told = Told().size();
        auto dialog = OpenCloud({Area(314, "Asia")});
        QTest::mouseClick(dialog->Form().m_pPushButtonLogin, Qt::LeftButton);
        EXPECT_EQ(Page(*dialog), dialog->Form().m_pPageKXLogin);
        EXPECT_FALSE(Tokens()->IsTokenValid());
        std::string token;
        std::string area;
        long expiry = 0;
        Tokens()->GetToken(token, area, expiry);
        EXPECT_TRUE(token.empty());
        EXPECT_EQ(Told().size(), told + (row.told ? 1 : 0));
        // The device list is queried only after an accepted sign-in, so a refused one must not
        // cause that request.
        EXPECT_TRUE(m_cloud->RequestsTo("/api/lapp/ddns/list").empty());
    }
}

// The add on the list page checks in order; the checked device is added in the cloud mode and logs
// in at the address the cloud gives; the password reaches the worker as typed.
TEST_F(CCloudPagesTest, AddChecksThenAddsTheCheckedDevices)
{
    const QString firstLogIn = QStringLiteral("Log in to %1 first.").arg(qKestrel::GetVardConnectName());
    {
        // The block destroys this dialog before the rows below open their own. The sign-in made
        // here stays in the token store, which is why those dialogs start on the list page.
        auto dialog = OpenCloud({Area(314, "Asia")});
        const auto& form = dialog->Form();
        CAddDeviceTest::Confirm(*dialog);
        EXPECT_EQ(Notice(), firstLogIn);
        SignIn(*dialog);
        struct Check
        {
            const char* name;
            const char* user;
            const char* password;
            bool checkRow;
            QString tip;
            QString notice;
        };
        // A user name of one space counts as empty. The second row breaks two rules at once, empty
        // password and no selection, and expects the password tip, which fixes the order of the
        // checks.
        const Check checks[] = {
            {"empty_user", " ", "Demo12345", true, "User name cannot be empty.", ""},
            {"empty_password_before_selection", "admin", "", false, "The password cannot be empty.", ""},
            {"nothing_selected", "admin", "Demo12345", false, "", "Select at least one device."},
        };
        for (const Check& check : checks)
        {
            SCOPED_TRACE(check.name);
            form.m_pEditKXdeviceUsername->setText(QString::fromLatin1(check.user));
            form.m_pEditKXdevicePassword->setText(QString::fromLatin1(check.password));
            form.m_pTableKXdeviceList->SetCheckState(0, 0, check.checkRow);
            CAddDeviceTest::Confirm(*dialog);
            EXPECT_TRUE(dialog->isVisible());
            // A wrong field is reported as a tip and a missing selection as a notice, so each row
            // fills in just the one it expects.
            if (!check.tip.isEmpty())
            {
                EXPECT_EQ(Tip(), check.tip);
            }
            else
            {
                EXPECT_EQ(Notice(), check.notice);
            }
        }
        EXPECT_TRUE(Find(kCloudDvr).IsEmpty());
    }

    struct Row
    {
        const char* name;
        const char* password;
        bool loggedIn;
        bool newGroup;
    };
    // The trailing space in the third password makes the device refuse the login. The device must
    // still be added, with that space kept in its stored password, which shows that the input is
    // not trimmed.
    const Row rows[] = {{"logs_in_through_the_lookup", "Demo12345", true, false},
                        {"imported_into_a_new_group", "Demo12345", true, true},
                        {"password_kept_as_typed", "Demo12345 ", false, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The device added by the row before is removed first, so that Find() below can return
        // only the one this row adds.
        if (const CHandle<CDevice> old = Find(kCloudDvr); !old.IsEmpty())
        {
            ASSERT_TRUE(Devices()->RemoveDevice(Devices()->GetDeviceRowIndex(old)));
        }
        auto dialog = OpenCloud({Area(314, "Asia")});
        const auto& form = dialog->Form();
        ASSERT_EQ(Page(*dialog), form.m_pPageKXAdd);
        ASSERT_EQ(form.m_pTableKXdeviceList->GetRowCount(), 1);
        form.m_pTableKXdeviceList->SetCheckState(0, 0, true);
        form.m_pEditKXdeviceUsername->setText(QStringLiteral("admin"));
        form.m_pEditKXdevicePassword->setText(QString::fromLatin1(row.password));
        form.m_pCheckBoxNewGroupVardConnectBatch->setChecked(row.newGroup);
        CAddDeviceTest::Confirm(*dialog);
        // The dialog closes as accepted even when the device then refuses the password, since a
        // failed login does not undo the add.
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->IsBatchAddMode());
        EXPECT_EQ(dialog->GetDeviceLsh(), 0u);
        const CHandle<CDevice> device = Find(kCloudDvr);
        ASSERT_FALSE(device.IsEmpty());
        const Kestrel::tagDeviceData data = device->GetDeviceData();
        EXPECT_EQ(data.LoginType, Kestrel::LoginType::CloudAccount);
        EXPECT_STREQ(data.IDForLoginIPServer, kCloudDomain);
        EXPECT_STREQ(data.UserPwd, row.password);
        EXPECT_EQ(device->IsLogin(), row.loggedIn);
        if (row.loggedIn)
        {
            EXPECT_STREQ(data.Address, "127.0.0.1");
            EXPECT_EQ(data.Port, Port(kCloudDvr));
            // The final notice depends on the new-group box: an add into a new group is reported
            // as an import. It may arrive after the dialog has closed, so it is waited for.
            const QString last = row.newGroup ? QStringLiteral("Import succeed!") : QStringLiteral("Add succeed!");
            EXPECT_TRUE(ShellTest::WaitFor([&last] { return Notice() == last; })) << Notice().toStdString();
        }
    }
}

// The cloud button is hidden for language 1 only.
TEST_F(CCloudPagesTest, CloudButtonFollowsTheLanguage)
{
    // The third setup names no Translator value, which shows that the button is also visible when
    // no language is configured.
    const std::pair<const char*, bool> rows[] = {
        {"<Translator><Value>1</Value></Translator>", false},
        {"<Translator><Value>2</Value></Translator>", true},
        {"<VersionType><Value>0</Value></VersionType>", true},
    };
    for (const auto& [setup, shown] : rows)
    {
        SCOPED_TRACE(setup);
        // Loaded before the dialog is built, so that the dialog already meets the new language
        // when it sets up its buttons.
        LoadSetup(QString::fromLatin1(setup));
        CAddDvrDialog dialog(CHandle<CDevice>(), nullptr);
        dialog.show();
        EXPECT_EQ(dialog.Form().m_pRadioBtnKXConnect->isVisible(), shown);
        EXPECT_EQ(dialog.Form().m_pRadioBtnKXConnect->text(), qKestrel::GetVardConnectName());
    }
}

// The record of a cloud device: texts bounded and terminated, the port's low 16 bits.
TEST(CloudDeviceRecord, TextsAreBoundedAndTerminated)
{
    // One character more than the name field can hold beside its terminator, so exactly 63 must
    // remain.
    const QString long64 = QString(64, QLatin1Char('n'));
    struct Row
    {
        const char* name;
        QString deviceName;
        QString address;
        unsigned port;
        QString domain;
        std::string wantName;
        std::string wantAddress;
        int wantPort;
        std::string wantSerial;
    };
    // In the second row the address is cut to 15 characters, "1234:5678:9abc:", and the
    // 65-character domain to 63. Port 0x12345 keeps its low 16 bits, 0x2345, which is 9029.
    const Row rows[] = {
        {"short_texts", "Lobby", "127.0.0.1", 8000, "dom", "Lobby", "127.0.0.1", 8000, "dom"},
        {"long_texts_cut", long64, "1234:5678:9abc:def0:1", 0x12345, long64 + "x", std::string(63, 'n'),
         "1234:5678:9abc:", 0x2345, std::string(63, 'n')},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const UiLDDP_DEVICE_INFO record =
            KestrelDeviceManage::CloudDeviceRecord(row.deviceName, row.address, row.port, row.domain);
        // Building a std::string from the array reads up to the first null, so a missing
        // terminator would show up as extra characters.
        EXPECT_EQ(std::string(record.szDeviceName), row.wantName);
        EXPECT_EQ(std::string(record.szIpv4Address), row.wantAddress);
        EXPECT_EQ(record.iPort, row.wantPort);
        EXPECT_EQ(std::string(record.szSerialNumber), row.wantSerial);
        // No MAC address is passed in, so this field must come back as an empty text and not as
        // leftover memory.
        EXPECT_EQ(record.szMacAddress[0], '\0');
        EXPECT_EQ(record.byFilled, 0);
    }
}
}  // namespace AddDeviceTest
