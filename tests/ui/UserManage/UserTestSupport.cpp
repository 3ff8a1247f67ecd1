/*
 * Builds the surroundings of a user administration test on top of the core fixture and takes them
 * down again. SetUp installs a facade, refills the shared models and directs event lookups to the
 * fixture's own list; TearDown undoes this and closes notices and tips before it checks for
 * windows left over. The user and login helpers all work on the one shared user manager. The
 * typing helpers send key events straight to a widget.
 */
#include "../support/UiTestHelpers.h"
#include "UserTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "EventList.h"
#include "InformationDlg.h"
#include "ModelManager.h"
#include "Singleton.h"
#include "ToolTip.h"
#include "UserMgr.h"
#include "WarningDlg.h"

namespace UserTest {
namespace {
Kestrel::CUserMgr* Users()
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
}
}  // namespace

KestrelUiTest::CCoreOptions UserFixture::Options() const
{
    KestrelUiTest::CCoreOptions options;
    if (WithDevices())
    {
        options.devices = {"DVR-Lobby", "IPC-Gate"};
    }
    else
    {
        options.devices.clear();
    }
    return options;
}

void UserFixture::SetUp()
{
    KestrelUiTest::CCoreTest::SetUp();
    // A fatal failure in the base class only ends its own SetUp, so without this test the steps
    // below would run on a core that did not start.
    if (HasFatalFailure())
    {
        return;
    }
    m_facade = std::make_unique<CBusinessInterfaceMgr>();
    // The singleton holds a bare pointer while m_facade owns the object, so TearDown sets the
    // pointer to null before it frees the facade.
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = m_facade.get();
    CModelManager* models = Kestrel::CSingleton<CModelManager>::Instance();
    models->Clear();
    models->Init();
    // The lambda keeps a pointer to this fixture and must be replaced before the fixture is gone.
    qKestrel::SetEventListLookup([this] { return &m_events; });
}

void UserFixture::TearDown()
{
    CWarningDlg::SetAnswerProvider(nullptr);
    qKestrel::SetEventListLookup({});
    QCoreApplication::processEvents();
    CInformationDlg::HideInformation();
    if (CInformationDlg* notice = CInformationDlg::Current())
    {
        delete notice;
    }
    delete CToolLabel::instance;
    Kestrel::CSingleton<CModelManager>::Instance()->Clear();
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
    m_facade.reset();
    // Objects given to deleteLater are not freed by processEvents alone here, and would still
    // count as windows in the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    KestrelUiTest::ExpectNoWindowsLeft();
    KestrelUiTest::CCoreTest::TearDown();
}

Kestrel::CUser* UserFixture::AddUser(const std::string& name, int level, const std::string& password)
{
    return Users()->RegisterUser(name, password, level);
}

Kestrel::CUser* UserFixture::User(const std::string& name) const
{
    return Users()->FindUserByName(name);
}

void UserFixture::LoginAs(const std::string& name, const std::string& password)
{
    // The super user has a password of its own, so the one passed in is ignored for that name.
    const std::string used = name == KestrelUiTest::CCoreFixture::kSuperUser
                                 ? std::string(KestrelUiTest::CCoreFixture::kSuperPassword)
                                 : password;
    ASSERT_TRUE(Users()->Login(name, used)) << name;
}

int UserFixture::OperationRowsOfType(int type)
{
    EXPECT_TRUE(m_core.SettleLogs());
    int count = 0;
    for (const Kestrel::tagOperationLog& row : m_core.OperationRows())
    {
        count += row.LogType == type ? 1 : 0;
    }
    return count;
}

QString UserFixture::NoticeText()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}

QString UserFixture::TipText()
{
    return CToolTip::isVisible() ? CToolTip::text() : QString();
}

void UserFixture::HideNotice()
{
    CInformationDlg::HideInformation();
    CToolTip::HideTipImmediately();
}

void Type(QWidget* widget, const QString& text)
{
    widget->setFocus();
    for (const QChar c : text)
    {
        // The character travels as the event's text with no real key code, so any character can be
        // typed.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Retype(QWidget* widget, const QString& text)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    Type(widget, text);
}

}  // namespace UserTest
