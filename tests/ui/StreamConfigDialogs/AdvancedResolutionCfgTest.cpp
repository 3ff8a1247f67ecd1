// The advanced video compression dialog on real widgets (offscreen): what it shows of a block,
// which bytes its confirmation writes (and which it keeps), its refusals, its keys, the reactions
// of its lists, and its stream ability request to the emulator with the channel ability standing
// in when that fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdvancedResolutionCfg.h"
#include "Device.h"
#include "ScreenTest.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"
#include "ToolTip.h"

namespace {
using namespace Kestrel;
using KestrelStreamConfig::CCompressionChoices;

constexpr uint16_t kPlainDevice = 90;
constexpr uint16_t kEventTypeDevice = 4401;

Kestrel::RangeElement Range(std::vector<int> values)
{
    return {true, std::move(values)};
}

// A block whose every byte is set, so that a byte written unasked shows; then sane values.
NET_KX_COMPRESSIONCFG_V30 Block()
{
    NET_KX_COMPRESSIONCFG_V30 block;
    auto* bytes = reinterpret_cast<uint8_t*>(&block);
    for (size_t i = 0; i < sizeof(block); ++i)
    {
        bytes[i] = static_cast<uint8_t>(i * 13 + 5);
    }
    auto set = [](NET_KX_COMPRESSION_INFO_V30& r, uint8_t resolution, uint32_t bitrate, uint32_t rate) {
        r.byStreamType = 0;
        r.byResolution = resolution;
        r.byBitrateType = 0;
        r.dwVideoBitrate = bitrate;
        r.dwVideoFrameRate = rate;
        r.wIntervalFrameI = 50;
        r.byIntervalBPFrame = 1;
        r.byVideoEncType = 1;
        r.byVideoEncComplexity = 1;
    };
    set(block.struNormHighRecordPara, 19, 23, 14);
    set(block.struNetPara, 1, 15, 5);
    set(block.struEventRecordPara, 19, 23, 14);
    block.struEventRecordPara.byStreamType = 0x80;
    return block;
}

// Main and event at resolution 19 with a range of 32 to 8192 Kbps; the sub stream at 1 with a list.
Kestrel::AudioVideoCompressInfo Info()
{
    Kestrel::MainChannel main;
    main.bPresent = true;
    main.VideoEncodeType = Range({0, 1, 2, 7});
    main.VideoEncodeEfficiency = Range({0, 1, 2});
    main.IntervalBPFrame = Range({0, 1, 2});
    Kestrel::VideoResolutionEntryOfAVCI entry;
    entry.Index = 19;
    entry.vecFrameRates = {0, 14, 12, 16};
    entry.VideoBitrate.minMax = {true, 32, 8192};
    main.VideoResolutionList = {entry};
    Kestrel::SubChannelEntry sub;
    sub.bPresent = true;
    sub.VideoEncodeType = Range({1});
    sub.VideoEncodeEfficiency = Range({0, 1});
    sub.IntervalBPFrame = Range({0, 2});
    Kestrel::VideoResolutionEntryOfAVCI subEntry;
    subEntry.Index = 1;
    subEntry.vecFrameRates = {0, 5, 11};
    subEntry.VideoBitrate.range = Range({19, 7, 15});
    sub.VideoResolutionList = {subEntry};
    Kestrel::AudioVideoCompressInfo info;
    info.bPresent = true;
    info.videoCompressInfo.bPresent = true;
    Kestrel::ChannelEntryOfVCI channel;
    channel.bPresent = true;
    channel.mainChannel = main;
    channel.SubChannelList = {sub};
    channel.EventChannel = main;
    info.videoCompressInfo.ChannelList = {channel};
    return info;
}

std::unique_ptr<tagNET_KX_COMPRESSIONCFG_ABILITY> Ability()
{
    auto ability = std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
    std::memset(ability.get(), 0, sizeof(*ability));
    return ability;
}

void AddGroup(tagNET_KX_COMPRESSIONCFG_ABILITY* ability, uint32_t slot, uint32_t type,
              const std::vector<std::pair<int, const char*>>& items)
{
    NET_KX_ABILITY_LIST& group = ability->struAbilityNode[slot];
    group.dwAbilityType = type;
    group.dwNodeNum = static_cast<uint32_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i)
    {
        group.struDescNode[i].iValue = items[i].first;
        std::strncpy(reinterpret_cast<char*>(group.struDescNode[i].byDescribe), items[i].second, 32);
    }
}

std::vector<QString> Texts(const QComboBox* box)
{
    std::vector<QString> texts;
    for (int i = 0; i < box->count(); ++i)
    {
        texts.push_back(box->itemText(i));
    }
    return texts;
}

bool SameBytes(const NET_KX_COMPRESSIONCFG_V30& a, const NET_KX_COMPRESSIONCFG_V30& b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// The first differing byte, for the failure message.
std::string FirstDifference(const NET_KX_COMPRESSIONCFG_V30& a, const NET_KX_COMPRESSIONCFG_V30& b)
{
    const auto* x = reinterpret_cast<const uint8_t*>(&a);
    const auto* y = reinterpret_cast<const uint8_t*>(&b);
    for (size_t i = 0; i < sizeof(a); ++i)
    {
        if (x[i] != y[i])
        {
            return "byte " + std::to_string(i) + ": " + std::to_string(x[i]) + " != " + std::to_string(y[i]);
        }
    }
    return "none";
}

void Pick(QComboBox* box, int code)
{
    const int index = box->findData(code);
    ASSERT_GE(index, 0) << box->objectName().toStdString() << " has no " << code;
    box->setCurrentIndex(index);
}

void Type(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

class AdvancedResolutionCfgTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        return options;
    }

    void TearDown() override
    {
        m_dialog.reset();
        KestrelUiTest::CScreenTest::TearDown();
    }

    // Opens the dialog as the Quality page does, shown without its modal loop.
    AdvancedResolutionCfg* Open(int stream, const NET_KX_COMPRESSIONCFG_V30& block,
                                Kestrel::AudioVideoCompressInfo* info, tagNET_KX_COMPRESSIONCFG_ABILITY* ability,
                                uint16_t deviceType = kPlainDevice, bool loggedIn = false)
    {
        m_dialog = std::make_unique<AdvancedResolutionCfg>(nullptr, false);
        m_dialog->SetTitle(QStringLiteral("Advanced Settings"));
        m_dialog->m_iLoginID = loggedIn ? m_core.Device("DVR-Lobby")->GetUserID() : -1;
        m_dialog->m_iChannel = 1;
        m_dialog->m_iStreamIndex = stream;
        m_dialog->m_struCompression = block;
        m_dialog->m_pCompressionAbility = ability;
        m_dialog->m_wDeviceType = deviceType;
        m_dialog->m_pAVCompressInfo = info;
        m_dialog->SetSupportDrawnFrame(false);
        m_dialog->ShowCompressionInfo();
        m_dialog->show();
        return m_dialog.get();
    }

    KestrelUiForMac::Ui_AdvancedResolutionCfgClass& Form() { return m_dialog->Form(); }

    void Confirm() { QTest::mouseClick(m_dialog->GetConfirmBtn(), Qt::LeftButton); }

    bool Accepted() const { return m_dialog->isHidden() && m_dialog->result() == QDialog::Accepted; }

    std::unique_ptr<AdvancedResolutionCfg> m_dialog;
};

// Each edit reaches its own field of its own stream record; every other byte stays as read.
TEST_F(AdvancedResolutionCfgTest, ConfirmWritesOnlyTheEditedFieldsOfTheStreamsRecord)
{
    struct Row
    {
        const char* name;
        int stream;
        uint16_t deviceType;
        std::function<void(KestrelUiForMac::Ui_AdvancedResolutionCfgClass&)> edit;
        std::function<void(NET_KX_COMPRESSIONCFG_V30&)> expect;
    };
    const Row rows[] = {
        {"main", KestrelStreamConfig::StreamMain, kPlainDevice,
         [](KestrelUiForMac::Ui_AdvancedResolutionCfgClass& f) {
             Pick(f.m_pcomboBox_StreamType, 1);
             Pick(f.m_pcomboBox_BitrateType, 1);
             Pick(f.m_pcomboBox_MaxBitrate, 25);
             Pick(f.m_pcomboBox_FrameRate, 12);
             Pick(f.m_pcomboBox_FrameType, 2);
             Type(f.m_plineEdit_IFrame, QStringLiteral("75"));
             Pick(f.m_pcomboBox_VideoEncType, 0);
             Pick(f.m_pcomboBox_VideoEncComplexity, 2);
         },
         [](NET_KX_COMPRESSIONCFG_V30& b) {
             auto& r = b.struNormHighRecordPara;
             r.byStreamType = 1;
             r.byBitrateType = 1;
             r.dwVideoBitrate = 25;
             r.dwVideoFrameRate = 12;
             r.byIntervalBPFrame = 2;
             r.wIntervalFrameI = 75;
             r.byVideoEncType = 0;
             r.byVideoEncComplexity = 2;
         }},
        {"main_self_defined", KestrelStreamConfig::StreamMain, kPlainDevice,
         [](KestrelUiForMac::Ui_AdvancedResolutionCfgClass& f) {
             Pick(f.m_pcomboBox_MaxBitrate, KestrelStreamConfig::kSelfDefineCode);
             Type(f.m_plineEdit_customise, QStringLiteral("100"));
         },
         [](NET_KX_COMPRESSIONCFG_V30& b) { b.struNormHighRecordPara.dwVideoBitrate = 0x80000000u | 102400u; }},
        {"sub", KestrelStreamConfig::StreamSub, kPlainDevice,
         [](KestrelUiForMac::Ui_AdvancedResolutionCfgClass& f) {
             Pick(f.m_pcomboBox_MaxBitrate, 19);
             Pick(f.m_pcomboBox_FrameRate, 11);
             Pick(f.m_pcomboBox_FrameType, 0);
             Type(f.m_plineEdit_IFrame, QStringLiteral("400"));
             Pick(f.m_pcomboBox_VideoEncComplexity, 0);
         },
         [](NET_KX_COMPRESSIONCFG_V30& b) {
             auto& r = b.struNetPara;
             r.dwVideoBitrate = 19;
             r.dwVideoFrameRate = 11;
             r.byIntervalBPFrame = 0;
             r.wIntervalFrameI = 400;
             r.byVideoEncComplexity = 0;
         }},
        {"event", KestrelStreamConfig::StreamEvent, kEventTypeDevice,
         [](KestrelUiForMac::Ui_AdvancedResolutionCfgClass& f) {
             Pick(f.m_pcomboBox_StreamType, 1);
             Pick(f.m_pcomboBox_BitrateType, 1);
             Pick(f.m_pcomboBox_MaxBitrate, 2);
             Pick(f.m_pcomboBox_FrameRate, 0);
         },
         [](NET_KX_COMPRESSIONCFG_V30& b) {
             auto& r = b.struEventRecordPara;
             r.byStreamType = 0x81;
             r.byBitrateType = 1;
             r.dwVideoBitrate = 2;
             r.dwVideoFrameRate = 0;
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto info = Info();
        const NET_KX_COMPRESSIONCFG_V30 read = Block();
        Open(row.stream, read, &info, nullptr, row.deviceType);
        row.edit(Form());
        Confirm();
        ASSERT_TRUE(Accepted());
        NET_KX_COMPRESSIONCFG_V30 expected = read;
        row.expect(expected);
        EXPECT_TRUE(SameBytes(expected, m_dialog->m_struCompression))
            << FirstDifference(expected, m_dialog->m_struCompression);
    }
}

TEST_F(AdvancedResolutionCfgTest, CancelAndConfirmWithoutEditsKeepEveryByte)
{
    for (int stream : {0, 1, 2})
    {
        for (bool cancel : {true, false})
        {
            SCOPED_TRACE(std::to_string(stream) + (cancel ? " cancel" : " confirm"));
            auto info = Info();
            const NET_KX_COMPRESSIONCFG_V30 read = Block();
            Open(stream, read, &info, nullptr);
            if (cancel)
            {
                Pick(Form().m_pcomboBox_BitrateType, 1);
                Pick(Form().m_pcomboBox_FrameRate, 0);
                Type(Form().m_plineEdit_IFrame, QStringLiteral("9"));
                QTest::mouseClick(m_dialog->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn")), Qt::LeftButton);
                EXPECT_EQ(QDialog::Rejected, m_dialog->result());
                EXPECT_TRUE(m_dialog->isHidden());
            }
            else
            {
                Confirm();
                EXPECT_TRUE(Accepted());
            }
            // The event record's bit 7 and stream type, the unread bytes, record 1 and the size.
            EXPECT_TRUE(SameBytes(read, m_dialog->m_struCompression))
                << FirstDifference(read, m_dialog->m_struCompression);
        }
    }
}

TEST_F(AdvancedResolutionCfgTest, StoredCodesNoItemOffersAreKeptUntilTheUserPicks)
{
    auto info = Info();
    NET_KX_COMPRESSIONCFG_V30 read = Block();
    auto& sub = read.struNetPara;
    sub.dwVideoBitrate = 23;       // the list offers 7, 15, 19
    sub.dwVideoFrameRate = 16;     // 0, 5, 11
    sub.byIntervalBPFrame = 1;     // 0, 2
    sub.byVideoEncType = 2;        // 1
    sub.byVideoEncComplexity = 2;  // 0, 1
    sub.byStreamType = 3;
    sub.byBitrateType = 4;
    Open(KestrelStreamConfig::StreamSub, read, &info, nullptr);
    for (QComboBox* box : {Form().m_pcomboBox_MaxBitrate, Form().m_pcomboBox_FrameRate, Form().m_pcomboBox_FrameType,
                           Form().m_pcomboBox_VideoEncType, Form().m_pcomboBox_VideoEncComplexity,
                           Form().m_pcomboBox_StreamType, Form().m_pcomboBox_BitrateType})
    {
        EXPECT_EQ(-1, box->currentIndex()) << box->objectName().toStdString();
    }
    Confirm();
    ASSERT_TRUE(Accepted());
    EXPECT_TRUE(SameBytes(read, m_dialog->m_struCompression)) << FirstDifference(read, m_dialog->m_struCompression);

    Open(KestrelStreamConfig::StreamSub, read, &info, nullptr);
    Pick(Form().m_pcomboBox_MaxBitrate, 7);
    Pick(Form().m_pcomboBox_FrameRate, 5);
    Confirm();
    ASSERT_TRUE(Accepted());
    NET_KX_COMPRESSIONCFG_V30 expected = read;
    expected.struNetPara.dwVideoBitrate = 7;
    expected.struNetPara.dwVideoFrameRate = 5;
    EXPECT_TRUE(SameBytes(expected, m_dialog->m_struCompression))
        << FirstDifference(expected, m_dialog->m_struCompression);
}

TEST_F(AdvancedResolutionCfgTest, SelfDefinedBitratesAreShownInKbps)
{
    struct Row
    {
        uint32_t stored;
        const char* shown;
    };
    const Row rows[] = {{0x80000000u | 102400u, "100"}, {0x80000000u | 32768u, "32"}, {0x81000000u, "16384"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.shown);
        NET_KX_COMPRESSIONCFG_V30 read = Block();
        read.struNormHighRecordPara.dwVideoBitrate = row.stored;
        Open(KestrelStreamConfig::StreamMain, read, nullptr, nullptr);
        EXPECT_EQ(KestrelStreamConfig::kSelfDefineCode, Form().m_pcomboBox_MaxBitrate->currentData().toInt());
        EXPECT_EQ(QStringLiteral("self-define"), Form().m_pcomboBox_MaxBitrate->currentText());
        EXPECT_EQ(QString::fromLatin1(row.shown), Form().m_plineEdit_customise->text());
        EXPECT_TRUE(Form().m_plineEdit_customise->isVisible());
        EXPECT_TRUE(Form().label_kbps->isVisible());
        Pick(Form().m_pcomboBox_MaxBitrate, 23);
        EXPECT_FALSE(Form().m_plineEdit_customise->isVisible());
        EXPECT_FALSE(Form().label_kbps->isVisible());
    }
    // Typed beyond the field's validator, the last digit does not stand.
    Open(KestrelStreamConfig::StreamMain, Block(), nullptr, nullptr);
    Pick(Form().m_pcomboBox_MaxBitrate, KestrelStreamConfig::kSelfDefineCode);
    Type(Form().m_plineEdit_customise, QStringLiteral("20000"));
    EXPECT_EQ(QStringLiteral("2000"), Form().m_plineEdit_customise->text());
}

TEST_F(AdvancedResolutionCfgTest, RefusalsShowTheirTipAtTheFieldAndKeepTheDialogOpen)
{
    struct Row
    {
        const char* name;
        bool withRange;           // the XML range 32 to 8192 of the main stream, or no record
        const char* iFrame;       // nullptr: a stored 0
        const char* selfDefined;  // nullptr: a listed bitrate
        const char* tip;
        bool atIFrame;
    };
    const Row rows[] = {
        {"iframe_empty", false, "", nullptr, "I frame interval cannot be empty.", true},
        // The field's validator keeps a typed 0 out; a stored one is shown and refused.
        {"iframe_zero", false, nullptr, nullptr, "I frame interval ranges from 1 to 400.", true},
        {"bitrate_empty", false, "25", "", "Max bit rate cannot be empty.", false},
        {"bitrate_below_32", false, "25", "20", "Max bit rate ranges from 32 to 16384.", false},
        // The field's validator keeps a typed 9000 out; a stored one is shown and refused.
        {"bitrate_beyond_the_ability", true, "25", nullptr, "Max bitrate ranges from 32 to 8192.", false},
        {"iframe_before_bitrate", false, "", "", "I frame interval cannot be empty.", true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto info = Info();
        NET_KX_COMPRESSIONCFG_V30 read = Block();
        if (row.withRange)
        {
            read.struNormHighRecordPara.dwVideoBitrate = CCompressionChoices::EncodeSelfDefined(9000);
        }
        if (row.iFrame == nullptr)
        {
            read.struNormHighRecordPara.wIntervalFrameI = 0;
        }
        Open(KestrelStreamConfig::StreamMain, read, row.withRange ? &info : nullptr, nullptr);
        if (row.iFrame != nullptr)
        {
            Type(Form().m_plineEdit_IFrame, QString::fromLatin1(row.iFrame));
        }
        if (row.selfDefined != nullptr)
        {
            Pick(Form().m_pcomboBox_MaxBitrate, KestrelStreamConfig::kSelfDefineCode);
            Type(Form().m_plineEdit_customise, QString::fromLatin1(row.selfDefined));
        }
        Confirm();
        EXPECT_TRUE(m_dialog->isVisible());
        EXPECT_NE(QDialog::Accepted, m_dialog->result());
        EXPECT_EQ(QString::fromLatin1(row.tip), CToolTip::text());
        QWidget* field = row.atIFrame ? static_cast<QWidget*>(Form().m_plineEdit_IFrame)
                                      : static_cast<QWidget*>(Form().m_plineEdit_customise);
        EXPECT_EQ(field, m_dialog->focusWidget());
        EXPECT_TRUE(SameBytes(read, m_dialog->m_struCompression));
        CToolTip::HideTipImmediately();
    }
    // The remembered range is the field's tooltip.
    auto info = Info();
    Open(KestrelStreamConfig::StreamMain, Block(), &info, nullptr);
    EXPECT_EQ(QStringLiteral("Max bitrate ranges from 32 to 8192."), Form().m_plineEdit_customise->toolTip());
    EXPECT_EQ(32, m_dialog->MinBitrate());
    EXPECT_EQ(8192, m_dialog->MaxBitrate());
}

TEST_F(AdvancedResolutionCfgTest, ReturnEnterAndSelectDoNotConfirm)
{
    Open(KestrelStreamConfig::StreamMain, Block(), nullptr, nullptr);
    Type(Form().m_plineEdit_IFrame, QStringLiteral("60"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select})
    {
        QTest::keyClick(Form().m_plineEdit_IFrame, key);
        QTest::keyClick(m_dialog.get(), key);
        EXPECT_TRUE(m_dialog->isVisible()) << key;
        EXPECT_EQ(50, m_dialog->m_struCompression.struNormHighRecordPara.wIntervalFrameI) << key;
    }
    Confirm();
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(60, m_dialog->m_struCompression.struNormHighRecordPara.wIntervalFrameI);
}

TEST_F(AdvancedResolutionCfgTest, EncodingAndBitrateTypeReactions)
{
    auto info = Info();
    Open(KestrelStreamConfig::StreamMain, Block(), &info, nullptr);
    auto& f = Form();
    struct Row
    {
        int encoding;
        bool bitrateEnabled;
        bool complexityEnabled;
    };
    const Row rows[] = {{7, false, false}, {1, true, true}, {0, true, false}, {2, true, false}, {1, true, true}};
    for (const Row& row : rows)
    {
        Pick(f.m_pcomboBox_VideoEncType, row.encoding);
        EXPECT_EQ(row.bitrateEnabled, f.m_pcomboBox_MaxBitrate->isEnabled()) << row.encoding;
        EXPECT_EQ(row.bitrateEnabled, f.m_plineEdit_customise->isEnabled()) << row.encoding;
        EXPECT_EQ(row.bitrateEnabled, f.m_pBitrateLabel->isEnabled()) << row.encoding;
        EXPECT_EQ(row.bitrateEnabled, f.m_pBitrateLabel_2->isEnabled()) << row.encoding;
        EXPECT_EQ(row.complexityEnabled, f.m_pcomboBox_VideoEncComplexity->isEnabled()) << row.encoding;
        EXPECT_EQ(row.complexityEnabled, f.m_plabel_VideoEncComplexity->isEnabled()) << row.encoding;
    }
    EXPECT_EQ(QStringLiteral("Max Bitrate:"), f.m_pBitrateLabel->text());
    Pick(f.m_pcomboBox_BitrateType, 1);
    EXPECT_EQ(QStringLiteral("Bitrate:"), f.m_pBitrateLabel->text());
    Pick(f.m_pcomboBox_BitrateType, 0);
    EXPECT_EQ(QStringLiteral("Max Bitrate:"), f.m_pBitrateLabel->text());
    // M_JPEG keeps the bitrate as chosen.
    Pick(f.m_pcomboBox_VideoEncType, 7);
    Confirm();
    ASSERT_TRUE(Accepted());
    EXPECT_EQ(7, m_dialog->m_struCompression.struNormHighRecordPara.byVideoEncType);
    EXPECT_EQ(23u, m_dialog->m_struCompression.struNormHighRecordPara.dwVideoBitrate);
}

TEST_F(AdvancedResolutionCfgTest, EventStream)
{
    struct Row
    {
        const char* name;
        uint16_t deviceType;
        uint8_t mainType;
        uint8_t eventType;
        int pick;  // -1: no pick
        const char* shown;
        bool typeEnabled;
        uint8_t written;
    };
    const Row rows[] = {
        // Another device: the main stream's type, not editable, written as bit 0 with bit 7 kept.
        {"plain_takes_the_main_type", kPlainDevice, 1, 0x80, -1, "Video & Audio", false, 0x81},
        {"plain_clears_bit_0", kPlainDevice, 0, 0x81, -1, "Video", false, 0x80},
        {"plain_without_event_switch", kPlainDevice, 1, 0x00, -1, "Video & Audio", false, 0x01},
        // A device with its own event stream type: bit 0 of the event record, editable.
        {"own_type_shown", kEventTypeDevice, 0, 0x81, -1, "Video & Audio", true, 0x81},
        {"own_type_picked", kEventTypeDevice, 1, 0x81, 0, "Video & Audio", true, 0x80},
        {"own_type_other_bits_kept", kEventTypeDevice, 0, 0x42, 1, "Video", true, 0x43},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto info = Info();
        NET_KX_COMPRESSIONCFG_V30 read = Block();
        read.struNormHighRecordPara.byStreamType = row.mainType;
        read.struEventRecordPara.byStreamType = row.eventType;
        read.struEventRecordPara.wIntervalFrameI = 0;
        read.struEventRecordPara.dwVideoBitrate = 26;
        Open(KestrelStreamConfig::StreamEvent, read, &info, nullptr, row.deviceType);
        auto& f = Form();
        EXPECT_EQ(QString::fromLatin1(row.shown), f.m_pcomboBox_StreamType->currentText());
        EXPECT_EQ(row.typeEnabled, f.m_pcomboBox_StreamType->isEnabled());
        EXPECT_EQ(QStringLiteral("100"), f.m_plineEdit_IFrame->text());
        EXPECT_FALSE(f.m_plineEdit_IFrame->isEnabled());
        EXPECT_EQ((std::vector<QString>{QStringLiteral("BBP"), QStringLiteral("P")}), Texts(f.m_pcomboBox_FrameType));
        EXPECT_FALSE(f.m_pcomboBox_FrameType->isEnabled());
        EXPECT_TRUE(f.m_pcomboBox_VideoEncComplexity->isHidden());
        EXPECT_TRUE(f.m_plabel_VideoEncComplexity->isHidden());
        EXPECT_TRUE(f.m_pcomboBox_VideoEncType->isHidden());
        EXPECT_TRUE(f.label_7->isHidden());
        if (row.pick >= 0)
        {
            Pick(f.m_pcomboBox_StreamType, row.pick);
        }
        Confirm();
        ASSERT_TRUE(Accepted());
        NET_KX_COMPRESSIONCFG_V30 expected = read;
        expected.struEventRecordPara.byStreamType = row.written;
        EXPECT_TRUE(SameBytes(expected, m_dialog->m_struCompression))
            << FirstDifference(expected, m_dialog->m_struCompression);
    }
    // The event stream's unmatched bitrate takes the first item, as it always did.
    auto info = Info();
    NET_KX_COMPRESSIONCFG_V30 read = Block();
    read.struEventRecordPara.dwVideoBitrate = 27;  // 16384, beyond the range 32 to 8192
    Open(KestrelStreamConfig::StreamEvent, read, &info, nullptr, kPlainDevice);
    EXPECT_EQ(0, Form().m_pcomboBox_MaxBitrate->currentIndex());
    EXPECT_EQ(QStringLiteral("32Kbps"), Form().m_pcomboBox_MaxBitrate->currentText());
}

TEST_F(AdvancedResolutionCfgTest, ChannelAbilityBitratesWithinItsBounds)
{
    // Thirteen groups claimed: twelve are read, the last bitrate group decides; a custom item
    // keeps its own index.
    auto ability = Ability();
    AddGroup(ability.get(), 0, KestrelStreamConfig::kAbilityBitrates, {{23, "2048K"}});
    AddGroup(ability.get(), 11, KestrelStreamConfig::kAbilityBitrates, {{7, "128K"}, {30, "Custom"}});
    ability->dwAbilityNum = 13;
    NET_KX_COMPRESSIONCFG_V30 read = Block();
    read.struNormHighRecordPara.dwVideoBitrate = 7;
    Open(KestrelStreamConfig::StreamMain, read, nullptr, ability.get());
    EXPECT_EQ((std::vector<QString>{QStringLiteral("128Kbps"), QStringLiteral("self-define")}),
              Texts(Form().m_pcomboBox_MaxBitrate));
    EXPECT_EQ(QStringLiteral("128Kbps"), Form().m_pcomboBox_MaxBitrate->currentText());
    Pick(Form().m_pcomboBox_MaxBitrate, 30);
    EXPECT_FALSE(Form().m_plineEdit_customise->isVisible());
    Confirm();
    ASSERT_TRUE(Accepted());
    EXPECT_EQ(30u, m_dialog->m_struCompression.struNormHighRecordPara.dwVideoBitrate);

    // Without a bitrate group the defaults stay: 27 codes and "self-define".
    auto none = Ability();
    none->dwAbilityNum = 0;
    Open(KestrelStreamConfig::StreamMain, Block(), nullptr, none.get());
    EXPECT_EQ(28, Form().m_pcomboBox_MaxBitrate->count());
    EXPECT_EQ(QStringLiteral("16384Kbps"), Form().m_pcomboBox_MaxBitrate->itemText(26));
}

TEST_F(AdvancedResolutionCfgTest, FrameRatesFromTheStreamAbilityOrTheChannelAbility)
{
    // No channel entry in the record: the frame rates are the device's answer for the stream.
    Kestrel::AudioVideoCompressInfo empty;
    empty.bPresent = true;
    const NET_KX_COMPRESSIONCFG_V30 read = Block();
    auto fallback = Ability();
    AddGroup(fallback.get(), 0, KestrelStreamConfig::kAbilityFrameRates, {{0, "all"}, {5, "one"}});
    fallback->dwAbilityNum = 1;
    for (int stream : {0, 1, 2})
    {
        SCOPED_TRACE(stream);
        auto answer = Ability();
        const CompressionAbilityQuery query = CCompressionChoices::StreamAbilityQuery(1, stream, read);
        ASSERT_EQ(0, CStreamCfgBusiness::GetStreamCompressionAbility(m_core.Device("DVR-Lobby")->GetUserID(), &query,
                                                                     answer.get()));
        std::vector<QString> expected;
        for (uint32_t i = 0; i < answer->struAbilityNode[0].dwNodeNum; ++i)
        {
            const NET_KX_DESC_NODE& node = answer->struAbilityNode[0].struDescNode[i];
            expected.push_back(node.iValue == 0 ? QStringLiteral("Full Frame")
                                                : QString::fromLatin1(reinterpret_cast<const char*>(node.byDescribe)));
        }
        Open(stream, read, &empty, fallback.get(), kPlainDevice, true);
        EXPECT_EQ(expected, Texts(Form().m_pcomboBox_FrameRate));
    }
    // The request fails: the channel ability stands in for it.
    Open(KestrelStreamConfig::StreamSub, read, &empty, fallback.get(), kPlainDevice, false);
    EXPECT_EQ((std::vector<QString>{QStringLiteral("Full Frame"), QStringLiteral("one")}),
              Texts(Form().m_pcomboBox_FrameRate));
    EXPECT_EQ(QStringLiteral("one"), Form().m_pcomboBox_FrameRate->currentText());
}

TEST_F(AdvancedResolutionCfgTest, SizeIsTheLastDrawnFrameCalls)
{
    struct Row
    {
        std::vector<bool> calls;
        QSize size;
        bool shown;
    };
    const Row rows[] = {
        {{false}, QSize(382, 342), false},
        {{true}, QSize(382, 362), true},
        {{true, false}, QSize(382, 342), false},
        {{false, true}, QSize(382, 362), true},
    };
    for (const Row& row : rows)
    {
        Open(KestrelStreamConfig::StreamMain, Block(), nullptr, nullptr);
        for (bool call : row.calls)
        {
            m_dialog->SetSupportDrawnFrame(call);
        }
        EXPECT_EQ(row.size, m_dialog->size()) << row.calls.size();
        EXPECT_EQ(row.shown, Form().m_pTransDrawnFrameChk->isVisible()) << row.calls.size();
        m_dialog->SetEnableDrawnFrame(true);
        EXPECT_TRUE(m_dialog->GetEnableDrawnFrame());
        Confirm();
        EXPECT_TRUE(SameBytes(Block(), m_dialog->m_struCompression)) << "the option is in no block";
    }
}
}  // namespace
