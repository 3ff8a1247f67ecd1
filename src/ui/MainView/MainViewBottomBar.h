#pragma once
// The live-view page's bottom bar as it follows the selected play window: the start, cycle,
// layout, snapshot, record and volume buttons, which of the preview tool bar, time slider,
// calendar label and file tool bar shows, the group panel's collapse, the tree's file nodes with
// the local snapshot and clip browsers, and the file tool bar's save, remove and e-mail buttons.
// The page gives it the widgets of its form and forwards its slots here.
//
// Threads: GUI thread only.

#include <QModelIndex>
#include <QObject>
#include <QPointer>

#include "GroupModel.h"
#include "Group.h"
#include "Handle.h"

class QAbstractButton;
class QStackedWidget;
class QWidget;
class CMainViewInstantBar;
class CMainviewStartButton;
class CVolumeButton;
class IMainViewBarPage;
class ILocalFileBrowser;

class CMainViewBottomBar : public QObject
{
    Q_OBJECT

public:
    enum MuliMainViewState
    {
        StateNone = 0,
        StatePreview = 1,
        StatePlayback = 2,
    };

    // The page's widgets; any may be null in a page that lacks it.
    struct Widgets
    {
        CMainviewStartButton* startButton = nullptr;
        QAbstractButton* btnCycle = nullptr;
        QAbstractButton* btnCutMore = nullptr;
        QAbstractButton* btnSnapshot = nullptr;
        QAbstractButton* btnLocalRecord = nullptr;
        CVolumeButton* btnVolume = nullptr;
        QWidget* framePreViewCtrl = nullptr;
        QWidget* date = nullptr;
        QWidget* timeSlider = nullptr;
        QWidget* frameSnapshot = nullptr;  // the file tool bar
        QAbstractButton* btnShrink = nullptr;
        QWidget* frameGroup = nullptr;
        QStackedWidget* stackedWidget = nullptr;
        QWidget* playAreaPage = nullptr;
        QWidget* picturePage = nullptr;
        ILocalFileBrowser* snapshotBrowser = nullptr;
        ILocalFileBrowser* clipBrowser = nullptr;
    };

    CMainViewBottomBar(IMainViewBarPage* page, CMainViewInstantBar* instantBar, CGroupModel* model,
                       const Widgets& widgets, QObject* parent = nullptr);

    void SetGroupModel(CGroupModel* model) { m_pModel = model; }
    void UpdateBottomState();
    void SetBottomToolbarState(MuliMainViewState state);
    void UpdateBySelectedGroupIndex(const QModelIndex& index) { OnGroupSelectionChanged(index); }
    void DisplaySnapshot(Kestrel::CHandle<Kestrel::CGroup>& group);
    void DisplayLocalClip(Kestrel::CHandle<Kestrel::CGroup>& group);

    MuliMainViewState GetState() const { return m_state; }
    bool IsGroupHidden() const { return m_bGroupHidden; }
    // The tree's current item is a "Local Clips" or "SnapShots" node.
    bool IsFileNode() const;

public slots:
    void OnSnapshotBtnClicked();
    void OnLocalRecordBtnClicked();
    void OnReceiveLocalRecord() { UpdateBottomState(); }
    void OnOpenVoice(bool open);
    void OnVolumeChanged(int value);
    void OnShrinkBtnClicked();
    void OnGroupSelectionChanged(const QModelIndex& index);
    void OnSaveBtnClicked();
    void OnRemoveBtnClicked();
    void OnSendEmailBtnClicked();

private:
    void SetRecordLook(bool recording);
    void ShowFileBrowser(ILocalFileBrowser* shown, ILocalFileBrowser* hidden, Kestrel::CHandle<Kestrel::CGroup>& group);
    ILocalFileBrowser* ShownBrowser() const;

    IMainViewBarPage* m_pPage;
    CMainViewInstantBar* m_pInstantBar;
    QPointer<CGroupModel> m_pModel;
    Widgets m_w;
    MuliMainViewState m_state = StateNone;
    bool m_bGroupHidden = false;
};
