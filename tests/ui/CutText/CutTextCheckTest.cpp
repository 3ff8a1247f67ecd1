// The cut-text check itself, on a small window with one fault of each kind it finds and the same
// widgets laid out so that everything shows: each fault is found once, the good window gives none.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

#include "CutTextCheck.h"
#include "TextFit.h"

namespace CutTextTest {
namespace {
using KestrelUiTest::CCutText;

const QString kLongName = QStringLiteral("IPC-Yard-PTZ_Camera01 at the north gate");

// A window of fixed widgets: `cut` gives each one too little room or a wrong place.
struct CFixture
{
    explicit CFixture(bool cut)
    {
        window.resize(600, 400);
        combo = new QComboBox(&window);
        // The list opens as wide as its items, up to the screen's width.
        combo->addItems({QStringLiteral("CIF"), QStringLiteral("HD720p(1280*720)"), kLongName});
        if (cut)
        {
            combo->addItem(kLongName.repeated(12));
        }
        combo->setCurrentIndex(1);
        combo->setGeometry(10, 10, cut ? 90 : 400, 28);
        // A view's cells at their column's width.
        table = new QTableView(&window);
        model.setColumnCount(2);
        model.appendRow({new QStandardItem(kLongName), new QStandardItem(QString())});
        model.setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Server Name")});
        table->setModel(&model);
        table->setGeometry(10, 50, 580, 120);
        table->setColumnWidth(0, cut ? 90 : 360);
        table->setColumnWidth(1, 120);
        tabs = new QTabBar(&window);
        tabs->addTab(QStringLiteral("Tampering"));
        tabs->setExpanding(false);
        tabs->setElideMode(Qt::ElideMiddle);
        tabs->setUsesScrollButtons(false);
        tabs->setGeometry(10, 180, cut ? 50 : 200, 30);
        // A button without text whose parent's edge cuts it.
        holder = new QWidget(&window);
        holder->setGeometry(10, 220, 100, 40);
        minus = new QPushButton(holder);
        minus->setIcon(QIcon::fromTheme(QStringLiteral("list-remove")));
        minus->setGeometry(cut ? 80 : 60, 5, 30, 30);
        // Two labels of one parent, the second over the first.
        time = new QLabel(QStringLiteral("2026-12-29 00:00:00"), &window);
        time->setGeometry(10, 280, 200, 24);
        sync = new QLabel(QStringLiteral("(Synchronizing)"), &window);
        sync->setGeometry(cut ? 60 : 260, 280, 200, 24);
        // A list's rows are laid out as wide as their texts: without a scroll bar across, the view's
        // edge cuts a row; with one, the rest is reached by scrolling.
        list = new QListWidget(&window);
        list->addItem(QStringLiteral("Alarm Sound of the north gate"));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setGeometry(300, 180, cut ? 80 : 280, 40);
        scrolling = new QListWidget(&window);
        scrolling->addItem(QStringLiteral("Alarm Sound of the south gate"));
        scrolling->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scrolling->setGeometry(300, 225, 80, 50);
        window.show();
    }

    QWidget window;
    QComboBox* combo = nullptr;
    QStandardItemModel model;
    QTableView* table = nullptr;
    QTabBar* tabs = nullptr;
    QWidget* holder = nullptr;
    QPushButton* minus = nullptr;
    QLabel* time = nullptr;
    QLabel* sync = nullptr;
    QListWidget* list = nullptr;
    QListWidget* scrolling = nullptr;
};

int Count(const QList<CCutText>& found, CCutText::Kind kind, const QString& where = QString())
{
    int count = 0;
    for (const CCutText& item : found)
    {
        count += item.kind == kind && item.where.contains(where) ? 1 : 0;
    }
    return count;
}

QString Described(const QList<CCutText>& found)
{
    QStringList lines;
    for (const CCutText& item : found)
    {
        lines << item.Describe();
    }
    return lines.join(QLatin1Char('\n'));
}

TEST(CutTextCheck, FindsEachKindOfCutAndOverlap)
{
    CFixture fixture(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window));
    const QList<CCutText> found = KestrelUiTest::FindCutTexts(&fixture.window);
    SCOPED_TRACE(Described(found).toStdString());
    // The box's current text, and in its list the item wider than the screen.
    EXPECT_EQ(Count(found, CCutText::Combo), 1);
    EXPECT_EQ(Count(found, CCutText::Row, QStringLiteral("/popup[3,0]")), 1);
    EXPECT_EQ(Count(found, CCutText::Row, QStringLiteral("/popup")), 1);
    EXPECT_EQ(Count(found, CCutText::Row, QStringLiteral("QTableView")), 1);
    EXPECT_EQ(Count(found, CCutText::Row, QStringLiteral("QListWidget")), 1);
    EXPECT_EQ(Count(found, CCutText::Tab), 1);
    EXPECT_EQ(Count(found, CCutText::Clipped, QStringLiteral("QPushButton")), 1);
    EXPECT_EQ(Count(found, CCutText::Overlap), 1);
    EXPECT_FALSE(fixture.combo->view()->isVisible()) << "the list is closed again";
}

// A tool button's caption over two lines needs its widest line across and both lines down.
TEST(CutTextCheck, AToolButtonCaptionOverLinesNeedsItsWidestLineAndAllLines)
{
    const QString caption = QStringLiteral("Picture\nSettings");
    QWidget window;
    window.resize(400, 300);
    QPixmap picture(32, 32);
    picture.fill(Qt::darkBlue);
    auto* probe = new QToolButton(&window);
    probe->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    probe->setIcon(QIcon(picture));
    probe->setIconSize(QSize(32, 32));
    probe->setText(caption);
    const QSize whole = probe->sizeHint();
    const QSize oneLine = probe->fontMetrics().size(0, QStringLiteral("Settings"));
    // Whole; a line too narrow; a line short.
    const QSize sizes[] = {whole, whole - QSize(oneLine.width() / 2, 0), whole - QSize(0, oneLine.height())};
    QToolButton* buttons[3] = {probe, new QToolButton(&window), new QToolButton(&window)};
    for (int i = 0; i < 3; ++i)
    {
        QToolButton* button = buttons[i];
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(picture));
        button->setIconSize(QSize(32, 32));
        button->setText(caption);
        button->setObjectName(QStringLiteral("button%1").arg(i));
        button->setGeometry(10 + i * 120, 10, sizes[i].width(), sizes[i].height());
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<CCutText> found = KestrelUiTest::FindCutTexts(&window);
    SCOPED_TRACE(Described(found).toStdString());
    EXPECT_EQ(Count(found, CCutText::Button, QStringLiteral("button0")), 0);
    EXPECT_EQ(Count(found, CCutText::Button, QStringLiteral("button1")), 1);
    EXPECT_EQ(Count(found, CCutText::Button, QStringLiteral("button2")), 1);
}

// A thin bar of one colour (a strength bar) is no icon; a picture with detail under 12 px is.
TEST(CutTextCheck, AThinBarOfOneColourIsNoIcon)
{
    QWidget window;
    window.resize(300, 100);
    QPixmap bar(70, 4);
    bar.fill(QColor(0x27, 0xae, 0x60));
    auto* level = new QLabel(&window);
    level->setObjectName(QStringLiteral("level"));
    level->setPixmap(bar);
    level->setGeometry(10, 10, 70, 4);
    QPixmap arrow(10, 10);
    arrow.fill(Qt::white);
    {
        QPainter painter(&arrow);
        painter.fillRect(2, 2, 4, 6, Qt::black);
    }
    auto* small = new QLabel(&window);
    small->setObjectName(QStringLiteral("small"));
    small->setPixmap(arrow);
    small->setGeometry(10, 40, 10, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<CCutText> found = KestrelUiTest::FindCutTexts(&window);
    SCOPED_TRACE(Described(found).toStdString());
    EXPECT_EQ(Count(found, CCutText::Icon, QStringLiteral("level")), 0);
    EXPECT_EQ(Count(found, CCutText::Icon, QStringLiteral("small")), 1);
}

// A column past the view's edge is not cut while the view's scroll bar brings it into sight; the
// same column with the scroll bar off is cut by the edge.
TEST(CutTextCheck, AColumnPastTheEdgeIsCutOnlyWithoutAScrollBar)
{
    for (const bool scrollBar : {true, false})
    {
        SCOPED_TRACE(scrollBar ? "scroll bar shown" : "no scroll bar");
        QWidget window;
        window.resize(400, 200);
        QStandardItemModel model(1, 3);
        model.setHorizontalHeaderLabels(
            {QStringLiteral("Camera"), QStringLiteral("Server Name"), QStringLiteral("Alarm Notation")});
        auto* table = new QTableView(&window);
        table->setModel(&model);
        table->setHorizontalScrollBarPolicy(scrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        table->setGeometry(10, 10, 300, 150);
        for (int column = 0; column < 3; ++column)
        {
            table->setColumnWidth(column, 130);
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(table->horizontalScrollBar()->isVisible(), scrollBar);
        const QList<CCutText> found = KestrelUiTest::FindCutTexts(&window);
        SCOPED_TRACE(Described(found).toStdString());
        EXPECT_EQ(Count(found, CCutText::Header), scrollBar ? 0 : 1);
    }
}

// A window with a menu bar and a menu button: `cut` narrows the bar below its entries, narrows the
// button's menu and its sub-menu below their texts, elides one of the program's entries and gives
// the button a second menu wider than the screen. A camera's name elided with its whole name in
// the tool tip is data either way.
struct CMenuFixture
{
    explicit CMenuFixture(bool cut)
    {
        window.resize(cut ? 150 : 600, 200);
        bar = new QMenuBar(&window);
        bar->setGeometry(0, 0, window.width(), 28);
        bar->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"));
        bar->addMenu(QStringLiteral("View"))->addAction(QStringLiteral("Full Screen"));
        bar->addMenu(QStringLiteral("Window settings"))->addAction(QStringLiteral("Lock"));
        button = new QToolButton(&window);
        button->setObjectName(QStringLiteral("menuButton"));
        button->setGeometry(10, 50, 40, 30);
        button->setPopupMode(QToolButton::InstantPopup);
        menu = new QMenu(button);
        menu->addAction(QStringLiteral("Snapshot"));
        menu->addAction(QStringLiteral("Synchronize the time of every camera"));
        QAction* camera = menu->addAction(QStringLiteral("IPC-Yard-PTZ_Cam") + QChar(0x2026));
        camera->setToolTip(kLongName);
        camera->setProperty(qKestrel::kDataTextProperty, true);
        menu->addAction(cut ? QStringLiteral("Start Rec") + QChar(0x2026) : QStringLiteral("Start Recording"));
        sub = menu->addMenu(QStringLiteral("More"));
        sub->addAction(QStringLiteral("Synchronize Time"));
        // A disabled sub-menu: its entries show greyed.
        disabledSub = menu->addMenu(QStringLiteral("Tags"));
        disabledSub->setObjectName(QStringLiteral("tags"));
        disabledSub->addAction(QStringLiteral("Delete Tag"));
        disabledSub->setEnabled(false);
        if (cut)
        {
            menu->setMaximumWidth(120);
            sub->setMaximumWidth(60);
            disabledSub->setMaximumWidth(50);
        }
        button->setMenu(menu);
        if (cut)
        {
            wide = new QPushButton(QStringLiteral("Wide"), &window);
            wide->setGeometry(60, 50, 80, 30);
            auto* tooWide = new QMenu(wide);
            tooWide->addAction(kLongName.repeated(4));
            wide->setMenu(tooWide);
        }
        window.show();
    }

    QWidget window;
    QMenuBar* bar = nullptr;
    QToolButton* button = nullptr;
    QPushButton* wide = nullptr;
    QMenu* menu = nullptr;
    QMenu* sub = nullptr;
    QMenu* disabledSub = nullptr;
};

int CountMenu(const QList<CCutText>& found, const QString& where, const QString& text)
{
    int count = 0;
    for (const CCutText& item : found)
    {
        count += item.kind == CCutText::Menu && item.where.contains(where) && item.text == text ? 1 : 0;
    }
    return count;
}

// The menus of menu bars and buttons are opened and their entries checked, sub-menus too; the menus
// are closed again.
TEST(CutTextCheck, FindsCutMenuEntries)
{
    {
        CMenuFixture fixture(false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window));
        const QList<CCutText> found = KestrelUiTest::FindCutTexts(&fixture.window);
        EXPECT_TRUE(found.isEmpty()) << Described(found).toStdString();
    }
    CMenuFixture fixture(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window));
    const QList<CCutText> found = KestrelUiTest::FindCutTexts(&fixture.window);
    SCOPED_TRACE(Described(found).toStdString());
    EXPECT_EQ(CountMenu(found, QStringLiteral("QMenuBar"), QStringLiteral("Window settings")), 1);
    EXPECT_EQ(CountMenu(found, QStringLiteral("QToolButton#menuButton/QMenu[1]"),
                        QStringLiteral("Synchronize the time of every camera")),
              1);
    EXPECT_EQ(CountMenu(found, QStringLiteral("QMenu[3]"), QStringLiteral("Start Rec") + QChar(0x2026)), 1);
    EXPECT_EQ(CountMenu(found, QStringLiteral("QMenu/QMenu[0]"), QStringLiteral("Synchronize Time")), 1);
    EXPECT_EQ(CountMenu(found, QStringLiteral("QMenu#tags[0]"), QStringLiteral("Delete Tag")), 1)
        << "a disabled sub-menu's entries are checked";
    // The toolkit narrows a menu wider than the screen to the screen: its entry is cut.
    EXPECT_EQ(CountMenu(found, QStringLiteral("QPushButton/QMenu[0]"), kLongName.repeated(4)), 1);
    EXPECT_EQ(CountMenu(found, QString(), QStringLiteral("IPC-Yard-PTZ_Cam") + QChar(0x2026)), 0) << "a name is data";
    EXPECT_FALSE(fixture.menu->isVisible());
    EXPECT_FALSE(fixture.sub->isVisible());
    EXPECT_FALSE(fixture.disabledSub->isVisible());
}

// A tab bar too narrow for its tabs shows scroll arrows, behind which a tab is not wholly in view:
// each such tab is cut, though its text fits its tab; a bar wide enough for them shows them all.
TEST(CutTextCheck, FindsTabsBehindTheScrollArrows)
{
    for (const bool narrow : {false, true})
    {
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        QWidget window;
        window.resize(500, 60);
        auto* tabs = new QTabBar(&window);
        tabs->setElideMode(Qt::ElideNone);
        tabs->setUsesScrollButtons(true);
        tabs->setExpanding(false);
        for (const char* text : {"Preset", "Patrol", "Cruise"})
        {
            tabs->addTab(QString::fromLatin1(text));
        }
        const int need = tabs->sizeHint().width();
        tabs->setGeometry(10, 10, narrow ? need / 2 : need, tabs->sizeHint().height());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QList<CCutText> found = KestrelUiTest::FindCutTexts(&window);
        SCOPED_TRACE(Described(found).toStdString());
        if (narrow)
        {
            EXPECT_GE(Count(found, CCutText::Tab, QStringLiteral("QTabBar")), 1);
            EXPECT_EQ(Count(found, CCutText::Tab), found.size());
        }
        else
        {
            EXPECT_TRUE(found.isEmpty());
        }
    }
}

// A tree's header section narrower than its caption.
TEST(CutTextCheck, FindsANarrowHeaderSectionOfATree)
{
    QWidget window;
    window.resize(300, 200);
    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Number"), QStringLiteral("Name")});
    auto* tree = new QTreeView(&window);
    tree->setModel(&model);
    tree->setGeometry(0, 0, 300, 200);
    tree->setColumnWidth(0, 22);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<CCutText> found = KestrelUiTest::FindCutTexts(&window);
    EXPECT_EQ(Count(found, CCutText::Header), 1) << Described(found).toStdString();
}

// A header that wraps its captions shows one whole when its words fit the section across and its
// lines fit the header down; a word wider than the section, or more lines than the header holds,
// is cut.
TEST(CutTextCheck, AWrappedHeaderCaptionNeedsRoomForItsWordsAndLines)
{
    const QString caption = QStringLiteral("Remote host address");
    struct CCase
    {
        const char* name;
        // The section's width in widths of the caption's longest word, the header's height in lines.
        double words;
        int lines;
        bool cut;
    } const cases[] = {
        {"its words fit on the lines the header holds", 1.6, 4, false},
        {"a word is wider than the section", 0.6, 4, true},
        {"the header is one line high", 1.6, 1, true},
    };
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        QWidget window;
        window.resize(400, 300);
        QStandardItemModel model(1, 2);
        model.setHorizontalHeaderLabels({caption, QStringLiteral("Name")});
        model.setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap),
                            Qt::TextAlignmentRole);
        auto* tree = new QTreeView(&window);
        tree->setModel(&model);
        tree->setGeometry(0, 0, 400, 300);
        tree->header()->setTextElideMode(Qt::ElideNone);
        const QFontMetrics fm = tree->header()->fontMetrics();
        const int padding = 8;
        tree->setColumnWidth(0, int(fm.horizontalAdvance(QStringLiteral("address")) * test.words) + padding);
        tree->header()->setFixedHeight(fm.lineSpacing() * test.lines + 8);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QList<CCutText> found = KestrelUiTest::FindCutTexts(&window);
        EXPECT_EQ(Count(found, CCutText::Header), test.cut ? 1 : 0) << Described(found).toStdString();
    }
}

TEST(CutTextCheck, AWindowWhereEverythingShowsGivesNone)
{
    CFixture fixture(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window));
    const QList<CCutText> found = KestrelUiTest::FindCutTexts(&fixture.window);
    EXPECT_TRUE(found.isEmpty()) << Described(found).toStdString();
}

// A window that the 1024 x 768 screen cannot hold whole: its layout's smallest size, a minimum
// given to it or its shown size larger than the screen, across or down; one that fits gives none.
TEST(CutTextCheck, AWindowLargerThanTheScreenIsFound)
{
    const struct
    {
        const char* name;
        int buttons;  // in a row, each at least 240 px wide
        int labels;   // in a column, each at least 200 px high
        QSize minimum;
        QSize shown;
        int across;
        int down;
    } cases[] = {
        {"fits", 4, 3, QSize(), QSize(980, 700), 0, 0},
        {"row too wide", 5, 1, QSize(), QSize(600, 400), 1, 0},
        {"column too high", 1, 4, QSize(), QSize(600, 400), 0, 1},
        {"minimum too wide", 1, 1, QSize(1100, 0), QSize(600, 400), 1, 0},
        {"shown too large", 0, 0, QSize(), QSize(1100, 800), 1, 1},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        column->addLayout(row);
        for (int n = 0; n < entry.buttons; ++n)
        {
            auto* button = new QPushButton(QStringLiteral("Backup"), &window);
            button->setMinimumWidth(240);
            row->addWidget(button);
        }
        for (int n = 0; n < entry.labels; ++n)
        {
            auto* label = new QLabel(QStringLiteral("Log Type:"), &window);
            label->setMinimumHeight(200);
            column->addWidget(label);
        }
        if (entry.minimum.isValid())
        {
            window.setMinimumSize(entry.minimum);
        }
        window.resize(entry.shown);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QList<CCutText> found = KestrelUiTest::FindCutTexts(&window);
        int across = 0;
        int down = 0;
        for (const CCutText& item : found)
        {
            across += item.kind == CCutText::Window && !item.down ? 1 : 0;
            down += item.kind == CCutText::Window && item.down ? 1 : 0;
        }
        EXPECT_EQ(across, entry.across) << Described(found).toStdString();
        EXPECT_EQ(down, entry.down) << Described(found).toStdString();
        EXPECT_EQ(found.size(), entry.across + entry.down) << Described(found).toStdString();
    }
}

// A push button's label is drawn in the room its border and style sheet padding leave, and
// clipped there: a text that fits the bare width but not that room is cut, one that fits it is not.
TEST(CutTextCheck, APushButtonsRoomIsWhatItsPaddingLeaves)
{
    const QString text = QStringLiteral("Резервное копирование");
    const struct
    {
        const char* name;
        int padding;
        int less;  // pixels the button is narrower than its text, border and padding
        bool cut;
    } cases[] = {
        {"fits", 6, 0, false},
        {"three pixels short", 6, 3, true},
        {"one pixel short", 6, 1, true},
        {"wide padding", 20, 10, true},
    };
    QWidget window;
    window.resize(600, 300);
    int y = 10;
    for (const auto& entry : cases)
    {
        auto* button = new QPushButton(text, &window);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setStyleSheet(
            QStringLiteral("QPushButton { border: 1px solid gray; padding: 2px %1px; }").arg(entry.padding));
        button->ensurePolished();
        const int need = button->fontMetrics().horizontalAdvance(text) + 2 + 2 * entry.padding;
        button->setGeometry(10, y, need - entry.less, 26);
        y += 40;
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<CCutText> found = KestrelUiTest::FindCutTexts(&window);
    for (const auto& entry : cases)
    {
        EXPECT_EQ(Count(found, CCutText::Button, QString::fromLatin1(entry.name)), entry.cut ? 1 : 0)
            << entry.name << "\n"
            << Described(found).toStdString();
    }
}

// A tool tip with the whole text excuses a cut only where data is shown: a view's cell, or a box
// marked as showing data. The program's own texts (a box's choice, a tab, a button) must show
// whole, whatever their tool tips hold.
TEST(CutTextCheck, AToolTipExcusesOnlyData)
{
    CFixture fixture(true);
    fixture.combo->setToolTip(fixture.combo->currentText());
    fixture.model.item(0, 0)->setToolTip(kLongName);
    fixture.tabs->setTabToolTip(0, QStringLiteral("Tampering"));
    auto* planted = new QPushButton(QStringLiteral("Register"), &fixture.window);
    planted->setObjectName(QStringLiteral("planted"));
    planted->setToolTip(QStringLiteral("Register"));
    planted->setGeometry(300, 220, 30, 28);
    planted->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window));
    {
        const QList<CCutText> found = KestrelUiTest::FindCutTexts(&fixture.window);
        SCOPED_TRACE(Described(found).toStdString());
        EXPECT_EQ(Count(found, CCutText::Row, QStringLiteral("QTableView")), 0);
        EXPECT_EQ(Count(found, CCutText::Combo), 1);
        EXPECT_EQ(Count(found, CCutText::Tab), 1);
        EXPECT_EQ(Count(found, CCutText::Button, QStringLiteral("#planted")), 1);
    }
    // The box marked as showing data, the view as showing the program's texts.
    qKestrel::MarkDataText(fixture.combo);
    qKestrel::MarkDataText(fixture.table, false);
    const QList<CCutText> found = KestrelUiTest::FindCutTexts(&fixture.window);
    SCOPED_TRACE(Described(found).toStdString());
    EXPECT_EQ(Count(found, CCutText::Combo), 0);
    EXPECT_EQ(Count(found, CCutText::Row, QStringLiteral("QTableView")), 1);
}

// A window with one cut button, checked in Russian under a ledger with the given exceptions.
void CheckCutButtonInRussian(const QList<KestrelUiTest::CCutTextException>& exceptions)
{
    QWidget window;
    window.resize(200, 100);
    auto* button = new QPushButton(QStringLiteral("Зарегистрироваться"), &window);
    button->setObjectName(QStringLiteral("pLoginBtn"));
    button->setGeometry(10, 10, 40, 28);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
    {
        ADD_FAILURE() << "the window did not show";
        return;
    }
    KestrelUiTest::StartExceptionLedger(QStringLiteral("ru"));
    KestrelUiTest::ExpectNoCutTexts(&window, exceptions);
    KestrelUiTest::FinishExceptionLedger();
}

void CheckWithAnExceptionOfAnotherLanguage()
{
    CheckCutButtonInRussian({{"pLoginBtn", nullptr, "Thai only", 0, "th ko"}});
}

void CheckWithAStaleException()
{
    CheckCutButtonInRussian({{"pLoginBtn", nullptr, "holds"}, {"pGoneBtn", nullptr, "no such button any more"}});
}

// An exception holds in the languages it names, and one that matches nothing fails the case.
TEST(CutTextCheck, ExceptionsHoldInTheirLanguagesAndMustStillMatch)
{
    CheckCutButtonInRussian({{"pLoginBtn", nullptr, "Russian and Greek", 0, "gr ru"}});
    EXPECT_NONFATAL_FAILURE(CheckWithAnExceptionOfAnotherLanguage(), "needs");
    EXPECT_NONFATAL_FAILURE(CheckWithAStaleException(), "pGoneBtn");
}
// An exception of a fixed height holds for a text cut in height in a widget of that height only:
// not for the same widget cut across, nor for one of another height.
TEST(CutTextCheck, AFixedHeightExceptionHoldsOnlyForThatHeight)
{
    QWidget window;
    window.resize(400, 200);
    const QString text = QStringLiteral("Synchronous Playback");
    const struct
    {
        const char* name;
        QRect geometry;
        bool known;
    } cases[] = {
        {"eight", QRect(10, 10, 300, 8), true},
        {"narrow", QRect(10, 40, 40, 30), false},
        {"six", QRect(10, 80, 300, 6), false},
    };
    for (const auto& entry : cases)
    {
        auto* label = new QLabel(text, &window);
        label->setObjectName(QString::fromLatin1(entry.name));
        label->setGeometry(entry.geometry);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<CCutText> found = KestrelUiTest::FindCutTexts(&window);
    ASSERT_EQ(Count(found, CCutText::Label), 3) << Described(found).toStdString();
    const QList<CCutText> left =
        KestrelUiTest::WithoutExceptions(found, {{"QLabel", nullptr, "the labels are 8 px high", 8}});
    for (const auto& entry : cases)
    {
        EXPECT_EQ(Count(left, CCutText::Label, QString::fromLatin1(entry.name)), entry.known ? 0 : 1) << entry.name;
    }
}
}  // namespace
}  // namespace CutTextTest
