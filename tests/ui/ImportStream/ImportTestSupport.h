#pragma once
// The fixture of the camera import tests: the core against the emulated demo devices (DVR-Lobby,
// IPC-Gate and IPC-Yard-PTZ in the group "Demo") plus "DVR-Big", a 64-channel recorder the emulator
// runs but the client gets only through AddBigDevice; the model registry, the facade with a
// recording event list, answers for the question boxes, and the page's device dialog as the
// application registers it. Nothing may outlive a case.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "Channel.h"
#include "Device.h"
#include "Group.h"
#include "Handle.h"
#include "NextModal.h"
#include "Stream.h"
#include "ScreenTest.h"

class CGroupModel;
class QMenu;
class QWidget;

namespace ImportTest {
class CImportFixture : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    KestrelUiTest::CCoreOptions Options() const override;

    // Adds DVR-Big to the client (logged in, in the device model); empty on failure.
    Kestrel::CHandle<Kestrel::CDevice> AddBigDevice();
    // A group made in the core and shown by the models, holding the device's first `count` enabled
    // channels.
    Kestrel::CHandle<Kestrel::CGroup> MakeGroup(const std::string& name,
                                                const Kestrel::CHandle<Kestrel::CDevice>& device, int count);
    static std::vector<Kestrel::CHandle<Kestrel::CChannel>> Channels(const Kestrel::CHandle<Kestrel::CDevice>& device);
    static std::vector<std::string> StreamNames(const Kestrel::CHandle<Kestrel::CGroup>& group);
    static CGroupModel* Groups();

    // The text of the bottom-right notice shown now; empty when none is visible.
    static QString Notice();
    // Event-list entries added since the case began.
    QStringList Events() const;
    // Answers every question box with `yes`, recording its text.
    void AnswerQuestions(bool yes);
    // Runs the next modal window (dialog or popup menu) through the action once it is shown.
    static void OnNextModal(std::function<void(QWidget*)> action)
    {
        KestrelUiTest::OnNextModal(std::move(action), nullptr, true);
    }
    // The log rows of that type written so far.
    std::vector<Kestrel::tagOperationLog> LogRows(int type) { return m_core.OperationRowsOfType(type); }
    // The user logged in as an operator without any right; true when it worked.
    bool LoginWithoutRights();

    QStringList m_questions;
};
}  // namespace ImportTest
