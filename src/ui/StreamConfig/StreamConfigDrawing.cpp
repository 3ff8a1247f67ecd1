// The drawing over the settings preview: which mode the pane draws for the page, the controls under
// it, the conversion of the pages' blocks into the pane's drawing data, and the drawing buttons.
#include <QDebug>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "StreamConfig.h"
#include "StreamConfigPreviewDrawing.h"
#include "StreamPreviewWnd.h"

using namespace KestrelStreamConfig;

CPreviewDrawing::CPreviewDrawing(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui)
    : m_view(view), m_ui(ui)
{
}

void CPreviewDrawing::Setup()
{
    QObject::connect(m_ui.m_pbtnWhole, &QAbstractButton::clicked, &m_view, &CStreamConfig::OnBtnWholeArea);
    QObject::connect(m_ui.m_pbtnDelete, &QAbstractButton::clicked, &m_view, &CStreamConfig::OnBtnDelet);
    QObject::connect(m_ui.m_pbtnDeleteAll, &QAbstractButton::clicked, &m_view, &CStreamConfig::OnBtnDeletAll);
    ConnectDrawModeCombo(true);
    QObject::connect(m_ui.m_pSlider_Sensitivity, &QSlider::valueChanged, &m_view,
                     &CStreamConfig::OnSliderSensitivityValueChanged);
    QObject::connect(m_ui.m_pcheckBox_Tampering, &QCheckBox::stateChanged, &m_view,
                     &CStreamConfig::OnTamperingCheckStateChanged);
}

void CPreviewDrawing::ConnectDrawModeCombo(bool on)
{
    if (on)
    {
        QObject::connect(m_ui.m_pcomboBox_DrawMode, &QComboBox::currentIndexChanged, &m_view,
                         &CStreamConfig::DrawModeCombChanged);
    }
    else
    {
        QObject::disconnect(m_ui.m_pcomboBox_DrawMode, &QComboBox::currentIndexChanged, &m_view,
                            &CStreamConfig::DrawModeCombChanged);
    }
}

int CPreviewDrawing::DrawModeData() const
{
    return m_ui.m_pcomboBox_DrawMode->currentData().toInt();
}

bool CPreviewDrawing::DrawingBoxTicked(int page) const
{
    switch (page)
    {
        case PageDisplay:
            return m_ui.m_pcheckBox_Tampering->isChecked();
        case PageMotion:
            return m_ui.m_pcheckBox_Motion->isChecked();
        case PageTampering:
            return m_ui.m_pcheckBox_Cover->isChecked();
        default:
            return false;
    }
}

void CPreviewDrawing::ShowDrawControls(const DrawControls& controls)
{
    m_ui.m_pcomboBox_DrawMode->setVisible(controls.drawMode);
    m_ui.m_plabel_Sensitivity->setVisible(controls.sensitivity);
    m_ui.m_pSlider_Sensitivity->setVisible(controls.sensitivity);
    m_ui.m_pbtnWhole->setVisible(controls.whole);
    m_ui.m_pbtnDelete->setVisible(controls.deleteOne);
    m_ui.m_pbtnDeleteAll->setVisible(controls.deleteAll);
}

void CPreviewDrawing::InitDrawFunctionAndControl(int page)
{
    const DrawSetup setup = DrawSetupOf(page, DrawingBoxTicked(page), DrawModeData());
    if (setup.forceTextMode)
    {
        const int text = m_ui.m_pcomboBox_DrawMode->findData(kDrawTextData);
        ConnectDrawModeCombo(false);
        if (text >= 0)
        {
            m_ui.m_pcomboBox_DrawMode->setCurrentIndex(text);
        }
        ConnectDrawModeCombo(true);
    }
    ShowDrawControls(setup.controls);
    if (setup.hasRange)
    {
        m_ui.m_pSlider_Sensitivity->setRange(setup.range.minimum, setup.range.maximum);
    }
    if (m_view.m_pPreviewWnd != nullptr)
    {
        m_view.m_pPreviewWnd->m_bEditEnabled = setup.editEnabled;
    }
    switch (setup.data)
    {
        case DrawData::PrivacyAndText:
            SetDrawPrivaceAreaAndOSDParam(setup.keepPrivacy);
            break;
        case DrawData::MotionCells:
            SetDrawMotionAreaParam(false);
            break;
        case DrawData::TamperArea:
            ShowDrawTamperAreaParam(false);
            break;
        case DrawData::None:
            break;
    }
    SetDrawFunction(page);
}

void CPreviewDrawing::SetDrawFunction(int page)
{
    CStreamPreviewWnd* pane = PlayingPane();
    if (pane == nullptr)
    {
        return;
    }
    const PaneMode mode = PaneModeOfPage(page, DrawModeData());
    pane->SetRegisterDrawFun(static_cast<CStreamPreviewWnd::DrawModeType>(mode));
    if (mode == PaneMode::Osd && !m_view.isVisible())
    {
        pane->EndDrawOSD();
    }
}

void CPreviewDrawing::ClearPaneRects()
{
    if (m_view.m_pPreviewWnd == nullptr)
    {
        return;
    }
    for (QRect& rect : m_view.m_pPreviewWnd->m_areaRects)
    {
        rect = EmptyPaneRect();
    }
}

void CPreviewDrawing::SetDrawPrivaceAreaAndOSDParam(bool keep)
{
    if (!keep)
    {
        for (int mask = 0; mask < 4; ++mask)
        {
            SetPrivacyArea(m_view.m_display.Privacy(), mask, DeviceArea{});
        }
    }
    if (m_view.m_pPreviewWnd == nullptr)
    {
        return;
    }
    ClearPaneRects();
    for (int mask = 0; mask < 4; ++mask)
    {
        m_view.m_pPreviewWnd->m_areaRects[mask] = PaneRectOfDeviceArea(PrivacyArea(m_view.m_display.Privacy(), mask));
    }
    DrawAreaOSD();
}

void CPreviewDrawing::DrawAreaOSD()
{
    if (m_view.m_pPreviewWnd == nullptr)
    {
        return;
    }
    const std::array<OsdFrame, kOsdFrameCount> frames =
        OsdFramesOf(m_view.m_display.Osd(), m_view.m_display.ShowString());
    for (int i = 0; i < kOsdFrameCount; ++i)
    {
        // A frame without text has no position (a null rectangle); a placed one is its top-left point.
        QRect position;
        if (frames[i].visible)
        {
            const QPoint at = frames[i].topLeft;
            position.setCoords(at.x(), at.y(), at.x(), at.y());
        }
        m_view.m_pPreviewWnd->m_osdRects[i] = position;
        std::memcpy(m_view.m_pPreviewWnd->m_osdTexts[i], frames[i].text.data(), kOsdTextBytes);
        m_view.m_pPreviewWnd->SetRectDisplay(i, frames[i].visible);
    }
}

void CPreviewDrawing::SetDrawMotionAreaParam(bool /*keep*/)
{
    m_ui.m_pSlider_Sensitivity->setValue(MotionSliderValue(m_view.m_motion.Working().byMotionSensitive));
    if (m_view.m_pPreviewWnd != nullptr)
    {
        m_view.m_pPreviewWnd->SetMotionCellInfo(
            MotionCellsOf(m_view.m_motion.Working(), m_view.m_nMotionGridRows, m_view.m_nMotionGridCols));
    }
}

void CPreviewDrawing::ShowDrawTamperAreaParam(bool /*keep*/)
{
    m_ui.m_pSlider_Sensitivity->setValue(TamperSliderValue(m_view.m_tampering.Working().dwEnableHideAlarm));
    const DeviceArea area = TamperArea(m_view.m_tampering.Working());
    if (m_view.m_pPreviewWnd != nullptr)
    {
        ClearPaneRects();
        m_view.m_pPreviewWnd->m_areaRects[0] = PaneRectOfDeviceArea(area);
    }
    qDebug() << "tamper area" << area.x << area.y << area.width << area.height;
}

void CPreviewDrawing::OnTamperingCheckStateChanged()
{
    // The drawing set-up redraws the text frames from the blocks: a frame moved and not saved yet
    // keeps the place it was moved to.
    std::array<QRect, kOsdFrameCount> moved{};
    if (m_view.m_pPreviewWnd != nullptr)
    {
        std::copy(std::begin(m_view.m_pPreviewWnd->m_osdRects), std::end(m_view.m_pPreviewWnd->m_osdRects),
                  moved.begin());
    }
    InitDrawFunctionAndControl(m_view.m_nCurPage);
    if (m_view.m_pPreviewWnd == nullptr || m_view.m_nCurPage != PageDisplay)
    {
        return;
    }
    for (int frame = 0; frame < kOsdFrameCount; ++frame)
    {
        QRect& now = m_view.m_pPreviewWnd->m_osdRects[frame];
        if (!now.isNull() && !moved[static_cast<size_t>(frame)].isNull())
        {
            now.moveTopLeft(moved[static_cast<size_t>(frame)].topLeft());
        }
    }
}

CStreamPreviewWnd* CPreviewDrawing::PlayingPane() const
{
    return m_view.m_pPreviewWnd != nullptr && m_view.m_pPreviewWnd->IsPreviewing() ? m_view.m_pPreviewWnd : nullptr;
}

void CPreviewDrawing::OnBtnWholeArea()
{
    CStreamPreviewWnd* pane = PlayingPane();
    if (pane == nullptr)
    {
        return;
    }
    if (DrawsMotionCells(m_view.m_nCurPage))
    {
        pane->SetAllMotionCellEnable(true);
        return;
    }
    ClearPaneRects();
    // The pane's own picture height: 240 lines on an NTSC camera.
    pane->m_areaRects[0] = WholePaneRect(pane->PreviewWidth(), pane->PreviewHeight());
    pane->m_nSelectedArea = 0;
}

void CPreviewDrawing::OnBtnDelet()
{
    CStreamPreviewWnd* pane = PlayingPane();
    if (pane == nullptr || pane->m_nSelectedArea < 0 || pane->m_nSelectedArea >= CStreamPreviewWnd::kAreaCount)
    {
        return;
    }
    pane->m_areaRects[pane->m_nSelectedArea] = EmptyPaneRect();
    pane->m_nSelectedArea = -1;
}

void CPreviewDrawing::OnBtnDeletAll()
{
    CStreamPreviewWnd* pane = PlayingPane();
    if (pane == nullptr)
    {
        return;
    }
    if (DrawsMotionCells(m_view.m_nCurPage))
    {
        pane->SetAllMotionCellEnable(false);
        return;
    }
    ClearPaneRects();
    pane->m_nSelectedArea = -1;
}

void CPreviewDrawing::DrawModeCombChanged()
{
    m_view.SavePageDisplay();
    InitDrawFunctionAndControl(m_view.m_nCurPage);
}

void CPreviewDrawing::OnSliderSensitivityValueChanged(int value)
{
    m_ui.m_plabel_Sensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}
