/*
 * An empty dialog that hands only the parent to its base and ignores the device and the int list;
 * its getters return constants.
 */
#pragma once
// Temporary stand-in.
#include <vector>

#include "BaseDialog.h"
#include "Device.h"
#include "Handle.h"

class CAddDvrDialog : public CBaseDialog
{
    Q_OBJECT

public:
    CAddDvrDialog(const Kestrel::CHandle<Kestrel::CDevice>&, QWidget* parent, std::vector<int>) : CBaseDialog(parent)
    {
    }
    bool IsBatchAddMode() const { return false; }
    bool IsImportToGroup() const { return false; }
    unsigned GetDeviceLsh() const { return 0; }
};
