/*
 * Draws a video surface's current picture with OpenGL: its three planes become one texture each,
 * and a fragment shader turns them into RGB. A paint fetches the picture from the surface, uploads
 * it only when it is not the one already in the textures, draws it as one quad, and then lets the
 * feed's draw callback paint over it. Textures and program belong to the widget's context, so
 * initializeGL makes them anew for each context and they are released with it current.
 */
#include "VideoSurfaceGl.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>

#include "UiPalette.h"
#include "VideoDrawContext.h"
#include "VideoOverlay.h"
#include "VideoSurface.h"

namespace {
const char* const kVertexShader = R"(
attribute vec2 position;
attribute vec2 texCoord;
varying vec2 vTexCoord;
void main()
{
    vTexCoord = texCoord;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

// Limited-range BT.601, as the encoder of the cameras writes it.
const char* const kFragmentShader = R"(
varying vec2 vTexCoord;
uniform sampler2D planeY;
uniform sampler2D planeU;
uniform sampler2D planeV;
void main()
{
    float y = 1.1644 * (texture2D(planeY, vTexCoord).r - 0.0627);
    float u = texture2D(planeU, vTexCoord).r - 0.5;
    float v = texture2D(planeV, vTexCoord).r - 0.5;
    gl_FragColor = vec4(clamp(vec3(y + 1.5960 * v, y - 0.3918 * u - 0.8130 * v, y + 2.0172 * u), 0.0, 1.0), 1.0);
}
)";

// The colour's own alpha is ignored: the view is cleared opaque.
void ClearTo(QOpenGLFunctions& gl, QRgb colour)
{
    gl.glClearColor(qRed(colour) / 255.0f, qGreen(colour) / 255.0f, qBlue(colour) / 255.0f, 1.0f);
    gl.glClear(GL_COLOR_BUFFER_BIT);
}
}  // namespace

CVideoGlView::CVideoGlView(CVideoSurface* surface) : QOpenGLWidget(surface), m_pSurface(surface)
{
    // Mouse and keys belong to the surface and the window around it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

CVideoGlView::~CVideoGlView()
{
    // Without a valid context nothing was created, and there is none to make current for the
    // deletes.
    if (isValid())
    {
        makeCurrent();
        ReleaseGl();
        doneCurrent();
    }
}

void CVideoGlView::ReleaseGl()
{
    // The three names are generated together, so the first one tells for all.
    if (m_textures[0] != 0)
    {
        glDeleteTextures(3, m_textures);
        m_textures[0] = m_textures[1] = m_textures[2] = 0;
    }
    m_pProgram.reset();
    m_uploaded.reset();
}

void CVideoGlView::initializeGL()
{
    initializeOpenGLFunctions();
    // A context made again (the widget moved to another window) starts from nothing.
    m_textures[0] = m_textures[1] = m_textures[2] = 0;
    // New textures hold no pixels; forgetting the uploaded picture makes the next paint upload it
    // again.
    m_uploaded.reset();
    m_pProgram = std::make_unique<QOpenGLShaderProgram>();
    m_pProgram->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    m_pProgram->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    // Locations take effect only at link time, so they are bound before it; DrawPicture uses the
    // same 0 and 1.
    m_pProgram->bindAttributeLocation("position", 0);
    m_pProgram->bindAttributeLocation("texCoord", 1);
    if (!m_pProgram->link())
    {
        // Without a program paintGL just clears the view, and the texture names stay 0.
        m_pProgram.reset();
        return;
    }
    glGenTextures(3, m_textures);
    for (GLuint texture : m_textures)
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        // There are no mipmaps, which the default minifying filter would need before the texture
        // could be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void CVideoGlView::Upload(const PlayKit::CPicture& picture)
{
    // Rows are bytes of any width; the default alignment of 4 would misread strides that are not
    // multiples of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < 3; ++i)
    {
        // Chroma planes are half size, rounded up: a 1921x1081 picture has 961x541 ones.
        const int w = i == 0 ? picture.Width() : (picture.Width() + 1) / 2;
        const int h = i == 0 ? picture.Height() : (picture.Height() + 1) / 2;
        glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.Stride(i));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, w, h, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, picture.Plane(i));
    }
    // Unpack settings outlive this call, so the defaults go back for later uploads in the context.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void CVideoGlView::DrawPicture(const PlayKit::CPicture& picture)
{
    // The display region in texture coordinates (the whole picture when none is set).
    PLAYKIT_RECT region = picture.Region();
    if (region.right <= region.left || region.bottom <= region.top)
    {
        region = PLAYKIT_RECT{0, 0, picture.Width(), picture.Height()};
    }
    // For example, a region from 480 to 1440 in a 1920 wide picture gives 0.25 and 0.75.
    const GLfloat u0 = GLfloat(region.left) / picture.Width();
    const GLfloat u1 = GLfloat(region.right) / picture.Width();
    const GLfloat v0 = GLfloat(region.top) / picture.Height();
    const GLfloat v1 = GLfloat(region.bottom) / picture.Height();
    // Triangle strip order: top left, top right, bottom left, bottom right. The first uploaded row
    // lies at texture coordinate 0, so v0 goes with y = 1 to keep the picture upright.
    const GLfloat positions[] = {-1, 1, 1, 1, -1, -1, 1, -1};
    const GLfloat texCoords[] = {u0, v0, u1, v0, u0, v1, u1, v1};

    m_pProgram->bind();
    for (int i = 0; i < 3; ++i)
    {
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, m_textures[i]);
    }
    // Samplers take texture unit numbers, not texture names.
    m_pProgram->setUniformValue("planeY", 0);
    m_pProgram->setUniformValue("planeU", 1);
    m_pProgram->setUniformValue("planeV", 2);
    m_pProgram->enableAttributeArray(0);
    m_pProgram->enableAttributeArray(1);
    m_pProgram->setAttributeArray(0, positions, 2);
    m_pProgram->setAttributeArray(1, texCoords, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    m_pProgram->disableAttributeArray(0);
    m_pProgram->disableAttributeArray(1);
    // Counting down leaves unit 0 active, the one Upload binds on without selecting it.
    for (int i = 2; i >= 0; --i)
    {
        glActiveTexture(GL_TEXTURE0 + i);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    m_pProgram->release();
}

void CVideoGlView::paintGL()
{
    const PlayKit::PicturePtr picture = m_pSurface->CurrentPicture();
    if (!picture || !m_pProgram)
    {
        // The idle colour needs both no picture and the idle background on; a picture that cannot
        // be drawn gives black.
        ClearTo(*this, m_pSurface->IdleBackground() && !picture ? qKestrel::Palette::kBarDark : 0xff000000);
        return;
    }
    if (m_uploaded != picture)
    {
        Upload(*picture);
        m_uploaded = picture;
    }
    ClearTo(*this, 0xff000000);
    DrawPicture(*picture);

    // A local copy, since another thread may detach the feed between the test and the call.
    const PlayKit::FeedPtr feed = m_pSurface->Feed();
    if (feed)
    {
        CDrawWithOpenGL drawer;
        CVideoDrawContext context;
        context.pOpenGL = &drawer;
        context.nWidth = width();
        context.nHeight = height();
        feed->NotifyDrawn(&context);
    }
}
