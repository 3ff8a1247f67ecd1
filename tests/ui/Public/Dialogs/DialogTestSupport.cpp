#include "DialogTestSupport.h"

#include <QApplication>
#include <QDialog>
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    KestrelUiTest::ExpectNoWindowsLeft();
}

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> action, std::chrono::milliseconds deadline)
    : m_action(std::move(action)), m_deadline(std::chrono::steady_clock::now() + deadline)
{
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
}

ModalAnswer::~ModalAnswer()
{
    m_timer.stop();
}

void ModalAnswer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (std::chrono::steady_clock::now() > m_deadline)
    {
        // Past the deadline every modal window that shows, now or later, is turned away.
        m_bTimedOut = true;
        if (modal != nullptr)
        {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
            {
                dialog->reject();
            }
            else
            {
                modal->close();
            }
        }
        return;
    }
    if (modal != nullptr && modal->isVisible() && !m_bAnswered)
    {
        m_bAnswered = true;
        m_action(modal);
    }
}
}  // namespace DialogTest
