/*
 * Runs the dialog that edits up to five custom layouts: a list of entries, a name field, a grid
 * size box and the cell grid. Selecting an entry makes the grid load that layout from the file,
 * and the grid's size signal then moves the size box to match. The shown type, its last written
 * name and a change marker form the baseline against which edits are detected. Saving goes through
 * the grid, and after a successful write the list entry is updated and a change signal is sent. A
 * mouse press on another entry, adding a layout and closing first offer to save pending edits.
 */
#include "CustomLayoutEdit.h"

#include <QCloseEvent>
#include <QListWidgetItem>
#include <QMouseEvent>

#include <algorithm>

#include "ConfigurableLayoutWidget.h"
#include "FittedCaption.h"
#include "InformationDlg.h"
#include "InterfaceSplitManager.h"
#include "LayoutNameEdit.h"
#include "ToolTip.h"
#include "Validator.h"
#include "WarningDlg.h"

namespace {
constexpr int kNameBytes = 16;
// Matches the five layout types 201 to 205 that the grid can hand out.
constexpr int kMaxLayouts = 5;
constexpr int kGridWidth = 676;
constexpr int kGridHeight = 450;
constexpr int kEntryWidth = 180;
constexpr int kEntryHeight = 40;
constexpr int kIconWidth = 40;
constexpr int kIconHeight = 32;

// One choice of the size box, standing for a square grid of size x size cells. The code is stored
// as item data and later copied into the change marker, so it must stay different from the layout
// types 201 to 205 and from 0, which means no match.
struct GridSize
{
    const char* text;
    int code;
    int size;
};

const GridSize kGridSizes[] = {
    {QT_TRANSLATE_NOOP("CCustomLayoutEdit", "3 x 3"), 4, 3},
    {QT_TRANSLATE_NOOP("CCustomLayoutEdit", "4 x 4"), 8, 4},
    {QT_TRANSLATE_NOOP("CCustomLayoutEdit", "5 x 5"), 15, 5},
    {QT_TRANSLATE_NOOP("CCustomLayoutEdit", "6 x 6"), 18, 6},
};
}  // namespace

CCustomLayoutEdit::CCustomLayoutEdit(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_strPath(CInterfaceSplitManager::CustomLayoutPath())
{
    m_form.setupUi(GetSetUpUiWidget());
    SetTitle(tr("Edit Custom Layout"));
    setFixedSize(900, 620);
    SetShowCloseBtn(true);
    SetConfirmBtnText(tr("Save"));
    SetShowCancelBtn(false);

    m_form.m_pLabelLayoutName->setText(tr("LayoutName") + QStringLiteral(":"));
    // The caption keeps its given 120 px.
    qKestrel::KeepCaptionFitted(m_form.m_pLabelLayoutName);
    m_form.m_pEdtLayoutName->setValidator(new CRegExpValidator(kNameBytes, m_form.m_pEdtLayoutName));

    QComboBox* box = m_form.m_pCboRowColType;
    // Cut before filling, because the first item added becomes current and would otherwise fire
    // the signal while the grid is not set up yet.
    disconnect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    box->clear();
    for (const GridSize& size : kGridSizes)
    {
        box->addItem(tr(size.text), size.code);
    }
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CCustomLayoutEdit::OnCboRowColTypeChanged);

    CConfigurableLayoutWidget* grid = m_form.m_pConfiguarbleLayoutWidget;
    // Connected before the first load, so that the size of the loaded layout reaches the box: a 5
    // x 5 layout moves it to index 2.
    connect(grid, &CConfigurableLayoutWidget::SignalRowColChanged, this,
            &CCustomLayoutEdit::OnConfiguarbleLayoutWidgetRowColChanged);
    grid->setFixedSize(kGridWidth, kGridHeight);
    grid->Init(m_strPath);
    QVector<CConfigurableLayoutWidget::LayoutConfigStruct> layouts;
    grid->GetCustomLayoutConfigs(layouts);
    if (!layouts.isEmpty())
    {
        grid->LoadLayoutElementConfig(SplitType(layouts.first().type));
    }
    else
    {
        grid->SetRowColParam(3, 3);
    }

    CListWidget* list = m_form.m_pLayoutListWidget;
    disconnect(list, &QListWidget::currentRowChanged, nullptr, nullptr);
    list->setFlow(QListView::TopToBottom);
    list->setViewMode(QListView::IconMode);
    list->setResizeMode(QListView::Adjust);
    list->setTextElideMode(Qt::ElideRight);
    list->setSpacing(2);
    // The icon at its own size, with its caption line below it at the dialog's font; a selected
    // entry only marks its icon, so its caption keeps the text colour.
    list->setIconSize(QSize(kIconWidth, kIconHeight));
    QPalette palette = list->palette();
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    list->setPalette(palette);
    list->clear();
    for (const auto& layout : layouts)
    {
        AddListEntry(layout.name, layout.type);
    }
    if (list->count() > 0)
    {
        // The list's signal is not connected yet, so the first layout is taken over by a direct
        // call.
        list->setCurrentRow(0);
        OnClickCustomLayout(0);
    }
    UpdateControls();
    connect(list, &QListWidget::currentRowChanged, this, &CCustomLayoutEdit::OnClickCustomLayout);

    connect(m_form.m_pBtnAdd, &QPushButton::clicked, this, &CCustomLayoutEdit::OnAddBtnClicked);
    connect(m_form.m_pBtnRemove, &QPushButton::clicked, this, &CCustomLayoutEdit::OnRemoveBtnClicked);
    connect(m_form.m_pBtnMerge, &QPushButton::clicked, this, &CCustomLayoutEdit::OnMergeBtnClicked);
    connect(m_form.m_pBtnUndoMerge, &QPushButton::clicked, this, &CCustomLayoutEdit::OnUndoMergeBtnClicked);
    QPushButton* confirm = GetConfirmBtn();
    // Handlers already attached to the button are dropped, leaving a click to run just the save
    // below.
    disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
    connect(confirm, &QPushButton::clicked, this, &CCustomLayoutEdit::OnConfirmBtnClicked);

    // Mouse events of an item view arrive at its viewport, not at the list itself, so the filter
    // has to sit there.
    list->viewport()->installEventFilter(this);
}

CCustomLayoutEdit::~CCustomLayoutEdit() = default;

// Returns 0 for a grid that is not one of the offered squares, such as 2 x 2 or 3 x 4. No item
// carries 0, so the size box then ends up with no selection.
int CCustomLayoutEdit::RowColNumToSplitType(int rows, int columns)
{
    for (const GridSize& size : kGridSizes)
    {
        if (rows == size.size && columns == size.size)
        {
            return size.code;
        }
    }
    return 0;
}

// Leaves both numbers at 0 for an unknown code; the caller takes 0 rows as nothing to apply.
void CCustomLayoutEdit::SplitTypeToRowColNum(int code, int& rows, int& columns)
{
    rows = columns = 0;
    for (const GridSize& size : kGridSizes)
    {
        if (code == size.code)
        {
            rows = columns = size.size;
        }
    }
}

void CCustomLayoutEdit::AddListEntry(const QString& name, int type)
{
    auto* item = new QListWidgetItem(QIcon(QStringLiteral(":/images/MainView/CutWnd/Cut_custom.png")), name);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Icon, one text line and 8 px of slack: a line spacing of 16 gives 32 + 16 + 8 = 56.
    const int height =
        std::max(kEntryHeight, kIconHeight + m_form.m_pLayoutListWidget->fontMetrics().lineSpacing() + 8);
    item->setSizeHint(QSize(kEntryWidth, height));
    item->setData(Qt::UserRole, type);
    item->setToolTip(name);
    m_form.m_pLayoutListWidget->addItem(item);
}

void CCustomLayoutEdit::UpdateControls()
{
    const int count = m_form.m_pLayoutListWidget->count();
    const bool any = count > 0;
    GetConfirmBtn()->setEnabled(any);
    m_form.m_pEdtLayoutName->setEnabled(any);
    m_form.m_pCboRowColType->setEnabled(any);
    m_form.m_pBtnMerge->setEnabled(any);
    m_form.m_pBtnUndoMerge->setEnabled(any);
    m_form.m_pConfiguarbleLayoutWidget->setEnabled(any);
    m_form.m_pBtnRemove->setEnabled(any);
    // With no layout the saved name is emptied along with the field, so the two still compare
    // equal. The add button is left as it was; going from one entry to none it is already enabled.
    if (!any)
    {
        m_form.m_pEdtLayoutName->clear();
        m_strSavedName.clear();
        return;
    }
    m_form.m_pBtnAdd->setEnabled(count < kMaxLayouts);
}

// Makes the entry's layout the shown one and resets the baseline to it, dropping whatever edits
// the grid held. Row -1, sent when the list runs empty, has no item and is ignored.
void CCustomLayoutEdit::OnClickCustomLayout(int row)
{
    QListWidgetItem* item = m_form.m_pLayoutListWidget->item(row);
    if (item == nullptr)
    {
        return;
    }
    const int type = item->data(Qt::UserRole).toInt();
    m_form.m_pConfiguarbleLayoutWidget->LoadLayoutElementConfig(SplitType(type));
    m_nCurrentType = m_nChangeMarker = type;
    m_strSavedName = item->text();
    m_form.m_pEdtLayoutName->setText(m_strSavedName);
}

// Replaces the grid with plain unit cells of the chosen size. The marker takes the size code, for
// example 8 for 4 x 4, which no longer equals the type, so the layout counts as changed until it
// is saved or an entry is loaded.
void CCustomLayoutEdit::OnCboRowColTypeChanged(int index)
{
    if (!m_bFollowGridSize)
    {
        m_bFollowGridSize = true;
        return;
    }
    const int code = m_form.m_pCboRowColType->itemData(index).toInt();
    int rows = 0;
    int columns = 0;
    SplitTypeToRowColNum(code, rows, columns);
    if (rows == 0)
    {
        return;
    }
    m_form.m_pConfiguarbleLayoutWidget->SetRowColParam(rows, columns);
    m_nChangeMarker = code;
}

void CCustomLayoutEdit::OnConfiguarbleLayoutWidgetRowColChanged(int rows, int columns)
{
    QComboBox* box = m_form.m_pCboRowColType;
    const int index = box->findData(RowColNumToSplitType(rows, columns));
    // Moving the box from here must not run its handler in full, as that would wipe the merged
    // cells just loaded. The flag makes the handler skip one call. It is lowered only when the
    // index really moves: otherwise no signal follows, and the flag would swallow the user's next
    // choice.
    if (index != box->currentIndex())
    {
        m_bFollowGridSize = false;
    }
    box->setCurrentIndex(index);
}

void CCustomLayoutEdit::OnMergeBtnClicked()
{
    m_form.m_pConfiguarbleLayoutWidget->ExecOpeartion(CConfigurableLayoutWidget::OPERATION_MERGE);
}

void CCustomLayoutEdit::OnUndoMergeBtnClicked()
{
    m_form.m_pConfiguarbleLayoutWidget->ExecOpeartion(CConfigurableLayoutWidget::OPERATION_UNDO_MERGE);
}

// The name is compared trimmed, so spaces typed at its ends are no change. Differing type and
// marker mean a new size was picked; merges are left for the grid to report.
bool CCustomLayoutEdit::IsChanged()
{
    if (m_form.m_pEdtLayoutName->text().trimmed() != m_strSavedName || m_nCurrentType != m_nChangeMarker)
    {
        return true;
    }
    return m_form.m_pConfiguarbleLayoutWidget->IsChanged();
}

// Without the all flag the shown layout's own entry is left out, so that it can be saved again
// under its present name.
QStringList CCustomLayoutEdit::ListNames(bool all) const
{
    QStringList names;
    const CListWidget* list = m_form.m_pLayoutListWidget;
    for (int row = 0; row < list->count(); ++row)
    {
        const QListWidgetItem* item = list->item(row);
        if (all || item->data(Qt::UserRole).toInt() != m_nCurrentType)
        {
            names << item->text();
        }
    }
    return names;
}

void CCustomLayoutEdit::RefuseName(const QString& text)
{
    QLineEdit* field = m_form.m_pEdtLayoutName;
    field->setFocus();
    CToolTip::showText(mapToGlobal(field->mapTo(this, QPoint(0, 0))), text, field);
}

bool CCustomLayoutEdit::CheckInputValid()
{
    const QString name = m_form.m_pEdtLayoutName->text().trimmed();
    if (name.isEmpty())
    {
        RefuseName(tr("Name cannot be empty."));
        return false;
    }
    // The list holds every name as last written, also one saved moments ago.
    if (ListNames(false).contains(name))
    {
        RefuseName(tr("Layout name is exist."));
        return false;
    }
    return true;
}

// Writes the shown cells under the given name and reports a failure to the user itself, so callers
// just stop on false. List entry, baseline and signal stay with the callers.
bool CCustomLayoutEdit::SaveShown(const QString& name)
{
    if (m_form.m_pConfiguarbleLayoutWidget->Save(name))
    {
        return true;
    }
    CWarningDlg::ShowMessageInfo(tr("Information"), tr("The custom layout file could not be written."), this);
    return false;
}

void CCustomLayoutEdit::OnConfirmBtnClicked()
{
    if (!CheckInputValid())
    {
        return;
    }
    const QString name = m_form.m_pEdtLayoutName->text().trimmed();
    if (!SaveShown(name))
    {
        return;
    }
    if (QListWidgetItem* item = m_form.m_pLayoutListWidget->currentItem())
    {
        item->setText(name);
        item->setToolTip(name);
    }
    m_strSavedName = name;
    // Ends the changed state that a new grid size started.
    m_nChangeMarker = m_nCurrentType;
    emit SignalConfigChanged(CUSTOM_LAYOUT_MODIFIED, SplitType(m_nCurrentType));
    CInformationDlg::ShowInformationAtScreenRightBottom(tr("Saved."), this, false);
}

// Tells the caller whether to proceed. Nothing changed, a declined offer and a successful save all
// go on; a refused name or a failed write abandons the action, so the edits stay on screen.
// Declining discards nothing here: the edits vanish when another layout is loaded or the dialog
// closes.
CCustomLayoutEdit::OfferResult CCustomLayoutEdit::OfferToSave(bool notice)
{
    if (!IsChanged())
    {
        return OFFER_GO_ON;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to save the modified layout settings?"),
                                      this) != 1)
    {
        return OFFER_GO_ON;
    }
    if (!CheckInputValid())
    {
        return OFFER_ABANDON;
    }
    const QString name = m_form.m_pEdtLayoutName->text().trimmed();
    if (!SaveShown(name))
    {
        return OFFER_ABANDON;
    }
    if (QListWidgetItem* item = m_form.m_pLayoutListWidget->currentItem())
    {
        item->setText(name);
        item->setToolTip(name);
    }
    emit SignalConfigChanged(CUSTOM_LAYOUT_MODIFIED, SplitType(m_nCurrentType));
    if (notice)
    {
        CInformationDlg::ShowInformationAtScreenRightBottom(tr("Saved."), this, false);
    }
    return OFFER_GO_ON;
}

// Decides on a press before the list sees it. Returning true swallows the event, so the current
// row stays when the press hits empty space or the save was abandoned. Returning false lets the
// list change its row, which loads the other layout.
bool CCustomLayoutEdit::eventFilter(QObject* watched, QEvent* event)
{
    CListWidget* list = m_form.m_pLayoutListWidget;
    if (watched != list->viewport())
    {
        return CBaseDialog::eventFilter(watched, event);
    }
    switch (event->type())
    {
        case QEvent::MouseButtonPress:
        {
            const QListWidgetItem* item = list->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (item == nullptr)
            {
                return true;
            }
            if (list->row(item) != list->currentRow() && IsChanged())
            {
                return OfferToSave(true) == OFFER_ABANDON;
            }
            return false;
        }
        // A quick second press comes as a double click, which would bypass the check above; moves
        // are swallowed so that entries in icon mode cannot be dragged about.
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        default:
            return CBaseDialog::eventFilter(watched, event);
    }
}

// Writes the new layout to the file before listing it, so a failed write leaves the list as it
// was. Pending edits are settled first, because the new grid replaces the shown cells.
void CCustomLayoutEdit::OnAddBtnClicked()
{
    if (OfferToSave(true) == OFFER_ABANDON)
    {
        return;
    }
    CLayoutNameEdit nameEdit(ListNames(true), CLayoutNameEdit::EDIT_ADD, this);
    if (nameEdit.exec() != QDialog::Accepted)
    {
        return;
    }
    CConfigurableLayoutWidget* grid = m_form.m_pConfiguarbleLayoutWidget;
    const SplitType type = grid->AddLayoutElementConfig(3, 3);
    if (type == qKestrel::struSplitTypeData::SPLIT_NONE)
    {
        return;
    }
    const QString name = nameEdit.GetName();
    if (!SaveShown(name))
    {
        // Back to the layout the list shows; the new one exists nowhere but in the store.
        if (m_nCurrentType != 0)
        {
            grid->LoadLayoutElementConfig(SplitType(m_nCurrentType));
        }
        else
        {
            // With no layout to show, rereading the store is enough to drop the unwritten
            // definition and free its type again.
            grid->LoadConfig();
        }
        return;
    }
    AddListEntry(name, type);
    CListWidget* list = m_form.m_pLayoutListWidget;
    // The row change loads the new layout and sets the baseline to it, so this has to follow the
    // write.
    list->setCurrentRow(list->count() - 1);
    UpdateControls();
    emit SignalConfigChanged(CUSTOM_LAYOUT_ADDED, type);
}

void CCustomLayoutEdit::OnRemoveBtnClicked()
{
    CListWidget* list = m_form.m_pLayoutListWidget;
    QListWidgetItem* item = list->currentItem();
    if (item == nullptr)
    {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure to delete the selected custom layout?"),
                                      this) != 1)
    {
        return;
    }
    const SplitType type = SplitType(item->data(Qt::UserRole).toInt());
    if (!m_form.m_pConfiguarbleLayoutWidget->RemoveLayoutElementConfig(type))
    {
        CWarningDlg::ShowMessageInfo(tr("Information"), tr("The custom layout file could not be written."), this);
        return;
    }
    const int row = list->row(item);
    // takeItem hands the item over to the caller, who must delete it; its type was read beforehand
    // for the signal at the end.
    delete list->takeItem(row);
    if (list->count() > 0)
    {
        const int next = row > 0 ? row - 1 : 0;
        // Taking the item out can already move the current row to the wanted one: after removing
        // row 0, the former row 1 is current as row 0. Setting the same row again sends no signal,
        // so the layout is then loaded directly.
        if (list->currentRow() == next)
        {
            OnClickCustomLayout(next);
        }
        else
        {
            list->setCurrentRow(next);
        }
    }
    else
    {
        // Type 0 stands for no shown layout, which the add path checks when it has to step back.
        m_nCurrentType = m_nChangeMarker = 0;
    }
    UpdateControls();
    emit SignalConfigChanged(CUSTOM_LAYOUT_DELETED, type);
}

// An abandoned save keeps the dialog open with its edits; no saved notice is shown on the way out.
void CCustomLayoutEdit::closeEvent(QCloseEvent* event)
{
    if (OfferToSave(false) == OFFER_ABANDON)
    {
        event->ignore();
        return;
    }
    CBaseDialog::closeEvent(event);
}
