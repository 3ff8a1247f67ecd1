#pragma once
// Things drawn over video: lines and rectangles in the OpenGL context of a play window
// (CDrawWithOpenGL), the same operations with a QPainter on a raster picture (CDrawWithPainter,
// for the raster video path and platforms without OpenGL), the movable on-screen-display text
// frame, and the small playback-speed window.
//
// Threads: GUI thread only; CDrawWithOpenGL inside the play window's drawing pass, with its GL
// context current.

#include <QFrame>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class QGridLayout;
class QLabel;
class QPainter;

namespace qKestrel {
// A widget point of a w x h surface in normalised coordinates: left -1, right 1, top 1, bottom -1.
// Single precision; w and h must be above zero.
QPointF WidgetToNormalised(const QPoint& point, int width, int height);
// The same in double precision for fractional widget points.
QPointF WidgetToNormalisedF(const QPointF& point, double width, double height);
}  // namespace qKestrel

// Draws with the legacy OpenGL pipeline of the current context: the colour and the line width are
// that context's state.
class CDrawWithOpenGL
{
public:
    void SetColor(int r, int g, int b);
    void SetLineWidth(int width);
    void DrawLine(QPoint p1, QPoint p2, int width, int height);
    // Points already normalised, taken as they are.
    void DrawLine(QPointF p1, QPointF p2);
    // The outline: a closed loop through (x1, y1), (x2, y1), (x2, y2), (x1, y2).
    void DrawRect(QPoint p1, QPoint p2, int width, int height);
    void DrawRectF(QPointF p1, QPointF p2, float width, float height);
    void DrawSolidRect(QPoint p1, QPoint p2, int width, int height);

    bool m_bSetLineWidth = false;

private:
    // Lines are 1 pixel wide until a width is set.
    void EnsureLineWidth();
};

// CDrawWithOpenGL's operations on a QPainter whose device is the picture of the given size:
// widget coordinates go through the same normalised space, then onto the picture.
class CDrawWithPainter
{
public:
    CDrawWithPainter(QPainter* painter, const QSize& target);
    // The painter comes from begin at the first drawing operation (nothing asked: nothing drawn).
    CDrawWithPainter(std::function<QPainter*()> begin, const QSize& target);

    void SetColor(int r, int g, int b);
    void SetLineWidth(int width);
    void DrawLine(QPoint p1, QPoint p2, int width, int height);
    void DrawLine(QPointF p1, QPointF p2);
    void DrawRect(QPoint p1, QPoint p2, int width, int height);
    void DrawRectF(QPointF p1, QPointF p2, float width, float height);
    void DrawSolidRect(QPoint p1, QPoint p2, int width, int height);

    // A normalised point on the picture.
    QPointF ToTarget(const QPointF& normalised) const;

    bool m_bSetLineWidth = false;

private:
    void StrokePolygon(const QPointF* points, int count, bool closed);
    QPainter* Painter();

    QPainter* m_pPainter;
    std::function<QPainter*()> m_begin;
    QSize m_target;
    QColor m_colour;
    int m_nLineWidth = 1;
};

// A movable one-line text frame of the camera preview's OSD. A window of its own (tool tip), so
// positions and its border are in screen coordinates.
class CTextFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CTextFrame(QWidget* parent = nullptr);

    void SetNumber(int number) { m_nNumber = number; }
    void SetShowText(const QString& text);
    QString GetShowText() const { return m_strText; }
    static QFont GetTextFont();
    // Both corners inclusive.
    void SetBorder(QPoint topLeft, QPoint bottomRight) { m_rectBorder = QRect(topLeft, bottomRight); }
    QRect Border() const { return m_rectBorder; }
    void SetMaxWidth(int width) { setMaximumWidth(width); }
    QLabel* TextLabel() const { return m_pTextLabel; }

    // The position the release correction gives for a frame at pos: inside the border on both axes.
    QPoint CorrectedPosition(const QPoint& pos) const;

signals:
    void SignalMousePressed();
    void SignalMouseRelease(int number, QPoint pos);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLabel* m_pTextLabel = nullptr;
    bool m_bPressed = false;
    QPoint m_pointPress;
    QRect m_rectBorder;
    int m_nNumber = -1;
    QString m_strText;
};

namespace KestrelUiForMac {
class Ui_CSpeedLabelUi
{
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* m_pLabel = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
}  // namespace KestrelUiForMac

// The small window in which the live-view play window shows the playback speed.
class CSpeedLabel : public QWidget
{
    Q_OBJECT

public:
    explicit CSpeedLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);
    QLabel* Label() const { return m_form.m_pLabel; }

private:
    KestrelUiForMac::Ui_CSpeedLabelUi m_form;
};
