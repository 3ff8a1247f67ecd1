/*
 * Turns mouse positions into slider values and, where names are set, snaps them to evenly spaced
 * level values. In CSlider a press records the starting value and the part that was hit, moves
 * drag the handle freely, and the release snaps to the nearest level and reports changes. Level
 * values are computed from the range on each use, so they follow a changed range. CIntervalSlider
 * joins a CVideoSlider and a CIntervalLabel: the label's name count sets the steps, and releasing
 * the slider snaps to one and signals its index. Both use NearestLevelIndex for the choice.
 */
#include "Slider.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QTextOption>
#include <QVBoxLayout>

#include "ToolTip.h"

// For levels 0, 16, 32: v = 7 gives index 0 (7 < 9), v = 8 is a tie and gives 1, and v = 40 lies
// above them all, compares 24 with -8 and gives 2.
int NearestLevelIndex(const QVector<int>& levels, int v)
{
    if (levels.isEmpty())
    {
        return -1;
    }
    if (levels.size() == 1)
    {
        return 0;
    }
    // Stays at the last index when no level is above v, so a v past the end still has a pair to
    // compare.
    int upper = int(levels.size()) - 1;
    for (int i = 0; i < levels.size(); ++i)
    {
        if (levels.at(i) > v)
        {
            upper = i;
            break;
        }
    }
    // v lies below the first level, so there is no lower neighbour to index.
    if (upper == 0)
    {
        return 0;
    }
    const int lower = upper - 1;
    return (v - levels.at(lower) < levels.at(upper) - v) ? lower : upper;
}

// ---- CSlider ----

CSlider::CSlider(QWidget* parent) : QSlider(Qt::Vertical, parent) {}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

void CSlider::SetTickStrings(const QStringList& strings)
{
    // TicksBelow makes the style reserve room beside the groove; the names themselves are drawn in
    // paintEvent.
    setTickPosition(QSlider::TicksBelow);
    m_listTickStrings = strings;
}

// Spreads the names evenly over the range, with both ends exact. Multiplying before dividing keeps
// the rounding loss below one unit: 0 to 100 with four names gives 0, 33, 66, 100. Fewer than two
// names give an empty list, which also avoids a division by zero.
QVector<int> CSlider::LevelValues() const
{
    QVector<int> values;
    const int count = int(m_listTickStrings.size());
    if (count < 2)
    {
        return values;
    }
    for (int i = 0; i < count; ++i)
    {
        values.append(minimum() + (i * (maximum() - minimum())) / (count - 1));
    }
    return values;
}

int CSlider::GetValueByLevel(int level) const
{
    const QVector<int> values = LevelValues();
    // Without levels, a level of 0 or more gives the maximum.
    if (level < 0 || values.isEmpty())
    {
        return level < 0 ? minimum() : maximum();
    }
    if (level >= values.size())
    {
        return maximum();
    }
    return values.at(level);
}

int CSlider::GetNearValue(int value) const
{
    const QVector<int> values = LevelValues();
    const int index = NearestLevelIndex(values, value);
    return index < 0 ? value : values.at(index);
}

int CSlider::GetLevelByValue(int value) const
{
    // Needs an exact match, so callers pass a value already snapped by GetNearValue. If a narrow
    // range gives two levels the same value, the first index is returned.
    return int(LevelValues().indexOf(value));
}

QString CSlider::GetLevelText(int value) const
{
    if (m_listTickStrings.size() >= 3)
    {
        // Three or more names guarantee a level list of the same length, so the index is valid for
        // the names too.
        const int index = NearestLevelIndex(LevelValues(), value);
        return m_listTickStrings.at(index);
    }
    return QString::number(value);
}

int CSlider::GetPick(const QPoint& point) const
{
    return orientation() == Qt::Horizontal ? point.x() : point.y();
}

// pos is the left or top edge of the handle, not the pointer; callers first subtract the pointer's
// offset within the handle. The travel is the groove less the handle's length: a 111 pixel groove
// at 0 with an 11 pixel handle has a span of 100, so over a range of 0 to 100, pos 50 gives 50.
// sliderValueFromPosition clamps positions beyond the ends, and upsideDown puts the maximum at the
// top of an ordinary vertical slider.
int CSlider::PixelPosToRangeValue(int pos) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    int start = 0;
    int span = 0;
    if (orientation() == Qt::Horizontal)
    {
        start = groove.x();
        span = groove.width() - handle.width();
    }
    else
    {
        start = groove.y();
        span = groove.height() - handle.height();
    }
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pos - start, span, opt.upsideDown);
}

// Puts press state, names and display flags back to their defaults; range, value and tick position
// stay as they are.
void CSlider::InitSlider()
{
    m_pressedControl = QStyle::SC_None;
    m_nClickOffset = 0;
    m_listTickStrings.clear();
    m_bShowTicks = false;
    m_bShowToolTip = false;
    m_nValueAtPress = -1;
    m_bPressRecorded = false;
}

void CSlider::OnSetLevel(int level)
{
    if (m_listTickStrings.size() < 3)
    {
        return;
    }
    const int value = GetNearValue(GetValueByLevel(level));
    if (value == this->value())
    {
        return;
    }
    // Sent before the position moves, so a directly connected listener that reads value() still
    // gets the old one.
    emit SignalLevelChanged(level);
    setSliderPosition(value);
}

void CSlider::ShowTip(const QPoint& globalPos, const QString& text)
{
    CToolTip::showText(globalPos, text, this);
}

void CSlider::mousePressEvent(QMouseEvent* event)
{
    // Refused when there is no range to move in or another button is already held: buttons()
    // includes the button just pressed, so the XOR leaves only the others.
    if (maximum() == minimum() || (event->buttons() ^ event->button()) != Qt::NoButton)
    {
        event->ignore();
        return;
    }
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const int pageButtons = style()->styleHint(QStyle::SH_Slider_PageSetButtons, &opt, this);
    if ((event->button() & pageButtons) == 0)
    {
        event->ignore();
        return;
    }
    // Recorded before anything moves, because the release compares against it to decide whether to
    // signal.
    m_nValueAtPress = value();
    m_bPressRecorded = true;
    m_pressedControl = style()->hitTestComplexControl(QStyle::CC_Slider, &opt, event->pos(), this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    if (m_pressedControl == QStyle::SC_SliderGroove)
    {
        // The offset to the handle's centre is taken off so that the handle lands centred under
        // the pointer.
        const QPoint centre = handle.center() - handle.topLeft();
        int v = PixelPosToRangeValue(GetPick(event->pos() - centre));
        QString text;
        if (m_listTickStrings.size() >= 3)
        {
            v = GetNearValue(v);
            if (v != value())
            {
                // v is one of the level values here, so the level is not -1 and can index the
                // names.
                const int level = GetLevelByValue(v);
                emit SignalLevelChanged(level);
                text = m_listTickStrings.at(level);
            }
        }
        else
        {
            text = QString::number(v);
        }
        setSliderPosition(v);
        if (m_bShowToolTip)
        {
            ShowTip(event->globalPosition().toPoint(), text);
        }
    }
    else if (m_pressedControl == QStyle::SC_SliderHandle)
    {
        // Ends any page-step repeat so that it cannot move the handle during the drag.
        setRepeatAction(QAbstractSlider::SliderNoAction, 500, 50);
        // Keeps where the handle was gripped, so that it does not jump to the pointer when the
        // drag starts.
        m_nClickOffset = GetPick(event->pos() - handle.topLeft());
        update(handle);
        setSliderDown(true);
    }
    event->accept();
}

void CSlider::mouseMoveEvent(QMouseEvent* event)
{
    // Only a press on the handle starts a drag; a press on the groove has already moved the
    // slider.
    if (m_pressedControl != QStyle::SC_SliderHandle)
    {
        event->ignore();
        return;
    }
    event->accept();
    const int v = PixelPosToRangeValue(GetPick(event->pos()) - m_nClickOffset);
    // The value runs freely during the drag while the tip names the nearest level; snapping waits
    // for the release.
    setSliderPosition(v);
    if (m_bShowToolTip)
    {
        CToolTip::HideTipImmediately();
        ShowTip(event->globalPosition().toPoint(), GetLevelText(v));
    }
}

void CSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release that ends a recorded press reports a change.
    if (m_bPressRecorded && value() != m_nValueAtPress)
    {
        emit SignalSliderChangedReleased(value());
    }
    if (m_pressedControl == QStyle::SC_None || event->buttons() != Qt::NoButton)
    {
        event->ignore();
        m_nValueAtPress = -1;
        m_bPressRecorded = false;
        return;
    }
    event->accept();
    // Copied because the member is cleared first, yet the released part still has to be handled
    // and repainted.
    const QStyle::SubControl pressed = m_pressedControl;
    m_pressedControl = QStyle::SC_None;
    if (pressed == QStyle::SC_SliderHandle)
    {
        // Released before the snap, so the snapping move is not reported as a drag through
        // sliderMoved.
        setSliderDown(false);
        if (m_listTickStrings.size() >= 3)
        {
            const int v = PixelPosToRangeValue(GetPick(event->pos()) - m_nClickOffset);
            const int snapped = GetNearValue(v);
            // Compared with the value at the press, so dragging away and back to the same level
            // value sends no level change.
            if (snapped != m_nValueAtPress)
            {
                emit SignalLevelChanged(GetLevelByValue(snapped));
            }
            setSliderPosition(snapped);
        }
    }
    if (m_bShowToolTip)
    {
        ShowTip(event->globalPosition().toPoint(), GetLevelText(value()));
    }
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = pressed;
    update(style()->subControlRect(QStyle::CC_Slider, &opt, pressed, this));
    m_nValueAtPress = -1;
    m_bPressRecorded = false;
}

void CSlider::enterEvent(QEnterEvent* event)
{
    if (m_bShowToolTip)
    {
        ShowTip(QCursor::pos(), GetLevelText(value()));
    }
    QSlider::enterEvent(event);
}

void CSlider::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const int count = int(m_listTickStrings.size());
    // The names are painted before the slider, so the handle stays on top where they overlap.
    if (count >= 3 && m_bShowTicks)
    {
        painter.save();
        painter.setPen(QColor(119, 119, 119));
        const QRect g = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        if (orientation() == Qt::Horizontal)
        {
            // Whole-pixel steps can fall short of the far end (200 / 6 = 33, and six steps make
            // 198), so the last name is aligned to the groove's right edge instead.
            const int step = g.width() / (count - 1);
            for (int i = 0; i < count; ++i)
            {
                const QString& text = m_listTickStrings.at(i);
                QRect r = painter.boundingRect(QRect(g.left() + i * step, g.bottom(), 0, 0), Qt::AlignLeft, text);
                if (i == 0)
                {
                    r.translate(2, 0);
                }
                else if (i == count - 1)
                {
                    r.moveRight(g.right());
                    r.translate(-4, 0);
                }
                else
                {
                    r.moveCenter(QPoint(g.left() + i * step - 1, r.center().y()));
                }
                painter.drawText(QRectF(r), text, QTextOption());
            }
        }
        else
        {
            const int step = g.height() / (count - 1);
            for (int k = 0; k < count; ++k)
            {
                // Takes the names backwards, from top to bottom: with three names on a 100 pixel
                // groove, k = 0 puts name 2 at 100 pixels above the bottom and k = 2 puts name 0
                // at the bottom.
                const QString& text = m_listTickStrings.at(count - 1 - k);
                QRect r = painter.boundingRect(QRect(g.right(), g.bottom() - (count - 1 - k) * step, 0, 0),
                                               Qt::AlignLeft, text);
                if (k == count - 1)
                {
                    r.moveBottom(g.bottom());
                }
                else if (k != 0)
                {
                    r.moveCenter(QPoint(g.right(), r.center().y()));
                }
                painter.drawText(QRectF(r), text, QTextOption());
            }
        }
        painter.restore();
    }
    // Leaves out SC_SliderTickmarks, so the style draws no tick lines among the names.
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (m_pressedControl != QStyle::SC_None)
    {
        opt.activeSubControls = m_pressedControl;
        opt.state |= QStyle::State_Sunken;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
}

// ---- CVideoSlider ----

CVideoSlider::CVideoSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::NoTicks);
}

bool CVideoSlider::event(QEvent* event)
{
    if (!m_bMouseRespond)
    {
        // Returning false before QSlider sees the event leaves it unhandled, so Qt offers it to
        // the parent. Other events, such as painting and keys, still reach the slider.
        switch (event->type())
        {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                return false;
            default:
                break;
        }
    }
    return QSlider::event(event);
}

void CVideoSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    // Sent after the base class has finished the release, and also when the value did not change.
    emit SliderRelease();
}

// ---- CIntervalLabel ----

CIntervalLabel::CIntervalLabel(QWidget* parent) : QLabel(parent) {}

void CIntervalLabel::SetTickLabel(const QStringList& labels)
{
    // Fewer than two names are refused and the old ones stay, since the spacing is divided by the
    // count less one.
    if (labels.size() >= 2)
    {
        m_listLabels = labels;
        update();
    }
}

void CIntervalLabel::paintEvent(QPaintEvent* event)
{
    (void)event;
    const int count = int(m_listLabels.size());
    if (count < 2)
    {
        return;
    }
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int w = width();
    const int h = height();
    for (int i = 0; i < count; ++i)
    {
        const QString& text = m_listLabels.at(i);
        QRect r = metrics.boundingRect(QRect(), Qt::AlignLeft, text);
        if (i == 0)
        {
            // The end names sit flush with the edges; centred on their positions, half of each
            // would be cut off.
            r = QRect(0, 0, r.width(), h);
        }
        else if (i == count - 1)
        {
            r.moveRight(w - 1);
            r.moveTop(0);
        }
        else if (i == 1)
        {
            r.moveCenter(QPoint(w * 1 / (count - 1) + 2, h / 2));
        }
        else
        {
            // With seven names on 600 pixels, name 3 is centred at 300.
            r.moveCenter(QPoint(w * i / (count - 1), h / 2));
        }
        painter.drawText(r, Qt::AlignTop, text);
    }
}

// ---- CIntervalSlider ----

CIntervalSlider::CIntervalSlider(QWidget* parent) : QFrame(parent)
{
    setMaximumSize(16777215, 46);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("pGridLayout"));
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    auto* column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("pVLayout"));
    m_pSlider = new CVideoSlider(this);
    m_pSlider->setObjectName(QStringLiteral("m_pSlider"));
    // With the seven names below, 0 to 96 puts the steps exactly 16 apart.
    m_pSlider->setRange(0, 96);
    m_pSlider->setTickPosition(QSlider::NoTicks);
    m_pSlider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal{height:4px; margin:2px 0; border-radius:2px; border-left:0px solid #999999; "
        "background:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(50, 50, 50, 255), "
        "stop:0.2 rgba(88, 88, 88, 255), stop:0.21 rgba(118, 118, 118, 255), stop:0.8 rgba(118, 118, 118, 255), "
        "stop:0.81 rgba(88, 88, 88, 255), stop:1 rgba(50, 50, 50, 255));}"
        "QSlider::handle:horizontal{width:11px; margin:-1px 0; border-radius:5px; border:0px solid #A4A4A4; "
        "background:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 255, 255, 255), "
        "stop:1 rgba(122, 122, 122, 255));}"));
    m_pLabel = new CIntervalLabel(this);
    m_pLabel->setObjectName(QStringLiteral("m_pLabel"));
    m_pLabel->SetTickLabel(QStringList{QStringLiteral("1/8x"), QStringLiteral("1/4x"), QStringLiteral("1/2x"),
                                       QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("4x"),
                                       QStringLiteral("8x")});
    m_pLabel->setStyleSheet(QStringLiteral("QLabel#m_pLabel{border:transparent;}"));
    column->addWidget(m_pSlider);
    column->addWidget(m_pLabel);
    grid->addLayout(column, 0, 0);
    connect(m_pSlider, &CVideoSlider::SliderRelease, this, &CIntervalSlider::OnSliderReleased);
    m_pSlider->setValue(0);
}

void CIntervalSlider::OnSliderReleased()
{
    const int count = m_pLabel->GetTickCount();
    if (count < 2)
    {
        return;
    }
    QVector<int> steps;
    const int min = m_pSlider->minimum();
    const int max = m_pSlider->maximum();
    for (int i = 0; i < count; ++i)
    {
        // Uses the same even spacing as the names. A value of 40 is as far from 32 as from 48 and
        // goes up to 48, step 3 ("1x"); 39 goes back to 32, step 2.
        steps.append(min + (i * (max - min)) / (count - 1));
    }
    const int index = NearestLevelIndex(steps, m_pSlider->value());
    m_pSlider->setValue(steps.at(index));
    // Sent on each release, even when the step is the one already chosen.
    emit SetMultiple(index);
}

void CIntervalSlider::Reset()
{
    // The middle, 48 for 0 to 96, is step 3. setValue does not raise SliderRelease, so SetMultiple
    // stays silent.
    m_pSlider->setValue((m_pSlider->minimum() + m_pSlider->maximum()) / 2);
}
