#pragma once
// The e-map page's map view: the shown map's picture in its scene, its zoom (slider, buttons, wheel)
// and position (pad, drag), the navigation thumbnail with its viewport rectangle, and each map's
// stored zoom and view position. The hot spots and hot regions are children of its map node; they
// stay the page's.
//
// Threads: GUI thread only (every method and member).

#include <QObject>
#include <QString>

#include "EMapItems.h"
#include "EMapRules.h"

class CElectronicMap;
class QGraphicsScene;
class QWheelEvent;
struct tagEmapInfo;

class CElectronicMapViewport : public QObject, public IMapProportionTarget
{
    Q_OBJECT

public:
    // Builds the scenes, the map node and the thumbnail into the page's form and wires the pad.
    explicit CElectronicMapViewport(CElectronicMap& page);
    ~CElectronicMapViewport() override;

    QGraphicsScene* MapScene() const { return m_pMapScene; }
    CEMapNode* MapNode() const { return m_pMapNode; }
    CEMapRect* NavigationRect() const { return m_pNavigationRect; }
    double ZoomRatio() const { return m_dZoomRatio; }

    // Shows the record's picture at its stored zoom and view position; -1 without a record.
    int LoadMapPicture(tagEmapInfo* record);
    void ResizeMap();
    // The map frame changed its size: the view, the pad and the map follow.
    void ResizeMapFrame();
    void SetMapItemPosByProportion(bool notify, double px, double py) override;
    void SetMapItemPos(bool notify, double x, double y);
    // A wheel turn over the view zooms by whole notches; the view never scrolls.
    void WheelZoom(const QWheelEvent* wheel);

    void MapSizeChanged(int value);
    void MapPosChanged(double x, double y);
    void WriteMapPosToDB(double x, double y);
    // The enlarge and reduce buttons (the sender tells which).
    void ClickResizeMapBtn();
    // The four pad arrows (the sender tells which).
    void ControlMap();
    void ShowOrHideOperate();

private:
    CElectronicMap& m_page;
    QGraphicsScene* m_pMapScene = nullptr;  // children of the views
    QGraphicsScene* m_pNavigationScene = nullptr;
    CEMapNode* m_pMapNode = nullptr;
    CEMapNode* m_pNavigationMapNode = nullptr;
    CEMapRect* m_pNavigationRect = nullptr;
    int m_nMapWidth = 0;
    int m_nMapHeight = 0;
    double m_dZoomRatio = 1.0;
    int m_nSliderRange = 90;
    double m_dPosRatioX = 0.0;
    double m_dPosRatioY = 0.0;
    int m_nNavigationWidth = 206;
    int m_nNavigationHeight = 170;
    QString m_strMapPath;
    bool m_bNavigationShown = true;
    KestrelEmap::CWheelZoom m_wheel;
};
