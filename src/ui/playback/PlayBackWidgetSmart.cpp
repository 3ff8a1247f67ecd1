// The page's smart-search frame, routed to the selected window.
#include "PlayBackWidget.h"

#include "PlayBackWidgetPrivate.h"

void CPlayBackWidget::OnShowDynamicFrame(int) {}
