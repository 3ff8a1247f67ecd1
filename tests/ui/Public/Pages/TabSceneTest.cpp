// The tab strip: layout and overflow, selection, fixing, removal, mouse reordering, wheel and drops.
#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtEndian>

#include <tuple>

#include "PagesTestSupport.h"
#include "TabDragPayload.h"
#include "TabScene.h"
#include "TabView.h"

namespace PagesTest {
namespace {
int TabWidth(const QString& text)
{
    return QFontMetrics(qKestrel::GetTabFont()).horizontalAdvance(text) + 80;
}

QStringList Texts(const CTabScene& scene)
{
    QStringList texts;
    for (int i = 0; i < scene.Count(); ++i)
    {
        texts << scene.TabText(i);
    }
    return texts;
}

class TabSceneTest : public testing::Test
{
protected:
    // Tabs "A".."E" with data 0..4, in a strip exactly wide enough for all of them plus the margin.
    void Fill(int count = 5)
    {
        for (int i = 0; i < count; ++i)
        {
            const QString text = QString(QChar('A' + i));
            m_scene.InsertTab(-1, QIcon(), text, i);
            m_nFullWidth += TabWidth(text);
        }
        m_nFullWidth += 32;
    }
    void SetWidth(int width) { m_scene.setSceneRect(0, 0, width, 42); }

    CTabScene m_scene;
    int m_nFullWidth = 0;
};

TEST_F(TabSceneTest, TabsThatDoNotFitHideBehindTheArrow)
{
    Fill();
    SetWidth(m_nFullWidth);
    EXPECT_EQ(m_scene.ShowCount(), 5);
    EXPECT_FALSE(m_scene.Arrow()->isVisible());
    EXPECT_EQ(m_scene.Item(0)->pos(), QPointF(5, 2));
    EXPECT_EQ(m_scene.Item(1)->pos(), QPointF(5 + TabWidth("A"), 2));

    SetWidth(m_nFullWidth - 1);
    EXPECT_EQ(m_scene.ShowCount(), 4);
    EXPECT_FALSE(m_scene.Item(4)->isVisible());
    EXPECT_TRUE(m_scene.Arrow()->isVisible());
    EXPECT_EQ(m_scene.Arrow()->pos(), QPointF(m_nFullWidth - 1 - 22, 2));
    ASSERT_NE(m_scene.Menu(), nullptr);
    EXPECT_EQ(m_scene.Menu()->actions().size(), 5);

    // 31 units or fewer lay nothing out.
    const QPointF kept = m_scene.Item(2)->pos();
    SetWidth(31);
    EXPECT_EQ(m_scene.ShowCount(), 4);
    EXPECT_EQ(m_scene.Item(2)->pos(), kept);
}

TEST_F(TabSceneTest, SelectingHiddenAndCurrentTabs)
{
    Fill();
    SetWidth(m_nFullWidth - 1);
    QSignalSpy changed(&m_scene, &CTabScene::SignalCurrentChanged);
    QSignalSpy moved(&m_scene, &CTabScene::SignalTabMoved);
    m_scene.ClickItem(4);
    EXPECT_EQ(m_scene.CurrentIndex(), 3);
    m_scene.ClickItem(3);
    EXPECT_EQ(changed.count(), 2);
    m_scene.SetCurrentIndex(3);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(m_scene.Item(3)->IsSelected());

    m_scene.FixTab(2, true);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0), QVariantList({2, 0}));
    EXPECT_EQ(Texts(m_scene), QStringList({"C", "A", "B", "D", "E"}));
    m_scene.SetCurrentIndex(4);
    EXPECT_EQ(moved.at(1), QVariantList({4, 1}));
    EXPECT_EQ(Texts(m_scene), QStringList({"C", "E", "A", "B", "D"}));
    EXPECT_EQ(m_scene.CurrentIndex(), 1);
    EXPECT_TRUE(m_scene.Item(1)->IsSelected());

    // Through the menu a hidden entry takes the same road.
    m_scene.Menu()->actions().at(4)->trigger();
    EXPECT_EQ(Texts(m_scene), QStringList({"C", "D", "E", "A", "B"}));
    EXPECT_EQ(m_scene.CurrentIndex(), 1);
}

TEST_F(TabSceneTest, InsertingBeforeTheCurrentTabKeepsItCurrent)
{
    struct Row
    {
        const char* name;
        int at;
        QStringList texts;
    } rows[] = {
        {"before", 0, {"X", "A", "B", "C"}},
        {"at_the_current_place", 1, {"A", "X", "B", "C"}},
        {"after", 2, {"A", "B", "X", "C"}},
        {"appended", -1, {"A", "B", "C", "X"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        while (m_scene.Count() > 0)
        {
            m_scene.RemoveTab(0);
        }
        m_nFullWidth = 0;
        Fill(3);
        SetWidth(m_nFullWidth + 200);
        m_scene.SetCurrentIndex(1);
        QSignalSpy changed(&m_scene, &CTabScene::SignalCurrentChanged);
        m_scene.InsertTab(row.at, QIcon(), "X", 9);
        EXPECT_EQ(Texts(m_scene), row.texts);
        EXPECT_EQ(m_scene.TabText(m_scene.CurrentIndex()), "B");
        for (const QVariant& index : changed)
        {
            EXPECT_EQ(m_scene.TabText(index.toList().at(0).toInt()), "B") << "no other tab is made current";
        }
    }
}

TEST_F(TabSceneTest, FixingAndRemoving)
{
    Fill(4);
    SetWidth(m_nFullWidth + 100);
    QSignalSpy moved(&m_scene, &CTabScene::SignalTabMoved);
    m_scene.FixTab(0, true);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(m_scene.FixedCount(), 1);
    m_scene.FixTab(0, true);
    EXPECT_EQ(m_scene.FixedCount(), 1);
    m_scene.FixTab(0, false);
    EXPECT_EQ(m_scene.FixedCount(), 0);

    m_scene.FixTab(3, true);
    EXPECT_EQ(moved.at(0), QVariantList({3, 0}));
    m_scene.SetCurrentIndex(2);
    m_scene.RemoveTab(2);
    EXPECT_EQ(m_scene.CurrentIndex(), 1);
    EXPECT_EQ(Texts(m_scene), QStringList({"D", "A", "C"}));
    m_scene.SetCurrentIndex(0);
    m_scene.RemoveTab(0);
    EXPECT_EQ(m_scene.CurrentIndex(), 0);
    EXPECT_EQ(m_scene.FixedCount(), 0);
    m_scene.RemoveTab(7);
    EXPECT_EQ(m_scene.Count(), 2);

    EXPECT_EQ(m_scene.TabData(1), QVariant(2));
    EXPECT_FALSE(m_scene.TabData(9).isValid());
    m_scene.SetTabText(0, "changed");
    EXPECT_EQ(m_scene.TabText(0), "A");
}

class TabViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* text : {"Alpha", "Beta", "Gamma"})
        {
            m_scene.InsertTab(-1, QIcon(), text, QVariant());
        }
        m_view.resize(800, 42);
        m_view.show();
        ASSERT_TRUE(Settle([this]() { return m_scene.ShowCount() == 3; }));
    }

    void Mouse(QEvent::Type type, QPointF scenePos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPointF local = m_view.mapFromScene(scenePos);
        QMouseEvent event(type, local, m_view.viewport()->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.viewport(), &event);
    }
    QPointF Centre(int index) const { return m_scene.Item(index)->sceneBoundingRect().center(); }

    void Drag(QEvent::Type type, QPointF scenePos, QMimeData* data)
    {
        const QPoint local = m_view.mapFromScene(scenePos);
        if (type == QEvent::Drop)
        {
            QDropEvent event(local, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_view.viewport(), &event);
            m_bAccepted = event.isAccepted();
            return;
        }
        if (type == QEvent::DragEnter)
        {
            QDragEnterEvent event(local, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(m_view.viewport(), &event);
            m_bAccepted = event.isAccepted();
            return;
        }
        QDragMoveEvent event(local, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.viewport(), &event);
        m_bAccepted = event.isAccepted();
    }

    static QMimeData* Payload(int first, int bytes = 8)
    {
        auto* data = new QMimeData();
        QByteArray payload(8, 0);
        qToLittleEndian<qint32>(first, payload.data());
        qToLittleEndian<qint32>(-1, payload.data() + 4);
        data->setData(qKestrel::TabItemMimeType(), payload.left(bytes));
        return data;
    }

    CTabScene m_scene;
    CTabView m_view{&m_scene};
    bool m_bAccepted = false;
};

TEST_F(TabViewTest, DraggingTheCurrentTabReordersTheList)
{
    QSignalSpy moved(&m_scene, &CTabScene::SignalTabMoved);
    QPointF at = Centre(0);
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(m_scene.CurrentIndex(), 0);
    for (int step = 0; step < 50; ++step)
    {
        const QPointF next = at + QPointF(5, 0);
        Mouse(QEvent::MouseMove, next, Qt::NoButton, Qt::LeftButton);
        at = next;
    }
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Texts(m_scene), QStringList({"Beta", "Gamma", "Alpha"}));
    EXPECT_EQ(m_scene.CurrentIndex(), 2);
    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved.at(0), QVariantList({1, 0}));
    EXPECT_EQ(moved.at(1), QVariantList({2, 1}));
    EXPECT_EQ(m_scene.Item(0)->pos(), QPointF(5, 2));

    // A fixed tab stays where it is.
    m_scene.FixTab(2, true);
    m_scene.ClickItem(0);
    at = Centre(0);
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (int step = 0; step < 50; ++step)
    {
        at += QPointF(5, 0);
        Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Texts(m_scene), QStringList({"Alpha", "Beta", "Gamma"}));
}

// Tabs that do not fit are reached through the arrow's menu; the click on the arrow that closes the
// open menu does not open it again, the next one does.
TEST_F(TabViewTest, ArrowOpensTheMenuOfAllTabs)
{
    const int fitsTwo = 5 + TabWidth("Alpha") + TabWidth("Beta") + 32;
    m_view.resize(fitsTwo, 42);
    ASSERT_TRUE(Settle([this]() { return m_scene.ShowCount() == 2; }));
    ASSERT_TRUE(m_scene.Arrow()->isVisible());
    QMenu* menu = m_scene.Menu();
    ASSERT_NE(menu, nullptr);
    const QPointF arrow = m_scene.Arrow()->sceneBoundingRect().center();
    auto clickArrow = [&]() {
        Mouse(QEvent::MouseButtonPress, arrow, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, arrow, Qt::LeftButton, Qt::NoButton);
    };

    clickArrow();
    ASSERT_TRUE(menu->isVisible());
    QStringList entries;
    for (QAction* action : menu->actions())
    {
        entries << action->text();
    }
    EXPECT_EQ(entries, QStringList({"Alpha", "Beta", "Gamma"}));
    menu->actions().at(2)->trigger();
    menu->hide();
    EXPECT_EQ(Texts(m_scene), QStringList({"Gamma", "Alpha", "Beta"}));
    EXPECT_EQ(m_scene.CurrentIndex(), 0);

    clickArrow();
    ASSERT_TRUE(menu->isVisible()) << "a chosen entry leaves the arrow ready to open again";
    menu->hide();  // the press on the arrow closes the open menu
    clickArrow();
    EXPECT_FALSE(menu->isVisible());
    clickArrow();
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

TEST_F(TabViewTest, CloseButtonAndWheel)
{
    QSignalSpy closing(&m_scene, &CTabScene::SignalTabAboutToClose);
    const QRectF close = m_scene.Item(1)->CloseRect().translated(m_scene.Item(1)->pos());
    Mouse(QEvent::MouseButtonPress, close.center(), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, close.center(), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(closing.count(), 1);
    EXPECT_EQ(closing.at(0).at(0).toInt(), 1);
    EXPECT_EQ(m_scene.Count(), 3);

    m_scene.ClickItem(0);
    const QPoint local = m_view.mapFromScene(Centre(1));
    QWheelEvent down(local, m_view.viewport()->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_view.viewport(), &down);
    EXPECT_EQ(m_scene.CurrentIndex(), 1);
    QCoreApplication::sendEvent(m_view.viewport(), &down);
    QCoreApplication::sendEvent(m_view.viewport(), &down);
    EXPECT_EQ(m_scene.CurrentIndex(), 2);
    QWheelEvent up(local, m_view.viewport()->mapToGlobal(local), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_view.viewport(), &up);
    EXPECT_EQ(m_scene.CurrentIndex(), 1);
}

TEST_F(TabViewTest, AFixedTabHasNoCloseButton)
{
    QSignalSpy closing(&m_scene, &CTabScene::SignalTabAboutToClose);
    m_scene.FixTab(1, true);
    m_scene.ClickItem(1);
    ASSERT_TRUE(m_scene.Item(0)->IsFixed());
    EXPECT_FALSE(m_scene.Item(0)->HasCloseButton());
    EXPECT_TRUE(m_scene.Item(1)->HasCloseButton());
    const QRectF close = m_scene.Item(0)->CloseRect().translated(m_scene.Item(0)->pos());
    Mouse(QEvent::MouseButtonPress, close.center(), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, close.center(), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(closing.count(), 0);
    EXPECT_EQ(m_scene.CurrentIndex(), 0) << "the press selects it";

    // Drawn selected, its close corner differs from the same tab unfixed, which shows the cross.
    CTabItem* item = m_scene.Item(0);
    auto face = [item] {
        QImage image(item->boundingRect().size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item->paint(&painter, nullptr, nullptr);
        painter.end();
        return image.copy(item->CloseRect().toRect());
    };
    const QImage fixedCorner = face();
    item->SetFixed(false);
    const QImage crossCorner = face();
    item->SetFixed(true);
    EXPECT_NE(fixedCorner, crossCorner);
}

TEST_F(TabViewTest, DropsOfTabItemDataOnATabOrTheFreeArea)
{
    QSignalSpy added(&m_scene, &CTabScene::SignalTabDragAdded);
    std::unique_ptr<QMimeData> other(new QMimeData());
    other->setText("text");
    Drag(QEvent::DragEnter, Centre(1), other.get());
    Drag(QEvent::DragMove, Centre(1), other.get());
    EXPECT_FALSE(m_bAccepted);
    EXPECT_FALSE(m_scene.Item(1)->IsDropLineShown());

    // On the left half of a tab the line stands left and the tab lands before it.
    std::unique_ptr<QMimeData> payload(Payload(7));
    m_scene.SetDragOutTab(new CTabItem(QIcon(), "Delta", &m_scene), 7);
    const QPointF leftHalf = m_scene.Item(1)->scenePos() + QPointF(10, 20);
    Drag(QEvent::DragEnter, leftHalf, payload.get());
    Drag(QEvent::DragMove, leftHalf, payload.get());
    EXPECT_TRUE(m_bAccepted);
    EXPECT_TRUE(m_scene.Item(1)->IsDropLineShown());
    EXPECT_TRUE(m_scene.Item(1)->IsDropLineLeft());
    Drag(QEvent::Drop, leftHalf, payload.get());
    EXPECT_EQ(Texts(m_scene), QStringList({"Alpha", "Delta", "Beta", "Gamma"}));
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).toInt(), 1);
    EXPECT_EQ(m_scene.GetDragOutTab(), nullptr);

    // A tab already in the strip is not added twice.
    m_scene.SetDragOutTab(new CTabItem(QIcon(), "Delta", &m_scene), 7);
    m_scene.OnDropAtHideItem(7);
    EXPECT_EQ(m_scene.Count(), 4);

    // The free area takes drops right of x = 20 only, and lands at the end.
    m_scene.SetDragOutTab(new CTabItem(QIcon(), "Omega", &m_scene), 8);
    const QPointF free(m_scene.Item(3)->sceneBoundingRect().right() + 40, 20);
    Drag(QEvent::DragEnter, QPointF(10, 20), payload.get());
    Drag(QEvent::DragMove, free, payload.get());
    EXPECT_TRUE(m_scene.Item(3)->IsDropLineShown());
    Drag(QEvent::Drop, free, payload.get());
    EXPECT_EQ(Texts(m_scene).last(), "Omega");
}

// The packers' byte layout: four bytes per value, lowest first, negatives of a pair left out.
TEST(TabPayloadTest, PackedBytes)
{
    struct Row
    {
        const char* name;
        int first;
        int second;
        QByteArray bytes;
        int readFirst;
        int readSecond;
    };
    const Row pairs[] = {
        {"pair", 3, 7, QByteArray("\x03\x00\x00\x00\x07\x00\x00\x00", 8), 3, 7},
        {"no_second", 3, -1, QByteArray("\x03\x00\x00\x00", 4), 3, -1},
        {"zeros", 0, 0, QByteArray(8, '\0'), 0, 0},
        {"large", 256, 16777216, QByteArray("\x00\x01\x00\x00\x00\x00\x00\x01", 8), 256, 16777216},
        {"largest", 2147483647, 65535, QByteArray("\xff\xff\xff\x7f\xff\xff\x00\x00", 8), 2147483647, 65535},
        {"neither", -1, -1, QByteArray(), -1, -1},
    };
    for (const Row& row : pairs)
    {
        QByteArray bytes("old");
        ConvertIntToArray(row.first, row.second, bytes);
        EXPECT_EQ(bytes.toHex(' '), row.bytes.toHex(' ')) << row.name;
        int first = 0;
        int second = 0;
        ConvertArrayToInt(bytes, first, second);
        EXPECT_EQ(first, row.readFirst) << row.name;
        EXPECT_EQ(second, row.readSecond) << row.name;
    }

    struct Single
    {
        const char* name;
        int value;
        QByteArray bytes;
    };
    const Single singles[] = {
        {"zero", 0, QByteArray(4, '\0')},
        {"byte", 255, QByteArray("\xff\x00\x00\x00", 4)},
        {"256", 256, QByteArray("\x00\x01\x00\x00", 4)},
        {"16777216", 16777216, QByteArray("\x00\x00\x00\x01", 4)},
        {"window_index", 1015, QByteArray("\xf7\x03\x00\x00", 4)},
        {"minus_one", -1, QByteArray("\xff\xff\xff\xff", 4)},
    };
    for (const Single& row : singles)
    {
        QByteArray bytes;
        ConvertIntToArray(row.value, bytes);
        EXPECT_EQ(bytes.toHex(' '), row.bytes.toHex(' ')) << row.name;
        int value = 12345;
        ConvertArrayToInt(bytes, value);
        EXPECT_EQ(value, row.value) << row.name;
    }

    // The single packer appends; the single reader takes exactly four bytes.
    QByteArray bytes("ab");
    ConvertIntToArray(1, bytes);
    EXPECT_EQ(bytes, QByteArray("ab\x01\x00\x00\x00", 6));
    for (const QByteArray& other : {QByteArray(), QByteArray("\x01\x00\x00", 3), QByteArray("\x01\x00\x00\x00\x02", 5),
                                    QByteArray("\x01\x00\x00\x00\x02\x00\x00\x00", 8)})
    {
        QByteArray payload = other;
        int value = 12345;
        ConvertArrayToInt(payload, value);
        EXPECT_EQ(value, 12345) << other.size();
    }
    // The pair reader: a 5-byte payload has a first value only, bytes past the eighth are ignored.
    for (const auto& [payload, first, second] :
         {std::tuple(QByteArray("\x09\x00\x00\x00\x01", 5), 9, -1),
          std::tuple(QByteArray("\x09\x00\x00\x00\x02\x00\x00\x00\x05", 9), 9, 2)})
    {
        QByteArray bytesIn = payload;
        int a = 0;
        int b = 0;
        ConvertArrayToInt(bytesIn, a, b);
        EXPECT_EQ(a, first) << payload.size();
        EXPECT_EQ(b, second) << payload.size();
    }
}

TEST(TabPayloadTest, ShortPayloadsGiveMinusOne)
{
    struct Row
    {
        const char* name;
        QByteArray bytes;
        int first;
        int second;
    };
    const Row rows[] = {
        {"empty", QByteArray(), -1, -1},
        {"three_bytes", QByteArray("\x05\x00\x00", 3), -1, -1},
        {"four_bytes", QByteArray("\x05\x00\x00\x00", 4), 5, -1},
        {"eight_bytes", QByteArray("\x05\x00\x00\x00\xff\xff\xff\xff", 8), 5, -1},
        {"two_values", QByteArray("\x01\x01\x00\x00\x02\x00\x00\x00", 8), 257, 2},
    };
    for (const Row& row : rows)
    {
        QByteArray bytes = row.bytes;
        int first = 0;
        int second = 0;
        ConvertArrayToInt(bytes, first, second);
        EXPECT_EQ(first, row.first) << row.name;
        EXPECT_EQ(second, row.second) << row.name;
    }
}
}  // namespace
}  // namespace PagesTest
