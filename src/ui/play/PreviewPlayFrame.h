#pragma once
// The frame of the single-camera preview: a preview frame base whose whole area is one video
// surface, and which tells when the mouse enters and leaves it.
//
// Threads: GUI thread only.

#include "BasePreviewPlayFrame.h"

class CVideoSurface;

class CPreviewPlayFrame : public CBasePreviewPlayFrame
{
    Q_OBJECT

public:
    explicit CPreviewPlayFrame(QWidget* parent = nullptr);

    CVideoSurface* VideoSurface() const { return m_pVideoSurface; }

signals:
    void MouseEnterSig();
    void MouseLeaveSig();

protected:
    bool event(QEvent* event) override;

private:
    CVideoSurface* m_pVideoSurface = nullptr;
};
