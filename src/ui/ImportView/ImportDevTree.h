#pragma once
// The device side of the camera import page: every device of the shared device model as one titled
// picture group (the device name, an information button and five command buttons), with a thumbnail
// per enabled channel in channel order. Thumbnails are fresh snapshots taken by the picture loader;
// while one is on its way its thumbnail shows the busy animation, and once the loader has ended a
// thumbnail without snapshot shows "ChannelPicture/example_pic.png". The list follows the model row
// by row: device row r has the r-th device entry and the r-th group number, also when the row cannot
// be read (then an empty entry and group number 0, and its buttons do nothing).
//
// Threads: GUI thread only. The loader (CLoadPicThread) takes the snapshots on its own thread and
// sets the channels' picture paths; this list only checks the picture files every 500 ms and reads
// a channel's path under the channel's lock. StopAll and the destructor stop the loader and wait for
// it (no time limit) before anything else goes.

#include <QFrame>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "Channel.h"
#include "Device.h"
#include "DeviceModel.h"
#include "Handle.h"
#include "LoadPicThread.h"

class CDevinfoMoreWidget;
class CPictureGroup;
class CPreviewPlayDlg;
class QTimer;

// One device row: the identity fields as the model hands them out, its handle and its cameras.
struct tagImportDeviceInfo
{
    tagDevInfo Info;
    Kestrel::CHandle<Kestrel::CDevice> Device;
    QList<tagCamraInfo> Cameras;
};

class CImportDevTree : public QFrame
{
    Q_OBJECT

public:
    // Title-bar button ids.
    enum TitleButton
    {
        BTN_MODIFY = 0,
        BTN_REMOVE = 1,
        BTN_FRESH = 2,
        BTN_IMPORT = 3,
        BTN_CONFIG = 4,
    };

    explicit CImportDevTree(QWidget* parent = nullptr);
    ~CImportDevTree() override;

    // Binds the list to the model and builds every row; -1 for a null model.
    int SetModel(DeviceModel* model);
    // row < 0 shows every device; row >= 0 only that device's group. False for a row beyond the
    // devices or one without a group.
    bool ShowDeviceAllOrOnlyOne(int row);
    // Enables the title-bar buttons by the current user's rights and redraws the page.
    void UpdateStatus();
    // Refresh of one device: a login when needed (failure told), then new snapshots of its cameras.
    void UpdateOneDevice(Kestrel::CHandle<Kestrel::CDevice> device);
    // Appends the channel of every selected thumbnail; false for a null list.
    bool GetSelPicHChannel(QList<Kestrel::CHandle<Kestrel::CChannel>>* channels);
    void SetPicListFolded(bool folded);
    // Stops the picture loader and waits for it, then ends the pop-up's flow tests.
    void StopAll();

    // What tests and the page look at.
    CPictureGroup* PictureGroup() const { return m_pPicGroup; }
    CLoadPicThread* PictureLoader() const { return m_pLoadPicThread; }
    const QList<uint>& GroupNumbers() const { return m_listGroupLsh; }
    bool IsLoadingPictures() const;
    // Thumbnails that still wait for their final pictures.
    bool HasPendingPictures() const { return !m_mapPendingPics.isEmpty(); }
    int ShownDevice() const { return m_nShownDevice; }
    // The sample picture, below the program folder.
    static QString SamplePicture();

public slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);
    void DeviceLogin();

signals:
    void SignalDeviceTreeModify(uint lsh);
    void SignalDeviceTreeRemove(uint lsh);
    void SignalDeviceTreeFresh(uint lsh);
    void SignalDeviceTreeImport(uint lsh);
    void SignalDeviceTreeConfig(uint lsh);
    void SignalPicSigleClicked();
    void SignalMoveToNextChannel();
    void SignalUpdateExinfoBtnTips(uint group, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void LoadPicture();
    void OnTitleBtnClicked(int id, uint group);
    void OnLabelDbClicked(uint serial);
    void OnShowDevInfo(uint group, QPoint position, bool show);

private:
    void SetMyTitle();
    // Reads the model's row into an entry; false (entry left empty) when the row cannot be read.
    bool ReadRow(int row, tagImportDeviceInfo* entry) const;
    // Inserts the entry and group number of model row `row` (a placeholder when unreadable).
    void InsertRow(int row);
    // Re-reads row `row` into its entry and re-sets its group with fresh snapshots.
    void RefreshRow(int row);
    // Titles the row's group (made when it has none) and queues fresh snapshots of its cameras.
    void SetPicGroupInfo(int row);
    // The thumbnails of the group get their cameras' names as tool tips.
    void NameThumbnails(unsigned group, const tagImportDeviceInfo& entry);
    bool SetChansToDevice(int row, const QList<tagCamraInfo>& cameras);
    void QueueSnapshot(const tagChannelSnapshot& snapshot);
    // Pictures of the group on the pages before the one shown.
    uint PicturesBeforePage(uint group) const;
    void Disconnect();

    QList<tagImportDeviceInfo> m_listDevices;
    QPointer<DeviceModel> m_pDeviceModel;
    CPictureGroup* m_pPicGroup = nullptr;
    CLoadPicThread* m_pLoadPicThread = nullptr;
    QTimer* m_pPicTimer = nullptr;
    CPreviewPlayDlg* m_pPreviewDlg = nullptr;
    int m_nAnimation = 0;
    int m_nShownDevice = -1;
    QList<uint> m_listGroupLsh;
    QMap<uint, QList<tagChannelSnapshot>> m_mapPendingPics;
    CDevinfoMoreWidget* m_pDevinfoMoreWidget = nullptr;
    QList<QMetaObject::Connection> m_modelConnections;
};
