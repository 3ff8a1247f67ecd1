#include "ModelTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QIcon>
#include <QPixmap>
#include <QThread>

#include <mutex>
#include <thread>

#include "GroupMgr.h"
#include "Singleton.h"
#include "TextConvert.h"

namespace ModelTest {
using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CStream;

void Flush()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void OnWorker(const std::function<void()>& work)
{
    std::thread worker(work);
    worker.join();
}

CRepeatingWorker::CRepeatingWorker(std::function<void()> pass)
    : m_thread([this, pass = std::move(pass)] {
          while (!m_stop.load())
          {
              pass();
              ++m_passes;
          }
      })
{
}

CRepeatingWorker::~CRepeatingWorker()
{
    Stop();
}

void CRepeatingWorker::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
    {
        m_thread.join();
    }
}

std::string Inconsistency(const CGroupModel& model, int trailing)
{
    if (model.rowCount() != model.GroupCount())
    {
        return "rows " + std::to_string(model.rowCount()) + ", groups " + std::to_string(model.GroupCount());
    }
    for (int row = 0; row < model.rowCount(); ++row)
    {
        const auto* group = dynamic_cast<const CGroupItem*>(model.item(row));
        if (group == nullptr || !(group->GetHGroup() == model.GetGroup(row)))
        {
            return "group row " + std::to_string(row) + " shows another group";
        }
        const std::vector<CHandle<CStream>> streams = model.GetStreams(row);
        const int expected = group->m_nStreamOffset + static_cast<int>(streams.size()) + trailing;
        if (group->rowCount() != expected)
        {
            return "group row " + std::to_string(row) + " has " + std::to_string(group->rowCount()) +
                   " children, expected " + std::to_string(expected);
        }
        for (size_t p = 0; p < streams.size(); ++p)
        {
            const int child = group->m_nStreamOffset + static_cast<int>(p);
            const auto* camera = dynamic_cast<const CStreamItem*>(group->child(child));
            if (camera == nullptr || !(camera->GetHStream() == streams[p]))
            {
                return "camera row " + std::to_string(child) + " of group " + std::to_string(row) +
                       " shows another entry";
            }
            if (!(model.GetStream(row, child) == streams[p]))
            {
                return "GetStream(" + std::to_string(row) + ", " + std::to_string(child) + ") disagrees";
            }
        }
    }
    return std::string();
}

std::string CoreDifference(const CGroupModel& model)
{
    std::vector<CHandle<CGroup>> order;
    Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->GetAllGroups(order);
    int row = 0;
    for (const CHandle<CGroup>& group : order)
    {
        if (!model.GetGroupIndex(group).isValid())
        {
            continue;
        }
        if (!(model.GetGroup(row) == group))
        {
            return "group " + group->GetName() + " is not at row " + std::to_string(row);
        }
        std::vector<CHandle<CStream>> entries;
        group->GetAllStreams(entries);
        if (model.GetStreams(row) != entries)
        {
            return "the cameras of group " + group->GetName() + " differ from the core";
        }
        const auto* item = dynamic_cast<const CGroupItem*>(model.item(row));
        if (item->text() != qKestrel::ConvertToUnicode(group->GetName().c_str(), false) ||
            item->toolTip() != item->text())
        {
            return "group row " + std::to_string(row) + " shows an old name";
        }
        for (size_t p = 0; p < entries.size(); ++p)
        {
            const QStandardItem* camera = item->child(item->m_nStreamOffset + static_cast<int>(p));
            if (camera == nullptr ||
                camera->text() != qKestrel::ConvertToUnicode(entries[p]->GetName().c_str(), false) ||
                camera->toolTip() != camera->text())
            {
                return "camera " + entries[p]->GetName() + " shows another name";
            }
        }
        ++row;
    }
    return row == model.GroupCount() ? std::string() : "the model shows groups the core does not have";
}

namespace {
std::mutex g_failureMutex;
QStringList g_failures;
QtMessageHandler g_previous = nullptr;

void CollectFailure(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && context.category != nullptr && QLatin1String(context.category) == "qt.modeltest")
    {
        std::lock_guard<std::mutex> lock(g_failureMutex);
        g_failures << text;
        return;
    }
    if (g_previous != nullptr)
    {
        g_previous(type, context, text);
    }
}
}  // namespace

CModelChecker::CModelChecker(QAbstractItemModel* model)
{
    {
        std::lock_guard<std::mutex> lock(g_failureMutex);
        g_failures.clear();
    }
    m_previous = qInstallMessageHandler(CollectFailure);
    g_previous = m_previous;
    m_tester =
        std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

CModelChecker::~CModelChecker()
{
    m_tester.reset();
    qInstallMessageHandler(m_previous);
}

QStringList CModelChecker::Failures() const
{
    std::lock_guard<std::mutex> lock(g_failureMutex);
    return g_failures;
}

QStringList ChildTexts(const QStandardItem* group)
{
    QStringList texts;
    for (int row = 0; group != nullptr && row < group->rowCount(); ++row)
    {
        texts << group->child(row)->text();
    }
    return texts;
}

QImage Picture(const QString& resource)
{
    return QIcon(resource).pixmap(16, 16).toImage();
}

bool ShowsPicture(const QStandardItem* item, const QString& resource)
{
    const QImage expected = Picture(resource);
    return item != nullptr && !expected.isNull() && item->icon().pixmap(16, 16).toImage() == expected;
}
}  // namespace ModelTest
