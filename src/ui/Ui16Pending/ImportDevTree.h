/*
 * An empty frame with a device tree's interface: the methods ignore their arguments or only test
 * them for null, and none of them emits the signals.
 */
#pragma once
// Temporary stand-in.
#include <QFrame>
#include <QList>

#include "Channel.h"
#include "Device.h"
#include "Handle.h"

class DeviceModel;

class CImportDevTree : public QFrame
{
    Q_OBJECT

public:
    explicit CImportDevTree(QWidget* parent = nullptr) : QFrame(parent) {}
    int SetModel(DeviceModel*) { return 0; }
    bool ShowDeviceAllOrOnlyOne(int) { return true; }
    void UpdateStatus() {}
    void UpdateOneDevice(Kestrel::CHandle<Kestrel::CDevice>) {}
    // True means only that the pointer is non-null; the list is not touched, so it keeps whatever
    // the caller had in it.
    bool GetSelPicHChannel(QList<Kestrel::CHandle<Kestrel::CChannel>>* channels) { return channels != nullptr; }
    void SetPicListFolded(bool) {}
    void StopAll() {}

signals:
    void SignalDeviceTreeModify(uint lsh);
    void SignalDeviceTreeRemove(uint lsh);
    void SignalDeviceTreeFresh(uint lsh);
    void SignalDeviceTreeImport(uint lsh);
    void SignalDeviceTreeConfig(uint lsh);
    void SignalPicSigleClicked();
    void SignalMoveToNextChannel();
};
