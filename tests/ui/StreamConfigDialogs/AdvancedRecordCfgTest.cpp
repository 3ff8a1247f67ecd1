// The advanced recording dialog on the caller's copies of the record and CABAC blocks, as the
// Schedule page runs it.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QtTest/QTest>

#include <cstddef>
#include <cstring>
#include <functional>
#include <set>

#include "AdvancedRecordCfg.h"
#include "CapabilityApp.h"
#include "NextModal.h"
#include "ScreenTest.h"

namespace {
constexpr uint16_t kDvr = 90;  // outside the MT4400 series
constexpr uint16_t kMt4400 = 4401;
constexpr uint16_t kPcNvr = 2301;

// Blocks whose every byte is set, so that a byte the dialog should not touch shows.
NET_KX_RECORD_V30 RecordBlock()
{
    NET_KX_RECORD_V30 block;
    auto* bytes = reinterpret_cast<uint8_t*>(&block);
    for (size_t i = 0; i < sizeof(block); ++i)
    {
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    block.preRecordCode = 2;
    block.postRecordCode = 1;
    block.durationDays = 30;
    block.redundantRecord = 1;
    block.audioRecord = 1;
    return block;
}

tagNET_KX_STREAM_CABAC CabacBlock(uint8_t enabled)
{
    tagNET_KX_STREAM_CABAC block;
    std::memset(&block, 0x5C, sizeof(block));
    block.cabacEnabled = enabled;
    return block;
}

Kestrel::ChannelInputAbility WithMaximum(int max)
{
    Kestrel::ChannelInputAbility ability;
    ability.bPresent = true;
    ability.recordPlan.bPresent = true;
    ability.recordPlan.recorderDuration = {true, 0, max};
    return ability;
}

// The bytes of the fields the dialog names.
std::set<size_t> NamedRecordBytes()
{
    std::set<size_t> bytes;
    for (size_t offset : {offsetof(NET_KX_RECORD_V30, postRecordCode), offsetof(NET_KX_RECORD_V30, preRecordCode),
                          offsetof(NET_KX_RECORD_V30, durationDays)})
    {
        for (size_t i = 0; i < 4; ++i)
        {
            bytes.insert(offset + i);
        }
    }
    bytes.insert(offsetof(NET_KX_RECORD_V30, redundantRecord));
    bytes.insert(offsetof(NET_KX_RECORD_V30, audioRecord));
    return bytes;
}

template <typename T>
void ExpectOthersKept(const T& before, const T& after, const std::set<size_t>& named)
{
    const auto* a = reinterpret_cast<const uint8_t*>(&before);
    const auto* b = reinterpret_cast<const uint8_t*>(&after);
    for (size_t i = 0; i < sizeof(T); ++i)
    {
        if (named.count(i) == 0)
        {
            ASSERT_EQ(a[i], b[i]) << "byte " << i;
        }
    }
}

class AdvancedRecordCfgTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        return options;
    }

    // The dialog as the Schedule page opens it.
    std::unique_ptr<AdvancedRecordCfg> Open(uint16_t deviceType, const Kestrel::ChannelInputAbility& ability,
                                            const NET_KX_RECORD_V30& record, const tagNET_KX_STREAM_CABAC& cabac,
                                            bool showRedundant = true)
    {
        auto dialog = std::make_unique<AdvancedRecordCfg>(nullptr);
        if (deviceType == kPcNvr)
        {
            dialog->RemoveNoLimit();
        }
        dialog->SetChannelInputAbility(ability);
        dialog->SetTitle(QStringLiteral("Advanced Settings"));
        dialog->m_deviceType = deviceType;
        dialog->m_recordCfg = record;
        dialog->m_cabacCfg = cabac;
        dialog->ShowAdvancedInfo(showRedundant);
        return dialog;
    }
};

TEST_F(AdvancedRecordCfgTest, FormAndConfirmByCase)
{
    struct Row
    {
        const char* name;
        uint16_t deviceType;
        Kestrel::ChannelInputAbility ability;
        std::function<void(NET_KX_RECORD_V30&, tagNET_KX_STREAM_CABAC&)> stored;
        bool showRedundant;
        std::function<void(KestrelUiForMac::Ui_AdvancedRecordCfgClass&)> edit;
        // What the form shows.
        int preItems;
        QString preShown;  // empty: no current item
        QString durationShown;
        QString durationTip;
        bool redundantRow;
        bool audioRow;
        bool listsEnabled;
        // What OK stores.
        uint32_t pre, post, duration;
        uint8_t redundant, audio, cabacEnabled;
    };
    const auto keep = [](NET_KX_RECORD_V30&, tagNET_KX_STREAM_CABAC&) {};
    const auto noEdit = [](KestrelUiForMac::Ui_AdvancedRecordCfgClass&) {};
    const QString tip60 = QStringLiteral("Duration ranges from 0 to 60.");
    const Row rows[] = {
        {"dvr_as_stored", kDvr, {}, keep, true, noEdit, 8, "10s", "30", tip60, true, true, false, 2, 1, 30, 1, 1, 1},
        {"mt4400_lists_enabled",
         kMt4400,
         {},
         keep,
         true,
         noEdit,
         8,
         "10s",
         "30",
         tip60,
         true,
         true,
         true,
         2,
         1,
         30,
         1,
         1,
         1},
        {"no_limit_kept_elsewhere",
         kDvr,
         {},
         [](NET_KX_RECORD_V30& r, tagNET_KX_STREAM_CABAC&) { r.preRecordCode = 7; },
         true,
         noEdit,
         8,
         "No Limit",
         "30",
         tip60,
         true,
         true,
         false,
         7,
         1,
         30,
         1,
         1,
         1},
        // Device type 2301: no "No Limit", so a stored 7 shows nothing and becomes 0; the hidden
        // audio row keeps its value.
        {"pc_nvr_no_limit",
         kPcNvr,
         {},
         [](NET_KX_RECORD_V30& r, tagNET_KX_STREAM_CABAC&) { r.preRecordCode = 7; },
         true,
         noEdit,
         7,
         "",
         "30",
         tip60,
         true,
         false,
         false,
         0,
         1,
         30,
         1,
         1,
         1},
        {"duration_75_without_maximum",
         kDvr,
         {},
         [](NET_KX_RECORD_V30& r, tagNET_KX_STREAM_CABAC&) { r.durationDays = 75; },
         true,
         noEdit,
         8,
         "10s",
         "60",
         tip60,
         true,
         true,
         false,
         2,
         1,
         60,
         1,
         1,
         1},
        {"duration_75_within_a_maximum_of_90", kDvr, WithMaximum(90),
         [](NET_KX_RECORD_V30& r, tagNET_KX_STREAM_CABAC&) { r.durationDays = 75; }, true, noEdit, 8, "10s", "75",
         "Duration ranges from 0 to 90.", true, true, false, 2, 1, 75, 1, 1, 1},
        {"duration_45_over_a_maximum_of_30", kDvr, WithMaximum(30),
         [](NET_KX_RECORD_V30& r, tagNET_KX_STREAM_CABAC&) { r.durationDays = 45; }, true, noEdit, 8, "10s", "30",
         "Duration ranges from 0 to 30.", true, true, false, 2, 1, 30, 1, 1, 1},
        {"redundant_row_hidden_keeps_its_value",
         kDvr,
         {},
         keep,
         false,
         noEdit,
         8,
         "10s",
         "30",
         tip60,
         false,
         true,
         false,
         2,
         1,
         30,
         1,
         1,
         1},
        {"cabac_2_becomes_0",
         kDvr,
         {},
         [](NET_KX_RECORD_V30&, tagNET_KX_STREAM_CABAC& c) { c.cabacEnabled = 2; },
         true,
         noEdit,
         8,
         "10s",
         "30",
         tip60,
         true,
         true,
         false,
         2,
         1,
         30,
         1,
         1,
         0},
        {"unknown_post_record_code_becomes_0",
         kDvr,
         {},
         [](NET_KX_RECORD_V30& r, tagNET_KX_STREAM_CABAC&) { r.postRecordCode = 9; },
         true,
         noEdit,
         8,
         "10s",
         "30",
         tip60,
         true,
         true,
         false,
         2,
         0,
         30,
         1,
         1,
         1},
        {"user_edits",
         kMt4400,
         {},
         keep,
         true,
         [](KestrelUiForMac::Ui_AdvancedRecordCfgClass& f) {
             f.m_pcomboBox_PreRecord->setCurrentIndex(f.m_pcomboBox_PreRecord->findData(6));
             f.m_pcomboBox_PostRecord->setCurrentIndex(f.m_pcomboBox_PostRecord->findData(4));
             f.m_plineEdit_Duration->clear();
             QTest::keyClicks(f.m_plineEdit_Duration, "12");
             f.m_pcomboBox_Redundant->setCurrentIndex(0);
             f.m_pcomboBox_AudioRecord->setCurrentIndex(0);
         },
         8,
         "10s",
         "30",
         tip60,
         true,
         true,
         true,
         6,
         4,
         12,
         0,
         0,
         1},
        {"duration_field_cleared_is_0",
         kDvr,
         {},
         keep,
         true,
         [](KestrelUiForMac::Ui_AdvancedRecordCfgClass& f) { f.m_plineEdit_Duration->clear(); },
         8,
         "10s",
         "30",
         tip60,
         true,
         true,
         false,
         2,
         1,
         0,
         1,
         1,
         1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        NET_KX_RECORD_V30 record = RecordBlock();
        tagNET_KX_STREAM_CABAC cabac = CabacBlock(1);
        row.stored(record, cabac);
        auto dialog = Open(row.deviceType, row.ability, record, cabac, row.showRedundant);
        auto& f = dialog->Form();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_EQ(dialog->size(), QSize(AdvancedRecordCfg::kWidth, AdvancedRecordCfg::kHeight));
        QWidget* close = dialog->findChild<QWidget*>("m_pCloseBtn");
        EXPECT_TRUE(close->isVisible());

        EXPECT_EQ(row.preItems, f.m_pcomboBox_PreRecord->count());
        EXPECT_EQ(row.preShown, f.m_pcomboBox_PreRecord->currentText());
        EXPECT_EQ(row.durationShown, f.m_plineEdit_Duration->text());
        EXPECT_EQ(row.durationTip, f.m_plineEdit_Duration->toolTip());
        EXPECT_EQ(row.redundantRow, f.m_pcomboBox_Redundant->isVisible());
        EXPECT_EQ(row.redundantRow, f.label_4->isVisible());
        EXPECT_EQ(row.audioRow, f.m_pcomboBox_AudioRecord->isVisible());
        EXPECT_EQ(row.audioRow, f.label_5->isVisible());
        EXPECT_EQ(row.listsEnabled, f.m_pcomboBox_Redundant->isEnabled());
        EXPECT_EQ(row.listsEnabled, f.m_pcomboBox_AudioRecord->isEnabled());
        EXPECT_FALSE(f.m_pcomboBox_EnableCabac->isVisible());
        EXPECT_FALSE(f.m_pEnableCabaclabel->isVisible());

        row.edit(f);
        dialog->GetConfirmBtn()->click();
        EXPECT_EQ(QDialog::Accepted, dialog->result());
        const NET_KX_RECORD_V30& out = dialog->m_recordCfg;
        EXPECT_EQ(row.pre, out.preRecordCode);
        EXPECT_EQ(row.post, out.postRecordCode);
        EXPECT_EQ(row.duration, out.durationDays);
        EXPECT_EQ(row.redundant, out.redundantRecord);
        EXPECT_EQ(row.audio, out.audioRecord);
        EXPECT_EQ(row.cabacEnabled, dialog->m_cabacCfg.cabacEnabled);
        // Only the named fields change.
        ExpectOthersKept(record, out, NamedRecordBytes());
        ExpectOthersKept(cabac, dialog->m_cabacCfg, {offsetof(tagNET_KX_STREAM_CABAC, cabacEnabled)});
    }
}

TEST_F(AdvancedRecordCfgTest, DurationWithoutMaximumAttributeAndTyping)
{
    // A record plan whose duration element names no maximum bounds the field at 0 to 60.
    Kestrel::ChannelInputAbility ability;
    ASSERT_TRUE(Kestrel::CCapabilityApp::ParseChannelInputAbility(
        "<ChannelInputAbility><channelNO>1</channelNO><RecordPlan><recorderDuration min=\"0\"/></RecordPlan>"
        "</ChannelInputAbility>",
        ability));
    ASSERT_TRUE(ability.recordPlan.recorderDuration.bPresent);
    auto dialog = Open(kDvr, ability, RecordBlock(), CabacBlock(0));
    QLineEdit* field = dialog->Form().m_plineEdit_Duration;
    EXPECT_EQ(QStringLiteral("Duration ranges from 0 to 60."), field->toolTip());

    // The validator lets no number above the maximum stand while the user types.
    struct Typed
    {
        const char* keys;
        const char* shown;
    };
    const Typed typed[] = {{"60", "60"}, {"61", "6"}, {"7x", "7"}, {"100", "10"}};
    for (const Typed& t : typed)
    {
        field->clear();
        QTest::keyClicks(field, t.keys);
        EXPECT_EQ(QString::fromLatin1(t.shown), field->text()) << t.keys;
    }
}

TEST_F(AdvancedRecordCfgTest, CancelCloseAndEscapeLeaveTheBlocks)
{
    const NET_KX_RECORD_V30 record = RecordBlock();
    const tagNET_KX_STREAM_CABAC cabac = CabacBlock(1);
    struct Row
    {
        const char* name;
        std::function<void(AdvancedRecordCfg*)> leave;
    };
    const Row rows[] = {
        {"cancel", [](AdvancedRecordCfg* d) { d->findChild<QPushButton*>("m_pCancelBtn")->click(); }},
        {"close", [](AdvancedRecordCfg* d) { d->findChild<QPushButton*>("m_pCloseBtn")->click(); }},
        {"escape_then_cancel",
         [](AdvancedRecordCfg* d) {
             QTest::keyClick(d, Qt::Key_Escape);
             EXPECT_TRUE(d->isVisible()) << "Escape closed the dialog";
             d->findChild<QPushButton*>("m_pCancelBtn")->click();
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The caller's copies, as the Schedule page keeps them, copied back only on Accepted.
        NET_KX_RECORD_V30 working = record;
        tagNET_KX_STREAM_CABAC workingCabac = cabac;
        auto dialog = Open(kMt4400, WithMaximum(30), working, workingCabac);
        auto& f = dialog->Form();
        f.m_pcomboBox_PreRecord->setCurrentIndex(0);
        f.m_plineEdit_Duration->setText(QStringLiteral("3"));
        KestrelUiTest::OnNextModal([&row](QWidget* modal) { row.leave(qobject_cast<AdvancedRecordCfg*>(modal)); });
        const int result = dialog->exec();
        EXPECT_EQ(QDialog::Rejected, result);
        if (result == QDialog::Accepted)
        {
            working = dialog->m_recordCfg;
            workingCabac = dialog->m_cabacCfg;
        }
        EXPECT_EQ(0, std::memcmp(&working, &record, sizeof(record)));
        EXPECT_EQ(0, std::memcmp(&workingCabac, &cabac, sizeof(cabac)));
    }
}
}  // namespace
