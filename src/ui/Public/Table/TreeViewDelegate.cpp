#include "TreeViewDelegate.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "UiPalette.h"

namespace {
const QString kArrowUp = QStringLiteral(":images/public/TreeView/TreeArrowUp.png");
const QString kArrowDown = QStringLiteral(":images/public/TreeView/TreeArrowDown.png");
const QString kArrowHover = QStringLiteral(":images/public/TreeView/TreeArrowHover.png");
constexpr QRgb kGroupFill2 = 0xffe1e3e5;
constexpr QRgb kGroupBorder = 0xffc8ccd0;

// Top of a picture centred vertically in the rectangle (rounding toward zero).
int CentredTop(const QRect& rect, int height)
{
    return rect.top() + (rect.height() - height) / 2;
}

QPixmap PixmapOf(const QVariant& value)
{
    return value.value<QPixmap>();
}

void DrawSelectionFrame(QPainter* painter, const QRect& rect)
{
    painter->save();
    painter->setPen(QColor::fromRgba(qKestrel::Palette::kAccent));
    painter->setBrush(QColor::fromRgba(qKestrel::Palette::kAccentLight));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void DrawGroupFrame(QPainter* painter, const QRect& rect)
{
    painter->save();
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, QColor::fromRgba(qKestrel::Palette::kWindow));
    fill.setColorAt(1, QColor::fromRgba(kGroupFill2));
    painter->setPen(QColor::fromRgba(kGroupBorder));
    painter->setBrush(fill);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
}  // namespace

CTreeViewDelegate::CTreeViewDelegate(CTableView* view) : CTableDelegate(view) {}

void CTreeViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect cell = option.rect;
    if (index.model() != nullptr && index.parent().isValid())
    {
        if (option.state.testFlag(QStyle::State_Selected) && painter->paintEngine() != nullptr)
        {
            DrawSelectionFrame(painter, cell);
        }
        int freeRight = cell.right();
        const QVariant rightImage = index.data(kRightStatusRole);
        if (rightImage.isValid())
        {
            const QPixmap image = PixmapOf(rightImage);
            freeRight = cell.right() - image.width() - kStatusGap;
            painter->drawPixmap(freeRight, CentredTop(cell, image.height()), image);
        }
        const QVariant leftImage = index.data(kLeftStatusRole);
        if (leftImage.isValid())
        {
            const QPixmap image = PixmapOf(leftImage);
            painter->drawPixmap(freeRight - image.width() - kStatusGap, CentredTop(cell, image.height()), image);
        }
    }
    else
    {
        if (painter->paintEngine() != nullptr)
        {
            DrawGroupFrame(painter, cell);
        }
        const QPixmap arrow(option.state.testFlag(QStyle::State_Open) ? kArrowUp : kArrowDown);
        // As the viewport counts it: a cell at the viewport's left edge ends the arrow 4 pixels
        // inside its right edge.
        const int left = cell.right() - cell.left() - arrow.width() - kArrowGap;
        const int top = CentredTop(cell, arrow.height());
        if (option.state.testFlag(QStyle::State_MouseOver))
        {
            painter->drawPixmap(left, top, QPixmap(kArrowHover));
        }
        painter->drawPixmap(left, top, arrow);
    }
    // The frames stand for the selection: the styled fill would cover them.
    QStyleOptionViewItem text = option;
    text.state &= ~QStyle::State_Selected;
    CTableDelegate::paint(painter, text, index);
}
