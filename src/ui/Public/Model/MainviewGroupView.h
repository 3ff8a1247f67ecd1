#pragma once
// CMainTreeView: the look of the resource trees (no header, no indentation, no grid lines); the
// base of the live-view and e-map trees.
// CMainviewGroupView: the group-and-camera tree of a live-view page. It drags a camera or a whole
// group ("Group/Stream", the payload of CGroupTreeView) into a play window, takes drops from play
// windows and from the other live-view pages' trees (DropSig; the page decides what they mean),
// and offers a camera menu (state, configuration, time synchronisation, main or sub stream) and a
// group menu (expand or collapse all, main or sub stream for all its cameras). A tick is shown by
// the check-box picture; the actions are not checkable. The menus check no permission.
//
// Whether a drag comes from a play window is a test the play-window module registers
// (SetPlayWindowTest); without it no drag counts as one.
//
// Threads: GUI thread only.

#include <QIcon>
#include <QModelIndex>
#include <QPoint>

#include <functional>

#include "TreeView.h"

class QAction;
class QMenu;

class CMainTreeView : public CTreeView
{
    Q_OBJECT

public:
    explicit CMainTreeView(QWidget* parent = nullptr);
};

class CMainviewGroupView : public CMainTreeView
{
    Q_OBJECT

public:
    // True when the object is a play window of the live view.
    using PlayWindowTest = std::function<bool(const QObject*)>;
    static void SetPlayWindowTest(PlayWindowTest test);

    explicit CMainviewGroupView(QWidget* parent = nullptr);
    ~CMainviewGroupView() override;

    void SetParentView(QWidget* page) { m_pParentView = page; }
    QWidget* ParentView() const { return m_pParentView; }
    // No effect.
    void SetTalkState(bool on, unsigned int key);

    QMenu* StreamMenu() const { return m_pStreamMenu; }
    QMenu* GroupMenu() const { return m_pGroupMenu; }
    // The action shows the ticked check-box picture.
    bool IsShownTicked(const QAction* action) const;

signals:
    void PressedSig(const QModelIndex& index);
    // (row of the target's parent, target's row, the source widget); (-1, group row) on a group,
    // (-1, -1) on empty space.
    void DropSig(int parentRow, int row, void* source);
    void SignalMenuShowState(uint streamLSH);
    void SignalMenuShowConfig(uint streamLSH);
    void SignalMenuCheckTime(uint streamLSH);
    void SignalMenuVoiceTalk(uint streamLSH);

public slots:
    // Shows the camera or group menu at the cursor when exactly one row is selected.
    void OnShowMenu(const QPoint& pos);
    void OnMenuTriggered(QAction* action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QAction* AddAction(QMenu* menu, const QString& text, const QIcon& icon);
    void ShowTicked(QAction* action, bool ticked);
    void CreateMenus();
    void ShowStreamMenu(const QModelIndex& index);
    void ShowGroupMenu(const QModelIndex& index);
    void SetStreamTypeOfSelection(int type);
    void SetStreamTypeOfGroup(int type);
    void SetAllExpanded(bool expanded);
    // Over the groups of the group manager shown here: 2 all expanded (also with none), 0 all
    // collapsed, else 1.
    int GroupsExpandState() const;
    // Over the group's entries not on a zero channel: 0 none on the sub stream, 1 none on the main
    // stream (and some), -1 mixed or no entries.
    int GroupStreamState(const QModelIndex& group) const;
    // The one selected index, or an invalid one.
    QModelIndex SingleSelected() const;

    const QIcon m_tickedIcon;
    const QIcon m_untickedIcon;
    QWidget* m_pParentView = nullptr;
    QMenu* m_pStreamMenu = nullptr;
    QAction* m_pStateAction = nullptr;
    QAction* m_pConfigAction = nullptr;
    QAction* m_pCheckTimeAction = nullptr;
    QAction* m_pMainStreamAction = nullptr;
    QAction* m_pSubStreamAction = nullptr;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pExpandAction = nullptr;
    QAction* m_pShrinkAction = nullptr;
    QAction* m_pAllMainAction = nullptr;
    QAction* m_pAllSubAction = nullptr;
    QPoint m_pressPoint;
    bool m_bPressRecorded = false;
    unsigned int m_uMenuStreamLsh = static_cast<unsigned int>(-1);
};
