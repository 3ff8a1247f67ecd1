/*
 * Clears the process-wide hooks a dialog test may have set, flushes pending deletions, and only
 * then checks that no window is left.
 */
#include "DialogTestSupport.h"

#include <QApplication>
#include <QStringList>

#include "InformationDlg.h"
#include "TestSupport.h"
#include "ToolTip.h"
#include "UiHelper.h"
#include "WarningDlg.h"

namespace DialogTest {
void DialogFixture::TearDown()
{
    CWarningDlg::SetAnswerProvider(nullptr);
    CSnapshotInfoWnd::SetViewerOpener(nullptr);
    qKestrel::SetScreenGeometrySource(nullptr);
    delete CToolLabel::instance;
    // processEvents() does not deliver deferred deletes at this loop level, so objects given to
    // deleteLater() are deleted here, before the window check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    KestrelUiTest::ExpectNoWindowsLeft();
}
}  // namespace DialogTest
