// The emulated device's PTZ and fisheye requests, voice talk and broadcast connections, and remote
// configuration connections.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "SimDevice.h"
#include "StreamFormat.h"

namespace devsim {
namespace {
using kxwire::Clock;

constexpr uint32_t kErrPassword = 1;
constexpr uint32_t kErrChannel = 4;
constexpr uint32_t kErrParameter = 17;
constexpr uint32_t kErrNotSupported = 23;
constexpr uint32_t kErrOperation = 29;
constexpr auto kSendTime = std::chrono::seconds(5);
constexpr auto kFrameTime = std::chrono::milliseconds(40);
constexpr uint32_t kConfigStarted = 1000;

void Status(std::vector<uint8_t>* reply, uint32_t status)
{
    reply->resize(sizeof(kxwire::ResponseHead));
    memcpy(reply->data(), &status, sizeof(status));
}

float Unit(float v)
{
    return std::max(0.0f, std::min(1.0f, v));
}
}  // namespace

CSimPtz* CSimDevice::Ptz(int channel) const
{
    auto it = m_ptz.find(channel);
    return it == m_ptz.end() ? nullptr : it->second.get();
}

CSimFisheyePtz* CSimDevice::Fisheye(int channel) const
{
    auto it = m_fisheye.find(channel);
    return it == m_fisheye.end() ? nullptr : it->second.get();
}

bool CSimDevice::ProvesSession(uint32_t sessionId, const uint8_t* proof, const kxwire::CSecureLink& link,
                               uint8_t ticket[32]) const
{
    auto session = m_sessions.find(sessionId);
    if (session == m_sessions.end())
    {
        return false;
    }
    uint8_t expected[32];
    kxwire::AttachProof(session->second->ticket, link.Transcript(), expected);
    if (!kxwire::SafeEqual(expected, proof, sizeof(expected)))
    {
        return false;
    }
    memcpy(ticket, session->second->ticket, 32);
    return true;
}

bool CSimDevice::SendAttachAnswer(kxwire::CSecureLink& link, uint16_t type, const void* record, size_t size,
                                  const uint8_t* ticket, kxwire::Clock::time_point deadline)
{
    std::vector<uint8_t> answer(size + kxwire::kAnswerProofSize, 0);
    memcpy(answer.data(), record, size);
    if (ticket)
    {
        kxwire::AttachAnswerProof(ticket, link.Transcript(), record, size, answer.data() + size);
    }
    return link.Send(type, 0, answer.data(), answer.size(), deadline);
}

bool CSimDevice::HandlePtzRequest(const std::vector<uint8_t>& request, std::vector<uint8_t>* reply)
{
    uint32_t op = 0;
    if (request.size() >= sizeof(op))
    {
        memcpy(&op, request.data(), sizeof(op));
    }
    if (op < kxwire::OP_PTZ_CONTROL || op > kxwire::OP_PTZ_SEL_ZOOM)
    {
        return false;
    }
    kxwire::PtzRequest req;
    const size_t extra = op == kxwire::OP_PTZ_SEL_ZOOM ? sizeof(NET_KX_POINT_FRAME) : 0;
    if (request.size() != sizeof(req) + extra)
    {
        Status(reply, kErrParameter);
        return true;
    }
    memcpy(&req, request.data(), sizeof(req));
    if (!HasChannel(req.channel))
    {
        Status(reply, kErrChannel);
        return true;
    }
    CSimPtz* ptz = Ptz(req.channel);
    if (!ptz)
    {
        Status(reply, kErrNotSupported);
        return true;
    }
    uint32_t status = 0;
    NET_KX_CRUISE_RET cruise{};
    switch (op)
    {
        case kxwire::OP_PTZ_CONTROL:
            status = ptz->Control(req.command, req.a1, req.a2);
            break;
        case kxwire::OP_PTZ_PRESET:
            status = ptz->Preset(req.command, req.a1);
            break;
        case kxwire::OP_PTZ_TRACK:
            status = ptz->Track(req.command);
            break;
        case kxwire::OP_PTZ_CRUISE:
            status = req.a1 > 255 || req.a2 > 255 || req.a3 > 65535 ? kErrParameter
                                                                    : ptz->Cruise(req.command, req.a1, req.a2, req.a3);
            break;
        case kxwire::OP_PTZ_GET_CRUISE:
            status = ptz->GetCruise(req.a1, &cruise);
            break;
        case kxwire::OP_PTZ_SEL_ZOOM:
        {
            NET_KX_POINT_FRAME frame;
            memcpy(&frame, request.data() + sizeof(req), sizeof(frame));
            const SimStreamSize& size = m_config.mainStream;
            status = ptz->SelZoom(frame, size.width ? double(size.height) / size.width : 0.75);
            break;
        }
        default:
            break;
    }
    Status(reply, status);
    if (status == 0 && op == kxwire::OP_PTZ_GET_CRUISE && m_config.hostile.patrol)
    {
        cruise = NET_KX_CRUISE_RET{};
        const std::vector<SimPatrolPoint>& points = m_config.hostile.patrolPoints;
        for (size_t i = 0; i < points.size() && i < 32; ++i)
        {
            cruise.struCruisePoint[i].PresetNum = points[i].preset;
            cruise.struCruisePoint[i].Dwell = points[i].dwell;
            cruise.struCruisePoint[i].Speed = points[i].speed;
        }
    }
    if (status == 0 && op == kxwire::OP_PTZ_GET_CRUISE)
    {
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&cruise);
        reply->insert(reply->end(), bytes, bytes + sizeof(cruise));
    }
    return true;
}

bool CSimDevice::FisheyeConfig(uint32_t op, uint32_t command, int channel, const uint8_t* in, uint32_t inSize,
                               uint32_t count, uint32_t outSize, std::vector<uint8_t>* out, uint32_t* status)
{
    auto fisheyeOf = [&](int ch) -> CSimFisheyePtz* {
        CSimFisheyePtz* f = Fisheye(ch);
        if (!f)
        {
            *status = m_fisheye.empty() ? kErrNotSupported : kErrChannel;
        }
        return f;
    };
    auto channelAt = [&](uint32_t offset) -> int {
        int32_t ch = -1;
        if (in && inSize >= offset + sizeof(ch))
        {
            memcpy(&ch, in + offset, sizeof(ch));
        }
        return ch;
    };
    *status = 0;
    out->clear();
    if (op == kxwire::OP_GET_CONFIG &&
        (command == NET_KX_GET_FISHEYE_PRESET_COUNT || command == NET_KX_GET_FISHEYE_CRUISE_COUNT))
    {
        CSimFisheyePtz* f = fisheyeOf(channel);
        if (f && outSize != sizeof(NET_KX_FISHEYE_COUNT))
        {
            *status = kErrParameter;
        }
        else if (f)
        {
            NET_KX_FISHEYE_COUNT record;
            f->Count(command == NET_KX_GET_FISHEYE_CRUISE_COUNT, &record);
            out->resize(sizeof(record));
            memcpy(out->data(), &record, sizeof(record));
        }
        return true;
    }
    if ((op == kxwire::OP_GET_CONFIG && command == NET_KX_GET_FISHEYE_PTZ_POS) ||
        (op == kxwire::OP_SET_CONFIG && command == NET_KX_SET_FISHEYE_PTZ_POS))
    {
        CSimFisheyePtz* f = fisheyeOf(channel);
        if (f && (outSize != sizeof(NET_VCA_POINT) || (op == kxwire::OP_SET_CONFIG && inSize != sizeof(NET_VCA_POINT))))
        {
            *status = kErrParameter;
        }
        else if (f && op == kxwire::OP_GET_CONFIG)
        {
            NET_VCA_POINT pos = f->Position();
            out->resize(sizeof(pos));
            memcpy(out->data(), &pos, sizeof(pos));
        }
        else if (f)
        {
            NET_VCA_POINT pos;
            memcpy(&pos, in, sizeof(pos));
            if (!(pos.fX >= 0 && pos.fX <= 1 && pos.fY >= 0 && pos.fY <= 1))
            {
                *status = kErrParameter;
            }
            else
            {
                f->SetPosition(pos);
            }
        }
        return true;
    }
    if (op == kxwire::OP_GET_DEVICE_CONFIG &&
        (command == NET_KX_GET_FISHEYE_PRESET_LIST || command == NET_KX_GET_FISHEYE_CRUISE_LIST))
    {
        CSimFisheyePtz* f = fisheyeOf(channelAt(offsetof(NET_KX_FISHEYE_PAGE_COND, dwChannel)));
        if (f)
        {
            *status = f->Page(command == NET_KX_GET_FISHEYE_CRUISE_LIST, count, in, inSize, outSize, out);
        }
        return true;
    }
    if (op == kxwire::OP_GET_DEVICE_STATUS && command == NET_KX_GET_FISHEYE_STREAM_STATUS)
    {
        CSimFisheyePtz* f = fisheyeOf(inSize == sizeof(int32_t) ? channelAt(0) : -1);
        if (f && (count != 1 || outSize != sizeof(NET_KX_FISHEYE_STREAM_STATUS)))
        {
            *status = kErrParameter;
        }
        else if (f)
        {
            NET_KX_FISHEYE_STREAM_STATUS record{};
            record.dwSize = sizeof(record);
            record.byStreamMode = static_cast<uint8_t>(f->StreamMode());
            out->assign(sizeof(uint32_t), 0);
            const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record);
            out->insert(out->end(), bytes, bytes + sizeof(record));
        }
        return true;
    }
    if (op == kxwire::OP_REMOTE_CONTROL &&
        (command == NET_KX_FISHEYE_PRESET_CTRL_CMD || command == NET_KX_FISHEYE_CRUISE_CTRL_CMD))
    {
        const int ch = channelAt(4);
        CSimFisheyePtz* f = fisheyeOf(ch);
        if (f)
        {
            *status = command == NET_KX_FISHEYE_PRESET_CTRL_CMD ? f->PresetControl(in, inSize, ch)
                                                                : f->CruiseControl(in, inSize, ch);
        }
        return true;
    }
    return false;
}

// ---- Voice -------------------------------------------------------------------------------------
void CSimDevice::ServeVoice(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request)
{
    {
        std::unique_lock<std::mutex> lock(m_lock);
        if (m_holdVoice.load())
        {
            ++m_heldVoice;
            while (m_holdVoice.load() && !m_stopping.load() && !link->IsShutdown())
            {
                m_wake.wait_for(lock, std::chrono::milliseconds(100));
            }
            --m_heldVoice;
        }
    }
    kxwire::VoiceRsp reply{kErrParameter, 8000, kxwire::kVoiceFrameBytes, 0};
    const auto deadline = Clock::now() + kSendTime;
    kxwire::VoiceReq req{};
    bool talk = false;
    uint8_t ticket[32] = {};
    bool proven = false;
    if (request.size() == sizeof(req))
    {
        memcpy(&req, request.data(), sizeof(req));
        talk = req.mode == kxwire::VOICE_TALK;
        std::lock_guard<std::mutex> lock(m_lock);
        proven = ProvesSession(req.sessionId, req.proof, *link, ticket);
        if (!proven)
        {
            reply.status = kErrPassword;
        }
        else if (req.mode != kxwire::VOICE_TALK && req.mode != kxwire::VOICE_BROADCAST)
        {
            reply.status = kErrParameter;
        }
        else if (req.voiceChannel != 1)
        {
            reply.status = kErrChannel;  // one audio channel
        }
        else if (talk && m_voice.talks > 0)
        {
            reply.status = kErrOperation;  // one talk at a time
        }
        else
        {
            reply.status = 0;
            ++(talk ? m_voice.talks : m_voice.broadcasts);
            m_voice.talksServed += talk ? 1 : 0;
            m_voiceLinks.push_back(link);
        }
    }
    const bool accepted = reply.status == 0;
    if (SendAttachAnswer(*link, kxwire::MSG_VOICE_RSP, &reply, sizeof(reply), proven ? ticket : nullptr, deadline) &&
        accepted)
    {
        VoiceLoop(link, talk);
    }
    if (accepted)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        --(talk ? m_voice.talks : m_voice.broadcasts);
        m_voiceLinks.erase(std::remove(m_voiceLinks.begin(), m_voiceLinks.end(), link), m_voiceLinks.end());
    }
}

void CSimDevice::VoiceLoop(const std::shared_ptr<kxwire::CSecureLink>& link, bool talk)
{
    // The device answers a talk with its own voice: a 1 kHz tone.
    uint8_t tone[kxwire::kVoiceFrameBytes];
    for (size_t i = 0; i < sizeof(tone); ++i)
    {
        tone[i] = KxStream::LinearToMuLaw(static_cast<int16_t>(8000 * std::sin(2 * M_PI * 1000.0 * i / 8000.0)));
    }
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    auto due = Clock::now();
    while (!m_stopping.load() && !link->IsShutdown())
    {
        due += kFrameTime;
        kxwire::ReadResult result = link->Read(&header, &payload, due);
        if (result == kxwire::ReadResult::Ok)
        {
            if (header.type != kxwire::MSG_VOICE_DATA || payload.empty() || payload.size() > kxwire::kMaxVoiceFrame)
            {
                break;
            }
            int peak = 0;
            for (uint8_t b : payload)
            {
                peak = std::max(peak, std::abs(static_cast<int>(KxStream::MuLawToLinear(b))));
            }
            std::lock_guard<std::mutex> lock(m_lock);
            ++m_voice.framesReceived;
            m_voice.bytesReceived += payload.size();
            m_voice.peak = std::max(m_voice.peak, peak);
            if (Clock::now() < due)
            {
                due -= kFrameTime;  // not time for our own block yet
                continue;
            }
        }
        else if (result != kxwire::ReadResult::Timeout)
        {
            break;
        }
        if (talk)
        {
            if (!link->Send(kxwire::MSG_VOICE_DATA, 0, tone, sizeof(tone), Clock::now() + std::chrono::seconds(2)))
            {
                break;
            }
            std::lock_guard<std::mutex> lock(m_lock);
            ++m_voice.framesSent;
        }
        if (Clock::now() > due + std::chrono::seconds(1))
        {
            due = Clock::now();
        }
    }
}

CSimDevice::VoiceStats CSimDevice::Voice() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_voice;
}

void CSimDevice::DropVoice()
{
    std::vector<std::shared_ptr<kxwire::CSecureLink>> links;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        links = m_voiceLinks;
    }
    for (auto& link : links)
    {
        link->Shutdown();
    }
}

void CSimDevice::HoldVoiceAnswer(bool hold)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_holdVoice.store(hold);
    }
    m_wake.notify_all();
}

// ---- Remote configuration ----------------------------------------------------------------------
void CSimDevice::ServeRemoteConfig(const std::shared_ptr<kxwire::CSecureLink>& link,
                                   const std::vector<uint8_t>& request)
{
    kxwire::StatusRsp reply{kErrParameter};
    const auto deadline = Clock::now() + kSendTime;
    kxwire::RemoteConfigReq req{};
    uint8_t ticket[32] = {};
    bool proven = false;
    if (request.size() >= sizeof(req))
    {
        memcpy(&req, request.data(), sizeof(req));
        if (req.command == NET_KX_SET_ACCESS_CAMERA_INFO)
        {
            ServeAccessCamera(link, request);
            return;
        }
        std::lock_guard<std::mutex> lock(m_lock);
        proven = ProvesSession(req.sessionId, req.proof, *link, ticket);
        if (request.size() != sizeof(req) + req.inSize)
        {
            reply.status = kErrParameter;
        }
        else if (!proven)
        {
            reply.status = kErrPassword;
        }
        else if (req.command != NET_KX_FISHEYE_PTZ_STATUS_CFG || m_fisheye.empty())
        {
            reply.status = kErrNotSupported;
        }
        else
        {
            reply.status = 0;
            m_configLinks.push_back(link);
        }
    }
    const bool accepted = reply.status == 0;
    if (SendAttachAnswer(*link, kxwire::MSG_RCFG_RSP, &reply, sizeof(reply), proven ? ticket : nullptr, deadline) &&
        accepted)
    {
        RemoteConfigLoop(link, req.command);
    }
    if (accepted)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_configLinks.erase(std::remove(m_configLinks.begin(), m_configLinks.end(), link), m_configLinks.end());
    }
}

void CSimDevice::RemoteConfigLoop(const std::shared_ptr<kxwire::CSecureLink>& link, uint32_t /*command*/)
{
    auto report = [&](uint32_t type, const void* data, uint32_t size) {
        kxwire::RemoteConfigHead head{type, size};
        std::vector<uint8_t> bytes(sizeof(head) + size);
        memcpy(bytes.data(), &head, sizeof(head));
        memcpy(bytes.data() + sizeof(head), data, size);
        return link->Send(kxwire::MSG_RCFG_DATA, 0, bytes.data(), bytes.size(), Clock::now() + kSendTime);
    };
    const uint32_t started = kConfigStarted;
    if (!report(NET_KX_REMOTECONFIG_STATUS, &started, sizeof(started)))
    {
        return;
    }
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    while (!m_stopping.load() && !link->IsShutdown())
    {
        kxwire::ReadResult result = link->Read(&header, &payload, Clock::now() + std::chrono::milliseconds(200));
        if (result == kxwire::ReadResult::Timeout)
        {
            continue;
        }
        kxwire::RemoteConfigHead head{};
        if (result != kxwire::ReadResult::Ok || header.type != kxwire::MSG_RCFG_DATA || payload.size() < sizeof(head))
        {
            break;
        }
        memcpy(&head, payload.data(), sizeof(head));
        NET_KX_FISHEYE_DRAG drag;
        CSimFisheyePtz* f = nullptr;
        if (head.type == NET_KX_FISHEYE_DRAG_TYPE && head.length == sizeof(drag) &&
            payload.size() == sizeof(head) + sizeof(drag))
        {
            memcpy(&drag, payload.data() + sizeof(head), sizeof(drag));
            f = Fisheye(static_cast<int>(drag.dwChannel));
        }
        if (!f)
        {
            const uint32_t refused = kErrParameter;
            if (!report(NET_KX_REMOTECONFIG_STATUS, &refused, sizeof(refused)))
            {
                break;
            }
            continue;
        }
        // The view follows the drag.
        NET_VCA_POINT pos = f->Position();
        pos.fX = Unit(pos.fX + drag.struTo.fX - drag.struFrom.fX);
        pos.fY = Unit(pos.fY + drag.struTo.fY - drag.struFrom.fY);
        f->SetPosition(pos);
        m_drags.fetch_add(1);
        NET_KX_FISHEYE_PTZ_STATUS status{};
        status.dwSize = sizeof(status);
        status.dwChannel = drag.dwChannel;
        status.dwId = drag.dwId;
        status.struPos = pos;
        if (!report(NET_KX_REMOTECONFIG_DATA, &status, sizeof(status)))
        {
            break;
        }
    }
}

int CSimDevice::RemoteConfigs() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_configLinks.size());
}
}  // namespace devsim
