/*
 * Fills the frame with one video surface, without margins, and turns Qt's enter and leave events
 * into signals. Every event still goes on to the base class, so its own handling is kept.
 */
#include "PreviewPlayFrame.h"

#include <QEvent>
#include <QGridLayout>

#include "VideoSurface.h"

CPreviewPlayFrame::CPreviewPlayFrame(QWidget* parent) : CBasePreviewPlayFrame(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pVideoSurface = new CVideoSurface(this);
    m_pVideoSurface->setObjectName(QStringLiteral("m_pVideoSurface"));
    layout->addWidget(m_pVideoSurface);
}

bool CPreviewPlayFrame::event(QEvent* event)
{
    if (event->type() == QEvent::Enter)
    {
        emit MouseEnterSig();
    }
    else if (event->type() == QEvent::Leave)
    {
        emit MouseLeaveSig();
    }
    return CBasePreviewPlayFrame::event(event);
}
