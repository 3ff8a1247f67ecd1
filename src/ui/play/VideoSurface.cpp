#include "VideoSurface.h"

#include <QGuiApplication>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <vector>

#include "UiPalette.h"
#include "VideoDrawContext.h"
#include "VideoOverlay.h"
#include "VideoSurfaceGl.h"
#include "VideoSurfaceX11.h"

namespace {
// The one display-rate timer of the GUI thread: it runs while any surface is visible and pulls the
// newest picture of each.
class CDisplayClock : public QObject
{
public:
    static CDisplayClock& Instance()
    {
        static CDisplayClock* clock = new CDisplayClock(QCoreApplication::instance());
        return *clock;
    }

    void Add(CVideoSurface* surface)
    {
        if (std::find(m_surfaces.begin(), m_surfaces.end(), surface) == m_surfaces.end())
        {
            m_surfaces.push_back(surface);
        }
        if (!m_timer.isActive())
        {
            m_timer.start(IntervalMs());
        }
    }

    void Remove(CVideoSurface* surface)
    {
        m_surfaces.erase(std::remove(m_surfaces.begin(), m_surfaces.end(), surface), m_surfaces.end());
        if (m_surfaces.empty())
        {
            m_timer.stop();
        }
    }

private:
    explicit CDisplayClock(QObject* parent) : QObject(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // A pull may repaint, and a repaint may hide a surface: walk a copy.
            const std::vector<CVideoSurface*> surfaces = m_surfaces;
            for (CVideoSurface* surface : surfaces)
            {
                if (std::find(m_surfaces.begin(), m_surfaces.end(), surface) != m_surfaces.end())
                {
                    surface->Pull();
                }
            }
        });
    }

    static int IntervalMs()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal rate = screen != nullptr ? screen->refreshRate() : 60.0;
        return std::clamp(int(1000.0 / std::max<qreal>(rate, 1.0)), 10, 40);
    }

    QTimer m_timer;
    std::vector<CVideoSurface*> m_surfaces;
};
std::atomic<bool> g_softwareOpenGL{false};
QString g_renderer;  // written once, inside the check's static initialisation
}  // namespace

bool CVideoSurface::OpenGLAvailable()
{
    static const bool available = [] {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        {
            return false;
        }
        QOpenGLContext context;
        if (!context.create())
        {
            return false;
        }
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface))
        {
            return false;
        }
        QOpenGLFunctions* gl = context.functions();
        const auto text = [gl](GLenum name) {
            const GLubyte* value = gl->glGetString(name);
            return value != nullptr ? QString::fromLatin1(reinterpret_cast<const char*>(value)) : QString();
        };
        const QString renderer = text(GL_RENDERER);
        g_renderer = (text(GL_VENDOR) + QLatin1Char(' ') + renderer).trimmed();
        context.doneCurrent();
        return !IsSoftwareRenderer(renderer) || g_softwareOpenGL.load();
    }();
    return available;
}

QString CVideoSurface::OpenGLRenderer()
{
    OpenGLAvailable();
    return g_renderer;
}

bool CVideoSurface::IsSoftwareRenderer(const QString& renderer)
{
    static const char* const kSoftware[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"};
    const QString name = renderer.toLower();
    for (const char* software : kSoftware)
    {
        if (name.contains(QLatin1String(software)))
        {
            return true;
        }
    }
    return false;
}

void CVideoSurface::AllowSoftwareOpenGL(bool allowed)
{
    g_softwareOpenGL.store(allowed);
}

CVideoSurface::CVideoSurface(QWidget* parent) : QFrame(parent)
{
    KeepOpaque();
    if (OpenGLAvailable())
    {
        m_pGlView = new CVideoGlView(this);
        m_pGlView->setGeometry(rect());
    }
    else
    {
        m_pScaler = std::make_unique<PlayKit::CScaler>();
    }
    m_hSurface = reinterpret_cast<void*>(CreateNativeWindow());
    if (m_pGlView == nullptr && devicePixelRatioF() == 1.0)
    {
        m_pX11 = CX11Presenter::Make(static_cast<unsigned long>(winId()));
        SetToWindow(true);
    }
    PlayKit::RegisterVideoSink(m_hSurface, this);
}

WId CVideoSurface::CreateNativeWindow()
{
    // The surface's native window makes its ancestors native too (they hold the GL view, so they
    // take OpenGL windows), but no longer their siblings: those would be raster windows, which a
    // top level composed with OpenGL cannot flush. Set for the process, before the first one.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    return winId();
}

CVideoSurface::~CVideoSurface()
{
    CDisplayClock::Instance().Remove(this);
    // After this returns the player calls nothing more on the surface.
    PlayKit::UnregisterVideoSink(m_hSurface);
}

void CVideoSurface::AttachFeed(const PlayKit::FeedPtr& feed)
{
    std::lock_guard<std::mutex> lock(m_feedMutex);
    m_feed = feed;
}

void CVideoSurface::DetachFeed(const PlayKit::FeedPtr& feed)
{
    std::lock_guard<std::mutex> lock(m_feedMutex);
    if (m_feed == feed)
    {
        m_feed.reset();
    }
}

PlayKit::FeedPtr CVideoSurface::Feed() const
{
    std::lock_guard<std::mutex> lock(m_feedMutex);
    return m_feed;
}

bool CVideoSurface::HasFeed() const
{
    return Feed() != nullptr;
}

uint64_t CVideoSurface::DroppedPictures() const
{
    const PlayKit::FeedPtr feed = Feed();
    return feed ? feed->Dropped() : 0;
}

void CVideoSurface::SetIdleBackground(bool on)
{
    if (m_bIdleBackground == on)
    {
        return;
    }
    m_bIdleBackground = on;
    if (on && !HasFeed() && m_picture)
    {
        m_picture.reset();
        Redraw();
    }
}

void CVideoSurface::ForgetPicture()
{
    if (!HasFeed() && m_picture)
    {
        m_picture.reset();
        Redraw();
    }
}

void CVideoSurface::SetNotice(const QString& text)
{
    if (text.isEmpty())
    {
        if (m_pNotice != nullptr && !m_pNotice->isHidden())
        {
            m_pNotice->hide();
            m_pNotice->clear();
            SetToWindow(true);
            Redraw();
        }
        return;
    }
    // The label is a widget over the picture: both go through the backing store meanwhile.
    SetToWindow(false);
    if (m_pNotice == nullptr)
    {
        m_pNotice = new QLabel(this);
        m_pNotice->setObjectName(QStringLiteral("videoSurfaceNotice"));
        m_pNotice->setAlignment(Qt::AlignCenter);
        m_pNotice->setWordWrap(true);
        // The raster path dims the picture itself (PaintRaster); over the GL view the label does.
        m_pNotice->setAutoFillBackground(m_pGlView != nullptr);
        QPalette palette = m_pNotice->palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 0, 150));
        palette.setColor(QPalette::WindowText, Qt::white);
        m_pNotice->setPalette(palette);
        m_pNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_pNotice->setText(text);
    m_pNotice->setGeometry(rect());
    m_pNotice->raise();
    m_pNotice->show();
    Redraw();
}

QString CVideoSurface::Notice() const
{
    return m_pNotice != nullptr && !m_pNotice->isHidden() ? m_pNotice->text() : QString();
}

void CVideoSurface::AskOfFeed(const PlayKit::FeedPtr& feed)
{
    if (!feed)
    {
        return;
    }
    // A hidden surface asks for no RGB picture: decoding goes on, converting stops until it shows.
    if (m_pGlView == nullptr)
    {
        const QSize wanted = m_bShown ? size() : QSize();
        feed->SetRgbBuffers(m_pX11 && !wanted.isEmpty() ? m_pX11->Buffers(wanted) : nullptr);
        feed->SetRgbSize(wanted.width(), wanted.height());
    }
    // Hidden, the stream may come in batches; shown again, the batch ends at once.
    feed->SetShown(m_bShown);
}

void CVideoSurface::Pull()
{
    if (m_pX11)
    {
        m_pX11->Collect();
    }
    const PlayKit::FeedPtr feed = Feed();
    if (feed != m_pulledFrom)
    {
        m_pulledFrom = feed;
        AskOfFeed(feed);
        if (!feed && m_bIdleBackground && m_picture)
        {
            m_picture.reset();
            Redraw();
        }
    }
    if (!feed)
    {
        return;
    }
    PlayKit::PicturePtr picture = feed->TakeNewest();
    if (picture)
    {
        const bool resized =
            !m_picture || m_picture->Width() != picture->Width() || m_picture->Height() != picture->Height();
        m_picture = std::move(picture);
        ++m_nTakenPictures;
        Redraw();
        if (resized)
        {
            emit PictureSizeChanged();
        }
    }
}

void CVideoSurface::Redraw()
{
    if (m_pGlView != nullptr)
    {
        m_pGlView->update();
    }
    else
    {
        update();
    }
}

void CVideoSurface::PaintRaster(QPainter& painter, const QSize& size)
{
    PaintPicture(painter, size);
    if (m_picture)
    {
        CDrawWithPainter drawer(&painter, size);
        DrawOverlay(drawer, size);
    }
}

void CVideoSurface::PaintPicture(QPainter& painter, const QSize& size)
{
    const QRect target(QPoint(0, 0), size);
    if (!m_picture)
    {
        painter.fillRect(target, m_bIdleBackground ? QColor(qKestrel::Palette::kBarDark) : QColor(Qt::black));
        return;
    }
    const PlayKit::CPicture& picture = *m_picture;
    const PlayKit::RgbImagePtr& rgb = picture.Rgb();
    if (rgb && rgb->Width() == size.width() && rgb->Height() == size.height())
    {
        // The decoding thread already made it at this size: draw it as it is.
        const QImage made(rgb->Data(), rgb->Width(), rgb->Height(), rgb->Stride(), QImage::Format_RGB32);
        painter.drawImage(0, 0, made);
    }
    else
    {
        if (m_frame.size() != size)
        {
            m_frame = QImage(size, QImage::Format_RGB32);
        }
        if (!m_pScaler)
        {
            m_pScaler = std::make_unique<PlayKit::CScaler>();
        }
        if (m_pScaler->ToRgb32(picture, size.width(), size.height(), m_frame.bits(), int(m_frame.bytesPerLine())))
        {
            painter.drawImage(0, 0, m_frame);
        }
        else
        {
            painter.fillRect(target, Qt::black);
        }
    }
    if (m_pNotice != nullptr && !m_pNotice->isHidden())
    {
        painter.fillRect(target, QColor(0, 0, 0, 150));  // a state told over the picture
    }
}

void CVideoSurface::DrawOverlay(CDrawWithPainter& drawer, const QSize& size)
{
    const PlayKit::FeedPtr feed = Feed();
    if (feed)
    {
        CVideoDrawContext context;
        context.pPainter = &drawer;
        context.nWidth = size.width();
        context.nHeight = size.height();
        feed->NotifyDrawn(&context);
    }
}

void CVideoSurface::PaintToWindow()
{
    if (static_cast<unsigned long>(internalWinId()) != m_pX11->WindowId())
    {
        SetToWindow(false);  // a new native window: through the backing store from now on
        return;
    }
    const QSize area = size();
    const PlayKit::RgbImagePtr rgb = m_picture ? m_picture->Rgb() : nullptr;
    if (rgb && rgb->Width() == area.width() && rgb->Height() == area.height() && m_pX11->Owns(rgb))
    {
        // The picture goes to the window as the decoding thread made it, unless the draw callback
        // draws over it: then both are composed first.
        QPainter composer;
        CDrawWithPainter drawer(
            [&]() -> QPainter* {
                QImage* target = m_pX11->Composer(area);
                if (target == nullptr || !composer.begin(target))
                {
                    return nullptr;
                }
                composer.drawImage(
                    0, 0, QImage(rgb->Data(), rgb->Width(), rgb->Height(), rgb->Stride(), QImage::Format_RGB32));
                return &composer;
            },
            area);
        DrawOverlay(drawer, area);
        if (composer.isActive())
        {
            composer.end();
            m_pX11->PutComposed();
        }
        else
        {
            m_pX11->Put(rgb);
        }
        return;
    }
    QImage* target = m_pX11->Composer(area);
    if (target == nullptr)
    {
        SetToWindow(false);  // through the backing store from now on
        return;
    }
    if (m_picture && (m_pNotice == nullptr || m_pNotice->isHidden()))
    {
        // A picture without RGB of this size (a dewarped view, a resize) is scaled straight into the
        // composing buffer; RGB of this size in other memory is copied there.
        if (!m_pScaler)
        {
            m_pScaler = std::make_unique<PlayKit::CScaler>();
        }
        if (m_pScaler->ToRgb32(*m_picture, area.width(), area.height(), target->bits(), int(target->bytesPerLine())))
        {
            QPainter painter(target);
            CDrawWithPainter drawer(&painter, area);
            DrawOverlay(drawer, area);
            painter.end();
            m_pX11->PutComposed();
            return;
        }
    }
    {
        QPainter painter(target);
        PaintRaster(painter, area);
    }
    m_pX11->PutComposed();
}

void CVideoSurface::SetToWindow(bool on)
{
    const bool toWindow = on && m_pX11 != nullptr;
    if (toWindow != m_bToWindow)
    {
        m_bToWindow = toWindow;
        setAttribute(Qt::WA_PaintOnScreen, toWindow);
        update();
    }
}

void CVideoSurface::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_pGlView != nullptr)
    {
        return;
    }
    if (width() <= 0 || height() <= 0)
    {
        return;
    }
    // A grab or render paints into its own device, not into the window.
    QPoint offset;
    if (m_bToWindow && redirected(&offset) == nullptr && sharedPainter() == nullptr)
    {
        PaintToWindow();
        return;
    }
    QPainter painter(this);
    PaintRaster(painter, size());
}

void CVideoSurface::KeepOpaque()
{
    // The picture covers every pixel: nothing is painted under it, and no repaint of the surface
    // repaints the widgets behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

bool CVideoSurface::event(QEvent* event)
{
    const bool handled = QFrame::event(event);
    // A style sheet's polish clears the opaque mark.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
    {
        KeepOpaque();
    }
    return handled;
}

void CVideoSurface::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (m_pGlView != nullptr)
    {
        m_pGlView->setGeometry(rect());
    }
    if (m_pNotice != nullptr)
    {
        m_pNotice->setGeometry(rect());
    }
    AskOfFeed(Feed());
}

void CVideoSurface::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    m_bShown = true;
    AskOfFeed(Feed());
    CDisplayClock::Instance().Add(this);
}

void CVideoSurface::hideEvent(QHideEvent* event)
{
    CDisplayClock::Instance().Remove(this);
    QFrame::hideEvent(event);
    m_bShown = false;  // also when the window is minimised (a spontaneous hide)
    AskOfFeed(Feed());
}
