#pragma once
// The advanced picture capture dialog of the Schedule page: continuous (timed) and event capture,
// each with a resolution, a quality and an interval that may switch it off, and the pictures per
// event, edited on the dialog's own copy of the capture block (1280). The channel's capture ability
// decides what is offered; without its timed-capture part the resolutions come from the device
// (ability 1026, asked once while the form is filled) or a fixed list.
//
// Use: construct; SetSnapshotParam (copies the block and fills the form); SetTitle; exec(); on
// Accepted GetSnapshotParam. Confirm runs SlotSettings, which refuses an out-of-range number with a
// tool tip beside the field and leaves the dialog open.
//
// Threads: GUI thread only.

#include <cstdint>

#include "AdvancedCfgRules.h"
#include "BaseDialog.h"
#include "CapabilityRecords.h"
#include "KXRecords.h"
#include "ui_AdvancedSnapshotCfg.h"

class AdvancedSnapshotCfg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kWidth = 350;
    static constexpr int kHeight = 380;

    explicit AdvancedSnapshotCfg(QWidget* parent = nullptr);
    ~AdvancedSnapshotCfg() override;

    // The ability is the caller's and must outlive the dialog (null: none). continuousConfigurable
    // false greys the continuous inputs; resolutionSelectable false hides both resolution rows and
    // keeps both codes.
    void SetSnapshotParam(int loginId, int channel, const tagNET_KX_JPEG_CAPTURE_CFG* cfg,
                          const Kestrel::JpegCaptureAbility* ability, bool continuousConfigurable,
                          bool resolutionSelectable);
    void GetSnapshotParam(tagNET_KX_JPEG_CAPTURE_CFG& out) const;

    // Device quality (0 high, 1 middle, 2 low) and the selector's level (1 low, 2 middle, 3 high).
    static int SdkQualityToRankValue(int quality);
    static int RankValueToSdkQuality(int level);

    KestrelUiForMac::Ui_AdvancedSnapshotCfgClass& Form() { return m_form; }

public slots:
    void SlotSettings();
    void OnContinuousStateChanged(int state);
    void OnEventStateChanged(int state);

private:
    struct Group;

    void InitUiParam();
    void FillResolutions();
    void ShowGroup(const Group& group, uint16_t resolution, uint16_t quality, uint32_t interval);
    void SetGroupEnabled(const Group& group, bool enabled);
    // The group's interval from the form; false (after the refusal's tip) when it is out of range.
    bool ReadInterval(const Group& group, uint32_t stored, uint32_t* interval);
    void Refuse(QWidget* field, const QString& text);
    Group Continuous();
    Group Event();

    KestrelUiForMac::Ui_AdvancedSnapshotCfgClass m_form;
    alignas(8) tagNET_KX_JPEG_CAPTURE_CFG m_snapshotCfg{};
    const Kestrel::JpegCaptureAbility* m_pJpegAbility = nullptr;
    int m_loginId = -1;
    int m_channel = -1;
    bool m_continuousConfigurable = true;
    bool m_resolutionSelectable = true;
    KestrelAdvancedCfg::SnapshotLayout m_layout;
};
