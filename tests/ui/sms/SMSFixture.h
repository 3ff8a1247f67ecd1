#pragma once
// The fixture of the stream-media server screen tests: the core against the emulated demo devices
// (DVR-Lobby, IPC-Gate and IPC-Yard-PTZ in the group "Demo") and the emulator's SMS-Relay, the
// server model registered as at start-up, every notice text, answers for the question boxes and
// a live stream relayed through a server. Nothing may outlive a case.
//
// Threads: GUI thread.

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "Handle.h"
#include "NextModal.h"
#include "RealStream.h"
#include "SMS.h"
#include "ScreenTest.h"

class CSMSManage;
class SMSModel;

namespace SMSTest {
// Counts what a relayed stream delivers.
class CCountingConsumer : public Kestrel::CRealStreamImpl
{
public:
    void InputData(const unsigned char*, unsigned int, int) override { ++m_blocks; }
    int Blocks() const { return m_blocks.load(); }

private:
    std::atomic<int> m_blocks{0};
};

class CSMSFixture : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The page, made and shown on first use.
    CSMSManage* Page();
    static SMSModel* Model();

    // A server of the client and its model row.
    Kestrel::CHandle<Kestrel::CSMS> AddServer(const std::string& name, const std::string& address, uint16_t port = 554);
    // The emulator's relay as a server of the client.
    Kestrel::CHandle<Kestrel::CSMS> AddRelay(const std::string& name = "SMS-Relay");
    // Starts DVR-Lobby's first camera through the server until the relay delivers; false when it
    // does not within the deadline.
    bool RelayPreview(const Kestrel::CHandle<Kestrel::CSMS>& sms);
    void StopPreview();

    // Selects exactly these proxy rows, the last one current.
    void SelectRows(const std::vector<int>& rows);
    QStringList ShownNames();
    int CurrentProxyRow();
    std::vector<std::string> ServerNames() const;

    void AnswerQuestions(bool yes);
    bool LoginWithout302(const std::string& name);

    QStringList m_questions;
    QStringList m_notices;
    QPointer<CSMSManage> m_pPage;
    std::unique_ptr<Kestrel::CRealStreamWrapper> m_pPreview;
    CCountingConsumer m_consumer;
};
}  // namespace SMSTest
