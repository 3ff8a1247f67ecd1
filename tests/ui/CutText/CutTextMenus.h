#pragma once
// The menus of the pages, checked by the cases of the pages that show them (CutTextPagesTest.cpp)
// on the page as the case built it, each menu opened through the page's own slot. The menus of the
// main window and of single widgets have their cases in CutTextMenusTest.cpp.
//
// Threads: GUI thread.

class CBaseFrame;
class CElectronicMap;
class CEventSearch;
class CMainViewContainer;
class CPlayBackWidget;

namespace CutTextTest {
// The live view page shown: a window's live and instant-playback menus, the camera tree's camera
// and group menus.
void CheckLiveViewMenus(CMainViewContainer* liveViews);
// The camera import page shown: its group tree's camera and group menus.
void CheckCameraImportMenus();
// The e-map page shown in view mode with a camera spot on its map: the map tree's menu and the
// spot's menus in view and in edit mode; it is left in view mode.
void CheckEMapMenus(CElectronicMap* page);
// The camera settings page shown: its camera chooser's group menu.
void CheckCameraChooserMenu(CBaseFrame* page);
// The playback page shown: its camera tree's menu.
void CheckPlaybackTreeMenu(CPlayBackWidget* page);
// The event search page shown with its first window playing: the window's menu with its channel
// sub-menu.
void CheckEventSearchWindowMenu(CEventSearch* page);
}  // namespace CutTextTest
