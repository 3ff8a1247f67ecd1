// The drawing over the settings preview: which mode the pane draws for the page, the controls under
// it, the conversion of the pages' blocks into the pane's drawing data, and the drawing buttons.
#include "StreamConfig.h"

#include "StreamPreviewWnd.h"

void CStreamConfig::SetupDrawing() {}
void CStreamConfig::InitDrawFunctionAndControl(int page)
{
    SetDrawFunction(page);
}
void CStreamConfig::SetDrawFunction(int /*page*/)
{
    if (m_pPreviewWnd != nullptr)
    {
        m_pPreviewWnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_NONE);
    }
}
void CStreamConfig::SetDrawPrivaceAreaAndOSDParam(bool /*keep*/) {}
void CStreamConfig::SetDrawMotionAreaParam(bool /*keep*/) {}
void CStreamConfig::ShowDrawTamperAreaParam(bool /*keep*/) {}
void CStreamConfig::DrawAreaOSD() {}
void CStreamConfig::OnTamperingCheckStateChanged() {}
void CStreamConfig::OnBtnWholeArea() {}
void CStreamConfig::OnBtnDelet() {}
void CStreamConfig::OnBtnDeletAll() {}
void CStreamConfig::DrawModeCombChanged(int /*index*/) {}
void CStreamConfig::OnSliderSensitivityValueChanged(int /*value*/) {}
