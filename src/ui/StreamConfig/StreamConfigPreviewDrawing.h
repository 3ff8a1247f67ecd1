#pragma once
// The drawing over the settings view's preview that the Display, Motion and Tampering pages share:
// which mode the pane draws for the page, the drawing controls under it, the pages' blocks handed to
// the pane as its drawing data, and the drawing buttons.
//
// It owns no data of its own: the blocks are the pages' working copies, the rectangles and cells the
// pane's. The controls stay in the view's form.
//
// Threads: GUI thread only.

#include <QCoreApplication>

#include "StreamConfigDrawingRules.h"

class CStreamConfig;
class CStreamPreviewWnd;

namespace KestrelUiForMac {
class Ui_CStreamConfigClass;
}

namespace KestrelStreamConfig {

class CPreviewDrawing
{
    // The drawing's texts are the view's.
    Q_DECLARE_TR_FUNCTIONS(CStreamConfig)

public:
    CPreviewDrawing(CStreamConfig& view, KestrelUiForMac::Ui_CStreamConfigClass& ui);
    CPreviewDrawing(const CPreviewDrawing&) = delete;
    CPreviewDrawing& operator=(const CPreviewDrawing&) = delete;

    // Connects the drawing controls; once, from the view's constructor.
    void Setup();
    // Controls, drawing data and mode for the page.
    void InitDrawFunctionAndControl(int page);
    // The pane's drawing mode for the page; nothing while the pane does not play.
    void SetDrawFunction(int page);
    void SetDrawPrivaceAreaAndOSDParam(bool keep);
    void SetDrawMotionAreaParam(bool keep);
    void ShowDrawTamperAreaParam(bool keep);
    // The Display page's name, date and text frames into the pane.
    void DrawAreaOSD();

    // The view's drawing slots.
    void OnTamperingCheckStateChanged();
    void OnBtnWholeArea();
    void OnBtnDelet();
    void OnBtnDeletAll();
    void DrawModeCombChanged();
    void OnSliderSensitivityValueChanged(int value);

private:
    void ConnectDrawModeCombo(bool on);
    int DrawModeData() const;
    // The page's box that gates its drawing (privacy zones, motion, tampering); false elsewhere.
    bool DrawingBoxTicked(int page) const;
    void ShowDrawControls(const DrawControls& controls);
    // All 396 rectangles of the pane to 0, 0, 0, 0.
    void ClearPaneRects();
    // The pane while it plays a picture; null otherwise (the drawing buttons act only then).
    CStreamPreviewWnd* PlayingPane() const;

    CStreamConfig& m_view;
    KestrelUiForMac::Ui_CStreamConfigClass& m_ui;
};

}  // namespace KestrelStreamConfig
