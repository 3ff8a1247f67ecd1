#pragma once
// The base of every main page (a tab of a page container window), the page types, and two
// helpers of window geometry: maximising a frameless window to the available screen area, and a
// widget that lifts itself out of its parent into full screen.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QRect>
#include <QWidget>

namespace qKestrel {
struct struFrameTypeData
{
    enum FrameType : int
    {
        FRAME_CONTROL_PANEL = 1,
        FRAME_MAIN_VIEW = 2,  // the first live view
        FRAME_EMAP = 3,
        FRAME_EVENT_SEARCH = 4,
        FRAME_PLAYBACK = 5,
        FRAME_IMPORT = 6,
        FRAME_LOCAL_LOG = 7,
        FRAME_USER = 8,
        FRAME_DEVICE = 9,
        FRAME_NVR = 10,
        FRAME_SMS = 11,
        FRAME_CAMERA_SETTING = 13,
        FRAME_SYSTEM_OPTION = 14,  // the system options dialog; no page
        FRAME_ALARM_EVENT = 15,
        FRAME_MAIN_VIEW2 = 16,
        FRAME_MAIN_VIEW3 = 17,
        FRAME_MAIN_VIEW4 = 18,
    };
};

// Types 2 and 16 to 18.
bool IsMainViewType(int type);
}  // namespace qKestrel

// A main page. Created once by the page store (which it joins on construction and leaves on
// destruction) and kept until exit; shown as a tab of at most one container window at a time.
class CBaseFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CBaseFrame(QWidget* parent = nullptr);
    ~CBaseFrame() override;

    virtual int GetType() = 0;
    // Just before the container inserts the page's tab.
    virtual void ShowInTab() {}
    // False keeps the tab open when the container would close it.
    virtual bool IsClose() { return true; }
    // False while the page runs previews or playbacks that a switch of user would stop.
    virtual bool IsEnableSwitch() { return true; }
    virtual void OnUpdateBeforeSwitchUser() {}
    virtual void OnUpdate() {}
    virtual void OnClose() {}
    virtual void StopWorking() {}

    // Whether the page stands as a tab in some container window (not Qt's visibility).
    void SetVisibled(bool visible) { m_bVisible = visible; }
    bool GetVisible() const { return m_bVisible; }

private:
    bool m_bVisible = false;
};

// Maximises a frameless window over the available area of its screen and restores it.
class CWidgetSizeFactory
{
public:
    void ShowMaximized(QWidget* w);
    bool IsMaximized(QWidget* w) const;
    void ShowNormal(QWidget* w);
    bool IsFullScreen(QWidget* w) const;
    void ShowFullScreen(QWidget* w);

    // The geometry saved by the last maximise or full screen (global); invalid before.
    QRect SavedGeometry() const { return m_rectNormal; }

private:
    static QRect GlobalRect(QWidget* w);
    static QRect AvailableRect(QWidget* w);

    QRect m_rectNormal;
};

// A widget that becomes a top-level full-screen window and drops back into its parent.
class CFullScreenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CFullScreenWidget(QWidget* parent = nullptr);

    void SetFullScreen(bool on);
    void EnterFullScreen() { SetFullScreen(true); }
    void ExitFullScreen() { SetFullScreen(false); }
    // The window-type bits (mask 0x13) taken at construction and on every entry.
    Qt::WindowFlags SavedTypeBits() const { return m_savedFlags; }

public slots:
    void OnChangeScreen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Qt::WindowFlags m_savedFlags;
};
