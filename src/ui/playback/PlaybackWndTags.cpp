// Tags of a playback window: adding, the tag list dialog and the marks on the time bar.
#include "PlaybackWnd.h"

#include "PlayBackWidgetPrivate.h"
#include "PlaybackRemote.h"

void CPlaybackWnd::OnOpenTag() {}

void CPlaybackWnd::OnAddDefaultTag() {}

void CPlaybackWnd::OnAddCustomTag() {}

void CPlaybackWnd::OnEditTag() {}
