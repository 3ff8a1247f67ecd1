#pragma once
// The modal "Fisheye Expansion" window of a live or remote playback window: the source's picture
// dewarped into sub-views, the mounting and expansion-mode panel, the on-screen-display line, the
// play controls mirrored from the source and, for playback, a one-row time bar. It plays nothing
// itself: it works on the source's player port and reaches the source only by names (invoked
// methods, child object names, properties), so it needs nothing of the source's class.
//
// Threads: GUI thread only.

#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <ctime>
#include <memory>

#include "BaseDialog.h"
#include "PlayWndSeams.h"

class CutModeWidget;
class QToolButton;
class ViewController;

namespace KestrelUiForMac {
class Ui_FishEyeDialog;
}
namespace qKestrel {
class CPlaybackRemoteEvent;
}

class FishEyeDialog : public CBaseDialog, public IFishEyeDialog
{
    Q_OBJECT

public:
    FishEyeDialog(QWidget* parent, bool playback);
    ~FishEyeDialog() override;

    QDialog* Dialog() override { return this; }
    void setControlObject(const QString& kind, QWidget* bar, QWidget* wnd) override;
    void setFishEyeMainPort(int port, int userId, unsigned int channelLSH, int channelNo) override;
    void startFishEye() override;

    CutModeWidget* panel() const { return m_pCutModeWidget; }
    ViewController* viewController() const { return m_pViewController; }

    // Calls by name on an object; a null string, -1 or nothing when it lacks the method.
    static QString callStrMetaFunction(const QString& name, QObject* object);
    static int callIntMetaFunction(const QString& name, QObject* object);
    static bool callBoolMetaFunction(const QString& name, QObject* object);
    static void callVoidMetaFunction(const QString& name, QObject* object);

public slots:
    void OnPlaybackRemoteEvent(qKestrel::CPlaybackRemoteEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onFullScreen();
    void onControlBtnClicked(QToolButton* button);
    void onOSDTime();
    void onSetClick(int row, time_t time);
    void onBtnHideCutWidgetClick();
    void OnMaxBtnClicked(bool maximised);
    void OnVolumeChanged(int volume);
    void OnOpenVoice(bool open);

private:
    bool IsPlaybackSource() const;
    void changeOnBtnClick(bool init, const QString& name, QToolButton* button);
    void changeVol(bool init);
    void PrepareTimeBar();
    QToolButton* SourceButton(QObject* owner, const QString& name) const;
    void SetVolumeIcon(bool open);

    KestrelUiForMac::Ui_FishEyeDialog* m_ui;
    int m_mainPort = -1;
    int m_loginId = -1;
    unsigned int m_channelId = 0xFFFFF;
    unsigned int m_channelNo = 0;
    ViewController* m_pViewController = nullptr;
    CutModeWidget* m_pCutModeWidget = nullptr;
    QPointer<QObject> m_pToolBar;
    QPointer<QObject> m_pWindow;
    QTimer m_osdTimer;
    QPoint m_savedPos;
    bool m_playback;
    bool m_acceptEvents = true;
};

// Registers the dialog as the play windows' fisheye dialog maker.
void RegisterFishEyeDialog();
