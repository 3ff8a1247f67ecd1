/*
 * Runs a panel whose single table view shows either the alarm list or the event list, each behind
 * its own proxy; SetListStyle swaps them. The panel is collapsed to a bar, raised, or maximised in
 * a tab, tracked by m_bRaised and m_nMaxsize, and auto-hide works only outside the tab. New rows
 * put their text in the bar, and the type boxes build a regular expression that decides which
 * alarms are listed.
 */
#include "AlarmEvent.h"

#include <algorithm>

#include <QCheckBox>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelection>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QToolButton>

#include "AlarmDataBackup.h"
#include "AlarmMgr.h"
#include "AlarmModel.h"
#include "AlarmSortProxy.h"
#include "ModelManager.h"
#include "PushButton.h"
#include "Singleton.h"
#include "TableView.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace {
// Opaque black, the text colour a row takes once it has been selected.
const QColor kSeenColour(0, 0, 0, 255);

// The four type groups of the filter boxes, in the order of the boxes.
const int kMotionTypes[] = {3, 901, 904, 1001};
const int kVideoTypes[] = {2, 6, 9, 1101, 1102, 1201, 1202};
const int kInputTypes[] = {0};
const int kDeviceTypes[] = {1, 4, 5, 7, 8, 10, 12, 13};

// Joins the types' filter keys with "|" into one regular expression alternation; the array length
// is deduced from the argument. The keys go in unescaped, so they are read as pattern text.
template <size_t N>
QString Keys(const int (&types)[N])
{
    QStringList keys;
    for (int type : types)
    {
        keys << CAlarmModel::FilterKey(type);
    }
    return keys.join(QLatin1Char('|'));
}

// The list's sort proxy. The alarm table's columns have given widths: a cell without a tool tip of
// its own shows its whole text as one.
class CAlarmTableProxy : public CAlarmSortProxy
{
public:
    using CAlarmSortProxy::CAlarmSortProxy;

    // Only an empty tool tip is replaced; one supplied by the model is kept.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant value = QSortFilterProxyModel::data(index, role);
        if (role == Qt::ToolTipRole && value.toString().isEmpty())
        {
            return QSortFilterProxyModel::data(index, Qt::DisplayRole);
        }
        return value;
    }
};
}  // namespace

// The filter is created in the initialiser list because checking the boxes at the end of the
// constructor already runs OnStateChanged, which writes to it.
CAlarmEvent::CAlarmEvent(QWidget* parent) : CAlarmPanelBase(parent), m_pFilter(std::make_unique<QRegularExpression>())
{
    ui.setupUi(this);
    InitAlarmTable();
    HideAlarmEventList();
    m_pBackup = std::make_unique<CAlarmDataBackup>();

    connect(ui.m_pClearAlarmBtn, &QToolButton::clicked, this, &CAlarmEvent::OnClear);
    connect(ui.m_pVoiceBtn, &QToolButton::clicked, this, &CAlarmEvent::OnVoiceBtnClicked);
    connect(ui.m_pAlarmAutoPreviewBtn, &QToolButton::clicked, this, &CAlarmEvent::OnAutoPreviewBtnClicked);
    connect(ui.m_pBtnAlarm, &QToolButton::clicked, this, &CAlarmEvent::OnAlarmbtnClicked);
    connect(ui.m_pBtnEvents, &QToolButton::clicked, this, &CAlarmEvent::OnEventBtnClicked);
    for (QCheckBox* box : {ui.pMotionChBox, ui.pVideoChBox, ui.pInputChBox, ui.pDeviceChBox})
    {
        connect(box, &QCheckBox::stateChanged, this, &CAlarmEvent::OnStateChanged);
    }
    connect(ui.pAlarmView, &CTableView::ClickedBtn, this, &CAlarmEvent::OnClickAction);
    connect(ui.pAlarmView, &CTableView::SignalEditingFinished, this, &CAlarmEvent::OnEditingFinished);
    connect(ui.m_pLockBtn, &QPushButton::clicked, this, &CAlarmEvent::OnLock);

    // The timer repeats by default, so OnAutoHide has to stop it itself.
    m_pAutoHideTimer = new QTimer(this);
    connect(m_pAutoHideTimer, &QTimer::timeout, this, &CAlarmEvent::OnAutoHide);
    connect(ui.pAlarmView->header(), &QHeaderView::sectionClicked, this, &CAlarmEvent::OnSortTable);

    ui.m_pLockBtn->setStyleSheet(
        PinStyle(QStringLiteral(":/images/AlarmEvent/ding.png"), QStringLiteral(":/images/AlarmEvent/ding_hover.png")));
    // Done after the boxes are connected: each one that turns on here runs OnStateChanged, which
    // builds the pattern and hands it to the proxy.
    for (QCheckBox* box : {ui.pMotionChBox, ui.pVideoChBox, ui.pInputChBox, ui.pDeviceChBox})
    {
        box->setChecked(true);
    }
}

// Defined here, where the classes held by the unique_ptr members are complete, as their deletion
// requires.
CAlarmEvent::~CAlarmEvent() = default;

// Creates the models and proxies before SetListStyle puts one into the view. The alarm model
// belongs to this panel, while the event model comes from CModelManager.
void CAlarmEvent::InitAlarmTable()
{
    CTableView* view = ui.pAlarmView;
    view->SetOpenMouseState(true);
    view->setSortingEnabled(true);
    view->setAutoScroll(false);
    m_pAlarmModel = new CAlarmModel(this);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pAlarmProxy = new CAlarmTableProxy(this);
    m_pAlarmProxy->setSourceModel(m_pAlarmModel);
    m_pAlarmProxy->setFilterKeyColumn(CAlarmModel::COL_CONTENT);
    // The filter reads the type key under its own role, not the text shown in the column, so the
    // wording of an alarm has no influence on it.
    m_pAlarmProxy->setFilterRole(CAlarmModel::kFilterRole);
    m_pAlarmProxy->setSortRole(CAlarmModel::kSortRole);
    m_pEventModel = CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_EVENT);
    m_pEventProxy = new QSortFilterProxyModel(this);
    // Without an event model the proxy stays without a source and the event list is empty; the
    // later users of either test for null.
    if (m_pEventModel != nullptr)
    {
        m_pEventProxy->setSourceModel(m_pEventModel);
    }
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &CAlarmEvent::RightMouseResponse);
    SetListStyle(true);
    // Comes after SetListStyle because sortByColumn sorts the model the view has at that moment.
    // Descending puts the highest id on top.
    view->sortByColumn(CAlarmModel::COL_ID, Qt::DescendingOrder);
    connect(m_pAlarmModel, &CAlarmModel::SignalOutoPreview, this, &CAlarmEvent::OnAutoPreview);
    // After the list's own handler, which connected first.
    connect(m_pAlarmModel, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnAlarmRowInserted);
    // Event rows are watched on the proxy but alarm rows on the source model, so the two handlers
    // receive different kinds of row numbers.
    connect(m_pEventProxy, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnEventRowInserted);
    ui.m_pAlarmAutoPreviewBtn->setToolTip(tr("Open AutoPreview"));
    ui.m_pClearAlarmBtn->setToolTip(tr("Clear Info"));
    ui.m_pVoiceBtn->setToolTip(tr("Open Sound"));
    ui.m_pLockBtn->setToolTip(tr("Auto Hide"));
    ui.btnMaxsize->setToolTip(tr("Maximize"));
    ui.btnShowHideContent->setToolTip(tr("Show"));
}

QString CAlarmEvent::ButtonStyle(bool chosen)
{
    return QStringLiteral("QToolButton{color:white;border:none;background:%1;}")
        .arg(chosen ? QStringLiteral("rgb(118,118,118)") : QStringLiteral("rgb(79,79,79)"));
}

QString CAlarmEvent::PinStyle(const QString& normal, const QString& hover)
{
    return QStringLiteral("QPushButton{border-image: url(%1);}QPushButton:hover{border-image: url(%2);}")
        .arg(normal, hover);
}

// Switches the view between the lists. m_bAlarmList is set first because FittedWidth reads it
// while the columns are sized.
void CAlarmEvent::SetListStyle(bool alarmList)
{
    m_bAlarmList = alarmList;
    ui.m_pBtnAlarm->setStyleSheet(ButtonStyle(alarmList));
    ui.m_pBtnEvents->setStyleSheet(ButtonStyle(!alarmList));
    CTableView* view = ui.pAlarmView;
    // setModel gives the view a new selection model, so the connection to the old one is dropped
    // here and made again at the end. On the first call there is none to drop.
    if (m_selectionConnection)
    {
        disconnect(m_selectionConnection);
    }
    if (alarmList)
    {
        view->setModel(m_pAlarmProxy);
        // One width for each of the seven alarm columns; the loop bound has to match this array.
        const int widths[] = {30, 140, 60, 200, 200, 60, 60};
        for (int column = 0; column < 7; ++column)
        {
            view->setColumnWidth(column, FittedWidth(column, widths[column]));
        }
    }
    else
    {
        view->setModel(m_pEventProxy);
        view->setColumnWidth(0, FittedWidth(0, 120));
    }
    m_selectionConnection =
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CAlarmEvent::OnSelectionChanged);
}

// Treats the given width as a minimum. A header 20 pixels wide needs 44 with the margin, so a
// given 30 grows to 44 while a given 60 stays. The header comes from the view's current model, so
// setModel must have run before.
int CAlarmEvent::FittedWidth(int column, int width) const
{
    // Wide enough for the header text and the sort mark, and for a time in the time columns.
    const QFontMetrics metrics(ui.pAlarmView->font());
    const QString header = ui.pAlarmView->model()->headerData(column, Qt::Horizontal).toString();
    int needed = metrics.horizontalAdvance(header) + 24;
    const bool timeColumn = m_bAlarmList ? column == CAlarmModel::COL_TIME : column == 0;
    if (timeColumn)
    {
        needed = std::max(needed, metrics.horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 12);
    }
    return std::max(width, needed);
}

void CAlarmEvent::SetTitle(const QString& text)
{
    ui.m_pInformationLabel->setText(text);
    ui.m_pInformationLabel->setToolTip(text);
}

QString CAlarmEvent::FilterPattern() const
{
    return m_pFilter->pattern();
}

// Closes the preview and forgets it, so a repeated call does nothing.
void CAlarmEvent::OnUpdate()
{
    if (m_pPreview != nullptr)
    {
        m_pPreview->close();
        m_pPreview = nullptr;
    }
}

// Display states.

void CAlarmEvent::ShowAlarmEventList()
{
    // Set before Raise is emitted, so a listener that looks back at the panel finds the new state.
    m_bRaised = true;
    // Fixes the minimum and maximum height together; EnterMaxState has to release both.
    setFixedHeight(kRaisedHeight);
    ui.pAlarmView->show();
    ui.pFrameDown->show();
    ui.btnShowHideContent->setStyleSheet(
        PinStyle(QStringLiteral(":/images/AlarmEvent/hide.png"), QStringLiteral(":/images/AlarmEvent/HideOn.png")));
    ui.btnShowHideContent->setToolTip(tr("Hide"));
    emit Raise(true);
}

void CAlarmEvent::HideAlarmEventList()
{
    m_bRaised = false;
    ui.pAlarmView->hide();
    ui.pFrameDown->hide();
    // The collapsed panel is the bar alone.
    setFixedHeight(kBandHeight);
    ui.btnShowHideContent->setStyleSheet(
        PinStyle(QStringLiteral(":/images/AlarmEvent/show.png"), QStringLiteral(":/images/AlarmEvent/ShowOn.png")));
    ui.btnShowHideContent->setToolTip(tr("Show"));
    emit Raise(false);
}

// Connected by its name through setupUi, not in the constructor: renaming the slot or the button
// cuts the link without a compile error. on_btnMaxsize_clicked works the same way.
void CAlarmEvent::on_btnShowHideContent_clicked()
{
    show();
    ui.btnMaxsize->show();
    ui.btnShowHideContent->show();
    if (m_bRaised)
    {
        HideAlarmEventList();
    }
    else
    {
        ShowAlarmEventList();
    }
}

void CAlarmEvent::OnAlarmbtnClicked()
{
    if (!m_bAlarmList)
    {
        SetListStyle(true);
    }
    // Choosing a list also raises a collapsed panel. In a tab the height is not the panel's to
    // set, so only the list changes.
    if (m_nMaxsize == 0)
    {
        ShowAlarmEventList();
    }
}

void CAlarmEvent::OnEventBtnClicked()
{
    if (m_bAlarmList)
    {
        SetListStyle(false);
    }
    if (m_nMaxsize == 0)
    {
        ShowAlarmEventList();
    }
}

// Shared by both ways into the tab. It hides the controls for raising and pinning, which have no
// use there, and lifts the fixed height.
void CAlarmEvent::EnterMaxState()
{
    ui.btnMaxsize->hide();
    ui.btnShowHideContent->hide();
    ui.pAlarmView->show();
    ui.pFrameDown->show();
    // The tab gives the height.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    ui.m_pLockBtn->hide();
    // Auto-hide is switched off, not just paused, so after the tab closes the panel is pinned
    // until the user changes it.
    m_bAutoHide = false;
    m_pAutoHideTimer->stop();
    m_nMaxsize = 1;
}

// Enters the tab state without emitting ShowAlarmToTab, unlike the maximise button. It does
// nothing when the panel is already maximised.
void CAlarmEvent::ShowInTab()
{
    if (m_nMaxsize == 0)
    {
        m_bRaised = false;
        OnMaxsizeState();
    }
}

void CAlarmEvent::on_btnMaxsize_clicked()
{
    m_bRaised = false;
    EnterMaxState();
    emit ShowAlarmToTab(GetType());
    emit ShowMaxSize();
}

void CAlarmEvent::OnMaxsizeState()
{
    EnterMaxState();
    emit ShowMaxSize();
}

// Undoes EnterMaxState: the controls come back and HideAlarmEventList fixes the height to the bar
// again. The pin gets its locked look because auto-hide was turned off on the way in.
void CAlarmEvent::OnCloseTab()
{
    show();
    ui.btnMaxsize->show();
    ui.btnShowHideContent->show();
    ui.m_pLockBtn->show();
    HideAlarmEventList();
    ui.m_pLockBtn->setStyleSheet(
        PinStyle(QStringLiteral(":/images/AlarmEvent/ding.png"), QStringLiteral(":/images/AlarmEvent/ding_hover.png")));
    ui.m_pLockBtn->setToolTip(tr("Auto Hide"));
    m_nMaxsize = 0;
}

// Pin and auto-hide.

void CAlarmEvent::OnLock()
{
    // Only the mode changes here: a raised panel stays up until the pointer leaves it and the
    // timer runs out. The tool tip names what the next click will do.
    m_bAutoHide = !m_bAutoHide;
    if (m_bAutoHide)
    {
        ui.m_pLockBtn->setStyleSheet(PinStyle(QStringLiteral(":/images/AlarmEvent/ding_release.png"),
                                              QStringLiteral(":/images/AlarmEvent/ding_release_hover.png")));
        ui.m_pLockBtn->setToolTip(tr("Lock"));
    }
    else
    {
        m_pAutoHideTimer->stop();
        ui.m_pLockBtn->setStyleSheet(PinStyle(QStringLiteral(":/images/AlarmEvent/ding.png"),
                                              QStringLiteral(":/images/AlarmEvent/ding_hover.png")));
        ui.m_pLockBtn->setToolTip(tr("Auto Hide"));
    }
}

void CAlarmEvent::enterEvent(QEnterEvent* event)
{
    // Coming back in time cancels a pending hide, and a collapsed bar opens under the pointer.
    if (m_nMaxsize == 0 && m_bAutoHide)
    {
        m_pAutoHideTimer->stop();
        if (!m_bRaised)
        {
            ShowAlarmEventList();
        }
    }
    CAlarmPanelBase::enterEvent(event);
}

void CAlarmEvent::leaveEvent(QEvent* event)
{
    if (m_nMaxsize == 0 && m_bAutoHide && m_bRaised)
    {
        // start() begins the full delay anew, so each leaving of the panel counts from zero.
        m_pAutoHideTimer->start(kAutoHideMs);
    }
    CAlarmPanelBase::leaveEvent(event);
}

void CAlarmEvent::OnAutoHide()
{
    // Guards against a timeout that arrives once the panel is in a tab, where collapsing would fix
    // the height to the bar.
    if (m_nMaxsize != 0)
    {
        return;
    }
    m_pAutoHideTimer->stop();
    HideAlarmEventList();
}

// Sound and automatic preview.

void CAlarmEvent::OnVoiceBtnClicked()
{
    // The model holds the sound state; icon and tool tip only follow it. As with the pin, the tip
    // tells what the next click does.
    if (m_pAlarmModel->IsVoiceOpened())
    {
        m_pAlarmModel->SetOpenVoice(false);
        ui.m_pVoiceBtn->setIcon(QIcon(QStringLiteral(":/images/AlarmEvent/CloseSound.png")));
        ui.m_pVoiceBtn->setToolTip(tr("Open Sound"));
    }
    else
    {
        m_pAlarmModel->SetOpenVoice(true);
        ui.m_pVoiceBtn->setIcon(QIcon(QStringLiteral(":/images/AlarmEvent/OpenSound.png")));
        ui.m_pVoiceBtn->setToolTip(tr("Close Sound"));
    }
}

void CAlarmEvent::OnAutoPreviewBtnClicked()
{
    // Same scheme as the sound button, with the state kept in the model.
    if (m_pAlarmModel->IsAutoPreview())
    {
        ui.m_pAlarmAutoPreviewBtn->setIcon(QIcon(QStringLiteral(":/images/AlarmEvent/BandAlarm.png")));
        m_pAlarmModel->SetAutoPreview(false);
        ui.m_pAlarmAutoPreviewBtn->setToolTip(tr("Open AutoPreview"));
    }
    else
    {
        ui.m_pAlarmAutoPreviewBtn->setIcon(QIcon(QStringLiteral(":/images/AlarmEvent/BandAlarmPreview.png")));
        m_pAlarmModel->SetAutoPreview(true);
        ui.m_pAlarmAutoPreviewBtn->setToolTip(tr("Close AutoPreview"));
    }
}

// Filter, sort and selection.

void CAlarmEvent::OnStateChanged(int)
{
    // The pattern never starts empty, because an empty expression matches every row. With no box
    // checked it is this text alone; with only the input box checked it becomes this text, a "|"
    // and the key of type 0.
    QString pattern = QStringLiteral("Filter All Alarm.");
    const std::pair<QCheckBox*, QString> groups[] = {
        {ui.pMotionChBox, Keys(kMotionTypes)},
        {ui.pVideoChBox, Keys(kVideoTypes)},
        {ui.pInputChBox, Keys(kInputTypes)},
        {ui.pDeviceChBox, Keys(kDeviceTypes)},
    };
    for (const auto& [box, keys] : groups)
    {
        if (box->isChecked())
        {
            pattern += QLatin1Char('|') + keys;
        }
    }
    m_pFilter->setPattern(pattern);
    // Refilters the rows already present. Alarms filtered out stay in the model and return when
    // their box is checked again.
    m_pAlarmProxy->setFilterRegularExpression(*m_pFilter);
}

void CAlarmEvent::OnSortTable(int column)
{
    // The event list is left to the view's own sorting.
    if (!m_bAlarmList)
    {
        return;
    }
    // The id column sorts by the model's sort role, the others by the text they show. The role is
    // set before sort() so that the new order uses it.
    m_pAlarmProxy->setSortRole(column == CAlarmModel::COL_ID ? CAlarmModel::kSortRole : int(Qt::DisplayRole));
    m_pAlarmProxy->sort(column, ui.pAlarmView->header()->sortIndicatorOrder());
}

void CAlarmEvent::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    // Marks the selected rows as seen in the source model, so the colour stays with a row through
    // sorting. Nothing here takes it back on deselection.
    auto* proxy = m_bAlarmList ? m_pAlarmProxy : m_pEventProxy;
    QAbstractItemModel* source = proxy->sourceModel();
    QItemSelectionModel* selection = ui.pAlarmView->selectionModel();
    if (source == nullptr || selection == nullptr)
    {
        return;
    }
    for (const QModelIndex& selected : selection->selectedRows(0))
    {
        // A row's place in the sorted view differs from its place in the source, so the number
        // must be mapped before the source is written.
        const QModelIndex row = proxy->mapToSource(selected);
        if (!row.isValid())
        {
            continue;
        }
        for (int column = 0; column < source->columnCount(); ++column)
        {
            source->setData(source->index(row.row(), column), QBrush(kSeenColour), Qt::ForegroundRole);
        }
    }
}

// Newest text in the bar.

int CAlarmEvent::InsertedRow(const QSortFilterProxyModel*, int first, int) const
{
    // The proxy reports where the new row stands in the sorted view.
    return first;
}

void CAlarmEvent::OnAlarmRowInserted(const QModelIndex&, int first, int last)
{
    // The model's rows, newest first, taken in at once; the list has placed them already.
    QString title;
    // Runs from the last row down so that the newest one sets the title last. With rows 0 to 2
    // inserted, the order is 2, 1, 0 and row 0 wins; if the filter hides row 0, row 1 does.
    for (int row = last; row >= first; --row)
    {
        const QModelIndex content = m_pAlarmModel->index(row, CAlarmModel::COL_CONTENT);
        // An invalid mapping means the filter hides the row: it gets no notation and no title.
        // This relies on the proxy having processed the insertion already.
        if (!m_pAlarmProxy->mapFromSource(content).isValid())
        {
            continue;
        }
        CarryNotation(row);
        title = content.data().toString();
    }
    // Still null when the filter hid every new row; the bar then keeps its text.
    if (!title.isNull())
    {
        SetTitle(title);
    }
}

void CAlarmEvent::OnEventRowInserted(const QModelIndex&, int first, int last)
{
    // Only the first row of an inserted block is used, read from column 1 of the proxy.
    const QModelIndex description = m_pEventProxy->index(InsertedRow(m_pEventProxy, first, last), 1);
    if (description.isValid())
    {
        SetTitle(description.data().toString());
    }
}

// Clearing.

void CAlarmEvent::RightMouseResponse(const QPoint&)
{
    QMenu menu(this);
    menu.addAction(tr("Clear"), this, &CAlarmEvent::OnClear);
    // exec blocks until the menu closes, so the menu can live on the stack.
    menu.exec(QCursor::pos());
}

// Clears only the list on show. An empty list returns without asking, and any answer but 1 leaves
// everything in place.
void CAlarmEvent::OnClear()
{
    if (m_bAlarmList)
    {
        if (m_pAlarmModel->rowCount() == 0)
        {
            return;
        }
        if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to clear alarm information?"),
                                          this) != 1)
        {
            return;
        }
        OnUpdate();
        // The list is emptied before the alarms are ended, so the Stop rows that follow land in
        // the cleared list; the reverse order would wipe those already added.
        m_pAlarmModel->ClearAlarm();
        // The alarms still active end now: their Stop rows follow.
        CSingleton<CAlarmMgr>::Instance()->ClearAlarms();
        // Comes last, so a title set by rows that arrive during ClearAlarms is removed too.
        SetTitle(QString());
        return;
    }
    if (m_pEventModel == nullptr || m_pEventModel->rowCount() == 0)
    {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to clear event information?"),
                                      this) != 1)
    {
        return;
    }
    // Removes the rows from the model CModelManager handed out, not just from this view, so the
    // proxy and any other view on that model lose them as well.
    m_pEventModel->removeRows(0, m_pEventModel->rowCount());
    SetTitle(QString());
}
