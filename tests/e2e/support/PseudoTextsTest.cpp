// The rule and the widget-tree reader of the pseudo-translation walk.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include "PseudoTexts.h"
#include "VisibleTexts.h"

namespace {
using namespace KestrelE2E;

// Names the rule tests count as data. A text made only of them passes, while a longer word that
// merely begins like one stays: "admin" passes, "administrator" is left whole.
const QStringList kNames = {QStringLiteral("DVR-Lobby"), QStringLiteral("Camera 01"), QStringLiteral("admin"),
                            QStringLiteral("typed note")};

// One row of the rule table: the text handed to UnmarkedPart() together with kNames, and the
// remainder it must return.
struct RuleCase
{
    const char* text;
    // What stays unmarked ("" when the text passes).
    const char* left;
};

// Runs UnmarkedPart() over a table in which passing rows sit beside near misses, so that a rule
// made too loose or too strict breaks at least one row.
TEST(PseudoTextRule, OnlyMarkedTextsAndDataPass)
{
    // The near misses fix the limits of the rule. "DVR-Lobby_[~Camera~]01" passes because name,
    // marked stretch and digits account for it, but "DVR-Lobby_Channel" leaves "Channel". "53GB"
    // passes as a value, while "5 MB free" keeps "MB free". "HD720p(1280*720)" passes, yet a bare
    // "HD720p" does not. An unclosed mark, "[~half open", loses its bracket and stays.
    const RuleCase cases[] = {
        {"[~Device Management~]", ""},
        {"[~Delete [~group~]?~]", ""},
        {"[~Channel~] 3", ""},
        {"DVR-Lobby ([~Online~])", ""},
        {"Camera 01", ""},
        {"DVR-Lobby Camera 01", ""},
        {"DVR-Lobby_[~Camera~]01", ""},
        {"DVR-Lobby_Channel", "Channel"},
        {"admin", ""},
        {"typed note", ""},
        {"12", ""},
        {"127.0.0.1:8000", ""},
        {"2026-12-29 03:40:44", ""},
        {"29/12/2026", ""},
        {"100%", ""},
        {"1920*1080", ""},
        {"00:1A:2B:3C:4D:5E", ""},
        {"/tmp/prog-x1/client/Snapshot", ""},
        {"v1.02.05.02", ""},
        {"21.1G", ""},
        {"115.2K", ""},
        {"53GB", ""},
        {"512Kbps", ""},
        {"HD720p(1280*720)", ""},
        {"CIF(352*288)", ""},
        {"HD720p", "HD720p"},
        {"5G network", "network"},
        {"V2", ""},
        {"-", ""},
        {"...", ""},
        {"Device Management", "Device Management"},
        {"[~Channel~] Online", "Online"},
        {"[~Delete~] group?", "group?"},
        {"[~half open", "~half open"},
        {"administrator", "administrator"},
        {"Camera 01x", "Camera 01x"},
        {"5 MB free", "MB free"},
        {"version", "version"},
    };
    for (const RuleCase& c : cases)
    {
        // Comparing as std::string checks the contents against the C string, and c.text names the
        // failing row, since the loop goes on after a failure.
        EXPECT_EQ(UnmarkedPart(QString::fromUtf8(c.text), kNames).toStdString(), c.left) << c.text;
    }
}

// Month and day names pass when they belong to the locale handed in, which is why the third check
// uses a name from another language.
TEST(PseudoTextRule, TheLocalesMonthAndDayNamesAreData)
{
    const QLocale french(QLocale::French, QLocale::France);
    // Qt counts days from Monday as 1, so this joins the long name of the twelfth month with the
    // short name of Tuesday, in French.
    const QString text =
        QStringLiteral("%1 2026, %2").arg(french.monthName(12), french.dayName(2, QLocale::ShortFormat));
    // A null QString equals an empty one in Qt's comparison, so either form of "nothing left" is
    // accepted.
    EXPECT_EQ(UnmarkedPart(text, {}, french), QString()) << text.toStdString();
    EXPECT_EQ(UnmarkedPart(french.dayName(1, QLocale::NarrowFormat), {}, french), QString());
    // The year goes as a number, but "December" is no French month name and has to be reported.
    EXPECT_EQ(UnmarkedPart(QStringLiteral("December 2026"), {}, french), QStringLiteral("December"));
}

// One row for ReadableText(): the raw text, whether "&" marks a shortcut letter in it, and what a
// user reads.
struct ReadableCase
{
    const char* text;
    bool mnemonic;
    const char* readable;
};

// With mnemonics on, "&File" loses its ampersand and "&&" becomes one; with them off, a lone "&"
// stays. Rich text is reduced to its words, and line breaks and outer blanks collapse.
TEST(PseudoTextRule, ReadableTextIsWhatTheUserReads)
{
    const ReadableCase cases[] = {
        {"[~&File~]", true, "[~File~]"},
        {"[~Video && Audio~]", true, "[~Video & Audio~]"},
        {"[~Video & Audio~]", false, "[~Video & Audio~]"},
        {"<html><head/><body><p><span style=\" font-size:11pt;\">[~Basic Info~]</span></p></body></html>", false,
         "[~Basic Info~]"},
        {"  [~two\n lines~] ", false, "[~two lines~]"},
    };
    for (const ReadableCase& c : cases)
    {
        EXPECT_EQ(ReadableText(QString::fromUtf8(c.text), c.mnemonic), QString::fromUtf8(c.readable)) << c.text;
    }
}

// Flattens the readings to "kind|where|text" lines, so that expected and found texts compare as
// plain strings and a failure prints legibly.
QStringList Found(const QList<VisibleText>& texts)
{
    QStringList out;
    for (const VisibleText& text : texts)
    {
        out << QStringLiteral("%1|%2|%3").arg(text.kind, text.where, text.text);
    }
    return out;
}

// Builds one window holding a widget of each kind the reader knows, shows it and compares the
// readings with the expected lines in both directions.
TEST(VisibleTextReader, ReadsEveryKindOfShownTextWithItsWidget)
{
    QWidget window;
    window.setObjectName(QStringLiteral("page"));
    window.setWindowTitle(QStringLiteral("Title"));
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("<b>Bold</b>"));
    label->setObjectName(QStringLiteral("m_pLabel"));
    label->setToolTip(QStringLiteral("Tip"));
    layout->addWidget(label);
    // A caption cut to its width is read from its tool tip when that holds it whole, else as shown.
    auto* cut = new QLabel(QStringLiteral("[~Main Stream(Ev") + QChar(0x2026));
    cut->setObjectName(QStringLiteral("m_pCut"));
    cut->setToolTip(QStringLiteral("[~Main Stream(Event):~]"));
    layout->addWidget(cut);
    // The tool tip "Schedule" does not begin with "Record sch", so it is no whole form of the
    // caption, and both texts are expected below.
    auto* cutOther = new QLabel(QStringLiteral("Record sch") + QChar(0x2026));
    cutOther->setObjectName(QStringLiteral("m_pCutOther"));
    cutOther->setToolTip(QStringLiteral("Schedule"));
    layout->addWidget(cutOther);
    auto* hidden = new QLabel(QStringLiteral("Hidden"));
    layout->addWidget(hidden);
    // Hidden explicitly, because showing the window would otherwise show this label with it. Its
    // text is missing from the expected lines.
    hidden->hide();
    auto* group = new QGroupBox(QStringLiteral("&Group"));
    group->setObjectName(QStringLiteral("m_pGroup"));
    auto* inner = new QVBoxLayout(group);
    auto* button = new QPushButton(QStringLiteral("&Add"));
    button->setObjectName(QStringLiteral("m_pAdd"));
    auto* menu = new QMenu(button);
    menu->addAction(QStringLiteral("Item"));
    menu->addSeparator();
    button->setMenu(menu);
    inner->addWidget(button);
    layout->addWidget(group);
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("m_pCombo"));
    combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    layout->addWidget(combo);
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("m_pEdit"));
    edit->setPlaceholderText(QStringLiteral("Hint"));
    // A typed value is data: only the placeholder "Hint" is expected, and a reading of "typed"
    // would fail the second loop.
    edit->setText(QStringLiteral("typed"));
    layout->addWidget(edit);
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("m_pTabs"));
    tabs->addTab(new QWidget, QStringLiteral("First"));
    layout->addWidget(tabs);
    // setModel() takes no ownership, so the model has to live until the texts are read; the item
    // set below does belong to the model.
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("Name")});
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Row")));
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("m_pTable"));
    table->setModel(&model);
    layout->addWidget(table);
    // The standard Ok button's caption belongs to the toolkit and must not be read; the button
    // added as "Ours" must.
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok);
    box->addButton(QStringLiteral("Ours"), QDialogButtonBox::ActionRole)->setObjectName(QStringLiteral("m_pOurs"));
    layout->addWidget(box);
    // The reader skips widgets that are not visible, so without this call nothing would be found.
    window.show();

    const QStringList found = Found(ReadVisibleTexts(&window));
    // The header line "1" is the model's default label for the first row, read from the vertical
    // header.
    const QStringList expected = {
        QStringLiteral("window title|QWidget#page|Title"),
        QStringLiteral("tool tip|QWidget#page/QLabel#m_pLabel|Tip"),
        QStringLiteral("label|QWidget#page/QLabel#m_pLabel|Bold"),
        QStringLiteral("tool tip|QWidget#page/QLabel#m_pCut|[~Main Stream(Event):~]"),
        QStringLiteral("tool tip|QWidget#page/QLabel#m_pCutOther|Schedule"),
        QString::fromUtf8("label|QWidget#page/QLabel#m_pCutOther|Record sch\u2026"),
        QStringLiteral("group box|QWidget#page/QGroupBox#m_pGroup|Group"),
        QStringLiteral("button|QWidget#page/QGroupBox#m_pGroup/QPushButton#m_pAdd|Add"),
        QStringLiteral("menu item|QWidget#page/QGroupBox#m_pGroup/QPushButton#m_pAdd|Item"),
        QStringLiteral("combo item|QWidget#page/QComboBox#m_pCombo|One"),
        QStringLiteral("combo item|QWidget#page/QComboBox#m_pCombo|Two"),
        QStringLiteral("placeholder|QWidget#page/QLineEdit#m_pEdit|Hint"),
        QStringLiteral("tab|QWidget#page/QTabWidget#m_pTabs/QTabBar|First"),
        QStringLiteral("header|QWidget#page/QTableView#m_pTable/QHeaderView|Name"),
        QStringLiteral("header|QWidget#page/QTableView#m_pTable/QHeaderView|1"),
        QStringLiteral("row|QWidget#page/QTableView#m_pTable|Row"),
        QStringLiteral("button|QWidget#page/QDialogButtonBox/QPushButton#m_pOurs|Ours"),
    };
    // The first loop finds missing texts and the second finds extra ones. Order is not compared.
    for (const QString& line : expected)
    {
        EXPECT_TRUE(found.contains(line)) << line.toStdString() << "\nfound:\n" << found.join("\n").toStdString();
    }
    for (const QString& line : found)
    {
        EXPECT_TRUE(expected.contains(line)) << "not expected: " << line.toStdString();
    }
}
}  // namespace
