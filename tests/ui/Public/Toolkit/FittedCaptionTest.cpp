#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "FittedCaption.h"
#include "ToolkitTestSupport.h"

namespace {
using ToolkitTest::WaitFor;

const QChar kEllipsis(0x2026);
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
    QString text;
    QString ownTip;
    bool cut;
    // The tool tip afterwards.
    QString tip;
};

QString TextOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
    {
        return label->text();
    }
    return qobject_cast<const QAbstractButton*>(widget)->text();
}

TEST_F(FittedCaption, CutsOnlyWhatDoesNotFitAndKeepsTheWholeTextInTheTip)
{
    const CaptionCase cases[] = {
        {"short label", Kind::Label, 130, QStringLiteral("Camera:"), QString(), false, QString()},
        {"long label", Kind::Label, 130, kLong, QString(), true, kLong},
        {"long button", Kind::Push, 90, QStringLiteral("Enregistrer tout"), QString(), true,
         QStringLiteral("Enregistrer tout")},
        {"long check box", Kind::Check, 120, QStringLiteral("Avertissement sur le moniteur"), QString(), true,
         QStringLiteral("Avertissement sur le moniteur")},
        {"own tip while it fits", Kind::Push, 90, QStringLiteral("Save"), QStringLiteral("Saves the page"), false,
         QStringLiteral("Saves the page")},
        {"own tip without the text", Kind::Label, 60, kLong, QStringLiteral("Schedule"), true,
         kLong + QStringLiteral("\nSchedule")},
        {"own tip holding the text", Kind::Label, 60, QStringLiteral("Main Stream(Event):"),
         QStringLiteral("Main Stream(Event): Middle"), true, QStringLiteral("Main Stream(Event): Middle")},
    };
    QList<QPair<const CaptionCase*, QWidget*>> widgets;
    for (const CaptionCase& c : cases)
    {
        QWidget* widget = nullptr;
        switch (c.kind)
        {
            case Kind::Label:
                widget = Add<QLabel>(c.width, c.text);
                break;
            case Kind::Push:
                widget = Add<QPushButton>(c.width, c.text);
                break;
            case Kind::Check:
                widget = Add<QCheckBox>(c.width, c.text);
                break;
        }
        widget->setToolTip(c.ownTip);
        widgets.append({&c, widget});
    }
    qKestrel::KeepFixedCaptionsFitted(m_window.get());
    Show();
    for (const auto& [c, widget] : widgets)
    {
        SCOPED_TRACE(c->name);
        const QString shown = TextOf(widget);
        EXPECT_EQ(widget->toolTip(), c->tip);
        if (!c->cut)
        {
            EXPECT_EQ(shown, c->text);
            continue;
        }
        ASSERT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
        EXPECT_TRUE(c->text.startsWith(shown.chopped(1))) << shown.toStdString();
        EXPECT_LE(widget->fontMetrics().boundingRect(shown).width(), c->width);
    }
}

TEST_F(FittedCaption, FollowsTheWidthAndTextsSetLater)
{
    QLabel* label = Add<QLabel>(60, kLong);
    qKestrel::KeepCaptionFitted(label);
    Show();
    ASSERT_TRUE(label->text().endsWith(kEllipsis));

    // Room for the whole text: it shows whole and the tip goes.
    label->setFixedWidth(label->fontMetrics().boundingRect(kLong).width() + 10);
    ASSERT_TRUE(WaitFor([label] { return label->text() == kLong; }));
    EXPECT_TRUE(label->toolTip().isEmpty());

    // A text the program sets is the new whole caption, cut again where it does not fit.
    label->setFixedWidth(60);
    const QString later = QStringLiteral("Sensibilité de détection (4)");
    label->setText(later);
    ASSERT_TRUE(WaitFor([label] { return label->text().endsWith(kEllipsis); }));
    EXPECT_EQ(label->toolTip(), later);
    EXPECT_TRUE(later.startsWith(label->text().chopped(1)));

    // A tool tip the program gives the cut caption joins the whole text; taking it back leaves
    // the whole text.
    label->setToolTip(QStringLiteral("Reading failed."));
    EXPECT_EQ(label->toolTip(), later + QStringLiteral("\nReading failed."));
    label->setToolTip(QString());
    EXPECT_EQ(label->toolTip(), later);

    // Fitting twice is fitting once.
    qKestrel::KeepCaptionFitted(label);
    EXPECT_EQ(label->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(FittedCaption, DropsTheClosingColonBeforeCuttingTheWords)
{
    const QString bare = QStringLiteral("Caméra");
    QLabel* probe = Add<QLabel>(0, bare);
    const int room = probe->fontMetrics().boundingRect(bare).width() + 1;
    QLabel* french = Add<QLabel>(room, bare + QString(QChar(0x00A0)) + QLatin1Char(':'));
    QLabel* english = Add<QLabel>(room, QStringLiteral("Caméras:"));
    qKestrel::KeepFixedCaptionsFitted(m_window.get());
    Show();
    EXPECT_EQ(french->text(), bare);
    EXPECT_EQ(french->toolTip(), bare + QString(QChar(0x00A0)) + QLatin1Char(':'));
    // Without its colon it still does not fit: the words are cut.
    EXPECT_TRUE(english->text().endsWith(kEllipsis)) << english->text().toStdString();
    EXPECT_EQ(english->toolTip(), QStringLiteral("Caméras:"));
}

TEST_F(FittedCaption, LeavesWidgetsThatGrowAndTextsOfOtherKinds)
{
    QLabel* growing = Add<QLabel>(0, kLong);
    QLabel* rich = Add<QLabel>(60, QStringLiteral("<b>%1</b>").arg(kLong));
    QLabel* wrapped = Add<QLabel>(60, kLong);
    wrapped->setWordWrap(true);
    qKestrel::KeepFixedCaptionsFitted(m_window.get());
    Show();
    for (QLabel* label : {growing, rich, wrapped})
    {
        EXPECT_FALSE(label->text().contains(kEllipsis)) << label->text().toStdString();
        EXPECT_TRUE(label->toolTip().isEmpty());
    }
}

TEST_F(FittedCaption, ComboBoxShowsACutTextInItsTip)
{
    auto* combo = new QComboBox(m_window.get());
    combo->setFixedWidth(100);
    combo->addItems({QStringLiteral("Low"), QStringLiteral("Transparent, non clignotant")});
    m_window->layout()->addWidget(combo);
    auto* own = new QComboBox(m_window.get());
    own->setFixedWidth(100);
    own->addItem(QStringLiteral("Transparent, non clignotant"));
    own->setToolTip(QStringLiteral("OSD attribute"));
    m_window->layout()->addWidget(own);
    qKestrel::KeepFixedCaptionsFitted(m_window.get());
    Show();
    EXPECT_TRUE(combo->toolTip().isEmpty());
    combo->setCurrentIndex(1);
    EXPECT_EQ(combo->toolTip(), QStringLiteral("Transparent, non clignotant"));
    combo->setCurrentIndex(0);
    EXPECT_TRUE(combo->toolTip().isEmpty());
    EXPECT_EQ(own->toolTip(), QStringLiteral("OSD attribute"));
}
}  // namespace
