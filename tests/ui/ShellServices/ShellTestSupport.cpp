#include "ShellTestSupport.h"

#include <QApplication>
#include <QCoreApplication>

#include "InformationDlg.h"
#include "UiHelper.h"
#include "WarningDlg.h"

namespace ShellTest {
void CRecordingEventList::OnAddEvent(const QString& text, const QDateTime& time)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back(Entry{text, time, std::this_thread::get_id()});
}

std::vector<CRecordingEventList::Entry> CRecordingEventList::Entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

void ShellFixture::SetUp()
{
    qKestrel::SetScreenGeometrySource(
        [] { return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}}; });
    m_facade = std::make_unique<CBusinessInterfaceMgr>();
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = m_facade.get();
}

void ShellFixture::TearDown()
{
    qKestrel::SetEventListLookup({});
    QCoreApplication::processEvents();
    for (QWidget* notice : {static_cast<QWidget*>(CInformationDlg::Current()),
                            static_cast<QWidget*>(CSnapshotInfoWnd::Current())})
    {
        if (notice != nullptr)
        {
            notice->close();
        }
    }
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
    m_facade.reset();
    CWarningDlg::SetAnswerProvider(nullptr);
    qKestrel::SetScreenGeometrySource({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window outlived the test";
}

void ShellFixture::UseEventList()
{
    qKestrel::SetEventListLookup([this] { return &m_list; });
}
}  // namespace ShellTest
