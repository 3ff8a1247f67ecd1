// The recording side of a simulated device: searches, labels, pictures and playback connections.

#include <algorithm>
#include <cstring>
#include <ctime>

#include "KXLocalTime.h"
#include "MediaLoop.h"
#include "SimDevice.h"
#include "SimStream.h"

namespace devsim {
namespace {
using kxwire::Clock;

constexpr uint32_t kErrPassword = 1;
constexpr uint32_t kErrChannel = 4;
constexpr uint32_t kErrOverLink = 5;
constexpr uint32_t kErrParameter = 17;
constexpr uint32_t kErrNotSupported = 23;
constexpr uint32_t kErrOperation = 29;

constexpr size_t kMaxSearches = 64;  // open searches of one device
constexpr auto kSendTime = std::chrono::seconds(5);
constexpr uint64_t kStreamHeaderBytes = KxStream::kStreamHeaderSize;

std::string Text(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

void CopyText(char* field, size_t size, const std::string& text)
{
    memset(field, 0, size);
    memcpy(field, text.data(), std::min(size, text.size()));
}

bool IsZero(const NET_KX_TIME& t)
{
    return t.dwYear == 0 && t.dwMonth == 0 && t.dwDay == 0 && t.dwHour == 0 && t.dwMinute == 0 && t.dwSecond == 0;
}

// Device local time to seconds; false for a time that is not one.
bool ToSeconds(const NET_KX_TIME& t, int64_t* out)
{
    if (t.dwYear < 1970 || t.dwYear > 2100 || t.dwMonth < 1 || t.dwMonth > 12 || t.dwDay < 1 || t.dwDay > 31 ||
        t.dwHour > 23 || t.dwMinute > 59 || t.dwSecond > 59)
    {
        return false;
    }
    *out = kxwire::FromKxTime(t);
    return true;
}

bool ToSpan(const NET_KX_TIME& start, const NET_KX_TIME& stop, int64_t* begin, int64_t* end)
{
    return ToSeconds(start, begin) && ToSeconds(stop, end) && *begin < *end;
}

NET_KX_TIME ToTime(int64_t seconds)
{
    return kxwire::ToKxTime(seconds);
}

template <typename Record>
void Append(std::vector<uint8_t>* out, const Record& record)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record);
    out->insert(out->end(), bytes, bytes + sizeof(record));
}

void AppendStatus(std::vector<uint8_t>* reply, uint32_t status)
{
    reply->resize(sizeof(kxwire::ResponseHead));
    memcpy(reply->data(), &status, sizeof(status));
}

uint32_t RecordSizeOf(uint32_t kind, uint32_t* conditionSize)
{
    switch (kind)
    {
        case kxwire::FIND_FILES:
            *conditionSize = sizeof(NET_KX_FILECOND);
            return sizeof(NET_KX_FINDDATA_V30);
        case kxwire::FIND_FILES_PCNVR:
            *conditionSize = sizeof(NET_KX_FIND_FILE_PCNVR);
            return sizeof(NET_KX_FINDDATA_PCNVR);
        case kxwire::FIND_LABELS:
            *conditionSize = sizeof(NET_KX_FIND_LABEL);
            return sizeof(NET_KX_FINDLABEL_DATA);
        case kxwire::FIND_SMART:
            *conditionSize = sizeof(NET_KX_SMART_SEARCH_PARAM);
            return sizeof(NET_KX_SMART_SEARCH_RET);
        case kxwire::FIND_EVENTS:
            *conditionSize = sizeof(NET_KX_SEARCH_EVENT_PARAM);
            return sizeof(NET_KX_SEARCH_EVENT_RET);
        case kxwire::FIND_PICTURES:
            *conditionSize = sizeof(NET_KX_FIND_PICTURE_PARAM);
            return sizeof(NET_KX_FIND_PICTURE);
        default:
            return 0;
    }
}

bool TypeMatches(uint32_t wanted, uint32_t type)
{
    return wanted == 0xFF || wanted == type;
}
}  // namespace

int64_t CSimDevice::DeviceNow() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int64_t>(time(nullptr)) + m_clockOffset;
}

int CSimDevice::ActivePlaybacks() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_playbacks.size());
}

int CSimDevice::OpenSearches() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_searches.size());
}

std::shared_ptr<const KxDevsim::CEncodedLoop> CSimDevice::RecordingLoop(const std::string& source, int channel,
                                                                        uint64_t* secondBytes)
{
    KxDevsim::LoopSpec spec;
    spec.name = source.empty() ? ChannelName(channel) : source.substr(0, 24) + " " + std::to_string(channel);
    spec.width = static_cast<uint16_t>(m_config.mainStream.width);
    spec.height = static_cast<uint16_t>(m_config.mainStream.height);
    spec.frameRate = static_cast<uint16_t>(m_config.mainStream.frameRate);
    spec.fisheye = m_config.fisheye;
    if (!spec.fisheye)
    {
        // A key frame every second, so that a recording read from any second starts with one.
        spec.keySeconds = 1;
        SetCameraSource(m_config.mainStream, spec);
    }
    auto loop = KxDevsim::CMediaLibrary::Instance().Get(spec);
    if (loop && secondBytes)
    {
        uint64_t bytes = 0;
        for (size_t i = 0; i < loop->FrameCount(); ++i)
        {
            bytes += loop->FrameAt(i).packet.size();
        }
        *secondBytes = bytes * loop->Spec().frameRate / loop->FrameCount();
    }
    return loop;
}

const std::vector<uint8_t>& CSimDevice::PictureBytes()
{
    if (m_picture.empty())
    {
        EncodeTestJpeg(352, 288, 1, &m_picture);
    }
    return m_picture;
}

bool CSimDevice::HandleRecordRequest(Session& session, const std::vector<uint8_t>& request, std::vector<uint8_t>* reply)
{
    uint32_t op = 0;
    if (request.size() < sizeof(op))
    {
        return false;
    }
    memcpy(&op, request.data(), sizeof(op));
    std::vector<uint8_t> data;
    uint32_t status = kErrParameter;
    switch (op)
    {
        case kxwire::OP_FIND_START:
        {
            kxwire::FindStartReq req;
            if (request.size() >= sizeof(req))
            {
                memcpy(&req, request.data(), sizeof(req));
                if (request.size() == sizeof(req) + req.size)
                {
                    status = StartSearch(session, req.kind, request.data() + sizeof(req), req.size, &data);
                }
            }
            break;
        }
        case kxwire::OP_FIND_NEXT:
        {
            kxwire::FindNextReq req;
            if (request.size() == sizeof(req))
            {
                memcpy(&req, request.data(), sizeof(req));
                status = NextResults(session, req, &data);
            }
            break;
        }
        case kxwire::OP_FIND_CLOSE:
        {
            kxwire::FindCloseReq req;
            if (request.size() == sizeof(req))
            {
                memcpy(&req, request.data(), sizeof(req));
                std::lock_guard<std::mutex> lock(m_lock);
                auto it = m_searches.find(req.searchId);
                if (it != m_searches.end() && it->second.sessionId == session.id)
                {
                    m_searches.erase(it);
                    status = 0;
                }
            }
            break;
        }
        case kxwire::OP_LABEL_INSERT:
        {
            kxwire::LabelInsertReq req;
            if (request.size() == sizeof(req))
            {
                memcpy(&req, request.data(), sizeof(req));
                status = InsertLabel(session, req, &data);
            }
            break;
        }
        case kxwire::OP_LABEL_MODIFY:
        {
            NET_KX_MOD_LABEL_PARAM param;
            if (request.size() == sizeof(op) + sizeof(param))
            {
                memcpy(&param, request.data() + sizeof(op), sizeof(param));
                const std::string id = Text(reinterpret_cast<const char*>(param.struLabelId.sLabelIdentify), 64);
                const std::string name = Text(param.sLabelName, sizeof(param.sLabelName));
                if (!id.empty() && !name.empty())
                {
                    status = m_index->RenameLabel(id, name, DeviceNow()) ? 0 : kErrOperation;
                }
            }
            break;
        }
        case kxwire::OP_LABEL_DELETE:
        {
            NET_KX_DEL_LABEL_PARAM param;
            if (request.size() == sizeof(op) + sizeof(param))
            {
                memcpy(&param, request.data() + sizeof(op), sizeof(param));
                if (param.dwSize == sizeof(param) && param.byMode == 1 && param.wLabelNum >= 1 && param.wLabelNum <= 25)
                {
                    bool any = false;
                    for (int i = 0; i < param.wLabelNum; ++i)
                    {
                        const std::string id =
                            Text(reinterpret_cast<const char*>(param.struLabelId[i].sLabelIdentify), 64);
                        any = (!id.empty() && m_index->DeleteLabel(id, DeviceNow())) || any;
                    }
                    status = any ? 0 : kErrOperation;
                }
            }
            break;
        }
        case kxwire::OP_GET_PICTURE:
        {
            kxwire::PictureReq req;
            if (request.size() == sizeof(req))
            {
                memcpy(&req, request.data(), sizeof(req));
                status = GetPicture(req, &data);
            }
            break;
        }
        default:
            return false;
    }
    AppendStatus(reply, status);
    if (status == 0)
    {
        reply->insert(reply->end(), data.begin(), data.end());
    }
    return true;
}

uint32_t CSimDevice::StartSearch(Session& session, uint32_t kind, const uint8_t* condition, uint32_t size,
                                 std::vector<uint8_t>* out)
{
    uint32_t conditionSize = 0;
    const uint32_t recordSize = RecordSizeOf(kind, &conditionSize);
    if (recordSize == 0 || size != conditionSize)
    {
        return kErrParameter;
    }
    const int64_t now = DeviceNow();
    std::vector<uint8_t> records;
    size_t count = 0;
    auto full = [&] { return count >= kxwire::kMaxFindResults; };
    switch (kind)
    {
        case kxwire::FIND_FILES:
        case kxwire::FIND_FILES_PCNVR:
        {
            int channel;
            uint32_t fileType, locked;
            bool card;
            std::string cardNo;
            NET_KX_TIME start, stop;
            std::string source;
            if (kind == kxwire::FIND_FILES)
            {
                NET_KX_FILECOND c;
                memcpy(&c, condition, sizeof(c));
                channel = c.lChannel;
                fileType = c.dwFileType;
                locked = c.dwIsLocked;
                card = c.dwUseCardNo == 1 && c.sCardNumber[0] != 0;
                cardNo = Text(reinterpret_cast<const char*>(c.sCardNumber), sizeof(c.sCardNumber));
                start = c.struStartTime;
                stop = c.struStopTime;
                if (!HasChannel(channel))
                {
                    return kErrChannel;
                }
            }
            else
            {
                NET_KX_FIND_FILE_PCNVR c;
                memcpy(&c, condition, sizeof(c));
                if (!m_config.pcNvr)
                {
                    return kErrNotSupported;
                }
                channel = c.lChannel;
                fileType = c.dwFileType;
                locked = c.dwIsLocked;
                card = c.dwUseCardNo == 1 && c.sCardNumber[0] != 0;
                cardNo = Text(c.sCardNumber, sizeof(c.sCardNumber));
                start = c.struStartTime;
                stop = c.struStopTime;
                source = Text(c.sIdentifier, sizeof(c.sIdentifier));
                if (c.dwSize != sizeof(c) || source.empty() || channel < 1 || channel > 64)
                {
                    return kErrParameter;
                }
            }
            int64_t begin, end;
            if (!ToSpan(start, stop, &begin, &end))
            {
                return kErrParameter;
            }
            uint64_t secondBytes = 0;
            if (!RecordingLoop(source, channel, &secondBytes))
            {
                return kErrOperation;
            }
            for (const RecFile& f : m_index->Files(source, channel, begin, end, now))
            {
                if (full())
                {
                    break;
                }
                if (!TypeMatches(fileType, f.type) || (locked != 0xFF && locked != (f.locked ? 1u : 0u)) ||
                    (card && f.cardNo != cardNo))
                {
                    continue;
                }
                const uint64_t bytes = kStreamHeaderBytes + static_cast<uint64_t>(f.end - f.begin) * secondBytes;
                const uint32_t size32 = static_cast<uint32_t>(std::min<uint64_t>(bytes, 0xFFFFFFFFu));
                const std::string name = RecordingName(channel, f.begin);
                if (kind == kxwire::FIND_FILES)
                {
                    NET_KX_FINDDATA_V30 r{};
                    CopyText(r.sFileName, sizeof(r.sFileName), name);
                    r.struStartTime = ToTime(f.begin);
                    r.struStopTime = ToTime(f.end);
                    r.dwFileSize = size32;
                    r.byLocked = f.locked ? 1 : 0;
                    r.byFileType = f.type;
                    CopyText(r.sCardNum, sizeof(r.sCardNum), f.cardNo);
                    Append(&records, r);
                }
                else
                {
                    NET_KX_FINDDATA_PCNVR r{};
                    CopyText(r.sFileName, sizeof(r.sFileName), name);
                    r.struStartTime = ToTime(f.begin);
                    r.struStopTime = ToTime(f.end);
                    r.dwFileSize = size32;
                    r.byLocked = f.locked ? 1 : 0;
                    r.byFileType = f.type;
                    CopyText(r.sCardNum, sizeof(r.sCardNum), f.cardNo);
                    Append(&records, r);
                }
                ++count;
            }
            break;
        }
        case kxwire::FIND_LABELS:
        {
            NET_KX_FIND_LABEL c;
            memcpy(&c, condition, sizeof(c));
            int64_t begin, end;
            if (c.dwSize != sizeof(c) || !ToSpan(c.struStartTime, c.struStopTime, &begin, &end))
            {
                return kErrParameter;
            }
            if (!HasChannel(c.lChannel))
            {
                return kErrChannel;
            }
            const std::string filter = Text(c.sLabelName, sizeof(c.sLabelName));
            for (const RecLabel& l : m_index->Labels(c.lChannel, begin, end, now))
            {
                if (full())
                {
                    break;
                }
                if (!filter.empty() && l.name.find(filter) == std::string::npos)
                {
                    continue;
                }
                NET_KX_FINDLABEL_DATA r{};
                CopyText(r.sLabelName, sizeof(r.sLabelName), l.name);
                r.struTimeLabel = ToTime(l.time);
                CopyText(reinterpret_cast<char*>(r.struLabelId.sLabelIdentify), 64, l.id);
                Append(&records, r);
                ++count;
            }
            break;
        }
        case kxwire::FIND_SMART:
        {
            NET_KX_SMART_SEARCH_PARAM c;
            memcpy(&c, condition, sizeof(c));
            int64_t begin, end;
            if (!ToSpan(c.struStartTime, c.struEndTime, &begin, &end) || c.bySensitivity < 1 || c.bySensitivity > 3)
            {
                return kErrParameter;
            }
            if (!HasChannel(c.byChan))
            {
                return kErrChannel;
            }
            for (const MotionEvent& m : m_index->Motion(c.byChan, begin, end, now))
            {
                if (full())
                {
                    break;
                }
                bool inArea = false;
                for (int row = m.top; row < m.bottom && row < 64 && !inArea; ++row)
                {
                    for (int column = m.left; column < m.right && column < 96 && !inArea; ++column)
                    {
                        inArea = c.byMotionScope[row][column] != 0;
                    }
                }
                if (inArea)
                {
                    NET_KX_SMART_SEARCH_RET r{};
                    r.struStartTime = ToTime(m.begin);
                    r.struEndTime = ToTime(m.end);
                    Append(&records, r);
                    ++count;
                }
            }
            break;
        }
        case kxwire::FIND_EVENTS:
        {
            NET_KX_SEARCH_EVENT_PARAM c;
            memcpy(&c, condition, sizeof(c));
            int64_t begin, end;
            if (!ToSpan(c.struStartTime, c.struEndTime, &begin, &end) || c.wMajorType > 1)
            {
                return kErrParameter;
            }
            std::vector<NET_KX_SEARCH_EVENT_RET> events;
            std::vector<int64_t> begins;
            auto add = [&](int64_t b, int64_t e, const std::vector<int>& channels, uint32_t input) {
                NET_KX_SEARCH_EVENT_RET r{};
                r.wMajorType = c.wMajorType;
                r.wMinorType = c.wMajorType == 0 ? 0 : 0xFFFF;
                r.struStartTime = ToTime(b);
                r.struEndTime = ToTime(e);
                for (int channel : channels)
                {
                    const int index = ChannelIndex(channel);
                    if (index >= 0 && index < 64)
                    {
                        r.byChan[index] = 1;
                    }
                }
                r.dwAlarmInNo = input;
                events.push_back(r);
                begins.push_back(b);
            };
            if (c.wMajorType == 0)
            {
                for (int channel : Channels())
                {
                    const int index = ChannelIndex(channel);
                    if (index >= 0 && index < 64 && c.uSeniorParam.struMotionParam.byMotDetChanNo[index])
                    {
                        for (const MotionEvent& m : m_index->Motion(channel, begin, end, now))
                        {
                            add(m.begin, m.end, {channel}, 0);
                        }
                    }
                }
            }
            else
            {
                for (int input = 0; input < m_config.alarmInputs && input < 160; ++input)
                {
                    if (c.uSeniorParam.struAlarmParam.byAlarmInNo[input])
                    {
                        for (const AlarmEvent& a : m_index->Alarms(input, begin, end, now))
                        {
                            add(a.begin, a.end, a.channels, static_cast<uint32_t>(input));
                        }
                    }
                }
            }
            std::vector<size_t> order(events.size());
            for (size_t i = 0; i < order.size(); ++i)
            {
                order[i] = i;
            }
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return begins[a] < begins[b]; });
            for (size_t i : order)
            {
                if (full())
                {
                    break;
                }
                Append(&records, events[i]);
                ++count;
            }
            break;
        }
        case kxwire::FIND_PICTURES:
        {
            NET_KX_FIND_PICTURE_PARAM c;
            memcpy(&c, condition, sizeof(c));
            int64_t begin, end = -1;
            if (c.dwSize != sizeof(c) || !ToSeconds(c.struStartTime, &begin) ||
                (!IsZero(c.struStopTime) && (!ToSeconds(c.struStopTime, &end) || end <= begin)))
            {
                return kErrParameter;
            }
            if (!HasChannel(c.lChannel))
            {
                return kErrChannel;
            }
            if (c.byNeedCard == 1 && c.sCardNum[0] != 0)
            {
                break;
            }
            uint32_t actual;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                actual = static_cast<uint32_t>(PictureBytes().size());
            }
            if (actual == 0)
            {
                return kErrOperation;
            }
            for (const RecPicture& p : m_index->Pictures(c.lChannel, begin, end, now))
            {
                if (full())
                {
                    break;
                }
                if (!TypeMatches(c.byFileType, p.type))
                {
                    continue;
                }
                NET_KX_FIND_PICTURE r{};
                CopyText(r.sFileName, sizeof(r.sFileName), p.name);
                r.struTime = ToTime(p.time);
                r.dwFileSize = p.statedSize ? p.statedSize : actual;
                r.byFileType = p.type;
                Append(&records, r);
                ++count;
            }
            break;
        }
        default:
            return kErrParameter;
    }
    {
        std::lock_guard<std::mutex> hookLock(m_hookLock);
        if (m_searchRecordsHook)
        {
            m_searchRecordsHook(kind, &records);
            records.resize(records.size() / recordSize * recordSize);
        }
    }
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_searches.size() >= kMaxSearches)
    {
        return kErrOverLink;
    }
    Search search;
    search.sessionId = session.id;
    search.recordSize = recordSize;
    search.records.swap(records);
    search.readyAt = Clock::now() + std::chrono::milliseconds(m_config.searchDelayMs);
    const uint32_t id = m_nextSearch++;
    m_searches[id] = std::move(search);
    kxwire::FindStartRsp rsp{id, recordSize};
    Append(out, rsp);
    return 0;
}

uint32_t CSimDevice::NextResults(Session& session, const kxwire::FindNextReq& request, std::vector<uint8_t>* out)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_searches.find(request.searchId);
    if (it == m_searches.end() || it->second.sessionId != session.id || request.maxCount == 0 ||
        request.maxCount > kxwire::kMaxFindBatch)
    {
        return kErrParameter;
    }
    Search& s = it->second;
    kxwire::FindNextRsp rsp{kxwire::FIND_STATE_BUSY, 0, s.recordSize};
    if (Clock::now() >= s.readyAt)
    {
        const size_t total = s.records.size() / s.recordSize;
        const size_t count = std::min<size_t>(request.maxCount, total - s.next);
        rsp.count = static_cast<uint32_t>(count);
        rsp.state = s.next + count >= total ? kxwire::FIND_STATE_DONE : kxwire::FIND_STATE_ITEMS;
        Append(out, rsp);
        const uint8_t* first = s.records.data() + s.next * s.recordSize;
        out->insert(out->end(), first, first + count * s.recordSize);
        s.next += count;
        return 0;
    }
    Append(out, rsp);
    return 0;
}

uint32_t CSimDevice::InsertLabel(Session& session, const kxwire::LabelInsertReq& request, std::vector<uint8_t>* out)
{
    Playback playback;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_playbacks.find(request.playbackId);
        if (it == m_playbacks.end() || it->second.sessionId != session.id)
        {
            return kErrParameter;
        }
        playback = it->second;
    }
    const NET_KX_RECORD_LABEL& label = request.label;
    int64_t time;
    if (playback.pcNvr)
    {
        return kErrNotSupported;
    }
    if (label.dwSize != sizeof(label) || !ToSeconds(label.struTimeLabel, &time) || time < playback.begin ||
        time >= playback.end)
    {
        return kErrParameter;
    }
    const std::string name = label.byQuickAdd == 1 ? "TAG" : Text(label.sLabelName, sizeof(label.sLabelName));
    if (name.empty())
    {
        return kErrParameter;
    }
    RecLabel added;
    if (!m_index->AddLabel(playback.channel, time, name, DeviceNow(), &added))
    {
        return kErrOperation;  // no recording at that time
    }
    NET_KX_LABEL_IDENTIFY id{};
    CopyText(reinterpret_cast<char*>(id.sLabelIdentify), sizeof(id.sLabelIdentify), added.id);
    Append(out, id);
    return 0;
}

uint32_t CSimDevice::GetPicture(const kxwire::PictureReq& request, std::vector<uint8_t>* out)
{
    const std::string name = Text(request.name, sizeof(request.name));
    RecPicture picture;
    if (name.empty() || !m_index->PictureByName(name, DeviceNow(), &picture))
    {
        return kErrOperation;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    const std::vector<uint8_t>& bytes = PictureBytes();
    if (bytes.empty())
    {
        return kErrOperation;
    }
    if (bytes.size() > request.bufferSize)
    {
        return kErrParameter;  // the caller's buffer is too small
    }
    *out = bytes;
    return 0;
}

void CSimDevice::ServePlayback(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request)
{
    kxwire::PlaybackRsp reply{};
    reply.status = kErrParameter;
    const auto deadline = Clock::now() + kSendTime;
    if (request.size() != sizeof(kxwire::PlaybackReq))
    {
        SendAttachAnswer(*link, kxwire::MSG_PLAYBACK_RSP, &reply, sizeof(reply), nullptr, deadline);
        return;
    }
    kxwire::PlaybackReq req;
    memcpy(&req, request.data(), sizeof(req));
    uint8_t ticket[32];
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!ProvesSession(req.sessionId, req.proof, *link, ticket))
        {
            reply.status = kErrPassword;
            SendAttachAnswer(*link, kxwire::MSG_PLAYBACK_RSP, &reply, sizeof(reply), nullptr, deadline);
            return;
        }
    }
    const int64_t now = DeviceNow();
    Playback playback;
    playback.sessionId = req.sessionId;
    playback.link = link;
    std::string source;
    uint32_t status = 0;
    switch (req.mode)
    {
        case kxwire::PLAY_BY_NAME:
        {
            RecFile file;
            int64_t begin = 0;
            if (!ParseRecordingName(Text(req.fileName, sizeof(req.fileName)), &playback.channel, &begin))
            {
                status = kErrParameter;
            }
            else if (!HasChannel(playback.channel))
            {
                status = kErrChannel;
            }
            else if (!m_index->FileByBegin("", playback.channel, begin, now, &file))
            {
                status = kErrOperation;  // no such file
            }
            else
            {
                playback.begin = file.begin;
                playback.end = file.end;
            }
            break;
        }
        case kxwire::PLAY_BY_TIME:
        case kxwire::PLAY_BY_TIME_PCNVR:
            playback.channel = req.channel;
            playback.pcNvr = req.mode == kxwire::PLAY_BY_TIME_PCNVR;
            if (!ToSpan(req.start, req.stop, &playback.begin, &playback.end))
            {
                status = kErrParameter;
            }
            else if (playback.pcNvr)
            {
                source = Text(req.identifier, sizeof(req.identifier));
                if (!m_config.pcNvr)
                {
                    status = kErrNotSupported;
                }
                else if (source.empty() || req.channel < 1 || req.channel > 64)
                {
                    status = kErrParameter;
                }
            }
            else if (!HasChannel(req.channel))
            {
                status = kErrChannel;
            }
            break;
        default:
            status = kErrParameter;
            break;
    }
    uint64_t secondBytes = 0;
    std::shared_ptr<const KxDevsim::CEncodedLoop> loop;
    if (status == 0 && !(loop = RecordingLoop(source, playback.channel, &secondBytes)))
    {
        status = kErrOperation;
    }
    std::vector<RecFile> files;
    uint32_t id = 0;
    if (status == 0)
    {
        files = m_index->Files(source, playback.channel, playback.begin, playback.end, now);
        reply.totalBytes = kStreamHeaderBytes;
        for (const RecFile& f : files)
        {
            reply.totalBytes +=
                static_cast<uint64_t>(std::min(playback.end, f.end) - std::max(playback.begin, f.begin)) * secondBytes;
        }
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopping.load())
        {
            return;
        }
        id = m_nextPlayback++;
        m_playbacks[id] = playback;
        reply.playbackId = id;
        reply.channel = playback.channel;
        reply.start = ToTime(playback.begin);
        reply.stop = ToTime(playback.end);
    }
    reply.status = status;
    if (SendAttachAnswer(*link, kxwire::MSG_PLAYBACK_RSP, &reply, sizeof(reply), ticket, deadline) && status == 0)
    {
        PlaybackLoop(link, files, playback.begin, playback.end, *loop);
    }
    if (id != 0)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_playbacks.erase(id);
    }
}

void CSimDevice::HoldPlaybackHeader(bool hold)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_holdHeader.store(hold);
    }
    m_wake.notify_all();
}

bool CSimDevice::WaitWhileHeaderHeld(const kxwire::CSecureLink& link)
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (m_holdHeader.load() && !m_stopping.load() && !link.IsShutdown())
    {
        m_wake.wait_for(lock, std::chrono::milliseconds(100));
    }
    return !m_stopping.load() && !link.IsShutdown();
}

void CSimDevice::PlaybackLoop(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<RecFile>& files,
                              int64_t begin, int64_t end, const KxDevsim::CEncodedLoop& loop)
{
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    uint32_t rateKbps = static_cast<uint32_t>(m_config.playbackKbps);
    auto rateStart = Clock::now();
    uint64_t rateBytes = 0;
    // Control messages: false when the connection ended or sent something else.
    auto control = [&](Clock::time_point until, bool* started) -> bool {
        for (;;)
        {
            kxwire::ReadResult r = link->Read(&header, &payload, until);
            if (r == kxwire::ReadResult::Timeout)
            {
                return true;
            }
            kxwire::PlayControl c;
            if (r != kxwire::ReadResult::Ok || header.type != kxwire::MSG_PLAY_CONTROL || payload.size() != sizeof(c))
            {
                return false;
            }
            memcpy(&c, payload.data(), sizeof(c));
            if (c.command == kxwire::PLAY_CMD_START && started)
            {
                *started = true;
            }
            else if (c.command == kxwire::PLAY_CMD_SPEED)
            {
                rateKbps = c.value;
                rateStart = Clock::now();
                rateBytes = 0;
            }
            if (started && *started)
            {
                return true;
            }
        }
    };
    bool started = false;
    while (!started)
    {
        if (m_stopping.load() || link->IsShutdown() ||
            !control(Clock::now() + std::chrono::milliseconds(200), &started))
        {
            return;
        }
    }
    auto keepGoing = [&] { return !m_stopping.load() && !link->IsShutdown(); };
    if (!WaitWhileHeaderHeld(*link))
    {
        return;
    }
    // A blocked client holds the device back: sends wait as long as the connection lives.
    if (!link->Send(kxwire::MSG_STREAM_HEADER, 0, loop.Header(), KxStream::kStreamHeaderSize))
    {
        return;
    }
    std::vector<uint8_t> block;
    block.reserve(kxwire::kPlaybackBlock + 256 * 1024);
    auto flush = [&]() -> bool {
        if (block.empty())
        {
            return true;
        }
        if (m_silent.load() && !WaitWhileSilent())
        {
            return false;
        }
        if (!link->Send(kxwire::MSG_STREAM_DATA, 0, block.data(), block.size()))
        {
            return false;
        }
        m_framesSent.fetch_add(1);
        rateBytes += block.size();
        block.clear();
        if (!control(Clock::now(), nullptr))
        {
            return false;
        }
        if (rateKbps > 0)
        {
            const auto due = rateStart + std::chrono::microseconds(rateBytes * 8000 / rateKbps);
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait_until(lock, due, [this] { return m_stopping.load(); });
        }
        return keepGoing();
    };
    const uint64_t fps = loop.Spec().frameRate;
    const int64_t origin = m_index->IndexBegin();
    uint8_t packetHeader[KxStream::kPacketHeaderSize];
    for (const RecFile& f : files)
    {
        const int64_t from = std::max(begin, f.begin);
        const int64_t to = std::min(end, f.end);
        for (int64_t t = from; t < to; ++t)
        {
            const KxStream::FrameTime time = KxDevsim::LocalFrameTime(static_cast<std::time_t>(t));
            for (uint64_t k = 0; k < fps; ++k)
            {
                const uint64_t frameIndex = static_cast<uint64_t>(t - origin) * fps + k;
                const uint64_t number = f.firstNumber + static_cast<uint64_t>(t - f.begin) * fps + k;
                KxDevsim::PacketRef ref;
                loop.MakePacket(frameIndex, static_cast<uint32_t>(number), time, packetHeader, ref);
                if (block.size() + ref.Size() > kxwire::kPlaybackBlock && !flush())
                {
                    return;
                }
                ref.AppendTo(block);
            }
        }
    }
    if (!flush() || !link->Send(kxwire::MSG_PLAY_END, 0, nullptr, 0, Clock::now() + kSendTime))
    {
        return;
    }
    // The client closes the connection when it is done with it.
    while (keepGoing() && control(Clock::now() + std::chrono::milliseconds(200), nullptr))
    {
    }
}
}  // namespace devsim
