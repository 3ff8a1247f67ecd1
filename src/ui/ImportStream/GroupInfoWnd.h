#pragma once
// CGroupInfoWnd: the name dialog of the camera import page for a new group, a group's new name or a
// camera's new name. Confirm (or Return, Enter, Select) checks the trimmed name: empty is refused
// with a tool tip; unchanged rejects the dialog; a group name that another group already has is
// refused with a tool tip; anything else accepts. The caller reads GetName and changes the core.
//
// Threads: GUI thread only.

#include <QString>

#include "InputInfoDlg.h"

class CGroupInfoWnd : public CInputInfoDlg
{
    Q_OBJECT

public:
    enum ItemType
    {
        ITEM_GROUP = 0,
        ITEM_CAMERA = 1,
    };

    CGroupInfoWnd(QWidget* parent, ItemType type);
    ~CGroupInfoWnd() override;

    // Shows the name and remembers it as the one the dialog was opened with.
    void SetName(QString name) override;
    ItemType GetItemType() const { return m_eType; }

public slots:
    void OnSaveData();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Refuse(const QString& text);

    const ItemType m_eType;
    QString m_strInitialName;
};
