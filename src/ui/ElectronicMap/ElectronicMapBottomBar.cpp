/*
 * Turns the page's selection into one bottom bar state and applies that state's look to the
 * buttons. UpdateBottom reads the shown page, the tree's current row and the selected hot spots,
 * so callers must set these before they call it. It may apply several states in a row, from
 * general to specific; since a look can leave a button as it is, the result depends on that order.
 */
#include "ElectronicMapBottomBar.h"

#include <QDebug>
#include <QStyle>
#include <QToolButton>

#include "ElectronicMap.h"
#include "ElectronicMapKeys.h"

using KestrelEmapPage::KindOf;

CElectronicMapBottomBar::CElectronicMapBottomBar(CElectronicMap& page) : m_page(page) {}

void CElectronicMapBottomBar::SetModeLook(QWidget* button, bool selected)
{
    button->setProperty("selected", selected);
    // A style sheet rule that tests a dynamic property is not evaluated again when the property
    // changes; unpolish and polish force it.
    button->style()->unpolish(button);
    button->style()->polish(button);
}

void CElectronicMapBottomBar::UpdateBottom(int type)
{
    if (m_page.Form().m_pStackedWidget->currentWidget() == m_page.Form().m_pPageAddMap)
    {
        // isHidden reports the label's own hide call, so the answer holds even while a parent is
        // not visible.
        if (!m_page.Form().m_pLabelWarnInfo->isHidden())
        {
            SetBottomState(State::MapFileMissing);
        }
        else
        {
            SetBottomState(State::AllDisabled);
        }
        return;
    }
    const QModelIndex current = m_page.Form().m_pGroupsTree->currentIndex();
    if (!current.isValid())
    {
        qDebug() << "e-map: no model index selected" << __FILE__ << __LINE__;
        return;
    }
    const int kind = KindOf(current);
    if (kind == qKestrel::ITEM_GROUP || kind == qKestrel::ITEM_EMAP)
    {
        SetBottomState(State::GroupSelected);
    }
    else if (kind == qKestrel::ITEM_STREAM)
    {
        // Later states overwrite earlier ones: with three hot spots selected and the current
        // camera among them, CameraSelected, HotspotSelected and MultiHotspotsSelected are applied
        // in turn, and the last is remembered.
        SetBottomState(State::CameraSelected);
        for (int i = 0; i < m_page.CameraNodeCount(); ++i)
        {
            if (m_page.CameraNodes().at(i)->GetCameraRow() == current.row())
            {
                SetBottomState(State::HotspotSelected);
                break;
            }
        }
        if (m_page.SelectedHotspots().size() >= 2)
        {
            SetBottomState(State::MultiHotspotsSelected);
        }
    }
    // A hot region has no row in the tree, so the caller passes its selection as type, and it
    // overrides what the tree row gave.
    if (type == 2)
    {
        SetBottomState(State::MultiHotRegionsSelected);
    }
    else if (type == 1)
    {
        SetBottomState(State::HotRegionSelected);
    }
}

void CElectronicMapBottomBar::SetBottomAllBtnsDisabled(bool disabled)
{
    for (QToolButton* button : m_page.Form().m_pFrameMapEditBtns->findChildren<QToolButton*>())
    {
        button->setDisabled(disabled);
    }
}

void CElectronicMapBottomBar::SetBottomState(State state)
{
    m_lastState = state;
    const KestrelEmap::BottomLook look = KestrelEmap::LookOf(state, m_page.IsEditMode());
    QWidget* buttons[KestrelEmap::kEditButtonCount] = {
        m_page.Form().m_pBtnModifyMap,    m_page.Form().m_pBtnRemoveMap,   m_page.Form().m_pBtnAddCamera,
        m_page.Form().m_pBtnModifyCamera, m_page.Form().m_pRemoveHotspot,  m_page.Form().m_pBtnAddHotRegion,
        m_page.Form().m_pBtnModifyRegion, m_page.Form().m_pBtnRemoveRegion};
    for (int i = 0; i < KestrelEmap::kEditButtonCount; ++i)
    {
        if (look.buttons[i] != KestrelEmap::ButtonChange::Keep)
        {
            buttons[i]->setEnabled(look.buttons[i] == KestrelEmap::ButtonChange::Enable);
        }
    }
    if (state == State::MapFileMissing)
    {
        // A disabled frame keeps its child buttons disabled whatever their own setting. The look's
        // frame setting below still wins when the mode buttons are enabled.
        m_page.Form().m_pFrameMapEditBtns->setEnabled(true);
    }
    m_page.Form().m_pBtnViewMap->setEnabled(look.modeButtonsEnabled);
    m_page.Form().m_pBtnEditEMap->setEnabled(look.modeButtonsEnabled);
    SetModeLook(m_page.Form().m_pBtnViewMap, look.viewSelected);
    SetModeLook(m_page.Form().m_pBtnEditEMap, look.editSelected);
    if (look.modeButtonsEnabled)
    {
        m_page.Form().m_pFrameMapEditBtns->setEnabled(look.editButtonsEnabled);
    }
    m_page.Form().m_pFrameMapEditBtns->setVisible(look.editButtonsShown);
    m_page.Form().m_pFrameAlarm->setVisible(look.alarmButtonsShown);
}
