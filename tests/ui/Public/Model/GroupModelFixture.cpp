/*
 * Gives the group-model tests two extra groups with known contents, a channel lookup and one
 * combined check, ExpectSound. SetUp makes no model, so a test calls Build before it calls
 * ExpectSound.
 */
#include "GroupModelFixture.h"

#include "Device.h"

namespace ModelTest {
using Kestrel::CChannel;
using Kestrel::CHandle;

void CGroupModelTest::SetUp()
{
    KestrelUiTest::CCoreTest::SetUp();
    m_yard = Groups()->CreateGroup("Yard");
    m_empty = Groups()->CreateGroup("Empty");
    ASSERT_FALSE(m_yard.IsEmpty());
    ASSERT_FALSE(m_empty.IsEmpty());
    ASSERT_FALSE(m_yard->CreateStream(Channel("IPC-Gate", 1), 0).IsEmpty());
    ASSERT_FALSE(m_yard->CreateStream(Channel("IPC-Yard-PTZ", 1), 1).IsEmpty());
    ASSERT_FALSE(m_yard->CreateStream(Channel("DVR-Lobby", 3), 2).IsEmpty());
}

void CGroupModelTest::TearDown()
{
    // Waiting notifications are handled while the model still stands; the checker then goes before
    // the model it watches.
    Flush();
    m_checker.reset();
    m_model.reset();
    m_yard = CHandle<Kestrel::CGroup>();
    m_empty = CHandle<Kestrel::CGroup>();
    KestrelUiTest::CCoreTest::TearDown();
}

CHandle<CChannel> CGroupModelTest::Channel(const std::string& device, int number) const
{
    const CHandle<Kestrel::CDevice> host = m_core.Device(device);
    // An unknown device name gives an empty channel here, and the asserts in SetUp then report the
    // stream that could not be created.
    return host.IsEmpty() ? CHandle<CChannel>() : host->GetChannelByChanNo(number);
}

void CGroupModelTest::ExpectSound(int trailing) const
{
    ASSERT_NE(m_model, nullptr);
    EXPECT_EQ(Inconsistency(*m_model, trailing), "");
    EXPECT_EQ(CoreDifference(*m_model), "");
    EXPECT_TRUE(m_checker->Failures().isEmpty()) << m_checker->Failures().join(QLatin1Char('\n')).toStdString();
}
}  // namespace ModelTest
