#pragma once
// The table of the client's stream-media servers (registry key 8): nick name and address, in the
// server manager's order. Rows change only through AddSMS, ModifySMS and RemoveSMS; the servers'
// own notifications change nothing here. Removing a row deletes its server in the core.
//
// Threads: GUI thread, except GetSMS, which any thread may call, and Update (the base's), which
// runs on whatever thread changes a server and does nothing.

#include <cstdint>

#include "Handle.h"
#include "HandleListModel.h"
#include "SMS.h"

class QTreeView;

class SMSModel : public CHandleListModel<Kestrel::CSMS>
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_NAME = 0,
        COLUMN_ADDRESS = 1,
    };
    // Column 0: the server's key.
    static constexpr int kSMSKeyRole = Qt::UserRole + 1;

    // Loads every server of the server manager in its order; a server deleted meanwhile keeps an
    // empty row, so row i still belongs to the manager's server i.
    explicit SMSModel(QTreeView* parent = nullptr);
    ~SMSModel() override;

    // Appends the row of a server just created; nothing for a server already gone.
    void AddSMS(const Kestrel::CHandle<Kestrel::CSMS>& sms);
    // Rewrites the server's name and address; false when it has no row or is gone.
    bool ModifySMS(const Kestrel::CHandle<Kestrel::CSMS>& sms);
    // Deletes the row's server in the core and removes the row; false for a row out of range.
    bool RemoveSMS(int row);
    // Any thread: the row's server; empty for a row out of range.
    Kestrel::CHandle<Kestrel::CSMS> GetSMS(int row) const;

private:
    void Notified(const Kestrel::CHandle<Kestrel::CSMS>&) override {}
    void FillRow(int row, const Kestrel::tagSMSData& data);
};
