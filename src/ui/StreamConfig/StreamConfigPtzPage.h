#pragma once
// The settings view's PTZ page: the serial settings, protocol and address of the camera's PTZ
// decoder block, saved to the camera and to the chosen cameras.
//
// It owns the page's data (CPtzPageState) and its info line. The controls stay in the view's form
// (the address validator is the view's child); the view's camera and login are read from it.
//
// Threads: GUI thread only. Device reads and writes are synchronous SDK calls on it.

#include <QString>

#include "StreamConfigPtzState.h"

class CStreamConfig;

namespace KestrelUiForMac {
class Ui_CStreamConfigClass;
}

namespace KestrelStreamConfig {

class CPtzPage
{
public:
    CPtzPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui);
    CPtzPage(const CPtzPage&) = delete;
    CPtzPage& operator=(const CPtzPage&) = delete;

    // The address validator and the page's connections; once, from the view's control set-up.
    void Setup();
    // Forgets the camera's data.
    void Reset() { m_state.Reset(); }
    // The page's line of the info label when its settings were read.
    void SetInfoText(const QString& text) { m_strPtzInfo = text; }

    // Reads the page from the device; nothing when the camera's device has no login.
    void Read();
    // Shows the protocol list and the working block in the controls.
    void Show();
    // Moves the controls into the working block; always true.
    bool Collect();
    // The working block differs from the device's (after collecting the controls).
    bool IsChanged();
    // The working block back to the device's, shown.
    void Restore();
    void Save();

    const CPtzPageState& State() const { return m_state; }

private:
    void ShowPtzReadState();

    CStreamConfig& m_view;
    KestrelUiForMac::Ui_CStreamConfigClass& m_ui;

    CPtzPageState m_state;
    QString m_strPtzInfo;
};

}  // namespace KestrelStreamConfig
