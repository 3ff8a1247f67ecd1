#pragma once
// The camera state dialog: for one camera entry, the last ten samples of its channel's recording,
// signal and hardware state, bit rate and connection counts, one sample every ten seconds, newest
// first. Shown and hidden by its owner, never rebuilt; closing (button or Escape), another camera and
// a camera or device that went stop the sampling and empty the table.
//
// Threads: GUI thread only; the device query runs synchronously in the timer slot.

#include <QString>

#include "BaseDialog.h"
#include "Handle.h"
#include "Stream.h"
#include "ui_CStreamStateClass.h"

class QKeyEvent;
class QTimer;
struct NET_KX_CHANNELSTATE_V30;

class CStreamStateWnd : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 10000;

    explicit CStreamStateWnd(QWidget* parent = nullptr);
    ~CStreamStateWnd() override;

    void SetHStream(const Kestrel::CHandle<Kestrel::CStream>& stream);
    // False with no camera, when the first sample failed or when the camera or its device went.
    bool StartUpdate();
    // The last error of the camera's device, split in halves; both 0 when it went.
    void GetLastError(unsigned& module, unsigned& code) const;

    bool IsUpdating() const;
    // The text shown for a bit rate in bits per second.
    static QString BitRateText(unsigned bitRate);

public slots:
    void ClickedCloseBtn();
    void UpdateStreamState();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Throws CHandleException when the entry or its device went.
    static bool GetChannelState(const Kestrel::CHandle<Kestrel::CStream>& stream, NET_KX_CHANNELSTATE_V30& state);
    void InsertData(const NET_KX_CHANNELSTATE_V30& state);
    void ClearStreamInfo();
    void StopAndClear();

    KestrelUiForMac::Ui_CStreamStateClass m_form;
    Kestrel::CHandle<Kestrel::CStream> m_hStream;
    int m_nMaxRows = 10;
    QTimer* m_pRefreshTimer = nullptr;
};
