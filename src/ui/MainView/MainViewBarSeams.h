#pragma once
// What the live-view page's bottom bar, calendar and tree actions need of the page (the page's
// CMainViewPageBars implements it), and the local snapshot and clip browsers the bar shows on a
// file node of the tree.
//
// Threads: GUI thread only.

#include <QModelIndex>
#include <QPoint>

#include "Group.h"
#include "Handle.h"
#include "ItemType.h"

class QWidget;
class CPreviewPlayWnd;

class IMainViewBarPage
{
public:
    virtual ~IMainViewBarPage() = default;

    virtual QWidget* PageWidget() = 0;
    virtual int GetPageType() = 0;
    // Null when no window is selected.
    virtual CPreviewPlayWnd* GetSelectedPlayWnd() = 0;
    // The window is one of the windows the page holds now.
    virtual bool IsPageWindow(CPreviewPlayWnd* wnd) = 0;
    virtual bool IsAnyWindowWorking() = 0;
    // The page's multi-window cycle runs.
    virtual bool IsMultiCyclePreview() = 0;
    // The kind of the group tree's current item; false without a valid current item.
    virtual bool GetCurrentItemType(qKestrel::ItemType& type) = 0;
    // Where the camera state window goes for the page (global coordinates).
    virtual QPoint GetStreamStatePos() = 0;
    virtual bool IsFullScreen() = 0;
    virtual void ExitFullScreen() = 0;
};

// A browser of the local snapshots or clips of a group.
class ILocalFileBrowser
{
public:
    virtual ~ILocalFileBrowser() = default;

    virtual QWidget* BrowserWidget() = 0;
    // The group's cameras for the browser's camera filter; false for an index it cannot use.
    virtual bool SetStreamComboBoxModel(const QModelIndex& groupIndex) = 0;
    // Shows the group's files: 0 when there are any, -1 when not.
    virtual int SetPictureGroup(Kestrel::CHandle<Kestrel::CGroup>& group) = 0;
    // False when nothing was done (nothing selected, refused, cancelled, failed).
    virtual bool SaveAs() = 0;
    virtual bool RemovePicture() = 0;
    virtual bool SendEmailWithFile() = 0;
};
