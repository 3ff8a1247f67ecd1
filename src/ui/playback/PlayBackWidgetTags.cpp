// The page's tag tool bar, routed to the selected window.
#include "PlayBackWidget.h"

#include "PlayBackWidgetPrivate.h"

void CPlayBackWidget::OnShowTagToolBar(int) {}
