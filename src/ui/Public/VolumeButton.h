#pragma once
// The speaker button of the toolbars and players: a press opens a pop-up above it with a vertical
// volume slider (0 to 65535, the players' shared volume) and a sound on/off button. The button
// never changes sound itself; the owner connects its signals and reports the state back.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QIcon>
#include <QToolButton>

class QGridLayout;
class QSlider;

namespace KestrelUiForMac {
class Ui_CVolumeWidgetUi
{
public:
    QGridLayout* gridLayout = nullptr;
    QSlider* m_pVolumeSlider = nullptr;
    QToolButton* m_pVolumnBtn = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
}  // namespace KestrelUiForMac

class CVolumeWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CVolumeWidget(QWidget* parent = nullptr);
    ~CVolumeWidget() override;

    void SetIcon(const QIcon& icon);
    void SetVolumeSliderEnable(bool enable);
    void SetVolumeValue(int value);
    int GetVolumeValue() const;

    QSlider* VolumeSlider() const { return m_pForm->m_pVolumeSlider; }
    QToolButton* SoundButton() const { return m_pForm->m_pVolumnBtn; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    KestrelUiForMac::Ui_CVolumeWidgetUi* m_pForm;
};

class CVolumeButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CVolumeButton(QWidget* parent = nullptr);

    // The icon of the button and of the pop-up's sound button.
    void setIcon(const QIcon& icon);
    void SetPopupIcon(const QIcon& icon);
    // Sets the slider without SignalVolumeValueChanged.
    void SetVolumeValue(int value);
    int GetVolumeValue() const;
    // The owner's sound state; the slider is enabled only while sound is on.
    void SetVoiceOpened(bool opened);
    bool VoiceIsOpened() const { return m_bVoiceOpened; }

    CVolumeWidget* VolumeWidget() const { return m_pVolumeWidget; }
    // The pop-up above the button, with the current volume.
    void ShowVolumeWidget();

signals:
    void SignalVolumeValueChanged(int volume);
    void SignalVoiceOpened(bool open);

public slots:
    void OnVolumnBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CVolumeWidget* m_pVolumeWidget = nullptr;
    bool m_bVoiceOpened = false;
};
