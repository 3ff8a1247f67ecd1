#pragma once
// The fixture of the NVR screen tests: the core against the emulated demo devices, with NVR-Main
// and a second emulated NVR (NVR-Second) that the client gets only when a case adds them, Setup.xml
// pointing the IP-server logins at the emulator's resolver, the model registry, the facade with a
// recording event list, every notice text and answers for the question boxes. Nothing may outlive
// a case.

#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AddNvrDialog.h"
#include "Handle.h"
#include "NVR.h"
#include "NVRManage.h"
#include "NextModal.h"
#include "ScreenTest.h"
#include "UiLddpDeviceInfo.h"

class NVRModel;

namespace NvrTest {
class CNvrFixture : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    KestrelUiTest::CCoreOptions Options() const override;

    CNVRManage* Page();
    static NVRModel* Model();
    uint16_t Port(const std::string& device) { return m_core.Sim().Port(device); }

    // An NVR of the client and its model row at 127.0.0.1 and the emulated device's port; logged
    // in when asked.
    Kestrel::CHandle<Kestrel::CNVR> AddEmulated(const std::string& name, const std::string& device, bool login);
    // An NVR of the client and its row that nothing answers (the address kept, a closed port).
    Kestrel::CHandle<Kestrel::CNVR> AddOffline(const std::string& name, const std::string& address = "127.0.0.1");
    static Kestrel::CHandle<Kestrel::CNVR> Find(const std::string& name);
    int ProxyRow(const Kestrel::CHandle<Kestrel::CNVR>& nvr);
    void SelectRows(const std::vector<int>& rows);
    QStringList ShownNames();

    // A shown, active dialog for the NVR (empty: an add dialog).
    std::unique_ptr<CAddNvrDialog> Open(const Kestrel::CHandle<Kestrel::CNVR>& nvr = {});
    static void Confirm(CAddNvrDialog& dialog);
    // The tool tip shown now; empty when none is visible.
    static QString Tip();
    static UiLDDP_DEVICE_INFO Record(const char* address, int port, const char* serial = "");

    QStringList Notices() const { return m_notices; }
    QStringList Events() const;
    void AnswerQuestions(bool yes);
    static void OnNextModal(std::function<void(QWidget*)> action, const char* className = nullptr)
    {
        KestrelUiTest::OnNextModal(std::move(action), className);
    }
    // A user holding NVR management (303) or nothing, logged in.
    bool LoginWith(const std::string& name, bool nvrManagement);

    QStringList m_questions;
    QStringList m_notices;
    QPointer<CNVRManage> m_pPage;
    uint16_t m_nextOfflinePort = 9;
};
}  // namespace NvrTest
