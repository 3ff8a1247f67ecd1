// The e-map page's map view: the shown map's picture, its zoom and position, the navigation
// thumbnail with its viewport rectangle, and each map's stored view.
#include "ElectronicMap.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QPixmapCache>
#include <QStyle>

#include <cmath>

#include "TextConvert.h"

int CElectronicMap::LoadMapPicture(tagEmapInfo* record)
{
    if (record == nullptr)
    {
        return -1;
    }
    m_strMapPath = qKestrel::ConvertToUnicode(record->MapFilePath, false);
    QPixmapCache::clear();
    const QPixmap picture = QPixmap::fromImage(KestrelEmap::ReadMapPicture(m_strMapPath));
    m_nMapWidth = picture.width();
    m_nMapHeight = picture.height();
    m_pMapNode->SetMapOriginalSize(m_nMapWidth, m_nMapHeight);
    m_pMapNode->setPixmap(picture);
    const QRectF nav = m_pNavigationScene->sceneRect();
    m_pNavigationMapNode->setPixmap(picture.isNull() ? QPixmap()
                                                     : picture.scaled(int(nav.width()), int(nav.height()),
                                                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_pNavigationMapNode->SetMapOriginalSize(int(nav.width()), int(nav.height()));
    m_dZoomRatio = std::max(record->Scale, 0.2);
    m_dZoomRatio = std::min(m_dZoomRatio, 2.0);
    disconnect(ui.m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);
    const int t = KestrelEmap::RatioToSlider(m_dZoomRatio);
    ui.m_pSliderMapSize->setValue(t);
    m_dZoomRatio = KestrelEmap::SliderToRatio(ui.m_pSliderMapSize->value());
    m_dPosRatioX = 0.0;
    m_dPosRatioY = 0.0;
    ResizeMap();
    connect(ui.m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);
    SetMapItemPos(false, record->ViewXPos, record->ViewYPos);
    MapPosChanged(m_pMapNode->pos().x(), m_pMapNode->pos().y());
    return 0;
}

void CElectronicMap::MapSizeChanged(int value)
{
    m_dZoomRatio = KestrelEmap::SliderToRatio(value);
    ResizeMap();
}

void CElectronicMap::ResizeMap()
{
    m_pMapNode->SetZoomRatio(m_dZoomRatio);
    const QModelIndex g = GetGroupIndex();
    if (m_pEmapModel != nullptr && g.isValid() && g == QModelIndex(m_curGroupIndex))
    {
        m_pEmapModel->SetZoomRatio(g, m_dZoomRatio);
    }
    const double vw = ui.m_pViewMap->width();
    const double vh = ui.m_pViewMap->height();
    const double sw = m_nMapWidth * m_dZoomRatio;
    const double sh = m_nMapHeight * m_dZoomRatio;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    double rectW = m_nNavigationWidth;
    double rectH = m_nNavigationHeight;
    if (sw > vw)
    {
        minX = int(vw - sw);
        rectW = int(vw * m_nNavigationWidth) / sw;
    }
    else
    {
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
    SetMapItemPosByProportion(true, m_dPosRatioX, m_dPosRatioY);
    ui.m_pViewMap->viewport()->update();
}

void CElectronicMap::SetMapItemPosByProportion(bool notify, double px, double py)
{
    m_dPosRatioX = px;
    m_dPosRatioY = py;
    const double vw = ui.m_pViewMap->width();
    const double vh = ui.m_pViewMap->height();
    const double sw = m_nMapWidth * m_dZoomRatio;
    const double sh = m_nMapHeight * m_dZoomRatio;
    const double x = vw >= sw ? (vw - sw) * 0.5 : -(sw * px);
    const double y = vh >= sh ? (vh - sh) * 0.5 : -(py * sh);
    m_pMapNode->SetNewPos(notify, x, y);
    ui.m_pViewNavigationMap->update();
}

void CElectronicMap::SetMapItemPos(bool notify, double x, double y)
{
    const double vw = ui.m_pViewMap->width();
    const double vh = ui.m_pViewMap->height();
    const double sw = m_nMapWidth * m_dZoomRatio;
    const double sh = m_nMapHeight * m_dZoomRatio;
    m_pMapNode->SetNewPos(notify, vw >= sw ? (vw - sw) * 0.5 : x, vh >= sh ? (vh - sh) * 0.5 : y);
    m_pMapNode->update();
}

void CElectronicMap::MapPosChanged(double x, double y)
{
    const int isw = int(m_nMapWidth * m_dZoomRatio);
    const int ish = int(m_nMapHeight * m_dZoomRatio);
    double rx = 0;
    double ry = 0;
    m_dPosRatioX = 0;
    m_dPosRatioY = 0;
    if (isw > ui.m_pViewMap->width() && isw > 0)
    {
        m_dPosRatioX = std::fabs(x) / isw;
        rx = ui.m_pViewNavigationMap->width() * std::fabs(x) / isw;
    }
    if (ish > ui.m_pViewMap->height() && ish > 0)
    {
        m_dPosRatioY = std::fabs(y) / ish;
        ry = ui.m_pViewNavigationMap->height() * std::fabs(y) / ish;
    }
    m_pNavigationRect->SetNewPos(false, rx, ry);
}

void CElectronicMap::WriteMapPosToDB(double x, double y)
{
    const QModelIndex g = GetGroupIndex();
    if (!g.isValid() || m_pEmapModel == nullptr)
    {
        qDebug() << "e-map: no group for the map position" << __FILE__ << __LINE__;
        return;
    }
    m_pEmapModel->SetEMapPos(g, int(std::trunc(x)), int(std::trunc(y)));
}

void CElectronicMap::ClickResizeMapBtn()
{
    if (sender() != ui.m_pBtnMapEnlarge && sender() != ui.m_pBtnMapReduce)
    {
        return;
    }
    ui.m_pSliderMapSize->setValue(KestrelEmap::ZoomStep(ui.m_pSliderMapSize->value(), sender() == ui.m_pBtnMapEnlarge));
}

void CElectronicMap::ControlMap()
{
    const QPointF p = m_pMapNode->pos();
    QObject* from = sender();
    if (from == ui.m_pBtnMapRight)
    {
        m_pMapNode->setPos(p.x() - 10, p.y());
    }
    else if (from == ui.m_pBtnMapLeft)
    {
        m_pMapNode->setPos(p.x() + 10, p.y());
    }
    else if (from == ui.m_pBtnMapUp)
    {
        m_pMapNode->setPos(p.x(), p.y() + 10);
    }
    else if (from == ui.m_pBtnMapDown)
    {
        m_pMapNode->setPos(p.x(), p.y() - 10);
    }
}

void CElectronicMap::ShowOrHideOperate()
{
    const int y = ui.m_pFrameOperate->y() + (ui.m_pFrameOperate->height() - ui.m_pBtnHideShow->height()) / 2;
    if (m_bNavigationShown)
    {
        ui.m_pFrameOperate->hide();
        ui.m_pBtnHideShow->move(ui.m_pFrameMap->width() - ui.m_pBtnHideShow->width(), y);
        m_bNavigationShown = false;
    }
    else
    {
        ui.m_pFrameOperate->show();
        ui.m_pBtnHideShow->move(ui.m_pFrameOperate->x() - ui.m_pBtnHideShow->width(), y);
        m_bNavigationShown = true;
    }
    ui.m_pBtnHideShow->setProperty("shown", m_bNavigationShown);
    ui.m_pBtnHideShow->style()->unpolish(ui.m_pBtnHideShow);
    ui.m_pBtnHideShow->style()->polish(ui.m_pBtnHideShow);
}

void CElectronicMap::ResizeMapFrame()
{
    ui.m_pViewMap->setGeometry(0, 0, ui.m_pFrameMap->width(), ui.m_pFrameMap->height());
    const int vw = ui.m_pViewMap->width();
    const int vh = ui.m_pViewMap->height();
    m_pMapScene->setSceneRect(0, 0, vw, vh);
    ui.m_pFrameOperate->move(ui.m_pFrameMap->width() - ui.m_pFrameOperate->width(), vh - ui.m_pFrameOperate->height());
    const int y = ui.m_pFrameOperate->y() + (ui.m_pFrameOperate->height() - ui.m_pBtnHideShow->height()) / 2;
    ui.m_pBtnHideShow->move(m_bNavigationShown ? ui.m_pFrameOperate->x() - ui.m_pBtnHideShow->width()
                                               : ui.m_pFrameMap->width() - ui.m_pBtnHideShow->width(),
                            y);
    for (QWidget* w : {static_cast<QWidget*>(ui.m_pBtnMapUp), static_cast<QWidget*>(ui.m_pBtnMapLeft),
                       static_cast<QWidget*>(ui.m_pBtnMiddle), static_cast<QWidget*>(ui.m_pBtnMapRight),
                       static_cast<QWidget*>(ui.m_pBtnMapDown), static_cast<QWidget*>(ui.m_pBtnMapEnlarge),
                       static_cast<QWidget*>(ui.m_pSliderMapSize), static_cast<QWidget*>(ui.m_pBtnMapReduce),
                       static_cast<QWidget*>(ui.m_pFrameOperate), static_cast<QWidget*>(ui.m_pBtnHideShow)})
    {
        w->raise();
    }
    ResizeMap();
}
