/*
 * Paints overlay shapes through two interchangeable back ends and provides two small text windows.
 * Both back ends turn widget points into the square from -1 to 1; the OpenGL one sends them on as
 * vertices, while the painter one maps them back onto its picture with ToTarget, so a shape keeps
 * its relative place at any picture size. Colour and line width must be set before the shapes that
 * use them. CTextFrame runs a press, move and release cycle: the press stores the grab point,
 * moves follow the mouse within the border, and the release corrects the position before
 * announcing it.
 */
#include "VideoOverlay.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QtGui/qopengl.h>

#include "UiFonts.h"

namespace {
// Both sheets select the label by object name, so they stop working if the name set in the
// CTextFrame constructor changes.
const char* const kLabelWhite = "QLabel#m_pTextLabel{color: rgb(255, 255, 255);}";
const char* const kLabelBlue = "QLabel#m_pTextLabel{color: rgb(0, 0, 255);}";
}  // namespace

namespace qKestrel {
// The y axis is flipped, since widgets count downwards. On a 640 x 480 surface the point (320,
// 120) gives x = 0.5 * 2 - 1 = 0 and y = 1 - 0.25 * 2 = 0.5.
QPointF WidgetToNormalised(const QPoint& point, int width, int height)
{
    const float x = float(point.x()) / float(width) * 2.0f - 1.0f;
    const float y = 1.0f - float(point.y()) / float(height) * 2.0f;
    return QPointF(x, y);
}

QPointF WidgetToNormalisedF(const QPointF& point, double width, double height)
{
    return QPointF(point.x() / width * 2.0 - 1.0, 1.0 - point.y() / height * 2.0);
}
}  // namespace qKestrel

// ---- CDrawWithOpenGL ----

void CDrawWithOpenGL::SetColor(int r, int g, int b)
{
    glColor3f(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f);
}

// The flag is never cleared, so from here on this object leaves the context's width alone.
void CDrawWithOpenGL::SetLineWidth(int width)
{
    glLineWidth(GLfloat(width));
    m_bSetLineWidth = true;
}

// Other drawing in the same context may have left another width behind, so 1 is set again before
// each outline. It has to run before glBegin, as OpenGL does not allow glLineWidth between glBegin
// and glEnd.
void CDrawWithOpenGL::EnsureLineWidth()
{
    if (!m_bSetLineWidth)
    {
        glLineWidth(1.0f);
    }
}

void CDrawWithOpenGL::DrawLine(QPoint p1, QPoint p2, int width, int height)
{
    DrawLine(qKestrel::WidgetToNormalised(p1, width, height), qKestrel::WidgetToNormalised(p2, width, height));
}

void CDrawWithOpenGL::DrawLine(QPointF p1, QPointF p2)
{
    EnsureLineWidth();
    glBegin(GL_LINES);
    glVertex2f(GLfloat(p1.x()), GLfloat(p1.y()));
    glVertex2f(GLfloat(p2.x()), GLfloat(p2.y()));
    glEnd();
}

void CDrawWithOpenGL::DrawRect(QPoint p1, QPoint p2, int width, int height)
{
    EnsureLineWidth();
    const QPointF a = qKestrel::WidgetToNormalised(p1, width, height);
    const QPointF b = qKestrel::WidgetToNormalised(p2, width, height);
    // The loop adds the fourth side itself, from the last corner back to the first.
    glBegin(GL_LINE_LOOP);
    glVertex2f(GLfloat(a.x()), GLfloat(a.y()));
    glVertex2f(GLfloat(b.x()), GLfloat(a.y()));
    glVertex2f(GLfloat(b.x()), GLfloat(b.y()));
    glVertex2f(GLfloat(a.x()), GLfloat(b.y()));
    glEnd();
}

void CDrawWithOpenGL::DrawRectF(QPointF p1, QPointF p2, float width, float height)
{
    EnsureLineWidth();
    const QPointF a = qKestrel::WidgetToNormalisedF(p1, width, height);
    const QPointF b = qKestrel::WidgetToNormalisedF(p2, width, height);
    glBegin(GL_LINE_LOOP);
    glVertex2f(GLfloat(a.x()), GLfloat(a.y()));
    glVertex2f(GLfloat(b.x()), GLfloat(a.y()));
    glVertex2f(GLfloat(b.x()), GLfloat(b.y()));
    glVertex2f(GLfloat(a.x()), GLfloat(b.y()));
    glEnd();
}

void CDrawWithOpenGL::DrawSolidRect(QPoint p1, QPoint p2, int width, int height)
{
    const QPointF a = qKestrel::WidgetToNormalised(p1, width, height);
    const QPointF b = qKestrel::WidgetToNormalised(p2, width, height);
    // Takes any two opposite corners and fills with the current colour; the line width plays no
    // part.
    glRectf(GLfloat(a.x()), GLfloat(a.y()), GLfloat(b.x()), GLfloat(b.y()));
}

// ---- CDrawWithPainter ----

CDrawWithPainter::CDrawWithPainter(QPainter* painter, const QSize& target)
    : m_pPainter(painter), m_target(target), m_colour(Qt::white)
{
}

CDrawWithPainter::CDrawWithPainter(std::function<QPainter*()> begin, const QSize& target)
    : m_pPainter(nullptr), m_begin(std::move(begin)), m_target(target), m_colour(Qt::white)
{
}

// Asks m_begin at the first need and keeps the painter it gives. A null result is not kept as
// final: the next operation asks again, and callers must test for null. The painter is borrowed
// and not deleted here.
QPainter* CDrawWithPainter::Painter()
{
    if (m_pPainter == nullptr && m_begin)
    {
        m_pPainter = m_begin();
    }
    return m_pPainter;
}

// Only remembered, so choosing a colour does not yet ask for the painter.
void CDrawWithPainter::SetColor(int r, int g, int b)
{
    m_colour = QColor(r, g, b);
}

void CDrawWithPainter::SetLineWidth(int width)
{
    m_nLineWidth = width;
    m_bSetLineWidth = true;
}

// The inverse of WidgetToNormalised, but for the picture's size. On a 1280 x 720 picture (0, 0.5)
// becomes x = 1 / 2 * 1280 = 640 and y = 0.5 / 2 * 720 = 180, the place of (320, 120) on a 640 x
// 480 widget.
QPointF CDrawWithPainter::ToTarget(const QPointF& normalised) const
{
    return QPointF((normalised.x() + 1.0) / 2.0 * m_target.width(), (1.0 - normalised.y()) / 2.0 * m_target.height());
}

// The one path for lines and outlines. The line width is not scaled with the points: it counts in
// the painter's own units, whatever the widget's size.
void CDrawWithPainter::StrokePolygon(const QPointF* points, int count, bool closed)
{
    if (!m_bSetLineWidth)
    {
        m_nLineWidth = 1;
    }
    QPainter* painter = Painter();
    if (painter == nullptr)
    {
        return;
    }
    // The painter is shared with its supplier, so pen, brush and render hint are put back by the
    // restore below.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Flat caps end a line exactly at its end points, and mitre joins keep the corners of
    // rectangles square.
    painter->setPen(QPen(QBrush(m_colour), m_nLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    if (closed)
    {
        painter->drawPolygon(points, count);
    }
    else
    {
        painter->drawPolyline(points, count);
    }
    painter->restore();
}

void CDrawWithPainter::DrawLine(QPoint p1, QPoint p2, int width, int height)
{
    DrawLine(qKestrel::WidgetToNormalised(p1, width, height), qKestrel::WidgetToNormalised(p2, width, height));
}

void CDrawWithPainter::DrawLine(QPointF p1, QPointF p2)
{
    const QPointF points[2] = {ToTarget(p1), ToTarget(p2)};
    StrokePolygon(points, 2, false);
}

void CDrawWithPainter::DrawRect(QPoint p1, QPoint p2, int width, int height)
{
    const QPointF a = ToTarget(qKestrel::WidgetToNormalised(p1, width, height));
    const QPointF b = ToTarget(qKestrel::WidgetToNormalised(p2, width, height));
    const QPointF points[4] = {a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y())};
    StrokePolygon(points, 4, true);
}

void CDrawWithPainter::DrawRectF(QPointF p1, QPointF p2, float width, float height)
{
    const QPointF a = ToTarget(qKestrel::WidgetToNormalisedF(p1, width, height));
    const QPointF b = ToTarget(qKestrel::WidgetToNormalisedF(p2, width, height));
    const QPointF points[4] = {a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y())};
    StrokePolygon(points, 4, true);
}

void CDrawWithPainter::DrawSolidRect(QPoint p1, QPoint p2, int width, int height)
{
    const QPointF a = ToTarget(qKestrel::WidgetToNormalised(p1, width, height));
    const QPointF b = ToTarget(qKestrel::WidgetToNormalised(p2, width, height));
    if (QPainter* painter = Painter())
    {
        // The corners may come in any order, and normalized turns a negative width or height into
        // a positive one. No save is needed, since fillRect leaves pen and brush as they are.
        painter->fillRect(QRectF(a, b).normalized(), m_colour);
    }
}

// ---- CTextFrame ----

CTextFrame::CTextFrame(QWidget* parent) : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    // No layout manages the label; resizeEvent gives it its place.
    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setAlignment(Qt::AlignCenter);
    // Device texts: never taken as rich text.
    m_pTextLabel->setTextFormat(Qt::PlainText);
    m_pTextLabel->setObjectName(QStringLiteral("m_pTextLabel"));
    m_pTextLabel->setStyleSheet(QLatin1String(kLabelWhite));
    m_pTextLabel->show();
    setObjectName(QStringLiteral("CTextFrame"));
    // Selecting by object name keeps the border and background off the label inside.
    setStyleSheet(
        QStringLiteral("QFrame#CTextFrame{border: 2px solid rgb(255, 0, 0); background-color: rgb(255, 255, 255);}"));
}

QFont CTextFrame::GetTextFont()
{
    return qKestrel::GetArialFont(12);
}

void CTextFrame::SetShowText(const QString& text)
{
    // The font is set only along with a new text, so repeated calls with the same text cost
    // nothing.
    if (text == m_strText)
    {
        return;
    }
    m_strText = text;
    m_pTextLabel->setFont(GetTextFont());
    m_pTextLabel->setText(text);
}

void CTextFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Leaves the 2 pixel border of the style sheet free: a 100 x 30 frame has a 96 x 26 label.
    m_pTextLabel->setGeometry(2, 2, width() - 4, height() - 4);
}

void CTextFrame::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    // Kept in the frame's own coordinates; the move handler needs it to hold the same spot under
    // the mouse.
    m_pointPress = event->pos();
    setCursor(Qt::ClosedHandCursor);
    emit SignalMousePressed();
    m_pTextLabel->setStyleSheet(QLatin1String(kLabelBlue));
    QFrame::mousePressEvent(event);
}

void CTextFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed)
    {
        if (!m_rectBorder.contains(event->globalPosition().toPoint()))
        {
            return;
        }
        const QRect area(pos(), QPoint(x() + width(), y() + height()));
        // Tests the place before the step, so one step may carry the frame over the border.
        // Further moves are then ignored until the release brings it back.
        if (m_rectBorder.contains(area))
        {
            move(pos() + event->pos() - m_pointPress);
        }
    }
    QFrame::mouseMoveEvent(event);
}

// Puts an edge that crosses the border one pixel inside it. With a border from 0 to 499 and a
// frame 100 wide, x = 420 becomes 499 - 100 - 1 = 398 and x = -5 becomes 1, so the next drag
// passes the containment test. Presumes a frame smaller than the border.
QPoint CTextFrame::CorrectedPosition(const QPoint& pos) const
{
    QPoint result = pos;
    if (m_rectBorder.left() > result.x())
    {
        result.setX(m_rectBorder.left() + 1);
    }
    else if (m_rectBorder.right() < result.x() + width())
    {
        result.setX(m_rectBorder.right() - width() - 1);
    }
    if (m_rectBorder.top() > result.y())
    {
        result.setY(m_rectBorder.top() + 1);
    }
    else if (m_rectBorder.bottom() < result.y() + height())
    {
        result.setY(m_rectBorder.bottom() - height() - 1);
    }
    return result;
}

void CTextFrame::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    m_pTextLabel->setStyleSheet(QLatin1String(kLabelWhite));
    // Both axes are corrected, so the saved position always lies inside the picture.
    const QPoint corrected = CorrectedPosition(pos());
    if (corrected != pos())
    {
        move(corrected);
    }
    setCursor(Qt::ArrowCursor);
    // Sent after the move, so pos() is the corrected position.
    emit SignalMouseRelease(m_nNumber, pos());
    QFrame::mouseReleaseEvent(event);
}

void CTextFrame::enterEvent(QEnterEvent* event)
{
    setCursor(Qt::OpenHandCursor);
    QFrame::enterEvent(event);
}

void CTextFrame::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QFrame::leaveEvent(event);
}

// ---- CSpeedLabel ----

namespace KestrelUiForMac {
void Ui_CSpeedLabelUi::setupUi(QWidget* form)
{
    // A name the caller has already given is kept.
    if (form->objectName().isEmpty())
    {
        form->setObjectName(QStringLiteral("KestrelUiForMac__CSpeedLabelUi"));
    }
    form->resize(108, 44);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new QLabel(form);
    m_pLabel->setObjectName(QStringLiteral("m_pLabel"));
    gridLayout->addWidget(m_pLabel, 0, 0);
    retranslateUi(form);
}

void Ui_CSpeedLabelUi::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QStringLiteral("Form"));
    m_pLabel->setText(QString());
}
}  // namespace KestrelUiForMac

CSpeedLabel::CSpeedLabel(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // Creates the label before any setter can run, so they use it without a null test. The form
    // only holds pointers; the widgets belong to this window.
    m_form.setupUi(this);
}

void CSpeedLabel::setText(const QString& text)
{
    m_form.m_pLabel->setText(text);
}

void CSpeedLabel::setAlignment(Qt::Alignment alignment)
{
    m_form.m_pLabel->setAlignment(alignment);
}
