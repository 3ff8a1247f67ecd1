#include "StreamConfigTestSupport.h"

#include <QDir>

#include <QCoreApplication>
#include <QToolButton>
#include <QtTest/QTest>

#include <mutex>

#include "InformationDlg.h"
#include "KXNetSDK.h"
#include "NVRManage.h"
#include "PTZControlWnd.h"
#include "SMSManage.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"
#include "StreamConfig.h"
#include "UiCoreFixture.h"
#include "WarningDlg.h"

namespace StreamConfigTest {
namespace {
std::mutex g_countLock;
}

void CStreamConfigTest::SetUp()
{
    CScreenTest::SetUp();
    CStreamConfig::SetPtzPanelMaker(&MakeSettingsPtzPanel);
    CStreamConfig::SetNvrManageMaker([] { return new CNVRManage(nullptr); });
    CStreamConfig::SetSmsManageMaker(&KestrelSMS::MakeManageDialogPage);
}

void CStreamConfigTest::TearDown()
{
    if (m_view != nullptr)
    {
        // Edits left on a page are dropped.
        CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 0; });
        m_view->IsClose();
        m_view->OnClose();
        m_view.reset();
    }
    for (auto& [name, counts] : m_counts)
    {
        if (devsim::CSimDevice* device = m_core.Sim().Find(name))
        {
            device->SetConfigReplyHook(nullptr);
            device->SetConfigWriteHook(nullptr);
        }
    }
    for (auto& [name, login] : m_logins)
    {
        if (login >= 0)
        {
            NET_KX_Logout_V30(login);
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CStreamConfig::SetPtzPanelMaker({});
    CStreamConfig::SetNvrManageMaker({});
    CStreamConfig::SetSmsManageMaker({});
    CScreenTest::TearDown();
}

CStreamConfig* CStreamConfigTest::View()
{
    if (m_view == nullptr)
    {
        m_view = std::make_unique<CStreamConfig>(nullptr);
        m_view->resize(1024, 768);
        m_view->show();
        m_view->ShowInTab();
    }
    return m_view.get();
}

void CStreamConfigTest::Grab(const QString& name)
{
    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        View()->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

bool CStreamConfigTest::Show(const Kestrel::CHandle<Kestrel::CStream>& camera)
{
    return View()->ChangeToStream(camera);
}

void CStreamConfigTest::ClickPage(int page)
{
    QToolButton* const buttons[] = {nullptr,
                                    View()->Form().btnPicture,
                                    View()->Form().btnQuality,
                                    View()->Form().btnShedule,
                                    View()->Form().btnOSD,
                                    View()->Form().btnMotion,
                                    View()->Form().btnCover,
                                    View()->Form().btnVideoLoss,
                                    View()->Form().btnPTZ,
                                    View()->Form().btnConnection};
    ASSERT_TRUE(page >= 1 && page <= 9);
    buttons[page]->click();
}

void CStreamConfigTest::CountCommands(const std::string& name)
{
    devsim::CSimDevice* device = m_core.Sim().Find(name);
    ASSERT_NE(device, nullptr) << name;
    auto counts = std::make_shared<Counts>();
    m_counts[name] = counts;
    device->SetConfigReplyHook([counts](uint32_t command, std::vector<uint8_t>*) {
        std::lock_guard<std::mutex> lock(g_countLock);
        ++counts->reads[command];
    });
    device->SetConfigWriteHook([counts](uint32_t command, int) {
        std::lock_guard<std::mutex> lock(g_countLock);
        ++counts->writes[command];
        return false;
    });
}

void CStreamConfigTest::OpenPtzOf(const std::string& device)
{
    ASSERT_TRUE(Show(Camera(device)));
    ClickPage(8);
    ASSERT_EQ(View()->CurrentPage(), 8);
}

int CStreamConfigTest::Reads(const std::string& device, uint32_t command)
{
    std::lock_guard<std::mutex> lock(g_countLock);
    auto found = m_counts.find(device);
    return found == m_counts.end() ? 0 : found->second->reads[command];
}

int CStreamConfigTest::Writes(const std::string& device, uint32_t command)
{
    std::lock_guard<std::mutex> lock(g_countLock);
    auto found = m_counts.find(device);
    return found == m_counts.end() ? 0 : found->second->writes[command];
}

int CStreamConfigTest::OwnLogin(const std::string& device)
{
    auto found = m_logins.find(device);
    if (found != m_logins.end() && found->second >= 0)
    {
        return found->second;
    }
    NET_KX_DEVICEINFO_V30 info{};
    const int login = NET_KX_Login_V30("127.0.0.1", m_core.Sim().Port(device), KestrelUiTest::CCoreFixture::kDeviceUser,
                                       KestrelUiTest::CCoreFixture::kDevicePassword, &info);
    m_logins[device] = login;
    return login;
}

bool CStreamConfigTest::ReadPtz(const std::string& device, int channel, NET_KX_DECODERCFG_V30* block)
{
    const int login = OwnLogin(device);
    return login >= 0 && Kestrel::CStreamCfgBusiness::GetPTZParameters(login, channel, block) == 0;
}

void CStreamConfigTest::AnswerQuestions(int answer)
{
    CWarningDlg::SetAnswerProvider([this, answer](const QString&, const QString& text, bool question) {
        if (question)
        {
            m_questions << text;
        }
        return answer;
    });
}

QStringList CStreamConfigTest::Told() const
{
    QStringList texts;
    for (const auto& entry : m_events.Entries())
    {
        texts << entry.text;
    }
    return texts;
}

QString CStreamConfigTest::Notice()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}
}  // namespace StreamConfigTest
