/*
 * Fills three icon lists from the page table and turns clicks into page changes. CreateIcons runs
 * once from the constructor, after the form exists, and stores the page type in each item;
 * ItemClicked and OnItemEntered read it back from there and need no table lookup. Hovering goes
 * through TipLines and TipDocument to the tip label, and one hover pointer is shared by the three
 * lists.
 */
#include "ControlPanelFrame.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QListWidgetItem>

#include "ListWidget.h"
#include "PageShell.h"
#include "TextFit.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

namespace {
const QColor kItemColour(204, 204, 204);
const QColor kHoverColour(171, 171, 171);
const char* const kIconFolder = ":/images/ControlPanel/";

const char* const kTipHeader =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; font-style:normal;\">\n";
const char* const kParagraphStart =
    "<p style=\" margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
    "text-indent:0px;\"><span style=\" font-size:13pt; font-weight:600; color:#467735;\">";
const char* const kParagraphEnd = "</span></p>\n";
}  // namespace

CControlPanelFrame::CControlPanelFrame(QWidget* parent) : CBaseFrame(parent)
{
    m_ui.setupUi(this);
    CreateIcons();
}

CControlPanelFrame::~CControlPanelFrame() = default;

// The result doubles as the index into the lists array of CreateIcons, so both must keep the same
// order. Type 1, the panel itself, falls outside the ranges and gets -1, hence no icon.
int CControlPanelFrame::ListOfType(int type)
{
    if (type >= 2 && type <= 7)
    {
        return 0;
    }
    if (type >= 8 && type <= 12)
    {
        return 1;
    }
    if (type == 13 || type == 14)
    {
        return 2;
    }
    return -1;
}

QString CControlPanelFrame::TipDocument(const QString& first, const QString& second)
{
    QString document = QLatin1String(kTipHeader);
    // Type 4 has one line and gives one paragraph, type 2 has two and gives two; with both lines
    // empty the body stays empty.
    for (const QString& line : {first, second})
    {
        if (!line.isEmpty())
        {
            // Escaped so that a character such as & or < in a translation shows as text and cannot
            // break the markup.
            document += QLatin1String(kParagraphStart) + line.toHtmlEscaped() + QLatin1String(kParagraphEnd);
        }
    }
    return document + QStringLiteral("</body></html>");
}

void CControlPanelFrame::CreateIcons()
{
    const FieldInfo* row = Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetFieldInfos(0);
    if (row == nullptr)
    {
        // Without a table the lists stay empty and no signal is connected.
        return;
    }
    CListWidget* const lists[] = {m_ui.pOperationLWidget, m_ui.pManagementLWidget, m_ui.pConfigLWidget};
    // The loop knows no row count: a row of type -1 ends the table and must be present.
    for (; row->nType != -1; ++row)
    {
        const int list = ListOfType(row->nType);
        if (list < 0)
        {
            continue;
        }
        // The constructor adds the item to its list, which then owns and deletes it.
        auto* item = new QListWidgetItem(lists[list]);
        // Looked up at run time in the context "Kestrel", so the table's label has to equal the
        // source text of the translation.
        const QString name = QCoreApplication::translate("Kestrel", row->strLabel.toUtf8().constData());
        item->setText(name);
        item->setToolTip(name);
        item->setIcon(QIcon(QLatin1String(kIconFolder) + row->strItemIcon));
        item->setTextAlignment(Qt::AlignHCenter);
        // Replaces the default flags, which would also let the item be dragged.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setData(Qt::UserRole, row->nType);
    }
    for (CListWidget* list : lists)
    {
        // The form's grid leaves room for two caption lines at a small font; at the application's
        // font the second line would be cut, so the cell grows to hold both.
        const int needed = list->iconSize().height() + 2 * list->fontMetrics().lineSpacing() + 24;
        // Cells only grow: an icon 64 high with a line spacing of 15 needs 64 + 30 + 24 = 118, and
        // the list's maximum height is then raised to at least 132.
        if (list->gridSize().height() < needed)
        {
            list->setGridSize(QSize(list->gridSize().width(), needed));
            list->setMaximumHeight(qMax(list->maximumHeight(), needed + 14));
        }
        // The captions are the program's own: each shows whole, at a smaller font where it must.
        qKestrel::MarkDataText(list, false);
        qKestrel::FitRowTexts(list);
        connect(list, &QListWidget::itemClicked, this, &CControlPanelFrame::ItemClicked);
    }
    for (CListWidget* list : lists)
    {
        connect(list, &CListWidget::LeaveWidget, this, &CControlPanelFrame::OnLeveWidget);
    }
    // Qt emits itemEntered only while mouse tracking is on or a button is held, so the hover mark
    // and the tip depend on that setting of the lists.
    for (CListWidget* list : lists)
    {
        connect(list, &QListWidget::itemEntered, this, &CControlPanelFrame::OnItemEntered);
    }
}

void CControlPanelFrame::ItemClicked(QListWidgetItem* item)
{
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    if (item == nullptr || store == nullptr)
    {
        return;
    }
    const int type = item->data(Qt::UserRole).toInt();
    // Other pages open by their own type; the main view's type stands for whichever live view the
    // store names at that moment.
    if (type != qKestrel::struFrameTypeData::FRAME_MAIN_VIEW)
    {
        store->ShowView(type);
        return;
    }
    const int liveView = store->GetRealMainViewType();
    bool flag = false;
    qKestrel::ILiveViewHost* host = qKestrel::GetLiveViewHost();
    // Without a host the question is skipped and the view opens directly.
    if (host != nullptr && !host->CanOpenMainView(liveView, flag))
    {
        // An answer other than 1 returns before anything changed: the cycles go on and the current
        // page stays.
        if (CWarningDlg::CheckMessageInfo(
                tr("Information"), tr("This operation will stop all cycle preview, do you want continue?"), this) != 1)
        {
            return;
        }
        host->StopAllCycle();
    }
    store->ShowView(liveView);
}

void CControlPanelFrame::OnItemEntered(QListWidgetItem* item)
{
    // The item left may be in another of the three lists, so its mark is taken back through the
    // shared pointer. The pointer does not own the item, so items must stay in their lists while
    // the panel is in use.
    if (m_pHoverItem != nullptr)
    {
        m_pHoverItem->setBackground(QBrush(kItemColour));
    }
    m_pHoverItem = item;
    if (item == nullptr)
    {
        return;
    }
    item->setBackground(QBrush(kHoverColour));
    QString first;
    QString second;
    TipLines(item->data(Qt::UserRole).toInt(), first, second);
    // Set explicitly so that the label does not have to guess from the text whether it is markup.
    m_ui.pTipLabel->setTextFormat(Qt::RichText);
    m_ui.pTipLabel->setText(TipDocument(first, second));
}

void CControlPanelFrame::OnLeveWidget()
{
    if (m_pHoverItem != nullptr)
    {
        m_pHoverItem->setBackground(QBrush(kHoverColour));
    }
}

void CControlPanelFrame::TipLines(int type, QString& first, QString& second)
{
    // Cleared first because several types set only the first line, and the caller's old text would
    // otherwise remain in the second.
    first.clear();
    second.clear();
    switch (type)
    {
        case 2:
            first = tr("Main View: Live view and playback; realize video operations ");
            second = tr("(e.g., picture capture, recording, PTZ control, etc.).");
            break;
        case 3:
            first = tr("Emap View: Manage and display Emap and hot spots; realize Emap operations ");
            second = tr("(e.g., operate map zoom in/out, view hot spot, display alarm, etc.).");
            break;
        case 4:
            first = tr("Event Search: Search and play back event record files; realize playback operation.");
            break;
        case 5:
            first = tr("Playback: Search and play back remote record files; realize playback operation.");
            break;
        case 6:
            first = tr("Camera Import: Add, modify and delete groups; import/export camera.");
            break;
        case 7:
            first = tr("Local Log Search: Search, view and backup of local logs (alarm, operation, system logs).");
            break;
        case 8:
            first = tr("User Management: Add, modify and delete the user. Assign operating permission to each user.");
            break;
        case 9:
            first = tr("DVR Management: Add, modify and delete the encoding device; configure parameters ");
            second = tr("(e.g., network, alarm input/output, HDD, etc.) of the added device.");
            break;
        case 10:
            first = tr("NVR Management: Add, modify and delete the storage server; configure parameters ");
            second = tr("(e.g., record schedule, network, HDD, etc.) of the added storage server.");
            break;
        case 11:
            first = tr("Stream Media Server: Add, modify and delete the stream media server; configure parameters ");
            break;
        case 13:
            first = tr("Camera Config: Configure camera parameters ");
            second = tr("(e.g., image quality, record schedule, motion detection, etc.).");
            break;
        case 14:
            first = tr("Configure the general parameters ");
            second = tr("(e.g., saving path of files, alarm sound, Email, etc.).");
            break;
        // A type without a case keeps both lines empty, which blanks the tip.
        default:
            break;
    }
}
