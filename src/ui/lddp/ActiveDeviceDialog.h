#pragma once
// Asks twice for the first password of the device user "admin", shows its strength while it is
// typed, and on a valid confirmation writes it into the caller's record (at most 16 bytes, zero
// bytes after a shorter one) and accepts. The password must be rated 1 or better, hold printable
// ASCII only, and both fields must be equal; a refusal is a tooltip at the field and keeps the
// dialog open.
//
// Threads: GUI thread only.

#include "BaseDialog.h"
#include "DeviceDataProcess.h"
#include "ui_CActiveDeviceDialog.h"

class CActiveDeviceDialog : public CBaseDialog
{
    Q_OBJECT

public:
    // The record is borrowed; only its password field is written.
    CActiveDeviceDialog(QWidget* parent, Kestrel::tagDeviceData* record);
    ~CActiveDeviceDialog() override;

    void ShowLevelInfo(int level);

public slots:
    void OnActive();
    void OnTextChanged(const QString& text);

private:
    Kestrel::tagDeviceData* m_pRecord;
    KestrelUiForMac::Ui_CActiveDeviceDialog m_form;
};
