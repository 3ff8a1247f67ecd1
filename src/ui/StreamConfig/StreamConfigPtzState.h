#pragma once
// The PTZ page's data for one camera: the device's list of PTZ protocols, the decoder block as the
// page edits it and as the device holds it, and whether the block could be read.
//
// Threads: GUI thread only. Read and Write are synchronous SDK calls.

#include "KXRecords.h"
#include "StreamConfigRules.h"

namespace KestrelStreamConfig {

class CPtzPageState
{
public:
    // Forgets the camera's data.
    void Reset();
    // Reads the protocol list (a PC NVR's per channel) and the decoder block; a refused read leaves
    // an empty block, marked as not read.
    void Read(int loginId, int channel, bool pcNvr);
    // Writes a copy of the working block to the channel; true when the device took it.
    static bool Write(int loginId, int channel, const NET_KX_DECODERCFG_V30& block);
    // Writes the working block to the channel; the device copy follows when the device took it.
    bool WriteWorking(int loginId, int channel);

    // The working block differs from the one read; never when the read failed.
    bool IsChanged() const;
    // The working block back to the device's.
    void Restore() { m_working = m_device; }
    bool MayWrite() const { return MayWriteBlock(m_state); }
    bool ReadFailed() const { return m_state == BlockState::ReadFailed; }

    const NET_KX_PTZCFG& Protocols() const { return m_protocols; }
    NET_KX_DECODERCFG_V30& Working() { return m_working; }
    const NET_KX_DECODERCFG_V30& Working() const { return m_working; }
    const NET_KX_DECODERCFG_V30& Device() const { return m_device; }

private:
    // Device blocks are packed records; kept 8-aligned so that their 32-bit fields are.
    alignas(8) NET_KX_PTZCFG m_protocols{};
    alignas(8) NET_KX_DECODERCFG_V30 m_working{};
    alignas(8) NET_KX_DECODERCFG_V30 m_device{};
    BlockState m_state = BlockState::NotRead;
};

}  // namespace KestrelStreamConfig
