#pragma once
// The settings view's preview pane: plays one camera at CIF size (352 wide, 288 or 240 lines) into
// its own video surface and draws over the picture what the view edits, by draw mode: 0 nothing,
// 1 the motion grid (CMotionAreaHandler), 2 the tampering area, 3 the privacy areas, 4 the OSD text
// frames. The preview object is the pane's own (its CPreviewStreamMgr); it is started and stopped
// only through the pane's worker (StreamConfigPreviewThread), created at the first StartPreview,
// whose outcomes arrive queued and go out again as SingalPreviewStarted, SingalPreviewFailed and
// SignalPreviewStopped. The view writes and reads the drawing data (the public arrays below)
// directly, on the GUI thread.
//
// The surface (a child covering the pane, its mouse events taken as the pane's) keeps Qt's updates
// on while video plays, with its idle background on: when the preview stops, by the worker or
// otherwise, it shows the idle look again instead of the last picture. A start or failure that the
// worker reports after OnClose is dropped (a stop is told whenever it comes).
//
// Modes 2 and 3 edit and draw m_areaRects through CAreaRectEditor. Mode 4 places the OSD text
// frames, tool-tip windows of their own, in screen coordinates: this works under xcb and
// offscreen, not under Wayland, where a client cannot place its windows. The drawing pass writes
// the time text of slot 9 and emits SignalGetTimeOK, connected queued, so the frames are moved
// after the paint, never inside it.
//
// Threads: GUI thread only. The draw callback runs in the surface's drawing pass on the GUI thread
// (with the surface's CVideoDrawContext), so the areas, texts and the suspend flag need no lock;
// the motion handler still guards its cells for a port that draws elsewhere.

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <cstdint>

#include "AreaRectEditor.h"
#include "Handle.h"
#include "PreviewStream.h"
#include "Stream.h"

class CMotionAreaHandler;
class CPreviewStreamMgr;
class CTextFrame;
class CVideoSurface;
class QTimer;
class StreamConfigPreviewThread;
struct CVideoDrawContext;

class CStreamPreviewWnd : public QFrame
{
    Q_OBJECT

public:
    enum DrawModeType
    {
        DRAW_NONE = 0,
        DRAW_MOTION = 1,
        DRAW_TAMPER = 2,
        DRAW_PRIVACY = 3,
        DRAW_OSD = 4,
    };

    static constexpr int kPreviewWidth = 352;
    static constexpr int kPalHeight = 288;
    static constexpr int kNtscHeight = 240;
    static constexpr int kGridColumns = 22;
    static constexpr int kPalRows = 18;
    static constexpr int kNtscRows = 15;
    static constexpr int kAreaCount = kGridColumns * kPalRows;  // 396
    static constexpr int kOsdCount = 10;
    static constexpr int kOsdTextBytes = 44;
    // Play-state check while a preview runs.
    static constexpr int kCheckIntervalMs = 3000;

    explicit CStreamPreviewWnd(QWidget* parent = nullptr);
    ~CStreamPreviewWnd() override;

    // Asks the worker to start the camera in this pane (the worker is made on the first call);
    // always true: the outcome comes as SingalPreviewStarted or SingalPreviewFailed.
    bool StartPreview(Kestrel::CHandle<Kestrel::CStream>& stream);
    // Asks the worker to stop; nothing without a preview object or a worker. Always true.
    bool StopPreview();
    // The preview object exists and plays a stream.
    bool IsPreviewing() const;
    // Nonzero: 352 x 240 with 15 grid rows; zero: 352 x 288 with 18 rows. Clears every cell.
    void SetPreviewSize(int ntsc);
    // Stores the mode, shows or hides the OSD frames for it and registers the draw callback with
    // the preview; false when no preview plays (the mode is kept all the same).
    bool SetRegisterDrawFun(DrawModeType mode);

    // The OSD text frames (mode 4).
    void BeginDrawOSD();
    void ShowOSDDlg();
    void EndDrawOSD();
    // Display flag of OSD frame index (0 to 9; others ignored); shows or hides nothing by itself.
    void SetRectDisplay(int index, bool show);

    void SetMotionCellInfo(const QVector<bool>& cells);
    void GetMotionCellInfo(QVector<bool>& cells) const;
    void SetAllMotionCellEnable(bool enable);

    // Ends the worker (a running preview stopped first) and releases the preview object.
    void OnClose();

    // The draw callback's body: the overlay of the current mode through the context's drawer.
    void DrawRectWithOpenGL(const CVideoDrawContext& context);

    DrawModeType DrawMode() const { return m_nDrawMode; }
    int PreviewWidth() const { return m_nPreviewWidth; }
    int PreviewHeight() const { return m_nPreviewHeight; }
    CVideoSurface* VideoSurface() const { return m_pSurface; }
    CMotionAreaHandler* MotionHandler() const { return m_pMotionHandler; }
    StreamConfigPreviewThread* PreviewThread() const { return m_pPreviewThread; }
    bool OsdDisplay(int index) const;
    // The OSD frame of slot index once the first BeginDrawOSD made it, else null.
    CTextFrame* OsdFrame(int index) const;
    bool OsdSuspended() const { return m_bOsdSuspended; }
    const CAreaRectEditor& AreaEditor() const { return m_areaEditor; }

    // The pane's preview object; null after OnClose.
    Kestrel::CPreviewStream* m_pPreviewStream = nullptr;
    // Areas of modes 2 and 3 in pane pixels (0 to 3 privacy masks, 0 the tampering area); all
    // zero at first. A slot is valid when left < right and top < bottom.
    QRect m_areaRects[kAreaCount];
    int m_nSelectedArea = -1;
    // OSD frame positions (top-left used) and texts in the device code page, not zero-terminated
    // necessarily; frame 8 the name, frame 9 the date and time.
    QRect m_osdRects[kOsdCount];
    char m_osdTexts[kOsdCount][kOsdTextBytes] = {};
    // Whether the mouse edits the drawing.
    bool m_bEditEnabled = true;

signals:
    void SingalPreviewStarted();
    void SignalPreviewStopped();
    void SingalPreviewFailed();
    void SignalGetTimeOK();

public slots:
    void CheckPlayState();
    void OnPreviewStarted();
    void OnPreviewStopped();
    void OnPreviewFailed();
    void OnUpdatePreviewState(Kestrel::CPreviewStream::StateType state, uint key);
    void OnGetTimeOK();
    void OnOSDMousePressed();
    void OnOSDMouseRelease(int number, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class MouseStep
    {
        Press,
        Move,
        Release,
    };
    void DispatchMouse(MouseStep step, const QPoint& pos);
    void DispatchArea(MouseStep step, const QPoint& pos);
    CAreaRectEditor::Frame AreaFrame() const;
    void WriteTimeText();
    void RefreshSurface();
    static void DrawFun(int port, void* context, intptr_t user);

    CPreviewStreamMgr* m_pPreviewMgr = nullptr;
    CVideoSurface* m_pSurface = nullptr;
    QTimer* m_pCheckTimer = nullptr;
    StreamConfigPreviewThread* m_pPreviewThread = nullptr;
    CTextFrame* m_pOsdFrames[kOsdCount] = {};
    bool m_bOsdDisplay[kOsdCount] = {};
    bool m_bOsdSuspended = false;
    DrawModeType m_nDrawMode = DRAW_NONE;
    CMotionAreaHandler* m_pMotionHandler = nullptr;
    int m_nPreviewWidth = kPreviewWidth;
    int m_nPreviewHeight = kPalHeight;
    CAreaRectEditor m_areaEditor{m_areaRects, kAreaCount, m_nSelectedArea};
};
