#pragma once
// The e-map tests' fixture: the core with the emulated demo devices, the fixture's group "Demo"
// and two more groups "B" and "C" holding the same cameras, and an e-map model checked by
// QAbstractItemModelTester for its whole life.

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QStandardItem>

#include <memory>
#include <vector>

#include "EmapMgr.h"
#include "EmapModel.h"
#include "GroupMgr.h"
#include "UiCoreFixture.h"

namespace EmapTest {
Kestrel::CEmapMgr* Emaps();
Kestrel::CGroupMgr* Groups();

// Whether the item shows the picture.
bool HasIcon(const QStandardItem* item, const char* picture);

class EmapFixture : public KestrelUiTest::CCoreTest
{
protected:
    static constexpr int kDemoRow = 0;
    static constexpr int kBRow = 1;
    static constexpr int kCRow = 2;

    void SetUp() override;
    void TearDown() override;

    // Builds the model over the core as it stands.
    EmapModel* MakeModel();

    Kestrel::CHandle<Kestrel::CGroup> GroupAt(int row) const;
    QModelIndex GroupIndex(int row) const { return m_pModel->index(row, 0); }
    // The child row under the group row.
    QModelIndex ChildIndex(int groupRow, int row) const { return m_pModel->index(row, 0, GroupIndex(groupRow)); }
    CGroupItem* GroupItemAt(int row) const;
    CStreamItem* CameraAt(int groupRow, int row) const;
    Kestrel::CHandle<Kestrel::CEmap> MapOf(int groupRow) const;
    // Operation-log rows of that type written so far.
    std::vector<Kestrel::tagOperationLog> LogRows(int type);

    Kestrel::CHandle<Kestrel::CGroup> m_hB;
    Kestrel::CHandle<Kestrel::CGroup> m_hC;
    EmapModel* m_pModel = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
};
}  // namespace EmapTest
