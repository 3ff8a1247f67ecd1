/*
 * Checks an entered name before the dialog may close. The confirm button and the Return keys both
 * end in OnSaveData, which accepts, rejects or keeps the dialog open with a tool tip.
 */
#include "GroupInfoWnd.h"

#include <QKeyEvent>

#include "GroupMgr.h"
#include "LineEdit.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "Validator.h"

CGroupInfoWnd::CGroupInfoWnd(QWidget* parent, ItemType type) : CInputInfoDlg(parent), m_eType(type)
{
    NameEdit()->setValidator(new CRegExpValidator(kMaxNameBytes, this));
    // The base dialog's own handler is taken off, so that confirming runs only the checks of
    // OnSaveData.
    disconnect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CGroupInfoWnd::OnSaveData);
}

CGroupInfoWnd::~CGroupInfoWnd() = default;

void CGroupInfoWnd::SetName(QString name)
{
    CInputInfoDlg::SetName(name);
    m_strInitialName = name;
}

void CGroupInfoWnd::Refuse(const QString& text)
{
    NameEdit()->setFocus(Qt::OtherFocusReason);
    CToolTip::showText(NameEdit()->mapToGlobal(QPoint(0, 0)), text, NameEdit());
}

void CGroupInfoWnd::OnSaveData()
{
    const QString name = GetName();
    if (name.isEmpty())
    {
        Refuse(tr("Name cannot be empty."));
        return;
    }
    // Must precede the group lookup, which would find the group being renamed under its own name
    // and refuse it.
    if (name == m_strInitialName)
    {
        reject();
        return;
    }
    // Only group names have to be unique; a camera may take a name that is already in use.
    if (m_eType == ITEM_GROUP && !Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()
                                      ->FindGroup(qKestrel::ConvertFromUnicodeQString(name, false))
                                      .IsEmpty())
    {
        Refuse(tr("This group name already exist."));
        return;
    }
    accept();
}

void CGroupInfoWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            OnSaveData();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
            return;
    }
}
