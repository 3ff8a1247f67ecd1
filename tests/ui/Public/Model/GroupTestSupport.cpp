#include "GroupTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <vector>

#include "GroupMgr.h"
#include "Singleton.h"
#include "TextConvert.h"

namespace ModelTest {
using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CStream;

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
            if (camera == nullptr || camera->text() != qKestrel::ConvertToUnicode(entries[p]->GetName().c_str(), false) ||
                camera->toolTip() != camera->text())
            {
                return "camera " + entries[p]->GetName() + " shows another name";
            }
        }
        ++row;
    }
    return row == model.GroupCount() ? std::string() : "the model shows groups the core does not have";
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

QStringList LeakedTopLevels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QStringList leaked;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets)
    {
        leaked << QString::fromLatin1(widget->metaObject()->className());
    }
    qDeleteAll(widgets);
    return leaked;
}
}  // namespace ModelTest
