#pragma once
// CGuideDialog: the camera-adding guide. Five pages in a stack: a welcome page, the device
// management page, the camera-group panel, the camera import page and a closing page; the working
// pages are new instances of the client's own screens, so whatever the operator adds there goes to
// the core and the shared models. The guide adds nothing itself: it only enables its confirm
// button from the shared device model (key 0) and group model (key 1), re-testing whenever a row
// of either is inserted or removed. Accepted only by "Finished" on the last page; the title bar's
// close button and Cancel reject it.
//
// The working pages' screens come from the makers the application registers (SetPartMaker), each
// in the place, with the name and frame, that the form gives its page; a page without a maker stays
// empty.
//
// RunGuide builds one guide over the parent, runs it modally and deletes it.
//
// Threads: GUI thread only. The makers are set at start-up (or by tests) before a guide is made.

#include <QHash>

#include <functional>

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

    // Makes the screen of a working page (PAGE_DEVICE, PAGE_GROUP or PAGE_IMPORT) under the parent.
    using PartMaker = std::function<QWidget*(QWidget* parent)>;
    // An empty maker removes the page's.
    static void SetPartMaker(GuidePage page, PartMaker maker);

    explicit CGuideDialog(QWidget* parent = nullptr);
    ~CGuideDialog() override;

    const KestrelUiForMac::Ui_CGuideDialogClass& Form() const { return m_form; }
    int CurrentPage() const;
    // The screen made for a working page; null when the page has no maker.
    QWidget* Part(GuidePage page) const { return m_parts.value(page); }

public slots:
    // Confirm: the next page, or accept on the last one.
    void OnNextGuide();
    // Left button: the previous page.
    void OnPreGuide();
    // The bottom buttons for the page shown now.
    void OnUpdateSate();

private:
    // Puts the page's made screen where the form's placeholder stands.
    void FillPart(GuidePage page, QWidget* placeholder);

    KestrelUiForMac::Ui_CGuideDialogClass m_form;
    QHash<int, QWidget*> m_parts;  // the made screens, owned by their pages
};

namespace qKestrel {
// The guide over the parent, modal; its result (1 when finished).
int RunGuide(QWidget* parent);
}  // namespace qKestrel
