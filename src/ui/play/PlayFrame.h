#pragma once
// The frames the playback windows are built on. CBasePlayFrame is a bordered frame around one
// video surface, whose handle the window hands to the player; its border tells whether it is
// selected. CPlayerFrame adds a bottom banner (a CPlayWndBottom made a frameless window of its
// own so that it can float over the video) that it places over the bottom edge when the mouse
// enters and hides when the mouse leaves. The program never shows play tool bars
// (IsShowPlayWndToolsBar), so placing the banner does not put it on screen; its buttons hold the
// state the derived windows set and read.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QPoint>

class CPlayWndBottom;
class CPlayWndGroup;
class CVideoSurface;

class CBasePlayFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CBasePlayFrame(QWidget* parent = nullptr);

    // 1 selected (yellow border), 0 not selected (black border), other values a bare selector.
    // The frame's object name must be set first. Returns -1.
    int SetBorderColor(int state);
    // The handle of the video surface: the window the player draws into.
    void* GetPlayWndId() const;
    CVideoSurface* VideoSurface() const { return m_pVideoSurface; }

protected:
    // The frame's own border, which the surface and the banner keep free.
    int m_nLeftInset = 1;
    int m_nTopInset = 1;
    // Sized by the derived window in its own resize handling.
    CVideoSurface* m_pVideoSurface = nullptr;
};

class CPlayerFrame : public CBasePlayFrame
{
    Q_OBJECT

public:
    explicit CPlayerFrame(QWidget* parent = nullptr);
    ~CPlayerFrame() override;

    // Shows or hides the banner's time slider (hidden at construction).
    void SetShowSlider(bool show);
    QObject* getBottomCtrolBanner() const;
    CPlayWndBottom* BottomBanner() const { return m_pBottomBanner; }
    // Takes effect at the next resize or mouse enter.
    void SetBottomHeight(int height) { m_nBottomHeight = height; }
    int BottomHeight() const { return m_nBottomHeight; }
    // The show flag and the program-wide tool-bar switch.
    bool IsShowBottom() const;
    // Whether the point (frame coordinates) lies on the border or outside.
    bool IsOutBorder(QPoint p) const;

    // Hooks of the derived windows, called when the banner is placed and when it is hidden.
    virtual void ShowEvent() {}
    virtual void HideEvent() {}

    // The selection group the frame belongs to and its index there, set by the group; the
    // event-search windows take the index in their own SetId.
    void SetPlayWndGroup(CPlayWndGroup* group) { m_pPlayWndGroup = group; }
    CPlayWndGroup* PlayWndGroup() const { return m_pPlayWndGroup; }
    virtual void SetId(int id) { m_nId = id; }
    int Id() const { return m_nId; }

    // Whether mouse entry places the banner; the derived windows write it.
    bool m_bShowBottom = true;

signals:
    void SignalShow();
    void SignalHide();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether the cursor is strictly inside the frame's border.
    bool IsCursorInside() const;
    void HideBanner();

    CPlayWndBottom* m_pBottomBanner = nullptr;
    int m_nBottomHeight = 28;
    CPlayWndGroup* m_pPlayWndGroup = nullptr;
    int m_nId = -1;
};
