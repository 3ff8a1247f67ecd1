#include "Gallery/PicLabelList.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QList<QString> Paths(int n)
{
    QList<QString> paths;
    for (int i = 0; i < n; ++i)
        paths.append(QString("missing/%1.jpg").arg(i));
    return paths;
}

struct PicLabelListTest : ::testing::Test
{
    CPicDataModel model;
    QWidget host;
    CPicLabelList& list = *new CPicLabelList(172, 120, &host);

    void SetUp() override
    {
        list.SetModel(&model);
        list.resize(700, 400);
        host.resize(1000, 600);
        host.show();
        QObject::connect(&list, &CPicLabelList::SignalSetPageInfo, &list,
                         [this](uint, uint current) { list.OnShowPage(current); });
    }
};

TEST_F(PicLabelListTest, PagesFollowColumnsAndRows)
{
    list.AddPics(Paths(25));
    ASSERT_EQ(list.PageCount(), 3u);
    EXPECT_EQ(list.Pages()[0].count, 9);
    EXPECT_EQ(list.Pages()[2].count, 7);
    EXPECT_EQ(list.Pages()[2].rows, 3);
    QList<CPicLabel*> labels;
    ASSERT_TRUE(list.GetPicLabels(&labels));
    EXPECT_EQ(labels.size(), 9);
}

TEST_F(PicLabelListTest, TooSmallKeepsPageTableAndStaysSilent)
{
    list.AddPics(Paths(25));
    QSignalSpy spy(&list, &CPicLabelList::SignalSetPageInfo);
    list.resize(170, 400);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(list.PageCount(), 3u);
}

TEST_F(PicLabelListTest, SerialsContinueFromLastAndItemsFollowPictures)
{
    EXPECT_EQ(list.AddPics(Paths(3)), (QList<unsigned>{1, 2, 3}));
    EXPECT_EQ(model.GetItemNum(), 3);
    list.DelPics({2, 3, 99});
    EXPECT_EQ(model.GetItemNum(), 1);
    EXPECT_EQ(model.GetItem(2), nullptr);
    EXPECT_EQ(list.AddPics(Paths(1)), (QList<unsigned>{1, 2}));
    EXPECT_EQ(list.GetNextPicLsh(2), CPicLabelList::kNone);
    EXPECT_EQ(list.GetNextPicLsh(1), 2u);
}

TEST_F(PicLabelListTest, SelectionHandsOutLiveItemsOnly)
{
    list.AddPics(Paths(4));
    list.SetPicSelected(3);
    CPicDataModel out;
    EXPECT_EQ(list.GetSelectedPics(&out), (QList<unsigned>{3}));
    ASSERT_EQ(out.GetItemNum(), 1);
    EXPECT_EQ(out.GetItem(3), model.GetItem(3));
    list.DelPics({3});
    // Deleting rebuilds the page: no selection, and the model no longer holds the item.
    EXPECT_TRUE(list.GetSelectedPics(&out).isEmpty());
    EXPECT_EQ(model.GetItem(3), nullptr);
}

TEST_F(PicLabelListTest, PlainDragSelectsBandAndClampsItsEnd)
{
    list.AddPics(Paths(9));
    QList<CPicLabel*> labels;
    list.GetPicLabels(&labels);
    const QPoint start = labels[0]->geometry().center();
    QTest::mousePress(&list, Qt::LeftButton, Qt::NoModifier, QPoint(list.width() - 1, start.y()));
    QMouseEvent move(QEvent::MouseMove, QPointF(list.width() + 50, start.y()), QPointF(), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&list, &move);
    EXPECT_EQ(list.BandRect().right(), list.width() - 2);
    QTest::mouseRelease(&list, Qt::LeftButton);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&list, &press);
    QMouseEvent sweep(QEvent::MouseMove, QPointF(start), QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &sweep);
    int selected = 0;
    for (CPicLabel* label : labels)
        selected += label->IsSelected() ? 1 : 0;
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(labels[0]->IsSelected());
}

TEST(PicLabelTest, AnimationFramesAndBackslashPaths)
{
    CPicLabel label;
    label.SetAnimationState(1);
    EXPECT_EQ(label.AnimationFrame(), ":/images/Import/Animation7.png");
    label.SetAnimationState(8);
    EXPECT_EQ(label.AnimationFrame(), ":/images/Import/Animation8.png");
    label.SetAnimationState(0);
    EXPECT_FALSE(label.IsAnimating());
    label.PutPicture(4, "no\\such\\file.png");
    EXPECT_EQ(label.GetPicLsh(), 4u);
    EXPECT_TRUE(label.GetPicPath().isEmpty());
}

}  // namespace
