#pragma once
// The value of a slider shown beside it: its level name where it has levels, else the number. It
// stands right of the given widget (the slider or its end button) in the grid or box layout that
// holds that widget, follows every change and is shown and hidden with the slider.
//
// Threads: GUI thread only.

#include <QLabel>

class CSlider;

class CSliderValueLabel : public QLabel
{
    Q_OBJECT

public:
    CSliderValueLabel(CSlider* slider, QWidget* after);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowValue(int value);

    CSlider* m_pSlider = nullptr;
};
