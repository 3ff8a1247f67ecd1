// Record, label, motion, event and picture searches against the emulator.

#include <set>

#include "NetSdkRecordFixture.h"

using netsdktest::Field;
using netsdktest::FromSdkTime;
using netsdktest::ToSdkTime;

class RecordSearchTest : public netsdktest::RecordFixture
{
};

TEST_F(RecordSearchTest, DayWithGapsListsTheFilesOfTheIndex)
{
    int32_t last = 0;
    auto files = FindFiles(m_user, FileCondition(1, m_yesterday, m_today), &last);
    EXPECT_EQ(last, NET_KX_FIND_NOMORE);
    auto expected = Index().Files("", 1, m_yesterday, m_today, m_now);
    ASSERT_EQ(files.size(), expected.size());
    ASSERT_GT(files.size(), 100u);
    int gaps = 0;
    std::set<uint32_t> perSecond;
    for (size_t i = 0; i < files.size(); ++i)
    {
        const auto& f = files[i];
        EXPECT_EQ(Field(f.sFileName, sizeof(f.sFileName)), devsim::RecordingName(1, expected[i].begin));
        const int64_t begin = FromSdkTime(f.struStartTime);
        const int64_t end = FromSdkTime(f.struStopTime);
        EXPECT_EQ(begin, expected[i].begin);
        EXPECT_EQ(end, expected[i].end);
        EXPECT_EQ(f.byFileType, expected[i].type);
        EXPECT_EQ(f.byLocked, expected[i].locked ? 1 : 0);
        EXPECT_EQ(f.sCardNum[0], 0);
        EXPECT_LE(end - begin, 60);
        // Every file's size is its stream: the header and the same bytes for each second.
        ASSERT_GT(f.dwFileSize, 40u);
        EXPECT_EQ((f.dwFileSize - 40) % (end - begin), 0u);
        perSecond.insert(static_cast<uint32_t>((f.dwFileSize - 40) / (end - begin)));
        if (i > 0 && begin > FromSdkTime(files[i - 1].struStopTime))
        {
            ++gaps;
        }
    }
    EXPECT_EQ(perSecond.size(), 1u);
    EXPECT_GE(gaps, 1);
}

TEST_F(RecordSearchTest, StillSearchingComesFirstOnASlowDevice)
{
    int32_t user = Login("slow");
    ASSERT_GE(user, 0);
    NET_KX_FILECOND c = FileCondition(1, m_yesterday, m_yesterday + 3600);
    int32_t handle = NET_KX_FindFile_V30(user, &c);
    ASSERT_GE(handle, 0);
    NET_KX_FINDDATA_V30 r{};
    EXPECT_EQ(NET_KX_FindNextFile_V30(handle, &r), NET_KX_FIND_BUSY);
    int32_t last = 0;
    int busy = 0;
    auto files = Drain<NET_KX_FINDDATA_V30>(handle, NET_KX_FindNextFile_V30, &last, &busy);
    EXPECT_EQ(last, NET_KX_FIND_NOMORE);
    EXPECT_FALSE(files.empty());
    EXPECT_EQ(NET_KX_FindClose_V30(handle), 1);
}

TEST_F(RecordSearchTest, APassEndsAt4000AndTheNextGoesOnFromTheLastEnd)
{
    const int64_t begin = Index().IndexBegin();
    auto expected = Index().Files("", 2, begin, m_today, m_now);
    ASSERT_GT(expected.size(), 4000u);
    int32_t last = 0;
    auto first = FindFiles(m_user, FileCondition(2, begin, m_today), &last);
    ASSERT_EQ(first.size(), 4000u);
    EXPECT_EQ(last, NET_KX_FIND_NOMORE);
    auto second = FindFiles(m_user, FileCondition(2, FromSdkTime(first.back().struStopTime), m_today), &last);
    EXPECT_EQ(first.size() + second.size(), expected.size());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(FromSdkTime(second.front().struStartTime), expected[4000].begin);
}

TEST_F(RecordSearchTest, ConditionsFilterAndBadOnesAreRefused)
{
    int32_t last = 0;
    NET_KX_FILECOND motion = FileCondition(1, m_yesterday, m_today);
    motion.dwFileType = 1;
    for (const auto& f : FindFiles(m_user, motion, &last))
    {
        EXPECT_EQ(f.byFileType, 1);
    }
    NET_KX_FILECOND locked = FileCondition(1, m_yesterday, m_today);
    locked.dwIsLocked = 1;
    for (const auto& f : FindFiles(m_user, locked, &last))
    {
        EXPECT_EQ(f.byLocked, 1);
    }
    NET_KX_FILECOND card = FileCondition(1, m_yesterday, m_today);
    card.dwUseCardNo = 1;
    memcpy(card.sCardNumber, "4711", 4);
    EXPECT_TRUE(FindFiles(m_user, card, &last).empty());
    EXPECT_EQ(last, NET_KX_FIND_NOMORE);

    struct Case
    {
        const char* name;
        int channel;
        int64_t begin;
        int64_t end;
        uint32_t error;
    };
    const Case cases[] = {
        {"no_such_channel", 9, m_yesterday, m_today, NET_KX_CHANNEL_ERROR},
        {"begin_equals_end", 1, m_yesterday, m_yesterday, NET_KX_PARAMETER_ERROR},
        {"begin_after_end", 1, m_today, m_yesterday, NET_KX_PARAMETER_ERROR},
    };
    for (const Case& c : cases)
    {
        NET_KX_FILECOND condition = FileCondition(c.channel, c.begin, c.end);
        EXPECT_EQ(NET_KX_FindFile_V30(m_user, &condition), -1) << c.name;
        EXPECT_EQ(NET_KX_GetLastError(), c.error) << c.name;
    }
    NET_KX_FINDDATA_V30 r{};
    EXPECT_EQ(NET_KX_FindNextFile_V30(12345, &r), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_ORDER_ERROR));
    NET_KX_FILECOND c = FileCondition(1, m_yesterday, m_today);
    int32_t handle = NET_KX_FindFile_V30(m_user, &c);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(NET_KX_StopFindLabel(handle), 0);  // not a label search
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_ORDER_ERROR));
    NET_KX_FINDLABEL_DATA label{};
    EXPECT_EQ(NET_KX_FindNextLabel(handle, &label), -1);
    EXPECT_EQ(NET_KX_FindClose_V30(handle), 1);
    EXPECT_EQ(NET_KX_FindClose_V30(handle), 0);
    EXPECT_EQ(m_device->OpenSearches(), 0);
}

TEST_F(RecordSearchTest, ABrokenLinkFailsTheSearch)
{
    NET_KX_FILECOND c = FileCondition(1, m_yesterday, m_today);
    int32_t handle = NET_KX_FindFile_V30(m_user, &c);
    ASSERT_GE(handle, 0);
    NET_KX_FINDDATA_V30 r{};
    ASSERT_EQ(NET_KX_FindNextFile_V30(handle, &r), NET_KX_FIND_ITEM);  // the first batch is here
    m_sim.DropConnections("rec", true, false);
    int32_t code = NET_KX_FIND_ITEM;
    for (int i = 0; i < 1000 && code == NET_KX_FIND_ITEM; ++i)
    {
        code = NET_KX_FindNextFile_V30(handle, &r);
    }
    EXPECT_EQ(code, NET_KX_FIND_FAILED);
    EXPECT_NE(NET_KX_GetLastError(), 0u);
    EXPECT_EQ(NET_KX_FindNextFile_V30(handle, &r), NET_KX_FIND_FAILED);
    EXPECT_EQ(NET_KX_FindClose_V30(handle), 1);
}

TEST_F(RecordSearchTest, PcNvrListsACameraByItsIdentity)
{
    int32_t user = Login("pcnvr");
    ASSERT_GE(user, 0);
    NET_KX_FIND_FILE_PCNVR c{};
    c.dwSize = sizeof(c);
    memcpy(c.struIP.sIpV4, "127.0.0.1", 9);
    c.wPort = 8000;
    memcpy(c.sIdentifier, "CAM-0042", 8);
    c.lChannel = 1;
    c.dwFileType = 0xFF;
    c.dwIsLocked = 0xFF;
    // Up to 03:00 yesterday: three hours on most days, four on a day of 25 hours.
    kxwire::LocalFields three;
    ASSERT_TRUE(kxwire::SecondsToLocal(m_yesterday, &three));
    three.hour = 3;
    const int64_t until = kxwire::LocalToSeconds(three);
    c.struStartTime = ToSdkTime(m_yesterday);
    c.struStopTime = ToSdkTime(until);
    int32_t handle = NET_KX_FindFile_PCNVR(user, &c);
    ASSERT_GE(handle, 0) << NET_KX_GetLastError();
    int32_t last = 0;
    auto files = Drain<NET_KX_FINDDATA_PCNVR>(handle, NET_KX_FindNextFile_PCNVR, &last);
    EXPECT_EQ(last, NET_KX_FIND_NOMORE);
    auto expected = m_sim.Find("pcnvr")->Recordings().Files("CAM-0042", 1, m_yesterday, until, m_now);
    ASSERT_EQ(files.size(), expected.size());
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(FromSdkTime(files[0].struStartTime), expected[0].begin);
    EXPECT_EQ(NET_KX_FindClose_V30(handle), 0);  // not a file search of this kind
    EXPECT_EQ(NET_KX_FindClose_PCNVR(handle), 1);

    c.dwSize = 100;
    EXPECT_EQ(NET_KX_FindFile_PCNVR(user, &c), -1);
    c.dwSize = sizeof(c);
    EXPECT_EQ(NET_KX_FindFile_PCNVR(m_user, &c), -1);  // the DVR is no PC-NVR
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NOSUPPORT));
}

// ---- Labels ------------------------------------------------------------------------------------
class LabelTest : public netsdktest::RecordFixture
{
protected:
    std::vector<NET_KX_FINDLABEL_DATA> FindLabels(int64_t begin, int64_t end, const char* filter = "")
    {
        NET_KX_FIND_LABEL c{};
        c.dwSize = sizeof(c);
        c.lChannel = 1;
        c.struStartTime = ToSdkTime(begin);
        c.struStopTime = ToSdkTime(end);
        memcpy(c.sLabelName, filter, strlen(filter));
        int32_t handle = NET_KX_FindRecordLabel(m_user, &c);
        EXPECT_GE(handle, 0) << NET_KX_GetLastError();
        int32_t last = 0;
        auto labels = Drain<NET_KX_FINDLABEL_DATA>(handle, NET_KX_FindNextLabel, &last);
        EXPECT_EQ(last, NET_KX_FIND_NOMORE);
        EXPECT_EQ(NET_KX_StopFindLabel(handle), 1);
        return labels;
    }
};

TEST_F(LabelTest, LabelsAreFoundInsertedRenamedAndDeleted)
{
    const auto generated = Index().Labels(1, Index().IndexBegin(), m_today, m_now);
    ASSERT_FALSE(generated.empty());
    auto found = FindLabels(Index().IndexBegin(), m_today);
    ASSERT_EQ(found.size(), generated.size());
    for (size_t i = 0; i < found.size(); ++i)
    {
        EXPECT_EQ(Field(found[i].sLabelName, 40), generated[i].name);
        EXPECT_EQ(FromSdkTime(found[i].struTimeLabel), generated[i].time);
    }

    // A label goes to the recording the playback plays, at a time within its span.
    auto files = Index().Files("", 1, m_yesterday, m_today, m_now);
    ASSERT_FALSE(files.empty());
    const devsim::RecFile file = files[files.size() / 2];
    NET_KX_TIME start = ToSdkTime(file.begin);
    NET_KX_TIME stop = ToSdkTime(file.end);
    int32_t play = NET_KX_PlayBackByTime(m_user, 1, &start, &stop, nullptr);
    ASSERT_GE(play, 0) << NET_KX_GetLastError();
    NET_KX_RECORD_LABEL label{};
    label.dwSize = sizeof(label);
    label.struTimeLabel = ToSdkTime(file.begin + 5);
    memcpy(label.sLabelName, "Door opened", 11);
    NET_KX_LABEL_IDENTIFY id{};
    ASSERT_EQ(NET_KX_InsertRecordLabel(play, &label, &id), 1) << NET_KX_GetLastError();
    EXPECT_NE(id.sLabelIdentify[0], 0);
    NET_KX_RECORD_LABEL quick{};
    quick.dwSize = sizeof(quick);
    quick.struTimeLabel = ToSdkTime(file.begin + 7);
    quick.byQuickAdd = 1;
    NET_KX_LABEL_IDENTIFY quickId{};
    ASSERT_EQ(NET_KX_InsertRecordLabel(play, &quick, &quickId), 1);
    NET_KX_RECORD_LABEL outside = label;
    outside.struTimeLabel = ToSdkTime(file.end + 5);
    NET_KX_LABEL_IDENTIFY unused{};
    EXPECT_EQ(NET_KX_InsertRecordLabel(play, &outside, &unused), 0);
    EXPECT_EQ(NET_KX_InsertRecordLabel(4711, &label, &unused), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_ORDER_ERROR));
    EXPECT_EQ(NET_KX_StopPlayBack(play), 1);

    auto added = FindLabels(file.begin, file.end);
    ASSERT_GE(added.size(), 2u);
    std::set<std::string> names;
    for (const auto& l : added)
    {
        names.insert(Field(l.sLabelName, 40));
    }
    EXPECT_TRUE(names.count("Door opened") && names.count("TAG"));
    EXPECT_EQ(FindLabels(file.begin, file.end, "Door").size(), 1u);

    NET_KX_MOD_LABEL_PARAM rename{};
    rename.struLabelId = id;
    memcpy(rename.sLabelName, "Door closed", 11);
    ASSERT_EQ(NET_KX_ModifyRecordLabel(m_user, &rename), 1) << NET_KX_GetLastError();
    auto renamed = FindLabels(file.begin, file.end, "Door");
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(Field(renamed[0].sLabelName, 40), "Door closed");

    NET_KX_DEL_LABEL_PARAM del{};
    del.dwSize = sizeof(del);
    del.byMode = 1;
    del.wLabelNum = 1;
    del.struLabelId[0] = id;
    ASSERT_EQ(NET_KX_DelRecordLabel(m_user, &del), 1);
    EXPECT_TRUE(FindLabels(file.begin, file.end, "Door").empty());
    EXPECT_EQ(NET_KX_DelRecordLabel(m_user, &del), 0);  // gone already
    EXPECT_EQ(NET_KX_ModifyRecordLabel(m_user, &rename), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_OPERATION_FAILED));
}

// ---- Motion search -----------------------------------------------------------------------------
TEST_F(RecordSearchTest, MotionHitsLieInTheDrawnArea)
{
    auto events = Index().Motion(1, m_yesterday, m_today, m_now);
    ASSERT_GE(events.size(), 4u);
    auto search = [&](const std::vector<std::array<int, 4>>& areas, uint8_t sensitivity, int32_t* handle) {
        NET_KX_SMART_SEARCH_PARAM p{};
        p.byChan = 1;
        p.struStartTime = ToSdkTime(m_yesterday);
        p.struEndTime = ToSdkTime(m_today);
        p.bySensitivity = sensitivity;
        for (const auto& a : areas)
        {
            for (int row = a[0]; row < a[2]; ++row)
            {
                for (int column = a[1]; column < a[3]; ++column)
                {
                    p.byMotionScope[row][column] = 1;
                }
            }
        }
        *handle = NET_KX_SmartSearch(m_user, &p);
        std::vector<NET_KX_SMART_SEARCH_RET> hits;
        if (*handle >= 0)
        {
            int32_t last = 0;
            hits = Drain<NET_KX_SMART_SEARCH_RET>(*handle, NET_KX_SearchNextInfo, &last);
            EXPECT_EQ(last, NET_KX_FIND_NOMORE);
            EXPECT_EQ(NET_KX_StopSearch(*handle), 1);
        }
        return hits;
    };
    int32_t handle = -1;
    EXPECT_EQ(search({{0, 0, 64, 96}}, 2, &handle).size(), events.size());
    EXPECT_TRUE(search({}, 2, &handle).empty());
    // The area of one event finds it, and only events that moved there.
    const devsim::MotionEvent& one = events[events.size() / 2];
    auto hits = search({{one.top, one.left, one.bottom, one.right}}, 3, &handle);
    bool foundIt = false;
    for (const auto& h : hits)
    {
        const int64_t begin = FromSdkTime(h.struStartTime);
        foundIt = foundIt || begin == one.begin;
        bool overlaps = false;
        for (const auto& e : events)
        {
            overlaps = overlaps || (e.begin == begin && e.top < one.bottom && one.top < e.bottom &&
                                    e.left < one.right && one.left < e.right);
        }
        EXPECT_TRUE(overlaps);
    }
    EXPECT_TRUE(foundIt);
    EXPECT_LT(hits.size(), events.size());
    for (uint8_t bad : {0, 4})
    {
        EXPECT_TRUE(search({{0, 0, 64, 96}}, bad, &handle).empty());
        EXPECT_EQ(handle, -1);
        EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
    }
}

// ---- Events ------------------------------------------------------------------------------------
TEST_F(RecordSearchTest, EventsCarryTheChannelsThatRecordedThem)
{
    auto run = [&](NET_KX_SEARCH_EVENT_PARAM p) {
        int32_t handle = NET_KX_FindFileByEvent(m_user, &p);
        EXPECT_GE(handle, 0) << NET_KX_GetLastError();
        int32_t last = 0;
        auto events = Drain<NET_KX_SEARCH_EVENT_RET>(handle, NET_KX_FindNextEvent, &last);
        EXPECT_EQ(last, NET_KX_FIND_NOMORE);
        EXPECT_EQ(NET_KX_FindClose_V30(handle), 1);  // the event search closes like a file search
        return events;
    };
    // Motion of channels 1 and 2: each event under its own channel, in time order.
    NET_KX_SEARCH_EVENT_PARAM motion{};
    motion.wMajorType = 0;
    motion.wMinorType = 0xFFFF;
    motion.struStartTime = ToSdkTime(m_yesterday);
    motion.struEndTime = ToSdkTime(m_today);
    motion.uSeniorParam.struMotionParam.byMotDetChanNo[0] = 1;
    motion.uSeniorParam.struMotionParam.byMotDetChanNo[1] = 1;
    auto events = run(motion);
    EXPECT_EQ(events.size(), Index().Motion(1, m_yesterday, m_today, m_now).size() +
                                 Index().Motion(2, m_yesterday, m_today, m_now).size());
    for (size_t i = 0; i < events.size(); ++i)
    {
        EXPECT_EQ(events[i].byChan[0] + events[i].byChan[1], 1);
        if (i > 0)
        {
            EXPECT_LE(FromSdkTime(events[i - 1].struStartTime), FromSdkTime(events[i].struStartTime));
        }
    }

    // Alarm input 0 records on channels 1 and 2; a search that begins inside an event still returns it.
    auto alarms = Index().Alarms(0, m_yesterday, m_today, m_now);
    ASSERT_FALSE(alarms.empty());
    NET_KX_SEARCH_EVENT_PARAM alarm{};
    alarm.wMajorType = 1;
    alarm.wMinorType = 0xFFFF;
    alarm.struStartTime = ToSdkTime(alarms[0].begin + 1);
    alarm.struEndTime = ToSdkTime(m_today);
    alarm.uSeniorParam.struAlarmParam.byAlarmInNo[0] = 1;
    auto found = run(alarm);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(FromSdkTime(found[0].struStartTime), alarms[0].begin);
    for (const auto& e : found)
    {
        EXPECT_EQ(e.wMajorType, 1);
        EXPECT_EQ(e.dwAlarmInNo, 0u);
        EXPECT_EQ(e.byChan[0], 1);
        EXPECT_EQ(e.byChan[1], 1);
    }
}

// ---- Pictures ----------------------------------------------------------------------------------
TEST_F(RecordSearchTest, PicturesAreJpegsOfTheStatedSize)
{
    devsim::RecPicture hostile;
    hostile.channel = 1;
    hostile.time = m_yesterday + 3600;
    hostile.type = 1;
    hostile.name = "../../etc/passwd\\x";
    hostile.statedSize = 0x7FFFFFF0u;
    Index().InjectPicture(hostile);

    NET_KX_FIND_PICTURE_PARAM p{};
    p.dwSize = sizeof(p);
    p.lChannel = 1;
    p.byFileType = 0xFF;
    p.struStartTime = ToSdkTime(m_yesterday);
    p.struStopTime = ToSdkTime(m_today);
    int32_t handle = NET_KX_FindPicture(m_user, &p);
    ASSERT_GE(handle, 0) << NET_KX_GetLastError();
    int32_t last = 0;
    auto pictures = Drain<NET_KX_FIND_PICTURE>(handle, NET_KX_FindNextPicture, &last);
    EXPECT_EQ(last, NET_KX_FIND_NOMORE);
    EXPECT_EQ(NET_KX_CloseFindPicture(handle), 1);
    auto expected = Index().Pictures(1, m_yesterday, m_today, m_now);
    ASSERT_EQ(pictures.size(), expected.size());
    ASSERT_GT(pictures.size(), 100u);

    std::vector<char> buffer(1 << 20);
    bool sawHostile = false;
    for (size_t i = 0; i < pictures.size(); i += 37)
    {
        const std::string name = Field(pictures[i].sFileName, 64);
        EXPECT_EQ(name, expected[i].name);
        uint32_t returned = 0;
        ASSERT_EQ(
            NET_KX_GetPicture_V30(m_user, name.c_str(), buffer.data(), static_cast<uint32_t>(buffer.size()), &returned),
            1)
            << name;
        EXPECT_EQ(static_cast<uint8_t>(buffer[0]), 0xFF);
        EXPECT_EQ(static_cast<uint8_t>(buffer[1]), 0xD8);
        EXPECT_EQ(returned, pictures[i].dwFileSize);
    }
    for (const auto& picture : pictures)
    {
        if (Field(picture.sFileName, 64) == hostile.name)
        {
            sawHostile = true;
            EXPECT_EQ(picture.dwFileSize, hostile.statedSize);  // the device's word, not checked here
            uint32_t returned = 0;
            ASSERT_EQ(NET_KX_GetPicture_V30(m_user, hostile.name.c_str(), buffer.data(),
                                            static_cast<uint32_t>(buffer.size()), &returned),
                      1);
            EXPECT_LT(returned, 100000u);
        }
    }
    EXPECT_TRUE(sawHostile);
    uint32_t returned = 0;
    const std::string first = Field(pictures[0].sFileName, 64);
    EXPECT_EQ(NET_KX_GetPicture_V30(m_user, first.c_str(), buffer.data(), 16, &returned), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
    EXPECT_EQ(NET_KX_GetPicture_V30(m_user, "P001_nothing", buffer.data(), 1024, &returned), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_OPERATION_FAILED));
}
