#pragma once
// Combo boxes whose popup is a tree instead of a flat list.
// CFilterViewContainer: the popup window, an item view with an optional search box above it. It
// owns its view (and deletes the one another view replaces).
// CComboBoxTreeView: the plain tree of that popup.
// CLocationComboBox: an editable combo box whose popup is such a container, placed below it like
// a completer popup, optionally with a fixed width and height. Its own popup is a parentless
// tool-tip window (the keyboard stays with the combo box, which handles Escape, Return and Enter
// itself); the combo box deletes it.
//
// Threads: GUI thread only. None of them writes to the models.

#include <QModelIndex>
#include <QWidget>

#include "ComboBox.h"
#include "TreeView.h"

class QAbstractItemModel;
class QAbstractItemView;
class QVBoxLayout;
class CLocationViewWidget;

class CComboBoxTreeView : public CTreeView
{
    Q_OBJECT

public:
    explicit CComboBoxTreeView(QWidget* parent = nullptr);
};

class CFilterViewContainer : public QWidget
{
    Q_OBJECT

public:
    CFilterViewContainer(QAbstractItemView* view, bool showSearch, QWidget* parent, Qt::WindowFlags flags);
    ~CFilterViewContainer() override;

    // Takes the view (null changes nothing); the previous one is deleted.
    void SetView(QAbstractItemView* view);
    QAbstractItemView* View() const { return m_pView; }
    CLocationViewWidget* SearchBox() const { return m_pSearch; }

signals:
    void SignalPressed(const QModelIndex& index);
    void SignalClicked(const QModelIndex& index);

protected:
    // A press that reaches the container (with a popup window also one outside it) hides it; a
    // press on the part of the owning combo box that would open the popup again is not replayed.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QVBoxLayout* m_pLayout = nullptr;
    CLocationViewWidget* m_pSearch = nullptr;
    bool m_bShowSearch = false;
    QAbstractItemView* m_pView = nullptr;
};

class CLocationComboBox : public CComboBox
{
    Q_OBJECT

public:
    // With useComboModel the combo box's own model is the popup's too, and a click in the popup
    // makes that row the current item.
    CLocationComboBox(QWidget* parent, bool useComboModel);
    ~CLocationComboBox() override;

    // Takes the container (null changes nothing); the previous one is deleted.
    void SetViewContainer(CFilterViewContainer* container);
    CFilterViewContainer* ViewContainer() const { return m_pContainer; }

    // The popup view's model (and, with useComboModel, the combo box's own).
    void setModel(QAbstractItemModel* model) override;
    QAbstractItemModel* model() const;
    QAbstractItemView* view() const;
    void setView(QAbstractItemView* view);

    // The popup's width and height; -1 computes them from the combo box and the rows.
    void SetViewSize(int width, int height);

    void showPopup() override;
    void hidePopup() override;

    // The first item under the parent, parents before their children, whose display text
    // contains the text (letter case counts); invalid when none does.
    static QModelIndex ParseModel(QAbstractItemModel* model, const QModelIndex& parent, QString text);
    // The cursor is on the combo box or on the popup.
    bool IsAtValidRect() const;

public slots:
    // The view's current item becomes the first one that contains the current text.
    void OnLocationViewItem();
    void OnSetCurrentIndex(const QModelIndex& index);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Places the container below the combo box and shows it; nothing without rows.
    void ShowCompletionList();

private:
    const bool m_bUseComboModel;
    CFilterViewContainer* m_pContainer = nullptr;
    int m_nViewWidth = -1;
    int m_nViewHeight = -1;
};
