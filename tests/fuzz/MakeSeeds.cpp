// Writes the binary seed files of the corpus: fuzz_make_seeds <corpus folder>.
// Text seeds (URLs, XML, JSON) are kept by hand in the corpus folders.
#include "KXNetSDK.h"
#include "KXWire.h"
#include "DevSim.h"
#include "DevSimConfig.h"
#include "SimSettings.h"
#include "LddpSeal.h"
#include "LddpWire.h"
#include "LiveSource.h"
#include "MediaLoop.h"
#include "StreamFormat.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
// The folder must already exist, since fopen creates the file but no directories. An empty vector
// is written as an empty file and counts as success, so callers that need content check for it
// first. An existing file is replaced.
bool Write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
    {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands on the left so that it runs even after a short write. Its result counts too,
    // because buffered bytes may reach the disk only at the close.
    return std::fclose(file) == 0 && ok;
}

// Appends the object's memory as it lies, in the host's byte order and with any padding, which is
// how the packed records of the protocols and the SDK are laid down here. T must be trivially
// copyable: a vector or string passed in would store its internal pointers instead of its content.
template <typename T>
void Put(std::vector<uint8_t>& out, const T& value)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof(value));
}

// Appends to out instead of replacing it, so repeated calls build several frames back to back. The
// length field always matches the payload given; seeds with a wrong length are made by changing
// the bytes afterwards.
void WireFrame(std::vector<uint8_t>& out, uint16_t type, uint32_t requestId, const std::vector<uint8_t>& payload)
{
    kxwire::FrameHeader header{};
    header.magic = kxwire::kMagic;
    header.version = kxwire::kVersion;
    header.type = type;
    header.requestId = requestId;
    header.length = static_cast<uint32_t>(payload.size());
    Put(out, header);
    out.insert(out.end(), payload.begin(), payload.end());
}

// Builds a stream header followed by the given number of packets; 0 gives the header alone. The
// payloads are filler bytes and not decodable pictures, which is enough for code that only splits
// the stream.
std::vector<uint8_t> Stream(int packets)
{
    KxStream::StreamInfo info;
    info.width = 352;
    info.height = 288;
    uint8_t header[KxStream::kStreamHeaderSize];
    KxStream::BuildStreamHeader(info, header);
    std::vector<uint8_t> out(header, header + sizeof(header));
    for (int i = 0; i < packets; ++i)
    {
        // For six packets the types run key, video, audio, video, video, audio. Numbers start at
        // 1, time stamps step by 40 from 0, and packet i carries 8 + i bytes of value 0x40 + i, so
        // that each packet differs from its neighbours in size and content.
        KxStream::PacketInfo packet;
        packet.type =
            i == 0 ? KxStream::kPacketVideoKey : (i % 3 == 2 ? KxStream::kPacketAudio : KxStream::kPacketVideo);
        packet.number = static_cast<uint32_t>(i + 1);
        packet.timeStamp = 40u * static_cast<uint64_t>(i);
        packet.width = 352;
        packet.height = 288;
        std::vector<uint8_t> payload(8 + i, static_cast<uint8_t>(0x40 + i));
        KxStream::AppendPacket(out, packet, payload.data(), static_cast<uint32_t>(payload.size()));
    }
    return out;
}

// A stored file of real H.264 pictures from the emulator's media library (small pictures), with the
// given time stamps (one per video packet) and G.711 packets after each picture when asked.
std::vector<uint8_t> PlayerFile(const std::vector<uint64_t>& stamps, bool withAudio)
{
    // Create can fail, and then the result is an empty vector without even a stream header. With
    // an empty stamp list the result is the header alone.
    KxDevsim::LoopSpec spec;
    spec.name = "SEED";
    spec.width = 96;
    spec.height = 64;
    spec.frameRate = 25;
    spec.frames = 8;
    std::string error;
    auto loop = KxDevsim::CEncodedLoop::Create(spec, &error);
    if (!loop)
    {
        std::fprintf(stderr, "no media loop: %s\n", error.c_str());
        return {};
    }
    KxDevsim::CLiveSource source(loop, 1, withAudio);
    std::vector<uint8_t> out(source.Header(), source.Header() + KxStream::kStreamHeaderSize);
    KxStream::FrameTime time;
    time.year = 2026;
    time.month = 3;
    time.day = 29;
    time.hour = 1;
    size_t video = 0;
    // Only packets that are not audio advance the count, so the loop ends right after the last
    // stamped picture and audio that would follow that picture is left out.
    while (video < stamps.size())
    {
        KxDevsim::PacketRef packet;
        time.second = uint8_t(video / 25);
        source.Next(time, packet);
        // The offset is taken before AppendTo because the packet is patched in place inside out.
        // An offset stays valid when the vector reallocates, where a pointer would not.
        const size_t at = out.size();
        packet.AppendTo(out);
        if (packet.type != KxStream::kPacketAudio)
        {
            KxStream::PacketHeader h;
            // The header is copied out because it may lie at an unaligned position. Its packet
            // number is handed back unchanged to PatchPacketHeader, so only the stamp and the time
            // are chosen here; audio packets keep what the source gave them.
            std::memcpy(&h, out.data() + at, sizeof(h));
            KxStream::PatchPacketHeader(out.data() + at, h.packetNumber, stamps[video], time);
            ++video;
        }
    }
    return out;
}

// One scripted device answer of the device_records target: status byte, 16-bit length, bytes.
void Answer(std::vector<uint8_t>& out, uint8_t status, const std::vector<uint8_t>& bytes)
{
    // The length goes low byte first: 300 bytes, 0x012C, become 2C 01. Callers must stay below
    // 65536 bytes, because higher bits of the size are dropped while all the bytes are still
    // appended.
    out.push_back(status);
    out.push_back(static_cast<uint8_t>(bytes.size() & 0xFF));
    out.push_back(static_cast<uint8_t>(bytes.size() >> 8));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Starts a new buffer from one record. Callers either pass it on as a whole answer or request, or
// go on appending records to it with Put.
template <typename T>
std::vector<uint8_t> Bytes(const T& value)
{
    std::vector<uint8_t> out;
    Put(out, value);
    return out;
}

// The day is fixed, so running the tool again gives the same record times and the same seed bytes.
NET_KX_TIME Time(uint32_t hour, uint32_t minute)
{
    return NET_KX_TIME{2023, 11, 14, hour, minute, 0};
}

// A search of the device_records target: kind, device information, the start answer, one batch
// of records (after a "still searching" answer when busy), the close answer.
template <typename Record>
std::vector<uint8_t> Search(uint8_t kind, const std::vector<Record>& records, bool busy)
{
    // Callers name Record explicitly, because it cannot be deduced from a braced list of records.
    // The order of the parts below is the order in which the target consumes them.
    std::vector<uint8_t> out{kind};
    NET_KX_DEVICEINFO_V30 info{};
    // Copies the 11 characters without a terminator; the zeroed structure supplies it.
    std::memcpy(info.sSerialNumber, "KX-SIM-0001", 11);
    info.byChanNum = 4;
    info.byStartChan = 1;
    info.byIPChanNum = 2;
    info.byStartDChan = 33;
    info.wDevType = 0x8000;
    Put(out, info);
    Answer(out, 0, Bytes(kxwire::FindStartRsp{7, sizeof(Record)}));
    if (busy)
    {
        // The busy answer announces no records and carries none, so the search has to ask again
        // before it gets the batch below.
        Answer(out, 0, Bytes(kxwire::FindNextRsp{kxwire::FIND_STATE_BUSY, 0, sizeof(Record)}));
    }
    // The record count and the records travel in one answer: the count is taken from the vector,
    // and one record per entry is appended behind the response head. An empty vector gives a
    // finished search with count 0.
    std::vector<uint8_t> batch =
        Bytes(kxwire::FindNextRsp{kxwire::FIND_STATE_DONE, static_cast<uint32_t>(records.size()), sizeof(Record)});
    for (const Record& record : records)
    {
        Put(batch, record);
    }
    Answer(out, 0, batch);
    // The close answer has status 0 and no bytes.
    Answer(out, 0, {});
    return out;
}
}  // namespace

// The camera settings records of the emulator's devices, read through the SDK as the settings
// pages read them: record byte, parameter byte, then the records of the target's reader.
static bool CameraRecordSeeds(const std::string& dir)
{
    // Port 0 leaves the choice of port to the start of the emulator, so the login below asks
    // sim.Port for it. Both devices need the same user, as one set of login data serves them all.
    // The device names become the prefixes of the seed files.
    const char* json = R"({ "devices": [
      { "name": "DVR", "type": 90, "port": 0, "analogChannels": 2, "holidays": true,
        "users": [ { "name": "admin", "password": "Demo12345" } ],
        "ptzProtocols": [ { "code": 0, "name": "KX-PTZ" }, { "code": 1, "name": "PELCO-D" },
                          { "code": 2, "name": "PELCO-P-LONGNAME" } ],
        "ptzDecoder": { "protocol": 1, "address": 1 },
        "mainStream": { "width": 1280, "height": 720, "frameRate": 25 } },
      { "name": "PTZ", "type": 32, "port": 0, "ptz": true, "analogChannels": 1,
        "users": [ { "name": "admin", "password": "Demo12345" } ] } ] })";
    devsim::SimConfig config;
    std::string error;
    devsim::CDevSim sim;
    // Each step needs the one before it, and the chain stops at the first that fails. The SDK is
    // initialised last, when the emulated devices are already listening.
    if (!devsim::ParseConfig(json, &config, &error) || !sim.Configure(config, &error) || !sim.Start(&error) ||
        NET_KX_Init() == 0)
    {
        std::fprintf(stderr, "no emulated device: %s\n", error.c_str());
        return false;
    }
    bool ok = true;
    for (const std::string& device : sim.DeviceNames())
    {
        NET_KX_DEVICEINFO_V30 info{};
        const int32_t user = NET_KX_Login_V30("127.0.0.1", sim.Port(device), "admin", "Demo12345", &info);
        // A device that refuses the login fails the run but does not end it, so the other device
        // still gets its seeds. There is no session to log out of here.
        if (user < 0)
        {
            std::fprintf(stderr, "login to the emulated %s failed\n", device.c_str());
            ok = false;
            continue;
        }
        // Appends one record of the device's channel 1 to out.
        const auto read = [&](std::vector<uint8_t>& out, uint32_t command, size_t size, int32_t channel = 1) {
            // The record starts zeroed and is appended at its full size whatever number of bytes
            // the device reports as returned, so the records that follow it keep their fixed
            // offsets. It is appended after a failed read as well; the false result then makes
            // seed drop the whole file.
            std::vector<uint8_t> record(size);
            uint32_t returned = 0;
            const bool read =
                NET_KX_GetDVRConfig(user, command, channel, record.data(), static_cast<uint32_t>(size), &returned) != 0;
            out.insert(out.end(), record.begin(), record.end());
            return read;
        };
        // Writes a file such as DVR_compression only when fill succeeded, so a partly filled seed
        // never reaches the corpus. The reader byte must match the records that fill appends,
        // since nothing else in the file tells which structures follow.
        const auto seed = [&](const std::string& name, uint8_t reader, uint8_t parameter,
                              const std::function<bool(std::vector<uint8_t>&)>& fill) {
            std::vector<uint8_t> out{reader, parameter};
            const bool filled = fill(out);
            ok &= filled && Write(dir + "/camera_records/" + device + "_" + name, out);
        };
        // The channel's current compression settings are read straight into the query first,
        // because the ability is asked for with those settings as its condition. If that read
        // fails nothing is appended and the seed is skipped.
        seed("stream_ability", 0, 23, [&](std::vector<uint8_t>& out) {
            NET_KX_COMPRESSION_ABILITY_COND query{};
            query.dwSize = sizeof query;
            query.dwChannel = 1;
            query.byStream = 1;
            if (!NET_KX_GetDVRConfig(user, NET_KX_GET_COMPRESSCFG_V30, 1, &query.struCompressionCfg,
                                     sizeof query.struCompressionCfg, nullptr))
            {
                return false;
            }
            // make_unique zeroes the structure, so bytes the device does not fill are the same in
            // every run, and it keeps the large answer off the stack.
            auto answer = std::make_unique<NET_KX_COMPRESSIONCFG_ABILITY>();
            const bool asked =
                NET_KX_GetDeviceAbility(user, NET_KX_COMPRESSIONCFG_ABILITY_STREAM, reinterpret_cast<char*>(&query),
                                        sizeof query, reinterpret_cast<char*>(answer.get()), sizeof *answer) != 0;
            Put(out, *answer);
            return asked;
        });
        // Unlike the seed above, this query leaves its compression settings zeroed and asks about
        // stream 2.
        seed("stream_ability_cut", 1, 3, [&](std::vector<uint8_t>& out) {
            NET_KX_COMPRESSION_ABILITY_COND query{};
            query.dwSize = sizeof query;
            query.dwChannel = 1;
            query.byStream = 2;
            auto answer = std::make_unique<NET_KX_COMPRESSIONCFG_ABILITY>();
            const bool asked =
                NET_KX_GetDeviceAbility(user, NET_KX_COMPRESSIONCFG_ABILITY_STREAM, reinterpret_cast<char*>(&query),
                                        sizeof query, reinterpret_cast<char*>(answer.get()), sizeof *answer) != 0;
            // Only the lists' first nodes: the reader cuts the answer there.
            const auto* bytes = reinterpret_cast<const uint8_t*>(answer.get());
            // The cut is a plain byte count, 8 + 3 * 628 = 1892, and not tied to the structure by
            // sizeof. It has to change together with the reader and with the structure's layout.
            out.insert(out.end(), bytes, bytes + 8 + 3 * 628);
            return asked;
        });
        // The records are joined without lengths or marks between them, so their order and sizes
        // are the only way to tell them apart. The && evaluates left to right, which fixes that
        // order, and stops at the first read that fails. The same holds for the other seeds with
        // several records.
        seed("compression", 2, 1, [&](std::vector<uint8_t>& out) {
            return read(out, NET_KX_GET_COMPRESSCFG_V30, sizeof(NET_KX_COMPRESSIONCFG_V30)) &&
                   read(out, NET_KX_GET_AUDIO_COMPRESSCFG, sizeof(tagNET_KX_COMPRESSION_AUDIO));
        });
        seed("picture_configuration", 3, 0x58, [&](std::vector<uint8_t>& out) {
            return read(out, NET_KX_GET_PICCFG_V30, sizeof(NET_KX_PICCFG_V30)) &&
                   read(out, NET_KX_GET_SHOWSTRING_V30, sizeof(NET_KX_SHOWSTRING_V30)) &&
                   read(out, NET_KX_GET_MOTION_HOLIDAY_HANDLE, sizeof(tagNET_KX_HOLIDAY_HANDLE));
        });
        seed("recording", 4, 0, [&](std::vector<uint8_t>& out) {
            return read(out, NET_KX_GET_RECORDCFG_V30, sizeof(NET_KX_RECORD_V30)) &&
                   read(out, NET_KX_GET_HOLIDAY_RECORD, sizeof(tagNET_KX_HOLIDAY_RECORD));
        });
        seed("capture_schedule", 5, 1, [&](std::vector<uint8_t>& out) {
            return read(out, NET_KX_GET_SCHED_CAPTURECFG, sizeof(tagNET_KX_SCHED_CAPTURECFG));
        });
        // Passes -1 in place of the default channel 1 of the read helper.
        seed("holidays", 6, 1, [&](std::vector<uint8_t>& out) {
            return read(out, NET_KX_GET_HOLIDAY_PARAM_CFG, sizeof(tagNET_KX_HOLIDAY_PARAM_CFG), -1);
        });
        seed("capture_settings", 7, 0, [&](std::vector<uint8_t>& out) {
            return read(out, NET_KX_GET_JPEG_CAPTURE_CFG, sizeof(tagNET_KX_JPEG_CAPTURE_CFG));
        });
        seed("picture", 8, 0, [&](std::vector<uint8_t>& out) {
            return read(out, NET_KX_GET_VIDEO_INPUT_EFFECT, sizeof(tagNET_KX_VIDEO_INPUT_EFFECT));
        });
        // The protocol list comes from its own SDK call and not from a configuration command, so
        // it is appended with Put. That happens before the result is checked, which does no harm
        // because a false result discards the buffer.
        seed("ptz_protocols", 9, 0, [&](std::vector<uint8_t>& out) {
            NET_KX_PTZCFG list{};
            const bool listed = NET_KX_GetPTZProtocol_Ex(user, 1, &list) != 0;
            Put(out, list);
            return listed && read(out, NET_KX_GET_DECODERCFG_V30, sizeof(NET_KX_DECODERCFG_V30));
        });
        NET_KX_Logout_V30(user);
    }
    // The teardown runs from the inside out: each user is logged out in the loop, then the SDK is
    // shut down, and only then does the emulator stop, so the devices are still there to answer
    // the logouts.
    NET_KX_Cleanup();
    sim.Stop();
    return ok;
}

// Builds each group of seeds in memory and writes it to the subfolder of the target that reads it,
// so those subfolders must exist beforehand. Failures are gathered in ok with &=, which, unlike
// &&, still evaluates its right side: one file that cannot be written does not keep later ones
// from being tried. The exit code is 2 for wrong usage, 1 if anything failed and 0 if every seed
// was written.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;

    // Device protocol: plain frames, one cut frame, one oversized length.
    std::vector<uint8_t> frames;
    WireFrame(frames, kxwire::MSG_HELLO, 1, std::vector<uint8_t>(sizeof(kxwire::HelloMsg), 0x11));
    WireFrame(frames, 2, 2, {});
    ok &= Write(dir + "/wire_frame/two_frames", frames);
    std::vector<uint8_t> cut;
    WireFrame(cut, 3, 3, std::vector<uint8_t>(32, 0x22));
    // The header still announces 32 payload bytes while only 27 follow, so a reader meets the end
    // of the input inside a payload.
    cut.resize(cut.size() - 5);
    ok &= Write(dir + "/wire_frame/cut_frame", cut);
    std::vector<uint8_t> big;
    WireFrame(big, 3, 4, {});
    // Overwrites the length after the frame is built, since WireFrame would only store the true
    // one. The four bytes read low byte first as 0x7FFFFFFF, or 2147483647, while no payload
    // follows at all.
    big[16] = 0xFF, big[17] = 0xFF, big[18] = 0xFF, big[19] = 0x7F;
    ok &= Write(dir + "/wire_frame/oversized", big);

    // Handshake: side byte, then a hello frame from the peer.
    for (uint8_t side = 0; side < 4; ++side)
    {
        // The four values cover both bits that the handshake target reads: bit 0 chooses the
        // server side and bit 1 switches the link key on. So 0 is a client without a key, 1 a
        // server without one, 2 a client with a key and 3 a server with one.
        std::vector<uint8_t> hello{side};
        WireFrame(hello, kxwire::MSG_HELLO, 0, std::vector<uint8_t>(sizeof(kxwire::HelloMsg), 0x33));
        ok &= Write(dir + "/wire_handshake/hello_" + std::to_string(side), hello);
    }

    // Discovery datagrams: reader byte, then the datagram (announcement, open answer, a result sealed
    // with the target's fixed key).
    {
        // Copies the payload into a new buffer, so the caller may change its structure afterwards
        // and use it for another datagram. The header's size field counts the payload alone,
        // without the reader byte or the header.
        auto datagram = [](uint8_t reader, uint8_t type, uint32_t sequence, const void* payload, size_t size) {
            std::vector<uint8_t> out{reader};
            Put(out, lddpwire::MakeHeader(type, sequence, static_cast<uint32_t>(size)));
            const auto* p = static_cast<const uint8_t*>(payload);
            out.insert(out.end(), p, p + size);
            return out;
        };
        lddpwire::Announce a{};
        lddpwire::PutText(a.serial, sizeof(a.serial), "KX-IPC2120-0004");
        lddpwire::PutText(a.mac, sizeof(a.mac), "02:4b:58:01:02:03");
        lddpwire::PutText(a.ipv4, sizeof(a.ipv4), "127.0.0.1");
        a.port = 8003;
        a.inactive = 1;
        ok &= Write(dir + "/lddp_datagram/announce", datagram(0, lddpwire::MSG_ANNOUNCE, 1, &a, sizeof(a)));
        // Fills both text fields to their last byte, leaving no terminating zero in them. A reader
        // has to stop at the field size and not at the end of a string. The other fields stay as
        // in the first announcement.
        std::memset(a.mac, 'M', sizeof(a.mac));
        std::memset(a.startTime, 'T', sizeof(a.startTime));
        ok &= Write(dir + "/lddp_datagram/announce_long_texts", datagram(0, lddpwire::MSG_ANNOUNCE, 1, &a, sizeof(a)));
        lddpwire::OpenAck ack{};
        ack.exchangeId = 9;
        ack.challenge.kdf = 1;
        ack.challenge.cost = 14;
        ok &= Write(dir + "/lddp_datagram/open_ack", datagram(1, lddpwire::MSG_OPEN_ACK, 7, &ack, sizeof(ack)));
        lddpwire::ResultBody result{};
        // The text has 11 characters, and the twelfth byte copied is its terminating zero, so the
        // length counts the terminator as well.
        result.length = 12;
        std::memcpy(result.data, "<KeyFile/>\n", 12);
        // The layout is a 4-byte exchange id in the clear, then the encrypted body, which has the
        // size of the plain one, then the tag. The buffer gets its final size here because that
        // size goes into the header that is authenticated below.
        std::vector<uint8_t> sealed(4 + sizeof(result) + lddpwire::kTagSize);
        const uint32_t id = 9;
        std::memcpy(sealed.data(), &id, 4);
        uint8_t key[32];
        std::memset(key, 0x5A, sizeof(key));
        uint8_t aad[sizeof(lddpwire::Header) + 4];
        // The additional data binds the seal to the header and the exchange id. Type, sequence 7
        // and size must therefore equal those passed to datagram for this result; if one of them
        // differs, the tag no longer matches and the seed only reaches the rejection path.
        lddpwire::SealedAad(lddpwire::MakeHeader(lddpwire::MSG_RESULT, 7, static_cast<uint32_t>(sealed.size())), id,
                            aad);
        lddpwire::Seal(key, false, aad, sizeof(aad), &result, sizeof(result), sealed.data() + 4);
        ok &= Write(dir + "/lddp_datagram/result", datagram(2, lddpwire::MSG_RESULT, 7, sealed.data(), sealed.size()));
    }

    // Stream format: chunk byte, then a stream.
    for (uint8_t chunk : {0, 7, 63})
    {
        // The parser target feeds 1 + byte % 97 bytes at a time, so 0, 7 and 63 give pieces of 1,
        // 8 and 64 bytes. The first splits every field of every header across calls.
        std::vector<uint8_t> stream{chunk};
        const std::vector<uint8_t> body = Stream(4);
        stream.insert(stream.end(), body.begin(), body.end());
        ok &= Write(dir + "/stream_parser/stream_" + std::to_string(chunk), stream);
    }
    std::vector<uint8_t> garbage{5, 'x', 'y', 'z'};
    const std::vector<uint8_t> body = Stream(3);
    // Skipping the first 10 bytes leaves the rest of a damaged stream header behind the three
    // letters, followed by three whole packets. The parser thus starts without a valid header. The
    // chunk byte 5 makes pieces of 6 bytes.
    garbage.insert(garbage.end(), body.begin() + 10, body.end());
    ok &= Write(dir + "/stream_parser/garbage_then_packets", garbage);

    // Continued download files: chunk byte, then the stored file (whole, cut inside a packet,
    // the header alone, fewer bytes than a header).
    {
        const std::vector<uint8_t> stream = Stream(6);
        // For the resume target a chunk byte of 0 means that the stored bytes are joined again in
        // a single piece; other values are the piece size itself.
        std::vector<uint8_t> whole{0};
        whole.insert(whole.end(), stream.begin(), stream.end());
        ok &= Write(dir + "/stream_resume/whole", whole);
        std::vector<uint8_t> cutInPacket{7};
        // The last packet has a payload of 8 + 5 = 13 bytes, so dropping 5 bytes cuts inside it
        // and leaves the packets before it whole.
        cutInPacket.insert(cutInPacket.end(), stream.begin(), stream.end() - 5);
        ok &= Write(dir + "/stream_resume/cut_in_packet", cutInPacket);
        std::vector<uint8_t> headerOnly{3};
        headerOnly.insert(headerOnly.end(), stream.begin(), stream.begin() + KxStream::kStreamHeaderSize);
        ok &= Write(dir + "/stream_resume/header_only", headerOnly);
        std::vector<uint8_t> headless{1};
        // Nine bytes are too few for a stream header. The resume target aborts if such a file is
        // refused, so this seed covers the case where continuing has to start from almost nothing.
        headless.insert(headless.end(), stream.begin(), stream.begin() + 9);
        ok &= Write(dir + "/stream_resume/headless", headless);
    }

    // The player: stored files of real pictures, a steady clock and broken ones.
    {
        // Steps of 40 match the 25 pictures per second of the media loop in milliseconds.
        const std::vector<uint8_t> steady = PlayerFile({0, 40, 80, 120, 160, 200}, false);
        // The check for an empty result is needed because Write would store an empty file and
        // report success.
        ok &= !steady.empty() && Write(dir + "/player_session/steady_clock", steady);
        ok &= Write(dir + "/player_session/with_sound", PlayerFile({1000, 1040, 1080}, true));
        // The clock jumps from 0 to 2^63, the first value that does not fit a signed 64-bit
        // integer, and then falls back to 5. Differences between neighbouring stamps thus break
        // arithmetic that assumes small or rising values.
        ok &= Write(dir + "/player_session/overflowing_clock", PlayerFile({0, uint64_t(1) << 63, 5}, false));
        // The clock first falls from 90000 to 40, then leaps from 80 to 3600000, an hour in
        // milliseconds, and runs on evenly from there.
        ok &= Write(dir + "/player_session/clock_back_and_leap", PlayerFile({90000, 40, 80, 3600000, 3600040}, false));
        // A new stream header in the middle (another picture size starts a new decoder).
        std::vector<uint8_t> joined = steady;
        // Each PlayerFile result begins with its own stream header, so joining two puts one in the
        // middle. The stamps 240 and 280 carry on from the 200 that ends the first part, which
        // leaves the clock steady across the seam.
        const std::vector<uint8_t> more = PlayerFile({240, 280}, false);
        joined.insert(joined.end(), more.begin(), more.end());
        ok &= Write(dir + "/player_session/header_again", joined);
    }

    // Capability documents as the emulator's devices give them: reader byte, then the document.
    {
        devsim::SimDeviceConfig config;
        const struct
        {
            uint8_t reader;
            uint32_t type;
            const char* name;
        } documents[] = {
            {0, NET_KX_ALARM_ABILITY, "alarm"},
            {1, NET_KX_AUDIO_VIDEO_COMPRESS_INFO, "compression"},
            {2, NET_KX_BASIC_CAPABILITY, "basic"},
            {3, NET_KX_CHANNEL_INPUT_ABILITY, "channel_input"},
            {4, NET_KX_JPEG_CAPTURE_ABILITY, "jpeg"},
            {5, NET_KX_VIDEO_PIC_ABILITY, "video_picture"},
            {6, NET_KX_CAMERA_PARA_ABILITY, "camera_para"},
        };
        for (const auto& document : documents)
        {
            // The reader byte must pair with the document type in the table, as the document is
            // stored behind it without any other mark. An empty text means that there is no
            // document for the type, and it fails the run where a seed of one byte would hide
            // that.
            const std::string text = devsim::DefaultAbilityDocument(document.type, config, 1, {1, 2});
            std::vector<uint8_t> seed{document.reader};
            seed.insert(seed.end(), text.begin(), text.end());
            ok &= !text.empty() && Write(dir + "/capability_documents/" + document.name, seed);
        }
    }

    // Device records: one search of each kind, and a refused start.
    {
        NET_KX_FINDDATA_V30 file{};
        std::memcpy(file.sFileName, "ch01_00000001", 13);
        file.struStartTime = Time(10, 0);
        file.struStopTime = Time(10, 30);
        file.dwFileSize = 1u << 20;
        NET_KX_FINDDATA_V30 next = file;
        // Index 12 is the last of the 13 name characters, so the copy is named ch01_00000002. It
        // starts at 10:30, exactly where the first file stops, so the two touch without a gap or
        // an overlap.
        next.sFileName[12] = '2';
        next.struStartTime = Time(10, 30);
        next.struStopTime = Time(11, 0);
        ok &= Write(dir + "/device_records/files", Search<NET_KX_FINDDATA_V30>(0, {file, next}, false));
        ok &= Write(dir + "/device_records/files_busy", Search<NET_KX_FINDDATA_V30>(0x80, {file}, true));
        ok &= Write(dir + "/device_records/days", Search<NET_KX_FINDDATA_V30>(2, {file, next}, false));
        NET_KX_FINDDATA_PCNVR pc{};
        std::memcpy(pc.sFileName, "pc-nvr-file", 11);
        pc.struStartTime = Time(9, 0);
        pc.struStopTime = Time(9, 15);
        pc.dwFileSize = 4096;
        ok &= Write(dir + "/device_records/pcnvr_files", Search<NET_KX_FINDDATA_PCNVR>(1, {pc}, false));
        NET_KX_FINDLABEL_DATA label{};
        std::memcpy(label.sLabelName, "TAG", 3);
        label.struTimeLabel = Time(12, 0);
        std::memcpy(label.struLabelId.sLabelIdentify, "label-1", 7);
        ok &= Write(dir + "/device_records/labels", Search<NET_KX_FINDLABEL_DATA>(3, {label}, false));
        NET_KX_SMART_SEARCH_RET hit{};
        hit.struStartTime = Time(13, 0);
        hit.struEndTime = Time(13, 1);
        ok &= Write(dir + "/device_records/motion", Search<NET_KX_SMART_SEARCH_RET>(4, {hit}, false));
        NET_KX_FIND_PICTURE picture{};
        // The name contains a step to the parent folder and slashes, so the reader meets a
        // device-supplied name that is more than a plain file name.
        std::memcpy(picture.sFileName, "../pic/ch01.jpg", 15);
        picture.struTime = Time(14, 0);
        picture.dwFileSize = 2048;
        ok &= Write(dir + "/device_records/pictures", Search<NET_KX_FIND_PICTURE>(5, {picture}, true));
        // A full picture pass that ends before its own start (regression input: the search must
        // not ask for the same pass again).
        {
            std::vector<uint8_t> full = Search<NET_KX_FIND_PICTURE>(5, {}, false);
            // Keeps only the kind byte, the device information and the start answer, whose status
            // byte and 16-bit length are the 3. The batch and close answers that Search appended
            // are cut off to make room for the longer sequence below.
            full.resize(1 + sizeof(NET_KX_DEVICEINFO_V30) + 3 + sizeof(kxwire::FindStartRsp));
            std::vector<uint8_t> batch = Bytes(kxwire::FindNextRsp{kxwire::FIND_STATE_ITEMS, 256, sizeof(picture)});
            for (int i = 0; i < 256; ++i)
            {
                Put(batch, picture);
            }
            Answer(full, 0, batch);
            Answer(full, 0xFE, std::vector<uint8_t>());
            // Answer derives the length from the bytes it is given, so a 14 with no bytes behind
            // it has to be patched in; size - 2 is the low length byte of the answer just
            // appended. The batches then hold 15 * 256 = 3840 pictures, and the last 160 bring the
            // pass to 4000.
            full[full.size() - 2] = 14;  // 15 batches of 256
            std::vector<uint8_t> last = Bytes(kxwire::FindNextRsp{kxwire::FIND_STATE_DONE, 160, sizeof(picture)});
            for (int i = 0; i < 160; ++i)
            {
                Put(last, picture);
            }
            Answer(full, 0, last);
            Answer(full, 0, {});
            // This file goes to the crashes folder beside the corpus folder, not into the corpus
            // itself, and that folder has to exist as well.
            ok &= Write(dir + "/../crashes/device_records/picture_pass_without_progress", full);
        }
        std::vector<uint8_t> refused = Search<NET_KX_FINDDATA_V30>(0, {}, false);
        // The start answer follows the kind byte and the device information, so this offset is its
        // status byte. Every other search seed has 0, for success, there.
        refused[1 + sizeof(NET_KX_DEVICEINFO_V30)] = 29;
        ok &= Write(dir + "/device_records/start_refused", refused);
    }

    // Analyser: 40 header bytes, chunk byte, packets (and a second stream header inside).
    {
        std::vector<uint8_t> data = Stream(0);
        // The chunk byte comes at index 40, directly after the header that the target opens the
        // stream with. The value 16 makes pieces of 1 + 16 = 17 bytes.
        data.push_back(16);
        const std::vector<uint8_t> packets = Stream(5);
        // The first copy leaves out its stream header because the target has already used one to
        // open the stream. The second copy keeps it, which puts a header in the middle of the
        // packets.
        data.insert(data.end(), packets.begin() + KxStream::kStreamHeaderSize, packets.end());
        data.insert(data.end(), packets.begin(), packets.end());
        ok &= Write(dir + "/stream_analyzer/header_and_packets", data);
    }

    // Other answers of a device: call byte, parameter byte, then answers (status byte, 16-bit length,
    // bytes).
    {
        struct Seed
        {
            const char* name;
            uint8_t call;
            uint8_t parameter;
            std::vector<uint8_t> answer;
            uint8_t status;
        };
        NET_KX_DEVICECFG device{};
        device.dwSize = sizeof(device);
        std::memcpy(device.sDVRName, "FUZZ", 4);
        NET_KX_WORKSTATE_V30 state{};
        NET_KX_CRUISE_RET cruise{};
        std::vector<uint8_t> statuses(2 * sizeof(uint32_t), 0);
        std::vector<uint8_t> counts(2 * sizeof(NET_KX_FISHEYE_COUNT), 1);
        // Joins the two parts into one answer: all status words first, then all the count records,
        // two of each.
        std::vector<uint8_t> multi = statuses;
        multi.insert(multi.end(), counts.begin(), counts.end());
        const std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0, 0xFF, 0xD9};
        const std::string ability = "<PicCaptureAbility><size>0</size></PicCaptureAbility>";
        // Each row follows the field order of Seed, so the status stands last here although Answer
        // writes it first. The rows mix well-formed answers with refused, short, overlong and
        // wrongly typed ones.
        const Seed seeds[] = {
            {"config_device", 0, 0, Bytes(device), 0},
            {"config_refused_unknown_status", 0, 2, {}, 200},
            {"config_short", 0, 7, std::vector<uint8_t>(9, 0x41), 0},
            {"device_config", 1, 1, multi, 0},
            {"device_status_short", 2, 1, statuses, 0},
            {"ability", 3, 40, std::vector<uint8_t>(ability.begin(), ability.end()), 0},
            {"ability_too_long", 3, 0, std::vector<uint8_t>(64, 'x'), 0},
            {"work_state", 4, 0, Bytes(state), 0},
            {"capture", 5, 0, jpeg, 0},
            {"capture_not_a_picture", 5, 2, std::vector<uint8_t>(32, 0x11), 0},
            {"picture", 6, 4, jpeg, 0},
            {"picture_too_long", 6, 0, std::vector<uint8_t>(100, 0xD8), 0},
            {"cruise", 7, 3, Bytes(cruise), 0},
        };
        for (const Seed& seed : seeds)
        {
            std::vector<uint8_t> out{seed.call, seed.parameter};
            Answer(out, seed.status, seed.answer);
            ok &= Write(dir + "/device_answers/" + seed.name, out);
        }
    }

    // The emulator's requests: session mode (byte 0 bit 1 clear), requests with a 16-bit length; opening
    // mode, byte 1 the opening, byte 2 bit 0 a valid session, then frames (16-bit type and length).
    {
        // Works like Answer but without a status byte. The length is again 16 bits, low byte
        // first, and must fit them.
        auto request = [](std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
            out.push_back(static_cast<uint8_t>(bytes.size() & 0xFF));
            out.push_back(static_cast<uint8_t>(bytes.size() >> 8));
            out.insert(out.end(), bytes.begin(), bytes.end());
        };
        auto frame = [](std::vector<uint8_t>& out, uint16_t type, const std::vector<uint8_t>& bytes) {
            out.push_back(static_cast<uint8_t>(type & 0xFF));
            out.push_back(static_cast<uint8_t>(type >> 8));
            out.push_back(static_cast<uint8_t>(bytes.size() & 0xFF));
            out.push_back(static_cast<uint8_t>(bytes.size() >> 8));
            out.insert(out.end(), bytes.begin(), bytes.end());
        };
        auto config = [](uint32_t op, uint32_t command, int32_t channel, uint32_t size) {
            return Bytes(kxwire::ConfigRequest{op, command, channel, size});
        };
        // Bit 0 of this byte picks the device and bit 1 the mode, so 0 and 1 both open a session,
        // each on another device. All requests appended afterwards belong to that one session.
        std::vector<uint8_t> session{0};
        request(session, config(kxwire::OP_GET_CONFIG, NET_KX_GET_DEVICECFG, 0, sizeof(NET_KX_DEVICECFG)));
        request(session, config(kxwire::OP_GET_CONFIG, NET_KX_GET_PICCFG_V30, 1, sizeof(NET_KX_PICCFG_V30)));
        request(session, config(kxwire::OP_GET_WORKSTATE, 0, 0, sizeof(NET_KX_WORKSTATE_V30)));
        request(session, config(kxwire::OP_GET_ABILITY, NET_KX_PIC_CAPTURE_ABILITY, 0, 1024));
        request(session, Bytes(kxwire::PtzRequest{kxwire::OP_PTZ_CONTROL, 1, PAN_LEFT, 0, 4, 0}));
        request(session, Bytes(kxwire::PtzRequest{kxwire::OP_PTZ_PRESET, 1, GOTO_PRESET, 1, 0, 0}));
        ok &= Write(dir + "/devsim_requests/session_dvr", session);

        std::vector<uint8_t> search{0};
        NET_KX_FILECOND condition{};
        condition.lChannel = 1;
        condition.dwFileType = 0xFF;
        condition.dwIsLocked = 0xFF;
        condition.struStartTime = NET_KX_TIME{2023, 11, 14, 0, 0, 0};
        condition.struStopTime = NET_KX_TIME{2023, 11, 15, 0, 0, 0};
        // The request announces the size of the condition, and exactly that many bytes must follow
        // it, so both come from the same variable. The next and close requests then refer to the
        // same search by the value 1.
        std::vector<uint8_t> start = Bytes(
            kxwire::FindStartReq{kxwire::OP_FIND_START, kxwire::FIND_FILES, static_cast<uint32_t>(sizeof(condition))});
        Put(start, condition);
        request(search, start);
        request(search, Bytes(kxwire::FindNextReq{kxwire::OP_FIND_NEXT, 1, 16}));
        request(search, Bytes(kxwire::FindCloseReq{kxwire::OP_FIND_CLOSE, 1}));
        ok &= Write(dir + "/devsim_requests/session_search", search);

        std::vector<uint8_t> fisheye{1};
        request(fisheye, config(kxwire::OP_GET_CONFIG, NET_KX_GET_FISHEYE_PTZ_POS, 1, sizeof(NET_VCA_POINT)));
        ok &= Write(dir + "/devsim_requests/session_fisheye", fisheye);

        struct Opening
        {
            const char* name;
            uint8_t device;
            uint8_t opening;  // index of the target's opening table
            std::vector<uint8_t> first;
            uint16_t nextType;
            std::vector<uint8_t> next;
        };
        kxwire::AttachReq attach{};
        attach.channel = 1;
        kxwire::PlaybackReq playback{};
        playback.mode = kxwire::PLAY_BY_TIME;
        playback.channel = 1;
        // Reuses the search window of one whole day, from midnight to midnight.
        playback.start = condition.struStartTime;
        playback.stop = condition.struStopTime;
        kxwire::VoiceReq voice{};
        voice.mode = kxwire::VOICE_TALK;
        voice.voiceChannel = 1;
        kxwire::RemoteConfigReq remote{};
        remote.command = NET_KX_FISHEYE_PTZ_STATUS_CFG;
        kxwire::LoginReq login{};
        std::memcpy(login.userName, "admin", 5);
        // Each row holds the opening request and one frame that belongs after it, so a seed gets
        // past the opening and into the exchange that follows. The opening number is an index, so
        // it has to follow any reordering of the target's table.
        const Opening openings[] = {
            {"open_login", 0, 0, Bytes(login), kxwire::MSG_LOGIN_PROOF, std::vector<uint8_t>(32, 0x5A)},
            {"open_live", 0, 1, Bytes(attach), kxwire::MSG_PING, {}},
            {"open_playback", 0, 4, Bytes(playback), kxwire::MSG_PLAY_CONTROL,
             Bytes(kxwire::PlayControl{kxwire::PLAY_CMD_START, 0})},
            {"open_voice", 0, 5, Bytes(voice), kxwire::MSG_VOICE_DATA, std::vector<uint8_t>(320, 0xFF)},
            {"open_remote_config", 1, 6, Bytes(remote), kxwire::MSG_RCFG_DATA, Bytes(kxwire::RemoteConfigHead{0, 0})},
        };
        for (const Opening& o : openings)
        {
            // Setting bit 1 selects the opening mode and leaves the device in bit 0: device 1
            // gives the byte 3. The final 1 marks the session as valid.
            std::vector<uint8_t> out{static_cast<uint8_t>(2 | o.device), o.opening, 1};
            frame(out, 0, o.first);
            frame(out, o.nextType, o.next);
            ok &= Write(dir + "/devsim_requests/" + o.name, out);
        }
    }
    // Runs even if earlier seeds failed. It is the one group that needs a running emulator and
    // logins over the network; the others are built in memory.
    ok &= CameraRecordSeeds(dir);
    return ok ? 0 : 1;
}
