#pragma once
// The settings view's Quality page: the resolution and quality level of the main, sub and event
// streams, the recording size per day, the event switch, the audio encoding and input, and the
// attached camera's information and interface type; its save to the camera, to the chosen cameras
// and, on devices that take it, the access-camera request.
//
// It owns the page's working and device copies of the compression, audio and audio input blocks,
// the access-camera block, the channel's compression ability and the open access-camera request. The
// controls stay in the view's form; the view's camera, login and device blocks are read from it.
//
// Threads: GUI thread only. Device reads and writes are synchronous SDK calls on it; an access-camera
// status arrives through the view's queued signal.

#include <QString>

#include <cstdint>
#include <memory>

#include "Handle.h"
#include "KXRecords.h"
#include "Stream.h"
#include "StreamConfigRules.h"

class CStreamConfig;
class QObject;

namespace KestrelUiForMac {
class Ui_CStreamConfigClass;
}

namespace KestrelStreamConfig {

class CQualityPage
{
public:
    CQualityPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui);
    ~CQualityPage();
    CQualityPage(const CQualityPage&) = delete;
    CQualityPage& operator=(const CQualityPage&) = delete;

    // Connects the page's buttons; once, from the view's constructor.
    void Setup();
    // Forgets the camera's blocks.
    void Reset();
    // The page's line of the info label when its settings were read.
    void SetInfoText(const QString& text) { m_strQualityInfo = text; }

    // Reads the page's blocks from the current camera.
    void Read();
    // Reads the audio input block alone (with the camera's first blocks).
    void ReadAudioInput(int loginId, int channel);
    // Fills the page's controls from the blocks and the view's abilities.
    void Show();
    // Moves the controls into the working copies; always true.
    bool Collect();
    // The working copies differ from the device copies (after collecting the controls); never when
    // the compression block could not be read.
    bool IsChanged();
    // Every working copy back to the device's, shown.
    void Restore();
    // The Save button: the access-camera request where the device takes it, then the compression.
    void Save();

    // Writes the working copies to the current camera and the chosen cameras and reports.
    void SaveCompression();
    // Writes the three blocks to one camera; false at the first refusal.
    bool SaveCompressionParam(const Kestrel::CHandle<Kestrel::CStream>& stream, NET_KX_COMPRESSIONCFG_V30& compression,
                              tagNET_KX_COMPRESSION_AUDIO& audio, tagNET_KX_AUDIO_INPUT_PARAM& input);
    // Sends the access-camera block to the camera's channel; true when the request was issued.
    bool SaveAccessCameraInfo(const Kestrel::CHandle<Kestrel::CStream>& stream);
    // A status of an access-camera request, on the GUI thread.
    void OnSetAccessCameraInfo(long handle, long status);
    // Closes the open access-camera request; its statuses no longer matter.
    void CloseAccessCameraRequest();
    // One of the three "Advanced" buttons (the sender of the click).
    void OnBtnAdvVideoCfgClick(const QObject* button);
    void ShowRecordSizePerDay();
    void SetEventQualityVisiable(bool visible);

    const NET_KX_COMPRESSIONCFG_V30& CompressionWorkingCopy() const { return m_struCompressionCfg; }
    const NET_KX_COMPRESSIONCFG_V30& CompressionDeviceCopy() const { return m_struCompressionCfgOrig; }
    const tagNET_KX_ACCESS_CAMERA_INFO& AccessCameraWorkingCopy() const { return m_struAccessCameraInfo; }
    const tagNET_KX_ACCESS_CAMERA_INFO& AccessCameraDeviceCopy() const { return m_struAccessCameraInfoOrig; }
    // The handle of the latest access-camera request; -1 when none is open.
    int32_t AccessCameraRequest() const { return m_hAccessCameraCfg; }

private:
    // The advanced video compression dialog on a copy of the block for m_nAdvStreamIndex; true when
    // confirmed (StreamConfigQualityAdvanced.cpp).
    bool RunAdvancedCompression(NET_KX_COMPRESSIONCFG_V30& block);
    void ShowQualityLists();
    void ShowQualityAudio();
    void ShowQualityReadState();
    int DeviceType() const;

    CStreamConfig& m_view;
    KestrelUiForMac::Ui_CStreamConfigClass& m_ui;

    // Device blocks are packed records; they are kept 8-aligned here so that their 32-bit fields are.
    alignas(8) NET_KX_COMPRESSIONCFG_V30 m_struCompressionCfg{};
    alignas(8) NET_KX_COMPRESSIONCFG_V30 m_struCompressionCfgOrig{};
    alignas(8) tagNET_KX_COMPRESSION_AUDIO m_struAudioCompression{};
    alignas(8) tagNET_KX_COMPRESSION_AUDIO m_struAudioCompressionOrig{};
    alignas(8) tagNET_KX_AUDIO_INPUT_PARAM m_struAudioInput{};
    alignas(8) tagNET_KX_AUDIO_INPUT_PARAM m_struAudioInputOrig{};
    alignas(8) tagNET_KX_ACCESS_CAMERA_INFO m_struAccessCameraInfo{};
    alignas(8) tagNET_KX_ACCESS_CAMERA_INFO m_struAccessCameraInfoOrig{};
    // The channel's binary compression ability (1024), 160232 bytes.
    std::unique_ptr<tagNET_KX_COMPRESSIONCFG_ABILITY> m_pCompressionAbility;
    BlockState m_compressionState = BlockState::NotRead;
    BlockState m_audioState = BlockState::NotRead;
    BlockState m_audioInputState = BlockState::NotRead;
    int m_nAdvStreamIndex = -1;
    // The latest access-camera request and the camera entry it was made for.
    int32_t m_hAccessCameraCfg = -1;
    uint32_t m_nAccessCameraKey = 0;
    QString m_strQualityInfo;
};

}  // namespace KestrelStreamConfig
