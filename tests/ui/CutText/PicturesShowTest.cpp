// Pictures show against the background they are drawn on: the alarm band's picture buttons in
// the main window, and the light and dark variants of the pictures used on both.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "AlarmPanel.h"
#include "CutTextTestSupport.h"
#include "MainWindow.h"
#include "PTZControlWnd.h"

namespace CutTextTest {
namespace {
// The thinnest 16-pixel glyph (an arrow) has a few more; a picture in its background's colour none.
constexpr int kMinStanding = 8;

using PicturesShow = CShellScreenTest;

TEST_F(PicturesShow, AlarmBandButtons)
{
    CMainWindow* window = MainWindow();
    ASSERT_NE(window, nullptr);
    for (const char* name : {"m_pLockBtn", "btnMaxsize", "btnShowHideContent"})
    {
        QPushButton* button = nullptr;
        for (QPushButton* candidate : window->findChildren<QPushButton*>(QString::fromLatin1(name)))
        {
            if (candidate->isVisible() && candidate->parentWidget()->objectName() == QLatin1String("pFrameUp"))
            {
                button = candidate;
            }
        }
        ASSERT_NE(button, nullptr) << name;
        // With the band behind it, as the user sees it; inside the frame a button may draw.
        const QRect area = QRect(button->mapTo(window, QPoint(0, 0)), button->size()).adjusted(3, 3, -3, -3);
        EXPECT_GE(KestrelUiTest::ContrastingPixels(window->grab(area).toImage()), kMinStanding) << name;
    }
}

// The PTZ panel's tool buttons of its three pages, as the panel draws them.
TEST_F(PicturesShow, PtzPanelTools)
{
    CPTZControlWnd panel(nullptr, PTZ_TYPE_PREVIEW);
    panel.resize(205, 390);
    panel.SetEnableControl(true);
    QTabWidget* tabs = panel.Form().m_pTabWidget;
    for (int page = 0; page < tabs->count(); ++page)
    {
        for (QToolButton* button : tabs->widget(page)->findChildren<QToolButton*>())
        {
            if (button->icon().isNull())
            {
                continue;
            }
            QImage drawn(16, 16, QImage::Format_RGB32);
            drawn.fill(button->palette().color(QPalette::Button));
            QPainter painter(&drawn);
            button->icon().paint(&painter, drawn.rect());
            painter.end();
            EXPECT_GE(KestrelUiTest::ContrastingPixels(drawn), kMinStanding)
                << qPrintable(button->objectName()) << " on page " << page;
        }
    }
}

// Each picture drawn on the background where the screens use it.
TEST_F(PicturesShow, VariantsOnTheirBackgrounds)
{
    const struct
    {
        const char* picture;
        QColor background;
        int size;
    } cases[] = {
        {":/images/MainView/ButtonIcon/StopViewing.png", QColor(0x31, 0x36, 0x3b), 24},
        {":/images/MainView/ButtonIcon/StartViewing.png", QColor(0x31, 0x36, 0x3b), 24},
        {":/images/MainView/ButtonIcon/StopViewingLight.png", QColor(0xfc, 0xfc, 0xfc), 16},
        {":/images/MainView/ButtonIcon/StartViewingLight.png", QColor(0xfc, 0xfc, 0xfc), 16},
        {":/images/Tab/ico_Local-log-search.png", QColor(0x31, 0x36, 0x3b), 32},
    };
    for (const auto& row : cases)
    {
        const QIcon icon(QString::fromLatin1(row.picture));
        ASSERT_FALSE(icon.isNull()) << row.picture;
        QImage drawn(row.size, row.size, QImage::Format_RGB32);
        drawn.fill(row.background);
        QPainter painter(&drawn);
        icon.paint(&painter, drawn.rect());
        painter.end();
        EXPECT_GE(KestrelUiTest::ContrastingPixels(drawn), kMinStanding) << row.picture;
    }
}
}  // namespace
}  // namespace CutTextTest
