#pragma once
// The add and modify dialog of a stream-media server: nick name, IP address and port. An empty
// handle adds a server, a server's handle changes its three values. The fields are checked in a
// fixed order (SMSRules.h); the first refusal shows as a tool tip at its field and the dialog stays
// open. Accepted: the server was created or changed and its row of the server model (key 8) is up
// to date. A refusal of the core is reported and rejects the dialog; a modification whose address
// the core refuses keeps the server's old name too. The opener sets title and confirm text and
// writes the operation log.
//
// Threads: GUI thread only.

#include "BaseDialog.h"
#include "Handle.h"
#include "SMS.h"
#include "SMSRules.h"
#include "ui_AddSMSDlgUi.h"

class QKeyEvent;

class CAddSMSDlg : public CBaseDialog
{
    Q_OBJECT

public:
    CAddSMSDlg(const Kestrel::CHandle<Kestrel::CSMS>& sms, QWidget* parent);
    ~CAddSMSDlg() override;

    const KestrelUiForMac::Ui_AddSMSDlgUi& Form() const { return ui; }

public slots:
    void OnAddSMS();
    void OnModifySMS();

protected:
    // Return, Enter and Select run the modify with a server, else the add.
    void keyPressEvent(QKeyEvent* event) override;

private:
    KestrelSMS::SMSEntry ReadEntry() const;
    // The refusal at its field; true for none.
    bool ShowRefusal(KestrelSMS::SMSEntryError error);

    KestrelUiForMac::Ui_AddSMSDlgUi ui;
    Kestrel::CHandle<Kestrel::CSMS> m_hSMS;
};
