/*
 * Shows a table of one camera's recording, signal, hardware, bitrate and connection state, growing
 * by a row at each timer tick. SetHStream() chooses the camera and fills the name labels, then
 * StartUpdate() takes a first sample and starts the timer, whose ticks run UpdateStreamState().
 * Each sample goes through GetChannelState() to the device and through InsertData() into the
 * table. A camera or device handle that fails during sampling stops the timer and empties both
 * table and labels.
 */
#include "StreamStateWnd.h"

#include <QKeyEvent>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cstring>

#include "Device.h"
#include "DeviceMgr.h"
#include "FittedCaption.h"
#include "GroupMgr.h"
#include "KXNetSDK.h"
#include "Singleton.h"
#include "TableView.h"
#include "TextConvert.h"

using namespace Kestrel;

namespace {
// The order must match the header labels and kWidths, since the values are used as column indexes;
// kColumns is the count.
enum Column
{
    kTime,
    kRecord,
    kSignal,
    kHardware,
    kBitRate,
    kLinks,
    kIpLinks,
    kColumns
};
constexpr int kWidths[kColumns] = {70, 90, 90, 90, 80, 60, 60};
}  // namespace

CStreamStateWnd::CStreamStateWnd(QWidget* parent) : CBaseDialog(parent, false)
{
    m_form.setupUi(GetSetUpUiWidget());
    setFixedSize(600, 420);
    CTableView* table = m_form.m_pTableStreamState;
    table->SetHeaderLabels({tr("Time"), tr("Record Status"), tr("Signal Status"), tr("Hardware Status"),
                            tr("Bitrate(Kbps)"), tr("Connect Number"), tr("Connected IP Camera")});
    for (int column = 0; column < kColumns; ++column)
    {
        table->setColumnWidth(column, kWidths[column]);
    }
    m_pRefreshTimer = new QTimer(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetTitle(tr("Camera State"));
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CStreamStateWnd::ClickedCloseBtn);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &CStreamStateWnd::UpdateStreamState);
    // The captions keep their given 110 px.
    qKestrel::KeepFixedCaptionsFitted(this);
}

CStreamStateWnd::~CStreamStateWnd() = default;

// Another camera stops the refresh and drops the old rows, so samples of two cameras never mix,
// and StartUpdate() has to be called again. The same camera keeps its rows and a running timer,
// and only the labels are read anew.
void CStreamStateWnd::SetHStream(const CHandle<CStream>& stream)
{
    if (!(stream == m_hStream))
    {
        StopAndClear();
    }
    m_hStream = stream;
    try
    {
        const CHandle<CGroup> group = CSingleton<CGroupMgr>::Instance()->FindGroup(m_hStream);
        const QString groupName = qKestrel::ConvertToUnicode(group->GetName().c_str(), false);
        const QString cameraName = qKestrel::ConvertToUnicode(m_hStream->GetName().c_str(), false);
        m_form.m_pGroupNameLabel->setText(groupName);
        m_form.m_pGroupNameLabel->setToolTip(groupName);
        m_form.m_pCameraNameLabel->setText(cameraName);
        m_form.m_pCameraNameLabel->setToolTip(cameraName);
    }
    catch (const CHandleException&)
    {
        ClearStreamInfo();
    }
}

// The immediate sample is taken only for an empty table, so a repeated call adds no extra row. If
// that query fails without an exception, the result is false but the timer runs all the same, and
// later ticks try again.
bool CStreamStateWnd::StartUpdate()
{
    if (m_hStream.IsEmpty())
    {
        return false;
    }
    bool ok = true;
    try
    {
        if (m_form.m_pTableStreamState->GetRowCount() == 0)
        {
            NET_KX_CHANNELSTATE_V30 state;
            // Zeroed so that fields the device leaves unfilled read as 0.
            std::memset(&state, 0, sizeof(state));
            ok = GetChannelState(m_hStream, state);
            if (ok)
            {
                InsertData(state);
            }
        }
    }
    catch (const CHandleException&)
    {
        StopAndClear();
        ClearStreamInfo();
        return false;
    }
    m_pRefreshTimer->start(kRefreshMs);
    return ok;
}

// A query that returns false just adds no row and the timer goes on; a lost handle ends the
// refresh.
void CStreamStateWnd::UpdateStreamState()
{
    NET_KX_CHANNELSTATE_V30 state;
    std::memset(&state, 0, sizeof(state));
    try
    {
        if (GetChannelState(m_hStream, state))
        {
            InsertData(state);
        }
    }
    catch (const CHandleException&)
    {
        StopAndClear();
        ClearStreamInfo();
    }
}

// Catches nothing itself: a CHandleException from the camera, channel or device passes to the
// caller, and both callers handle it.
bool CStreamStateWnd::GetChannelState(const CHandle<CStream>& stream, NET_KX_CHANNELSTATE_V30& state)
{
    const CHandle<CChannel> channel = stream->GetChannel();
    CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(channel);
    return device->GetWorkState(state, channel);
}

// Both outputs are zeroed first, so a lost camera or device reports 0 and 0.
void CStreamStateWnd::GetLastError(unsigned& module, unsigned& code) const
{
    module = 0;
    code = 0;
    try
    {
        CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(m_hStream->GetChannel());
        const uint64_t error = device->GetLastErrorCode();
        // One 64-bit value carries both numbers: 0x0000000200000007 gives module 2 and code 7.
        module = static_cast<unsigned>(error >> 32);
        code = static_cast<unsigned>(error & 0xffffffffu);
    }
    catch (const CHandleException&)
    {
        // The camera or its device went: nothing to report.
    }
}

bool CStreamStateWnd::IsUpdating() const
{
    return m_pRefreshTimer->isActive();
}

// Divides by 1024 and rounds down, except that a small non-zero rate shows as 1, so a trickle is
// not taken for silence: 0 gives "0", 500 gives "1", 2048 gives "2".
QString CStreamStateWnd::BitRateText(unsigned bitRate)
{
    const unsigned kbps = (bitRate > 0 && bitRate < 1024) ? 1 : bitRate / 1024;
    return QString::number(kbps);
}

void CStreamStateWnd::InsertData(const NET_KX_CHANNELSTATE_V30& state)
{
    CTableView* table = m_form.m_pTableStreamState;
    // Room is made before adding, which keeps a long-running window at m_nMaxRows rows.
    if (table->GetRowCount() >= m_nMaxRows)
    {
        table->RemoveBottomRow();
    }
    const int row = table->AddTopLevelItem();
    if (row < 0)
    {
        return;
    }
    table->SetText(row, kTime, QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    table->SetText(row, kRecord, state.byRecordStatic != 0 ? tr("Record") : tr("No Record"));
    // Non-zero means trouble here and in the hardware column, whereas in the record column it
    // means recording is on.
    table->SetText(row, kSignal, state.bySignalStatic != 0 ? tr("Loss") : tr("Normal"));
    table->SetText(row, kHardware, state.byHardwareStatic != 0 ? tr("Exception") : tr("Normal"));
    table->SetText(row, kBitRate, BitRateText(state.dwBitRate));
    table->SetText(row, kLinks, QString::number(state.dwLinkNum));
    table->SetText(row, kIpLinks, QString::number(state.dwIPLinkNum));
}

// Clears the labels only; m_hStream stays set.
void CStreamStateWnd::ClearStreamInfo()
{
    m_form.m_pGroupNameLabel->clear();
    m_form.m_pGroupNameLabel->setToolTip(QString());
    m_form.m_pCameraNameLabel->clear();
    m_form.m_pCameraNameLabel->setToolTip(QString());
}

// The emptied table is also what makes the next StartUpdate() sample at once instead of waiting
// for the first tick.
void CStreamStateWnd::StopAndClear()
{
    m_pRefreshTimer->stop();
    m_form.m_pTableStreamState->Clear();
}

// The window is hidden, not destroyed, so it can be shown again and restarted for the same camera.
void CStreamStateWnd::ClickedCloseBtn()
{
    StopAndClear();
    hide();
}

void CStreamStateWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
        case Qt::Key_Escape:
            // Escape takes the same way out as the close button and returns before the base class
            // sees the key, so the refresh is stopped and the rows cleared.
            ClickedCloseBtn();
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            accept();
            break;
        default:
            break;
    }
    CBaseDialog::keyPressEvent(event);
}
