// The Quality page's widget-free rules as tables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "StreamConfigQualityRules.h"

using namespace KestrelStreamConfig::Quality;
using Kestrel::AudioVideoCompressInfo;

namespace {
// Checks the Quality page's decisions as plain function calls: hand-built device structures go in,
// and lists, codes, flags or message texts come out, with no window or device involved. The
// helpers at the top build the two kinds of ability data, a record of parsed entries and a binary
// buffer filled list by list. Most tests are a table of rows run through one loop, with
// SCOPED_TRACE putting the current row into a failure message. Rows share no state, so one can be
// added or dropped without touching its neighbours.
Kestrel::VideoResolutionEntryOfAVCI Entry(int index, const char* name)
{
    Kestrel::VideoResolutionEntryOfAVCI entry;
    entry.Index = index;
    entry.Name = name;
    return entry;
}

// The buffer must start at zero because AddList uses dwAbilityNum and dwNodeNum as its write
// positions; any other start value would place the first list or node somewhere else.
std::unique_ptr<tagNET_KX_COMPRESSIONCFG_ABILITY> Ability()
{
    auto ability = std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
    std::memset(ability.get(), 0, sizeof(*ability));
    return ability;
}

// Each call appends one list, even when an earlier one has the same type, so a test can build
// duplicates and empty lists. Neither count is checked against its array, so the caller has to
// stay within the capacity of the buffer.
void AddList(tagNET_KX_COMPRESSIONCFG_ABILITY* ability, uint32_t type, std::initializer_list<ResolutionItem> nodes)
{
    NET_KX_ABILITY_LIST& list = ability->struAbilityNode[ability->dwAbilityNum++];
    list.dwAbilityType = type;
    for (const ResolutionItem& node : nodes)
    {
        NET_KX_DESC_NODE& n = list.struDescNode[list.dwNodeNum++];
        n.iValue = node.code;
        // strncpy fills the rest of the field with zeros. A name must be shorter than the field to
        // keep its terminator.
        std::strncpy(reinterpret_cast<char*>(n.byDescribe), node.name.c_str(), sizeof n.byDescribe);
    }
}

// Builds a record in which every level is marked present, with one audio channel and one talk
// channel. Presence and content are set apart: empty talkCodes still leave the encoding element
// present, which is the case the row empty_codes_element needs. A test that wants a missing part
// clears its bPresent afterwards.
AudioVideoCompressInfo AudioInfo(bool inputType, std::vector<int> talkCodes, bool talkElement = true)
{
    AudioVideoCompressInfo info;
    info.bPresent = true;
    info.audioCompressInfo.bPresent = true;
    info.audioCompressInfo.Audio.bPresent = true;
    Kestrel::ChannelEntryOfAudio audio;
    audio.bPresent = true;
    audio.bAudioInType = inputType;
    info.audioCompressInfo.Audio.entries.push_back(audio);
    info.audioCompressInfo.VoiceTalk.bPresent = true;
    Kestrel::ChannelEntryOfVoiceTalk talk;
    talk.bPresent = true;
    talk.VoiceTalkEncodeType.bPresent = talkElement;
    talk.VoiceTalkEncodeType.vecValues = std::move(talkCodes);
    info.audioCompressInfo.VoiceTalk.entries.push_back(talk);
    return info;
}
}  // namespace

// Two device codes share one level, so reading and writing are not inverse: code 4 shows as level
// 1, and level 1 goes back as 5. Codes outside 0 to 5, such as 6 and 200, count as the middle
// level 2.
TEST(QualityRulesTest, LevelsAndTheCodesASaveWrites)
{
    struct Row
    {
        int deviceCode;
        int level;
        int canonical;
    };
    const Row rows[] = {{0, 3, 1}, {1, 3, 1}, {2, 2, 3}, {3, 2, 3}, {4, 1, 5}, {5, 1, 5}, {6, 2, 3}, {200, 2, 3}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.deviceCode);
        EXPECT_EQ(LevelOfQuality(row.deviceCode), row.level);
        EXPECT_EQ(CanonicalQuality(row.level), row.canonical);
    }
    // Levels outside 1 to 3 give 2, which is none of the canonical codes 1, 3 and 5.
    EXPECT_EQ(CanonicalQuality(0), 2);
    EXPECT_EQ(CanonicalQuality(4), 2);

    // A save compares the canonical code of the chosen level with the device copy and keeps the
    // copy when they differ by no more than one. Level 2 means 3, so copies 2 and 4 stay, while a
    // copy of 5 is two away and becomes 3.
    struct Save
    {
        const char* name;
        int level;
        uint8_t deviceCopy;
        uint8_t written;
    };
    const Save saves[] = {
        // The device copy holds the canonical code once shown: a device 4 is written as 5.
        {"untouched_low", 1, 5, 5},   {"middle_to_high", 3, 3, 1},        {"low_to_middle", 2, 5, 3},
        {"within_one_kept", 2, 2, 2}, {"within_one_kept_above", 2, 4, 4}, {"two_away", 3, 3, 1},
    };
    for (const Save& save : saves)
    {
        SCOPED_TRACE(save.name);
        EXPECT_EQ(SavedQuality(save.level, save.deviceCopy), save.written);
    }
}

// The XML record wins even when the device also reports the binary ability. Without XML, only the
// support code selects the binary buffer, and another value such as 0xFB ends at the fixed lists.
TEST(QualityRulesTest, SourceOfTheResolutionLists)
{
    EXPECT_EQ(SourceOf(true, 0), ResolutionSource::Xml);
    EXPECT_EQ(SourceOf(true, NET_KX_DEVICECFG_SUPPORT_COMPRESS_ABILITY), ResolutionSource::Xml);
    EXPECT_EQ(SourceOf(false, NET_KX_DEVICECFG_SUPPORT_COMPRESS_ABILITY), ResolutionSource::Binary);
    EXPECT_EQ(SourceOf(false, 0xFB), ResolutionSource::Fixed);
}

// An entry with index -1 has no code to store, so it is left out while the entries around it keep
// their order. The lists are optional values: an unset one means "leave the page's list alone",
// which differs from a list that is set and empty.
TEST(QualityRulesTest, XmlListsSkipEntriesWithoutIndex)
{
    Kestrel::VideoCompressInfo video;
    video.bPresent = true;
    Kestrel::ChannelEntryOfVCI channel;
    channel.mainChannel.VideoResolutionList = {Entry(19, "HD720P"), Entry(-1, "broken"), Entry(1, "CIF")};
    Kestrel::SubChannelEntry sub;
    sub.VideoResolutionList = {Entry(2, "QCIF")};
    channel.SubChannelList = {sub};
    video.ChannelList = {channel};

    ResolutionLists lists = XmlLists(video);
    // ASSERT and not EXPECT, because the next lines dereference both optionals.
    ASSERT_TRUE(lists.main && lists.sub);
    EXPECT_EQ(*lists.main, (ResolutionList{{"HD720P", 19}, {"CIF", 1}}));
    EXPECT_EQ(*lists.sub, (ResolutionList{{"QCIF", 2}}));
    EXPECT_FALSE(lists.event) << "without an event part the event list stays as it was";
    EXPECT_FALSE(lists.eventRows);

    // The same record now gains an event part and loses its sub channels, so the second call shows
    // both opposite cases at once: the event list becomes set, and the sub list is set but empty.
    video.ChannelList[0].EventChannel.bPresent = true;
    video.ChannelList[0].EventChannel.VideoResolutionList = {Entry(3, "4CIF")};
    video.ChannelList[0].SubChannelList.clear();
    lists = XmlLists(video);
    ASSERT_TRUE(lists.event && lists.sub);
    EXPECT_EQ(*lists.event, (ResolutionList{{"4CIF", 3}}));
    EXPECT_TRUE(lists.sub->empty()) << "no sub entry: an empty sub list";
    EXPECT_TRUE(lists.eventRows);
}

// Type 1 fills the main list and type 2 the sub list, wherever they stand in the buffer. Type 6
// belongs to the bitrates and must not turn up among the resolutions. For a repeated type the last
// list replaces the earlier one instead of being joined to it: QCIF is gone from the main list.
TEST(QualityRulesTest, BinaryListsByTypeInBufferOrder)
{
    auto ability = Ability();
    AddList(ability.get(), 2, {{"CIF", 1}});
    AddList(ability.get(), 6, {{"2048", 23}});
    AddList(ability.get(), 1, {{"QCIF", 2}});
    AddList(ability.get(), 1, {{"VGA", 16}, {"HD720P", 19}});  // a later list of a type replaces it
    const ResolutionLists lists = BinaryLists(*ability);
    ASSERT_TRUE(lists.main && lists.sub);
    EXPECT_EQ(*lists.main, (ResolutionList{{"VGA", 16}, {"HD720P", 19}}));
    EXPECT_EQ(*lists.sub, (ResolutionList{{"CIF", 1}}));
    EXPECT_FALSE(lists.event) << "a type that does not occur leaves its list";

    // Counts beyond the buffer are bounded.
    ability->dwAbilityNum = 1000;
    // Node 0 is the sub list, since it was added first. Its count claims 100000 nodes, yet the
    // result stops at the 256 the expectation names; the zeroed nodes after the single real one
    // are counted too.
    ability->struAbilityNode[0].dwNodeNum = 100000;
    const ResolutionLists bounded = BinaryLists(*ability);
    ASSERT_TRUE(bounded.sub);
    EXPECT_EQ(bounded.sub->size(), 256u);
}

// The channel is looked at before the device type: type 42 gives 16, 19, 20 on channel 1, but
// channel 5 with 4 analog channels gets the longer IP list. Channel 4 of 4 in the last row is the
// boundary and still counts as analog.
TEST(QualityRulesTest, FixedListsByDeviceTypeAndChannel)
{
    struct Row
    {
        const char* name;
        int deviceType;
        int channel;
        int analog;
        std::vector<int> main;
    };
    const Row rows[] = {
        {"type_42_analog", 42, 1, 4, {16, 19, 20}},
        {"type_32_analog", 32, 2, 4, {16, 19, 20}},
        {"ip_channel_5_of_4", 42, 5, 4, {0, 1, 2, 3, 4, 16, 17, 19}},
        {"type_41", 41, 1, 4, {0, 1, 2, 3, 4, 16, 17, 18, 19, 21}},
        {"other", 90, 4, 4, {0, 1, 2, 3, 4}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const ResolutionLists lists = FixedLists(row.deviceType, row.channel, row.analog);
        ASSERT_TRUE(lists.main && lists.sub && lists.event);
        std::vector<int> codes;
        for (const ResolutionItem& item : *lists.main)
        {
            codes.push_back(item.code);
        }
        // Only the codes of the main list are spelled out per row. The event list must equal the
        // main list in names as well, and the sub list is the same pair for every row.
        EXPECT_EQ(codes, row.main);
        EXPECT_EQ(*lists.event, *lists.main);
        EXPECT_EQ(*lists.sub, (ResolutionList{{"CIF", 1}, {"QCIF", 2}}));
    }
    const ResolutionLists type42 = FixedLists(42, 1, 4);
    // The label adds the picture size to the name. The flag changes the height for one and the
    // same code: CIF has 288 lines with true and 240 with false.
    EXPECT_EQ(ResolutionLabel(type42.main->at(2), true), "XVGA(1280*960)");
    EXPECT_EQ(ResolutionLabel({"CIF", 1}, true), "CIF(352*288)");
    EXPECT_EQ(ResolutionLabel({"CIF", 1}, false), "CIF(352*240)");
}

// Rows shown and values written are decided separately and can differ. With an empty code list the
// encoding row is hidden but still written, and without an audio part nothing is shown while both
// writes take place. A main audio value of 255 removes the heading, the input row and the input
// write, but leaves the encoding.
TEST(QualityRulesTest, AudioRowsAndWrites)
{
    struct Row
    {
        const char* name;
        AudioVideoCompressInfo info;
        int deviceType;
        uint8_t mainAudio;
        bool heading, encoding, input;
        bool writeInput, writeEncoding, ignored;
    };
    AudioVideoCompressInfo none;
    // Built complete and then cut at one level, so the channel entries still exist below a part
    // that is marked absent. The rules must go by the mark and not by the entries.
    AudioVideoCompressInfo noAudioPart = AudioInfo(true, {1});
    noAudioPart.audioCompressInfo.bPresent = false;
    const Row rows[] = {
        {"both", AudioInfo(true, {1, 2}), 90, 0, true, true, true, true, true, false},
        {"no_record", none, 90, 0, false, false, false, false, false, false},
        {"no_audio_part", noAudioPart, 90, 0, false, false, false, true, true, false},
        {"main_without_audio", AudioInfo(true, {1}), 90, 255, false, true, false, false, true, false},
        {"encoding_only", AudioInfo(false, {6}), 90, 0, false, true, false, false, true, false},
        // Type 2301 with an input ability: the heading and no row; its encoding failure is ignored.
        {"pc_nvr", AudioInfo(true, {1}), 2301, 0, true, false, false, true, true, true},
        {"empty_codes_element", AudioInfo(true, {}), 90, 0, true, false, true, true, true, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const AudioRows rows = AudioRowsOf(row.info, row.deviceType, row.mainAudio);
        EXPECT_EQ(rows.heading, row.heading);
        EXPECT_EQ(rows.encoding, row.encoding);
        EXPECT_EQ(rows.input, row.input);
        const AudioWrites writes = AudioWritesOf(row.info, row.deviceType, row.mainAudio);
        EXPECT_EQ(writes.input, row.writeInput);
        EXPECT_EQ(writes.encoding, row.writeEncoding);
        EXPECT_EQ(writes.encodingFailureIgnored, row.ignored);
    }
    const auto items = AudioEncodingItems(AudioInfo(true, {6, 1}));
    // The size is asserted first because the next two lines index into the result.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_STREQ(items[0].text, "G711_U");
    EXPECT_STREQ(items[1].text, "G726");
}

// Traces a bitrate code to the storage of one day. For code 19 that is 1024 kbps * 86400 s / 8
// bits / 1024 / 1024 = 10.55, shown as 10.5G. Code 31 lies beyond the table and counts as 0.
TEST(QualityRulesTest, SizePerDay)
{
    struct Row
    {
        uint32_t code;
        const char* text;
    };
    // With the top bit set, the remaining bits hold the rate itself, in units of 1024 per kbps.
    // One kbps comes to about 0.01G and would round to 0.0G, but the expected text is 0.1G, so a
    // small rate is still told apart from none.
    const Row rows[] = {
        {0, "0.0G"},                           // 0 kbps
        {1, "0.2G"},                           // 16 kbps
        {19, "10.5G"},                         // 1024 kbps
        {23, "21.1G"},                         // 2048 kbps
        {31, "0.0G"},                          // beyond the table
        {0x80000000u | (1u << 10), "0.1G"},    // self-defined 1 kbps
        {0x80000000u | (5u << 10), "0.1G"},    // self-defined 5 kbps
        {0x80000000u | (100u << 10), "1.0G"},  // self-defined 100 kbps
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(SizePerDayText(StreamKbps(row.code, false, nullptr)), row.text);
    }
    EXPECT_EQ(SizePerDayText(2048), "21.1G");

    auto ability = Ability();
    EXPECT_EQ(StreamKbps(0, true, ability.get()), 0);
    AddList(ability.get(), 6, {{"1024", 19}});
    // The empty lists stand between and after the filled ones on purpose of the rule tested:
    // taking simply the last type-6 list would find no node, and taking the first would give 1024.
    AddList(ability.get(), 6, {});
    AddList(ability.get(), 6, {{"2048", 23}});
    AddList(ability.get(), 6, {});
    EXPECT_EQ(StreamKbps(0, true, ability.get()), 2048) << "the last non-empty type-6 list";
    EXPECT_EQ(StreamKbps(0, false, ability.get()), 0) << "only the event stream falls back";
    // A code other than 0 is looked up as usual, even for the event stream with an ability at
    // hand.
    EXPECT_EQ(StreamKbps(19, true, ability.get()), 1024);
}

// The check box lives in the top bit of the stream type: ticking turns 0x01 into 0x81, and
// unticking takes it back to 0x01. When the box is hidden or the mt4400 flag is set, the byte is
// returned as it came, whatever the box says.
TEST(QualityRulesTest, EventSwitchKeepsTheOtherBits)
{
    struct Row
    {
        const char* name;
        uint8_t type;
        bool visible, mt4400, checked;
        uint8_t written;
    };
    const Row rows[] = {
        {"tick", 0x01, true, false, true, 0x81},
        {"untick", 0x81, true, false, false, 0x01},
        {"hidden_keeps", 0x80, false, false, false, 0x80},
        {"mt4400_keeps", 0x01, true, true, true, 0x01},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EventStreamType(row.type, row.visible, row.mt4400, row.checked), row.written);
    }
    // With false as second argument the box is checked although the top bit is clear. With true
    // the bit decides, so 0x80 is checked and 0x01 is not.
    EXPECT_TRUE(EventBoxChecked(0x00, false));
    EXPECT_TRUE(EventBoxChecked(0x80, true));
    EXPECT_FALSE(EventBoxChecked(0x01, true));
}

// Each row changes one field of a working copy that starts equal to the device's. The stream type
// of the main stream, the video encoding of the sub stream and the audio encoding call for the
// notice; a resolution, a quality and the stream type of the event stream do not.
TEST(QualityRulesTest, RebootNoticeAndTexts)
{
    struct Row
    {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the rows capture nothing. A row
        // that needs a capture would not compile with this type.
        void (*change)(NET_KX_COMPRESSIONCFG_V30&, tagNET_KX_COMPRESSION_AUDIO&);
        bool reboot;
    };
    const Row rows[] = {
        {"nothing", [](NET_KX_COMPRESSIONCFG_V30&, tagNET_KX_COMPRESSION_AUDIO&) {}, false},
        {"main_stream_type",
         [](NET_KX_COMPRESSIONCFG_V30& c, tagNET_KX_COMPRESSION_AUDIO&) { c.struNormHighRecordPara.byStreamType = 1; },
         true},
        {"sub_encoding",
         [](NET_KX_COMPRESSIONCFG_V30& c, tagNET_KX_COMPRESSION_AUDIO&) { c.struNetPara.byVideoEncType = 7; }, true},
        {"audio_encoding", [](NET_KX_COMPRESSIONCFG_V30&, tagNET_KX_COMPRESSION_AUDIO& a) { a.byAudioEncType = 2; },
         true},
        {"resolution_only",
         [](NET_KX_COMPRESSIONCFG_V30& c, tagNET_KX_COMPRESSION_AUDIO&) { c.struNormHighRecordPara.byResolution = 3; },
         false},
        {"quality_only",
         [](NET_KX_COMPRESSIONCFG_V30& c, tagNET_KX_COMPRESSION_AUDIO&) { c.struNetPara.byPicQuality = 5; }, false},
        {"event_stream_type",
         [](NET_KX_COMPRESSIONCFG_V30& c, tagNET_KX_COMPRESSION_AUDIO&) { c.struEventRecordPara.byStreamType = 1; },
         false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        NET_KX_COMPRESSIONCFG_V30 device{};
        tagNET_KX_COMPRESSION_AUDIO deviceAudio{};
        NET_KX_COMPRESSIONCFG_V30 working = device;
        tagNET_KX_COMPRESSION_AUDIO workingAudio = deviceAudio;
        row.change(working, workingAudio);
        EXPECT_EQ(NeedsRebootNotice(working, device, workingAudio, deviceAudio), row.reboot);
    }
    EXPECT_EQ(SaveSuccessText(true), "Save successful. The parameters will take effect after rebooting device.");
    EXPECT_EQ(SaveSuccessText(false), "Save successful.");
    EXPECT_EQ(SaveFailedText("Cam 1 Cam 2 "), "Save failed! Failed Camera:Cam 1 Cam 2 ");
}

// The handle is decisive first: a status of an older request is ignored even if it reports
// success. With the right handle but another camera on the page, status 1 or 2 is only announced,
// while 3 is treated the same in both cases. Statuses other than 1 to 3 are ignored.
TEST(QualityRulesTest, AccessCameraStatuses)
{
    struct Row
    {
        const char* name;
        uint32_t status;
        bool handle, camera;
        AccessStatusAction action;
    };
    const Row rows[] = {
        {"in_progress", 3, true, true, AccessStatusAction::InProgress},
        {"succeeded", 1, true, true, AccessStatusAction::Applied},
        {"failed", 2, true, true, AccessStatusAction::Failed},
        {"zero", 0, true, true, AccessStatusAction::Ignore},
        {"other", 1002, true, true, AccessStatusAction::Ignore},
        {"older_handle", 1, false, true, AccessStatusAction::Ignore},
        {"camera_switched_succeeded", 1, true, false, AccessStatusAction::NoticeOnly},
        {"camera_switched_failed", 2, true, false, AccessStatusAction::NoticeOnly},
        {"camera_switched_progress", 3, true, false, AccessStatusAction::InProgress},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AccessStatusActionOf(row.status, row.handle, row.camera), row.action);
    }
    EXPECT_EQ(AccessStatusText(3), "Setting access camera info...");
    EXPECT_EQ(AccessStatusText(1), "Set access camera info succeed.");
    EXPECT_EQ(AccessStatusText(2), "Set access camera info failed.");
}
