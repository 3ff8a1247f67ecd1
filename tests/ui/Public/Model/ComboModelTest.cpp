#include <gtest/gtest.h>

#include <QComboBox>
#include <QStandardItemModel>

#include <memory>
#include <string>
#include <vector>

#include "ComboModels.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "ModelRoles.h"
#include "ModelTestSupport.h"
#include "Singleton.h"
#include "StandardItemModel.h"
#include "UiCoreFixture.h"

namespace {
using namespace Kestrel;

CGroupMgr* Groups()
{
    return CSingleton<CGroupMgr>::Instance();
}

struct Choice
{
    QString text;
    QVariant key;
};

// The fixture's group "Demo" (every demo channel) and "Alpha" with a1, a2 and "Beta" with b1 after
// it; the shared group model over them.
class ComboModelTest : public KestrelUiTest::CCoreTest
{
protected:
    void SetUp() override
    {
        KestrelUiTest::CCoreTest::SetUp();
        m_alpha = Groups()->CreateGroup("Alpha");
        m_beta = Groups()->CreateGroup("Beta");
        ASSERT_FALSE(m_alpha.IsEmpty() || m_beta.IsEmpty());
        ASSERT_FALSE(m_alpha->CreateStream(Channel("DVR-Lobby", 1), 0).IsEmpty());
        ASSERT_FALSE(m_alpha->CreateStream(Channel("DVR-Lobby", 2), 1).IsEmpty());
        ASSERT_FALSE(m_beta->CreateStream(Channel("IPC-Gate", 1), 0).IsEmpty());
        m_source = std::make_unique<CGroupModel>(nullptr);
        ASSERT_EQ(m_source->GroupCount(), 3);
        ASSERT_EQ(m_source->GetGroup(1), m_alpha);
        ASSERT_EQ(m_source->GetGroup(2), m_beta);
    }
    void TearDown() override
    {
        m_source.reset();
        KestrelUiTest::CCoreTest::TearDown();
    }

    CHandle<CChannel> Channel(const std::string& device, int number) const
    {
        return m_core.Device(device)->GetChannelByChanNo(number);
    }
    static std::vector<Choice> Choices(const QAbstractItemModel& model)
    {
        std::vector<Choice> choices;
        for (int row = 0; row < model.rowCount(); ++row)
        {
            const QModelIndex index = model.index(row, 0);
            EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), index.data().toString()) << "row " << row;
            choices.push_back(Choice{index.data().toString(), index.data(qKestrel::kChangeToggleRole)});
        }
        return choices;
    }
    static QStringList Texts(const QAbstractItemModel& model)
    {
        QStringList texts;
        for (const Choice& choice : Choices(model))
        {
            texts << choice.text;
        }
        return texts;
    }
    static QString Name(const CHandle<CStream>& stream) { return QString::fromStdString(stream->GetName()); }

    CHandle<CGroup> m_alpha;
    CHandle<CGroup> m_beta;
    std::unique_ptr<CGroupModel> m_source;
};

TEST_F(ComboModelTest, GroupChoicesFollowTheGroupModel)
{
    GroupComboModel combo(true);
    ModelTest::CModelChecker checker(&combo);
    EXPECT_EQ(Texts(combo), QStringList{"All Group"});
    EXPECT_FALSE(combo.LoadGroupModel(nullptr));
    QStandardItemModel plain;
    EXPECT_FALSE(combo.LoadGroupModel(&plain)) << "not a group model";
    ASSERT_TRUE(combo.LoadGroupModel(m_source.get()));
    std::vector<Choice> choices = Choices(combo);
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(choices[0].text, QStringLiteral("All Group"));
    EXPECT_EQ(choices[0].key.toInt(), -1);
    const CHandle<CGroup> groups[] = {m_core.Group(), m_alpha, m_beta};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(choices[static_cast<size_t>(i + 1)].text, QString::fromStdString(groups[i]->GetName()));
        EXPECT_EQ(choices[static_cast<size_t>(i + 1)].key.toUInt(), groups[i]->GetLSH());
    }
    ASSERT_TRUE(combo.LoadGroupModel(m_source.get()));
    EXPECT_EQ(combo.rowCount(), 4) << "loading again rebuilds";

    // A group's new name reaches its row; a camera's new name does not touch the groups.
    ASSERT_TRUE(m_alpha->SetGroupName("Alpha Two"));
    EXPECT_EQ(Texts(combo), (QStringList{"All Group", "Demo", "Alpha Two", "Beta"}));
    ASSERT_TRUE(m_alpha->GetStream(0)->SetName("renamed camera"));
    EXPECT_EQ(Texts(combo), (QStringList{"All Group", "Demo", "Alpha Two", "Beta"}));

    // A group a screen adds comes at its row; removing two neighbours removes exactly their rows.
    const CHandle<CGroup> gamma = Groups()->CreateGroup("Gamma");
    ASSERT_TRUE(m_source->addGroup(gamma));
    EXPECT_EQ(Texts(combo), (QStringList{"All Group", "Demo", "Alpha Two", "Beta", "Gamma"}));
    EXPECT_EQ(combo.index(4, 0).data(qKestrel::kChangeToggleRole).toUInt(), gamma->GetLSH());
    m_source->removeRows(1, 2);
    EXPECT_EQ(Texts(combo), (QStringList{"All Group", "Demo", "Gamma"}));
    EXPECT_TRUE(checker.Failures().isEmpty()) << checker.Failures().join('\n').toStdString();
}

TEST_F(ComboModelTest, WithoutTheCatchAllRowGroupRowsStartAtZeroAndFollowAReorder)
{
    GroupComboModel combo(false);
    ASSERT_TRUE(combo.LoadGroupModel(m_source.get()));
    EXPECT_EQ(Texts(combo), (QStringList{"Demo", "Alpha", "Beta"}));
    ASSERT_TRUE(Groups()->ChangeOrder(m_beta, 0));  // the screens reorder on the GUI thread
    EXPECT_EQ(Texts(combo), (QStringList{"Beta", "Demo", "Alpha"}));
    EXPECT_EQ(combo.index(0, 0).data(qKestrel::kChangeToggleRole).toUInt(), m_beta->GetLSH());

    QComboBox box;
    box.setModel(&combo);
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(2), QStringLiteral("Alpha"));
}

TEST_F(ComboModelTest, CameraChoicesOfOneGroup)
{
    StreamComboModel combo(true);
    ModelTest::CModelChecker checker(&combo);
    EXPECT_EQ(Texts(combo), QStringList{"All Camera"});
    EXPECT_EQ(combo.index(0, 0).data(qKestrel::kChangeToggleRole).toInt(), -1);
    EXPECT_FALSE(combo.LoadStreamInfo(nullptr, 1));

    ASSERT_TRUE(combo.LoadStreamInfo(m_source.get(), 1));
    std::vector<Choice> choices = Choices(combo);
    ASSERT_EQ(choices.size(), 3u);
    for (int k = 0; k < 2; ++k)
    {
        const CHandle<CStream> stream = m_alpha->GetStream(static_cast<unsigned long>(k));
        EXPECT_EQ(choices[static_cast<size_t>(k + 1)].text, Name(stream));
        EXPECT_EQ(choices[static_cast<size_t>(k + 1)].key.toUInt(), stream->GetLSH());
    }

    EXPECT_FALSE(combo.LoadStreamInfo(m_source.get(), 99)) << "no such group row";
    EXPECT_EQ(combo.rowCount(), 3) << "the rows stay";
    EXPECT_TRUE(combo.LoadStreamInfo(m_source.get(), -1));
    EXPECT_EQ(Texts(combo), QStringList{"All Camera"});
    // Following nothing now: a new camera of Alpha changes nothing.
    ASSERT_FALSE(m_alpha->CreateStream(Channel("DVR-Lobby", 3), 2).IsEmpty());
    EXPECT_EQ(combo.rowCount(), 1);

    StreamComboModel bare(false);
    ASSERT_TRUE(bare.LoadStreamInfo(m_source.get(), 2));
    EXPECT_EQ(Texts(bare), QStringList{Name(m_beta->GetStream(0))});
    EXPECT_TRUE(checker.Failures().isEmpty()) << checker.Failures().join('\n').toStdString();
}

TEST_F(ComboModelTest, CamerasOfTheShownGroupAreFollowedAndOthersAreNot)
{
    StreamComboModel combo(true);
    ASSERT_TRUE(combo.LoadStreamInfo(m_source.get(), 1));

    // A camera created in the shown group gets the row and key a fresh load gives it.
    ASSERT_FALSE(m_alpha->CreateStream(Channel("DVR-Lobby", 3), 1).IsEmpty());
    const std::vector<Choice> followed = Choices(combo);
    StreamComboModel fresh(true);
    ASSERT_TRUE(fresh.LoadStreamInfo(m_source.get(), 1));
    const std::vector<Choice> loaded = Choices(fresh);
    ASSERT_EQ(followed.size(), 4u);
    ASSERT_EQ(loaded.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(followed[i].text, loaded[i].text) << i;
        EXPECT_EQ(followed[i].key, loaded[i].key) << i;
    }

    // Another group's new camera and renames elsewhere change nothing; a rename here does.
    ASSERT_FALSE(m_beta->CreateStream(Channel("DVR-Lobby", 4), 1).IsEmpty());
    ASSERT_TRUE(m_beta->GetStream(0)->SetName("beta renamed"));
    EXPECT_EQ(combo.rowCount(), 4);
    ASSERT_TRUE(m_alpha->GetStream(2)->SetName("alpha renamed"));
    EXPECT_EQ(combo.index(3, 0).data().toString(), QStringLiteral("alpha renamed"));
    EXPECT_EQ(combo.index(3, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("alpha renamed"));

    // A camera deleted from the shown group loses its row.
    m_alpha->Delete(static_cast<unsigned long>(0));
    EXPECT_EQ(combo.rowCount(), 3);
    EXPECT_EQ(combo.index(1, 0).data(qKestrel::kChangeToggleRole).toUInt(), m_alpha->GetStream(0)->GetLSH());
}

TEST_F(ComboModelTest, TheShownGroupIsFollowedByItsHandleWhenGroupsAboveItGoOrMove)
{
    StreamComboModel combo(false);
    ASSERT_TRUE(combo.LoadStreamInfo(m_source.get(), 2));  // Beta
    ASSERT_EQ(combo.rowCount(), 1);

    // Alpha above it goes: Beta is now row 1, and its new camera still reaches the combo.
    m_source->DeleteGroup(m_alpha);
    Groups()->Delete(m_alpha);
    ASSERT_EQ(m_source->GetGroup(1), m_beta);
    ASSERT_FALSE(m_beta->CreateStream(Channel("DVR-Lobby", 1), 1).IsEmpty());
    EXPECT_EQ(combo.rowCount(), 2);
    EXPECT_EQ(combo.index(1, 0).data(qKestrel::kChangeToggleRole).toUInt(), m_beta->GetStream(1)->GetLSH());

    // A group added after it and a new camera there change nothing here.
    const CHandle<CGroup> gamma = Groups()->CreateGroup("Gamma");
    ASSERT_TRUE(m_source->addGroup(gamma));
    ASSERT_FALSE(gamma->CreateStream(Channel("DVR-Lobby", 2), 0).IsEmpty());
    EXPECT_EQ(combo.rowCount(), 2);

    // Reordering takes Beta's row out and puts it back: the combo keeps following Beta.
    ASSERT_TRUE(Groups()->ChangeOrder(m_beta, 0));
    ASSERT_EQ(m_source->GetGroup(0), m_beta);
    ASSERT_TRUE(m_beta->GetStream(0)->SetName("gate renamed"));
    EXPECT_EQ(combo.index(0, 0).data().toString(), QStringLiteral("gate renamed"));
    ASSERT_TRUE(Groups()->ChangeOrder(m_beta, 2));
    ASSERT_FALSE(m_beta->CreateStream(Channel("DVR-Lobby", 3), 0).IsEmpty());
    EXPECT_EQ(combo.rowCount(), 3);
    EXPECT_EQ(combo.index(0, 0).data(qKestrel::kChangeToggleRole).toUInt(), m_beta->GetStream(0)->GetLSH());
}

TEST_F(ComboModelTest, DeletingTheShownGroupLeavesItsRowsAndForgetsIt)
{
    StreamComboModel combo(true);
    ASSERT_TRUE(combo.LoadStreamInfo(m_source.get(), 1));  // Alpha
    const QStringList before = Texts(combo);
    m_source->DeleteGroup(m_alpha);
    Groups()->Delete(m_alpha);
    EXPECT_EQ(Texts(combo), before) << "the camera rows stay";

    // Beta now stands at the row Alpha had: its changes stay invisible.
    ASSERT_EQ(m_source->GetGroup(1), m_beta);
    ASSERT_FALSE(m_beta->CreateStream(Channel("DVR-Lobby", 3), 0).IsEmpty());
    ASSERT_TRUE(m_beta->GetStream(1)->SetName("beta renamed"));
    EXPECT_EQ(Texts(combo), before);

    ASSERT_TRUE(combo.LoadStreamInfo(m_source.get(), 1));
    EXPECT_EQ(combo.rowCount(), 3) << "Beta's two cameras after \"All Camera\"";
}

TEST(StandardItemModelTest, SetDataIsTheStandardOne)
{
    CStandardItemModel model(nullptr);
    model.appendRow(new QStandardItem(QStringLiteral("clip")));
    EXPECT_TRUE(model.setData(model.index(0, 0), QStringLiteral("renamed")));
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("renamed"));
    EXPECT_TRUE(model.setData(model.index(0, 0), 7, Qt::UserRole));
    EXPECT_EQ(model.index(0, 0).data(Qt::UserRole).toInt(), 7);
    EXPECT_FALSE(model.setData(QModelIndex(), QStringLiteral("none")));
}
}  // namespace
