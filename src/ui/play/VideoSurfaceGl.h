#pragma once
// The OpenGL drawing of a video surface: a child that fills its surface, uploads the YUV planes of
// the surface's current picture as three textures and converts them in a shader, showing the
// picture's display region, then runs the port's draw callback with CDrawWithOpenGL in its context.
//
// Threads: GUI thread only.

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <memory>

#include "PlayKitSink.h"

class CVideoSurface;
class QOpenGLShaderProgram;

class CVideoGlView : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit CVideoGlView(CVideoSurface* surface);
    ~CVideoGlView() override;

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void Upload(const PlayKit::CPicture& picture);
    void DrawPicture(const PlayKit::CPicture& picture);
    void ReleaseGl();

    CVideoSurface* m_pSurface;
    std::unique_ptr<QOpenGLShaderProgram> m_pProgram;
    GLuint m_textures[3] = {0, 0, 0};
    PlayKit::PicturePtr m_uploaded;  // the picture whose planes the textures hold
};
