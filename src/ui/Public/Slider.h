#pragma once
// Slider widgets: a slider that snaps to named levels and shows its value in a tool tip, the
// player's position slider, and the playback-speed selector of seven steps from "1/8x" to "8x".
//
// Threads: GUI thread only.

#include <QFrame>
#include <QLabel>
#include <QSlider>
#include <QStringList>
#include <QStyle>
#include <QVector>

// The index of the level value nearest to v: the first level above v and the one before it (the
// last two when none is above); the lower one when v is closer to it, else the upper (a tie goes
// up). Levels are ascending; -1 for an empty list.
int NearestLevelIndex(const QVector<int>& levels, int v);

class CSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CSlider(QWidget* parent = nullptr);
    CSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetShowTicks(bool show) { m_bShowTicks = show; }
    void SetShowToolTip(bool show) { m_bShowToolTip = show; }
    // Level names; levels exist with three or more.
    void SetTickStrings(const QStringList& strings);

    // Level < 0 gives the minimum, level >= N the maximum.
    int GetValueByLevel(int level) const;
    // The nearest level value; the value itself with fewer than two levels.
    int GetNearValue(int value) const;
    // The level whose value is exactly this, else -1.
    int GetLevelByValue(int value) const;
    // The level name nearest to the value (three or more levels), else the number.
    QString GetLevelText(int value) const;
    int GetPick(const QPoint& point) const;
    int PixelPosToRangeValue(int pos) const;
    void InitSlider();

    QStyle::SubControl PressedControl() const { return m_pressedControl; }
    int ValueAtPress() const { return m_bPressRecorded ? m_nValueAtPress : -1; }

signals:
    void SignalLevelChanged(int level);
    void SignalSliderChangedReleased(int value);

public slots:
    void OnSetLevel(int level);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<int> LevelValues() const;
    void ShowTip(const QPoint& globalPos, const QString& text);

    QStyle::SubControl m_pressedControl = QStyle::SC_None;
    int m_nClickOffset = 0;
    QStringList m_listTickStrings;
    bool m_bShowTicks = false;
    bool m_bShowToolTip = false;
    int m_nValueAtPress = -1;
    // A press was accepted and its release has not come yet (value at press is valid).
    bool m_bPressRecorded = false;
};

// The player's position slider: signals every release and can be told to leave the mouse to its
// parent.
class CVideoSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CVideoSlider(QWidget* parent = nullptr);

    void setMouseRespond(bool respond) { m_bMouseRespond = respond; }

signals:
    void SliderRelease();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_bMouseRespond = true;
};

// The names under the speed selector's slider.
class CIntervalLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CIntervalLabel(QWidget* parent = nullptr);

    // Taken only with at least two strings.
    void SetTickLabel(const QStringList& labels);
    int GetTickCount() const { return int(m_listLabels.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_listLabels;
};

class CIntervalSlider : public QFrame
{
    Q_OBJECT

public:
    explicit CIntervalSlider(QWidget* parent = nullptr);

    // Back to the "1x" step without a signal.
    void Reset();
    CVideoSlider* Slider() const { return m_pSlider; }
    CIntervalLabel* Label() const { return m_pLabel; }

signals:
    void SetMultiple(int step);

public slots:
    void OnSliderReleased();

private:
    CVideoSlider* m_pSlider = nullptr;
    CIntervalLabel* m_pLabel = nullptr;
};
