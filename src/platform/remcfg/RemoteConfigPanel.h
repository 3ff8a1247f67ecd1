#pragma once
// The panel of one device login: the device block (name, serial number, software version, channels,
// alarm ports, disks) and the device clock, read through the device SDK; the name can be changed and
// saved. Outcomes show in the panel's status line, never in a box of their own.
//
// Threads: the GUI thread only. Reading and saving are device SDK calls bounded by its request time.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

#include "KXRecords.h"

class QLabel;
class QLineEdit;

namespace RemCfg {
// Texts of the device block and the clock as the panel shows them.
QString DeviceName(const NET_KX_DEVICECFG& block);
QString SoftwareVersion(const NET_KX_DEVICECFG& block);
QString ClockText(const NET_KX_TIME& time);

// Puts a new panel into a window of the program's own look: given the panel (a plain child widget
// by then) and its owner, returns the window that holds it and goes with it. None set (an empty
// function): the panel is a window of its own.
using PanelFrame = std::function<QWidget*(QWidget* panel, QWidget* owner)>;
void SetPanelFrame(PanelFrame frame);
const PanelFrame& GetPanelFrame();

class CRemoteConfigPanel : public QDialog
{
    Q_OBJECT

public:
    CRemoteConfigPanel(int32_t userId, const QString& userName, QWidget* parent);

    int32_t UserId() const { return m_userId; }
    // Reads the device block and the clock into the panel; false (and the SDK's error kept) when
    // the device block cannot be read.
    bool Reload();

private:
    void Save();
    void ShowStatus(const QString& text);

    const int32_t m_userId;
    uint32_t m_sdkError = 0;
    QLineEdit* m_pNameEdit;
    QLabel* m_pSerialLabel;
    QLabel* m_pVersionLabel;
    QLabel* m_pChannelsLabel;
    QLabel* m_pAlarmsLabel;
    QLabel* m_pDisksLabel;
    QLabel* m_pTimeLabel;
    QLabel* m_pStatusLabel;
};
}  // namespace RemCfg
