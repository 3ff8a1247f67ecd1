/*
 * Sets up what the e-map tests run on and takes it down again. SetUp adds groups "B" and "C"
 * beside the core's own group and gives both one stream per core stream, on the same channels. A
 * test then calls MakeModel and reads rows through the helpers; those that go through m_pModel
 * need that call first, while GroupAt and MapOf ask the managers directly.
 */
#include "../../support/UiTestHelpers.h"
#include "EmapTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>

#include "Singleton.h"

namespace EmapTest {
using namespace Kestrel;

CEmapMgr* Emaps()
{
    return CSingleton<CEmapMgr>::Instance();
}

CGroupMgr* Groups()
{
    return CSingleton<CGroupMgr>::Instance();
}

bool HasIcon(const QStandardItem* item, const char* picture)
{
    if (item == nullptr || item->icon().isNull())
    {
        return false;
    }
    const QImage shown = item->icon().pixmap(16, 16).toImage();
    const QImage expected = QIcon(QString::fromLatin1(picture)).pixmap(16, 16).toImage();
    // A picture path that does not load gives a null image and counts as no match.
    return !expected.isNull() && shown == expected;
}

void EmapFixture::SetUp()
{
    KestrelUiTest::CCoreTest::SetUp();
    // A fatal failure in the base SetUp only ends that function, so it is checked before m_core is
    // used.
    if (HasFatalFailure())
    {
        return;
    }
    m_hB = Groups()->CreateGroup("B");
    m_hC = Groups()->CreateGroup("C");
    ASSERT_FALSE(m_hB.IsEmpty());
    ASSERT_FALSE(m_hC.IsEmpty());
    for (const CHandle<CStream>& stream : m_core.Streams())
    {
        const CHandle<CChannel> channel = stream->GetChannel();
        // The current count as position appends, which keeps the order of the core's streams.
        ASSERT_FALSE(m_hB->CreateStream(channel, m_hB->GetStreamCount()).IsEmpty());
        ASSERT_FALSE(m_hC->CreateStream(channel, m_hC->GetStreamCount()).IsEmpty());
    }
    ASSERT_GE(m_core.Streams().size(), 3u);
}

void EmapFixture::TearDown()
{
    // The tester goes before the model it watches, and deferred deletions run while the core still
    // stands.
    m_pTester.reset();
    delete m_pModel;
    m_pModel = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KestrelUiTest::CCoreTest::TearDown();
    KestrelUiTest::ExpectNoWindowsLeft();
}

EmapModel* EmapFixture::MakeModel()
{
    m_pModel = new EmapModel();
    m_pTester =
        std::make_unique<QAbstractItemModelTester>(m_pModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    return m_pModel;
}

CHandle<CGroup> EmapFixture::GroupAt(int row) const
{
    std::vector<CHandle<CGroup>> groups;
    Groups()->GetAllGroups(groups);
    // A row outside the list gives an empty handle.
    return row >= 0 && row < static_cast<int>(groups.size()) ? groups[static_cast<size_t>(row)] : CHandle<CGroup>();
}

CGroupItem* EmapFixture::GroupItemAt(int row) const
{
    return dynamic_cast<CGroupItem*>(m_pModel->itemFromIndex(GroupIndex(row)));
}

CStreamItem* EmapFixture::CameraAt(int groupRow, int row) const
{
    return dynamic_cast<CStreamItem*>(m_pModel->itemFromIndex(ChildIndex(groupRow, row)));
}

CHandle<CEmap> EmapFixture::MapOf(int groupRow) const
{
    return Emaps()->FindEmap(GroupAt(groupRow));
}

std::vector<tagOperationLog> EmapFixture::LogRows(int type)
{
    EXPECT_TRUE(m_core.SettleLogs());
    std::vector<tagOperationLog> rows;
    for (const tagOperationLog& row : m_core.OperationRows())
    {
        if (static_cast<int>(row.LogType) == type)
        {
            rows.push_back(row);
        }
    }
    return rows;
}
}  // namespace EmapTest
