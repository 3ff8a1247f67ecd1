#include "BroadCastWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>

#include "BroadCastThread.h"
#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "DeviceBroadCastModel.h"
#include "ModelManager.h"
#include "Singleton.h"
#include "TableView.h"

namespace {
const char* const kBusyPicture = ":/images/Loading.gif";
}  // namespace

CBroadCastWidget::CBroadCastWidget(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true)
{
    qRegisterMetaType<QMap<unsigned int, int>>("QMap<unsigned int, int>");
    CModelManager* models = Kestrel::CSingleton<CModelManager>::Instance();
    m_pModel = qobject_cast<DeviceBroadCastModel*>(models->GetModel(CModelManager::MODEL_BROADCAST));
    if (m_pModel == nullptr)
    {
        m_pModel = new DeviceBroadCastModel();
        models->AddModel(CModelManager::MODEL_BROADCAST, m_pModel);
        connect(m_pModel, &DeviceBroadCastModel::SignalBeginThread, this, &CBroadCastWidget::OnBeginBroadCastThread);
    }

    SetTitle(tr("Broadcast"));
    SetShowCloseBtn(true);
    m_pView = new CTableView(this);
    m_pView->setObjectName(QStringLiteral("m_pBroadcastView"));
    style()->polish(m_pView);
    m_pView->setModel(m_pModel);
    if (auto* header = qobject_cast<CHeaderView*>(m_pView->header()))
    {
        header->SetAutoChangeCheckbox(false);
        connect(header, &CHeaderView::SignalHeadClicked, m_pModel, &DeviceBroadCastModel::OnHeadClicked);
    }
    SetContentWnd(m_pView);
    m_pStateLabel = new QLabel(this);
    m_pStateLabel->setObjectName(QStringLiteral("m_pBroadcastState"));
    m_pStateLabel->setWordWrap(true);
    SetContentWnd(m_pStateLabel);
    // Queued: after the list's own handling of a tick has joined or left the broadcast.
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, &CBroadCastWidget::ShowState, Qt::QueuedConnection);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CBroadCastWidget::ShowState, Qt::QueuedConnection);
    ShowState();
    if (QLayout* layout = GetSetUpUiWidget() != nullptr ? GetSetUpUiWidget()->layout() : nullptr)
    {
        layout->setContentsMargins(6, 6, 6, 6);
    }
    resize(360, 420);
}

CBroadCastWidget::~CBroadCastWidget() = default;

void CBroadCastWidget::OnBeginBroadCastThread()
{
    {
        CBroadCastThread thread(m_pModel);
        connect(&thread, &CBroadCastThread::SignalBroadcastEnd, this, &CBroadCastWidget::OnBroadcastEnd);
        ChaseDialog busy(parentWidget(), QString::fromLatin1(kBusyPicture), tr("Processing..."), true);
        connect(&thread, &CBroadCastThread::SignalOver, &busy, &ChaseDialog::SetStopChase);
        connect(&busy, &ChaseDialog::SignalCancel, &thread, &CBroadCastThread::OnStopThread);
        thread.start(QThread::InheritPriority);
        busy.exec();
    }
    // After a cancel the end was posted while the thread finished its row: take it now, so the
    // list is whole again before anything else runs.
    if (m_pModel->IsBatchRunning())
    {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

void CBroadCastWidget::ShowState()
{
    const int members = int(m_pModel->BroadcastMap().size());
    m_pStateLabel->setText(members > 0 ? tr("Broadcasting to %1 device(s).").arg(members)
                                       : tr("No broadcast is running. Tick the devices to broadcast to."));
}

void CBroadCastWidget::OnBroadcastEnd(QMap<uint, int> map, QStringList failures, bool started)
{
    m_pModel->EndBatch(map);
    ShowState();
    CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
    if (facade == nullptr)
    {
        return;
    }
    QString text;
    if (failures.isEmpty())
    {
        text = started ? tr("Start broadcast succeed.") : tr("Stop broadcast succeed.");
    }
    else
    {
        // One line per device.
        text = failures.join(QLatin1Char('\n'));
    }
    facade->ShowInformationAtScreenRightBottom(text, nullptr);
}
