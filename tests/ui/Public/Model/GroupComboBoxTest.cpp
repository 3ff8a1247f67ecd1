// The group combo box over the registry's group model of the core: group A with a1 and a2, group B
// with b1.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "Device.h"
#include "GroupComboBox.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "GroupTreeView.h"
#include "ModelManager.h"
#include "ModelTestSupport.h"
#include "SearchLineEdit.h"
#include "Singleton.h"
#include "UiCoreFixture.h"

namespace {
using namespace ModelTest;
using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CStream;

// Gives a test a combo box that is shown and has made its first choice. The combo box and the two
// spies belong to the fixture; m_model is a plain pointer to the registry's model, so a test must
// not delete it.
class GroupComboBoxTest : public KestrelUiTest::CCoreTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        // Two devices and the group name "A" give a group of exactly two entries, which SetUp
        // counts before it names them a1 and a2.
        KestrelUiTest::CCoreOptions options;
        options.devices = {"IPC-Gate", "IPC-Yard-PTZ"};
        options.group = "A";
        return options;
    }

    void SetUp() override
    {
        KestrelUiTest::CCoreTest::SetUp();
        m_a = m_core.Group();
        std::vector<CHandle<CStream>> entries;
        m_a->GetAllStreams(entries);
        ASSERT_EQ(entries.size(), 2U);
        // The names are set before the combo box is built, so its first text is already "a1" and
        // not a default name.
        entries[0]->SetName("a1");
        entries[1]->SetName("a2");
        m_b = Groups()->CreateGroup("B");
        // b1 shows the first channel of IPC-Gate, a device that group A holds too. The name
        // belongs to the entry and not to the channel, so naming this one leaves the names in
        // group A as they are.
        const CHandle<CStream> b1 = m_b->CreateStream(m_core.Device("IPC-Gate")->GetChannelByChanNo(1), 0);
        ASSERT_FALSE(b1.IsEmpty());
        b1->SetName("b1");

        // The registry's models are made the first time it is asked (after Clear, by Init).
        CModelManager* registry = Kestrel::CSingleton<CModelManager>::Instance();
        if (registry->GetModel(CModelManager::MODEL_GROUP) == nullptr)
        {
            registry->Init();
        }
        m_model = dynamic_cast<CGroupModel*>(registry->GetModel(CModelManager::MODEL_GROUP));
        ASSERT_NE(m_model, nullptr);
        m_combo = std::make_unique<CGroupComboBox>(nullptr);
        m_combo->resize(200, 24);
        m_combo->move(40, 40);
        m_combo->show();
        // Both spies start after the combo box is built and shown, so its first choice is not
        // counted and a test begins with 0 signals.
        m_changed = std::make_unique<QSignalSpy>(m_combo.get(), &CGroupComboBox::SignalCurrentIndexChanged);
        m_pressed = std::make_unique<QSignalSpy>(m_combo.get(), &CGroupComboBox::SignalPressed);
    }
    void TearDown() override
    {
        // Users go before what they use: the spies before the combo box, the combo box before the
        // registry is cleared, and the group handles before the base class ends the core. The
        // check for left-over windows has to follow the end of the combo box, whose popup is a
        // window too.
        m_changed.reset();
        m_pressed.reset();
        m_combo.reset();
        Kestrel::CSingleton<CModelManager>::Instance()->Clear();
        m_a = CHandle<CGroup>();
        m_b = CHandle<CGroup>();
        QCoreApplication::processEvents();
        KestrelUiTest::ExpectNoWindowsLeft();
        KestrelUiTest::CCoreTest::TearDown();
    }

    static Kestrel::CGroupMgr* Groups() { return Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance(); }
    // Reads the group's list afresh on each call, so the position means the entry's place now,
    // also after a reorder. A position past the end gives an empty handle.
    CHandle<CStream> Entry(const CHandle<CGroup>& group, size_t position) const
    {
        std::vector<CHandle<CStream>> entries;
        group->GetAllStreams(entries);
        return position < entries.size() ? entries[position] : CHandle<CStream>();
    }
    QModelIndex Camera(int group, int row) const { return m_model->index(row, 0, m_model->index(group, 0)); }
    // A combo box with a choice holds one item, the camera's name. With another count the result
    // is a text such as "<0 items>", which equals no camera name used here and tells in a failure
    // message what was found.
    QString Shown() const
    {
        return m_combo->count() == 1 ? m_combo->itemText(0) : QStringLiteral("<%1 items>").arg(m_combo->count());
    }
    QWidget* Popup() const { return m_combo->ViewContainer(); }
    CGroupTreeView* Tree() const { return m_combo->TreeView(); }
    // Presses the row in the open popup.
    void PressInPopup(const QModelIndex& index)
    {
        // The rectangle is in viewport coordinates, so the events go to the viewport and not to
        // the tree itself. The row has to be laid out, which is why tests open the popup first.
        const QPoint pos = Tree()->visualRect(index).center();
        QTest::mousePress(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    }
    // An invalid index comes back both when no signal was sent and when the last signal carried an
    // invalid index; the spy's count tells the two apart.
    QModelIndex LastChanged() const
    {
        return m_changed->isEmpty() ? QModelIndex() : m_changed->last().at(0).toModelIndex();
    }
    // The screen's way of deleting a group: the row first, then the core object.
    void DeleteGroup(const CHandle<CGroup>& group)
    {
        m_model->DeleteGroup(group);
        Groups()->Delete(group);
    }

    CHandle<CGroup> m_a;
    CHandle<CGroup> m_b;
    CGroupModel* m_model = nullptr;
    std::unique_ptr<CGroupComboBox> m_combo;
    std::unique_ptr<QSignalSpy> m_changed;
    std::unique_ptr<QSignalSpy> m_pressed;
};

TEST_F(GroupComboBoxTest, ItStartsOnTheFirstCameraOfTheFirstGroup)
{
    EXPECT_FALSE(m_combo->isEditable());
    EXPECT_EQ(Shown(), QStringLiteral("a1"));
    EXPECT_EQ(m_combo->GetCurrentIndex(), Camera(0, 0));
    EXPECT_EQ(m_combo->model(), m_model);
    // As a child of the combo box the popup is destroyed with it, although Qt::Popup makes it a
    // window of its own.
    EXPECT_EQ(Popup()->parent(), m_combo.get());
    EXPECT_EQ(Popup()->windowType(), Qt::Popup);
    EXPECT_FALSE(m_combo->ViewContainer()->SearchBox()->isHidden());
}

TEST_F(GroupComboBoxTest, PressingInThePopupChoosesOnlyCameras)
{
    m_combo->showPopup();
    ASSERT_TRUE(Popup()->isVisible());
    EXPECT_EQ(Popup()->height(), 500);
    // The popup overlaps the lower edge by 2 pixels: under a combo box 24 high it starts 22 pixels
    // below the top.
    EXPECT_EQ(Popup()->geometry().topLeft(), m_combo->mapToGlobal(QPoint(0, m_combo->height() - 2)));

    PressInPopup(m_model->index(1, 0));
    EXPECT_TRUE(Popup()->isVisible()) << "a group only opens or closes";
    EXPECT_EQ(Shown(), QStringLiteral("a1"));
    EXPECT_EQ(m_changed->count(), 0);

    QStringList order;
    // Both lambdas run directly inside the emit, so the list holds the order in which the signals
    // were sent.
    QObject::connect(m_combo.get(), &CGroupComboBox::SignalPressed, m_combo.get(), [&] { order << "pressed"; });
    QObject::connect(m_combo.get(), &CGroupComboBox::SignalCurrentIndexChanged, m_combo.get(),
                     [&] { order << "changed"; });
    PressInPopup(Camera(1, 0));
    EXPECT_TRUE(Popup()->isHidden());
    EXPECT_EQ(Shown(), QStringLiteral("b1"));
    EXPECT_EQ(order, (QStringList{"pressed", "changed"}));
    EXPECT_EQ(m_combo->GetCurrentIndex(), Camera(1, 0));

    m_combo->showPopup();
    // Pressing the camera that is already chosen closes the popup but sends neither signal, so the
    // list keeps its two entries.
    PressInPopup(Camera(1, 0));
    EXPECT_EQ(order.size(), 2) << "the chosen camera again";
    EXPECT_TRUE(Popup()->isHidden());
}

TEST_F(GroupComboBoxTest, ChoosingByRows)
{
    m_combo->SetCurrentIndex(1, 0);
    EXPECT_EQ(Shown(), QStringLiteral("b1"));
    ASSERT_EQ(m_changed->count(), 1);
    EXPECT_EQ(LastChanged(), Camera(1, 0));
    EXPECT_EQ(Tree()->currentIndex(), Camera(1, 0));
    // Group 1 has one camera, there is no group 7, a group's own index is no camera and an invalid
    // index names nothing. These four calls and the repeated choice of (1, 0) add nothing to the
    // one signal of the first call.
    m_combo->SetCurrentIndex(1, 5);
    m_combo->SetCurrentIndex(7, 0);
    m_combo->SetCurrentIndex(m_model->index(0, 0));
    m_combo->SetCurrentIndex(QModelIndex());
    m_combo->SetCurrentIndex(1, 0);
    EXPECT_EQ(m_changed->count(), 1);
    EXPECT_EQ(Shown(), QStringLiteral("b1"));
}

TEST_F(GroupComboBoxTest, RemovingTheChosenCameraChoosesTheNextOne)
{
    // The suffix picks the overload that takes a position, as Delete also accepts a stream handle.
    // With a1 gone a2 moves up to row 0, so the chosen index reads (0, 0) as before, yet a signal
    // is sent because the camera is another one.
    m_a->Delete(0UL);
    EXPECT_EQ(Shown(), QStringLiteral("a2"));
    EXPECT_EQ(m_combo->GetCurrentIndex(), Camera(0, 0));
    ASSERT_EQ(m_changed->count(), 1);
    EXPECT_EQ(LastChanged(), Camera(0, 0));
    // This takes a2, the last camera of group A. The choice becomes empty although group B still
    // holds b1, so no camera is sought in another group.
    m_a->Delete(0UL);
    EXPECT_EQ(m_combo->count(), 0);
    // One signal with a valid index was already there, so the invalid index must come from a
    // second signal and not from an empty spy.
    EXPECT_FALSE(LastChanged().isValid());
    EXPECT_FALSE(m_combo->GetCurrentIndex().isValid());
}

// With nothing chosen (the chosen group's cameras are all gone), the next camera added is chosen.
TEST_F(GroupComboBoxTest, ACameraAddedWhileNoneIsChosenIsChosen)
{
    m_a->Delete(0UL);
    m_a->Delete(0UL);
    ASSERT_EQ(m_combo->count(), 0);
    // Drops the signals of the two removals, so the count of 1 below stands for the new camera
    // alone.
    m_changed->clear();
    const CHandle<CStream> added = m_a->CreateStream(m_core.Device("IPC-Yard-PTZ")->GetChannelByChanNo(1), 0);
    ASSERT_FALSE(added.IsEmpty());
    EXPECT_EQ(m_combo->GetCurrentIndex(), Camera(0, 0));
    ASSERT_EQ(m_changed->count(), 1);
    EXPECT_EQ(LastChanged(), Camera(0, 0));
    // The test has not named the new entry yet, so the expected text is read from the model.
    EXPECT_EQ(Shown(), Camera(0, 0).data().toString());
    added->SetName("a3");
    EXPECT_EQ(Shown(), QStringLiteral("a3"));
}

TEST_F(GroupComboBoxTest, RemovingTheChosenGroupChoosesTheFirstCameraOfTheFirstGroup)
{
    DeleteGroup(m_a);
    EXPECT_EQ(Shown(), QStringLiteral("b1"));
    // Group B has moved up from row 1 to row 0, which makes b1 camera (0, 0).
    EXPECT_EQ(m_combo->GetCurrentIndex(), Camera(0, 0));
    EXPECT_EQ(LastChanged(), Camera(0, 0));

    // The only camera of the only group goes: nothing is chosen.
    m_changed->clear();
    m_b->Delete(0UL);
    EXPECT_EQ(m_combo->count(), 0);
    ASSERT_EQ(m_changed->count(), 1);
    EXPECT_FALSE(LastChanged().isValid());
}

TEST_F(GroupComboBoxTest, InsertionsBeforeTheChosenCameraKeepIt)
{
    const CHandle<CGroup> c = Groups()->CreateGroup("C");
    ASSERT_TRUE(m_model->addGroup(c));
    // C comes in last and is then moved to the top, which pushes group A from row 0 to row 1. The
    // chosen index has to follow from (0, 0) to (1, 0).
    ASSERT_TRUE(Groups()->ChangeOrder(c, 0));
    ASSERT_EQ(m_model->GetGroup(0), c);
    EXPECT_EQ(m_combo->GetCurrentIndex(), Camera(1, 0)) << "its group row is 1 now";
    EXPECT_EQ(Shown(), QStringLiteral("a1"));

    // A camera after the chosen one goes, and one comes in before it.
    m_a->Delete(1UL);
    EXPECT_EQ(m_combo->GetCurrentIndex(), Camera(1, 0));
    // The removal behind a1 left its row number alone. The new camera at position 0 does not: a1
    // goes from (1, 0) to (1, 1).
    ASSERT_FALSE(m_a->CreateStream(m_core.Device("IPC-Yard-PTZ")->GetChannelByChanNo(1), 0).IsEmpty());
    EXPECT_EQ(m_combo->GetCurrentIndex(), Camera(1, 1)) << "its camera row is 1 now";
    EXPECT_EQ(m_combo->GetCurrentIndex().data().toString(), QStringLiteral("a1"));
    EXPECT_EQ(Shown(), QStringLiteral("a1"));
    // The index changed twice but the chosen camera stayed the same, so no signal is due.
    EXPECT_EQ(m_changed->count(), 0);
}

TEST_F(GroupComboBoxTest, AReorderKeepsTheChosenCamera)
{
    // The chosen camera moves to the top of its group; the model takes its row out and back in.
    m_combo->SetCurrentIndex(0, 1);
    m_changed->clear();
    // Entry 1 is a2, the chosen camera. If the removal half of the move were taken for a deletion,
    // the choice would jump to a1.
    ASSERT_TRUE(m_a->ChangeOrder(Entry(m_a, 1), 0));
    ASSERT_EQ(Camera(0, 0).data().toString(), QStringLiteral("a2"));
    EXPECT_EQ(m_combo->GetCurrentIndex(), Camera(0, 0));
    EXPECT_EQ(Shown(), QStringLiteral("a2"));

    // The chosen camera's group moves to the top.
    m_combo->SetCurrentIndex(1, 0);
    m_changed->clear();
    ASSERT_TRUE(Groups()->ChangeOrder(m_b, 0));
    ASSERT_EQ(m_model->GetGroup(0), m_b);
    EXPECT_EQ(m_combo->GetCurrentIndex(), Camera(0, 0));
    EXPECT_EQ(Shown(), QStringLiteral("b1"));
    EXPECT_EQ(m_changed->count(), 0);

    // A removal after a reorder is still seen.
    m_b->Delete(0UL);
    EXPECT_EQ(m_combo->count(), 0);
    EXPECT_EQ(m_changed->count(), 1);
}

TEST_F(GroupComboBoxTest, ANewNameOfTheChosenCameraIsShown)
{
    // a2 is renamed first, since a new name on a camera that is not chosen must not reach the
    // shown text.
    Entry(m_a, 1)->SetName("back door");
    EXPECT_EQ(Shown(), QStringLiteral("a1"));
    Entry(m_a, 0)->SetName("front door");
    EXPECT_EQ(Shown(), QStringLiteral("front door"));
    EXPECT_EQ(m_changed->count(), 0);
}

TEST_F(GroupComboBoxTest, AGroupsContextMenuTicksTheTreesExpandState)
{
    m_combo->showPopup();
    QPointer<QMenu> menu(m_combo->ContextMenu());
    const auto rightClick = [&](const QModelIndex& index) {
        const QPoint pos = Tree()->visualRect(index).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, Tree()->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(Tree()->viewport(), &event);
    };
    rightClick(Camera(0, 1));
    EXPECT_FALSE(menu->isVisible()) << "no menu on a camera";
    rightClick(m_model->index(0, 0));
    ASSERT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("All Expand"));
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("All Shrink"));
    const QImage ticked = Picture(QStringLiteral(":/images/public/CheckBox/checkbox.png"));
    const QImage unticked = Picture(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    // The groups start expanded, so Expand is ticked. Shrink closes them and swaps the ticks;
    // opening group 1 alone then leaves the tree neither fully open nor fully closed, and neither
    // action is ticked.
    EXPECT_EQ(m_combo->ExpandAction()->icon().pixmap(16, 16).toImage(), ticked);
    EXPECT_EQ(m_combo->ShrinkAction()->icon().pixmap(16, 16).toImage(), unticked);

    m_combo->ShrinkAction()->trigger();
    EXPECT_FALSE(Tree()->isExpanded(m_model->index(0, 0)));
    EXPECT_EQ(m_combo->ExpandAction()->icon().pixmap(16, 16).toImage(), unticked);
    EXPECT_EQ(m_combo->ShrinkAction()->icon().pixmap(16, 16).toImage(), ticked);
    Tree()->expand(m_model->index(1, 0));
    EXPECT_EQ(m_combo->ShrinkAction()->icon().pixmap(16, 16).toImage(), unticked) << "some groups open";
    EXPECT_EQ(m_combo->ExpandAction()->icon().pixmap(16, 16).toImage(), unticked);

    menu->hide();
    rightClick(m_model->index(1, 0));
    EXPECT_EQ(m_combo->ContextMenu(), menu.data()) << "built once";
    // A menu built anew for each right click would show up here as a second child.
    EXPECT_EQ(m_combo->findChildren<QMenu*>().size(), 1);
    menu->hide();
}

TEST_F(GroupComboBoxTest, MouseAndKeysInThePopup)
{
    QTest::mouseClick(m_combo.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    ASSERT_TRUE(Popup()->isVisible()) << "a click on the read-only combo box opens it";
    Tree()->setFocus();
    Tree()->setCurrentIndex(Camera(0, 0));
    QTest::keyClick(Tree(), Qt::Key_Down);
    EXPECT_EQ(Tree()->currentIndex(), Camera(0, 1));
    // a2 is the last row of group A, so a plain Down would go on to the row of group B; with Shift
    // the current row stays.
    QTest::keyClick(Tree(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Tree()->currentIndex(), Camera(0, 1)) << "no keyboard range";
    QTest::keyClick(Tree(), Qt::Key_Escape);
    EXPECT_TRUE(Popup()->isHidden());
    EXPECT_EQ(Shown(), QStringLiteral("a1")) << "moving in the tree chooses nothing";

    m_combo->showPopup();
    // An open popup also receives presses that fall outside it, with positions beyond its own
    // rectangle. The event copies that with (-5, -5), a point above and left of the popup.
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(-5, -5), Popup()->mapToGlobal(QPointF(-5, -5)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Popup(), &outside);
    EXPECT_TRUE(Popup()->isHidden()) << "a press outside closes it";

    // A QPointer turns null when its object is destroyed, so after the reset the two show that the
    // popup and the menu went with the combo box.
    QPointer<QWidget> popup(Popup());
    QPointer<QMenu> menu(m_combo->ContextMenu());
    m_combo.reset();
    EXPECT_TRUE(popup.isNull());
    EXPECT_TRUE(menu.isNull());
}
}  // namespace
