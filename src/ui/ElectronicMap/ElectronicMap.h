#pragma once
// The e-map page (page type 3): the camera-group tree of the shared e-map model beside the shown
// group's map picture with its hot spots and hot regions, a pan and zoom pad and a navigation
// thumbnail; the bottom bar carries the view/edit mode buttons, the edit commands (edit mode) or
// the alarm buttons (view mode) and the hot spot search. The page opens in view mode; edit mode
// needs right 402 and ends when a later check refuses it. Item positions are stored in the form
// they have at zoom 1 and only after the user moved an item in edit mode.
//
// Its parts: CElectronicMapViewport (picture, zoom, pan, thumbnail), CElectronicMapAlarms (alarms
// and their clearing) CElectronicMapBottomBar (the bottom bar's state) and CElectronicMapTreeMenu (the tree's menu).
// The page's own methods live in files by role: ElectronicMap.cpp (construction, group tree, modes, events),
// ElectronicMapContent.cpp (hot spots and hot regions on the map), ElectronicMapSearch.cpp (search)
// and ElectronicMapEdit*.cpp (the edit commands on the map, its hot spots and its hot regions).
//
// Threads: GUI thread only.

#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <memory>

#include "BaseFrame.h"
#include "EMapAlarm.h"
#include "EMapItems.h"
#include "EMapPreview.h"
#include "EMapRules.h"
#include "EmapModel.h"
#include "ui_CElectronicMapClass.h"

class CElectronicMapAlarms;
class CElectronicMapBottomBar;
class CElectronicMapTreeMenu;
class CElectronicMapViewport;
class QGraphicsScene;

class CElectronicMap : public CBaseFrame
{
    Q_OBJECT
    // The map view reads the shown group and stores each map's zoom in the e-map model.
    friend class CElectronicMapViewport;
    friend class CElectronicMapAlarms;
    friend class CElectronicMapTreeMenu;

public:
    static constexpr int kPageType = 3;
    using State = KestrelEmap::BottomState;

    explicit CElectronicMap(QWidget* parent = nullptr);
    ~CElectronicMap() override;

    int GetType() override { return kPageType; }
    bool IsClose() override;
    void OnClose() override;
    void OnUpdateBeforeSwitchUser() override;
    void OnUpdate() override;

    void ShowCurrentGroupMap();
    void SetMapEditable(bool editable);
    void SetGotoParentBtn();
    QModelIndex GetGroupIndex() const;
    void LoadMapViewInitState();

    // Items.
    bool LoadMapHotSpots(QList<tagHotSpotInfo>& spots);
    bool LoadMapHotRegions(QList<tagHotRegionInfo>& regions);
    void LinkGroupToCameraItem(const QModelIndex& index);

    // For tests and the callers that embed the page.
    const KestrelUiForMac::Ui_CElectronicMapClass& Form() const { return ui; }
    bool IsEditMode() const { return m_bEditMode; }
    // The picture, its zoom and position and the navigation thumbnail.
    CElectronicMapViewport* MapView() const { return m_pViewport.get(); }
    const QList<CCameraNode*>& CameraNodes() const { return m_listCameraNode; }
    int CameraNodeCount() const { return m_nCameraNodeCount; }
    int CurrentCameraNode() const { return m_nCurCameraNode; }
    const QList<CHotRegionNode*>& HotRegionNodes() const { return m_listHotRegionNode; }
    int HotRegionNodeCount() const { return m_nHotRegionNodeCount; }
    int CurrentHotRegionNode() const { return m_nCurHotRegionNode; }
    QModelIndex CurrentGroupIndex() const { return m_curGroupIndex; }
    QList<int> SelectedHotspots() const { return m_mapSelectedHotspot.keys(); }
    QList<int> SelectedHotRegions() const { return m_mapSelectedHotRegion.keys(); }
    // The mode buttons, the edit commands and the alarm buttons.
    CElectronicMapBottomBar* BottomBar() const { return m_pBottomBar.get(); }
    // The group tree's menu.
    CElectronicMapTreeMenu* TreeMenu() const { return m_pTreeMenu.get(); }
    // The alarm listener, the alarm store and the clearing of alarm displays.
    CElectronicMapAlarms* AlarmPart() const { return m_pAlarms.get(); }
    CEMapPreviewMgr* PreviewMgr() const { return m_pPreviewMgr; }

public slots:
    void ClickedGroup(const QModelIndex& index);
    void GroupDoubleClicked(const QModelIndex& index);
    void on_m_pBtnViewMap_clicked();
    void on_m_pBtnEditEMap_clicked();
    void on_m_pBtnShrink_clicked();
    void OnGotoParentMap();
    void OnGotoLinkMap();

    void HotspotClicked(int listNo, bool multi);
    void HotRegionClicked(int listNo, bool multi);
    void WriteHotspotPosToDB(int listNo, double x, double y);
    void WriteHotRegionPosToDB(int listNo, double x, double y);
    void DropHotspot(int groupRow, int cameraRow, int x, int y);
    void rowsRemoved(const QModelIndex& parent, int first, int last);

    void on_m_pBtnAddMap_clicked();
    void on_m_pBtnModifyMap_clicked();
    void on_m_pBtnRemoveMap_clicked();
    void on_m_pRemoveHotspot_clicked();
    void OnClickDeleteHotRegion();
    void OnClickAddHotRegion();
    void on_m_pBtnAddCamera_clicked();
    void on_m_pBtnModifyCamera_clicked();
    void OnClickModHotRegion();
    // A modify dialog's name and colour, shown on the current item while it is open.
    void OnHotspotNameChange(const QString& text);
    void OnHotspotColorChange(QColor colour);
    void OnHotRegionNameChange(const QString& text);
    void OnHotRegionColorChange(QColor colour);

    void OnClickSearch();
    void OnCameraSearch(const QModelIndex& index);
    // A hot region's map ended its alarm (the alarms part clears it).
    void ClearHotRegionAlarm(unsigned int mapSerial);
    // A view-mode double click on a hot spot: its live pop-up at the hot spot's top-right corner.
    void OnSpotPreview(int listNo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ViewModeSteps();
    // The pop-up at the bottom right of the screen.
    void Notice(const QString& text);
    // The picture point at the centre of the visible view, moved up and left by half an item.
    QPoint CentrePlacement() const;
    // Places for `count` new items around the view's centre, clear of the items on the map and of
    // each other (stored form).
    QList<QPoint> FreePlacements(int count) const;
    // Where a w x h dialog goes beside the current hot spot (hot region): right of its top-right
    // corner, or left of the item when the screen ends; its bottom level with the item's when the
    // screen ends below.
    QPoint GetShowPos(int w, int h, bool isHotspot) const;
    // The current pool items; null when none.
    CCameraNode* CurrentSpot() const;
    CHotRegionNode* CurrentRegion() const;
    void RebuildItems();

    KestrelUiForMac::Ui_CElectronicMapClass ui;
    std::unique_ptr<CElectronicMapViewport> m_pViewport;
    bool m_bEditMode = false;
    bool m_bGroupTreeHidden = false;
    QList<CCameraNode*> m_listCameraNode;
    int m_nCameraNodeCount = 0;
    int m_nCurCameraNode = -1;
    QList<CHotRegionNode*> m_listHotRegionNode;
    int m_nHotRegionNodeCount = 0;
    int m_nCurHotRegionNode = -1;
    unsigned int m_nParentMapLSH = 0;
    EmapModel* m_pEmapModel = nullptr;
    // The shown group's row; follows moves of the row and goes invalid with it.
    QPersistentModelIndex m_curGroupIndex;
    bool m_bReloadMapPicture = true;
    QMap<int, QPersistentModelIndex> m_mapSelectedHotspot;
    QMap<int, unsigned int> m_mapSelectedHotRegion;
    std::unique_ptr<CElectronicMapTreeMenu> m_pTreeMenu;
    std::unique_ptr<CElectronicMapBottomBar> m_pBottomBar;
    std::unique_ptr<CElectronicMapAlarms> m_pAlarms;
    CEMapPreviewMgr* m_pPreviewMgr = nullptr;
};

namespace qKestrel {
// Makes the page the page registry shows for type 3.
void RegisterElectronicMapPage();
}  // namespace qKestrel
