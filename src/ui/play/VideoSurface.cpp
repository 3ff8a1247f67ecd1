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
            Redraw();
        }
        return;
    }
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

void CVideoSurface::AskRgbSize(const PlayKit::FeedPtr& feed)
{
    // A hidden surface asks for no RGB picture: decoding goes on, converting stops until it shows.
    if (m_pGlView == nullptr && feed)
    {
        feed->SetRgbSize(m_bShown ? width() : 0, m_bShown ? height() : 0);
    }
}

void CVideoSurface::Pull()
{
    const PlayKit::FeedPtr feed = Feed();
    if (feed != m_pulledFrom)
    {
        m_pulledFrom = feed;
        AskRgbSize(feed);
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
        m_picture = std::move(picture);
        Redraw();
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
    const PlayKit::FeedPtr feed = Feed();
    if (feed)
    {
        CDrawWithPainter drawer(&painter, size);
        CVideoDrawContext context;
        context.pPainter = &drawer;
        context.nWidth = size.width();
        context.nHeight = size.height();
        feed->NotifyDrawn(&context);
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
    AskRgbSize(Feed());
}

void CVideoSurface::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    m_bShown = true;
    AskRgbSize(Feed());
    CDisplayClock::Instance().Add(this);
}

void CVideoSurface::hideEvent(QHideEvent* event)
{
    CDisplayClock::Instance().Remove(this);
    QFrame::hideEvent(event);
    m_bShown = false;  // also when the window is minimised (a spontaneous hide)
    AskRgbSize(Feed());
}
