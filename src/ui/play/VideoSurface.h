#pragma once
// The widget that shows a player's video: the surface the play windows hand to the core by its
// handle. It registers as the player's video sink under that handle (its native window, taken once
// at construction: its ancestors become native too, their siblings do not) and shows the newest
// picture of the feed the player attaches. One display-rate timer of the GUI thread takes the
// newest picture of every visible surface. With an OpenGL context on a hardware renderer the
// picture's planes are uploaded as textures and converted in a shader; otherwise (the offscreen platform, no context,
// or a software rasteriser such as Mesa's llvmpipe, where drawing a picture costs many times its decoding) the surface
// draws the RGB picture the player's raster path made at the surface's size. On X11 that picture is made in memory the
// X server reads, and the surface puts it into its window without a copy (see VideoSurfaceX11.h); elsewhere, and while
// a notice shows, it is drawn through Qt's backing store. After each drawing the port's draw callback runs with a
// CVideoDrawContext (on X11 the picture is composed with what the callback draws before it goes to the window).
//
// The idle background stands in for switching Qt's updates off while video plays: with it on, a
// surface whose feed went away forgets its last picture and shows the idle look; with it off the
// last picture stays until the next one. Pictures of an attached feed always show.
//
// Threads: AttachFeed and DetachFeed come from the player's callers (any thread, inside the
// player's registry lock) and only store or clear the feed under m_feedMutex; everything else runs
// on the GUI thread. m_feedMutex guards m_feed only.

#include <QFrame>
#include <QImage>

#include <cstdint>
#include <memory>
#include <mutex>

#include "PlayKitSink.h"

class CDrawWithPainter;
class CVideoGlView;
class CX11Presenter;
class QLabel;

class CVideoSurface : public QFrame, public PlayKit::IVideoSink
{
    Q_OBJECT

public:
    explicit CVideoSurface(QWidget* parent = nullptr);
    ~CVideoSurface() override;

    // The handle the player knows this surface by (for PlayKit_Play and the core's starts).
    void* Handle() const { return m_hSurface; }
    // Whether the surface draws with OpenGL (decided once per process: a context can be made).
    bool IsOpenGL() const { return m_pGlView != nullptr; }

    void SetIdleBackground(bool on);
    bool IdleBackground() const { return m_bIdleBackground; }
    // Without a feed: drops the picture shown, whatever the idle background (a start that was
    // refused after the stream before it stopped shows no picture of that stream).
    void ForgetPicture();

    // A state told over the picture, which it dims (a lost stream); an empty text takes it away.
    void SetNotice(const QString& text);
    QString Notice() const;

    // The picture shown now (null when idle).
    PlayKit::PicturePtr CurrentPicture() const { return m_picture; }
    // Pictures of the attached feed replaced before the surface took them; 0 without a feed.
    uint64_t DroppedPictures() const;
    // Pictures the surface has taken from its feeds to show, since it was made (GUI thread).
    uint64_t TakenPictures() const { return m_nTakenPictures; }
    bool HasFeed() const;
    // The feed the player plays into this surface now; null when none.
    PlayKit::FeedPtr Feed() const;

    void AttachFeed(const PlayKit::FeedPtr& feed) override;
    void DetachFeed(const PlayKit::FeedPtr& feed) override;

    // One display tick: takes the newest picture of the feed, if there is a new one. The shared
    // timer calls it for every visible surface; tests may call it directly.
    void Pull();

    // Draws the current picture and the port's overlay with a painter onto a size x size target
    // (the raster path's drawing; also what the GL view falls back on for grabs).
    void PaintRaster(QPainter& painter, const QSize& size);
    // Whether the raster path puts its pictures straight into the window (X shared memory) now.
    bool DrawsToWindow() const { return m_bToWindow; }

    // Whether the surfaces of this process draw with OpenGL (asked once): a context can be made
    // current and its renderer is not a software rasteriser (unless that is allowed).
    static bool OpenGLAvailable();
    // The renderer the check saw ("vendor renderer"; the check runs if it has not); empty without a
    // context.
    static QString OpenGLRenderer();
    // Whether a GL_RENDERER string names a software rasteriser.
    static bool IsSoftwareRenderer(const QString& renderer);
    // Lets the surfaces draw with OpenGL on a software rasteriser too (tests and benchmarks of the
    // OpenGL path under Xvfb); takes effect only before the first check.
    static void AllowSoftwareOpenGL(bool allowed);

    // None: the raster path paints through Qt's backing store, or into the window itself.
    QPaintEngine* paintEngine() const override { return nullptr; }

signals:
    // The pictures taken from the feed are of another size than before (or the first one came).
    void PictureSizeChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void KeepOpaque();
    WId CreateNativeWindow();
    // What the surface asks of its feed: RGB at its size while it shows (raster path), and whether it
    // shows.
    void AskOfFeed(const PlayKit::FeedPtr& feed);
    void Redraw();
    void PaintPicture(QPainter& painter, const QSize& size);
    void DrawOverlay(CDrawWithPainter& drawer, const QSize& size);
    void PaintToWindow();
    void SetToWindow(bool on);

    void* m_hSurface = nullptr;
    CVideoGlView* m_pGlView = nullptr;
    QLabel* m_pNotice = nullptr;  // made on the first notice
    bool m_bIdleBackground = true;
    bool m_bShown = false;  // between a show and a hide event: only then are RGB pictures asked for
    PlayKit::PicturePtr m_picture;
    uint64_t m_nTakenPictures = 0;
    PlayKit::FeedPtr m_pulledFrom;  // the feed m_picture came from (GUI thread)
    std::unique_ptr<PlayKit::CScaler> m_pScaler;
    QImage m_frame;                         // the raster target when the picture's RGB is not of the surface's size
    std::unique_ptr<CX11Presenter> m_pX11;  // X11 only
    bool m_bToWindow = false;               // painting on screen through m_pX11

    mutable std::mutex m_feedMutex;
    PlayKit::FeedPtr m_feed;  // guarded by m_feedMutex
};
