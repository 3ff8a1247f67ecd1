/*
 * Shows the map picture in the main view and a shrunken copy in the navigation view, with a frame
 * over the part on view. The slider leads the zoom: wheel and buttons set its value,
 * MapSizeChanged turns that into the ratio, and ResizeMap applies it to node, move range and
 * frame. When the map moves, MapPosChanged moves the frame and keeps the position as a share of
 * the scaled size. A later zoom or resize uses that share to bring the same part back.
 */
#include "ElectronicMapViewport.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QPixmapCache>
#include <QStyle>
#include <QWheelEvent>

#include <cmath>

#include "ElectronicMap.h"
#include "TextConvert.h"

CElectronicMapViewport::CElectronicMapViewport(CElectronicMap& page) : m_page(page)
{
    const KestrelUiForMac::Ui_CElectronicMapClass& ui = page.Form();
    // The view is the scene's parent, and addItem below hands each node to its scene, so the
    // destructor has nothing to delete.
    m_pMapScene = new QGraphicsScene(ui.m_pViewMap);
    ui.m_pViewMap->setScene(m_pMapScene);
    m_pNavigationScene = new QGraphicsScene(ui.m_pViewNavigationMap);
    ui.m_pViewNavigationMap->setScene(m_pNavigationScene);
    m_pMapNode = new CEMapNode(QPixmap());
    m_pMapScene->addItem(m_pMapNode);
    m_pNavigationMapNode = new CEMapNode(QPixmap());
    // The small picture stays fixed; the frame laid over it does the moving.
    m_pNavigationMapNode->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_pNavigationScene->addItem(m_pNavigationMapNode);
    const QSize nav = ui.m_pViewNavigationMap->minimumSize();
    // Leaves a margin of 2 on each side: a minimum size of 200 by 150 gives a rectangle of 196 by
    // 146.
    m_pNavigationScene->setSceneRect(2, 2, nav.width() - 4, nav.height() - 4);
    m_pNavigationRect = new CEMapRect(m_pNavigationMapNode);
    m_pNavigationRect->SetSlotObject(this);
    for (QGraphicsView* view : {ui.m_pViewMap, ui.m_pViewNavigationMap})
    {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // The limits are set before valueChanged is connected, since setting them can change the value
    // and would run ResizeMap before the navigation size below is known.
    ui.m_pSliderMapSize->setMinimum(KestrelEmap::kSliderMin);
    ui.m_pSliderMapSize->setMaximum(KestrelEmap::kSliderMax);
    m_nSliderRange = ui.m_pSliderMapSize->maximum() - ui.m_pSliderMapSize->minimum();
    m_nNavigationWidth = ui.m_pViewNavigationMap->minimumWidth();
    m_nNavigationHeight = ui.m_pViewNavigationMap->minimumHeight();

    for (QWidget* arrow : {static_cast<QWidget*>(ui.m_pBtnMapLeft), static_cast<QWidget*>(ui.m_pBtnMapRight),
                           static_cast<QWidget*>(ui.m_pBtnMapUp), static_cast<QWidget*>(ui.m_pBtnMapDown)})
    {
        connect(static_cast<QAbstractButton*>(arrow), &QAbstractButton::clicked, this,
                &CElectronicMapViewport::ControlMap);
    }
    connect(ui.m_pBtnMapEnlarge, &QAbstractButton::clicked, this, &CElectronicMapViewport::ClickResizeMapBtn);
    connect(ui.m_pBtnMapReduce, &QAbstractButton::clicked, this, &CElectronicMapViewport::ClickResizeMapBtn);
    connect(ui.m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMapViewport::MapSizeChanged);
    connect(ui.m_pBtnHideShow, &QAbstractButton::clicked, this, &CElectronicMapViewport::ShowOrHideOperate);
    connect(m_pMapNode, &CEMapNode::PosChanged, this, &CElectronicMapViewport::MapPosChanged);
    connect(m_pMapNode, &CEMapNode::WriteMapPosToDB, this, &CElectronicMapViewport::WriteMapPosToDB);
}

CElectronicMapViewport::~CElectronicMapViewport() = default;

void CElectronicMapViewport::WheelZoom(const QWheelEvent* wheel)
{
    const QPoint delta = wheel->angleDelta();
    // A mostly sideways scroll does not zoom: a delta of (120, 40) is ignored, while equal amounts
    // count as vertical.
    if (delta.y() != 0 && std::abs(delta.y()) >= std::abs(delta.x()))
    {
        int steps = m_wheel.Add(delta.y());
        int value = m_page.Form().m_pSliderMapSize->value();
        for (; steps > 0; --steps)
        {
            value = KestrelEmap::ZoomStep(value, true);
        }
        for (; steps < 0; ++steps)
        {
            value = KestrelEmap::ZoomStep(value, false);
        }
        // Set once after all steps, so several steps cause one resize. If the value is the same as
        // before, the slider sends no signal.
        m_page.Form().m_pSliderMapSize->setValue(value);
    }
}

int CElectronicMapViewport::LoadMapPicture(tagEmapInfo* record)
{
    if (record == nullptr)
    {
        return -1;
    }
    m_strMapPath = qKestrel::ConvertToUnicode(record->MapFilePath, false);
    QPixmapCache::clear();
    const QPixmap picture = QPixmap::fromImage(KestrelEmap::ReadMapPicture(m_strMapPath));
    // A picture that could not be read is null and gives a size of 0 by 0.
    m_nMapWidth = picture.width();
    m_nMapHeight = picture.height();
    m_pMapNode->SetMapOriginalSize(m_nMapWidth, m_nMapHeight);
    m_pMapNode->setPixmap(picture);
    const QRectF nav = m_pNavigationScene->sceneRect();
    // Stretched over the whole navigation area without keeping its proportions, so each axis of
    // the frame follows from that axis's own ratio.
    m_pNavigationMapNode->setPixmap(picture.isNull() ? QPixmap()
                                                     : picture.scaled(int(nav.width()), int(nav.height()),
                                                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_pNavigationMapNode->SetMapOriginalSize(int(nav.width()), int(nav.height()));
    // The stored scale is held between 0.2 and 2.0: a record with 0 opens at 0.2, and one with 3.5
    // at 2.0.
    m_dZoomRatio = std::max(record->Scale, 0.2);
    m_dZoomRatio = std::min(m_dZoomRatio, 2.0);
    // The slider signals only when its value changes, so its signal cannot be relied on here. The
    // connection is cut, and ResizeMap is called by hand once the position ratios of the former
    // map have been reset.
    disconnect(m_page.Form().m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMapViewport::MapSizeChanged);
    const int t = KestrelEmap::RatioToSlider(m_dZoomRatio);
    m_page.Form().m_pSliderMapSize->setValue(t);
    // Read back from the slider, which holds whole numbers, so that the ratio in use matches the
    // position shown.
    m_dZoomRatio = KestrelEmap::SliderToRatio(m_page.Form().m_pSliderMapSize->value());
    m_dPosRatioX = 0.0;
    m_dPosRatioY = 0.0;
    ResizeMap();
    connect(m_page.Form().m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMapViewport::MapSizeChanged);
    // Comes after ResizeMap, which sets the scale and move range for this picture. As notification
    // is off, MapPosChanged is called directly to bring the ratios and the frame into line with
    // the position the node really took.
    SetMapItemPos(false, record->ViewXPos, record->ViewYPos);
    MapPosChanged(m_pMapNode->pos().x(), m_pMapNode->pos().y());
    return 0;
}

void CElectronicMapViewport::MapSizeChanged(int value)
{
    m_dZoomRatio = KestrelEmap::SliderToRatio(value);
    ResizeMap();
}

void CElectronicMapViewport::ResizeMap()
{
    m_pMapNode->SetZoomRatio(m_dZoomRatio);
    const QModelIndex g = m_page.GetGroupIndex();
    // The ratio is stored only if the page's group index is also the current group, so a resize in
    // between does not write one map's zoom to another group.
    if (m_page.m_pEmapModel != nullptr && g.isValid() && g == m_page.CurrentGroupIndex())
    {
        m_page.m_pEmapModel->SetZoomRatio(g, m_dZoomRatio);
    }
    const double vw = m_page.Form().m_pViewMap->width();
    const double vh = m_page.Form().m_pViewMap->height();
    const double sw = m_nMapWidth * m_dZoomRatio;
    const double sh = m_nMapHeight * m_dZoomRatio;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    double rectW = m_nNavigationWidth;
    double rectH = m_nNavigationHeight;
    // A map wider than the view can move until its right edge meets the view's. Scaled to 1600 in
    // a view of 1000, x runs from -600 to 0, and with a navigation width of 200 the frame is 1000
    // * 200 / 1600 = 125 wide.
    if (sw > vw)
    {
        minX = int(vw - sw);
        rectW = int(vw * m_nNavigationWidth) / sw;
    }
    else
    {
        // A map that fits gets the same lower and upper limit, which pins it to the middle: 600 in
        // a view of 1000 stays at x 200. The frame keeps the full navigation width.
        minX = maxX = int((vw - sw) * 0.5);
    }
    if (sh > vh)
    {
        minY = int(vh - sh);
        rectH = int(vh * m_nNavigationHeight) / sh;
    }
    else
    {
        minY = maxY = int((vh - sh) * 0.5);
    }
    m_pMapNode->SetMoveRange(minX, minY, maxX, maxY);
    m_pNavigationRect->SetNewRect(0, 0, rectW, rectH);
    // Done after the new move range is in place. The ratios are unchanged by the zoom, so the same
    // part of the map returns to the view's top left corner.
    SetMapItemPosByProportion(true, m_dPosRatioX, m_dPosRatioY);
    m_page.Form().m_pViewMap->viewport()->update();
}

// The ratios say what share of the scaled map lies left of and above the view. With a scaled width
// of 1600, a px of 0.25 puts the map at x -400. An axis on which the map fits is centred and its
// ratio has no effect.
void CElectronicMapViewport::SetMapItemPosByProportion(bool notify, double px, double py)
{
    m_dPosRatioX = px;
    m_dPosRatioY = py;
    const double vw = m_page.Form().m_pViewMap->width();
    const double vh = m_page.Form().m_pViewMap->height();
    const double sw = m_nMapWidth * m_dZoomRatio;
    const double sh = m_nMapHeight * m_dZoomRatio;
    const double x = vw >= sw ? (vw - sw) * 0.5 : -(sw * px);
    const double y = vh >= sh ? (vh - sh) * 0.5 : -(py * sh);
    m_pMapNode->SetNewPos(notify, x, y);
    m_page.Form().m_pViewNavigationMap->update();
}

// Takes a position in view units, such as the stored one, where the method above takes shares.
// Here too an axis on which the map fits is centred, whatever was passed.
void CElectronicMapViewport::SetMapItemPos(bool notify, double x, double y)
{
    const double vw = m_page.Form().m_pViewMap->width();
    const double vh = m_page.Form().m_pViewMap->height();
    const double sw = m_nMapWidth * m_dZoomRatio;
    const double sh = m_nMapHeight * m_dZoomRatio;
    m_pMapNode->SetNewPos(notify, vw >= sw ? (vw - sw) * 0.5 : x, vh >= sh ? (vh - sh) * 0.5 : y);
    m_pMapNode->update();
}

// The reverse of SetMapItemPosByProportion: x -400 on a scaled width of 1600 gives a ratio of
// 0.25, and in a navigation view 200 wide the frame goes to 50. An axis on which the map fits gets
// 0 for both.
void CElectronicMapViewport::MapPosChanged(double x, double y)
{
    const int isw = int(m_nMapWidth * m_dZoomRatio);
    const int ish = int(m_nMapHeight * m_dZoomRatio);
    double rx = 0;
    double ry = 0;
    m_dPosRatioX = 0;
    m_dPosRatioY = 0;
    // The test against 0 keeps a map without a picture from dividing by zero.
    if (isw > m_page.Form().m_pViewMap->width() && isw > 0)
    {
        m_dPosRatioX = std::fabs(x) / isw;
        rx = m_page.Form().m_pViewNavigationMap->width() * std::fabs(x) / isw;
    }
    if (ish > m_page.Form().m_pViewMap->height() && ish > 0)
    {
        m_dPosRatioY = std::fabs(y) / ish;
        ry = m_page.Form().m_pViewNavigationMap->height() * std::fabs(y) / ish;
    }
    // The frame is tied back to this object through SetSlotObject, so it is moved with
    // notification off to keep the map's own move from being echoed.
    m_pNavigationRect->SetNewPos(false, rx, ry);
}

void CElectronicMapViewport::WriteMapPosToDB(double x, double y)
{
    const QModelIndex g = m_page.GetGroupIndex();
    if (!g.isValid() || m_page.m_pEmapModel == nullptr)
    {
        qDebug() << "e-map: no group for the map position" << __FILE__ << __LINE__;
        return;
    }
    // Fractions are cut off towards zero, so -12.7 is stored as -12.
    m_page.m_pEmapModel->SetEMapPos(g, int(std::trunc(x)), int(std::trunc(y)));
}

void CElectronicMapViewport::ClickResizeMapBtn()
{
    // sender() is null outside a signal, so a direct call does nothing. The slider's signal does
    // the resizing.
    if (sender() != m_page.Form().m_pBtnMapEnlarge && sender() != m_page.Form().m_pBtnMapReduce)
    {
        return;
    }
    m_page.Form().m_pSliderMapSize->setValue(
        KestrelEmap::ZoomStep(m_page.Form().m_pSliderMapSize->value(), sender() == m_page.Form().m_pBtnMapEnlarge));
}

// The arrows name the way the view travels, so the map moves the opposite way: right takes 10 from
// x. Positions are in scene units, which the zoom does not scale, so a step is equally long at
// every ratio.
void CElectronicMapViewport::ControlMap()
{
    const QPointF p = m_pMapNode->pos();
    QObject* from = sender();
    if (from == m_page.Form().m_pBtnMapRight)
    {
        m_pMapNode->setPos(p.x() - 10, p.y());
    }
    else if (from == m_page.Form().m_pBtnMapLeft)
    {
        m_pMapNode->setPos(p.x() + 10, p.y());
    }
    else if (from == m_page.Form().m_pBtnMapUp)
    {
        m_pMapNode->setPos(p.x(), p.y() + 10);
    }
    else if (from == m_page.Form().m_pBtnMapDown)
    {
        m_pMapNode->setPos(p.x(), p.y() - 10);
    }
}

void CElectronicMapViewport::ShowOrHideOperate()
{
    // Centres the button on the panel's height: a panel at y 300 and 100 high with a button 40
    // high gives 330. The button then sits at the frame's right edge while the panel is hidden,
    // else at the panel's left edge.
    const int y = m_page.Form().m_pFrameOperate->y() +
                  (m_page.Form().m_pFrameOperate->height() - m_page.Form().m_pBtnHideShow->height()) / 2;
    if (m_bNavigationShown)
    {
        m_page.Form().m_pFrameOperate->hide();
        m_page.Form().m_pBtnHideShow->move(m_page.Form().m_pFrameMap->width() - m_page.Form().m_pBtnHideShow->width(),
                                           y);
        m_bNavigationShown = false;
    }
    else
    {
        m_page.Form().m_pFrameOperate->show();
        m_page.Form().m_pBtnHideShow->move(m_page.Form().m_pFrameOperate->x() - m_page.Form().m_pBtnHideShow->width(),
                                           y);
        m_bNavigationShown = true;
    }
    // A style sheet rule that depends on a property is not applied again when the property
    // changes, so the style is taken off and put back.
    m_page.Form().m_pBtnHideShow->setProperty("shown", m_bNavigationShown);
    m_page.Form().m_pBtnHideShow->style()->unpolish(m_page.Form().m_pBtnHideShow);
    m_page.Form().m_pBtnHideShow->style()->polish(m_page.Form().m_pBtnHideShow);
}

void CElectronicMapViewport::ResizeMapFrame()
{
    m_page.Form().m_pViewMap->setGeometry(0, 0, m_page.Form().m_pFrameMap->width(),
                                          m_page.Form().m_pFrameMap->height());
    const int vw = m_page.Form().m_pViewMap->width();
    const int vh = m_page.Form().m_pViewMap->height();
    // Gives the scene the view's own size from (0, 0), so that scene and view coordinates agree.
    // The centring sums here and in CElectronicMap::CentrePlacement count on that.
    m_pMapScene->setSceneRect(0, 0, vw, vh);
    // The panel moves first, because the button's place below is worked out from it.
    m_page.Form().m_pFrameOperate->move(m_page.Form().m_pFrameMap->width() - m_page.Form().m_pFrameOperate->width(),
                                        vh - m_page.Form().m_pFrameOperate->height());
    const int y = m_page.Form().m_pFrameOperate->y() +
                  (m_page.Form().m_pFrameOperate->height() - m_page.Form().m_pBtnHideShow->height()) / 2;
    m_page.Form().m_pBtnHideShow->move(m_bNavigationShown
                                           ? m_page.Form().m_pFrameOperate->x() - m_page.Form().m_pBtnHideShow->width()
                                           : m_page.Form().m_pFrameMap->width() - m_page.Form().m_pBtnHideShow->width(),
                                       y);
    // The view fills the whole frame, so the controls are raised above it. The last one raised
    // ends on top of its siblings.
    for (QWidget* w :
         {static_cast<QWidget*>(m_page.Form().m_pBtnMapUp), static_cast<QWidget*>(m_page.Form().m_pBtnMapLeft),
          static_cast<QWidget*>(m_page.Form().m_pBtnMiddle), static_cast<QWidget*>(m_page.Form().m_pBtnMapRight),
          static_cast<QWidget*>(m_page.Form().m_pBtnMapDown), static_cast<QWidget*>(m_page.Form().m_pBtnMapEnlarge),
          static_cast<QWidget*>(m_page.Form().m_pSliderMapSize), static_cast<QWidget*>(m_page.Form().m_pBtnMapReduce),
          static_cast<QWidget*>(m_page.Form().m_pFrameOperate), static_cast<QWidget*>(m_page.Form().m_pBtnHideShow)})
    {
        w->raise();
    }
    // Comes last because it reads the view's new size for the move range, the frame and the
    // centring.
    ResizeMap();
}
