#include "ImportTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>

#include "AddDvrDialog.h"
#include "DeviceMgr.h"
#include "DeviceModel.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "ImportStream.h"
#include "InformationDlg.h"
#include "ModelManager.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "UiHelper.h"
#include "User.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace ImportTest {
KestrelUiTest::CCoreOptions CImportFixture::Options() const
{
    KestrelUiTest::CCoreOptions options;
    options.configure = [](devsim::SimConfig& config) {
        devsim::SimDeviceConfig big;
        big.name = "DVR-Big";
        big.deviceType = 90;
        big.serial = "KX-BIG-0064";
        big.users = {{KestrelUiTest::CCoreFixture::kDeviceUser, KestrelUiTest::CCoreFixture::kDevicePassword, 0}};
        big.analogChannels = 64;
        big.mainStream = {320, 240, 25};
        big.subStream = {160, 120, 25};
        config.devices.push_back(big);
    };
    return options;
}

void CImportFixture::SetUp()
{
    KestrelUiTest::CScreenTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Groups(), nullptr);
    CImportStream::SetDeviceDialogRunner(&KestrelDeviceManage::RunDeviceDialog);
}

void CImportFixture::TearDown()
{
    CImportStream::SetDeviceDialogRunner({});
    KestrelUiTest::CScreenTest::TearDown();
}

CHandle<CDevice> CImportFixture::AddBigDevice()
{
    CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(
        "DVR-Big", "127.0.0.1", m_core.Sim().Port("DVR-Big"), KestrelUiTest::CCoreFixture::kDeviceUser,
        KestrelUiTest::CCoreFixture::kDevicePassword, "");
    EXPECT_FALSE(device.IsEmpty());
    if (device.IsEmpty() || !device->Login())
    {
        ADD_FAILURE() << "DVR-Big did not log in";
        return CHandle<CDevice>();
    }
    auto* model =
        qobject_cast<DeviceModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_DEVICE));
    EXPECT_NE(model, nullptr);
    if (model != nullptr)
    {
        model->AddDevice(device, true);
    }
    return device;
}

CHandle<CGroup> CImportFixture::MakeGroup(const std::string& name, const CHandle<CDevice>& device, int count)
{
    CHandle<CGroup> group = CSingleton<CGroupMgr>::Instance()->CreateGroup(name);
    EXPECT_FALSE(group.IsEmpty()) << name;
    if (group.IsEmpty())
    {
        return group;
    }
    for (int key : {CModelManager::MODEL_GROUP, CModelManager::MODEL_MAINVIEW_GROUP})
    {
        if (auto* model = qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(key)))
        {
            model->addGroup(group);
        }
    }
    const std::vector<CHandle<CChannel>> channels = Channels(device);
    for (int i = 0; i < count && i < static_cast<int>(channels.size()); ++i)
    {
        EXPECT_FALSE(group->CreateStream(channels[i], static_cast<unsigned long>(-1)).IsEmpty());
    }
    return group;
}

std::vector<CHandle<CChannel>> CImportFixture::Channels(const CHandle<CDevice>& device)
{
    std::vector<CHandle<CChannel>> channels;
    if (!device.IsEmpty())
    {
        device->GetEnableChannels(channels);
    }
    return channels;
}

std::vector<std::string> CImportFixture::StreamNames(const CHandle<CGroup>& group)
{
    std::vector<CHandle<CStream>> streams;
    group->GetAllStreams(streams);
    std::vector<std::string> names;
    for (const CHandle<CStream>& stream : streams)
    {
        names.push_back(stream->GetName());
    }
    return names;
}

CGroupModel* CImportFixture::Groups()
{
    return qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
}

QString CImportFixture::Notice()
{
    QCoreApplication::processEvents();
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}

QStringList CImportFixture::Events() const
{
    QStringList texts;
    for (const QString& text : m_events.Texts())
    {
        texts << text;
    }
    return texts;
}

void CImportFixture::AnswerQuestions(bool yes)
{
    CWarningDlg::SetAnswerProvider([this, yes](const QString&, const QString& text, bool) {
        m_questions << text;
        return yes ? 1 : 0;
    });
}

bool CImportFixture::LoginWithoutRights()
{
    CUser* user = m_core.AddUser("operator", 2);
    if (user == nullptr)
    {
        return false;
    }
    user->DelAllPermises();
    return m_core.LoginAs("operator");
}
}  // namespace ImportTest
