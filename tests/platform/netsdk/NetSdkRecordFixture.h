#pragma once
// Emulated devices with recordings (short files, small pictures) and helpers for times and searches.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "DevSim.h"
#include "KXLocalTime.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "NetSdkFixture.h"
#include "SimDevice.h"
#include "TestSupport.h"

namespace netsdktest {
// Device local time, converted as the SDK and the emulator convert it.
inline NET_KX_TIME ToSdkTime(int64_t seconds)
{
    return kxwire::ToKxTime(seconds);
}

inline int64_t FromSdkTime(const NET_KX_TIME& t)
{
    return kxwire::FromKxTime(t);
}

inline std::string Field(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

class RecordFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        auto rec = Device("rec", 90, "REC-0001");
        rec.analogChannels = 2;
        rec.alarmInputs = 2;
        rec.mainStream = {160, 120, 25};
        rec.recordDays = 4;
        rec.recordFileSeconds = 60;
        rec.pictureIntervalSeconds = 600;
        rec.alarmChannels = {{1, 2}};
        rec.motionEventsPerDay = 24;  // one an hour: every day has motion to search, whatever its gaps
        config.devices.push_back(rec);

        auto slow = Device("slow", 90, "REC-SLOW");
        slow.analogChannels = 1;
        slow.mainStream = {160, 120, 25};
        slow.recordDays = 2;
        slow.searchDelayMs = 150;
        config.devices.push_back(slow);

        auto pcnvr = Device("pcnvr", 202, "PCNVR-0001");
        pcnvr.ipChannels = 4;
        pcnvr.startChannel = 33;
        pcnvr.startDChannel = 33;
        pcnvr.mainStream = {160, 120, 25};
        pcnvr.recordDays = 2;
        pcnvr.pcNvr = true;
        config.devices.push_back(pcnvr);

        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(2000, 1);
        kxsdk::SetTimingForTest(100, 3000, 3000);
        m_user = Login("rec");
        ASSERT_GE(m_user, 0);
        m_device = m_sim.Find("rec");
        m_now = m_device->DeviceNow();
        m_today = kxwire::LocalDayStart(m_now);
        m_yesterday = kxwire::LocalDayStart(m_today - 1);
    }

    void TearDown() override
    {
        NET_KX_Cleanup();
        m_sim.Stop();
    }

    int32_t Login(const std::string& device)
    {
        NET_KX_DEVICEINFO_V30 info{};
        return NET_KX_Login_V30("127.0.0.1", m_sim.Port(device), "admin", "Secret123", &info);
    }

    devsim::CRecordingIndex& Index() { return m_device->Recordings(); }

    static NET_KX_FILECOND FileCondition(int channel, int64_t begin, int64_t end)
    {
        NET_KX_FILECOND c{};
        c.lChannel = channel;
        c.dwFileType = 0xFF;
        c.dwIsLocked = 0xFF;
        c.struStartTime = ToSdkTime(begin);
        c.struStopTime = ToSdkTime(end);
        return c;
    }

    // Runs one search to its end; the last result code in last.
    template <typename Record, typename Next>
    static std::vector<Record> Drain(int32_t handle, Next next, int32_t* last, int* busy = nullptr)
    {
        std::vector<Record> out;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline)
        {
            Record r{};
            *last = next(handle, &r);
            if (*last == NET_KX_FIND_ITEM)
            {
                out.push_back(r);
            }
            else if (*last == NET_KX_FIND_BUSY)
            {
                if (busy)
                {
                    ++*busy;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));  // as callers do on "still searching"
            }
            else
            {
                break;
            }
        }
        return out;
    }

    std::vector<NET_KX_FINDDATA_V30> FindFiles(int32_t user, const NET_KX_FILECOND& condition, int32_t* last)
    {
        NET_KX_FILECOND c = condition;
        int32_t handle = NET_KX_FindFile_V30(user, &c);
        EXPECT_GE(handle, 0) << NET_KX_GetLastError();
        if (handle < 0)
        {
            return {};
        }
        auto files = Drain<NET_KX_FINDDATA_V30>(handle, NET_KX_FindNextFile_V30, last);
        EXPECT_EQ(NET_KX_FindClose_V30(handle), 1);
        return files;
    }

    devsim::CDevSim m_sim;
    devsim::CSimDevice* m_device = nullptr;
    int32_t m_user = -1;
    int64_t m_now = 0;
    int64_t m_today = 0;
    int64_t m_yesterday = 0;
};
}  // namespace netsdktest
