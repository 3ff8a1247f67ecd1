#pragma once
// The "Broadcast" dialog: the shared broadcast list (registry key 6) in a table whose header box
// checks or unchecks every device, and under it a line that says whether a broadcast runs and to
// how many devices. The first dialog makes the list, enters it in the registry and runs every
// header batch behind a busy box; later dialogs show the same list. The close button only hides a
// dialog.
//
// Threads: GUI thread only; a batch runs on a CBroadCastThread while this thread runs the busy
// box's loop, and its end comes back queued (OnBroadcastEnd).

#include <QMap>
#include <QStringList>

#include "BaseDialog.h"

class CTableView;
class DeviceBroadCastModel;
class QLabel;

class CBroadCastWidget : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBroadCastWidget(QWidget* parent = nullptr);
    ~CBroadCastWidget() override;

    DeviceBroadCastModel* GetModel() const { return m_pModel; }
    CTableView* GetView() const { return m_pView; }
    QLabel* StateLabel() const { return m_pStateLabel; }

public slots:
    void OnBeginBroadCastThread();
    void OnBroadcastEnd(QMap<uint, int> map, QStringList failures, bool started);

private:
    // The state line from the list's members.
    void ShowState();

    DeviceBroadCastModel* m_pModel = nullptr;  // not owned: the registry's
    CTableView* m_pView = nullptr;
    QLabel* m_pStateLabel = nullptr;
};
