#include "StreamConfigAlarmRules.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "IPAlarmName.h"

namespace KestrelStreamConfig {
namespace {
constexpr uint32_t kShownBits =
    NET_KX_LINK_MONITOR | NET_KX_LINK_AUDIO | NET_KX_LINK_CENTER | NET_KX_LINK_ALARMOUT | NET_KX_LINK_EMAIL;
constexpr int kIpChannels = 64;
constexpr uint8_t kSensitivityOff = 255;

bool Checked(int index, const uint8_t* bytes, size_t count)
{
    return bytes != nullptr && index >= 0 && static_cast<size_t>(index) < count && bytes[index] != 0;
}

QString Numbered(const QString& prefix, int number)
{
    return prefix + QString::asprintf("%02d", number);
}

int DeviceOfChannel(const NET_KX_STREAM_MODE& mode)
{
    return mode.byIPID + (mode.byIPIDHigh << 8);
}
}  // namespace

LinkageBoxes LinkageBoxesOf(uint32_t flags)
{
    LinkageBoxes boxes;
    boxes.monitor = (flags & NET_KX_LINK_MONITOR) != 0;
    boxes.audio = (flags & NET_KX_LINK_AUDIO) != 0;
    boxes.center = (flags & NET_KX_LINK_CENTER) != 0;
    boxes.alarmOut = (flags & NET_KX_LINK_ALARMOUT) != 0;
    boxes.email = (flags & NET_KX_LINK_EMAIL) != 0;
    boxes.ftp = (flags & NET_KX_LINK_FTP) != 0;
    return boxes;
}

uint32_t ManagedLinkageBits(const LinkageScope& scope)
{
    return kShownBits | (scope.ftpOffered ? NET_KX_LINK_FTP : 0u);
}

uint32_t CollectLinkageFlags(uint32_t read, const LinkageBoxes& boxes, const LinkageScope& scope)
{
    uint32_t chosen = 0;
    chosen |= boxes.monitor && !scope.monitorForcedOff ? NET_KX_LINK_MONITOR : 0u;
    chosen |= boxes.audio ? NET_KX_LINK_AUDIO : 0u;
    chosen |= boxes.center ? NET_KX_LINK_CENTER : 0u;
    chosen |= boxes.alarmOut ? NET_KX_LINK_ALARMOUT : 0u;
    chosen |= boxes.email ? NET_KX_LINK_EMAIL : 0u;
    chosen |= boxes.ftp && scope.ftpOffered ? NET_KX_LINK_FTP : 0u;
    return (read & ~ManagedLinkageBits(scope)) | chosen;
}

bool FtpBoxOffered(bool softwareCapabilityRead, bool uploadFtp, bool snapshotLinkage)
{
    return softwareCapabilityRead ? uploadFtp : snapshotLinkage;
}

std::vector<CheckRow> AlarmOutputRowsOf(const AlarmOutputSource& source, const uint8_t* trigger, size_t triggerCount)
{
    std::vector<CheckRow> rows;
    if (source.analog != nullptr)
    {
        for (int k = 0; k < kAnalogAlarmOuts; ++k)
        {
            if (source.analog[k].dwSize != 0)
            {
                rows.push_back({QStringLiteral("A->%1").arg(k + 1), k, Checked(k, trigger, triggerCount)});
            }
        }
    }
    if (source.ip == nullptr)
    {
        return rows;
    }
    for (int j = 0; j < kIpAlarmOuts; ++j)
    {
        const NET_KX_IPALARMOUTINFO& out = source.ip->struIPAlarmOutInfo[j];
        if (out.byIPID == 0)
        {
            continue;
        }
        const std::string name = source.pcNvr
                                     ? Kestrel::GetPCNVRIPAlarmOutName(source.ipConfig, out.byIPID, out.byAlarmOut)
                                     : Kestrel::GetIPAlarmOutName(source.ipConfig, out.byIPID, out.byAlarmOut);
        const int index = kIpAlarmOutBase + j;
        rows.push_back({QString::fromStdString(name), index, Checked(index, trigger, triggerCount)});
    }
    return rows;
}

std::vector<CheckRow> RecordChannelRowsOf(const RecordChannelSource& source, const uint8_t* record, size_t recordCount)
{
    std::vector<CheckRow> rows;
    for (int n = 1; n <= source.analogCount; ++n)
    {
        rows.push_back({Numbered(source.cameraText, n), n - 1, Checked(n - 1, record, recordCount)});
    }
    if (source.ipConfig == nullptr)
    {
        return rows;
    }
    const int start = static_cast<int>(source.ipConfig->dwStartDChan);
    for (int k = 0; k < kIpChannels; ++k)
    {
        if (DeviceOfChannel(source.ipConfig->struStreamMode[k]) == 0)
        {
            continue;
        }
        const int index = start + k - 1;
        rows.push_back({Numbered(source.ipCameraText, k + 1), index, Checked(index, record, recordCount)});
    }
    return rows;
}

void StoreRowChecks(const std::vector<CheckRow>& rows, uint8_t* bytes, size_t count)
{
    if (bytes == nullptr)
    {
        return;
    }
    std::memset(bytes, 0, count);
    for (const CheckRow& row : rows)
    {
        if (row.index >= 0 && static_cast<size_t>(row.index) < count)
        {
            bytes[row.index] = row.checked ? 1 : 0;
        }
    }
}

uint8_t MotionSensitivityToDevice(int slider)
{
    return slider < 0 ? kSensitivityOff : static_cast<uint8_t>(slider);
}

void StoreMotionCells(const QVector<bool>& cells, int rows, int columns, NET_KX_MOTION_V30& motion)
{
    const int gridRows = static_cast<int>(std::size(motion.byMotionScope));
    const int gridColumns = static_cast<int>(std::size(motion.byMotionScope[0]));
    for (int r = 0; r < std::min(rows, gridRows); ++r)
    {
        for (int c = 0; c < std::min(columns, gridColumns); ++c)
        {
            const int cell = r * columns + c;
            if (cell < cells.size())
            {
                motion.byMotionScope[r][c] = cells[cell] ? 1 : 0;
            }
        }
    }
}

const DetectionWidgets& DetectionWidgetsOf(DetectionPage page)
{
    static const DetectionWidgets motion{
        {"m_pcheckBox_Motion_Audio", "m_pcheckBox_Motion_Email", "m_pPicToFtpMotionCheck", "m_pcheckBox_Motion_Monitor",
         "m_pcheckBox_Motion_Alarmout"},
        {"label_22", "label_74", "label_75", "m_pcomboBox_MotionSchedule", "m_pcheckBox_Motion_Upcenter",
         "m_ptableWidget_Motion_Record"},
        "m_pcheckBox_Motion_Alarmout",
        "m_ptableWidget_Motion_Alarmout"};
    static const DetectionWidgets tampering{
        {"m_pcheckBox_Cover_Audio", "m_pcheckBox_Cover_Email", "m_pcheckBox_Cover_Monitor",
         "m_pcheckBox_Cover_Alarmout"},
        {"label_20", "label_72", "m_pcomboBox_CoverSchedule", "m_pcheckBox_Cover_Upcenter"},
        "m_pcheckBox_Cover_Alarmout",
        "m_ptableWidget_Cover_Alarmout"};
    static const DetectionWidgets videoLoss{
        {"m_pcheckBox_VideoLoss_Audio", "m_pcheckBox_VideoLoss_Email", "m_pcheckBox_VideoLoss_Monitor",
         "m_pcheckBox_VideoLoss_Alarmout"},
        {"label_23", "label_73", "m_pcomboBox_VideoLossSchedule", "m_pcheckBox_VideoLoss_Upcenter"},
        "m_pcheckBox_VideoLoss_Alarmout",
        "m_ptableWidget_VideoLoss_Alarmout"};
    switch (page)
    {
        case DetectionPage::Tampering:
            return tampering;
        case DetectionPage::VideoLoss:
            return videoLoss;
        case DetectionPage::Motion:
            break;
    }
    return motion;
}

DetectionReaction DetectionReactionOf(const DetectionFacts& facts)
{
    DetectionReaction reaction;
    if (!facts.ticked)
    {
        reaction.redraw = true;
        return reaction;
    }
    if (!facts.devicePresent)
    {
        reaction.changesNothing = true;
        return reaction;
    }
    reaction.matrixLimitedEnabled = !facts.matrixEncoder;
    reaction.alwaysEnabled = true;
    reaction.alarmListEnabled = facts.alarmOutTicked;
    reaction.armAllDay = facts.enableField == 0;
    reaction.redraw = true;
    return reaction;
}

void SetAllDayArming(NET_KX_SCHEDTIME_ARM (&week)[kArmingDays][kArmingSpans])
{
    std::memset(week, 0, sizeof week);
    for (auto& day : week)
    {
        day[0].byStopHour = 24;
    }
}
}  // namespace KestrelStreamConfig
