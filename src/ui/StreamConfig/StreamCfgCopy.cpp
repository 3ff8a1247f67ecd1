/*
 * Fills a check table with cameras of one group and hands back the keys of the ticked ones.
 * AddCamerasToTable walks the group's rows, CandidateOf gathers the facts about each, and
 * OfferForCopy decides whether a row is listed. The key stored in a row is its only link back to a
 * camera. The table has to be filled before the user chooses, and the keys are read afterwards.
 */
#include "StreamCfgCopy.h"

#include <QPushButton>

#include "Channel.h"
#include "GroupModel.h"
#include "ItemType.h"
#include "ModelRoles.h"
#include "PrivilegeCheck.h"
#include "StreamConfigRules.h"

using namespace Kestrel;

namespace {
// The permission type that PermissionTypeToString names "Camera Configuration".
constexpr int kConfigRight = 5;

// What the filter needs of one group row; an entry without a channel is not offered.
KestrelStreamConfig::CopyCandidate CandidateOf(CGroupModel* model, const QModelIndex& child, int groupRow, int row)
{
    KestrelStreamConfig::CopyCandidate candidate;
    // Checked first, so GetStream is asked only for rows that are cameras.
    candidate.isCamera = child.data(qKestrel::kItemTypeRole).toInt() == qKestrel::ITEM_STREAM;
    if (!candidate.isCamera)
    {
        return candidate;
    }
    try
    {
        CHandle<CStream> stream = model->GetStream(groupRow, row);
        if (stream.IsEmpty())
        {
            return candidate;
        }
        const CHandle<CChannel> channel = stream->GetChannel();
        if (channel.IsEmpty())
        {
            return candidate;
        }
        candidate.key = stream->GetLSH();
        candidate.channelKind = channel->GetChannelType();
        candidate.configRight =
            g_VerifyPrivilege_NoInfo(static_cast<tagPermissionData::PermissionType>(kConfigRight), stream);
        // Set last, once key, kind and right are filled in, so an exception part-way cannot leave
        // a half-filled candidate marked as present.
        candidate.hasEntry = true;
    }
    catch (const CHandleException&)
    {
        candidate.hasEntry = false;
    }
    return candidate;
}
}  // namespace

StreamCfgCopy::StreamCfgCopy(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    SetUpForm(m_form);
    setFixedSize(kWidth, kHeight);
    SetShowCloseBtn(true);
    m_form.m_ptableWidgetStream->SetHeaderLabels({tr("All")});
    m_form.m_ptableWidgetStream->SetHeaderCheckState(0, false);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(SlotSettings()));
}

StreamCfgCopy::~StreamCfgCopy() = default;

// Only closes the dialog as accepted; nothing is copied here, and the ticks stay in the table for
// GetSelectedCameraKeys.
void StreamCfgCopy::SlotSettings()
{
    accept();
}

void StreamCfgCopy::AddCamerasToTable(QAbstractItemModel* groupModel, const QModelIndex& groupIndex, int currentRow,
                                      int kind)
{
    auto* model = qobject_cast<CGroupModel*>(groupModel);
    if (model == nullptr || !groupIndex.isValid() || groupIndex.row() < 0 || groupIndex.column() < 0 ||
        groupIndex.model() == nullptr || currentRow < 0)
    {
        return;
    }
    CTableView* table = m_form.m_ptableWidgetStream;
    // Cleared after the guard: a rejected call keeps the earlier rows, and a repeated call does
    // not list cameras twice.
    table->Clear();
    const int groupRow = groupIndex.row();
    const CHandle<CStream> current = model->GetStream(groupRow, currentRow);
    uint32_t currentKey = 0;
    try
    {
        // An empty handle or a CHandleException here leaves the key at 0 and the listing goes on;
        // the current camera is still left out by its row.
        currentKey = current.IsEmpty() ? 0 : current->GetLSH();
    }
    catch (const CHandleException&)
    {
    }
    for (int row = 0; row < model->rowCount(groupIndex); ++row)
    {
        const QModelIndex child = model->index(row, 0, groupIndex);
        if (!child.isValid())
        {
            break;
        }
        if (row == currentRow)
        {
            continue;
        }
        const KestrelStreamConfig::CopyCandidate candidate = CandidateOf(model, child, groupRow, row);
        if (!KestrelStreamConfig::OfferForCopy(candidate, currentKey, kind))
        {
            continue;
        }
        // The table line falls behind the group row once a row is skipped, so the cells are
        // addressed by line.
        const int line = table->AddBottomLevelItem();
        table->SetText(line, 0, child.data(Qt::DisplayRole).toString());
        table->SetCheckState(line, 0, false);
        // GetSelectedCameraKeys reads the key from this same column and role, so both must change
        // together.
        table->SetUserDefineData(line, 0, candidate.key, Qt::UserRole);
    }
}

QVector<uint32_t> StreamCfgCopy::GetSelectedCameraKeys() const
{
    QVector<uint32_t> keys;
    const CTableView* table = m_form.m_ptableWidgetStream;
    for (int row = 0; row < table->GetRowCount(); ++row)
    {
        if (table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            keys << table->GetUserDefineData(row, 0, Qt::UserRole).toUInt();
        }
    }
    return keys;
}
