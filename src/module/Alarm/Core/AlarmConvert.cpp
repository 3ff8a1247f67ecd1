/*
 * Turns raw device SDK messages into typed alarm records, with text built from the device or NVR
 * name, the channel name and, where it applies, the input or the disks. ConvertAlarm is the entry:
 * it picks the path by command, and the sender is found by serial and checked against the login
 * before any record is built. Messages with flag arrays can give several records, the
 * single-channel events at most one. The channel helpers return keys and names as two lists that
 * run in step. The message pointer is cast straight to a structure, so its length must already
 * match AcceptedLength.
 */
#include "AlarmConvert.h"

#include <cstring>

#include "DeviceMgr.h"
#include "LogService.h"
#include "NVRMgr.h"
#include "Singleton.h"

namespace Kestrel {
namespace details {
namespace {
// Stands in for the channel key when an input alarm has no linked channel, so that such an alarm
// still gives a record.
const uint32_t kNoChannel = CAlarmInfo::s_uNoChannel;

// Used for alarms that concern a whole device or NVR; source says to which of the two the key in
// device belongs.
template <typename X>
void AppendDevice(AlarmList& records, CAlarmInfo::Source source, uint32_t device, const std::string& content)
{
    // The shared pointer gives the record back to its pool, also when the pointer itself cannot be made.
    records.push_back(std::shared_ptr<CAlarmInfo>(X::Construct(source, device, content), &X::Destruct));
}

// The source is fixed to SOURCE_DEVICE, since the NVR path makes no channel records and goes
// through AppendDevice instead.
template <typename X>
void AppendChannel(AlarmList& records, uint32_t device, uint32_t channel, const std::string& content)
{
    records.push_back(
        std::shared_ptr<CAlarmInfo>(X::Construct(CAlarmInfo::SOURCE_DEVICE, device, channel, content), &X::Destruct));
}

// Such a message is only logged; the callers return without adding a record.
void LogUndefinedType(uint32_t type)
{
    WriteLog(LOG_INF, __FILE__, __LINE__,
             "The alarm type is not defined by the SDK, it may come from a customised device (%u)", type);
}

std::string FieldText(const char* field, size_t size)
{
    // A name that fills its whole field has no closing zero byte; strnlen stops at size, so the
    // read stays inside the field.
    return std::string(field, strnlen(field, size));
}

// One record per selected channel: device name, blank, channel name.
template <typename X, typename T, size_t N>
void AppendChannels(AlarmList& records, const CHandle<CDevice>& device, uint32_t deviceLSH,
                    const std::string& deviceName, const T (&flags)[N])
{
    std::vector<std::string> names;
    // names[i] belongs to keys[i]. With a device Gate whose channels Yard and Door are flagged,
    // the loop adds two records, "Gate Yard" and "Gate Door"; with no flag set it adds none.
    const std::vector<uint32_t> keys = GetAlarmChannelForDevice(names, device, flags);
    for (size_t i = 0; i < keys.size(); ++i)
    {
        AppendChannel<X>(records, deviceLSH, keys[i], deviceName + " " + names[i]);
    }
}

// The body shared by both device message forms. maxType: 13 for 0x4000, 10 for 0x1100.
template <typename T, size_t NC, size_t ND>
void ConvertDeviceMessage(AlarmList& records, const CHandle<CDevice>& device, uint32_t type, uint32_t input,
                          const T (&linked)[NC], const T (&concerned)[NC], const T (&disks)[ND], uint32_t maxType)
{
    // The list is emptied even when the type is then refused, so no record of an earlier message
    // remains in it.
    records.clear();
    // Type 11 has no case below and is refused although it lies under the limit. With maxType 10,
    // types 12 and 13 are refused too, so their cases serve only the 0x4000 form.
    if (type > maxType || type == 11)
    {
        LogUndefinedType(type);
        return;
    }
    // One copy of the row supplies both key and name, so all records of this message agree on
    // them.
    const tagDeviceData row = device->GetDeviceData();
    const uint32_t key = row.LSH;
    const std::string name = FieldText(row.Name, sizeof(row.Name));
    const CAlarmInfo::Source source = CAlarmInfo::SOURCE_DEVICE;
    switch (type)
    {
        case 0:
        {
            const std::string inputText = AlarmInputToString(input);
            std::vector<std::string> names;
            // An input alarm goes by the linked channels, not by concerned as the other channel
            // types do. Input 3 on device Gate, linked to channel Yard, gives "Gate Yard A4"; from
            // input 160 on the input part stays empty.
            const std::vector<uint32_t> keys = GetAlarmChannelForDevice(names, device, linked);
            for (size_t i = 0; i < keys.size(); ++i)
            {
                AppendChannel<CSemaphoreAlarmInfo>(records, key, keys[i], name + " " + names[i] + inputText);
            }
            // Unlike the other channel types, an input alarm is not lost when no channel is linked
            // or the linked ones were skipped: one record goes out under kNoChannel.
            if (keys.empty())
            {
                AppendChannel<CSemaphoreAlarmInfo>(records, key, kNoChannel, name + " " + inputText);
            }
            break;
        }
        case 1:
            // Disk alarms give one record for the device however many disks are flagged: flags 1,
            // 0, 1 add " HDD1 HDD3" to the name.
            AppendDevice<CHDDFullAlarmInfo>(records, source, key, name + HDDsToString(disks));
            break;
        case 2:
            // Here the flags in concerned choose the channels, so a message without a flagged,
            // enabled channel gives no record.
            AppendChannels<CSignalLossAlarmInfo>(records, device, key, name, concerned);
            break;
        case 3:
            AppendChannels<CMotionDetectionAlarmInfo>(records, device, key, name, concerned);
            break;
        case 4:
            AppendDevice<CHDDNotFormattedAlarmInfo>(records, source, key, name + HDDsToString(disks));
            break;
        case 5:
            AppendDevice<CHDDReadAndWriteFailedAlarmInfo>(records, source, key, name + HDDsToString(disks));
            break;
        case 6:
            AppendChannels<CMaskAlarmAlarmInfo>(records, device, key, name, concerned);
            break;
        case 7:
            AppendDevice<CVideoStandardNotMatchAlarmInfo>(records, source, key, name);
            break;
        case 8:
            AppendDevice<CIllegalAccessAlarmInfo>(records, source, key, name);
            break;
        case 9:
            AppendChannels<CVidoSignalExceptedAlarmInfo>(records, device, key, name, concerned);
            break;
        case 10:
            AppendChannels<CRecordExceptedAlarmInfo>(records, device, key, name, concerned);
            break;
        case 12:
            AppendDevice<CRaidExceptedAlarmInfo>(records, source, key, name + HDDsToString(disks));
            break;
        case 13:
            AppendChannels<CResolutionNotMatchAlarmInfo>(records, device, key, name, concerned);
            break;
        default:
            break;
    }
}

// Found, logged in, and logged in with the login id the message came on.
bool IsSender(const CHandle<CDevice>& device, int32_t userId)
{
    // An empty handle is answered here because dereferencing it would raise CHandleException, and
    // an unknown sender is to be a plain no.
    if (device.IsEmpty())
    {
        return false;
    }
    CDevice* object = device.operator->();
    // A negative login id never matches, even if the device's own id holds the same negative
    // value.
    return object->IsLogin() && userId >= 0 && object->GetUserID() == userId;
}

bool IsSender(const CHandle<CNVR>& nvr, int32_t userId)
{
    if (nvr.IsEmpty())
    {
        return false;
    }
    // For an NVR the login id alone decides.
    return userId >= 0 && nvr->GetUserID() == userId;
}

// The single-channel event messages: at most one record.
void ConvertChannelEvent(AlarmList& records, int32_t command, const NET_KX_ALARMER& sender, const uint8_t* message)
{
    const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDeviceBySN(SenderSerial(sender));
    // An unknown serial or another login ends quietly here, whereas CreateCommAlarms lets an
    // unknown serial throw.
    if (!IsSender(device, sender.lUserID))
    {
        return;
    }
    uint8_t channelNo = 0;
    // Command and subtype are reduced to one number first, because the channel lookup and the text
    // that follow are the same for all seven record classes.
    int kind = 0;  // which record class
    switch (command)
    {
        case COMM_ALARM_RULE:
        {
            const auto* rule = reinterpret_cast<const NET_VCA_RULE_ALARM*>(message);
            // Event types 1 and 8 alone become records: 8 gives kind 1 (intrusion), 1 gives kind 2
            // (traverse plane). Other rule events are dropped without a log line.
            if (rule->dwEventType != 1 && rule->dwEventType != 8)
            {
                return;
            }
            kind = rule->dwEventType == 8 ? 1 : 2;
            channelNo = rule->byChannel;
            break;
        }
        case COMM_UPLOAD_FACESNAP_RESULT:
            kind = 3;
            channelNo = reinterpret_cast<const NET_VCA_FACESNAP_RESULT*>(message)->byChannel;
            break;
        case COMM_SCENECHANGE_DETECTION:
            kind = 4;
            channelNo = reinterpret_cast<const NET_KX_SCENECHANGE_DETECTION_RESULT*>(message)->byChannel;
            break;
        case COMM_ALARM_AUDIOEXCEPTION:
        {
            const auto* audio = reinterpret_cast<const NET_KX_AUDIOEXCEPTION_ALARM*>(message);
            // A similar filter for audio: type 1 becomes kind 5, type 2 becomes kind 6, and other
            // values give nothing.
            if (audio->byAlarmType != 1 && audio->byAlarmType != 2)
            {
                return;
            }
            kind = audio->byAlarmType == 1 ? 5 : 6;
            channelNo = audio->byChannel;
            break;
        }
        case COMM_ALARM_DEFOCUS:
            kind = 7;
            channelNo = reinterpret_cast<const NET_KX_DEFOCUS_ALARM*>(message)->byChannel;
            break;
        default:
            return;
    }
    std::vector<std::string> names;
    // channelNo is compared with the channel's own number; it is not an offset from the device's
    // first channel, as an index into the flag arrays is.
    const std::vector<uint32_t> keys = GetAlarmChannelInfo(names, device, channelNo);
    // names.front() and keys.front() below need an entry. There is none when the channel is not
    // enabled, was deleted meanwhile or is the zero channel.
    if (keys.empty())
    {
        return;
    }
    // The device is read again after the channel search; if it has vanished by now, the handle
    // exception leaves this function and the whole message is given up.
    const tagDeviceData row = device->GetDeviceData();
    const std::string content = FieldText(row.Name, sizeof(row.Name)) + " " + names.front();
    switch (kind)
    {
        case 1:
            AppendChannel<CVcaIntrusionAlarmInfo>(records, row.LSH, keys.front(), content);
            break;
        case 2:
            AppendChannel<CVcaTraversePlaneAlarmInfo>(records, row.LSH, keys.front(), content);
            break;
        case 3:
            AppendChannel<CUploadFaceSnapAlarmInfo>(records, row.LSH, keys.front(), content);
            break;
        case 4:
            AppendChannel<CSceneChangeAlarmInfo>(records, row.LSH, keys.front(), content);
            break;
        case 5:
            AppendChannel<CAudioExceptionAlarmInfo>(records, row.LSH, keys.front(), content);
            break;
        case 6:
            AppendChannel<CAudioMutationAlarmInfo>(records, row.LSH, keys.front(), content);
            break;
        case 7:
            AppendChannel<CDefocusAlarmInfo>(records, row.LSH, keys.front(), content);
            break;
        default:
            break;
    }
}
}  // namespace

std::string SenderSerial(const NET_KX_ALARMER& sender)
{
    // The buffer is one byte longer than the field and starts zeroed, so a serial that uses all 48
    // bytes still ends in a zero.
    char serial[49] = {};
    std::memcpy(serial, sender.sSerialNumber, sizeof(sender.sSerialNumber));
    return std::string(serial);
}

// CreateAlarm takes only messages of exactly this length, and the casts in ConvertAlarm and
// ConvertChannelEvent rest on that. A new command needs an entry here and a case in ConvertAlarm:
// without the first it is discarded on arrival, without the second it is queued and converted to
// nothing.
uint32_t AcceptedLength(int32_t command)
{
    switch (command)
    {
        case COMM_ALARM:
            return sizeof(NET_KX_ALARMINFO);
        case COMM_ALARM_RULE:
            return sizeof(NET_VCA_RULE_ALARM);
        case COMM_UPLOAD_FACESNAP_RESULT:
            return sizeof(NET_VCA_FACESNAP_RESULT);
        case COMM_SCENECHANGE_DETECTION:
            return sizeof(NET_KX_SCENECHANGE_DETECTION_RESULT);
        case COMM_ALARM_AUDIOEXCEPTION:
            return sizeof(NET_KX_AUDIOEXCEPTION_ALARM);
        case COMM_ALARM_DEFOCUS:
            return sizeof(NET_KX_DEFOCUS_ALARM);
        case COMM_ALARM_V30:
            return sizeof(NET_KX_ALARMINFO_V30);
        default:
            return 0;
    }
}

std::string AlarmInputToString(unsigned int number)
{
    if (number < 32)
    {
        return " A" + std::to_string(number + 1);
    }
    if (number < 160)
    {
        // The second group counts from 1 again: input 32 gives D1, since 32 - 31 = 1, and 159
        // gives D128.
        return " D" + std::to_string(number - 31);
    }
    return std::string();
}

std::vector<uint32_t> GetAlarmChannelInfo(std::vector<std::string>& names, const CHandle<CDevice>& device,
                                          uint8_t channelNo)
{
    names.clear();
    names.reserve(8);
    std::vector<uint32_t> keys;
    std::vector<CHandle<CChannel>> channels;
    device->GetEnableChannels(channels);
    for (const CHandle<CChannel>& channel : channels)
    {
        try
        {
            // The zero channel is passed over even if its number fits, so it cannot take the place
            // of a regular channel.
            if (channel->GetChannelType() != CChannel::CHANNEL_ZERO && channel->GetChannelNo() == channelNo)
            {
                // Key and name are both read before either list grows, so a channel deleted
                // between the two calls leaves the lists in step and the search goes on.
                const uint32_t key = channel->GetLSH();
                names.push_back(channel->GetName());
                keys.push_back(key);
                break;
            }
        }
        catch (const CHandleException&)
        {
            // Deleted meanwhile: look on.
        }
    }
    return keys;
}

// Does not check the sender; ConvertAlarm has done that with IsSender before the call.
void CreateCommAlarmsV30ForDevice(AlarmList& records, const CHandle<CDevice>& device,
                                  const NET_KX_ALARMINFO_V30& message)
{
    ConvertDeviceMessage(records, device, message.dwAlarmType, message.dwAlarmInputNumber, message.byAlarmRelateChannel,
                         message.byChannel, message.byDiskNumber, 13);
}

void CreateCommAlarms(AlarmList& records, const NET_KX_ALARMER& sender, const NET_KX_ALARMINFO& message)
{
    // Emptied before the lookup, so that a throw leaves no old records behind.
    records.clear();
    const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDeviceBySN(SenderSerial(sender));
    // Dereferenced at once: an unknown serial raises the handle exception.
    if (device->GetUserID() != sender.lUserID || sender.lUserID < 0)
    {
        return;  // another login than the device's own
    }
    // The template takes each array's length from its type, so both message forms keep their flag
    // lookups inside their own arrays.
    ConvertDeviceMessage(records, device, message.dwAlarmType, message.dwAlarmInputNumber, message.dwAlarmRelateChannel,
                         message.dwChannel, message.dwDiskNumber, 10);
}

// Appends without clearing the list first. Disk, video standard and access types are the ones that
// give NVR records; other types up to 13, such as 2 or 12, end in default without a record or a
// log line, while 11 and 14 are logged as undefined.
void CreateNVRAlarms(AlarmList& records, const CHandle<CNVR>& nvr, const NET_KX_ALARMINFO_V30& message)
{
    const uint32_t type = message.dwAlarmType;
    if (type > 13 || type == 11)
    {
        LogUndefinedType(type);
        return;
    }
    const uint32_t key = nvr->GetLSH();
    const std::string name = nvr->GetName();
    const CAlarmInfo::Source source = CAlarmInfo::SOURCE_NVR;
    switch (type)
    {
        case 1:
            AppendDevice<CHDDFullAlarmInfo>(records, source, key, name + HDDsToString(message.byDiskNumber));
            break;
        case 4:
            AppendDevice<CHDDNotFormattedAlarmInfo>(records, source, key, name + HDDsToString(message.byDiskNumber));
            break;
        case 5:
            AppendDevice<CHDDReadAndWriteFailedAlarmInfo>(records, source, key,
                                                          name + HDDsToString(message.byDiskNumber));
            break;
        case 7:
            AppendDevice<CVideoStandardNotMatchAlarmInfo>(records, source, key, name);
            break;
        case 8:
            AppendDevice<CIllegalAccessAlarmInfo>(records, source, key, name);
            break;
        default:
            break;
    }
}

void ConvertAlarm(int32_t command, const NET_KX_ALARMER& sender, const uint8_t* message, AlarmList& records)
{
    switch (command)
    {
        case COMM_ALARM:
            // For this command an unknown serial is not tried as an NVR; the exception from
            // CreateCommAlarms reaches the caller.
            CreateCommAlarms(records, sender, *reinterpret_cast<const NET_KX_ALARMINFO*>(message));
            break;
        case COMM_ALARM_V30:
        {
            const auto& body = *reinterpret_cast<const NET_KX_ALARMINFO_V30*>(message);
            const std::string serial = SenderSerial(sender);
            const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDeviceBySN(serial);
            if (!device.IsEmpty())
            {
                // A known device that is logged out, or not on this login, yields nothing.
                if (IsSender(device, sender.lUserID))
                {
                    CreateCommAlarmsV30ForDevice(records, device, body);
                }
                break;
            }
            // Reached only when no device has this serial. If no NVR has it either, IsSender says
            // no and the message gives nothing.
            const CHandle<CNVR> nvr = CSingleton<CNVRMgr>::Instance()->FindNVRBySN(serial);
            if (IsSender(nvr, sender.lUserID))
            {
                CreateNVRAlarms(records, nvr, body);
            }
            break;
        }
        case COMM_ALARM_RULE:
        case COMM_UPLOAD_FACESNAP_RESULT:
        case COMM_SCENECHANGE_DETECTION:
        case COMM_ALARM_AUDIOEXCEPTION:
        case COMM_ALARM_DEFOCUS:
            // The five events share one path; command goes along because it decides which
            // structure lies behind message.
            ConvertChannelEvent(records, command, sender, message);
            break;
        default:
            break;
    }
}
}  // namespace details
}  // namespace Kestrel
