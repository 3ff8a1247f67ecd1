#pragma once
// The settings view's Display page: the channel name, the date and time display, the eight text
// lines and the privacy masks; their read from the current camera, the unsaved-changes check, the
// save to the camera and the copy of the name and date display to the chosen cameras.
//
// It owns the working and device copies of the OSD, text and privacy blocks and where each stands.
// The controls stay in the view's form; positions and masks are the preview pane's drawn frames.
// The view's camera, login, abilities and save frame are used through the view.
//
// Threads: GUI thread only. Device reads and writes are synchronous SDK calls on it.

#include <QCoreApplication>
#include <QString>

#include "KXRecords.h"
#include "StreamConfigDisplayRules.h"
#include "StreamConfigRules.h"

class CStreamConfig;

namespace KestrelUiForMac {
class Ui_CStreamConfigClass;
}

namespace KestrelStreamConfig {

class CDisplayPage
{
    // The page's texts are the view's.
    Q_DECLARE_TR_FUNCTIONS(CStreamConfig)

public:
    CDisplayPage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui);
    CDisplayPage(const CDisplayPage&) = delete;
    CDisplayPage& operator=(const CDisplayPage&) = delete;

    // Connects the page's controls; once, from the view's constructor.
    void Setup();
    // Forgets the camera's blocks.
    void Reset();
    // Reads the three blocks from the current camera; a refused read leaves its block empty.
    void Read();
    // Fills the page's controls from the working blocks.
    void Show();
    // Takes the widgets and the drawn rectangles into the working blocks; no device write.
    bool Collect();
    // The writable working blocks differ from their device copies (after collecting the controls).
    bool IsChanged();
    // Every working block back to the device's, shown.
    void Restore();
    // The Save button: the blocks that were read to the camera, the name and date display to the
    // chosen cameras; the outcome told.
    void Save();
    // The date controls are enabled exactly while "Display Date" is ticked.
    void SetDateState();

    const _tagOSDParameters& OsdWorkingCopy() const { return m_struOSD; }
    const _tagOSDParameters& OsdDeviceCopy() const { return m_struOSDDevice; }
    const NET_KX_SHOWSTRING_V30& ShowStringWorkingCopy() const { return m_struShowString; }
    const _tagPrivacyParameters& PrivacyWorkingCopy() const { return m_struPrivacy; }
    // The working blocks the drawing hands to the preview pane and takes back from it.
    _tagOSDParameters& Osd() { return m_struOSD; }
    NET_KX_SHOWSTRING_V30& ShowString() { return m_struShowString; }
    _tagPrivacyParameters& Privacy() { return m_struPrivacy; }

private:
    DisplayStates StatesOf() const;
    // The camera's date formats into the combo box; an unoffered format selects the first item.
    void ShowDateFormats();
    void ShowTextLines();
    // The table's rows and the pane's text frames into the text block.
    void CollectTextLines();
    // Gives a text line without a frame in the pane its place: where the camera had it, else a band
    // that no shown frame covers.
    void PlaceNewTextLine(int row);
    // Writes the current camera's blocks that were read; sets the device copy of each one taken.
    DisplayWriteResult WriteBlocks(const DisplayBlocks& writable);
    static QString LogText(int type);

    CStreamConfig& m_view;
    KestrelUiForMac::Ui_CStreamConfigClass& m_ui;
    // Device blocks are packed records; kept 8-aligned so that their 32-bit fields are.
    alignas(8) _tagOSDParameters m_struOSD{};
    alignas(8) _tagOSDParameters m_struOSDDevice{};
    alignas(8) NET_KX_SHOWSTRING_V30 m_struShowString{};
    alignas(8) NET_KX_SHOWSTRING_V30 m_struShowStringDevice{};
    alignas(8) _tagPrivacyParameters m_struPrivacy{};
    alignas(8) _tagPrivacyParameters m_struPrivacyDevice{};
    BlockState m_osdState = BlockState::NotRead;
    BlockState m_showStringState = BlockState::NotRead;
    BlockState m_privacyState = BlockState::NotRead;
};

}  // namespace KestrelStreamConfig
