#pragma once
// The fixture of the settings view tests: the core against the emulated demo devices, a view of
// the test's own shown at 1024 x 768 with the PTZ panel and management pages the application
// registers, question boxes answered by the case, and a second SDK login for reading back what a
// device holds.
//
// Threads: GUI thread.

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Handle.h"
#include "KXRecords.h"
#include "ScreenTest.h"
#include "Stream.h"

class CStreamConfig;

namespace StreamConfigTest {
class CStreamConfigTest : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The view, made and shown (ShowInTab) on first use.
    CStreamConfig* View();
    // Shows the camera in the view; false when ChangeToStream refused it.
    bool Show(const Kestrel::CHandle<Kestrel::CStream>& camera);
    void ClickPage(int page);
    // Shows the camera of the device's first channel on its PTZ page.
    void OpenPtzOf(const std::string& device);

    // Reads of a command the device answered (or refused) since the hook was set, per device.
    void CountCommands(const std::string& device);
    int Reads(const std::string& device, uint32_t command);
    int Writes(const std::string& device, uint32_t command);

    // A login of the test's own to an emulated device; -1 when refused. Logged out at TearDown.
    int OwnLogin(const std::string& device);
    // The device's PTZ decoder block of a channel, read through the test's own login.
    bool ReadPtz(const std::string& device, int channel, NET_KX_DECODERCFG_V30* block);

    // Answers every question box with `answer`, recording its text.
    void AnswerQuestions(int answer);
    QStringList Questions() const { return m_questions; }

    // The view as shown, into KESTREL_SCREENSHOT_DIR when it is set, for a look by eye.
    void Grab(const QString& name);

    QStringList Told() const;
    static QString Notice();

    Kestrel::CHandle<Kestrel::CStream> Camera(const std::string& device, int channel = 1) const
    {
        return m_core.Stream(device, channel);
    }

    std::unique_ptr<CStreamConfig> m_view;
    QStringList m_questions;
    struct Counts
    {
        std::map<uint32_t, int> reads;
        std::map<uint32_t, int> writes;
    };
    std::map<std::string, std::shared_ptr<Counts>> m_counts;
    std::map<std::string, int> m_logins;
};
}  // namespace StreamConfigTest
