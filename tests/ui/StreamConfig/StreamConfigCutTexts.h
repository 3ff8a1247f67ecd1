#pragma once
// The camera settings form's sizes that are fixed too small for their text at the program's font,
// shared by the form's own check and the check of the view as a page of the main window.

#include <QList>

#include "CutTextCheck.h"

namespace StreamConfigCutTexts {
inline const QList<KestrelUiTest::CCutTextException> kFixedTooSmall = {
    {"QLabel#label_16", "Camera:", "the camera caption is fixed at 60 px"},
    {"CSlider#m_pSlider_Sensitivity", nullptr,
     "the bare form shows every drawing control; a page shows the sensitivity or the draw mode, never both"},
    {"QToolButton#btnPicture", "Settings", "a two-line caption, measured as one line; both lines show whole"},
    {"QToolButton#btnCover", "Tampering", "the page button is at most 66 px wide"},
    {"QWidget#pagePicture/QToolButton", nullptr, "the minus and plus markers draw their icon at 6 x 16"},
    {"CPushButton#m_pbtn", "...", "the copy captions end in three dots of their own, in every language"},
    {"QLabel#m_plabelCamInfo", "Camera Information:", "the Quality page's captions are fixed at 130 px"},
    {"QLabel#label_10", "Main Image Quality:", "the Quality page's captions are fixed at 130 px"},
    {"QLabel#label_9", "Main Stream(Normal):", "the Quality page's captions are fixed at 130 px"},
    {"QLabel#label_12", "Sub Image Quality:", "the Quality page's captions are fixed at 130 px"},
    {"QLabel#label_17", "Event Image Quality:", "the Quality page's captions are fixed at 130 px"},
    {"QLabel#label_2", "Main Stream(Event):", "the Quality page's captions are fixed at 130 px"},
    {"QLabel#label_98", "Record schedule:", "the record caption is fixed at 120 px"},
    {"QLabel#m_pSnapshotScheLabel", "Snapshot schedule:", "the capture caption is fixed at 130 px"},
    {"QLabel#label_364", "Stream Media Server:", "the server caption is fixed at 140 px"},
    {"CPushButton#m_pBtnSMSMgt", "Stream Media Servers", "the server button is fixed at 160 px"},
    // In the main window at 1024 x 768 the Display page's rows share the height left beside the
    // text table, which the form fixes at its size: each row gets 16 of the 18 px its text asks.
    {"QWidget#pageDisplay/QCheckBox", nullptr, "the Display page's rows get 16 px beside the fixed text table"},
    {"QWidget#pageDisplay/QLabel", nullptr, "the Display page's rows get 16 px beside the fixed text table"},
    {"QLabel#label_72", nullptr, "the alarm pages' Actions captions are fixed at 130 x 20", 20},
    {"QLabel#label_73", nullptr, "the alarm pages' Actions captions are fixed at 130 x 20", 20},
    {"QLabel#label_74", nullptr, "the alarm pages' Actions captions are fixed at 130 x 20", 20},
    {"QLabel#label_75", nullptr, "the recording list's caption is fixed at 180 x 20", 20},
};
}  // namespace StreamConfigCutTexts
