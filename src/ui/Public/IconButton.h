#pragma once
// A button that paints only its pixmap, centred, and can fade it in and out.
//
// Threads: GUI thread only.

#include <QPixmap>
#include <QPushButton>

class CIconButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(float iconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool autoHide READ HasAutoHide WRITE SetAutoHide)
    Q_PROPERTY(QPixmap pixmap READ GetPixmap WRITE SetPixmap)

public:
    static constexpr int kFadeDurationMs = 160;

    explicit CIconButton(QWidget* parent = nullptr);

    void SetPixmap(const QPixmap& pixmap);
    QPixmap GetPixmap() const { return m_pixmap; }
    void SetIconOpacity(float opacity);
    float GetIconOpacity() const { return m_fIconOpacity; }
    // The opacity counts only while auto-hide is on.
    void SetAutoHide(bool autoHide) { m_bAutoHide = autoHide; }
    bool HasAutoHide() const { return m_bAutoHide; }
    // Fades the opacity to 1 or 0; the button itself stays shown.
    void AnimateShow(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fIconOpacity = 1.0f;
    bool m_bAutoHide = false;
    QPixmap m_pixmap;
};
