// The capability records from document fixtures, each with and without the elements it reads.
#include <gtest/gtest.h>

#include <QDomDocument>

#include <functional>
#include <string>
#include <vector>

#include "CameraPara.h"
#include "CapabilityApp.h"

namespace {
using namespace Kestrel;

// The document without the first element of that name (anywhere in it).
QByteArray Without(const QByteArray& document, const QString& name)
{
    if (name.isEmpty())
    {
        return document;
    }
    QDomDocument dom;
    EXPECT_TRUE(static_cast<bool>(dom.setContent(document)));
    QDomElement element = dom.elementsByTagName(name).item(0).toElement();
    EXPECT_FALSE(element.isNull()) << name.toStdString();
    element.parentNode().removeChild(element);
    return dom.toByteArray(-1);
}

template <typename Record>
struct Row
{
    const char* without;  // element left out; empty: the whole fixture
    std::function<void(const Record&)> check;
};

template <typename Record>
void RunRows(const QByteArray& fixture, bool (*parse)(const QByteArray&, Record&), const std::vector<Row<Record>>& rows)
{
    for (const Row<Record>& row : rows)
    {
        SCOPED_TRACE(std::string("without ") + row.without);
        Record record;
        ASSERT_TRUE(parse(Without(fixture, QString::fromLatin1(row.without)), record));
        row.check(record);
    }
    // Nothing, another document, or one that does not parse: false and the defaults.
    for (const QByteArray& bad : {QByteArray(), QByteArray("<Other/>"), fixture.left(fixture.size() / 2)})
    {
        Record record;
        EXPECT_FALSE(parse(bad, record));
    }
}

TEST(CapabilityRecords, VideoPicAbility)
{
    const QByteArray fixture =
        "<VideoPicAbility version=\"2.0\"><channelNO>1</channelNO>"
        "<VideoInputEffect><mode opt=\"Mode1, Mode2\"/><bright min=\"1\" max=\"100\"/><contrast min=\"0\" max=\"90\"/>"
        "<saturation min=\"0\" max=\"80\"/><hue/><sharpness min=\"0\" max=\"15\"/><denoising min=\"0\" max=\"5\"/>"
        "</VideoInputEffect><OSD><OSDType opt=\"xx-xx-xxxxMDY,bogus,xxxx-xx-xxYMD,xxDxxMxxxxY\"/></OSD>"
        "<VideoLoss/></VideoPicAbility>";
    using R = VideoPicAbility;
    RunRows<R>(fixture, &CCapabilityApp::ParseVideoPicAbility,
               {{"",
                 [](const R& r) {
                     EXPECT_TRUE(r.bPresent);
                     EXPECT_TRUE(r.videoInputEffect.bPresent);
                     EXPECT_EQ((std::vector<std::string>{"Mode1", "Mode2"}), r.videoInputEffect.modes);
                     EXPECT_TRUE(r.videoInputEffect.bright.bPresent);
                     EXPECT_EQ(1, r.videoInputEffect.bright.nMin);
                     EXPECT_EQ(100, r.videoInputEffect.bright.nMax);
                     EXPECT_EQ(5, r.videoInputEffect.denoising.nMax);
                     EXPECT_TRUE(r.videoInputEffect.hue.bPresent);
                     EXPECT_EQ(0, r.videoInputEffect.hue.nMax);
                     EXPECT_TRUE(r.osd.bDateFormats);
                     EXPECT_EQ((std::vector<std::string>{"1", "0", "5"}), r.osd.dateFormats);
                     EXPECT_TRUE(r.bVideoLoss);
                 }},
                {"VideoInputEffect",
                 [](const R& r) {
                     EXPECT_TRUE(r.bPresent);
                     EXPECT_FALSE(r.videoInputEffect.bPresent);
                     EXPECT_TRUE(r.videoInputEffect.modes.empty());
                 }},
                {"mode", [](const R& r) { EXPECT_TRUE(r.videoInputEffect.modes.empty()); }},
                {"bright", [](const R& r) { EXPECT_FALSE(r.videoInputEffect.bright.bPresent); }},
                {"OSDType",
                 [](const R& r) {
                     EXPECT_TRUE(r.osd.bPresent);
                     EXPECT_FALSE(r.osd.bDateFormats);
                     EXPECT_TRUE(r.osd.dateFormats.empty());
                 }},
                {"OSD", [](const R& r) { EXPECT_FALSE(r.osd.bPresent); }},
                {"VideoLoss", [](const R& r) { EXPECT_FALSE(r.bVideoLoss); }}});
}

TEST(CapabilityRecords, JpegCaptureAbility)
{
    const QByteArray fixture =
        "<JpegCaptureAbility version=\"2.0\"><channelNO>1</channelNO><SchedCapture><TimingCap>"
        "<ResolutionEntry><Resolution>0</Resolution><Name>CIF</Name></ResolutionEntry>"
        "<ResolutionEntry><Resolution>2</Resolution><Name>4CIF</Name></ResolutionEntry>"
        "<intervalUnit>ms</intervalUnit><interval min=\"1000\" max=\"604800000\" opt=\"1000,2000,x,5000\"/>"
        "<RecorderDuration/><DayCapture/><TimeSlot/><HolidayDay/><HolidayTimeSlot/></TimingCap>"
        "<EventCap><ResolutionEntry><Resolution>1</Resolution><Name>QCIF</Name></ResolutionEntry>"
        "<intervalUnit>s</intervalUnit><interval/><capTimes min=\"1\" max=\"4\"/></EventCap></SchedCapture>"
        "</JpegCaptureAbility>";
    using R = JpegCaptureAbility;
    RunRows<R>(
        fixture, &CCapabilityApp::ParseJpegCaptureAbility,
        {{"",
          [](const R& r) {
              EXPECT_TRUE(r.bPresent);
              EXPECT_TRUE(r.bSchedCapture);
              const TimingCap& t = r.timingCap;
              EXPECT_TRUE(t.bPresent);
              ASSERT_EQ(2u, t.ResolutionList.size());
              EXPECT_EQ("4CIF", t.ResolutionList[1].name);
              EXPECT_EQ(2, t.ResolutionList[1].resolution);
              EXPECT_EQ("ms", t.intervalUnit);
              EXPECT_TRUE(t.interval.bPresent);
              EXPECT_EQ(1000, t.interval.nMin);
              EXPECT_EQ(604800000, t.interval.nMax);
              EXPECT_EQ((std::vector<int>{1000, 2000, 5000}), t.interval.vecOptions);
              EXPECT_TRUE(t.bRecorderDuration && t.bDayCapture && t.bTimeSlot && t.bHolidayDay && t.bHolidayTimeSlot);
              const EventCap& e = r.eventCap;
              EXPECT_TRUE(e.bPresent);
              ASSERT_EQ(1u, e.ResolutionList.size());
              EXPECT_TRUE(e.interval.bPresent);
              EXPECT_EQ(0, e.interval.nMin);
              EXPECT_EQ(0, e.interval.nMax);
              EXPECT_TRUE(e.capTimes.bPresent);
              EXPECT_EQ(4, e.capTimes.nMax);
          }},
         {"SchedCapture",
          [](const R& r) {
              EXPECT_TRUE(r.bPresent);
              EXPECT_FALSE(r.bSchedCapture);
              EXPECT_FALSE(r.timingCap.bPresent);
              EXPECT_FALSE(r.eventCap.bPresent);
          }},
         {"TimingCap",
          [](const R& r) {
              EXPECT_FALSE(r.timingCap.bPresent);
              EXPECT_TRUE(r.eventCap.bPresent);
          }},
         {"interval", [](const R& r) { EXPECT_FALSE(r.timingCap.interval.bPresent); }},
         {"RecorderDuration", [](const R& r) { EXPECT_FALSE(r.timingCap.bRecorderDuration); }},
         {"DayCapture", [](const R& r) { EXPECT_FALSE(r.timingCap.bDayCapture); }},
         {"TimeSlot", [](const R& r) { EXPECT_FALSE(r.timingCap.bTimeSlot); }},
         {"HolidayDay", [](const R& r) { EXPECT_FALSE(r.timingCap.bHolidayDay); }},
         {"HolidayTimeSlot", [](const R& r) { EXPECT_FALSE(r.timingCap.bHolidayTimeSlot); }},
         {"capTimes", [](const R& r) { EXPECT_FALSE(r.eventCap.capTimes.bPresent); }},
         {"EventCap", [](const R& r) {
              EXPECT_TRUE(r.timingCap.bPresent);
              EXPECT_FALSE(r.eventCap.bPresent);
          }}});
}

TEST(CapabilityRecords, ChannelInputAbility)
{
    const QByteArray fixture =
        "<ChannelInputAbility version=\"2.0\"><channelNO>2</channelNO>"
        "<RecordPlan><recorderDuration min=\"5\" max=\"30\"/></RecordPlan></ChannelInputAbility>";
    using R = ChannelInputAbility;
    RunRows<R>(fixture, &CCapabilityApp::ParseChannelInputAbility,
               {{"",
                 [](const R& r) {
                     EXPECT_TRUE(r.bPresent);
                     EXPECT_EQ(2, r.channelNO);
                     EXPECT_TRUE(r.recordPlan.bPresent);
                     EXPECT_TRUE(r.recordPlan.recorderDuration.bPresent);
                     EXPECT_EQ(0, r.recordPlan.recorderDuration.nMin) << "the minimum is always 0";
                     EXPECT_EQ(30, r.recordPlan.recorderDuration.nMax);
                 }},
                {"recorderDuration",
                 [](const R& r) {
                     EXPECT_TRUE(r.bPresent);
                     EXPECT_FALSE(r.recordPlan.bPresent);
                 }},
                {"channelNO", [](const R& r) {
                     EXPECT_TRUE(r.bPresent) << "the record plan alone";
                     EXPECT_TRUE(r.recordPlan.bPresent);
                 }}});
    ChannelInputAbility ability;
    ASSERT_TRUE(CCapabilityApp::ParseChannelInputAbility(
        "<ChannelInputAbility><RecordPlan><recorderDuration max=\"\"/></RecordPlan></ChannelInputAbility>", ability));
    EXPECT_EQ(60, ability.recordPlan.recorderDuration.nMax) << "an empty maximum";
    ASSERT_TRUE(CCapabilityApp::ParseChannelInputAbility("<ChannelInputAbility/>", ability));
    EXPECT_FALSE(ability.bPresent);
}

TEST(CapabilityRecords, AlarmAndBasicCapability)
{
    RunRows<AlarmAbility>(
        "<AlarmAbility version=\"2.0\"><ChannelList><ChannelEntry><channelNO>1</channelNO></ChannelEntry>"
        "<ChannelEntry><channelNO>3</channelNO></ChannelEntry></ChannelList></AlarmAbility>",
        &CCapabilityApp::ParseAlarmAbility,
        {{"",
          [](const AlarmAbility& r) {
              EXPECT_TRUE(r.bPresent);
              ASSERT_EQ(2u, r.ChannelList.size());
              EXPECT_EQ(3, r.ChannelList[1].channelNO);
          }},
         {"ChannelList", [](const AlarmAbility& r) { EXPECT_FALSE(r.bPresent); }}});

    RunRows<BasicCapability>(
        "<BasicCapability version=\"2.0\"><SoftwareCapability><RedundancyRecord>true</RedundancyRecord>"
        "<UploadFTP>1</UploadFTP></SoftwareCapability></BasicCapability>",
        &CCapabilityApp::ParseBasicCapability,
        {{"",
          [](const BasicCapability& r) {
              EXPECT_TRUE(r.bPresent);
              EXPECT_TRUE(r.softwareCapability.bPresent);
              EXPECT_TRUE(r.softwareCapability.RedundancyRecord);
              EXPECT_EQ(1, r.softwareCapability.UploadFTP);
          }},
         {"RedundancyRecord", [](const BasicCapability& r) { EXPECT_FALSE(r.softwareCapability.RedundancyRecord); }},
         {"UploadFTP", [](const BasicCapability& r) { EXPECT_EQ(0, r.softwareCapability.UploadFTP); }},
         {"SoftwareCapability", [](const BasicCapability& r) {
              EXPECT_TRUE(r.bPresent);
              EXPECT_FALSE(r.softwareCapability.bPresent);
          }}});
}

TEST(CapabilityRecords, AudioVideoCompressInfo)
{
    const QByteArray fixture =
        "<AudioVideoCompressInfo version=\"2.0\">"
        "<AudioCompressInfo><Audio><ChannelEntry><channelNO>1</channelNO><AudioInType opt=\"0,1\"/></ChannelEntry>"
        "</Audio><VoiceTalk><ChannelEntry><channelNO>1</channelNO><VoiceTalkEncodeType>1,2</VoiceTalkEncodeType>"
        "</ChannelEntry></VoiceTalk></AudioCompressInfo>"
        "<VideoCompressInfo><ChannelList><ChannelEntry><channelNO>1</channelNO>"
        "<MainChannel><VideoEncodeType>1</VideoEncodeType><VideoEncodeEfficiency>0,1,2</VideoEncodeEfficiency>"
        "<VideoResolutionList><VideoResolutionEntry><Index>19</Index><Name>HD720P</Name>"
        "<VideoFrameRate>1,5,25</VideoFrameRate><VideoBitrate><Min>32</Min><Max>8192</Max></VideoBitrate>"
        "</VideoResolutionEntry></VideoResolutionList><VideoBitrate><Range>5,10</Range></VideoBitrate>"
        "<IntervalBPFrame>0,2</IntervalBPFrame><VideoCabac/></MainChannel>"
        "<SubChannelList><SubChannelEntry><VideoResolutionList><VideoResolutionEntry><Index>1</Index>"
        "<Name>CIF</Name></VideoResolutionEntry></VideoResolutionList></SubChannelEntry></SubChannelList>"
        "<EventChannel><VideoResolutionList/></EventChannel>"
        "</ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";
    using R = AudioVideoCompressInfo;
    auto main = [](const R& r) -> const MainChannel& { return r.videoCompressInfo.ChannelList.at(0).mainChannel; };
    RunRows<R>(
        fixture, &CCapabilityApp::ParseAudioVideoCompressInfo,
        {{"",
          [main](const R& r) {
              EXPECT_TRUE(r.bPresent);
              const AudioCompressInfo& a = r.audioCompressInfo;
              EXPECT_TRUE(a.bPresent && a.Audio.bPresent && a.VoiceTalk.bPresent);
              ASSERT_EQ(1u, a.Audio.entries.size());
              EXPECT_TRUE(a.Audio.entries[0].bAudioInType);
              EXPECT_EQ((std::vector<int>{1, 2}), a.VoiceTalk.entries.at(0).VoiceTalkEncodeType.vecValues);
              ASSERT_TRUE(r.videoCompressInfo.bPresent);
              ASSERT_EQ(1u, r.videoCompressInfo.ChannelList.size());
              const MainChannel& m = main(r);
              EXPECT_TRUE(m.bPresent);
              EXPECT_EQ((std::vector<int>{0, 1, 2}), m.VideoEncodeEfficiency.vecValues);
              ASSERT_EQ(1u, m.VideoResolutionList.size());
              EXPECT_EQ(19, m.VideoResolutionList[0].Index);
              EXPECT_EQ("HD720P", m.VideoResolutionList[0].Name);
              EXPECT_EQ((std::vector<int>{1, 5, 25}), m.VideoResolutionList[0].vecFrameRates);
              EXPECT_TRUE(m.VideoResolutionList[0].VideoBitrate.minMax.bPresent);
              EXPECT_EQ(8192, m.VideoResolutionList[0].VideoBitrate.minMax.nMax);
              // The entry's frame rates are not the channel's.
              EXPECT_FALSE(m.VideoFrameRate.bPresent);
              EXPECT_FALSE(m.VideoBitrate.minMax.bPresent);
              EXPECT_EQ((std::vector<int>{5, 10}), m.VideoBitrate.range.vecValues);
              EXPECT_EQ((std::vector<int>{0, 2}), m.IntervalBPFrame.vecValues);
              EXPECT_TRUE(m.bVideoCabac);
              const ChannelEntryOfVCI& c = r.videoCompressInfo.ChannelList[0];
              ASSERT_EQ(1u, c.SubChannelList.size());
              EXPECT_EQ("CIF", c.SubChannelList[0].VideoResolutionList.at(0).Name);
              EXPECT_TRUE(c.EventChannel.bPresent);
          }},
         {"AudioInType", [](const R& r) { EXPECT_FALSE(r.audioCompressInfo.Audio.entries.at(0).bAudioInType); }},
         {"VoiceTalkEncodeType",
          [](const R& r) { EXPECT_FALSE(r.audioCompressInfo.VoiceTalk.entries.at(0).VoiceTalkEncodeType.bPresent); }},
         {"AudioCompressInfo", [](const R& r) { EXPECT_FALSE(r.audioCompressInfo.bPresent); }},
         {"Index", [main](const R& r) { EXPECT_EQ(-1, main(r).VideoResolutionList.at(0).Index); }},
         {"VideoCabac", [main](const R& r) { EXPECT_FALSE(main(r).bVideoCabac); }},
         {"Range", [main](const R& r) { EXPECT_FALSE(main(r).VideoBitrate.range.bPresent); }},
         {"SubChannelList",
          [](const R& r) { EXPECT_TRUE(r.videoCompressInfo.ChannelList.at(0).SubChannelList.empty()); }},
         {"EventChannel",
          [](const R& r) { EXPECT_FALSE(r.videoCompressInfo.ChannelList.at(0).EventChannel.bPresent); }},
         {"MainChannel", [main](const R& r) { EXPECT_FALSE(main(r).bPresent); }},
         {"VideoCompressInfo", [](const R& r) {
              EXPECT_TRUE(r.bPresent);
              EXPECT_FALSE(r.videoCompressInfo.bPresent);
              EXPECT_TRUE(r.videoCompressInfo.ChannelList.empty());
          }}});
}

TEST(CapabilityRecords, CameraPara)
{
    struct Case
    {
        const char* name;
        const char* document;
        bool present;
        size_t abilities;
    };
    const Case cases[] = {
        {"two_parameters",
         "<CameraPara><ChannelList><ChannelEntry><channelNO>4</channelNO><Brightness/><Contrast/></ChannelEntry>"
         "</ChannelList></CameraPara>",
         true, 2},
        {"no_channel", "<CameraPara><ChannelList/></CameraPara>", false, 0},
        {"empty", "", false, 0},
        {"does_not_parse", "<CameraPara><ChannelList>", false, 0},
        {"other_document", "<VideoPicAbility><ChannelEntry/></VideoPicAbility>", false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CameraPara para{std::string(c.document)};
        EXPECT_EQ(c.present, para.bPresent);
        EXPECT_EQ(c.document, para.GetDocument());
        if (c.present)
        {
            ASSERT_EQ(1u, para.GetChannels().size());
            EXPECT_EQ(4, para.GetChannels()[0].channelNo);
            EXPECT_EQ(c.abilities, para.GetChannels()[0].abilities.size());
        }
    }
}
}  // namespace
