#pragma once
// The log file viewer "Log File": shows one local log backup file of the local log page or one
// device log file, read-only, in a table of its own layout; files are chosen in its file box or
// dropped onto it. A local operation row's action cell opens its clip or snapshot. Deleted when
// closed.
//
// Threads: GUI thread; files are read inside the slot that chose them.

#include <QModelIndex>
#include <QString>

#include "BaseDialog.h"
#include "ui_CLoadLogFileUi.h"

class CTreeViewItem;

class LoadLogFile : public CBaseDialog
{
    Q_OBJECT

public:
    explicit LoadLogFile(QWidget* parent = nullptr);
    ~LoadLogFile() override;

    void LoadLocalLog(const QString& path);
    void LoadRemoteLog(const QString& path);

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
    // The action cell of a Log's Action element.
    void ReadAction(const class QXmlStreamAttributes& attributes, CTreeViewItem* row) const;

    KestrelUiForMac::Ui_CLoadLogFileUi m_form;
};

// The title bar's viewer: one for the whole title (made on first use and after it closed), shown
// without blocking.
LoadLogFile* OpenLogFileViewer(QWidget* title);
