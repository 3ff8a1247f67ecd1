// The title bar, its menus and the About box drawn offscreen with the application style sheet:
// the logo, the title text, the button pictures, the menu texts and icons are on the picture.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

#include "BaseDialog.h"
#include "PicLabelList.h"
#include "PushButton.h"
#include "TitleTestSupport.h"
#include "UiPalette.h"

namespace TitleTest {
namespace {
// Counts the matching pixels of the part of the rectangle that lies inside the image. A null
// rectangle, as for a child that was not found, gives 0 and so fails a check for a minimum.
int CountPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& match)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. For an
    // empty area they lie before top() and left(), and the loops do not run.
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            count += match(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Lightness runs from 0 to 255. This bound is stricter than the one for glyphs, so a grey of 130
// is a glyph but not light text.
bool IsLight(QColor colour)
{
    return colour.lightness() > 170;
}

// A glyph on the dark band: clearly lighter than the band.
bool IsGlyph(QColor colour)
{
    return colour.lightness() > 100;
}

// Meant for dark text on a light ground, as in the menus and the About box.
bool IsDark(QColor colour)
{
    return colour.lightness() < 90;
}

// All three channels have to agree, so that white and grey do not count: white (255, 255, 255)
// fails on red, while (40, 150, 220) passes.
bool IsAccent(QColor colour)
{
    return colour.blue() > 180 && colour.red() < 120 && colour.green() > 120;
}

// The style sheet belongs to the whole application, so it is set for each test and cleared again
// before the fixture's own clean-up. Otherwise it would stay on for later tests in the same
// process.
class TitleRenderTest : public TitleFixture
{
protected:
    void SetUp() override
    {
        TitleFixture::SetUp();
        QFile file(QStringLiteral(":/qss/Kestrel.qss"));
        // A fatal failure here makes GoogleTest skip the test body, so no test draws without the
        // style sheet. TearDown still runs.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromLatin1(file.readAll()));
    }

    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        TitleFixture::TearDown();
    }

    // Maps the child into the root's coordinates, however deeply it is nested, because those are
    // the coordinates of the root's grabbed picture. A missing child gives a null rectangle
    // instead of a crash.
    static QRect ChildRect(QWidget* root, const char* name)
    {
        auto* child = root->findChild<QWidget*>(QLatin1String(name));
        return child != nullptr ? QRect(child->mapTo(root, QPoint(0, 0)), child->size()) : QRect();
    }
};

TEST_F(TitleRenderTest, MainTitleShowsLogoTextMenusAndButtons)
{
    CWindowTitle* title = NewTitle(true);
    QCoreApplication::processEvents();
    const QImage image = title->grab().toImage();
    // Widget rectangles are used below as pixel positions, which holds only while the picture has
    // one pixel for each unit of the widget's size.
    ASSERT_EQ(image.size(), QSize(1024, CWindowTitle::kTitleHeight));

    // The band itself is the bars' colour.
    EXPECT_EQ(image.pixelColor(600, 2).rgb(), QColor::fromRgb(qKestrel::Palette::kBar).rgb());
    EXPECT_GT(CountPixels(image, QRect(0, 0, CTitleWidget::kTitlePixmapWidth, 30), IsAccent), 30) << "logo";
    // The title text is centred on 512, half of the 1024 width, so the strip searched covers x
    // from 452 to 571.
    EXPECT_GT(CountPixels(image, QRect(512 - 60, 0, 120, 30), IsLight), 20) << "title text";
    for (const char* button : {"m_pLockBtn", "m_pMinimizeBtn", "m_pFullSizeBtn", "m_pCloseBtn"})
    {
        const QRect rect = ChildRect(title, button);
        ASSERT_TRUE(rect.isValid()) << button;
        EXPECT_GT(rect.left(), 900) << button;
        EXPECT_GT(CountPixels(image, rect, IsGlyph), 8) << button;
    }
    QMenuBar* bar = title->GetMenuBar();
    const QPoint barAt = bar->mapTo(title, QPoint(0, 0));
    EXPECT_EQ(barAt.x(), 38);
    for (QAction* menu : bar->actions())
    {
        // actionGeometry() is relative to the menu bar, so the bar's place in the title is added
        // to find the entry in the picture.
        const QRect rect = bar->actionGeometry(menu).translated(barAt);
        EXPECT_GT(CountPixels(image, rect, IsLight), 15) << menu->text().toStdString();
    }
    // The menus end well before the centred title text.
    const QAction* help = bar->actions().last();
    // The last menu has to end left of 432, which is 20 before the strip searched for the title
    // text. Menu text can therefore not be counted as title text.
    EXPECT_LT(bar->actionGeometry(const_cast<QAction*>(help)).right() + barAt.x(), 512 - 80);
}

TEST_F(TitleRenderTest, MenusShowTheirTextsAndIcons)
{
    CWindowTitle* title = NewTitle(true);
    for (QAction* menuAction : title->GetMenuBar()->actions())
    {
        QMenu* menu = menuAction->menu();
        // popup() returns at once, unlike exec(), so the open menu can be grabbed from here.
        menu->popup(title->mapToGlobal(QPoint(40, 30)));
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        const QImage image = menu->grab().toImage();
        for (QAction* action : menu->actions())
        {
            if (action->isSeparator())
            {
                continue;
            }
            const QRect rect = menu->actionGeometry(action);
            // The entry must be wider than its text alone, or the text would be cut off.
            EXPECT_GT(rect.width(), QFontMetrics(menu->font()).horizontalAdvance(action->text()))
                << action->text().toStdString();
            EXPECT_GT(CountPixels(image, rect, IsDark), 15) << action->text().toStdString();
            if (!action->icon().isNull())
            {
                const QImage icon = action->icon().pixmap(16, 16).toImage();
                // The icon is judged by the opaque pixels of its own 16 x 16 picture, so dark text
                // in the entry cannot stand in for an empty icon.
                EXPECT_GT(CountPixels(icon, icon.rect(), [](QColor c) { return c.alpha() > 128; }), 12)
                    << action->text().toStdString();
            }
        }
        menu->hide();
    }
}

TEST_F(TitleRenderTest, SecondaryTitleShowsTextAndButtons)
{
    CWindowTitle* title = NewTitle(false);
    QCoreApplication::processEvents();
    const QImage image = title->grab().toImage();
    EXPECT_GT(CountPixels(image, QRect(512 - 60, 0, 120, 30), IsLight), 20);
    for (const char* button : {"m_pLockBtn", "m_pMinimizeBtn", "m_pFullSizeBtn", "m_pCloseBtn"})
    {
        EXPECT_GT(CountPixels(image, ChildRect(title, button), IsGlyph), 8) << button;
    }
    // No menu bar: only the logo and the text between the left edge and the buttons.
    EXPECT_EQ(CountPixels(image, QRect(40, 0, 300, 30), IsLight), 0);
}

TEST_F(TitleRenderTest, AboutBoxShowsLogoAndTexts)
{
    CWindowTitle* title = NewTitle(true);
    QImage image;
    QStringList texts;
    QRect logo, ok;
    QSize logoPicture;
    std::vector<QRect> labels;
    // The handler runs while OnAbout() is still busy with the box, so everything the checks need
    // is copied out here. The box's widgets are not touched once it has closed.
    ModalAnswer answer([&](QWidget* modal) {
        QCoreApplication::processEvents();
        image = modal->grab().toImage();
        logo = ChildRect(modal, "label");
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("label")))
        {
            // The size is taken in device independent units, to be comparable with the label's
            // width.
            logoPicture = label->pixmap().deviceIndependentSize().toSize();
        }
        ok = ChildRect(modal, "m_pOkBtn");
        for (const char* name : {"m_pRightsLabel", "label_5", "label_6", "label_7", "label_8", "label_9", "label_10"})
        {
            auto* label = modal->findChild<QLabel*>(QLatin1String(name));
            if (label != nullptr)
            {
                labels.push_back(ChildRect(modal, name));
                // The whole text fits its label at the default font.
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
            }
        }
        modal->close();
    });
    title->OnAbout();
    ASSERT_TRUE(answer.Answered());
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(CountPixels(image, logo, IsAccent), 30) << "logo";
    // The logo fills its column, not a small picture in its middle.
    EXPECT_GE(qMin(logoPicture.width(), logoPicture.height()), 48)
        << "logo " << logoPicture.width() << " x " << logoPicture.height();
    EXPECT_LE(logoPicture.width(), logo.width()) << "logo";
    EXPECT_GT(CountPixels(image, ok, IsDark), 10) << "OK";
    // A label that is not found is left out of the list without a failure, so the count is what
    // reveals it.
    ASSERT_EQ(labels.size(), 7u);
    for (const QRect& rect : labels)
    {
        EXPECT_GT(CountPixels(image, rect, IsDark), 10);
    }
    // CountPixels() cuts the rectangle to the image, so a button partly outside could still pass
    // the count above.
    EXPECT_TRUE(image.rect().contains(ok)) << "the OK button lies inside the box";
}
}  // namespace
}  // namespace TitleTest
