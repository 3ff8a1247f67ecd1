#pragma once
// The stream-media server page (page type 11): the shared server model (registry key 8) through a
// filter proxy in a table, with Add, Modify, Remove and Config. At most 16 servers; a server through
// which live previews run is not modified, and removing one asks first. Every action tests the
// server-management right (302) again when it runs, so a button left enabled after a change of user
// does nothing. Also the content of a dialog: ConfigFinished tells its owner that a configuration
// was accepted.
//
// Threads: GUI thread only.

#include <QItemSelection>
#include <QModelIndex>

#include <functional>

#include "BaseFrame.h"
#include "Handle.h"
#include "SMS.h"
#include "ui_CSMSManageClass.h"

class QSortFilterProxyModel;
class SMSModel;

class CSMSManage : public CBaseFrame
{
    Q_OBJECT

public:
    static constexpr int kPageType = 11;
    static constexpr int kMaxServers = 16;
    static constexpr int kRightServerManagement = 302;

    explicit CSMSManage(QWidget* parent = nullptr);
    ~CSMSManage() override;

    int GetType() override { return kPageType; }
    // The button rules over the current user's right and the selection.
    void OnUpdate() override;

    // For callers that embed the page and for tests.
    const KestrelUiForMac::Ui_CSMSManageClass& Form() const { return ui; }
    QSortFilterProxyModel* ProxyModel() const { return m_pProxyModel; }

signals:
    void ConfigFinished();

public slots:
    void on_m_pAddBtn_clicked();
    void on_m_pModifyBtn_clicked();
    void on_m_pRemoveBtn_clicked();
    void on_m_pConfigBtn_clicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);

private slots:
    void OnSearchDev(const QString& text);
    void OnSortTable(int column);

private:
    SMSModel* Model() const;
    QModelIndex SourceIndex(const QModelIndex& proxyIndex) const;
    void SetCurrentProxyRow(int row);
    Kestrel::CHandle<Kestrel::CSMS> CurrentServer() const;

    KestrelUiForMac::Ui_CSMSManageClass ui;
    QSortFilterProxyModel* m_pProxyModel = nullptr;
};

namespace KestrelSMS {
// Registers the server model's maker (registry key 8) and the page's (type 11); before the model
// registry is first made.
void RegisterSMSManagePage();
// A page without a parent, the content of another screen's dialog, that runs `configured` in the
// context's life whenever it finished a configuration.
QWidget* MakeManageDialogPage(QObject* context, std::function<void()> configured);
}  // namespace KestrelSMS
