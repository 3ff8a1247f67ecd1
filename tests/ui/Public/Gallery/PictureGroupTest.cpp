#include "Gallery/PictureGroup.h"

#include "PageInfo.h"
#include "PushButton.h"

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

int LabelCount(CPicLabelList* list)
{
    QList<CPicLabel*> labels;
    list->GetPicLabels(&labels);
    return int(labels.size());
}

struct PictureGroupTest : ::testing::Test
{
    CPictureGroup gallery;

    void SetUp() override
    {
        gallery.Init(28, 96, 75, 25);
        gallery.resize(600, 400 + gallery.PageSelector()->height());
        gallery.show();
    }

    // Every picture of the group over all pages, counted from the blocks and from the lists shown.
    int ShownPictures(unsigned serial)
    {
        int shown = 0;
        for (unsigned page = 1; page <= gallery.PageCount(); ++page)
        {
            gallery.ShowGroupPage(page);
            CPicLabelList* list = nullptr;
            if (gallery.GetPicListbyLsh(serial, &list))
                shown += LabelCount(list);
        }
        return shown;
    }
};

TEST_F(PictureGroupTest, TwoGroupsGiveTwoPages)
{
    ASSERT_EQ(gallery.GroupBox()->size(), QSize(600, 400));
    const unsigned first = gallery.AddPicGroup("A", Paths(12));
    const unsigned second = gallery.AddPicGroup("B", Paths(8));
    EXPECT_EQ(gallery.PicturesPerRow(), 5u);
    ASSERT_EQ(gallery.PageCount(), 2u);
    gallery.ShowGroupPage(1);
    CPicLabelList* list = nullptr;
    ASSERT_TRUE(gallery.GetPicListbyLsh(first, &list));
    EXPECT_EQ(list->pos(), QPoint(22, 38));
    EXPECT_EQ(LabelCount(list), 12);
    EXPECT_EQ(gallery.TitleBars()[0]->pos(), QPoint(5, 10));
    EXPECT_FALSE(gallery.GetPicListbyLsh(second, &list));
    EXPECT_EQ(gallery.AddPicGroup("A", Paths(1)), 0u);
}

TEST_F(PictureGroupTest, GroupBiggerThanPageContinuesUntitled)
{
    const unsigned serial = gallery.AddPicGroup("Big", Paths(30));
    ASSERT_EQ(gallery.PageCount(), 2u);
    const tagGroupPicInfo& cont = gallery.Blocks()[1];
    EXPECT_FALSE(cont.hasTitle);
    EXPECT_EQ(cont.y, 8);
    EXPECT_EQ(gallery.Blocks()[0].paths.size(), 20);
    EXPECT_EQ(cont.paths.size(), 10);
    gallery.PageSelector()->ShowSelectedPage(2);
    CPicLabelList* list = nullptr;
    ASSERT_TRUE(gallery.GetPicListbyLsh(serial, &list));
    list->SetPicSelected(list->GetFirstPicLsh());
    QMap<unsigned, QList<unsigned>> selected;
    ASSERT_TRUE(gallery.GetSelectedPics(&selected));
    EXPECT_EQ(selected.value(serial), QList<unsigned>{21});
}

TEST_F(PictureGroupTest, ManyGroupsPageAndEveryPictureShows)
{
    QList<unsigned> serials;
    for (int g = 0; g < 25; ++g)
        serials.append(gallery.AddPicGroup(QString("Device %1").arg(g), Paths(1 + g % 7)));
    EXPECT_GT(gallery.PageCount(), 5u);
    for (int g = 0; g < serials.size(); ++g)
        EXPECT_EQ(ShownPictures(serials[g]), 1 + g % 7) << g;
    // The selector shows pages past its first block of ten.
    ASSERT_GT(gallery.PageCount(), 10u);
    EXPECT_EQ(gallery.PageSelector()->ShowSelectedPage(11), 0);
    EXPECT_EQ(gallery.GetPageNO(), 11u);
}

// Widths where a looser row rule would cut the last picture of a row off the list.
TEST_F(PictureGroupTest, RowsAgreeWithListsAtEveryWidth)
{
    const unsigned serial = gallery.AddPicGroup("Cams", Paths(23));
    for (int width = 160; width <= 900; width += 7)
    {
        gallery.resize(width, gallery.height());
        EXPECT_EQ(ShownPictures(serial), 23) << width;
    }
}

TEST_F(PictureGroupTest, LowPageEndsAndKeepsEveryPicture)
{
    const unsigned serial = gallery.AddPicGroup("Tall", Paths(14));
    gallery.resize(600, 90 + gallery.PageSelector()->height());
    EXPECT_LT(gallery.PageCount(), 20u);
    EXPECT_EQ(ShownPictures(serial), 14);
}

TEST_F(PictureGroupTest, DeleteAndAdd)
{
    const unsigned a = gallery.AddPicGroup("A", Paths(12));
    const unsigned b = gallery.AddPicGroup("B", Paths(8));
    EXPECT_TRUE(gallery.DelPicGroup(a));
    EXPECT_FALSE(gallery.DelPicGroup(a));
    EXPECT_FALSE(gallery.ModifyPicGroup(a, "X", {}));
    EXPECT_EQ(gallery.PageCount(), 1u);
    EXPECT_EQ(gallery.GetPageNO(), 1u);
    EXPECT_EQ(ShownPictures(b), 8);
    EXPECT_TRUE(gallery.DelPicGroup(b));
    EXPECT_EQ(gallery.AddPicGroup("C", Paths(2)), 1u);
    EXPECT_EQ(gallery.AddPicGroup("D", Paths(2)), 2u);
    EXPECT_TRUE(gallery.ModifyPicGroup(2, "D2", Paths(5)));
    EXPECT_EQ(ShownPictures(2), 5);
}

TEST_F(PictureGroupTest, FoldShowOneGroupAndTitleButtons)
{
    gallery.AddPicGroup("A", Paths(12));
    const unsigned b = gallery.AddPicGroup("B", Paths(8));
    gallery.FoldAllPicList();
    EXPECT_EQ(gallery.PageCount(), 1u);
    EXPECT_TRUE(gallery.Blocks()[0].paths.isEmpty());
    gallery.ExpandAllPicList();
    EXPECT_EQ(gallery.PageCount(), 2u);
    ASSERT_TRUE(gallery.ShowCurGroup(b));
    EXPECT_EQ(gallery.PageCount(), 1u);
    EXPECT_EQ(gallery.Blocks()[0].page, 0);
    EXPECT_EQ(gallery.Blocks()[1].page, 1);
    EXPECT_FALSE(gallery.ShowCurGroup(77));
    ASSERT_TRUE(gallery.ShowCurGroup(0));
    EXPECT_EQ(gallery.PageCount(), 2u);
}

TEST_F(PictureGroupTest, MoveToNextCrossesGroupsAndStopsAtLast)
{
    const unsigned a = gallery.AddPicGroup("A", Paths(2));
    const unsigned b = gallery.AddPicGroup("B", Paths(1));
    CPicLabelList* la = nullptr;
    CPicLabelList* lb = nullptr;
    ASSERT_TRUE(gallery.GetPicListbyLsh(a, &la));
    ASSERT_TRUE(gallery.GetPicListbyLsh(b, &lb));
    la->SetPicSelected(2);
    gallery.OnMoveToNext();
    QMap<unsigned, QList<unsigned>> selected;
    gallery.GetSelectedPics(&selected);
    EXPECT_TRUE(selected.value(a).isEmpty());
    EXPECT_EQ(selected.value(b), QList<unsigned>{1});
    gallery.OnMoveToNext();
    gallery.GetSelectedPics(&selected);
    EXPECT_EQ(selected.value(b), QList<unsigned>{1});
}

}  // namespace

namespace {

TEST_F(PictureGroupTest, TitleButtonsAndDoubleClick)
{
    QList<tagTitleBtnInfo> buttons{{4, "Go", "Go", QIcon(), true}};
    gallery.AddButtoninTitle(&buttons);
    const unsigned a = gallery.AddPicGroup("A", Paths(3));
    gallery.UpdateTitleBtn(4, false, a);
    gallery.UpdateTitleBtn(4, false, a);
    gallery.UpdateTitleBtn(4, true, a);
    gallery.ShowGroupPage(1);
    CTitleBar* bar = gallery.TitleBars().first();
    ASSERT_NE(bar->Button(4), nullptr);
    EXPECT_TRUE(bar->Button(4)->isEnabled());
    gallery.UpdateTitleBtn(4, false, a);
    gallery.ShowGroupPage(1);
    EXPECT_FALSE(bar->Button(4)->isEnabled());

    QSignalSpy clicked(&gallery, &CPictureGroup::SignalTitleBtnClicked);
    gallery.UpdateTitleBtn(4, true, a);
    gallery.ShowGroupPage(1);
    bar->Button(4)->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 4);
    EXPECT_EQ(clicked[0][1].toUInt(), a);

    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, 2));
    QMap<unsigned, QList<unsigned>> selected;
    gallery.GetSelectedPics(&selected);
    EXPECT_EQ(selected.value(a), (QList<unsigned>{1, 2, 3}));
}

// A group added after the last one was deleted takes its serial number, but none of its state.
TEST_F(PictureGroupTest, NewGroupKeepsNothingOfADeletedOne)
{
    QList<tagTitleBtnInfo> buttons{{4, "Go", "Go", QIcon(), true}};
    gallery.AddButtoninTitle(&buttons);
    gallery.AddPicGroup("A", Paths(3));
    const unsigned gone = gallery.AddPicGroup("B", Paths(3));
    gallery.UpdateTitleBtn(4, false, gone);
    gallery.ShowGroupPage(1);
    ASSERT_EQ(gallery.TitleBars().size(), 2);
    emit gallery.TitleBars()[1]->SignalExpandBtnClicked();  // what its fold button sends
    ASSERT_TRUE(gallery.Blocks()[1].paths.isEmpty());
    ASSERT_TRUE(gallery.DelPicGroup(gone));

    const unsigned added = gallery.AddPicGroup("C", Paths(3));
    ASSERT_EQ(added, gone);
    ASSERT_EQ(gallery.Blocks().size(), 2);
    EXPECT_EQ(gallery.Blocks()[1].paths.size(), 3);
    gallery.ShowGroupPage(1);
    ASSERT_EQ(gallery.TitleBars().size(), 2);
    CTitleBar* bar = gallery.TitleBars()[1];
    ASSERT_EQ(bar->GetLsh(), added);
    ASSERT_NE(bar->Button(4), nullptr);
    EXPECT_TRUE(bar->Button(4)->isEnabled());
}

}  // namespace
