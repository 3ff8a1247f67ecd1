#pragma once
// The settings view's Connection page: how the client fetches the camera's stream (protocol,
// stream type, stream media server), kept in the client's own camera entry and copied to the
// chosen cameras' entries.
//
// It owns the page's record as edited and as last read from or stored in the camera entry. The
// controls stay in the view's form; the view's camera and login are read from it.
//
// Threads: GUI thread only.

#include "StreamConfigConnectionRules.h"

class CStreamConfig;

namespace KestrelUiForMac {
class Ui_CStreamConfigClass;
}

namespace KestrelStreamConfig {

class CConnectionPage
{
public:
    CConnectionPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui);
    CConnectionPage(const CConnectionPage&) = delete;
    CConnectionPage& operator=(const CConnectionPage&) = delete;

    // Connects the page's controls and fills the protocol list; once, from the view's constructor.
    void Setup();
    // Forgets the camera's record.
    void Reset();
    // The protocols the device type offers into the protocol box.
    void InitConnectProtocal();

    // Takes the record from the current camera entry.
    void Read();
    // Fills the page from the record, while the camera's conditions allow it.
    void Show();
    // Takes the controls into the record; false when the camera's conditions do not allow it.
    bool Collect();
    bool IsChanged();
    // The record back to the stored one, shown.
    void Restore();
    void Save();
    // The server list changed: a server gone from it is no longer used.
    void CurrentSMSChanged();

    // The page's working copy and its copy as last read from or stored in the camera entry.
    const ConnectionRecord& ConnectionWorkingCopy() const { return m_struConnection; }
    const ConnectionRecord& ConnectionDeviceCopy() const { return m_struConnectionDevice; }

private:
    // The current camera's entry, channel and login as the page's conditions need them.
    ConnectionFacts ConnectionFactsOf();

    CStreamConfig& m_view;
    KestrelUiForMac::Ui_CStreamConfigClass& m_ui;

    ConnectionRecord m_struConnection;
    ConnectionRecord m_struConnectionDevice;
};

}  // namespace KestrelStreamConfig
