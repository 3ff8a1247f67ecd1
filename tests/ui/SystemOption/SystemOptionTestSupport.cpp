/*
 * Brings the settings dialog's cases up and down around a running core. SetUp points the dialog's
 * two static hooks at the fixture's vectors and writes a fixed row of settings; TearDown drops the
 * dialog, unhooks both and hides what is still shown. Open builds a new dialog on the requested
 * page and waits until it is exposed. The notice and tooltip readers give an empty string when
 * nothing is visible, so a case can compare with QString() to check for silence.
 */
#include "SystemOptionTestSupport.h"

#include <QTest>

#include "CutTextCheck.h"
#include "InformationDlg.h"
#include "Singleton.h"
#include "ToolTip.h"
#include "../support/UiTestHelpers.h"

namespace SystemOptionTest {
KestrelUiTest::CCoreOptions OptionsFixture::Options() const
{
    KestrelUiTest::CCoreOptions options;
    options.devices.clear();
    options.configure = [](devsim::SimConfig& config) { config.devices.clear(); };
    return options;
}

void OptionsFixture::SetUp()
{
    KestrelUiTest::CScreenTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it is checked again
    // here before going on.
    ASSERT_FALSE(HasFatalFailure());
    CSystemOptionWidget::SetConnectTimeSetter([this](uint32_t waitMs, uint32_t tries) {
        m_connectTimes.emplace_back(waitMs, tries);
        return 1;
    });
    CSystemOptionWidget::SetLiveViewScaleApplier([this](int scale) { m_scales.push_back(scale); });
    SetStoredRow();
}

void OptionsFixture::SetStoredRow()
{
    // A known stored row, whatever the shipped defaults hold.
    Kestrel::CSystemCfg* cfg = System();
    ASSERT_NE(cfg, nullptr);
    cfg->SetLogRetentionTime(7);
    cfg->SetDisplayScale(0);
    cfg->SetInstantPlaybackTime(180);
    cfg->SetNetworkPerformance(0);
    cfg->SetPlayPerformance(0);
    cfg->SetEnableHighlight(false);
    cfg->SetEnableAutoStream(false);
    cfg->SetEnableVCARule(false);
    cfg->SetIsAutoSyncTime(false);
    cfg->SetMotionSoundFile("Sound/motion.wav");
    cfg->Save();
    ASSERT_FALSE(cfg->IsModified());
    ASSERT_TRUE(m_core.SettleLogs());
}

void OptionsFixture::TearDown()
{
    // The dialog goes first, while the hooks set in SetUp are still in place.
    m_pDialog.reset();
    CSystemOptionWidget::SetConnectTimeSetter(nullptr);
    CSystemOptionWidget::SetLiveViewScaleApplier(nullptr);
    HideNotice();
    KestrelUiTest::CScreenTest::TearDown();
}

CSystemOptionWidget& OptionsFixture::Open(int page)
{
    // The new dialog is constructed before the assignment destroys an earlier one; a case that
    // needs the old one gone first resets m_pDialog itself.
    m_pDialog = std::make_unique<CSystemOptionWidget>(nullptr);
    m_pDialog->OnShowSystemOption(page);
    m_pDialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pDialog.get()));
    return *m_pDialog;
}

Kestrel::CSystemCfg* OptionsFixture::System()
{
    return Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
}

Kestrel::CEmailCfg* OptionsFixture::Email()
{
    return Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetEmailCfg();
}

int OptionsFixture::SettingsRows()
{
    return static_cast<int>(m_core.OperationRowsOfType(CSystemOptionWidget::kLocalSettingsLog).size());
}

QString OptionsFixture::NoticeText()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}

QString OptionsFixture::TipText()
{
    return CToolTip::isVisible() ? CToolTip::text() : QString();
}

void OptionsFixture::HideNotice()
{
    CInformationDlg::HideInformation();
    CToolTip::HideTipImmediately();
}

void Retype(QWidget* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    // The text travels in the event itself, so no character needs a key code of its own.
    for (const QChar c : text)
    {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
}  // namespace SystemOptionTest
