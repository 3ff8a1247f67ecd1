#pragma once
// The table of the NVRs the client manages (registry key 7): name, address and serial number. It
// follows the NVRs' logins and logouts (a new name after a login, the change toggle of column 0) and
// is the place where an NVR is removed from the client.
//
// Threads: everything runs on the GUI thread except Update, called by an NVR's notification on
// whatever thread logged it in or out, and GetNVR, which workers may call. Update reads the notifying
// NVR's state and hands a login or logout, with the state it read, to the GUI thread through the
// base's hand-over (queued from a worker, at once on the GUI thread).

#include <QModelIndex>

#include <cstdint>

#include "Handle.h"
#include "HandleListModel.h"
#include "NVR.h"

class QTreeView;

class NVRModel : public CHandleListModel<Kestrel::CNVR>
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_NAME = 0,
        COLUMN_ADDRESS = 1,
        COLUMN_SERIAL = 2,
    };

    // Loads every NVR of the NVR manager in its order.
    explicit NVRModel(QTreeView* parent = nullptr);
    // Unregisters from every NVR first, so no notification reaches a model being destroyed.
    ~NVRModel() override;

    // False when the NVR has a row already.
    bool AddNVR(const Kestrel::CHandle<Kestrel::CNVR>& nvr);
    // Disarms and deletes the NVR and removes its row; false for a row out of range.
    bool RemoveNVR(int row);
    // Rewrites the NVR's row from its record; false when it has none.
    bool ModifyNVR(const Kestrel::CHandle<Kestrel::CNVR>& nvr);

    // Any thread: the row's NVR; empty for an invalid index or a row out of range.
    Kestrel::CHandle<Kestrel::CNVR> GetNVR(const QModelIndex& index) const;
    Kestrel::CHandle<Kestrel::CNVR> GetNVR(int row) const;

private:
    // Any thread: hands the logins and logouts over.
    void Notified(const Kestrel::CHandle<Kestrel::CNVR>& nvr) override;
    // GUI thread: a login (1) or logout (3) that Update read.
    void OnNVREvent(const Kestrel::CHandle<Kestrel::CNVR>& nvr, int32_t state);
    void ToggleChange(int row);
};
