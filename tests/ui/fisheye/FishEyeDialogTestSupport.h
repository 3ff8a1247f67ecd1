#pragma once
// The fixture of the fisheye dialog's tests against the emulated IPC-Fisheye: Hall fisheye in a live
// window, the dialog opened from its menu, the camera's fisheye record and PTZ store, and helpers
// for pictures and the mouse.

#include <algorithm>
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>

#include <cstdlib>
#include <cstring>

#include "Channel.h"
#include "CutModeWidget.h"
#include "DevSim.h"
#include "EditPatrolDlg.h"
#include "SimDevice.h"
#include "SimPtz.h"
#include "FishEyeControllerSoft.h"
#include "FishEyeDialog.h"
#include "FishEyePTZCtrl.h"
#include "FilterView.h"
#include "FishEyeRules.h"
#include "KXNetSDK.h"
#include "CutModePtzButton.h"
#include "NextModal.h"
#include "PtzScanObject.h"
#include "PlayWndTestSupport.h"
#include "UiHelper.h"
#include "VideoSurface.h"
#include "ViewBorder.h"
#include "ViewController.h"
#include "ViewWidget.h"

namespace FishEyeTest {
using Kestrel::CChannel;
using Kestrel::CHandle;
using Kestrel::CStream;
using namespace KestrelFishEye;

// Mean difference of the luma of two pictures of one size; 255 when they cannot be compared.
inline double Difference(const PlayKit::PicturePtr& a, const PlayKit::PicturePtr& b)
{
    if (!a || !b || a->Width() != b->Width() || a->Height() != b->Height())
    {
        return 255;
    }
    double sum = 0;
    for (int y = 0; y < a->Height(); ++y)
    {
        const uint8_t* pa = a->Plane(0) + y * a->Stride(0);
        const uint8_t* pb = b->Plane(0) + y * b->Stride(0);
        for (int x = 0; x < a->Width(); ++x)
        {
            sum += std::abs(int(pa[x]) - int(pb[x]));
        }
    }
    return sum / (double(a->Width()) * a->Height());
}

inline void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void Drag(QWidget* target, QPoint from, QPoint to)
{
    SendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
    const int steps = 5;
    for (int i = 1; i <= steps; ++i)
    {
        SendMouse(target, QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton);
    }
    SendMouse(target, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

class FishEyeDialogTest : public PlayWndTest::CPlayWndTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ", "IPC-Fisheye"};
        return options;
    }

    void SetUp() override
    {
        PlayWndTest::CPlayWndTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        // The settings file and the class-wide state of earlier cases in this process.
        QFile::remove(qKestrel::GetTargetPathFile(QStringLiteral("default.ini")));
        CutModeWidget::m_allConfigMap.clear();
        ViewController::ptzData().clear();
        m_fish = m_core.Stream("IPC-Fisheye", 1);
        ASSERT_FALSE(m_fish.IsEmpty());
        m_channel = m_fish->GetChannel();
        RegisterFishEyeDialog();
    }

    void TearDown() override
    {
        SetFishEyeDialogMaker({});
        PlayWndTest::CPlayWndTest::TearDown();
    }

    QString Ini() const { return qKestrel::GetTargetPathFile(QStringLiteral("default.ini")); }

    // The camera's 68-byte fisheye record as the emulator keeps it.
    QByteArray Record()
    {
        QByteArray record(kFisheyeRecordSize, char(0));
        uint32_t returned = 0;
        EXPECT_TRUE(NET_KX_GetDVRConfig(m_channel->GetHostDeviceUserID(), NET_KX_GET_FISHEYECFG,
                                        m_channel->GetChannelNo(), record.data(), kFisheyeRecordSize, &returned));
        return record;
    }

    // Starts Hall fisheye in a window and opens its "Fisheye Expansion"; step runs in the dialog.
    void OpenDialog(const std::function<void(FishEyeDialog*)>& step)
    {
        if (m_wnd == nullptr)
        {
            m_wnd = AddWindow();
            Start(m_wnd, m_fish);
        }
        bool ran = false;
        KestrelUiTest::OnNextModal(
            [&](QWidget* widget) {
                auto* dialog = qobject_cast<FishEyeDialog*>(widget);
                EXPECT_NE(nullptr, dialog);
                if (dialog != nullptr)
                {
                    step(dialog);
                    ran = true;
                    dialog->reject();
                }
            },
            "FishEyeDialog");
        m_wnd->findChild<QAction*>(QStringLiteral("actFishEye"))->trigger();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(ViewWidget::viewList().isEmpty());
        EXPECT_EQ(-1, ViewWidget::selected());
    }

    static ViewWidget* View(FishEyeDialog* dialog, int number)
    {
        return dialog->findChild<ViewBorder*>(QStringLiteral("test_play_widget"))->getViewWidget(number);
    }

    // Waits until the sub-view shows a picture newer than the one given.
    // The first of the view's next pictures (at most 50) that differs from `from` by more than
    // `limit`: the pictures already on their way show the view as it was.
    static PlayKit::PicturePtr ChangedPicture(ViewWidget* view, const PlayKit::PicturePtr& from, double limit)
    {
        PlayKit::PicturePtr picture = from;
        for (int n = 0; n < 50; ++n)
        {
            picture = NextPicture(view, picture);
            if (!picture || Difference(from, picture) > limit)
            {
                break;
            }
        }
        return picture;
    }

    // How much the view's pictures differ from one to the next while it holds still: the least over
    // a few successive pairs, since pictures already on their way may still show the view before a
    // change. last becomes the newest picture taken.
    static double SettledNoise(ViewWidget* view, PlayKit::PicturePtr& last)
    {
        double least = 255;
        PlayKit::PicturePtr previous = NextPicture(view, last);
        for (int n = 0; n < 6 && previous; ++n)
        {
            const PlayKit::PicturePtr next = NextPicture(view, previous);
            least = std::min(least, Difference(previous, next));
            previous = next;
        }
        last = previous;
        return least;
    }

    static PlayKit::PicturePtr NextPicture(ViewWidget* view, const PlayKit::PicturePtr& after = nullptr)
    {
        PlayKit::PicturePtr picture;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                picture = view->surface()->CurrentPicture();
                return picture && picture != after;
            },
            20000))
            << "a picture in view " << view->objectName().toStdString();
        return picture;
    }

    static void Click(QWidget* panel, const char* name)
    {
        auto* button = panel->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(nullptr, button) << name;
        button->click();
    }

    devsim::CSimFisheyePtz& Camera() { return *m_core.Sim().Find("IPC-Fisheye")->Fisheye(m_channel->GetChannelNo()); }

    // The camera's points of a path (counted from 1), as (preset number, dwell) pairs.
    std::vector<std::pair<int, int>> CameraPath(uint32_t path)
    {
        std::vector<std::pair<int, int>> points;
        const auto paths = Camera().Paths();
        const auto it = paths.find(path);
        if (it != paths.end())
        {
            for (const devsim::FisheyePathPoint& point : it->second)
            {
                if (point.speed != 0)
                {
                    points.emplace_back(int(point.preset.number), point.dwell);
                }
            }
        }
        return points;
    }

    static std::vector<std::pair<int, int>> Pairs(const std::vector<PreviewLogical::FishEyeCruisePtInfo>& points,
                                                  int offset)
    {
        std::vector<std::pair<int, int>> pairs;
        for (const auto& point : points)
        {
            pairs.emplace_back(point.preset.presetNo + offset, point.dwell);
        }
        return pairs;
    }

    // Stores presets at the camera before the dialog lists them (the camera counts from 1).
    void CameraPresets(std::initializer_list<int> numbers)
    {
        PreviewLogical::CFishEyePTZCtrlStream ctrl;
        ctrl.SetStream(m_channel->GetHostDeviceUserID(), m_channel->GetChannelNo());
        for (int number : numbers)
        {
            PreviewLogical::FishEyePresetInfo preset;
            preset.presetNo = number;
            preset.pos = {0.1f * float(number), 0.5f};
            preset.zoom = uint16_t(100 * number);
            ASSERT_TRUE(ctrl.AddPreset(preset));
        }
    }

    static void InMode4(const QString& ini, unsigned key)
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(HistoryKey(QStringLiteral("preview"), key, 3), 4);
    }

    CHandle<CStream> m_fish;
    CHandle<CChannel> m_channel;
    CPreviewPlayWnd* m_wnd = nullptr;
};
}  // namespace FishEyeTest
