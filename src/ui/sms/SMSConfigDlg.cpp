/*
 * Edits a stream-media server's ports and the cameras bound to it, one camera group at a time. For
 * each group shown, m_groupBound keeps the bindings found at first sight and m_groupMarks the
 * user's pending marks, while m_mapCamera is the working copy for the group in the table.
 * GetGroupChannel must store the table's marks before the table is refilled or the maps are
 * compared. Bindings and ports are written only in accept, and only where the marks differ from
 * what was found.
 */
#include "SMSConfigDlg.h"

#include <QStandardItemModel>

#include "BusinessInterfaceMgr.h"
#include "ComboModels.h"
#include "GroupModel.h"
#include "ScreenSupport.h"
#include "ItemType.h"
#include "ModelManager.h"
#include "SMSRules.h"
#include "Singleton.h"
#include "Stream.h"
#include "TableView.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "Validator.h"

using Kestrel::CHandle;
using Kestrel::CSMS;
using Kestrel::CStream;
using KestrelSMS::SMSPortError;

namespace {
constexpr int kPortDigits = 5;
// Holds the camera's row within its group, which can differ from its row in the table.
constexpr int kCameraRowRole = Qt::UserRole;

CGroupModel* Groups()
{
    return qobject_cast<CGroupModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
}

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// Used for error messages, so a server that is gone gives an empty name instead of an exception.
QString NameOf(const CHandle<CSMS>& sms)
{
    try
    {
        return qKestrel::ConvertToUnicode(sms->GetName().c_str(), false);
    }
    catch (const Kestrel::CHandleException&)
    {
        return QString();
    }
}

// The server's ports; false when they cannot be read or the server is gone.
bool ReadPorts(const CHandle<CSMS>& sms, uint16_t& lower, uint16_t& upper, uint16_t& listen)
{
    try
    {
        return sms->GetRemoteConfig(lower, upper, listen);
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
}
}  // namespace

CSMSConfigDlg::CSMSConfigDlg(const CHandle<CSMS>& sms, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false), m_hSMS(sms)
{
    ui.setupUi(GetSetUpUiWidget());
    setFixedSize(450, 430);
    SetTitle(tr("Stream Media Server Config"));
    SetShowCloseBtn(true);

    for (QLineEdit* field : {ui.m_pListenLEdit, ui.m_pPPortLEdit, ui.m_pUPoolLEdit, ui.m_pLPoolLEdit})
    {
        field->setMaxLength(kPortDigits);
        field->setValidator(new CIntValidator(0, 65535, field));
    }
    ui.m_pPPortLabel->hide();
    ui.m_pPPortLEdit->hide();
    // The hidden field carries the fixed state port; accept reads it back from here like the
    // visible ones.
    ui.m_pPPortLEdit->setText(QString::number(CSMS::kStatePort));

    uint16_t lower = 0;
    uint16_t upper = 0;
    uint16_t listen = 0;
    if (!m_hSMS.IsEmpty())
    {
        try
        {
            // A failed read is reported, while a vanished server is passed over in silence;
            // ReadPorts would make both look the same.
            if (!m_hSMS->GetRemoteConfig(lower, upper, listen))
            {
                // Clears whatever a failed read may have left in the three values, so the fields
                // show 0.
                lower = upper = listen = 0;
                if (CBusinessInterfaceMgr* facade = Facade())
                {
                    // The dialog is still under construction, so the message goes to its parent.
                    facade->ShowLastErrorInfo(m_hSMS, NameOf(m_hSMS), QString(), parentWidget());
                }
            }
        }
        catch (const Kestrel::CHandleException&)
        {
            // gone meanwhile: nothing to read
        }
    }
    ui.m_pListenLEdit->setText(QString::number(listen));
    ui.m_pUPoolLEdit->setText(QString::number(upper));
    ui.m_pLPoolLEdit->setText(QString::number(lower));

    m_pGroupComboModel = new GroupComboModel(false);
    m_pGroupComboModel->setParent(this);
    m_pGroupComboModel->LoadGroupModel(Groups());
    ui.m_pcombGroup->setModel(m_pGroupComboModel);
    // Connected after setModel, which can itself change the current index: GroupComboSelected
    // needs m_pCameraModel, and that is created only below. The first group is loaded by the
    // explicit ShowChannel at the end.
    connect(ui.m_pcombGroup, &QComboBox::currentIndexChanged, this, &CSMSConfigDlg::GroupComboSelected);

    m_pCameraModel = new QStandardItemModel(0, 1, this);
    m_pCameraModel->setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    m_pCameraModel->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    ui.m_ptableCamera->setModel(m_pCameraModel);
    ShowChannel();
}

CSMSConfigDlg::~CSMSConfigDlg() = default;

// The key that a bound stream carries as its server's. The largest 32-bit value stands for no
// server, and AddCamerasToTable then treats no camera as bound.
uint32_t CSMSConfigDlg::ServerKey() const
{
    try
    {
        return m_hSMS.IsEmpty() ? static_cast<uint32_t>(-1) : m_hSMS->GetLSH();
    }
    catch (const Kestrel::CHandleException&)
    {
        return static_cast<uint32_t>(-1);
    }
}

void CSMSConfigDlg::GroupComboSelected(int)
{
    // The marks of the group left stay pending until OK.
    GetGroupChannel();
    // Must follow GetGroupChannel, which still files the marks under the old m_nCurGroup, and
    // precede ShowChannel, which would otherwise mix the old group's rows into the new one.
    m_mapCamera.clear();
    ShowChannel();
}

void CSMSConfigDlg::ShowChannel()
{
    // The combo's index doubles as the group's row in the group model, so both have to list the
    // groups in the same order.
    m_nCurGroup = ui.m_pcombGroup->currentIndex();
    CGroupModel* groups = Groups();
    AddCamerasToTable(groups, groups != nullptr ? groups->index(m_nCurGroup, 0) : QModelIndex());
}

// Fills the table with the group's cameras. On the first visit the check marks come from the
// streams themselves and become the group's baseline; on later visits they come from the pending
// marks, so changes survive a switch to another group and back.
void CSMSConfigDlg::AddCamerasToTable(QAbstractItemModel* model, const QModelIndex& group)
{
    auto* groups = qobject_cast<CGroupModel*>(model);
    if (groups == nullptr || !group.isValid())
    {
        return;
    }
    m_pCameraModel->removeRows(0, m_pCameraModel->rowCount());
    const uint32_t key = ServerKey();
    const bool shownBefore = m_groupMarks.contains(m_nCurGroup);
    const QMap<int, bool> pending = m_groupMarks.value(m_nCurGroup);
    for (int r = 0; r < groups->rowCount(group); ++r)
    {
        const QModelIndex child = groups->index(r, 0, group);
        if (!child.isValid())
        {
            break;
        }
        if (child.data(qKestrel::kItemTypeRole).toInt() != qKestrel::ITEM_STREAM)
        {
            // Skipped rows make the numbering differ: with a camera at group rows 0 and 2 and
            // something else at 1, table rows 0 and 1 carry 0 and 2.
            continue;
        }
        bool bound = false;
        const CHandle<CStream> stream = groups->GetStream(m_nCurGroup, r);
        try
        {
            // The sentinel is tested first, so a stream whose own key has that value does not
            // count as bound to a missing server.
            bound = !stream.IsEmpty() && key != static_cast<uint32_t>(-1) && stream->GetSMSLSH() == key;
        }
        catch (const Kestrel::CHandleException&)
        {
            bound = false;
        }
        const bool marked = shownBefore ? pending.value(r, false) : bound;
        auto* cell = new QStandardItem(child.data(Qt::DisplayRole).toString());
        cell->setEditable(false);
        cell->setCheckable(true);
        cell->setCheckState(marked ? Qt::Checked : Qt::Unchecked);
        cell->setData(r, kCameraRowRole);
        m_pCameraModel->appendRow(cell);
        if (bound && !shownBefore)
        {
            m_mapCamera.insert(r, true);
        }
    }
    if (shownBefore)
    {
        m_mapCamera = pending;
    }
    else
    {
        // Both maps start out equal, so a group that was only looked at does not count as changed.
        m_groupBound.insert(m_nCurGroup, m_mapCamera);
        m_groupMarks.insert(m_nCurGroup, m_mapCamera);
    }
}

// Merges the table's check marks into m_mapCamera and files the result as the current group's
// pending marks.
void CSMSConfigDlg::GetGroupChannel()
{
    for (int row = 0; row < m_pCameraModel->rowCount(); ++row)
    {
        const QModelIndex cell = m_pCameraModel->index(row, 0);
        const bool checked = cell.data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
        const int r = cell.data(kCameraRowRole).toInt();
        if (checked)
        {
            // From rows 0 and 2 bound, clearing 2 and ticking 3 gives 0 true, 2 false, 3 true. An
            // unchecked row that was never marked gets no entry, which keeps an untouched group
            // equal to its baseline.
            m_mapCamera.insert(r, true);
        }
        else if (m_mapCamera.value(r, false))
        {
            m_mapCamera.insert(r, false);
        }
    }
    m_groupMarks.insert(m_nCurGroup, m_mapCamera);
}

bool CSMSConfigDlg::MarksChanged() const
{
    for (auto it = m_groupMarks.cbegin(); it != m_groupMarks.cend(); ++it)
    {
        if (it.value() != m_groupBound.value(it.key()))
        {
            return true;
        }
    }
    return false;
}

// Compares the fields with the ports read anew from the server, then the marks with their
// baselines. It also stores the marks of the group on display, but only when it gets past the port
// tests.
bool CSMSConfigDlg::IsChanged()
{
    uint16_t lower = 0;
    uint16_t upper = 0;
    uint16_t listen = 0;
    if (m_hSMS.IsEmpty() || !ReadPorts(m_hSMS, lower, upper, listen))
    {
        // Without ports to compare with, the answer is yes, so accept goes on to check and write.
        return true;
    }
    if (static_cast<uint16_t>(ui.m_pListenLEdit->text().trimmed().toUInt()) != listen ||
        static_cast<uint16_t>(ui.m_pUPoolLEdit->text().trimmed().toUInt()) != upper ||
        static_cast<uint16_t>(ui.m_pLPoolLEdit->text().trimmed().toUInt()) != lower)
    {
        return true;
    }
    GetGroupChannel();
    return MarksChanged();
}

void CSMSConfigDlg::accept()
{
    if (!IsChanged())
    {
        // The qualified call closes the dialog; a plain accept() would call this method again.
        CBaseDialog::accept();
        return;
    }
    // Kept as int until CheckPorts has judged them; they are narrowed to 16 bits only for the
    // write.
    const int listen = ui.m_pListenLEdit->text().trimmed().toInt();
    const int upper = ui.m_pUPoolLEdit->text().trimmed().toInt();
    const int lower = ui.m_pLPoolLEdit->text().trimmed().toInt();
    const int privatePort = ui.m_pPPortLEdit->text().trimmed().toInt();
    // The ports first: a refused one leaves the bindings as they are.
    const SMSPortError refusal = KestrelSMS::CheckPorts(listen, upper, lower, privatePort);
    if (refusal != SMSPortError::None)
    {
        ui.m_ptabWidget->setCurrentIndex(0);
        const QString text = KestrelSMS::RefusalText(refusal);
        // Only the listen port is pointed at in its field; the other refusals appear as notices.
        // In each case the dialog stays open with nothing written.
        switch (refusal)
        {
            case SMSPortError::PoolOrder:
                ScreenSupport::NoticeWithEvent(text, this);
                break;
            case SMSPortError::ListenRange:
                ui.m_pListenLEdit->setFocus(Qt::OtherFocusReason);
                CToolTip::showText(ui.m_pListenLEdit->mapToGlobal(QPoint(0, 0)), text, ui.m_pListenLEdit);
                break;
            default:
                ScreenSupport::Notice(text, this);
                break;
        }
        return;
    }

    // Needed again although IsChanged may have done it: that method returns early when a port
    // differs, before it stores the marks.
    GetGroupChannel();
    if (CGroupModel* groups = Groups())
    {
        // Every group's marks; a mark left as it was shown writes nothing (a camera in two groups
        // keeps the change made in either).
        for (auto group = m_groupMarks.cbegin(); group != m_groupMarks.cend(); ++group)
        {
            const QMap<int, bool> bound = m_groupBound.value(group.key());
            for (auto it = group.value().cbegin(); it != group.value().cend(); ++it)
            {
                // A row missing from the baseline counts as unbound. With 0 true found and 0
                // false, 3 true marked, camera 0 is released and 3 is bound; a mark set and taken
                // back writes nothing.
                if (it.value() == bound.value(it.key(), false))
                {
                    continue;
                }
                const CHandle<CStream> stream = groups->GetStream(group.key(), it.key());
                try
                {
                    // An empty handle releases the camera from its server.
                    stream->SetSMS(it.value() ? m_hSMS : CHandle<CSMS>());
                }
                catch (const Kestrel::CHandleException&)
                {
                    continue;  // gone meanwhile
                }
            }
        }
    }

    bool written = false;
    try
    {
        // SetRemoteConfig takes listen, lower, upper, while GetRemoteConfig gives lower, upper,
        // listen. All are 16-bit numbers, so the compiler would not notice a swap.
        written = !m_hSMS.IsEmpty() &&
                  m_hSMS->SetRemoteConfig(static_cast<uint16_t>(listen), static_cast<uint16_t>(lower),
                                          static_cast<uint16_t>(upper), static_cast<uint16_t>(privatePort));
    }
    catch (const Kestrel::CHandleException&)
    {
        written = false;
    }
    if (written)
    {
        CBaseDialog::accept();
        // Shown without a parent, since the dialog has been accepted by then.
        ScreenSupport::Notice(tr("Save successful. It will take effect after reconnecting."), nullptr);
        return;
    }
    reject();
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        // With an empty handle there is no server to report on, so the dialog is rejected without
        // a message.
        if (!m_hSMS.IsEmpty())
        {
            facade->ShowLastErrorInfo(m_hSMS, NameOf(m_hSMS), tr("Remote config failed!"), this);
        }
    }
}
