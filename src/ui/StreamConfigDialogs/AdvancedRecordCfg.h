#pragma once
// The advanced recording dialog of the Schedule page: pre-record, post-record, the days the device
// keeps recordings, redundant and audio recording, and the CABAC switch, edited on the caller's
// copies of the record block (1004) and the CABAC block (6118). It never talks to the device.
//
// Use: construct; RemoveNoLimit() for device type 2301; SetChannelInputAbility; SetTitle; fill
// m_deviceType, m_recordCfg and m_cabacCfg; ShowAdvancedInfo; exec(); on Accepted copy the two
// blocks back. Confirm runs SlotSettings (which accepts); cancel and close reject and leave the
// blocks as they were given.
//
// Threads: GUI thread only.

#include <cstdint>

#include "BaseDialog.h"
#include "CapabilityRecords.h"
#include "KXRecords.h"
#include "ui_AdvancedRecordCfg.h"

class AdvancedRecordCfg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kWidth = 390;
    static constexpr int kHeight = 272;

    explicit AdvancedRecordCfg(QWidget* parent = nullptr);
    ~AdvancedRecordCfg() override;

    // The pre-record list without "No Limit" (device type 2301).
    void RemoveNoLimit();
    void SetChannelInputAbility(const Kestrel::ChannelInputAbility& ability);
    // Fills the form from the three public members; false hides the redundant-record row.
    void ShowAdvancedInfo(bool showRedundant);

    KestrelUiForMac::Ui_AdvancedRecordCfgClass& Form() { return m_form; }

    uint16_t m_deviceType = 0;
    alignas(8) NET_KX_RECORD_V30 m_recordCfg{};
    alignas(8) tagNET_KX_STREAM_CABAC m_cabacCfg{};

public slots:
    // Reads the form back into the two blocks and accepts.
    void SlotSettings();

private:
    void FillPreRecord(bool withNoLimit);

    KestrelUiForMac::Ui_AdvancedRecordCfgClass m_form;
    Kestrel::ChannelInputAbility m_channelInputAbility;
};
