#pragma once
// The title strip of a remote playback window: the window label with the group and camera shown
// and the state word (cut with an ellipsis, the tool tip carrying the whole title), the picture's
// time and the speed.
//
// Threads: GUI thread only (every method and member); no lock.

#include <QString>

class CElidedLabel;
class QLabel;
class QWidget;

class CPlaybackWndTitle
{
public:
    // Makes the three labels, children of owner; the speed shows with its first text.
    void Create(QWidget* owner);
    // Lays the strip out along a window of that width, inset by margin, titleHeight high.
    void Layout(int width, int margin, int titleHeight);
    // Puts the speed at the strip's right end again (the bottom bar came up).
    void PlaceSpeed(int width, int margin, int titleHeight);

    // The window label ("Window n"), shown alone until a camera is set.
    void SetWindowLabel(const QString& label);
    const QString& WindowLabel() const { return m_strWndTitle; }
    void SetCamera(const QString& group, const QString& camera);
    // No camera and no state word any more.
    void ClearCamera();
    void SetStateText(const QString& text) { m_strStateText = text; }
    const QString& StateText() const { return m_strStateText; }
    // The label, the group and the camera, as the window's dialogs name it.
    QString WindowCamera() const;
    // Shows the title of the label, the camera and the state word.
    void UpdateTitleName();

    // The picture time t (seconds since 1970), or none.
    void ShowTime(long t);
    void ResetTime();
    long ShownTime() const { return m_tShownTime; }
    void ShowSpeed(const QString& text);

    QString TitleText() const;
    QString TimeText() const;
    QString SpeedText() const;

private:
    QString m_strWndTitle;
    QString m_strGroupName;
    QString m_strStreamName;
    QString m_strStateText;
    CElidedLabel* m_pTitlelabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    // The picture time m_pTimeLabel shows (seconds since 1970), -1 while it shows none.
    long m_tShownTime = -1;
    QLabel* m_pSpeedLabel = nullptr;
};
