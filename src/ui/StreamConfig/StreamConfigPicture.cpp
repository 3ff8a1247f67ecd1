// The Picture page: the camera's picture values, written live while the preview plays, and the
// video effect modes of the devices that have them. The page has no save button and never takes
// part in the unsaved-changes check.
#include "StreamConfigPicturePage.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "DeviceAbilityMgr.h"
#include "Singleton.h"
#include "Slider.h"
#include "StreamConfig.h"
#include "SliderValueLabel.h"
#include "StreamConfigValueLists.h"
#include "StreamPreviewWnd.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace {
// Shows the camera's picture values on six sliders and sends changes to the camera while the
// preview plays. A slider's valueChanged runs through a CStreamConfig slot to
// OnEffectSliderChanged, which stores the value in m_struPictureColor and sends either that value
// or the four colours together. m_nEffectConfirmed holds what the camera last accepted, so a
// refused value can be taken back from the slider. Read fetches the blocks, Show settles which
// rows and modes are visible, and ShowVideoEffect loads the slider values. ShowPictureValues cuts
// the slider connections while it moves them, so that showing a value does not send it.
constexpr int kPictureLogType = 600;

// The widgets of one picture value; ApplyPictureRows shows or hides the four of them together.
struct PictureRowWidgets
{
    QLabel* label;
    CSlider* slider;
    QToolButton* decrease;
    QToolButton* increase;
};

// A row's position is its picture type: the loops use one index for the widgets, for PictureField
// and for the confirmed values. The four colours come first, so a loop up to kColourTypeCount
// leaves out sharpness and noise. Changing the order would send one slider's value under another's
// type.
std::array<PictureRowWidgets, kPictureTypeCount> PictureRowsOf(KestrelUiForMac::Ui_CStreamConfigClass& ui)
{
    return {{{ui.m_pBrightnessLabel, ui.m_pSlider_Brightness, ui.btnBrightDecrease, ui.btnBrightEnlarge},
             {ui.m_pContrastLabel, ui.m_pSlider_Contrast, ui.btnContrastDecrease, ui.btnContrastEnlarge},
             {ui.m_pSaturationLabel, ui.m_pSlider_Saturation, ui.btnSaturationDecrease, ui.btnSaturationEnlarge},
             {ui.m_pHueLabel, ui.m_pSlider_Hue, ui.btnHueDecrease, ui.btnHueEnlarge},
             {ui.m_pSharpnessLabel, ui.m_pSlider_Sharpness, ui.m_pbtnSharpnessDecrease, ui.m_pbtnSharpnessEnlarge},
             {ui.m_pNoiseLabel, ui.m_pSlider_Noisa, ui.m_pbtnNoiseDecrease, ui.m_pbtnNoiseEnlarge}}};
}

// Flattens the nested ability report into plain flags for the row rules, which then need not walk
// the report themselves.
PictureAbility AbilityOf(const VideoPicAbility& ability)
{
    PictureAbility facts;
    const Kestrel::VideoInputEffect& effect = ability.videoInputEffect;
    facts.present = ability.bPresent;
    facts.effectPresent = effect.bPresent;
    facts.modes = effect.modes;
    facts.bright = effect.bright.bPresent;
    facts.contrast = effect.contrast.bPresent;
    facts.saturation = effect.saturation.bPresent;
    facts.hue = effect.hue.bPresent;
    facts.sharpness = effect.sharpness.bPresent;
    facts.denoising = effect.denoising.bPresent;
    return facts;
}

// Looks up which of the four colours the camera reports for one channel. A missing report and a
// report without this channel both give the default ColourSupport; hasEntry is set only on a
// match. With the abilities "Brightness" and "Hue", for example, supported becomes true, false,
// false, true. The first entry for the channel decides, and later ones are not looked at.
ColourSupport SupportOf(const CameraPara& para, int channel)
{
    ColourSupport support;
    if (!para.bPresent)
    {
        return support;
    }
    // These are matched against the report's ability strings and must not be translated. Their
    // order is that of the first four picture rows.
    static const char* const kNames[kColourTypeCount] = {"Brightness", "Contrast", "Saturation", "Hue"};
    for (const CameraParaChannelEntry& entry : para.GetChannels())
    {
        if (entry.channelNo != channel)
        {
            continue;
        }
        support.hasEntry = true;
        for (int type = 0; type < kColourTypeCount; ++type)
        {
            support.supported[static_cast<size_t>(type)] =
                std::find(entry.abilities.begin(), entry.abilities.end(), kNames[type]) != entry.abilities.end();
        }
        break;
    }
    return support;
}

// Any code outside 0 to 3 reads "Custom", so a mode unknown here still gets a text. The texts use
// the translation context of CStreamConfig.
QString ModeText(int mode)
{
    switch (mode)
    {
        case 0:
            return CStreamConfig::tr("Standard");
        case 1:
            return CStreamConfig::tr("Mode1");
        case 2:
            return CStreamConfig::tr("Mode2");
        case 3:
            return CStreamConfig::tr("Mode3");
        default:
            return CStreamConfig::tr("Custom");
    }
}

QString ReleaseText(int type)
{
    switch (type)
    {
        case PictureBrightness:
            return CStreamConfig::tr("Picture Settings: Brightness");
        case PictureContrast:
            return CStreamConfig::tr("Picture Settings: Contrast");
        case PictureSaturation:
            return CStreamConfig::tr("Picture Settings: Saturation");
        case PictureSharpness:
            return CStreamConfig::tr("Picture Settings: Sharpness");
        case PictureNoise:
            return CStreamConfig::tr("Picture Settings: Noise Reduction");
        // Hue has no case of its own; it is the text for every type not listed above.
        default:
            return CStreamConfig::tr("Picture Settings: Hue");
    }
}

// The end buttons' pictures at their own size: the magnifier glyph inside is 16 px.
constexpr QSize kEndIconSize(23, 24);

// The trailing space is needed: callers append the refusal text directly.
QString SetFailedText()
{
    return CStreamConfig::tr("Set camera parameters failed. ");
}
}  // namespace

namespace KestrelStreamConfig {

CPicturePage::CPicturePage(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui) : m_view(view), m_ui(ui) {}

// ---- set-up and reads -------------------------------------------------------------------------

void CPicturePage::Setup()
{
    // End buttons large enough to hit and see, and each slider's value beside it.
    for (const PictureRowWidgets& row : PictureRowsOf(m_ui))
    {
        for (QToolButton* end : {row.decrease, row.increase})
        {
            end->setIconSize(kEndIconSize);
        }
        new CSliderValueLabel(row.slider, row.increase);
    }
    PictureRows hidden;
    ApplyPictureRows(hidden);
    // The value signals go through this method and not through a plain connect, so that
    // m_bEffectConnected is right from the start.
    SetEffectChangeConnect(true);
    for (const PictureRowWidgets& row : PictureRowsOf(m_ui))
    {
        // The release signal has its own connection, which SetEffectChangeConnect does not touch.
        // It serves only the operation log; the values themselves travel by valueChanged.
        QObject::connect(row.slider, &CSlider::SignalSliderChangedReleased, &m_view,
                         &CStreamConfig::OnSliderChangedReleased);
    }
    QObject::connect(m_ui.m_pVideoEffectModeCmb, qOverload<int>(&QComboBox::currentIndexChanged), &m_view,
                     &CStreamConfig::OnVideoEffectModeChange);
    QObject::connect(m_ui.m_pbtnPictureDefault, &QPushButton::clicked, &m_view, &CStreamConfig::OnBtnPictureDefault);
}

void CPicturePage::Reset()
{
    m_struCameraParam = {};
    m_struVideoInputEffect = {};
    m_struVideoInputEffectDevice = {};
    m_effectState = BlockState::NotRead;
}

bool CPicturePage::IsEffectModeDevice() const
{
    return CSingleton<CDeviceAbilityMgr>::Instance()->IsSupportVideoEffectModeSettings(m_view.DeviceType());
}

bool CPicturePage::IsEffectCamera() const
{
    return KestrelStreamConfig::IsEffectCamera(AbilityOf(m_view.m_videoPicAbility));
}

void CPicturePage::Read()
{
    if (m_view.GetUserID(m_view.m_hCurStream) < 0)
    {
        return;
    }
    CStreamCfgBusiness::GetCCDParameters(m_view.m_nUserID, m_view.m_nChannelNo, &m_struCameraParam);
    // Other devices have no effect block, so its state is not moved on here and the mode controls
    // stay hidden in Show.
    if (!IsEffectModeDevice())
    {
        return;
    }
    if (CStreamCfgBusiness::GetVideoInputEffect(m_view.m_nUserID, m_view.m_nChannelNo, &m_struVideoInputEffect) == 0)
    {
        m_effectState = BlockState::Read;
    }
    else
    {
        // Whatever a failed call left in the block is cleared, and the state keeps these zeros
        // apart from values the camera really sent.
        m_struVideoInputEffect = {};
        m_effectState = BlockState::ReadFailed;
    }
    m_struVideoInputEffectDevice = m_struVideoInputEffect;
}

// ---- rows and modes ---------------------------------------------------------------------------

PictureRows CPicturePage::CurrentPictureRows() const
{
    PictureRows rows;
    // PictureRowsOf wants a non-const form because it hands out widget pointers; this method only
    // asks the widgets for their state.
    auto& ui = const_cast<KestrelUiForMac::Ui_CStreamConfigClass&>(m_ui);
    const auto widgets = PictureRowsOf(ui);
    for (size_t type = 0; type < widgets.size(); ++type)
    {
        // isHidden and not isVisible: a widget on a page that is not on screen is not visible even
        // if its row is switched on. isVisible would therefore report every row as off while
        // another page is open.
        rows.rows[type] = !widgets[type].slider->isHidden();
    }
    rows.defaultButton = !m_ui.m_pbtnPictureDefault->isHidden();
    return rows;
}

void CPicturePage::ApplyPictureRows(const PictureRows& rows)
{
    const auto widgets = PictureRowsOf(m_ui);
    for (size_t type = 0; type < widgets.size(); ++type)
    {
        for (QWidget* widget : std::initializer_list<QWidget*>{widgets[type].label, widgets[type].slider,
                                                               widgets[type].decrease, widgets[type].increase})
        {
            widget->setVisible(rows.rows[type]);
        }
    }
    m_ui.m_pbtnPictureDefault->setVisible(rows.defaultButton);
}

void CPicturePage::SetVideoEffectControlVisiable(int mode)
{
    // The current rows go in as the starting point, together with what the camera reports for this
    // channel and the chosen mode.
    ApplyPictureRows(RowsForMode(CurrentPictureRows(), AbilityOf(m_view.m_videoPicAbility),
                                 SupportOf(m_view.m_cameraPara, m_view.m_nChannelNo), mode));
}

void CPicturePage::InitVideoEffectModeCmb()
{
    m_ui.m_pVideoEffectModeCmb->clear();
    for (const int mode : DefaultEffectModes())
    {
        // The mode code travels as item data because the list position need not equal it: with
        // modes 0 and 2, position 1 carries code 2.
        m_ui.m_pVideoEffectModeCmb->addItem(ModeText(mode), mode);
    }
}

void CPicturePage::FillVideoEffectModeCmb()
{
    // Clearing, filling and selecting each emit currentIndexChanged, and its slot writes a mode to
    // the camera. Merely showing the page must not do that.
    const QSignalBlocker quiet(m_ui.m_pVideoEffectModeCmb);
    if (m_view.m_videoPicAbility.bPresent)
    {
        m_ui.m_pVideoEffectModeCmb->clear();
        for (const int mode : EffectModesOf(m_view.m_videoPicAbility.videoInputEffect.modes))
        {
            m_ui.m_pVideoEffectModeCmb->addItem(ModeText(mode), mode);
        }
    }
    else if (m_ui.m_pVideoEffectModeCmb->count() != static_cast<int>(DefaultEffectModes().size()))
    {
        InitVideoEffectModeCmb();
    }
    if (!StreamConfigLists::SelectByCode(m_ui.m_pVideoEffectModeCmb, m_struVideoInputEffect.wEffectMode))
    {
        // A mode that is not on the list leaves the box empty, so that no wrong mode is shown as
        // the active one. OnVideoEffectModeChange ignores the index -1.
        m_ui.m_pVideoEffectModeCmb->setCurrentIndex(-1);
    }
}

void CPicturePage::Show()
{
    const PictureAbility ability = AbilityOf(m_view.m_videoPicAbility);
    const Kestrel::VideoInputEffect& effect = m_view.m_videoPicAbility.videoInputEffect;
    const std::pair<const MinMaxElement*, CSlider*> ranges[] = {{&effect.sharpness, m_ui.m_pSlider_Sharpness},
                                                                {&effect.denoising, m_ui.m_pSlider_Noisa}};
    for (const auto& [reported, slider] : ranges)
    {
        if (ability.present && reported->bPresent)
        {
            // A new range can clamp the slider's value: 50 becomes 10 under a range of 0 to 10.
            // Without the blocker that would count as a user's change and could be sent to the
            // camera.
            const QSignalBlocker quiet(slider);
            slider->setRange(reported->nMin, reported->nMax);
            slider->SetShowToolTip(true);
        }
    }
    const bool modes = IsEffectModeDevice();
    m_ui.m_pVideoEffectModeLabel->setVisible(modes);
    m_ui.m_pVideoEffectModeCmb->setVisible(modes);
    // Devices without effect modes are treated as if they stood in the custom mode.
    int mode = kModeCustom;
    if (modes)
    {
        FillVideoEffectModeCmb();
        mode = m_struVideoInputEffect.wEffectMode;
        // Kept for the Default button, which asks for the defaults of this mode.
        m_nVideoEffectMode = mode;
    }
    ApplyPictureRows(
        RowsForCamera(CurrentPictureRows(), ability, SupportOf(m_view.m_cameraPara, m_view.m_nChannelNo), mode));
    // An effect block read after the preview started: the sliders show it now.
    if (IsEffectCamera() && IsPreviewing())
    {
        ShowVideoEffect();
    }
}

// ---- showing and writing values ----------------------------------------------------------------

void CPicturePage::SetEffectChangeConnect(bool on)
{
    using Slot = void (CStreamConfig::*)(int);
    const std::pair<CSlider*, Slot> links[] = {
        {m_ui.m_pSlider_Brightness, &CStreamConfig::OnSliderBrightnessValueChanged},
        {m_ui.m_pSlider_Contrast, &CStreamConfig::OnSliderContrastValueChanged},
        {m_ui.m_pSlider_Saturation, &CStreamConfig::OnSliderSaturationValueChanged},
        {m_ui.m_pSlider_Hue, &CStreamConfig::OnSliderHueValueChanged},
        {m_ui.m_pSlider_Sharpness, &CStreamConfig::OnSliderSharonessValueChanged},
        {m_ui.m_pSlider_Noisa, &CStreamConfig::OnSliderNoiseValueChanged}};
    for (const auto& [slider, slot] : links)
    {
        if (on)
        {
            // The unique connection makes a repeated switch-on harmless; a second plain connect
            // would send each change twice.
            QObject::connect(slider, &QSlider::valueChanged, &m_view, slot, Qt::UniqueConnection);
        }
        else
        {
            QObject::disconnect(slider, &QSlider::valueChanged, &m_view, slot);
        }
    }
    m_bEffectConnected = on;
}

void CPicturePage::ShowPictureValues(const _tagPictureColor& values, int count)
{
    // The earlier state is put back at the end instead of simply switching on, so a caller that
    // had already cut the connections keeps them cut.
    const bool connected = m_bEffectConnected;
    SetEffectChangeConnect(false);
    const auto widgets = PictureRowsOf(m_ui);
    // Bounded by both the caller's count and the number of rows, so a larger count cannot run past
    // the widget array.
    for (int type = 0; type < count && type < kPictureTypeCount; ++type)
    {
        widgets[static_cast<size_t>(type)].slider->setValue(PictureField(values, type));
    }
    SetEffectChangeConnect(connected);
}

void CPicturePage::ShowVideoEffect()
{
    // Only the four colours are cleared. On a stream without a channel they stay 0 and the sliders
    // are not touched.
    m_struPictureColor.nBrightness = m_struPictureColor.nContrast = 0;
    m_struPictureColor.nSaturation = m_struPictureColor.nHue = 0;
    if (m_view.GetChannelID(m_view.m_hCurStream) < 0)
    {
        return;
    }
    CStreamCfgBusiness::GetVideoPictureParameters(m_view.m_nUserID, m_view.m_nChannelNo, &m_struPictureColor);
    int count = kColourTypeCount;
    if (IsEffectCamera())
    {
        // The sliders and the values they send are the effect block's.
        m_struPictureColor = PictureOfEffect(m_struVideoInputEffect.struVideoEffect);
        count = kPictureTypeCount;
    }
    ShowPictureValues(m_struPictureColor, count);
    for (int type = 0; type < count; ++type)
    {
        // Both baselines start from the values just shown: m_nEffectValue for what was last
        // logged, m_nEffectConfirmed for what a refusal falls back to.
        m_nEffectValue[static_cast<size_t>(type)] = PictureField(m_struPictureColor, type);
        m_nEffectConfirmed[static_cast<size_t>(type)] = PictureField(m_struPictureColor, type);
    }
}

bool CPicturePage::SetCameraEffect(int loginId, int channel)
{
    // This call carries the four colours in one block, so a move of one slider sends the other
    // three again at their stored values.
    _tagPictureColor colours = m_struPictureColor;
    if (CStreamCfgBusiness::SetVideoPictureParameters(loginId, channel, &colours) == 0)
    {
        for (int type = 0; type < kColourTypeCount; ++type)
        {
            m_nEffectConfirmed[static_cast<size_t>(type)] = PictureField(m_struPictureColor, type);
        }
        return true;
    }
    // Back to what the camera holds.
    m_view.NoteRefusal();
    // If contrast was confirmed at 50 and a move to 70 is refused, both the stored value and the
    // slider go back to 50.
    for (int type = 0; type < kColourTypeCount; ++type)
    {
        SetPictureField(m_struPictureColor, type, m_nEffectConfirmed[static_cast<size_t>(type)]);
    }
    // This has to go through ShowPictureValues: with the connections on, putting the sliders back
    // would start new writes.
    ShowPictureValues(m_struPictureColor, kColourTypeCount);
    m_view.Notify(SetFailedText() + m_view.TakeRefusal());
    return false;
}

bool CPicturePage::SetSingleCameraEffect(int loginId, int channel, int type)
{
    NET_KX_VIDEOPARA_V40 command = SingleEffectCommand(channel, type, m_struPictureColor);
    if (CStreamCfgBusiness::SetSingleVideoEffect(loginId, channel, &command) != 0)
    {
        // Back to what the camera holds, as for the four colours.
        m_view.NoteRefusal();
        // The type indexes arrays, so it is checked first. Only the refused value is taken back;
        // the other five stay as they are.
        if (type >= 0 && type < kPictureTypeCount)
        {
            const int held = m_nEffectConfirmed[static_cast<size_t>(type)];
            SetPictureField(m_struPictureColor, type, held);
            // The same cut as in ShowPictureValues, here for one slider, so that its return is not
            // sent as a new value.
            const bool connected = m_bEffectConnected;
            SetEffectChangeConnect(false);
            PictureRowsOf(m_ui)[static_cast<size_t>(type)].slider->setValue(held);
            SetEffectChangeConnect(connected);
        }
        m_view.Notify(SetFailedText() + m_view.TakeRefusal());
        return false;
    }
    if (type >= 0 && type < kPictureTypeCount)
    {
        m_nEffectConfirmed[static_cast<size_t>(type)] = PictureField(m_struPictureColor, type);
    }
    return true;
}

void CPicturePage::OnEffectSliderChanged(int type, int value)
{
    // While no preview plays, a slider's move is neither stored nor sent.
    if (!IsPreviewing())
    {
        return;
    }
    // The value must be stored before sending, because both ways of sending take it from
    // m_struPictureColor.
    SetPictureField(m_struPictureColor, type, value);
    if (SendsSingleValue(AbilityOf(m_view.m_videoPicAbility)))
    {
        SetSingleCameraEffect(m_view.m_nUserID, m_view.m_nChannelNo, type);
    }
    else
    {
        SetCameraEffect(m_view.m_nUserID, m_view.m_nChannelNo);
    }
}

void CPicturePage::OnSliderChangedReleased(const QObject* slider, int value)
{
    const auto widgets = PictureRowsOf(m_ui);
    for (int type = 0; type < kPictureTypeCount; ++type)
    {
        if (slider != widgets[static_cast<size_t>(type)].slider)
        {
            continue;
        }
        const size_t slot = static_cast<size_t>(type);
        // Dragging can send many values, but a release writes at most one log entry.
        // m_nEffectValue moves only when an entry is written, while m_nEffectConfirmed follows
        // each accepted write.
        if (LogsRelease(value, m_nEffectValue[slot], m_nEffectConfirmed[slot]))
        {
            m_nEffectValue[slot] = value;
            m_view.SaveStreamConfigOperLog(
                m_view.m_hCurStream, static_cast<enum tagOperationLog::LogType>(kPictureLogType), ReleaseText(type));
        }
        return;
    }
}

// ---- modes and defaults -----------------------------------------------------------------------

bool CPicturePage::FetchModeDefaults(int mode, bool intoBlock)
{
    if (m_mapModeColor.count(mode) != 0)
    {
        return true;
    }
    NET_KX_DEFAULT_VIDEO_COND condition = DefaultEffectCondition(m_view.m_nChannelNo, mode);
    NET_KX_VIDEO_EFFECT answer{};
    unsigned int status = 0;
    // Both the call and the status it hands back must be 0. After a failure nothing is stored, so
    // the next request for this mode asks the camera again.
    if (CStreamCfgBusiness::GetDefaultVideoEffect(m_view.m_nUserID, 1, &condition, &answer, status) != 0 || status != 0)
    {
        return false;
    }
    if (intoBlock)
    {
        // The copy stops where byRes begins, so the reserved bytes keep what the block already
        // held.
        std::memcpy(&m_struVideoInputEffect.struVideoEffect, &answer, offsetof(NET_KX_VIDEO_EFFECT, byRes));
    }
    m_mapModeColor[mode] = PictureOfEffect(answer);
    return true;
}

void CPicturePage::OnVideoEffectModeChange()
{
    // The index is -1 when nothing is selected, as after a mode that is not on the list; there is
    // no code to write then.
    if (m_view.GetUserID(m_view.m_hCurStream) < 0 || m_ui.m_pVideoEffectModeCmb->currentIndex() < 0)
    {
        return;
    }
    const int mode = m_ui.m_pVideoEffectModeCmb->currentData().toInt();
    SetVideoEffectControlVisiable(mode);
    m_ui.pagePicture->update();
    // The mode goes into the working block first and the fetched defaults join it below, so both
    // reach the camera in the one write at the end.
    m_struVideoInputEffect.wEffectMode = static_cast<uint16_t>(mode);
    m_nVideoEffectMode = mode;
    if (IsEffectCamera())
    {
        // Without defaults the sliders keep their values.
        if (FetchModeDefaults(mode, true))
        {
            ShowPictureValues(m_mapModeColor[mode], kPictureTypeCount);
        }
    }
    else if (mode == kModeCustom)
    {
        // Cameras without an effect block have no mode defaults to fetch; for the custom mode
        // their present values are read and shown instead.
        ShowVideoEffect();
    }
    // The write sends the whole block. After a failed read most of it would be zeros, so the user
    // is told instead and nothing is sent.
    if (!MayWriteBlock(m_effectState))
    {
        m_view.Notify(m_view.ReadFailedText());
        return;
    }
    tagNET_KX_VIDEO_INPUT_EFFECT block = m_struVideoInputEffect;
    if (CStreamCfgBusiness::SetVideoInputEffect(m_view.m_nUserID, m_view.m_nChannelNo, &block) == 0)
    {
        // The device copy follows only a write that the camera accepted.
        m_struVideoInputEffectDevice = m_struVideoInputEffect;
    }
}

void CPicturePage::OnBtnPictureDefault()
{
    if (!IsPreviewing())
    {
        return;
    }
    if (IsEffectCamera())
    {
        // False keeps the defaults out of the effect block; here they reach the camera through the
        // sliders.
        if (FetchModeDefaults(m_nVideoEffectMode, false))
        {
            m_struPictureColor = m_mapModeColor[m_nVideoEffectMode];
        }
        // Connected: each slider that changes writes its value.
        const _tagPictureColor target = m_struPictureColor;
        // The loop reads from the copy because the slots change m_struPictureColor while it runs,
        // and a refusal even puts an old value back into it.
        const auto widgets = PictureRowsOf(m_ui);
        for (int type = 0; type < kPictureTypeCount; ++type)
        {
            widgets[static_cast<size_t>(type)].slider->setValue(PictureField(target, type));
        }
        return;
    }
    m_struPictureColor.nBrightness = m_struPictureColor.nContrast = kDefaultLevel;
    m_struPictureColor.nSaturation = m_struPictureColor.nHue = kDefaultLevel;
    // The colours go out together before any slider moves. After a refusal SetCameraEffect has
    // already restored values and sliders, so there is nothing left to do.
    if (!SetCameraEffect(m_view.m_nUserID, m_view.m_nChannelNo))
    {
        return;
    }
    const auto widgets = PictureRowsOf(m_ui);
    for (int type = 0; type < kColourTypeCount; ++type)
    {
        widgets[static_cast<size_t>(type)].slider->setValue(kDefaultLevel);
    }
}

bool CPicturePage::IsPreviewing() const
{
    // The null test comes first because the preview window need not exist yet when this is asked.
    return m_view.m_pPreviewWnd != nullptr && m_view.m_pPreviewWnd->IsPreviewing();
}

}  // namespace KestrelStreamConfig

// ---- the view's value slots -------------------------------------------------------------------

void CStreamConfig::OnSliderBrightnessValueChanged(int value)
{
    // valueChanged carries only the number, so each of these six slots adds the picture type of
    // its own slider.
    m_picture.OnEffectSliderChanged(PictureBrightness, value);
}

void CStreamConfig::OnSliderContrastValueChanged(int value)
{
    m_picture.OnEffectSliderChanged(PictureContrast, value);
}

void CStreamConfig::OnSliderSaturationValueChanged(int value)
{
    m_picture.OnEffectSliderChanged(PictureSaturation, value);
}

void CStreamConfig::OnSliderHueValueChanged(int value)
{
    m_picture.OnEffectSliderChanged(PictureHue, value);
}

void CStreamConfig::OnSliderSharonessValueChanged(int value)
{
    m_picture.OnEffectSliderChanged(PictureSharpness, value);
}

void CStreamConfig::OnSliderNoiseValueChanged(int value)
{
    m_picture.OnEffectSliderChanged(PictureNoise, value);
}
