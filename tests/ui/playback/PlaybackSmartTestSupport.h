#pragma once
// The core of the smart-search tests: the emulated DVR with smart-search support and motion in
// short slots all day, the playback page shown at 1024 x 768 and window 0 playing its first camera
// at a moment it recorded, with the search begin half an hour before it.

#include <QPointer>
#include <QtTest/QTest>

#include <memory>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "PlaybackTestSupport.h"
#include "ScreenTest.h"
#include "UiTestHelpers.h"

namespace KestrelPlaybackTest {
class CSmartPageTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = LobbyOptions();
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    device.support = 1;                // bit 0: smart search
                    device.motionEventsPerDay = 2000;  // a slot of 43 s: hits in any half hour
                }
            }
        };
        return options;
    }

    void SetUp() override
    {
        KestrelUiTest::CScreenTest::SetUp();
        ASSERT_TRUE(InstallLayoutFiles());
        m_page = std::make_unique<CPlayBackWidget>(nullptr);
        m_page->resize(1024, 768);
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
        QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_page.get(),
                         [this](const QString& text, const QPointer<QWidget>&, bool) { m_told.push_back(text); });
    }

    void TearDown() override
    {
        if (m_page)
        {
            m_page->OnStopAllPlayback();
        }
        m_page.reset();
        KestrelUiTest::CScreenTest::TearDown();
    }

    // Window 0 plays camera 1 from a moment with four recorded minutes after it.
    bool PlayWindowZero()
    {
        m_moment = CommonRecordedMoment(m_core, 1, 240);
        if (m_moment <= 0)
        {
            ADD_FAILURE() << "no recorded stretch";
            return false;
        }
        if (!Install(m_core, *m_page, 0, 1, m_moment))
        {
            ADD_FAILURE() << "no recordings found around " << m_moment;
            return false;
        }
        m_page->Private()->m_tBeginTime = m_moment - 1800;
        // The days of the search on the time bar, as the page's search sets them.
        m_page->Form().m_pMultiTimeSlider->SetTimeRange(QDateTime::fromSecsSinceEpoch(m_moment - 1800).date(),
                                                        QDateTime::fromSecsSinceEpoch(m_moment + 1800).date());
        m_page->OnStartPlayback(0, m_moment);
        return KestrelTest::WaitFor([&] {
            return m_page->Private()->IsOpen(0) && Wnd()->Controls().pauseActionEnabled && PictureTime(*m_page, 0) >= 0;
        });
    }

    CPlaybackWnd* Wnd() const { return m_page->Window(0); }

    bool Told(const QString& text) const { return std::find(m_told.begin(), m_told.end(), text) != m_told.end(); }

    std::unique_ptr<CPlayBackWidget> m_page;
    std::vector<QString> m_told;
    long m_moment = -1;
};

inline KestrelPlayback::CSmartArea Rect(double left, double top, double right, double bottom)
{
    KestrelPlayback::CSmartArea area;
    area.left = left;
    area.top = top;
    area.right = right;
    area.bottom = bottom;
    return area;
}

inline KestrelPlayback::CSmartArea Whole()
{
    KestrelPlayback::CSmartArea area;
    area.allArea = true;
    return area;
}
}  // namespace KestrelPlaybackTest
