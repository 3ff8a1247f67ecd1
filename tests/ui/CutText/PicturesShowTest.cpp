// Pictures show against the background they are drawn on: the alarm band's picture buttons in
// the main window, the playback page's bar, and the light and dark variants of the pictures used
// on both.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "AlarmPanel.h"
#include "BaseDragFrame.h"
#include "KestrelStyle.h"
#include "CutTextTestSupport.h"
#include "MainWindow.h"
#include "PlaybackTestSupport.h"
#include "PTZControlWnd.h"
#include "TabScene.h"
#include "ViewStoregeManager.h"

namespace CutTextTest {
namespace {
// The thinnest 16-pixel glyph (an arrow) has a few more; a picture in its background's colour none.
constexpr int kMinStanding = 8;

using PicturesShow = CShellScreenTest;

TEST_F(PicturesShow, AlarmBandButtons)
{
    CMainWindow* window = MainWindow();
    ASSERT_NE(window, nullptr);
    for (const char* name : {"m_pLockBtn", "btnMaxsize", "btnShowHideContent", "m_pClearAlarmBtn",
                             "m_pAlarmAutoPreviewBtn", "m_pVoiceBtn"})
    {
        QAbstractButton* button = nullptr;
        for (QAbstractButton* candidate : window->findChildren<QAbstractButton*>(QString::fromLatin1(name)))
        {
            if (candidate->isVisible() && candidate->parentWidget()->objectName() == QLatin1String("pFrameUp"))
            {
                button = candidate;
            }
        }
        ASSERT_NE(button, nullptr) << name;
        // With the band behind it, as the user sees it; inside the frame a button may draw.
        const QRect area = QRect(button->mapTo(window, QPoint(0, 0)), button->size()).adjusted(3, 3, -3, -3);
        const QImage drawn = window->grab(area).toImage();
        Grab(button, QString::fromLatin1(name));
        EXPECT_GE(KestrelUiTest::ContrastingPixels(drawn), kMinStanding) << name;
    }
}

// The live view's bar for local clips and snapshots (shown with a clip or snapshot folder): its
// save, remove and e-mail buttons on the dark bar.
TEST_F(PicturesShow, LocalClipsBarButtons)
{
    ASSERT_NE(ShowPage(2), nullptr);
    CMainWindow* window = MainWindow();
    auto* bar = window->findChild<QFrame*>(QStringLiteral("m_pFrameSnapshot"));
    ASSERT_NE(bar, nullptr);
    bar->show();
    ASSERT_TRUE(Settle([bar] { return bar->isVisible() && bar->width() > 100; }));
    Grab(bar, QStringLiteral("local-clips-bar"));
    for (const char* name : {"m_pBtnSave", "m_pBtnRemove", "m_pBtnSendEmail"})
    {
        auto* button = bar->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        const QRect area = QRect(button->mapTo(window, QPoint(0, 0)), button->size()).adjusted(3, 3, -3, -3);
        EXPECT_GE(KestrelUiTest::ContrastingPixels(window->grab(area).toImage()), 3 * kMinStanding) << name;
    }
}

// With every page open the strip overflows; its menu names every tab with a picture that shows
// on the light menu at the menu's icon size, and the menu stays inside the window beside the arrow.
TEST_F(PicturesShow, TabOverflowMenu)
{
    CMainWindow* window = MainWindow();
    ASSERT_NE(window, nullptr);
    for (int type : {2, 16, 17, 18, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13})
    {
        ASSERT_NE(ShowPage(type), nullptr) << "page " << type;
    }
    CTabScene* scene = window->GetFirstContainer()->GetTabScene();
    ASSERT_LT(scene->ShowCount(), scene->Count()) << "the strip does not overflow";
    scene->OnArrowClicked();
    QMenu* menu = scene->Menu();
    ASSERT_TRUE(Settle([menu] { return menu->isVisible(); }));
    Grab(menu, QStringLiteral("tab-overflow-menu"));
    EXPECT_TRUE(QRect(window->frameGeometry()).contains(menu->geometry()))
        << "menu at " << menu->geometry().x() << "," << menu->geometry().y() << " " << menu->width() << " x "
        << menu->height();

    const int iconSize = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
    const QImage drawn = menu->grab().toImage();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), scene->Count());
    for (QAction* action : actions)
    {
        SCOPED_TRACE(action->text().toStdString());
        ASSERT_FALSE(action->icon().isNull());
        EXPECT_GE(action->icon().actualSize(QSize(iconSize, iconSize)).width(), KestrelUiTest::kMinIconPixels);
        // The entry's picture column: left of the text, as the menu draws it.
        const QRect row = menu->actionGeometry(action);
        const QRect column(row.left(), row.top(), row.height() + 4, row.height());
        EXPECT_GE(KestrelUiTest::ContrastingPixels(drawn.copy(column)), 3 * kMinStanding);
    }
    menu->hide();
}

// Each page kind has its own picture, on the strip and in the menus (the four live views share one).
TEST_F(PicturesShow, PagesHaveTheirOwnPictures)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    const QList<int> types = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15};
    for (bool menu : {false, true})
    {
        QHash<QByteArray, int> seen;
        for (int type : types)
        {
            const QString path = store->GetTabIconByType(type);
            const QIcon icon = menu ? qKestrel::CreateIconSet(QFileInfo(path).fileName()) : QIcon(path);
            ASSERT_FALSE(icon.isNull()) << "type " << type << (menu ? " in the menu" : "");
            const QImage image = icon.pixmap(menu ? 16 : 32).toImage().convertToFormat(QImage::Format_ARGB32);
            const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
            EXPECT_FALSE(seen.contains(bytes)) << "type " << type << " draws the picture of type " << seen.value(bytes)
                                               << (menu ? " in the menu" : "");
            seen.insert(bytes, type);
        }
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
        {":/images/AlarmEvent/BandAlarm.png", QColor(0x31, 0x36, 0x3b), 20},
        {":/images/AlarmEvent/BandAlarmPreview.png", QColor(0x31, 0x36, 0x3b), 20},
        {":/images/AlarmEvent/Alarm.png", QColor(0xfc, 0xfc, 0xfc), 20},
        {":/images/AlarmEvent/AlarmClean.png", QColor(0xfc, 0xfc, 0xfc), 20},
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

namespace CutTextTest {
namespace {
// The playback page's bar, with a window playing so that its play controls are on: each button's
// picture on the dark band, as the user sees it.
class PlaybackBarPictures : public CShellScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override { return KestrelPlaybackTest::LobbyOptions(); }
};

TEST_F(PlaybackBarPictures, ThePlayControlsShowOnTheBand)
{
    ASSERT_TRUE(KestrelPlaybackTest::InstallLayoutFiles());
    auto* page = qobject_cast<CPlayBackWidget*>(ShowPage(5));
    ASSERT_NE(page, nullptr);
    const long moment = KestrelPlaybackTest::CommonRecordedMoment(m_core, 1, 120);
    ASSERT_GT(moment, 0);
    ASSERT_TRUE(KestrelPlaybackTest::Install(m_core, *page, 0, 1, moment));
    page->OnStartPlayback(0, moment);
    QToolButton* pause = page->Form().m_pBtnStartPlay;
    ASSERT_TRUE(Settle([pause] { return pause->isEnabled(); }));
    CMainWindow* window = MainWindow();
    QWidget* bar = page->Form().m_pFrameBottom;
    Grab(bar, QStringLiteral("playback-bar"));
    for (QToolButton* button : {page->Form().m_pBtnStartPlay, page->Form().m_pBtnStopPlay, page->Form().m_pBtnSlowPlay,
                                page->Form().m_pBtnFastPlay, page->Form().m_pBtnFramePlay, page->Form().m_pBtnCutMore,
                                page->Form().m_pStopAllBtn, page->Form().m_pFullScreenBtn,
                                static_cast<QToolButton*>(page->Form().m_pVolumeBtn)})
    {
        SCOPED_TRACE(button->objectName().toStdString());
        ASSERT_TRUE(button->isEnabled());
        const QRect area = QRect(button->mapTo(window, QPoint(0, 0)), button->size()).adjusted(3, 3, -3, -3);
        EXPECT_GE(KestrelUiTest::ContrastingPixels(window->grab(area).toImage()), kMinStanding);
    }
    page->OnStopAllPlayback();
}
}  // namespace
}  // namespace CutTextTest
