#pragma once
// The e-map page's bottom bar: the view and edit mode buttons' look, the edit commands enabled for
// what is selected in the tree and on the map (edit mode) or the alarm buttons (view mode). The
// rules are KestrelEmap::LookOf; this part applies them to the page's form.
//
// Threads: GUI thread only (every method and member).

#include "EMapRules.h"

class CElectronicMap;
class QWidget;

class CElectronicMapBottomBar
{
public:
    using State = KestrelEmap::BottomState;

    explicit CElectronicMapBottomBar(CElectronicMap& page);

    // The state for the tree's current row and the map's selection; type 1 one hot region
    // selected, 2 several, 0 none.
    void UpdateBottom(int type);
    void SetBottomState(State state);
    void SetBottomAllBtnsDisabled(bool disabled);
    State BottomStateShown() const { return m_lastState; }

private:
    static void SetModeLook(QWidget* button, bool selected);

    CElectronicMap& m_page;
    State m_lastState = State::AllDisabled;
};
