#pragma once
// The fixture of the device page tests: the core against the emulated demo devices (DVR-Lobby,
// IPC-Gate and IPC-Yard-PTZ in the group "Demo"), with more devices the emulator runs but the
// client gets only when a case adds them: DVR-70 (70 channels), DVR-8 (8), DVR-Empty (none) and the
// inactive IPC-New2 and IPC-New3 beside the demo's IPC-New. The model registry, the facade with a
// recording event list, every notice text and answers for the question boxes. Nothing may outlive
// a case.

#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "Device.h"
#include "DeviceManage.h"
#include "Group.h"
#include "Handle.h"
#include "NextModal.h"
#include "ScreenTest.h"

class DeviceModel;
class QWidget;

namespace DeviceManageTest {
class CDeviceManageFixture : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    KestrelUiTest::CCoreOptions Options() const override;

    // The page, made and shown on first use.
    CDeviceManage* Page();
    static DeviceModel* Model();

    // Adds the emulated device to the client and the device model; logs it in when asked.
    Kestrel::CHandle<Kestrel::CDevice> AddEmulated(
        const std::string& name, bool login = true,
        const std::string& password = KestrelUiTest::CCoreFixture::kDevicePassword);
    // A device of the client that no emulator answers (a closed loopback port of its own).
    Kestrel::CHandle<Kestrel::CDevice> AddOffline(const std::string& name, const std::string& address = "127.0.0.1");
    // The page's proxy row of the device; -1 when it shows none.
    int ProxyRow(const Kestrel::CHandle<Kestrel::CDevice>& device);
    // Selects exactly these proxy rows, the last one current.
    void SelectRows(const std::vector<int>& rows);
    // The nick names in the table, top to bottom.
    QStringList ShownNames();

    // Every notice shown since the case began (also those that are event-list entries).
    QStringList Notices() const { return m_notices; }
    QStringList Events() const;
    void AnswerQuestions(bool yes);
    // Runs the action on the next modal window shown (of that class, when one is named).
    static void OnNextModal(std::function<void(QWidget*)> action, const char* className = nullptr)
    {
        KestrelUiTest::OnNextModal(std::move(action), className);
    }
    std::vector<Kestrel::tagOperationLog> LogRows(int type) { return m_core.OperationRowsOfType(type); }
    // An administrator holding only the given rights (300 plain, 100 on the device) logged in.
    bool LoginWith(const std::string& name, bool deviceManagement,
                   const Kestrel::CHandle<Kestrel::CDevice>& configDevice);
    // Loads a setup file with these children of its root element.
    static void LoadSetup(const std::string& children);

    QStringList m_questions;
    QStringList m_notices;
    QPointer<CDeviceManage> m_pPage;
    uint16_t m_nextOfflinePort = 9;
};
}  // namespace DeviceManageTest
