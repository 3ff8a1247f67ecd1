// Window geometry helpers: maximising to the available area and the full-screen widget.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "BaseFrame.h"
#include "PagesTestSupport.h"
#include "UiHelper.h"

namespace PagesTest {
namespace {
const QRect kAvailable(0, 0, 1000, 700);

class GeometryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qKestrel::SetScreenGeometrySource([]() {
            return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1000, 740), kAvailable}};
        });
        m_window.setWindowFlags(Qt::FramelessWindowHint);
        m_window.setGeometry(100, 100, 300, 200);
        m_window.show();
    }
    void TearDown() override { qKestrel::SetScreenGeometrySource({}); }

    QWidget m_window;
    CWidgetSizeFactory m_factory;
};

TEST_F(GeometryTest, MaximiseAndRestoreUseTheSavedGeometry)
{
    EXPECT_FALSE(m_factory.SavedGeometry().isValid());
    m_factory.ShowNormal(&m_window);
    EXPECT_EQ(m_window.size(), QSize(300, 200));

    m_factory.ShowMaximized(&m_window);
    ASSERT_TRUE(Settle([this]() { return m_window.geometry() == kAvailable; }));
    EXPECT_TRUE(m_factory.IsMaximized(&m_window));
    const QRect saved = m_factory.SavedGeometry();
    EXPECT_EQ(saved.size(), QSize(300, 200));

    // Already maximised: the earlier saved geometry stays.
    m_factory.ShowMaximized(&m_window);
    EXPECT_EQ(m_factory.SavedGeometry(), saved);

    m_factory.ShowNormal(&m_window);
    ASSERT_TRUE(Settle([&]() { return m_window.size() == QSize(300, 200); }));
    EXPECT_FALSE(m_factory.IsMaximized(&m_window));

    // Neither maximised nor full screen: nothing changes.
    m_window.resize(320, 220);
    m_factory.ShowNormal(&m_window);
    EXPECT_EQ(m_window.size(), QSize(320, 220));
}

TEST(FullScreenWidgetTest, EnteringLiftsTheWidgetOutAndEscapeDropsItBack)
{
    QWidget parent;
    auto* area = new CFullScreenWidget(&parent);
    parent.show();
    EXPECT_EQ(int(area->SavedTypeBits()), 0);
    area->EnterFullScreen();
    EXPECT_TRUE(area->isWindow());
    EXPECT_TRUE(area->isFullScreen());
    const Qt::WindowFlags saved = area->SavedTypeBits();
    area->SetFullScreen(true);
    EXPECT_EQ(area->SavedTypeBits(), saved);

    QKeyEvent shiftEscape(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
    QCoreApplication::sendEvent(area, &shiftEscape);
    EXPECT_TRUE(area->isFullScreen());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_FALSE(area->isFullScreen());
    EXPECT_FALSE(area->isWindow());
    EXPECT_EQ(area->parentWidget(), &parent);

    area->OnChangeScreen();
    EXPECT_TRUE(area->isFullScreen());
    area->ExitFullScreen();
    EXPECT_FALSE(area->isWindow());
}
}  // namespace
}  // namespace PagesTest
