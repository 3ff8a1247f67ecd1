/*
 * Runs the camera-adding guide as a stack of pages whose bottom buttons are set again at each
 * step. The constructor swaps registered screens into the form's placeholders, takes over the
 * confirm button and listens to the shared device and group models. From then on a page change or
 * an inserted or removed row leads to OnUpdateSate, which works from the page shown at that
 * moment. Makers must be registered before a guide is built, because they are read only during
 * construction.
 */
#include "GuideDialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QPointer>

#include "ModelManager.h"
#include "PopupPlacement.h"
#include "Singleton.h"
#include "UiHelper.h"

namespace {
// Added to the application font's point size: with a 9 point font the welcome text gets 11 points
// and the heading 12.
constexpr int kWelcomeExtraPoints = 2;
constexpr int kHeadingExtraPoints = 3;

QAbstractItemModel* SharedModel(int key)
{
    return Kestrel::CSingleton<CModelManager>::Instance()->GetModel(key);
}

// A missing model counts as empty, so the page it belongs to keeps its confirm button disabled.
bool HasTopLevelRow(int key)
{
    const QAbstractItemModel* model = SharedModel(key);
    return model != nullptr && model->rowCount() > 0;
}

QHash<int, CGuideDialog::PartMaker>& PartMakers()
{
    // One table for all guides, built on the first call, so a maker can be registered before any
    // guide exists.
    static QHash<int, CGuideDialog::PartMaker> s_makers;
    return s_makers;
}

QFont BoldApplicationFont(int extraPoints)
{
    QFont font = QApplication::font();
    font.setPointSize(font.pointSize() + extraPoints);
    font.setWeight(QFont::Bold);
    return font;
}
}  // namespace

void CGuideDialog::SetPartMaker(GuidePage page, PartMaker maker)
{
    if (maker)
    {
        PartMakers().insert(page, std::move(maker));
    }
    else
    {
        // FillPart reads a missing entry as an empty function, so removal leaves the form's
        // placeholder in place.
        PartMakers().remove(page);
    }
}

CGuideDialog::CGuideDialog(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    m_form.setupUi(GetSetUpUiWidget());
    // The placeholders exist only after setupUi, so the parts are filled in here and not earlier.
    FillPart(PAGE_DEVICE, m_form.m_pDeviceFrame);
    FillPart(PAGE_GROUP, m_form.m_pImportGroupWidget);
    FillPart(PAGE_IMPORT, m_form.frame);
    SetTitle(tr("Guide"));
    SetShowCloseBtn(true);
    setFixedSize(kWidth, kHeight);

    QPushButton* confirm = GetConfirmBtn();
    // Drops every connection of the clicked signal, so that a click only advances the guide. It
    // must precede the connect below, which it would otherwise undo as well.
    disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
    connect(confirm, &QPushButton::clicked, this, &CGuideDialog::OnNextGuide);
    connect(ui.m_pLeftBtn, &QPushButton::clicked, this, &CGuideDialog::OnPreGuide);
    SetConfirmBtnText(tr("Entering Guide"));

    m_form.label->setText(tr("Welcome to the ") + qKestrel::GetWindowTitle() + tr(" monitoring camera add Wizard"));
    m_form.m_pWelCLabel->setText(
        tr("This wizard helps you configure needed to run the monitoring camera are "
           "added,to ensure the normal operation of."));

    for (int key : {static_cast<int>(CModelManager::MODEL_DEVICE), static_cast<int>(CModelManager::MODEL_GROUP)})
    {
        if (QAbstractItemModel* model = SharedModel(key))
        {
            // Both signals lead to the same test of the current page, so a change in the model of
            // another page does no harm.
            connect(model, &QAbstractItemModel::rowsInserted, this, &CGuideDialog::OnUpdateSate);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &CGuideDialog::OnUpdateSate);
        }
    }
    // OnUpdateSate is not called here: it has no case for the welcome page, and the button text
    // set above stays until the first step.
    m_form.GuideStackedWidget->setCurrentIndex(PAGE_WELCOME);

    m_form.m_pWelCLabel->setFont(BoldApplicationFont(kWelcomeExtraPoints));
    m_form.label->setFont(BoldApplicationFont(kHeadingExtraPoints));
}

CGuideDialog::~CGuideDialog() = default;

// Expects the placeholder's parent to have a layout that contains it. Once a part is made, reach
// the screen through Part and not through the form's member, since the placeholder is deleted.
void CGuideDialog::FillPart(GuidePage page, QWidget* placeholder)
{
    const PartMaker maker = PartMakers().value(page);
    QWidget* holder = placeholder->parentWidget();
    QWidget* part = maker ? maker(holder) : nullptr;
    if (part == nullptr)
    {
        return;
    }
    // The name, style sheet and frame the form gives the page's screen.
    part->setObjectName(placeholder->objectName());
    if (!placeholder->styleSheet().isEmpty())
    {
        part->setStyleSheet(placeholder->styleSheet());
    }
    auto* frame = qobject_cast<QFrame*>(placeholder);
    if (auto* partFrame = qobject_cast<QFrame*>(part); frame != nullptr && partFrame != nullptr)
    {
        partFrame->setFrameStyle(frame->frameStyle());
    }
    // replaceWidget hands back the old layout item, which the caller must delete; the placeholder
    // widget itself is not deleted with it and goes separately.
    delete holder->layout()->replaceWidget(placeholder, part);
    delete placeholder;
    m_parts.insert(page, part);
}

int CGuideDialog::CurrentPage() const
{
    return m_form.GuideStackedWidget->currentIndex();
}

void CGuideDialog::OnNextGuide()
{
    const int page = CurrentPage();
    if (page == PAGE_SUCCESS)
    {
        accept();
        return;
    }
    m_form.GuideStackedWidget->setCurrentIndex(page + 1);
    OnUpdateSate();
}

void CGuideDialog::OnPreGuide()
{
    m_form.GuideStackedWidget->setCurrentIndex(CurrentPage() - 1);
    OnUpdateSate();
}

void CGuideDialog::OnUpdateSate()
{
    switch (CurrentPage())
    {
        case PAGE_DEVICE:
            SetShowLeftBtn(false);
            SetConfirmBtnText(tr("Next"));
            SetOkBtnEnable(HasTopLevelRow(CModelManager::MODEL_DEVICE));
            break;
        // The confirm text is left alone: this page is entered from the device page or back from
        // the import page, and both show "Next".
        case PAGE_GROUP:
            SetShowLeftBtn(true);
            SetLeftBtnText(tr("Previous"));
            SetOkBtnEnable(HasTopLevelRow(CModelManager::MODEL_GROUP));
            break;
        case PAGE_IMPORT:
            // The first group with a camera enables; with no group at all the button stays as it was.
            if (const QAbstractItemModel* groups = SharedModel(CModelManager::MODEL_GROUP))
            {
                for (int row = 0; row < groups->rowCount(); ++row)
                {
                    // Child 0 of a group is valid only if the group has a camera. With groups of 0
                    // and 2 cameras, row 0 disables the button, then row 1 enables it and ends the
                    // loop.
                    const bool hasCamera = groups->index(0, 0, groups->index(row, 0)).isValid();
                    SetOkBtnEnable(hasCamera);
                    if (hasCamera)
                    {
                        break;
                    }
                }
            }
            break;
        case PAGE_SUCCESS:
            SetShowLeftBtn(false);
            SetConfirmBtnText(tr("Finished"));
            SetShowCancelBtn(false);
            break;
        default:
            break;
    }
}

namespace qKestrel {
int RunGuide(QWidget* parent)
{
    // Guarded: the guide goes with its parent if that is deleted while it runs.
    QPointer<CGuideDialog> guide = new CGuideDialog(parent);
    // Centred on the window it belongs to (the toolkit's own placement allows for a frame that
    // the frameless guide does not have, and so opens it higher, over the menus).
    if (QWidget* window = qKestrel::GetIndependentWindow(parent))
    {
        const QRect frame = window->frameGeometry();
        guide->move(qKestrel::CentreOnWindow(frame, guide->size(), qKestrel::GetAvailableArea(frame.center())));
    }
    const int result = guide->exec();
    // Null by now if the parent's deletion took the guide along; deleting null does nothing.
    delete guide;
    return result;
}
}  // namespace qKestrel
