#pragma once
// CGuideDialog: the camera-adding guide. Five pages in a stack: a welcome page, the device
// management page, the camera-group panel, the camera import page and a closing page; the working
// pages are new instances of the client's own screens, so whatever the operator adds there goes to
// the core and the shared models. The guide adds nothing itself: it only enables its confirm
// button from the shared device model (key 0) and group model (key 1), re-testing whenever a row
// of either is inserted or removed. Accepted only by "Finished" on the last page; the title bar's
// close button and Cancel reject it.
//
// RunGuide builds one guide over the parent, runs it modally and deletes it.
//
// Threads: GUI thread only.

#include "BaseDialog.h"
#include "ui_CGuideDialogClass.h"

class CGuideDialog : public CBaseDialog
{
    Q_OBJECT

public:
    // The stack's pages.
    enum GuidePage : int
    {
        PAGE_WELCOME = 0,
        PAGE_DEVICE = 1,
        PAGE_GROUP = 2,
        PAGE_IMPORT = 3,
        PAGE_SUCCESS = 4,
    };
    static constexpr int kWidth = 920;
    static constexpr int kHeight = 690;

    explicit CGuideDialog(QWidget* parent = nullptr);
    ~CGuideDialog() override;

    const KestrelUiForMac::Ui_CGuideDialogClass& Form() const { return m_form; }
    int CurrentPage() const;

public slots:
    // Confirm: the next page, or accept on the last one.
    void OnNextGuide();
    // Left button: the previous page.
    void OnPreGuide();
    // The bottom buttons for the page shown now.
    void OnUpdateSate();

private:
    KestrelUiForMac::Ui_CGuideDialogClass m_form;
};

namespace qKestrel {
// The guide over the parent, modal; its result (1 when finished).
int RunGuide(QWidget* parent);
}  // namespace qKestrel
