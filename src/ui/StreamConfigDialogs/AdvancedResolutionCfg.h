#pragma once
// The advanced video compression dialog behind the Quality page's "Advanced" buttons: edits one
// stream record (main 0, sub 1, event 2) of a copy of the compression block: stream and bitrate
// type, maximum bitrate (listed or self-defined Kbps), frame rate, frame type, I-frame interval,
// encoding type and complexity. It asks the device only for the stream ability (1025, falling back
// to the channel ability) and never writes to it.
//
// Use: construct with the view as parent, SetTitle, set the public members, SetSupportDrawnFrame,
// ShowCompressionInfo() once, exec(); on Accepted take m_struCompression back. A stored code that no
// item offers stays in the block unless the user picks an item.
//
// Threads: GUI thread only; the ability request is a synchronous SDK call made while filling.

#include <QString>

#include <cstdint>
#include <vector>

#include "BaseDialog.h"
#include "CapabilityRecords.h"
#include "CompressionChoices.h"
#include "KXRecords.h"
#include "ui_AdvancedResolutionCfg.h"

class QComboBox;
class QKeyEvent;
class QWidget;

class AdvancedResolutionCfg : public CBaseDialog
{
    Q_OBJECT

public:
    // The second argument has no effect.
    explicit AdvancedResolutionCfg(QWidget* parent = nullptr, bool complexity = false);
    ~AdvancedResolutionCfg() override;

    // Fills and selects every control from the members; once, before exec().
    void ShowCompressionInfo();

    // Shows or hides "Enable Drawn Frame" and fixes the size (382 x 362 shown, 382 x 342 hidden).
    void SetSupportDrawnFrame(bool support);
    void SetEnableDrawnFrame(bool enable);
    bool GetEnableDrawnFrame() const;

    // The list operations, over the members.
    QString GetMaxBitrateDesByValue(int code) const;
    bool IsSelfDefineBitrate(const QString& text) const;
    bool SupportCompressAbility20() const;
    bool VideoRange20Capable() const;
    bool VideoRange10Capable() const;
    std::vector<int> GetVideoFrameRateMain20() const;
    void DefaultVideoBiterate();
    void SetMainStreamVideoBitrate();
    void SetSubtreamVideoBitrate();
    void SetEventStreamVideoBitrate();

    KestrelUiForMac::Ui_AdvancedResolutionCfgClass& Form() { return m_form; }
    int MinBitrate() const { return m_iMinBitrate; }
    int MaxBitrate() const { return m_iMaxBitrate; }

    // Set by the caller before ShowCompressionInfo(); the pointed-to records stay the caller's.
    int m_iLoginID = -1;
    int m_iChannel = -1;
    int m_iStreamIndex = 0;
    alignas(8) NET_KX_COMPRESSIONCFG_V30 m_struCompression{};
    tagNET_KX_COMPRESSIONCFG_ABILITY* m_pCompressionAbility = nullptr;
    uint16_t m_wDeviceType = 0;
    Kestrel::AudioVideoCompressInfo* m_pAVCompressInfo = nullptr;

protected slots:
    void MaxBitrateChange(int index);
    void SlotSettings();
    void OnBitrateTypeChange(int index);
    void OnVideoEncTypeChange(int index);

protected:
    // Return, Enter and Select do nothing; other keys go to the base dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillComplexity();
    void FillBitrates();
    void RequestStreamAbility();
    void FillFrameRates();
    void ShowEventValues(const NET_KX_COMPRESSION_INFO_V30& record);
    void ShowStreamValues(const NET_KX_COMPRESSION_INFO_V30& record);
    void ShowBitrate(const NET_KX_COMPRESSION_INFO_V30& record, bool firstWhenUnmatched);
    void ShowVideoEncType(const NET_KX_COMPRESSION_INFO_V30& record, int offered);
    void SetBitrates(const KestrelStreamConfig::BitrateChoices& choices);
    void SetBitrateRange(int min, int max);
    bool Refuse(QWidget* field, KestrelStreamConfig::EntryRefusal refusal);
    void WriteRecord(NET_KX_COMPRESSION_INFO_V30* record) const;
    uint32_t BitrateValue(bool fromField) const;
    int CurrentStreamResolution() const;
    const Kestrel::MainChannel* CurrentPart() const;

    KestrelUiForMac::Ui_AdvancedResolutionCfgClass m_form;
    tagNET_KX_COMPRESSIONCFG_ABILITY* m_pStreamAbility = nullptr;  // answer of 1025 (or the channel's)
    bool m_bSupportDrawnFrame = false;
    bool m_bVideoEncTypeShown = false;
    int m_iMinBitrate = 0;
    int m_iMaxBitrate = 0;
};
