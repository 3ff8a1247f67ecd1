#pragma once
// The system options tests' fixture: the running core without devices, the dialog's seams
// recording what it applies (connect time-outs, live-view scales), a known stored row, and the
// notice, tooltip and operation-log rows to read back. Nothing outlives a case.

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ScreenTest.h"
#include "SystemCfgMgr.h"
#include "SystemOptionWidget.h"

namespace SystemOptionTest {
class OptionsFixture : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override;
    void SetUp() override;
    void TearDown() override;

    // The stored row the cases start from.
    void SetStoredRow();
    // The dialog on the page, shown.
    CSystemOptionWidget& Open(int page = CSystemOptionWidget::PAGE_GENERAL);
    const KestrelUiForMac::Ui_CSystemOptionWidget& Form() const { return m_pDialog->Form(); }

    static Kestrel::CSystemCfg* System();
    static Kestrel::CEmailCfg* Email();
    // Rows of type 1800 written so far.
    int SettingsRows();
    static QString NoticeText();
    static QString TipText();
    static void HideNotice();

    std::unique_ptr<CSystemOptionWidget> m_pDialog;
    std::vector<std::pair<uint32_t, uint32_t>> m_connectTimes;
    std::vector<int> m_scales;
};

// Replaces the line edit's text as typed keys.
void Retype(QWidget* edit, const QString& text);
}  // namespace SystemOptionTest
