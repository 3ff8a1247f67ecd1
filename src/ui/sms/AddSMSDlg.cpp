/*
 * Creates or changes one stream-media server from three text fields. The handle given to the
 * constructor decides the mode for the dialog's whole life: empty wires the confirm button to
 * OnAddSMS, otherwise to OnModifySMS, and keyPressEvent makes the same choice. Both slots read the
 * fields, let ShowRefusal stop them at the first refused one, write to the core and only then
 * update the row of the server model. The server behind the handle can vanish at any time, which
 * shows as a CHandleException.
 */
#include "AddSMSDlg.h"

#include <QKeyEvent>

#include "BusinessInterfaceMgr.h"
#include "ModelManager.h"
#include "SMSMgr.h"
#include "SMSModel.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "Validator.h"

using Kestrel::CHandle;
using Kestrel::CSMS;
using KestrelSMS::SMSEntryError;

namespace {
constexpr int kNameLimitBytes = 32;
// 15 characters hold the longest dotted IPv4 address, such as 255.255.255.255.
constexpr int kAddressLimitBytes = 15;

Kestrel::CSMSMgr* Servers()
{
    return Kestrel::CSingleton<Kestrel::CSMSMgr>::Instance();
}

std::string CoreText(const QString& text)
{
    return qKestrel::ConvertFromUnicodeQString(text, false);
}

// Taking the array by reference keeps its size N, which a plain char pointer would lose.
template <size_t N>
QString FieldText(const char (&field)[N])
{
    return qKestrel::ConvertToUnicode(field, N, false);
}

KestrelSMS::SMSLookups CoreLookups()
{
    KestrelSMS::SMSLookups lookups;
    // The lookups ask the server list at the moment of the check, so they see servers added while
    // the dialog is open.
    lookups.nameTaken = [](const QString& name) { return !Servers()->FindSMSByName(CoreText(name)).IsEmpty(); };
    lookups.addressTaken = [](const QString& address) { return !Servers()->FindSMSByIp(CoreText(address)).IsEmpty(); };
    return lookups;
}

SMSModel* Model()
{
    // Null when the model is missing or of another type; the callers test for it.
    return qobject_cast<SMSModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_SMS));
}

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}
}  // namespace

CAddSMSDlg::CAddSMSDlg(const CHandle<CSMS>& sms, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false), m_hSMS(sms)
{
    ui.setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    setFixedSize(325, 220);
    ui.m_pNickLEdit->setFocus(Qt::OtherFocusReason);

    ui.m_pNickLEdit->setValidator(new CRegExpValidator(kNameLimitBytes, ui.m_pNickLEdit));
    ui.m_pIpLEdit->setValidator(new CRegExpValidator(kAddressLimitBytes, ui.m_pIpLEdit));
    ui.m_pPortLEdit->setMaxLength(5);
    ui.m_pPortLEdit->setValidator(new CIntValidator(0, 65535, ui.m_pPortLEdit));
    ui.m_pPortLEdit->setToolTip(KestrelSMS::RefusalText(SMSEntryError::PortRange));

    QPushButton* confirm = GetConfirmBtn();
    // Drops every connection the button's click has so far, so that only the slot connected below
    // runs and decides whether the dialog closes.
    disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
    if (m_hSMS.IsEmpty())
    {
        connect(confirm, &QPushButton::clicked, this, &CAddSMSDlg::OnAddSMS);
        return;
    }
    try
    {
        const Kestrel::tagSMSData data = m_hSMS->GetSMSData();
        ui.m_pNickLEdit->setText(FieldText(data.Name));
        ui.m_pIpLEdit->setText(FieldText(data.Address));
        ui.m_pPortLEdit->setText(QString::number(data.Port));
    }
    catch (const Kestrel::CHandleException&)
    {
        // gone meanwhile: the modify ends at once
    }
    connect(confirm, &QPushButton::clicked, this, &CAddSMSDlg::OnModifySMS);
}

CAddSMSDlg::~CAddSMSDlg() = default;

KestrelSMS::SMSEntry CAddSMSDlg::ReadEntry() const
{
    return KestrelSMS::ReadEntry(ui.m_pNickLEdit->text(), ui.m_pIpLEdit->text(), ui.m_pPortLEdit->text());
}

// Maps the error to its field, which gets the focus and the tool tip. Callers go on only when this
// returns true.
bool CAddSMSDlg::ShowRefusal(SMSEntryError error)
{
    QWidget* field = nullptr;
    switch (KestrelSMS::FieldOf(error))
    {
        case KestrelSMS::SMSEntryField::Name:
            field = ui.m_pNickLEdit;
            break;
        case KestrelSMS::SMSEntryField::Address:
            field = ui.m_pIpLEdit;
            break;
        case KestrelSMS::SMSEntryField::Port:
            field = ui.m_pPortLEdit;
            break;
        case KestrelSMS::SMSEntryField::None:
            return true;
    }
    field->setFocus(Qt::OtherFocusReason);
    // The field's corner is taken through the dialog to screen coordinates, because the tool tip
    // is placed on the screen.
    CToolTip::showText(mapToGlobal(field->mapTo(this, QPoint(0, 0))), KestrelSMS::RefusalText(error), field);
    return false;
}

void CAddSMSDlg::OnAddSMS()
{
    const KestrelSMS::SMSEntry entry = ReadEntry();
    if (!ShowRefusal(KestrelSMS::CheckAddEntry(entry, CoreLookups())))
    {
        return;
    }
    const CHandle<CSMS> sms =
        Servers()->CreateSMS(CoreText(entry.name), CoreText(entry.address), static_cast<uint16_t>(entry.port));
    // An empty handle is the core's refusal. The dialog is rejected before the error is reported.
    if (sms.IsEmpty())
    {
        reject();
        if (CBusinessInterfaceMgr* facade = Facade())
        {
            facade->ShowLastErrorInfo(Servers(), QString(), QString(), this);
        }
        return;
    }
    // The core has the server by now; without a model there is just no row to add.
    if (SMSModel* model = Model())
    {
        model->AddSMS(sms);
    }
    accept();
}

void CAddSMSDlg::OnModifySMS()
{
    Kestrel::tagSMSData current;
    try
    {
        // A snapshot from before the first write: the check needs the server's present name and
        // address, and the name is put back from it if the address is refused.
        current = m_hSMS->GetSMSData();
    }
    catch (const Kestrel::CHandleException&)
    {
        return;
    }
    const KestrelSMS::SMSEntry entry = ReadEntry();
    if (!ShowRefusal(
            KestrelSMS::CheckModifyEntry(entry, FieldText(current.Name), FieldText(current.Address), CoreLookups())))
    {
        return;
    }
    bool done = false;
    try
    {
        // Name and address are two separate writes. If "Gate" becomes "Yard" and the address is
        // then refused, the name goes back to "Gate".
        if (m_hSMS->SetName(CoreText(entry.name)))
        {
            if (m_hSMS->SetAddrAndPort(CoreText(entry.address), static_cast<uint16_t>(entry.port)))
            {
                done = true;
            }
            else
            {
                // A refused address leaves the server as it was, its name too.
                m_hSMS->SetName(current.Name);
            }
        }
        SMSModel* model = Model();
        // The short circuit keeps the model's row untouched unless the core took both writes.
        done = done && model != nullptr && model->ModifySMS(m_hSMS);
        if (done)
        {
            accept();
            return;
        }
        reject();
        if (CBusinessInterfaceMgr* facade = Facade())
        {
            facade->ShowLastErrorInfo(m_hSMS, qKestrel::ConvertToUnicode(m_hSMS->GetName().c_str(), false),
                                      tr("Modify stream media server failed!"), this);
        }
    }
    catch (const Kestrel::CHandleException&)
    {
        // The server went away during the writes; the dialog closes without a message.
        reject();
    }
}

void CAddSMSDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Handled here and not passed on, so the base class does not act on the same key press too.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
    {
        if (!m_hSMS.IsEmpty())
        {
            OnModifySMS();
        }
        else
        {
            OnAddSMS();
        }
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
