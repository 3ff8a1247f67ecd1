#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "FittedCaption.h"
#include "TextFit.h"
#include "ToolkitTestSupport.h"

namespace {
using ToolkitTest::WaitFor;

const QString kLong = QStringLiteral("Planning d'enregistrement des captures :");

class FittedCaption : public ToolkitTest::WidgetTest
{
protected:
    void SetUp() override
    {
        m_window = std::make_unique<QWidget>();
        m_window->setLayout(new QVBoxLayout());
        m_window->resize(400, 200);
    }

    void TearDown() override
    {
        m_window.reset();
        ToolkitTest::WidgetTest::TearDown();
    }

    template <class Widget>
    Widget* Add(int width, const QString& text)
    {
        auto* widget = new Widget(m_window.get());
        widget->setText(text);
        if (width > 0)
        {
            widget->setFixedWidth(width);
        }
        m_window->layout()->addWidget(widget);
        return widget;
    }

    void Show()
    {
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    std::unique_ptr<QWidget> m_window;
};

enum class Kind
{
    Label,
    Push,
    Check,
};

struct CaptionCase
{
    const char* name;
    Kind kind;
    int width;
    // What becomes of the font: kept, made smaller above the floor, or the floor with a wider widget.
    enum
    {
        Kept,
        Smaller,
        Grown,
    } outcome;
};

QString TextOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
    {
        return label->text();
    }
    return qobject_cast<const QAbstractButton*>(widget)->text();
}

// The caption shows whole whatever the room: a smaller font, down to 8 points, then a wider widget;
// never an ellipsis, never a tool tip in its place.
TEST_F(FittedCaption, ShowsTheWholeCaptionInASmallerFontOrAWiderWidget)
{
    const CaptionCase cases[] = {
        {"label_fits", Kind::Label, 380, CaptionCase::Kept},
        {"label_smaller", Kind::Label, 250, CaptionCase::Smaller},
        {"label_grows", Kind::Label, 60, CaptionCase::Grown},
        {"button_fits", Kind::Push, 380, CaptionCase::Kept},
        {"button_smaller", Kind::Push, 260, CaptionCase::Smaller},
        {"button_grows", Kind::Push, 60, CaptionCase::Grown},
        {"check_smaller", Kind::Check, 280, CaptionCase::Smaller},
    };
    QFont font = QApplication::font();
    font.setPointSize(12);
    m_window->setFont(font);
    m_window->resize(400, 400);
    QList<QWidget*> widgets;
    for (const CaptionCase& c : cases)
    {
        QWidget* widget = c.kind == Kind::Label  ? static_cast<QWidget*>(Add<QLabel>(c.width, kLong))
                          : c.kind == Kind::Push ? static_cast<QWidget*>(Add<QPushButton>(c.width, kLong))
                                                 : static_cast<QWidget*>(Add<QCheckBox>(c.width, kLong));
        widgets << widget;
    }
    qKestrel::KeepFixedCaptionsFitted(m_window.get());
    Show();
    for (int n = 0; n < widgets.size(); ++n)
    {
        const CaptionCase& c = cases[n];
        QWidget* widget = widgets[n];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextOf(widget), kLong);
        EXPECT_TRUE(widget->toolTip().isEmpty());
        const qreal points = widget->font().pointSizeF();
        switch (c.outcome)
        {
            case CaptionCase::Kept:
                EXPECT_EQ(points, 12);
                EXPECT_EQ(widget->width(), c.width);
                break;
            case CaptionCase::Smaller:
                EXPECT_LT(points, 12);
                EXPECT_GT(points, qKestrel::kTextFitFloorPoints);
                EXPECT_EQ(widget->width(), c.width);
                break;
            case CaptionCase::Grown:
                // At the floor when it grew; a little over it where the grown width left room.
                EXPECT_LE(points, qKestrel::kTextFitFloorPoints + 1);
                ASSERT_TRUE(WaitFor([widget, c] { return widget->width() > c.width; }));
                EXPECT_LE(widget->fontMetrics().horizontalAdvance(kLong), widget->width());
                break;
        }
    }
}

// A text set later is fitted again, and a caption that fits again takes its own font back.
TEST_F(FittedCaption, FollowsTextsSetLater)
{
    QFont font = QApplication::font();
    font.setPointSize(12);
    m_window->setFont(font);
    QLabel* label = Add<QLabel>(250, kLong);
    qKestrel::KeepFixedCaptionsFitted(m_window.get());
    Show();
    ASSERT_LT(label->font().pointSizeF(), 12);
    label->setText(QStringLiteral("Camera:"));
    ASSERT_TRUE(WaitFor([label] { return label->font().pointSizeF() == 12; }));
    label->setText(kLong);
    ASSERT_TRUE(WaitFor([label] { return label->font().pointSizeF() < 12; }));
    qKestrel::KeepCaptionFitted(label);
    EXPECT_EQ(label->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(FittedCaption, LeavesWidgetsThatGrow)
{
    QLabel* growing = Add<QLabel>(0, kLong);
    qKestrel::KeepFixedCaptionsFitted(m_window.get());
    Show();
    EXPECT_EQ(growing->text(), kLong);
    EXPECT_FALSE(growing->testAttribute(Qt::WA_SetFont));
}

// A box of the program's choices shows its current text whole; a box of data shows a cut text in
// its tool tip (unless it has one of its own).
TEST_F(FittedCaption, ComboBoxesFitOrShowTheirDataInTheTip)
{
    QFont font = QApplication::font();
    font.setPointSize(12);
    m_window->setFont(font);
    const QStringList items = {QStringLiteral("Low"), QStringLiteral("Transparent, non clignotant")};
    auto* choices = new QComboBox(m_window.get());
    choices->setFixedWidth(180);
    choices->addItems(items);
    m_window->layout()->addWidget(choices);
    auto* data = new QComboBox(m_window.get());
    data->setFixedWidth(100);
    data->addItems(items);
    qKestrel::MarkDataText(data);
    m_window->layout()->addWidget(data);
    auto* own = new QComboBox(m_window.get());
    own->setFixedWidth(100);
    own->addItem(items.at(1));
    own->setToolTip(QStringLiteral("OSD attribute"));
    qKestrel::MarkDataText(own);
    m_window->layout()->addWidget(own);
    qKestrel::KeepFixedCaptionsFitted(m_window.get());
    Show();
    EXPECT_EQ(choices->font().pointSizeF(), 12);
    choices->setCurrentIndex(1);
    EXPECT_LT(choices->font().pointSizeF(), 12);
    EXPECT_TRUE(choices->toolTip().isEmpty());
    EXPECT_TRUE(data->toolTip().isEmpty());
    data->setCurrentIndex(1);
    EXPECT_EQ(data->toolTip(), items.at(1));
    data->setCurrentIndex(0);
    EXPECT_TRUE(data->toolTip().isEmpty());
    EXPECT_EQ(own->toolTip(), QStringLiteral("OSD attribute"));
}
}  // namespace

namespace {
// An opened list shows each entry whole, however narrow its box or the width given to its list;
// a list whose entries fit keeps its width.
TEST_F(FittedCaption, APopupListIsAsWideAsItsWidestEntry)
{
    qKestrel::InstallTextFitting(qApp);
    const QString longest = QStringLiteral("Αντίγραφο ασφαλείας αρχείων καταγραφής");
    auto* narrow = new QComboBox(m_window.get());
    narrow->setFixedWidth(120);
    narrow->addItems({QStringLiteral("Όλα"), longest, QStringLiteral("Έξοδος")});
    narrow->view()->setFixedWidth(150);
    m_window->layout()->addWidget(narrow);
    auto* fitting = new QComboBox(m_window.get());
    fitting->setFixedWidth(160);
    fitting->addItems({QStringLiteral("Low"), QStringLiteral("High")});
    m_window->layout()->addWidget(fitting);
    Show();

    narrow->showPopup();
    QAbstractItemView* list = narrow->view();
    ASSERT_TRUE(WaitFor([list] { return list->isVisible(); }));
    const int need = list->fontMetrics().horizontalAdvance(longest);
    EXPECT_GT(list->viewport()->width(), need);
    EXPECT_GE(list->window()->width(), list->width());
    const QRect screen = list->window()->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(list->window()->geometry())) << list->window()->geometry().width();
    narrow->hidePopup();

    fitting->showPopup();
    ASSERT_TRUE(WaitFor([fitting] { return fitting->view()->isVisible(); }));
    EXPECT_EQ(fitting->view()->window()->width(), 160);
    fitting->hidePopup();
    qKestrel::RemoveTextFitting(qApp);
}
}  // namespace

namespace {
// A tool button's caption over two lines fits by its widest line and its two lines: one that fits
// so keeps its font and width, one whose lines do not fit down takes a smaller font.
TEST_F(FittedCaption, AToolButtonCaptionOverLinesFitsByItsLines)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::darkBlue);
    const auto add = [this, &picture] {
        auto* button = new QToolButton(m_window.get());
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(picture));
        button->setIconSize(QSize(32, 32));
        button->setText(QStringLiteral("Picture\nSettings"));
        m_window->layout()->addWidget(button);
        return button;
    };
    QToolButton* fits = add();
    QToolButton* low = add();
    const QSize whole = fits->sizeHint();
    fits->setFixedSize(whole);
    low->setFixedSize(whole.width(), whole.height() - fits->fontMetrics().height() / 2);
    Show();
    const QFont font = fits->font();
    EXPECT_FALSE(qKestrel::FitText(fits));
    EXPECT_EQ(fits->font(), font);
    EXPECT_EQ(fits->width(), whole.width());
    EXPECT_TRUE(qKestrel::FitText(low));
    EXPECT_LT(low->font().pointSizeF(), font.pointSizeF());
}
}  // namespace

namespace {
// A box is fitted again when its current item changes: a longer text takes a smaller font, a short
// one its own font back.
TEST_F(FittedCaption, AComboBoxIsFittedAgainWhenItsCurrentTextChanges)
{
    qKestrel::InstallTextFitting(qApp);
    QFont font = QApplication::font();
    font.setPointSize(12);
    m_window->setFont(font);
    auto* box = new QComboBox(m_window.get());
    box->addItems({QStringLiteral("Low"), QStringLiteral("Нарисовать зону маскирования")});
    box->setFixedWidth(box->sizeHint().width() - 20);
    m_window->layout()->addWidget(box);
    Show();
    ASSERT_TRUE(WaitFor([box] { return box->font().pointSizeF() == 12; }));
    box->setCurrentIndex(1);
    EXPECT_TRUE(WaitFor([box] { return box->font().pointSizeF() < 12; }));
    box->setCurrentIndex(0);
    EXPECT_TRUE(WaitFor([box] { return box->font().pointSizeF() == 12; }));
    qKestrel::RemoveTextFitting(qApp);
}
}  // namespace

namespace {
// A date-time field under a style sheet, with its calendar pop-up, shows its text in a smaller font
// in the width it is given rather than growing: its own line edit takes the fitted font.
TEST_F(FittedCaption, ADateTimeFieldUnderAStyleSheetTakesASmallerFont)
{
    m_window->setStyleSheet(QStringLiteral("QDateTimeEdit { padding: 1px; }"));
    auto* field = new QDateTimeEdit(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), m_window.get());
    field->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    field->setCalendarPopup(true);
    m_window->layout()->addWidget(field);
    const int width = field->sizeHint().width() - 8;
    field->setFixedWidth(width);
    Show();
    ASSERT_TRUE(WaitFor([field, width] { return field->width() == width; }));
    EXPECT_TRUE(qKestrel::FitText(field));
    auto* edit = field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(edit, nullptr);
    EXPECT_LT(edit->font().pointSizeF(), field->property("kestrelFitBaseFont").value<QFont>().pointSizeF());
    EXPECT_EQ(field->width(), width);
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->contentsRect().width());
}
// Tabs too long for their tab widget, even at the floor, in a panel of a fixed width: the tab
// widget and the panel widen until every tab shows, so the bar needs no scroll arrows; tabs that
// fit leave the panel as it was.
TEST_F(FittedCaption, TabsThatDoNotFitAtTheFloorWidenTheirFixedPanel)
{
    for (const bool longTabs : {false, true})
    {
        SCOPED_TRACE(longTabs ? "long tabs" : "short tabs");
        m_window = std::make_unique<QWidget>();
        m_window->setLayout(new QVBoxLayout());
        m_window->resize(600, 200);
        auto* panel = new QWidget(m_window.get());
        panel->setFixedWidth(140);
        panel->setLayout(new QVBoxLayout());
        panel->layout()->setContentsMargins(0, 0, 0, 0);
        auto* tabs = new QTabWidget(panel);
        for (const char* text : {"Preset", "Patrol"})
        {
            const QString caption = QString::fromLatin1(text);
            tabs->addTab(new QWidget(), longTabs ? caption + QStringLiteral(" positions of the camera") : caption);
        }
        panel->layout()->addWidget(tabs);
        m_window->layout()->addWidget(panel);
        Show();
        QTabBar* bar = tabs->tabBar();
        qKestrel::FitText(bar);
        for (int round = 0; round < 3; ++round)
        {
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        if (longTabs)
        {
            EXPECT_GT(panel->width(), 140);
        }
        else
        {
            EXPECT_EQ(panel->width(), 140);
        }
        EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width());
        for (const QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        {
            EXPECT_FALSE(child->isVisible()) << "the bar shows its scroll arrows";
        }
    }
}
}  // namespace

namespace {
// A push button under a style sheet draws its label inside its border and padding and clips it
// there: a text that fits the button's width but not the room its padding leaves takes a smaller
// font until it fits that room.
TEST_F(FittedCaption, APushButtonsTextFitsTheRoomItsPaddingLeaves)
{
    m_window->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid gray; padding: 2px 6px; }"));
    const QString text = QStringLiteral("Резервное копирование");
    auto* button = Add<QPushButton>(0, text);
    button->ensurePolished();
    const int width = button->fontMetrics().horizontalAdvance(text) + 2 * 1 + 2 * 6 - 3;
    button->setFixedWidth(width);
    Show();
    ASSERT_TRUE(WaitFor([button, width] { return button->width() == width; }));
    qKestrel::FitText(button);
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    EXPECT_EQ(contents.width(), width - 14);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(text), contents.width());
    EXPECT_EQ(button->width(), width);
}
}  // namespace

namespace {
// Labels whose texts fit across but whose layout has squeezed them below a line (a page its window
// has not laid out yet) keep their font and minimum, and their window keeps its size: the layout
// gives them their height; growing them would only make the window larger than it will be.
TEST_F(FittedCaption, ALabelSqueezedByItsLayoutLeavesItsWindowAsItIs)
{
    m_window->setFixedSize(400, 40);
    m_window->layout()->setSpacing(0);
    m_window->layout()->setContentsMargins(0, 0, 0, 0);
    std::vector<QLabel*> labels;
    for (int row = 0; row < 5; ++row)
    {
        labels.push_back(Add<QLabel>(0, QStringLiteral("Camera Name:")));
    }
    Show();
    QLabel* label = labels.front();
    ASSERT_LT(label->height(), label->fontMetrics().height()) << "the layout squeezes the labels";
    const QFont font = label->font();
    qKestrel::FitText(label);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(m_window->size(), QSize(400, 40));
    EXPECT_EQ(label->minimumHeight(), 0);
    EXPECT_EQ(label->font(), font);
}
}  // namespace
