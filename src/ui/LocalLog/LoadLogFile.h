#pragma once
// The log file viewer "Log File": shows one local log backup file of the local log page or one
// device log file, read-only, in a table of its own layout; files are chosen in its file box or
// dropped onto it. A local operation row's action cell opens its clip or snapshot. Deleted when
// closed.
//
// Threads: GUI thread; a chosen file is read on a worker of its own (LogFileReader, bounded in
// size and field length) while the window stays responsive and shows the progress; choosing
// another file or closing stops it.

#include <QModelIndex>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

#include "BaseDialog.h"
#include "LogFileReader.h"
#include "ui_CLoadLogFileUi.h"

class CTreeViewItem;

class LoadLogFile : public CBaseDialog
{
    Q_OBJECT

public:
    explicit LoadLogFile(QWidget* parent = nullptr);
    ~LoadLogFile() override;

    // Whether a chosen file is still being read.
    bool IsReading() const { return m_bReading; }

    const KestrelUiForMac::Ui_CLoadLogFileUi& Form() const { return m_form; }

public slots:
    void OnComboBoxChanged(const QString& path);
    void OnClickAction(const QModelIndex& index);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitLocalTable();
    void InitRemoteTable();
    void ShowAlarmLayout(bool alarm);
    // The action cell of a row's Action element.
    void ShowAction(const LogFileReader::Action& action, CTreeViewItem* row) const;
    void StopReading();
    void OnProgress(int serial, int percent);
    void OnRead(int serial, const LogFileReader::Result& result);
    void ShowRows(const LogFileReader::Result& result);

    KestrelUiForMac::Ui_CLoadLogFileUi m_form;
    std::thread m_worker;
    std::shared_ptr<std::atomic<bool>> m_pStop;
    int m_nSerial = 0;  // of the reading in flight; results of an earlier one are dropped
    bool m_bReading = false;
};

// The title bar's viewer: one for the whole title (made on first use and after it closed), shown
// without blocking.
LoadLogFile* OpenLogFileViewer(QWidget* title);
