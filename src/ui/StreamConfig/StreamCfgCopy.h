#pragma once
// The "Copy to" dialog of the settings view: the other cameras of the current camera's group that
// the current user may configure (right 5), each a check row with the camera-entry key as its data.
// Zero channels are listed only for the Connection page's kind. The choice is read back as keys, so
// cameras that moved in the group meanwhile still get what was chosen.
//
// Threads: GUI thread only; created, run modally and destroyed by the view's slot.

#include <QModelIndex>
#include <QVector>

#include <cstdint>

#include "BaseDialog.h"
#include "ui_StreamCfgCopyDlg.h"

class QAbstractItemModel;

class StreamCfgCopy : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kWidth = 402;
    static constexpr int kHeight = 412;

    explicit StreamCfgCopy(QWidget* parent = nullptr);
    ~StreamCfgCopy() override;

    // Lists the cameras under the group index of the model (the shared group model), all but the
    // camera at currentRow; nothing when the model, the index or the row is not valid.
    void AddCamerasToTable(QAbstractItemModel* model, const QModelIndex& groupIndex, int currentRow, int kind);
    // The keys of the ticked rows, in table order.
    QVector<uint32_t> GetSelectedCameraKeys() const;

    KestrelUiForMac::Ui_StreamCfgCopyDlg& Form() { return m_form; }

public slots:
    void SlotSettings();

private:
    KestrelUiForMac::Ui_StreamCfgCopyDlg m_form;
};
