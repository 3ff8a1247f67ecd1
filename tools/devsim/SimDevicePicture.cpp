// The picture calls of a simulated device: the levels of a channel, its video input effect block
// (1286 / 1287), the defaults of the effect modes (6105) and single values (6106), all on the
// channel's one picture state.
#include <cstring>

#include "SimDevice.h"

namespace devsim {
namespace {
constexpr uint32_t kErrChannel = 4;
constexpr uint32_t kErrParameter = 17;
}  // namespace

// Lets a test hook cut the connection on a picture write. It has to run before PictureConfig,
// which would store the values. True means the session was shut down and the request must go no
// further.
bool CSimDevice::PictureWriteDrops(Session& session, const kxwire::ConfigRequest& request)
{
    uint32_t command = 0;
    if (request.op == kxwire::OP_REMOTE_CONTROL && request.command == NET_KX_SET_SINGLE_VIDEO_EFFECT)
    {
        command = NET_KX_SET_SINGLE_VIDEO_EFFECT;
    }
    else if (request.op == kxwire::OP_SET_CONFIG && request.command == NET_KX_SET_VIDEO_INPUT_EFFECT)
    {
        command = NET_KX_SET_VIDEO_INPUT_EFFECT;
    }
    else if (request.op == kxwire::OP_SET_VIDEO_EFFECT)
    {
        command = NET_KX_WIRE_VIDEOEFFECT;
    }
    // Zero stands for anything but a picture write; reads never reach the hook.
    if (command == 0)
    {
        return false;
    }
    bool drop = false;
    {
        std::lock_guard<std::mutex> lock(m_hookLock);
        // The hook runs with m_hookLock held, so it must not call anything that takes this lock.
        // With no hook set nothing is dropped.
        drop = m_configWriteHook && m_configWriteHook(command, request.channel);
    }
    if (drop)
    {
        // The login ends as the write arrives: nothing is stored or answered.
        session.link->Shutdown();
    }
    return drop;
}

// Returns true when the request was a picture call, even a refused one, whose reason is then in
// *status. False means the request is not handled here. The request must hold at least a whole
// ConfigRequest, which is copied without a size check.
bool CSimDevice::PictureConfig(const std::vector<uint8_t>& request, std::vector<uint8_t>* out, uint32_t* status)
{
    kxwire::ConfigRequest req;
    memcpy(&req, request.data(), sizeof(req));
    const uint8_t* extra = request.data() + sizeof(req);
    const size_t extraSize = request.size() - sizeof(req);
    // Lets a hook alter a finished answer in place before it is sent. Only successful reads and
    // the defaults list pass through it; writes and refused requests do not.
    auto replied = [this, out](uint32_t command) {
        std::lock_guard<std::mutex> lock(m_hookLock);
        if (m_configReplyHook)
        {
            m_configReplyHook(command, out);
        }
    };
    *status = 0;
    switch (req.op)
    {
        case kxwire::OP_GET_VIDEO_EFFECT:
        case kxwire::OP_SET_VIDEO_EFFECT:
            // The channel is checked before the size here, while the effect block below checks the
            // size first. A request wrong in both gives 4 here and 17 there.
            if (!HasChannel(req.channel))
            {
                *status = kErrChannel;
            }
            else if (req.op == kxwire::OP_GET_VIDEO_EFFECT)
            {
                const kxwire::VideoEffect levels = m_pictures.Levels(req.channel);
                out->resize(sizeof(levels));
                memcpy(out->data(), &levels, sizeof(levels));
                replied(NET_KX_WIRE_VIDEOEFFECT);
            }
            else if (extraSize != sizeof(kxwire::VideoEffect))
            {
                *status = kErrParameter;
            }
            else
            {
                kxwire::VideoEffect levels;
                // Copied into a local because extra points into a byte buffer with no promise of
                // alignment.
                memcpy(&levels, extra, sizeof(levels));
                *status = m_pictures.SetLevels(req.channel, levels);
            }
            return true;
        case kxwire::OP_GET_CONFIG:
        case kxwire::OP_SET_CONFIG:
        {
            const bool get = req.op == kxwire::OP_GET_CONFIG;
            // Other commands share these two operations, so a foreign one is passed on with false
            // instead of being answered with an error.
            if (req.command != (get ? NET_KX_GET_VIDEO_INPUT_EFFECT : NET_KX_SET_VIDEO_INPUT_EFFECT))
            {
                return false;
            }
            // The declared size must be that of the block for reads too, but only a write carries
            // the block: a read with any extra bytes is refused.
            if (req.size != sizeof(NET_KX_VIDEO_INPUT_EFFECT) || extraSize != (get ? 0 : req.size))
            {
                *status = kErrParameter;
            }
            else if (!HasChannel(req.channel))
            {
                *status = kErrChannel;
            }
            else if (get)
            {
                out->resize(sizeof(NET_KX_VIDEO_INPUT_EFFECT));
                m_pictures.InputEffect(req.channel, reinterpret_cast<NET_KX_VIDEO_INPUT_EFFECT*>(out->data()));
                replied(NET_KX_GET_VIDEO_INPUT_EFFECT);
            }
            else
            {
                NET_KX_VIDEO_INPUT_EFFECT block;
                memcpy(&block, extra, sizeof(block));
                *status = m_pictures.SetInputEffect(req.channel, block);
            }
            return true;
        }
        case kxwire::OP_REMOTE_CONTROL:
        {
            if (req.command != NET_KX_SET_SINGLE_VIDEO_EFFECT)
            {
                return false;
            }
            NET_KX_VIDEOPARA_V40 command;
            // Both the declared size and the bytes that really arrived must fit, so the copy below
            // cannot run past the request.
            if (extraSize != req.size || req.size != sizeof(command))
            {
                *status = kErrParameter;
                return true;
            }
            // The channel comes from the command itself; req.channel plays no part in this call.
            memcpy(&command, extra, sizeof(command));
            *status = HasChannel(static_cast<int>(command.dwChannel)) ? m_pictures.SetSingle(command) : kErrChannel;
            return true;
        }
        case kxwire::OP_GET_DEVICE_CONFIG:
        {
            kxwire::MultiRequest multi;
            // This operation has a header of its own at the start of the same bytes, so the
            // request is measured again before it is read as a MultiRequest.
            if (request.size() < sizeof(multi))
            {
                return false;
            }
            memcpy(&multi, request.data(), sizeof(multi));
            if (multi.command != NET_KX_GET_DEFAULT_VIDEO_EFFECT)
            {
                return false;
            }
            const uint32_t count = multi.count;
            // The limit of 64 is tested before the products, which keeps them small enough not to
            // overflow. All sizes must match exactly, so the loop below needs no bounds checks.
            if (count == 0 || count > 64 || request.size() != sizeof(multi) + multi.inSize ||
                multi.inSize != count * sizeof(NET_KX_DEFAULT_VIDEO_COND) ||
                multi.outSize != count * sizeof(NET_KX_VIDEO_EFFECT))
            {
                *status = kErrParameter;
                return true;
            }
            // Statuses first, then one answer per condition; a bad entry fails alone.
            out->assign(count * sizeof(uint32_t) + multi.outSize, 0);
            const uint8_t* conditions = request.data() + sizeof(multi);
            for (uint32_t i = 0; i < count; ++i)
            {
                NET_KX_DEFAULT_VIDEO_COND condition;
                memcpy(&condition, conditions + i * sizeof(condition), sizeof(condition));
                NET_KX_VIDEO_EFFECT effect;
                // Set anew for each condition, so one failure does not affect the next entry;
                // *status stays 0 for the call as a whole.
                uint32_t entry = 0;
                if (condition.dwSize != sizeof(condition))
                {
                    entry = kErrParameter;
                }
                else if (!HasChannel(static_cast<int>(condition.dwChannel)))
                {
                    entry = kErrChannel;
                }
                else if (!CSimPictures::Defaults(condition.dwVideoMode, &effect))
                {
                    entry = kErrParameter;
                }
                memcpy(out->data() + i * sizeof(uint32_t), &entry, sizeof(entry));
                if (entry == 0)
                {
                    // With three conditions the statuses fill bytes 0 to 11 and effect i starts at
                    // 12 + i * sizeof(effect). A failed entry keeps its slot of zeros, so the
                    // later ones do not shift.
                    memcpy(out->data() + count * sizeof(uint32_t) + i * sizeof(effect), &effect, sizeof(effect));
                }
            }
            replied(NET_KX_GET_DEFAULT_VIDEO_EFFECT);
            return true;
        }
        default:
            return false;
    }
}
}  // namespace devsim
