#include <gtest/gtest.h>

#include <QSortFilterProxyModel>

#include <string>
#include <vector>

#include "ModelRoles.h"
#include "ModelTestSupport.h"
#include "SMSMgr.h"
#include "SMSModel.h"
#include "Singleton.h"
#include "UiCoreFixture.h"

namespace {
using namespace Kestrel;

CSMSMgr* Servers()
{
    return CSingleton<CSMSMgr>::Instance();
}

class SMSModelTest : public KestrelUiTest::CCoreTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {};
        return options;
    }
    static CHandle<CSMS> Create(const std::string& name, const std::string& address)
    {
        CHandle<CSMS> sms = Servers()->CreateSMS(name, address, 554);
        EXPECT_FALSE(sms.IsEmpty()) << name;
        return sms;
    }
    // Each row shows its own server and the rows hold every listed server once.
    static void ExpectRowsMatchServers(const SMSModel& model, const std::vector<std::string>& names)
    {
        ASSERT_EQ(model.rowCount(), static_cast<int>(names.size()));
        for (int row = 0; row < model.rowCount(); ++row)
        {
            const CHandle<CSMS> sms = model.GetSMS(row);
            ASSERT_FALSE(sms.IsEmpty()) << "row " << row;
            EXPECT_EQ(sms->GetName(), names[static_cast<size_t>(row)]) << "row " << row;
            EXPECT_EQ(model.index(row, 0).data().toString().toStdString(), names[static_cast<size_t>(row)]);
            EXPECT_EQ(model.index(row, 0).data(SMSModel::kSMSKeyRole).toUInt(), sms->GetLSH());
        }
        EXPECT_TRUE(model.GetSMS(model.rowCount()).IsEmpty());
    }
};

TEST_F(SMSModelTest, RowsOutOfRangeHaveNoServerAndDeleteNothing)
{
    {
        SMSModel empty;
        EXPECT_EQ(empty.columnCount(), 2);
        EXPECT_EQ(empty.rowCount(), 0);
        EXPECT_EQ(empty.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nick Name"));
        EXPECT_EQ(empty.headerData(1, Qt::Horizontal).toString(), QStringLiteral("IP"));
        EXPECT_EQ(empty.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), qKestrel::kHeaderAlignment);
    }
    Create("a", "127.0.0.1");
    Create("b", "127.0.0.2");
    SMSModel model;
    ModelTest::CModelChecker checker(&model);
    for (const int row : {-1, model.rowCount()})
    {
        EXPECT_TRUE(model.GetSMS(row).IsEmpty()) << row;
        EXPECT_FALSE(model.RemoveSMS(row)) << row;
    }
    ExpectRowsMatchServers(model, {"a", "b"});
    std::vector<CHandle<CSMS>> listed;
    Servers()->GetAllSMSs(listed);
    EXPECT_EQ(listed.size(), 2u);
}

TEST_F(SMSModelTest, AddressesSortByTheirPaddedText)
{
    Create("ten", "10.0.0.10");
    Create("two", "10.0.0.2");
    Create("host", "relay.local");
    SMSModel model;
    EXPECT_EQ(model.index(1, 1).data(qKestrel::kAddressSortRole).toString(), QStringLiteral("010.000.000.002"));
    EXPECT_EQ(model.index(2, 1).data(qKestrel::kAddressSortRole).toString(), QStringLiteral("relay.local"));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setSortRole(qKestrel::kAddressSortRole);
    proxy.sort(1);
    EXPECT_EQ(proxy.index(0, 1).data().toString(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(proxy.index(1, 1).data().toString(), QStringLiteral("10.0.0.10"));
    EXPECT_EQ(proxy.index(2, 1).data().toString(), QStringLiteral("relay.local"));
}

// A server gone before its row was made leaves no handle behind, so a later row's server is its own.
TEST_F(SMSModelTest, AServerGoneBeforeItsRowAddsNothing)
{
    SMSModel model;
    ModelTest::CModelChecker checker(&model);
    const CHandle<CSMS> a = Create("a", "127.0.0.1");
    model.AddSMS(a);
    const CHandle<CSMS> gone = Create("gone", "127.0.0.9");
    Servers()->Delete(gone);
    ASSERT_TRUE(gone.IsEmpty());
    model.AddSMS(gone);
    EXPECT_EQ(model.rowCount(), 1);
    const CHandle<CSMS> b = Create("b", "127.0.0.2");
    const CHandle<CSMS> c = Create("c", "127.0.0.3");
    model.AddSMS(b);
    model.AddSMS(c);
    ExpectRowsMatchServers(model, {"a", "b", "c"});

    // Removing b's row deletes b, not another server; the rows below move up.
    ASSERT_TRUE(model.RemoveSMS(1));
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_FALSE(a.IsEmpty());
    EXPECT_FALSE(c.IsEmpty());
    ExpectRowsMatchServers(model, {"a", "c"});
}

TEST_F(SMSModelTest, ModifyRewritesOnlyAListedServer)
{
    const CHandle<CSMS> a = Create("a", "127.0.0.1");
    SMSModel model;
    const CHandle<CSMS> other = Create("other", "127.0.0.2");
    EXPECT_FALSE(model.ModifySMS(other));
    EXPECT_FALSE(model.ModifySMS(CHandle<CSMS>()));
    ASSERT_TRUE(a->SetName("renamed"));
    ASSERT_TRUE(a->SetAddrAndPort("10.0.0.7", 600));
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("a"));
    ASSERT_TRUE(model.ModifySMS(a));
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("renamed"));
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(model.index(0, 1).data(qKestrel::kAddressSortRole).toString(), QStringLiteral("010.000.000.007"));
}
}  // namespace
