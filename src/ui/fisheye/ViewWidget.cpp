/*
 * Shows one sub-view's picture and turns mouse input into virtual PTZ movement. A press stores the
 * starting state in dynamic properties, moves apply the drag, and a release saves the result in
 * ViewController's records. Views numbered 0 to 2 run the drag functions configured for their
 * window key, while the others move their own PTZ view. The main port, camera, selection and list
 * of views are static state shared by the sub-views, so setMainPort must come before startFishEye,
 * which does nothing on a negative port.
 */
#include "ViewWidget.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QWheelEvent>

#include "CutModeWidget.h"
#include "FishEyeAdapter.h"
#include "FishEyeControllerSoft.h"
#include "FishEyeCtrl.h"
#include "FishEyeRules.h"
#include "PtzScanObject.h"
#include "VideoSurface.h"
#include "ViewBorder.h"
#include "ViewController.h"
#include "ui_ViewWidget.h"

using namespace KestrelFishEye;

namespace {
int s_mainPort = -1;
int s_cameraID = 65535;
int s_channel = -1;
int s_selected = -1;
QString s_viewMode;
CutModeWidget* s_pCutModeWidget = nullptr;

// A point of the sub-view as a fraction of the picture it shows.
QPointF Normalised(const ViewWidget* view, const QPointF& pos)
{
    // Measured against the picture, which may be smaller than the view: with a picture at x 50 and
    // 200 wide, a pointer at 150 gives 0.5. Points beside the picture fall outside 0 to 1.
    const QRect picture = view->surface()->geometry();
    // A surface without size counts as 1 pixel, which avoids a division by zero.
    const double w = picture.width() > 0 ? picture.width() : 1;
    const double h = picture.height() > 0 ? picture.height() : 1;
    return {float(pos.x() - picture.x()) / float(w), float(pos.y() - picture.y()) / float(h)};
}

bool IsOverview(const ViewWidget* view)
{
    const int n = view->number();
    return n >= 0 && n <= 2;
}
}  // namespace

ViewWidget::ViewWidget(QWidget* parent)
    : QWidget(parent), m_pController(nullptr), m_ui(new KestrelUiForMac::Ui_ViewWidget)
{
    m_pDragObject = new PtzScanObject(this);
    m_pController = new Kestrel::CFishEyeControllerSoft(this);
    viewList().append(this);
    m_ui->setupUi(this);
    // Placed by placeSurface: the uncorrected picture keeps its proportions.
    m_ui->verticalLayout_9->removeWidget(m_ui->showWidget);
    connect(m_ui->showWidget, &CVideoSurface::PictureSizeChanged, this, &ViewWidget::placeSurface);
    setMouseTracking(true);
    setProperty("FLOAT", false);
    m_ui->showWidget->setMouseTracking(true);
    // Presses, moves and the wheel over the picture reach the sub-view.
    m_ui->showWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    setProperty("isPressed", false);
    connect(&m_expandTimer, &QTimer::timeout, this, &ViewWidget::onExpandGraphicsTimeout);
}

ViewWidget::~ViewWidget()
{
    // Playback stops while the surface whose handle the controller was given still exists.
    m_pController->StopPlay();
    delete m_ui;
}

bool ViewWidget::FishModuleEnable()
{
    return Kestrel::CFishEyeCtrl::FishEyeEnable(s_mainPort);
}

bool ViewWidget::FishModuleDisable()
{
    return Kestrel::CFishEyeCtrl::FishEyeDisable(s_mainPort);
}

bool ViewWidget::removeFishModule()
{
    return Kestrel::CFishEyeCtrl::FishEyeDisable(s_mainPort);
}

void ViewWidget::setMainPort(int port)
{
    s_mainPort = port;
}
int ViewWidget::mainPort()
{
    return s_mainPort;
}
int ViewWidget::cameraID()
{
    return s_cameraID;
}
void ViewWidget::setCameraID(int id)
{
    s_cameraID = id;
}
int ViewWidget::channel()
{
    return s_channel;
}
void ViewWidget::setChannel(int channel)
{
    s_channel = channel;
}
void ViewWidget::setSelected(int index)
{
    s_selected = index;
}
int ViewWidget::selected()
{
    return s_selected;
}
QList<ViewWidget*>& ViewWidget::viewList()
{
    static QList<ViewWidget*> list;
    return list;
}
void ViewWidget::setViewMode(const QString& mode)
{
    s_viewMode = mode;
}
QString ViewWidget::viewMode()
{
    return s_viewMode;
}
void ViewWidget::setCutModeWidget(CutModeWidget* panel)
{
    s_pCutModeWidget = panel;
}
CVideoSurface* ViewWidget::surface() const
{
    return m_ui->showWidget;
}

int ViewWidget::number() const
{
    // A name that is not a number gives 0, so such a view would count as view 0.
    return objectName().toInt();
}

void ViewWidget::stopAllView()
{
    for (ViewWidget* view : viewList())
    {
        view->stopFishEye();
    }
}

void ViewWidget::startAllView()
{
    for (ViewWidget* view : viewList())
    {
        // Only views of the current mode restart, with the correction type and mounting of their
        // last startFishEye. The stored PTZ values are applied after the start.
        if (view->property("isDisplay").toBool())
        {
            view->startFishEye(view->m_correctType, view->m_placeType);
            view->initPtzData();
        }
    }
}

void ViewWidget::toShowExpandRect()
{
    for (ViewWidget* view : viewList())
    {
        const int n = view->number();
        // The first matching view takes the outlines and the search ends. Being shown here means
        // belonging to the mode, not being visible on screen.
        if (view->property("isDisplay").toBool() && (n == 0 || n == 2))
        {
            view->startExpandGraphics();
            return;
        }
    }
}

void ViewWidget::startFishEye(int correct, int place)
{
    if (s_mainPort < 0)
    {
        return;
    }
    // Remembered for startAllView and placeSurface. A call without a port returns earlier and
    // leaves the previous values in place.
    m_correctType = correct;
    m_placeType = place;
    m_pController->SetParam(static_cast<tagFECCorrectType>(correct), static_cast<tagFECPlaceType>(place),
                            m_ui->showWidget->Handle(), s_mainPort);
    const bool running = m_pController->SetPlaceType(static_cast<tagFECPlaceType>(place), true);
    // The idle look stays off while the sub-port plays, so the newest picture shows.
    m_ui->showWidget->SetIdleBackground(!running);
    // The correction type may have changed, and with it the rectangle the picture needs.
    placeSurface();
}

void ViewWidget::stopFishEye()
{
    // Stopping a view that is not playing is a no-op, so stopAllView can run over the whole list.
    if (m_pController->IsValid())
    {
        m_pController->StopPlay();
        m_ui->showWidget->SetIdleBackground(true);
    }
}

void ViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSurface();
}

void ViewWidget::placeSurface()
{
    const PlayKit::PicturePtr picture = m_ui->showWidget->CurrentPicture();
    // Before the first picture the size is empty and the surface fills the area;
    // PictureSizeChanged brings the call back once a real size is known.
    const QSize size = picture ? QSize(picture->Width(), picture->Height()) : QSize();
    const QRect area = contentsRect().marginsRemoved(m_ui->verticalLayout_9->contentsMargins());
    const QRect place = PictureArea(area, m_correctType, size);
    if (m_ui->showWidget->geometry() != place)
    {
        m_ui->showWidget->setGeometry(place);
    }
}

void ViewWidget::setFloat(bool floating)
{
    if (!floating)
    {
        setProperty("FLOAT", false);
        return;
    }
    setProperty("FLOAT", true);
    hide();
    // At most one view floats: marking this one clears the mark on the others.
    for (ViewWidget* other : viewList())
    {
        if (other != this)
        {
            other->setProperty("FLOAT", false);
        }
    }
}

void ViewWidget::initPtzData()
{
    ViewController::PTZ_DATA data;
    // KEY_DATA and FECCORRECTTYPE are set by expandFishEye, so a mode must have been applied to
    // this view first.
    ViewController::getPtzDataFromConfig(s_cameraID, property("KEY_DATA").toString(), data);
    const int type = property("FECCORRECTTYPE").toInt();
    if (type != kCorrectWhole && type != kCorrect360)
    {
        m_pController->SetPTZPosition(data.ptzX, data.ptzY);
        m_pController->SetPTZZoom(data.ptzZoom);
        SetOffset(m_pController, data.wideScanOffset);
    }
    else
    {
        m_pController->SetPTZPosition(0, 0);
        m_pController->SetPTZZoom(0);
        SetOffset(m_pController, 0);
    }
}

void ViewWidget::startExpandGraphics()
{
    const int type = property("FECCORRECTTYPE").toInt();
    // Only whole and 360-degree pictures carry the outlines; for a dewarped view the call does
    // nothing.
    if (type != kCorrectWhole && type != kCorrect360)
    {
        return;
    }
    // Each call restarts the countdown, so the outlines stay while the pointer keeps moving and go
    // 5 seconds after the last call.
    m_expandTimer.stop();
    m_expandTimer.start(5000);
    SetShowMode(m_pController, s_mainPort, property("FECSHOWMODE").toInt());
    setProperty("FECSHOWMODE_DO", true);
}

void ViewWidget::onExpandGraphicsTimeout()
{
    // The timer repeats by default; stopping it here makes it fire once per start.
    m_expandTimer.stop();
    setProperty("FECSHOWMODE_DO", false);
    // FECSHOWMODE keeps the configured mode, so the next startExpandGraphics can bring it back
    // after this 0.
    SetShowMode(m_pController, s_mainPort, 0);
}

void ViewWidget::updateZoom(int delta)
{
    DRAG_NM::toShowExpandRect();
    float zoom = 0;
    // A failed read counts as zoom 0, so one step up then gives 0.05.
    if (!m_pController->GetPTZZoom(zoom))
    {
        zoom = 0;
    }
    m_pController->SetPTZZoom(ZoomStep(zoom, delta));
}

void ViewWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    const bool floating = property("FLOAT").toBool();
    // The floating view is never selected. All views repaint because the red frame has to leave
    // the previously selected one.
    if (!floating)
    {
        s_selected = number();
        for (ViewWidget* view : viewList())
        {
            view->update();
        }
    }
    // Without the left button held, a press starts no drag and cancels one that was marked as
    // running.
    if (!(event->buttons() & Qt::LeftButton))
    {
        setProperty("isPressed", false);
        return;
    }
    if (s_pCutModeWidget != nullptr && !floating)
    {
        s_pCutModeWidget->setViewWidget(this);
    }
    if (IsOverview(this))
    {
        DRAG_NM::doDragFunc(this, event);
    }
    else
    {
        DRAG_NM::dragPTZPress(this, event);
    }
}

void ViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (IsOverview(this))
    {
        // Moving over an overview renews the outlines even when no button is held.
        startExpandGraphics();
    }
    if (m_pViewBorder != nullptr)
    {
        // handleFloat works in the area's coordinates, so the position is mapped up from this
        // view.
        m_pViewBorder->handleFloat(mapTo(m_pViewBorder, event->position().toPoint()));
    }
    if (!(event->buttons() & Qt::LeftButton))
    {
        // Also ends a drag whose release never reached this view.
        setProperty("isPressed", false);
        return;
    }
    if (IsOverview(this))
    {
        DRAG_NM::doDragFunc(this, event);
    }
    else
    {
        DRAG_NM::dragPTZMove(this, event);
        DRAG_NM::toShowExpandRect();
    }
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    setProperty("isPressed", false);
    const int n = number();
    // A drag in view 0 or 2 moves another view's sub-port, so the record to save belongs to the
    // view playing that sub-port. With no sub-port hit at the press there is nothing to save.
    if (n == 0 || n == 2)
    {
        if (m_subPort == kNoSubPort)
        {
            return;
        }
        for (ViewWidget* view : viewList())
        {
            // Views outside the current mode are skipped before sub-port numbers are compared.
            if (view->property("isDisplay").toBool() &&
                view->m_pController->GetSubPort() == static_cast<int>(m_subPort))
            {
                DRAG_NM::updatePtzData(view);
                return;
            }
        }
        return;
    }
    // The remaining views, number 1 included, save their own state.
    DRAG_NM::updatePtzData(this);
}

void ViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (property("FLOAT").toBool())
    {
        return;
    }
    QList<ViewWidget*> shown;
    int visible = 0;
    for (ViewWidget* view : viewList())
    {
        // isDisplay marks the mode's views, while isVisible tells which of them are on screen; the
        // two differ once a view has been enlarged.
        if (view->property("isDisplay").toBool())
        {
            shown.append(view);
            visible += view->isVisible() ? 1 : 0;
        }
    }
    // A mode with a single view has nothing to enlarge or restore.
    if (shown.size() <= 1)
    {
        return;
    }
    ViewController* controller = s_pCutModeWidget != nullptr ? s_pCutModeWidget->viewController() : nullptr;
    // Several visible views mean the grid is up, so this view is enlarged; exactly one means it
    // already is, and the mode's grid is restored below. With four views, the first double-click
    // hides three and the second brings them back.
    if (visible > 1 || visible == 0)
    {
        for (ViewWidget* view : shown)
        {
            if (view != this)
            {
                // Hidden without clearing isDisplay, so the next double-click still counts these
                // views.
                view->hide();
            }
        }
        if (m_pViewBorder != nullptr)
        {
            // The old cells are emptied first, so this view alone takes the grid.
            ViewController::clearBorder(m_pViewBorder->getMainLayout());
            m_pViewBorder->getMainLayout()->addWidget(this, 0, 0);
        }
        return;
    }
    if (controller != nullptr)
    {
        // In a relayout the port argument is ignored, so -1 does not replace the main port, and
        // the pictures keep playing.
        controller->setCutMode(property("CUT_MODE").toInt(), -1, true);
    }
}

void ViewWidget::wheelEvent(QWheelEvent* event)
{
    if (IsOverview(this))
    {
        // The base class ignores the event, which lets it travel on to the parent widget.
        QWidget::wheelEvent(event);
        return;
    }
    updateZoom(event->angleDelta().y());
    // A wheel step has no release to save it, so the record is updated at once.
    DRAG_NM::updatePtzData(this);
}

void ViewWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // handleFloat runs only on pointer moves; this hides the floating view as soon as the pointer
    // leaves it.
    if (property("FLOAT").toBool())
    {
        hide();
    }
}

void ViewWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, w, h), QColor(QStringLiteral("#313131")));
    auto frame = [&](const QColor& colour) {
        painter.setPen(colour);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(0, 0, w, 0);
        painter.drawLine(0, 0, 0, h);
        // The last visible column is w - 1 and the last row h - 1; a line at w or h would fall
        // outside the widget.
        painter.drawLine(w - 1, 0, w - 1, h);
        painter.drawLine(0, h - 1, w, h - 1);
    };
    // The basic frame comes first, and a grey or red one is drawn over it. Floating takes
    // precedence over selection, and a selection of -1 matches no view.
    frame(QColor(QStringLiteral("#232323")));
    if (property("FLOAT").toBool())
    {
        frame(Qt::gray);
    }
    else if (s_selected >= 0 && number() == s_selected)
    {
        frame(Qt::red);
    }
}

namespace DRAG_NM {
namespace {
void FishEyePress(ViewWidget* view, QMouseEvent* event)
{
    const QPointF p = Normalised(view, event->position());
    const unsigned int sub = view->getFishController()->setUnSubPortFromScreen(float(p.x()), float(p.y()));
    // Values from 0xFFFF up are stored as kNoSubPort, which the release handler tests for. Only a
    // real sub-port starts a drag.
    view->setSubPort(sub < kNoSubPort ? sub : kNoSubPort);
    view->setProperty("isPressed", sub < kNoSubPort);
}

void FishEyeMove(ViewWidget* view, QMouseEvent* event)
{
    if (!view->property("isPressed").toBool())
    {
        return;
    }
    const QPointF p = Normalised(view, event->position());
    view->getFishController()->setFishDragParam(float(p.x()), float(p.y()), ViewWidget::mainPort(), view->nSubPort());
}

void PanoramaPress(ViewWidget* view, QMouseEvent* event)
{
    // The point and the offset at the press are kept, so each move is computed from the start and
    // small errors do not add up.
    view->setProperty("pressPoint", event->position());
    view->setProperty("wideScanOffset", Offset(view->getFishController()));
}

void PanoramaMove(ViewWidget* view, QMouseEvent* event)
{
    const float dx = float(event->position().x() - view->property("pressPoint").toPointF().x());
    // In a view 400 pixels wide, a drag of 100 pixels changes the offset by a quarter turn.
    SetOffset(view->getFishController(),
              PanoramaOffset(view->property("wideScanOffset").toDouble(), dx, view->width()));
}

void PanoramaPtzMove(ViewWidget*, QMouseEvent*) {}

void FishEyePanoramaPress(ViewWidget* view, QMouseEvent* event)
{
    const QPointF p = Normalised(view, event->position());
    Kestrel::CFishEyeControllerSoft* controller = view->getFishController();
    const unsigned int sub = controller->setUnSubPortFromScreen(float(p.x()), float(p.y()));
    view->setSubPort(sub);
    if (sub == kNoSubPort)
    {
        return;
    }
    // The parameters are read for the sub-port under the pointer, not for this view's own, because
    // that sub-port is the one being dragged.
    tagFECParam param = {};
    if (!controller->getFishEyeCtrl()->FishEyeGetParam(ViewWidget::mainPort(), sub, param))
    {
        return;
    }
    view->setProperty("originPoint", DragOrigin(param.stPTZParam.fPTZPositionX, param.stPTZParam.fPTZPositionY));
    view->setProperty("dragPos", p);
    view->setProperty("isPressed", true);
}

void FishEyePanoramaMove(ViewWidget* view, QMouseEvent* event)
{
    if (!view->property("isPressed").toBool())
    {
        return;
    }
    float x = 0;
    float y = 0;
    Kestrel::CFishEyeControllerSoft* controller = view->getFishController();
    // Converts the drag since the press into a point of the window. If the conversion fails, the
    // sub-port stays where it is.
    if (PtzToWindow(controller, view->nSubPort(), static_cast<unsigned int>(controller->GetSubPort()),
                    view->property("originPoint").toPointF(), view->property("dragPos").toPointF(),
                    Normalised(view, event->position()), &x, &y))
    {
        controller->setFishDragParam(x, y, ViewWidget::mainPort(), view->nSubPort());
    }
}
}  // namespace

DragFunc getDragFunc(const QString& name, QMouseEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool move = event->type() == QEvent::MouseMove;
    // Releases and double-clicks have no drag function, so the caller runs nothing for them.
    if (!press && !move)
    {
        return nullptr;
    }
    if (name == QLatin1String("CPreviewFishEyeDelegate"))
    {
        return press ? &FishEyePress : &FishEyeMove;
    }
    if (name == QLatin1String("CPreview180PanoramaWnd"))
    {
        return press ? &PanoramaPress : &PanoramaMove;
    }
    if (name == QLatin1String("CPreviewPanoramaPtzWnd"))
    {
        return press ? &PanoramaPress : &PanoramaPtzMove;
    }
    if (name == QLatin1String("CPreviewFishEyePanoramaDelegate"))
    {
        return press ? &FishEyePanoramaPress : &FishEyePanoramaMove;
    }
    return nullptr;
}

void doDragFunc(ViewWidget* view, QMouseEvent* event)
{
    // The setting may name several drag modes separated by spaces, run in that order. For
    // "CPreviewFishEyeDelegate CPreview180PanoramaWnd", a press calls FishEyePress and then
    // PanoramaPress; unknown names are skipped.
    const QString list =
        CutModeWidget::m_allConfigMap.value(QStringLiteral("DRAG_MODE/") + view->property("KEY_DATA").toString());
    if (list.isEmpty())
    {
        return;
    }
    for (const QString& name : list.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        if (DragFunc func = getDragFunc(name, event))
        {
            func(view, event);
        }
    }
}

void dragPTZPress(ViewWidget* view, QMouseEvent* event)
{
    Kestrel::CFishEyeControllerSoft* controller = view->getFishController();
    float x = 0;
    float y = 0;
    // Without a known position there is no origin to drag from, so the drag is not started.
    if (!controller->GetPTZPosition(x, y))
    {
        view->setProperty("isPressed", false);
        return;
    }
    const QPointF origin = DragOrigin(x, y);
    const QPointF press = Normalised(view, event->position().toPoint());
    if (!controller->commitPTZControlPort())
    {
        view->setProperty("isPressed", false);
        return;
    }
    // The three properties are set together only after both controller calls have succeeded;
    // dragPTZMove works from this origin and press point.
    view->setProperty("originPoint", origin);
    view->setProperty("dragPos", press);
    view->setProperty("isPressed", true);
}

void dragPTZMove(ViewWidget* view, QMouseEvent* event)
{
    Drag(view->getFishController(), 0, view->property("originPoint").toPointF(), view->property("dragPos").toPointF(),
         Normalised(view, event->position()));
}

void updatePtzData(ViewWidget* view)
{
    Kestrel::CFishEyeControllerSoft* controller = view->getFishController();
    ViewController::PTZ_DATA data;
    data.correctType = view->property("FECCORRECTTYPE").toInt();
    float x = 0;
    float y = 0;
    float zoom = 0;
    // A value that cannot be read stays 0 in the record, which replaces the old one as a whole.
    if (controller->GetPTZPosition(x, y))
    {
        data.ptzX = x;
        data.ptzY = y;
    }
    if (controller->GetPTZZoom(zoom))
    {
        data.ptzZoom = zoom;
    }
    data.wideScanOffset = float(Offset(controller));
    // This changes the map in memory; the file is written when a ViewController is destroyed.
    ViewController::setPTZData(ViewWidget::cameraID(), view->property("KEY_DATA").toString(), data);
}

void toShowExpandRect()
{
    ViewWidget::toShowExpandRect();
}
}  // namespace DRAG_NM
