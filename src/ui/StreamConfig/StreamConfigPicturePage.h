#pragma once
// The settings view's Picture page: the camera's picture values, written live while the preview
// plays, and the video effect modes of the devices that have them. The page has no save button and
// never takes part in the unsaved-changes check.
//
// It owns the picture values as shown and as the camera confirmed them, the image parameter block,
// the video input effect block and the cache of each mode's defaults. The controls stay in the
// view's form; the six sliders report to the view's value slots, which hand the values on here.
//
// Threads: GUI thread only. Device reads and writes are synchronous SDK calls on it.

#include <array>
#include <map>

#include "KXRecords.h"
#include "StreamConfigPictureRules.h"
#include "StreamConfigRules.h"

class CStreamConfig;
class QObject;

namespace KestrelUiForMac {
class Ui_CStreamConfigClass;
}

namespace KestrelStreamConfig {

class CPicturePage
{
public:
    CPicturePage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui);
    CPicturePage(const CPicturePage&) = delete;
    CPicturePage& operator=(const CPicturePage&) = delete;

    // The end buttons, the value labels and the connections; once, from the view's constructor.
    void Setup();
    // Forgets the camera's blocks (the mode defaults stay until ForgetModeDefaults).
    void Reset();
    // Another camera is chosen: its modes' defaults are asked again.
    void ForgetModeDefaults() { m_mapModeColor.clear(); }

    // Reads the image parameter block and, on devices with effect modes, the effect block.
    void Read();
    // Fills the slider ranges, the mode list and the rows from the abilities and the blocks.
    void Show();
    // Fills the sliders from the camera (on every preview start).
    void ShowVideoEffect();
    // Connects or disconnects the six sliders' value slots of the view.
    void SetEffectChangeConnect(bool on);
    // Writes the four colour levels; on refusal restores the sliders and tells. True on success.
    bool SetCameraEffect(int loginId, int channel);
    // Writes one picture value (type 0 brightness ... 5 noise reduction); tells a refusal.
    bool SetSingleCameraEffect(int loginId, int channel, int type);
    void InitVideoEffectModeCmb();
    void SetVideoEffectControlVisiable(int mode);

    // A slider moved by the user: keep and send the value of the type.
    void OnEffectSliderChanged(int type, int value);
    // A slider let go (the sender of the signal): logs a value the camera took.
    void OnSliderChangedReleased(const QObject* slider, int value);
    void OnVideoEffectModeChange();
    void OnBtnPictureDefault();

    const _tagPictureColor& PictureColor() const { return m_struPictureColor; }
    const tagNET_KX_VIDEO_INPUT_EFFECT& VideoInputEffect() const { return m_struVideoInputEffect; }
    bool HasModeDefaults(int mode) const { return m_mapModeColor.count(mode) != 0; }

private:
    void FillVideoEffectModeCmb();
    void ApplyPictureRows(const PictureRows& rows);
    PictureRows CurrentPictureRows() const;
    bool IsEffectModeDevice() const;
    // The camera's ability reports sharpness or noise reduction.
    bool IsEffectCamera() const;
    // The effect camera's defaults of the mode: from the cache or the camera (kept in the cache and,
    // with intoBlock, in the effect block); false when neither has them.
    bool FetchModeDefaults(int mode, bool intoBlock);
    // Sets the first count sliders without sending.
    void ShowPictureValues(const _tagPictureColor& values, int count);
    // The preview plays a picture (the values are sent only then).
    bool IsPreviewing() const;

    CStreamConfig& m_view;
    KestrelUiForMac::Ui_CStreamConfigClass& m_ui;

    _tagPictureColor m_struPictureColor{6, 6, 6, 6, 0, 0};
    // Last values known to be on the camera (or last logged), per slider.
    std::array<int, 6> m_nEffectValue{{0, 0, 0, 0, 0, 0}};
    // Values the camera confirmed last (shown from it or written to it), per slider.
    std::array<int, 6> m_nEffectConfirmed{{0, 0, 0, 0, 0, 0}};
    BlockState m_effectState = BlockState::NotRead;
    // Device blocks are packed records; they are kept 8-aligned here so that their 32-bit fields are.
    // The image parameter block, read with the page and not shown.
    alignas(8) tagNET_KX_CAMERAPARAMCFG m_struCameraParam{};
    alignas(8) tagNET_KX_VIDEO_INPUT_EFFECT m_struVideoInputEffect{};
    alignas(8) tagNET_KX_VIDEO_INPUT_EFFECT m_struVideoInputEffectDevice{};
    std::map<int, _tagPictureColor> m_mapModeColor;
    int m_nVideoEffectMode = 0;
    bool m_bEffectConnected = false;
};

}  // namespace KestrelStreamConfig
