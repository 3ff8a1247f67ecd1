/*
 * Paints single rows with a CTreeViewDelegate into a small image and checks the pixels. The model
 * holds one group with one camera under it, and Paint hands an index and a style state straight to
 * the delegate, so no view is shown and the model is never set on it. Status images are tested
 * with solid blocks at exact positions; arrow pictures are blended in the test and compared with a
 * small tolerance.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>

#include "TableTestSupport.h"
#include "TableView.h"
#include "TreeViewDelegate.h"
#include "UiPalette.h"

namespace {
// The positions worked out in the tests depend on this size: a row of width 200 starting at 0 has
// 199 as its right edge, and its height of 26 is used to centre the images.
constexpr int kWidth = 200;
constexpr int kHeight = 26;
constexpr QRgb kBackground = 0xffffffff;
constexpr QRgb kRight = 0xff00c000;
constexpr QRgb kLeft = 0xffc00000;

QPixmap Block(int width, int height, QRgb colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor::fromRgba(colour));
    return pixmap;
}

// A pixel over another, as the painter blends them.
QRgb Over(QRgb top, QRgb bottom)
{
    // The lower pixel is taken as opaque. For example, a channel of 200 with alpha 128 over 100
    // gives about 150.
    const double a = qAlpha(top) / 255.0;
    auto mix = [a](int t, int b) { return int(t * a + b * (1 - a) + 0.5); };
    return qRgb(mix(qRed(top), qRed(bottom)), mix(qGreen(top), qGreen(bottom)), mix(qBlue(top), qBlue(bottom)));
}

bool Near(QRgb a, QRgb b)
{
    // Up to 3 steps of difference per channel are let through, since the painter's rounding can
    // differ from that of Over. Alpha is not compared.
    return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3 && qAbs(qBlue(a) - qBlue(b)) <= 3;
}

// True when the image shows the picture at that offset (over the picture under it, if any), on the
// group frame as the column left of the arrow shows it.
bool ShowsPicture(const QImage& image, const QPoint& at, const QString& picture, const QString& under = QString())
{
    // The frame's colour is read from this column in the same row of pixels, so the fill may
    // change from top to bottom but has to be even from left to right. The column must stay clear
    // of the arrow, which starts at 180.
    constexpr int kFrameColumn = 170;
    const QImage top = QImage(picture).convertToFormat(QImage::Format_ARGB32);
    const QImage below = under.isEmpty() ? QImage() : QImage(under).convertToFormat(QImage::Format_ARGB32);
    int marked = 0;
    for (int y = 0; y < top.height(); ++y)
    {
        for (int x = 0; x < top.width(); ++x)
        {
            const QRgb pixel = top.pixel(x, y);
            // Fully transparent pixels leave no trace in the result, so they can neither confirm
            // nor refute the picture.
            if (qAlpha(pixel) == 0)
            {
                continue;
            }
            QRgb bottom = image.pixel(kFrameColumn, at.y() + y);
            if (!below.isNull())
            {
                // The lower picture is read at the same x and y, so it must be at least as large
                // as the upper one.
                bottom = Over(below.pixel(x, y), bottom);
            }
            if (!Near(image.pixel(at.x() + x, at.y() + y), Over(pixel, bottom)))
            {
                return false;
            }
            marked += qAlpha(pixel) > 128 ? 1 : 0;
        }
    }
    // A picture that failed to load has no pixels and the loops never run; asking for at least one
    // pixel more than half opaque keeps that from passing as a match.
    return marked > 0;
}

class TreeViewDelegateTest : public TableTest::WidgetTest
{
protected:
    void SetUp() override
    {
        view = new CTableView(nullptr);
        delegate = new CTreeViewDelegate(view);
        group = new QStandardItem(QStringLiteral("G"));
        camera = new QStandardItem(QStringLiteral("C"));
        // The parent decides the row type in these tests: camera sits under group, while group is
        // at the top level. The items belong to the model, so TearDown does not delete them.
        group->appendRow(camera);
        model.appendRow(group);
    }
    void TearDown() override
    {
        delete view;
        TableTest::WidgetTest::TearDown();
    }

    QImage Paint(const QModelIndex& index, QStyle::State state) const
    {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32);
        // A new QImage has undefined content, so it needs a known background before pixels can be
        // compared.
        image.fill(kBackground);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = QRect(0, 0, kWidth, kHeight);
        // This replaces the state taken from the view by initFrom, so only the flags passed by the
        // test affect the painting.
        option.state = QStyle::State_Enabled | state;
        option.decorationSize = QSize(16, 16);
        delegate->paint(&painter, option, index);
        painter.end();
        return image;
    }

    CTableView* view = nullptr;
    CTreeViewDelegate* delegate = nullptr;
    QStandardItemModel model;
    QStandardItem* group = nullptr;
    QStandardItem* camera = nullptr;
};

TEST_F(TreeViewDelegateTest, CameraRowShowsBothStatusImagesAtTheRightEnd)
{
    camera->setData(Block(8, 8, kRight), CTreeViewDelegate::kRightStatusRole);
    camera->setData(Block(10, 12, kLeft), CTreeViewDelegate::kLeftStatusRole);

    const QImage image = Paint(camera->index(), QStyle::State_None);
    // Right image: left = 199 - 8 - 4 = 187, top = (26 - 8) / 2 = 9.
    EXPECT_EQ(image.pixel(187, 9), kRight);
    // The last pixel inside the 8 by 8 block is 187 + 7 = 194 and 9 + 7 = 16. The checks after it
    // step one pixel outside.
    EXPECT_EQ(image.pixel(194, 16), kRight);
    EXPECT_NE(image.pixel(195, 12), kRight);
    EXPECT_NE(image.pixel(187, 8), kRight);
    EXPECT_NE(image.pixel(187, 17), kRight);
    // Left image: left = 187 - 10 - 4 = 173, top = (26 - 12) / 2 = 7.
    EXPECT_EQ(image.pixel(173, 7), kLeft);
    EXPECT_EQ(image.pixel(182, 18), kLeft);
    EXPECT_NE(image.pixel(183, 12), kLeft);
    EXPECT_NE(image.pixel(172, 12), kLeft);
    EXPECT_NE(image.pixel(173, 6), kLeft);
    EXPECT_EQ(image.pixel(120, 12), kBackground) << "no frame on a camera row that is not selected";

    // An invalid QVariant empties the role. The left image covered x 173 to 182 before, so its
    // colour at 185 and plain background at 176 show that it moved right.
    camera->setData(QVariant(), CTreeViewDelegate::kRightStatusRole);
    const QImage alone = Paint(camera->index(), QStyle::State_None);
    EXPECT_EQ(alone.pixel(185, 12), kLeft) << "without a right image the left one moves to the end";
    EXPECT_EQ(alone.pixel(176, 12), kBackground);
}

TEST_F(TreeViewDelegateTest, SelectedCameraRowGetsTheSelectionFrame)
{
    camera->setData(Block(8, 8, kRight), CTreeViewDelegate::kRightStatusRole);
    const QImage image = Paint(camera->index(), QStyle::State_Selected);
    const QRgb border = qKestrel::Palette::kAccent;
    const QRgb fill = qKestrel::Palette::kAccentLight;
    // The frame's border is one pixel wide: row 0 has the border colour and row 1 already the
    // fill, with the same at the bottom.
    EXPECT_EQ(image.pixel(0, 0), border);
    EXPECT_EQ(image.pixel(kWidth - 1, kHeight - 1), border);
    EXPECT_EQ(image.pixel(120, 0), border);
    EXPECT_EQ(image.pixel(120, 1), fill);
    EXPECT_EQ(image.pixel(120, kHeight - 2), fill);
    EXPECT_EQ(image.pixel(190, 12), kRight) << "the status image lies on the frame";

    EXPECT_EQ(Paint(group->index(), QStyle::State_Selected).pixel(120, 1) == fill, false)
        << "group rows keep their own frame";
}

TEST_F(TreeViewDelegateTest, GroupRowShowsItsArrowAndTheHover)
{
    // Arrow: left = 199 - 0 - 16 - 3 = 180, top = (26 - 16) / 2 = 5.
    const QPoint arrow(180, 5);
    const QString up = QStringLiteral(":images/public/TreeView/TreeArrowUp.png");
    const QString down = QStringLiteral(":images/public/TreeView/TreeArrowDown.png");
    const QString hover = QStringLiteral(":images/public/TreeView/TreeArrowHover.png");
    // The sizes are checked first, because the arrow's offset and the pixelwise blending both
    // count on 16 by 16 pictures.
    ASSERT_EQ(QPixmap(up).size(), QSize(16, 16));
    ASSERT_EQ(QPixmap(hover).size(), QSize(16, 16));

    const QImage collapsed = Paint(group->index(), QStyle::State_None);
    EXPECT_TRUE(ShowsPicture(collapsed, arrow, down));
    EXPECT_FALSE(ShowsPicture(collapsed, arrow, up));
    EXPECT_FALSE(ShowsPicture(collapsed, arrow + QPoint(1, 0), down)) << "placed to the pixel";

    const QImage expanded = Paint(group->index(), QStyle::State_Open);
    EXPECT_TRUE(ShowsPicture(expanded, arrow, up));
    EXPECT_FALSE(ShowsPicture(expanded, arrow, down));

    // Hovering adds a picture beneath the arrow. The arrow must match when blended over it and
    // fail without it, and the row that is not hovered must fail with it.
    const QImage hovered = Paint(group->index(), QStyle::State_Open | QStyle::State_MouseOver);
    EXPECT_TRUE(ShowsPicture(hovered, arrow, up, hover));
    EXPECT_FALSE(ShowsPicture(hovered, arrow, up));
    EXPECT_FALSE(ShowsPicture(expanded, arrow, up, hover));

    // The group frame: its border and a fill that is neither the background nor the selection.
    EXPECT_NE(collapsed.pixel(0, 12), kBackground);
    EXPECT_NE(collapsed.pixel(120, 12), kBackground);
    EXPECT_NE(collapsed.pixel(120, 12), collapsed.pixel(0, 12));
}

TEST_F(TreeViewDelegateTest, IndexWithoutModelIsPaintedAsAGroup)
{
    // An invalid index has no parent, just like a top-level row, so it takes the group path.
    // Without State_Open the arrow points down.
    const QImage image = Paint(QModelIndex(), QStyle::State_None);
    EXPECT_TRUE(ShowsPicture(image, QPoint(180, 5), QStringLiteral(":images/public/TreeView/TreeArrowDown.png")));
}
}  // namespace
