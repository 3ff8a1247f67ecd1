#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <climits>
#include <cstring>
#include <memory>

#include "BaseDragFrame.h"
#include "DbTestSupport.h"
#include "ShellTestSupport.h"
#include "Singleton.h"
#include "StatusMoreWidget.h"
#include "StatusWidget.h"
#include "TextCodec.h"
#include "UiHelper.h"
#include "UserMgr.h"
#include "UserTexts.h"

namespace {
using ShellTest::ShellFixture;

// One processor and one adapter whose loads the test sets; each sample adds a second's worth of
// counts at those loads, so the sampler reads them exactly.
class CSetFigures : public Kestrel::ISystemFigures
{
public:
    std::atomic<int> m_cpu{0};
    std::atomic<int> m_net{0};

    int GetCPUNumber() override { return 1; }
    int GetCPUPerformance(OSAL_CPU_PERFORMANCE* records, int* length) override
    {
        m_record.userTime += static_cast<uint64_t>(m_cpu.load());
        m_record.idleTime += static_cast<uint64_t>(100 - m_cpu.load());
        m_record.waitTime = m_record.idleTime;
        *records = m_record;
        *length = sizeof(OSAL_CPU_PERFORMANCE);
        return 0;
    }
    int GetAdapterInfo(OSAL_ADAPTER_INFO** list) override
    {
        *list = new OSAL_ADAPTER_INFO{};
        (*list)->adapterIndex = 1;
        return 0;
    }
    void FreeAdapterInfo(OSAL_ADAPTER_INFO* list) override { delete list; }
    int GetNetWorkFlowData(OSAL_NETWORK_FLOW* record) override
    {
        m_received += static_cast<uint32_t>(m_net.load()) * 10;
        record->linkSpeed = 8000;  // 1000 bytes per second
        record->receivedBytes = m_received;
        record->sentBytes = 0;
        return 0;
    }
    uint32_t GetTimeTick() override { return m_tick += 1000; }

private:
    OSAL_CPU_PERFORMANCE m_record{};
    uint32_t m_received = 0;
    uint32_t m_tick = 0;
};

QString StyleSheet()
{
    QFile file(QStringLiteral(":/qss/Kestrel.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class StatusBar : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        auto figures = std::make_unique<CSetFigures>();
        m_figures = figures.get();
        m_window = std::make_unique<QWidget>();
        m_window->setStyleSheet(StyleSheet());
        m_window->setGeometry(100, 100, 600, 200);
        m_status = new StatusWidget(m_window.get(), std::move(figures), [this] { return Now(); });
        m_status->setFixedSize(186, 36);
        m_status->move(400, 20);
        m_status->SetMainWindow(m_window.get());
    }
    void TearDown() override
    {
        // The pointer outlives the case: left over the bar, it would open the next case's pop-up as
        // that window shows under it.
        if (m_window->isVisible())
        {
            QTest::mouseMove(m_window.get(), QPoint(5, 190));
        }
        m_window.reset();
        ShellFixture::TearDown();
    }

    QDateTime Now()
    {
        std::lock_guard<std::mutex> lock(m_clockMutex);
        return m_now;
    }
    void SetNow(const QDateTime& now)
    {
        std::lock_guard<std::mutex> lock(m_clockMutex);
        m_now = now;
    }
    QString ClockText() const { return m_status->findChild<QLabel*>(QStringLiteral("m_pTimeLabel"))->text(); }
    QString DateText() const { return m_status->findChild<QLabel*>(QStringLiteral("m_pDateLabel"))->text(); }

    // Sets the loads and waits until the bar shows their levels.
    void ShowLoads(int cpu, int net)
    {
        m_figures->m_cpu = cpu;
        m_figures->m_net = net;
        const int cpuLevel = StatusWidget::LevelOf(cpu);
        const int netLevel = StatusWidget::LevelOf(net);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m_status->CpuLevel() == cpuLevel && m_status->NetLevel() == netLevel; }, 30000))
            << cpu << " " << net;
    }

    std::mutex m_clockMutex;
    QDateTime m_now{QDate(2024, 2, 29), QTime(23, 59, 58)};
    CSetFigures* m_figures = nullptr;
    std::unique_ptr<QWidget> m_window;
    StatusWidget* m_status = nullptr;
};

TEST(StatusRules, LevelOfLoad)
{
    struct Row
    {
        int percent;
        int level;
    };
    const Row rows[] = {{INT_MIN, 0}, {-20, 0}, {-19, 0}, {-1, 0}, {0, 0},  {1, 1},   {10, 1},     {11, 2},
                        {55, 6},      {80, 8},  {81, 9},  {90, 9}, {91, 9}, {100, 9}, {INT_MAX, 9}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(StatusWidget::LevelOf(row.percent), row.level) << row.percent;
    }
    EXPECT_FALSE(StatusWidget::IsMemoryShort(0));
    EXPECT_FALSE(StatusWidget::IsMemoryShort(1449132031u));
    EXPECT_TRUE(StatusWidget::IsMemoryShort(1449132032u));
}

TEST(StatusRules, UserLevelNames)
{
    using Level = Kestrel::tagUserData::UserLevel;
    EXPECT_EQ(UserLevelToString(Level::SuperAdmin), QStringLiteral("SuperUser"));
    EXPECT_EQ(UserLevelToString(Level::Administrator), QStringLiteral("Administrator"));
    EXPECT_EQ(UserLevelToString(Level::Operator), QStringLiteral("Operator"));
    EXPECT_TRUE(UserLevelToString(static_cast<Level>(3)).isNull());
    EXPECT_TRUE(UserLevelToString(static_cast<Level>(-1)).isNull());
}

// The bars, rendered: lit segments red from the left, the rest green. Segment i is the rectangle
// from left + 4i to left + 4i + 3 and from top + 3 to bottom - 3, stroked with a one-pixel pen,
// which reaches one pixel past its right and bottom edges: a pen column, three fill columns, and
// the next segment's pen; the last segment's right pen is the bar's right column.
TEST_F(StatusBar, BarsShowLevelsInTheirColours)
{
    m_window->show();
    struct Row
    {
        int cpu;
        int net;
    };
    for (const Row& row : {Row{10, 90}, Row{0, 100}, Row{55, 1}})
    {
        ShowLoads(row.cpu, row.net);
        const QImage image = m_status->grab().toImage();
        // The frame is the style sheet's: its border around a darker plate.
        EXPECT_EQ(image.pixel(0, 18), 0xff1b1e20u);
        EXPECT_EQ(image.pixel(185, 18), 0xff1b1e20u);
        EXPECT_TRUE(qGray(image.pixel(6, 18)) < 80 && image.pixel(6, 18) != 0xff1b1e20u);
        for (const auto& [area, level] : {std::pair(m_status->CpuBarArea(), StatusWidget::LevelOf(row.cpu)),
                                          std::pair(m_status->NetBarArea(), StatusWidget::LevelOf(row.net))})
        {
            ASSERT_EQ(area.width(), 41);
            const int middle = (area.top() + area.bottom()) / 2;
            for (int i = 0; i < StatusWidget::kSegments; ++i)
            {
                const int left = area.left() + i * 4;
                const bool lit = i < level;
                EXPECT_EQ(image.pixel(left + 2, middle), lit ? 0xfff80809u : 0xff86b742u)
                    << row.cpu << "/" << row.net << " segment " << i;
                // The left pen column is the segment's own (a lit one is overdrawn by the unlit
                // neighbour only on its right edge).
                EXPECT_EQ(image.pixel(left, middle), lit ? 0xff050601u : 0xff142606u)
                    << row.cpu << "/" << row.net << " pen " << i;
                EXPECT_EQ(image.pixel(left + 2, area.top() + 3), lit ? 0xff050601u : 0xff142606u) << "top " << i;
                EXPECT_EQ(image.pixel(left + 2, area.bottom() - 3), lit ? 0xfff80809u : 0xff86b742u)
                    << "last fill row " << i;
                EXPECT_EQ(image.pixel(left + 2, area.bottom() - 2), lit ? 0xff050601u : 0xff142606u) << "bottom " << i;
                EXPECT_NE(image.pixel(left + 2, area.bottom() - 1), lit ? 0xff050601u : 0xff142606u) << "below " << i;
                EXPECT_NE(image.pixel(left + 2, area.top() + 2), lit ? 0xff050601u : 0xff142606u) << "above " << i;
            }
            EXPECT_EQ(image.pixel(area.right(), middle), level == 10 ? 0xff050601u : 0xff142606u) << "right edge";
        }
    }
}

// Every text fits its fixed box at the default font: the widest clock, the date, the captions, the
// level names and login times of the pop-up.
TEST_F(StatusBar, TextsFitTheirBoxes)
{
    m_window->show();
    m_status->OnBtnDetailClick();
    const auto& form = m_status->MoreWidget()->Form();
    struct Row
    {
        const char* label;
        QString text;
    };
    const Row rows[] = {
        {"m_pTimeLabel", QStringLiteral("00:00:00")},   {"m_pTimeLabel", QStringLiteral("23:58:47")},
        {"m_pDateLabel", QStringLiteral("2024-12-31")}, {"m_pCpuLabel", QStringLiteral("CPU")},
        {"m_pNetLabel", QStringLiteral("Network")},
    };
    for (const Row& row : rows)
    {
        const QLabel* label = m_status->findChild<QLabel*>(QLatin1String(row.label));
        ASSERT_NE(label, nullptr) << row.label;
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(row.text), label->width()) << row.label;
        EXPECT_LE(metrics.tightBoundingRect(row.text).height(), label->height()) << row.label;
        EXPECT_TRUE(m_status->rect().contains(label->geometry())) << row.label;
    }
    const std::pair<const QLabel*, QString> popupRows[] = {
        {form.m_pUserCaption, form.m_pUserCaption->text()},
        {form.m_pUserTypeCaption, form.m_pUserTypeCaption->text()},
        {form.m_pLoginTimeCaption, form.m_pLoginTimeCaption->text()},
        {form.m_pLoginTime, QStringLiteral("08:00 2010-10-28")},
        {form.m_pLoginTime, QStringLiteral("23:58 2024-12-31")},
        {form.m_pUserType, UserLevelToString(Kestrel::tagUserData::SuperAdmin)},
        {form.m_pUserType, UserLevelToString(Kestrel::tagUserData::Administrator)},
        {form.m_pUserType, UserLevelToString(Kestrel::tagUserData::Operator)},
    };
    for (const auto& [label, text] : popupRows)
    {
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(text), label->width()) << text.toStdString();
        EXPECT_LE(QFontMetrics(label->font()).height(), label->height()) << text.toStdString();
    }
}

// The first tick announces the date, each new day once more; the clock runs on while hidden.
TEST_F(StatusBar, DateSignalOnFirstTickAndEachNewDayWhileHidden)
{
    QSignalSpy dates(m_status, &CStatusWidgetBase::SignalCurrentDateChange);
    ASSERT_FALSE(m_status->isVisible());
    ASSERT_TRUE(ShellTest::WaitFor([&] { return dates.count() == 1; }));
    EXPECT_EQ(dates.at(0).at(0).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(ClockText(), QStringLiteral("23:59:58"));
    EXPECT_EQ(DateText(), QStringLiteral("2024-02-29"));

    SetNow(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
    ASSERT_TRUE(ShellTest::WaitFor([&] { return ClockText() == QStringLiteral("23:59:59"); }));
    EXPECT_EQ(dates.count(), 1);

    SetNow(QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0)));
    ASSERT_TRUE(ShellTest::WaitFor([&] { return dates.count() == 2; }));
    EXPECT_EQ(dates.at(1).at(0).toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(DateText(), QStringLiteral("2024-03-01"));

    SetNow(QDateTime(QDate(2024, 3, 1), QTime(0, 0, 1)));
    ASSERT_TRUE(ShellTest::WaitFor([&] { return ClockText() == QStringLiteral("00:00:01"); }));
    EXPECT_EQ(dates.count(), 2);
}

// The sampler reads the process's own memory, so the shortage signal comes once it passes the
// limit: not at the shipped one, at once at a limit of one byte.
TEST_F(StatusBar, MemoryShortageIsSignalledPastTheLimit)
{
    QSignalSpy shortage(m_status, &CStatusWidgetBase::SignalMemNotEnough);
    QSignalSpy dates(m_status, &CStatusWidgetBase::SignalCurrentDateChange);
    ShowLoads(20, 20);  // a tick after the sampler's first measure
    SetNow(QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0)));
    ASSERT_TRUE(ShellTest::WaitFor([&] { return dates.count() == 2; }));
    EXPECT_EQ(shortage.count(), 0);

    m_status->SetMemoryLimit(1);
    ASSERT_TRUE(ShellTest::WaitFor([&] { return shortage.count() > 0; }));
}

// After StopGetStatus the bars keep the last sampled levels while the clock goes on.
TEST_F(StatusBar, StoppedSamplerKeepsTheLastLevels)
{
    ShowLoads(42, 7);
    m_status->StopGetStatus();
    m_figures->m_cpu = 95;
    m_figures->m_net = 95;
    SetNow(QDateTime(QDate(2024, 3, 1), QTime(8, 0, 0)));
    ASSERT_TRUE(ShellTest::WaitFor([&] { return ClockText() == QStringLiteral("08:00:00"); }));
    EXPECT_EQ(m_status->CpuLevel(), 5);
    EXPECT_EQ(m_status->NetLevel(), 1);
}

// Entering the bar opens the pop-up under its bottom row, right-aligned; leaving closes it.
TEST_F(StatusBar, MouseEnterAndLeaveOpenAndCloseThePopUp)
{
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    StatusMoreWidget* popup = m_status->MoreWidget();
    QTest::mouseMove(m_window.get(), QPoint(50, 150));
    EXPECT_FALSE(popup->isVisible());
    QTest::mouseMove(m_window.get(), m_status->geometry().center());
    ASSERT_TRUE(ShellTest::WaitFor([&] { return popup->isVisible(); }));
    const QPoint topLeft = m_status->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(popup->pos(), QPoint(topLeft.x() + 186 - popup->width() - 1, topLeft.y() + 36 - 1));
    QTest::mouseMove(m_window.get(), QPoint(50, 150));
    ASSERT_TRUE(ShellTest::WaitFor([&] { return !popup->isVisible(); }));
    // Every entry opens it again.
    for (int pass = 0; pass < 2; ++pass)
    {
        QTest::mouseMove(m_window.get(), m_status->geometry().center() + QPoint(pass, 0));
        ASSERT_TRUE(ShellTest::WaitFor([&] { return popup->isVisible(); })) << pass;
        QTest::mouseMove(m_window.get(), QPoint(50 + pass, 150));
        ASSERT_TRUE(ShellTest::WaitFor([&] { return !popup->isVisible(); })) << pass;
    }
}
}  // namespace

namespace {
// Escape, Return, Enter and F4 hide the pop-up; the pointer resting on the bar does not bring it
// back, and the next entry opens it again.
TEST_F(StatusBar, KeysHideThePopUp)
{
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    StatusMoreWidget* popup = m_status->MoreWidget();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_F4})
    {
        QTest::mouseMove(m_window.get(), QPoint(50, 150));
        QTest::mouseMove(m_window.get(), m_status->geometry().center());
        ASSERT_TRUE(ShellTest::WaitFor([&] { return popup->isVisible(); })) << key;
        QTest::keyClick(popup, key);
        EXPECT_FALSE(popup->isVisible()) << key;
        ShellTest::FlushEvents();
        EXPECT_FALSE(popup->isVisible()) << key;
    }
}

// While the main window is minimised, entering the bar opens nothing.
TEST_F(StatusBar, NoPopUpWhileTheMainWindowIsMinimised)
{
    m_window->show();
    m_window->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(m_window->isMinimized());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), m_status->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(m_status, &enter);
    EXPECT_FALSE(m_status->MoreWidget()->isVisible());
    m_window->setWindowState(Qt::WindowNoState);
    QCoreApplication::sendEvent(m_status, &enter);
    EXPECT_TRUE(m_status->MoreWidget()->isVisible());
}

// A press outside the pop-up hides it and is not passed on; a press inside leaves it open.
TEST_F(StatusBar, PressOutsideHidesThePopUp)
{
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    StatusMoreWidget* popup = m_status->MoreWidget();
    m_status->OnBtnDetailClick();
    ASSERT_TRUE(popup->isVisible());
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(popup->isVisible());
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, QPoint(-20, 10));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(popup->testAttribute(Qt::WA_NoMouseReplay));
    // The detail slot toggles.
    m_status->OnBtnDetailClick();
    EXPECT_TRUE(popup->isVisible());
    m_status->OnBtnDetailClick();
    EXPECT_FALSE(popup->isVisible());
}
}  // namespace

namespace {
class StatusUser : public StatusBar
{
protected:
    void SetUp() override
    {
        StatusBar::SetUp();
        // The interface's own texts are UTF-8, as the shell sets them at start-up.
        m_previousCodec = qKestrel::GetGuiTextCodec();
        qKestrel::InitGuiTextCodec(qKestrel::CTextCodec::CodecForName("UTF-8"));
        KestrelTest::InstallTemplate();
        KestrelTest::ResetTables();
        Users()->InitUserMgr();
    }
    void TearDown() override
    {
        Users()->UninitUserMgr();
        qKestrel::InitGuiTextCodec(m_previousCodec);
        StatusBar::TearDown();
    }
    static Kestrel::CUserMgr* Users() { return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance(); }

    const qKestrel::CTextCodec* m_previousCodec = nullptr;
};

// The pop-up shows the logged-in user's name, level name and last login; with nobody logged in it
// keeps what it showed.
TEST_F(StatusUser, PopUpShowsTheLoggedInUser)
{
    const auto& form = m_status->MoreWidget()->Form();
    m_status->OnBtnDetailClick();
    EXPECT_EQ(form.m_pUserName->text(), QString());
    EXPECT_EQ(form.m_pUserType->text(), QString());
    EXPECT_EQ(form.m_pLoginTime->text(), QStringLiteral("08:00 2010-10-28"));
    m_status->OnBtnDetailClick();

    ASSERT_NE(Users()->RegisterSuperAdmin("Überwacher", "pw"), nullptr);
    Kestrel::CUser* op = Users()->RegisterUser("night-shift", "pw2", Kestrel::tagUserData::Operator);
    ASSERT_NE(op, nullptr);
    ASSERT_TRUE(Users()->Login("night-shift", "pw2"));
    Kestrel::tagUserData user;
    ASSERT_TRUE(Users()->GetCurrentUserData(user));
    m_status->OnBtnDetailClick();
    EXPECT_EQ(form.m_pUserName->text(), QStringLiteral("night-shift"));
    EXPECT_EQ(form.m_pUserType->text(), QStringLiteral("Operator"));
    EXPECT_EQ(form.m_pLoginTime->text(),
              QDateTime::fromSecsSinceEpoch(user.LastLoginTime).toString(QStringLiteral("hh:mm yyyy-MM-dd")));
    m_status->OnBtnDetailClick();

    ASSERT_TRUE(Users()->Login("Überwacher", "pw"));
    m_status->OnBtnDetailClick();
    EXPECT_EQ(form.m_pUserName->text(), QStringLiteral("Überwacher"));
    EXPECT_EQ(form.m_pUserType->text(), QStringLiteral("SuperUser"));
}
}  // namespace

namespace {
class CDateLiveView : public qKestrel::ILiveViewHost
{
public:
    bool CanOpenMainView(int type, bool& flag) override
    {
        (void)type;
        flag = false;
        return true;
    }
    void OpenMainView(int type) override { (void)type; }
    void CloseMainView(int type) override { (void)type; }
    void SetCurrentDate(const QDate& date) override { m_dates.push_back(date); }
    void SetMemNotEnoughStopPlay() override {}
    void StopAllCycle() override {}

    std::vector<QDate> m_dates;
};

class CStatusFactory : public qKestrel::IPageShellFactory
{
public:
    CWindowTitleBase* CreateWindowTitle(QWidget* parent, bool main) override
    {
        (void)main;
        return new CWindowTitleBase(parent);
    }
    CStatusWidgetBase* CreateStatusWidget(QWidget* parent) override
    {
        return new StatusWidget(parent, std::make_unique<CSetFigures>(),
                                [] { return QDateTime(QDate(2031, 1, 1), QTime(0, 0, 5)); });
    }
};

class StatusContainer : public ShellFixture
{
};

// The main container carries the bar hidden at 186 x 36, and its first tick's date reaches the
// live view.
TEST_F(StatusContainer, MainContainerCarriesTheBar)
{
    CDateLiveView live;
    CStatusFactory factory;
    qKestrel::SetLiveViewHost(&live);
    qKestrel::SetPageShellFactory(&factory);
    {
        QWidget mainWindow;
        auto* container = new CBaseDragFrame(&mainWindow);
        auto* status = qobject_cast<StatusWidget*>(container->GetStatusWidget());
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(status->isHidden());
        EXPECT_EQ(status->size(), QSize(186, 36));
        ASSERT_TRUE(ShellTest::WaitFor([&] { return !live.m_dates.empty(); }));
        EXPECT_EQ(live.m_dates, std::vector<QDate>({QDate(2031, 1, 1)}));
        container->CloseDragFrame();
        delete container;
    }
    qKestrel::SetPageShellFactory(nullptr);
    qKestrel::SetLiveViewHost(nullptr);
}
}  // namespace
