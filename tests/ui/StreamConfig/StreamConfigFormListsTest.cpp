// The settings form's fixed choice lists: captions and codes as a table, the filler on a set-up
// form (translated captions through the view's context, tool tips, boxes it leaves alone), and
// the choice of an item by code.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QTranslator>

#include <memory>
#include <utility>
#include <vector>

#include "StreamConfigValueLists.h"
#include "ui_CStreamConfig.h"

namespace {
using StreamConfigLists::CValueList;

// One box as the test wants it. The items stand in display order, so the position in the vector is
// also the index in the box.
struct CExpectedList
{
    const char* control;
    bool translated;
    std::vector<std::pair<const char*, int>> items;  // code -1: no data
};

// Sixteen lists that do not depend on the language number. A code is not always the index: the
// interface types and OSD attributes start at 1, so "HDMI" has index 1 but code 2.
const std::vector<CExpectedList> kCommonLists = {
    {"m_pcomboBox_DrawMode", true, {{"Draw Privacy Zone", 0}, {"Draw OSD/Name/Text", 1}}},
    {"m_pcomboBox_InterfaceType", false, {{"VGA", 1}, {"HDMI", 2}, {"YPbPr", 3}, {"HD-SDI", 4}, {"OPT", 5}}},
    {"m_pcomboBox_RecordSchedule", true, {{"Custom", -1}}},
    {"m_pSnapshotScheCmb", true, {{"Custom", -1}}},
    {"m_pcomboBox_TimeFormat", true, {{"24 hour", 0}, {"12 hour", 1}}},
    {"m_pComboOSDFontSize", true, {{"small", 0}, {"middle", 1}, {"large", 2}}},
    {"m_pcomboBox_OSDAttrib",
     true,
     {{"Transparent,Flash", 1},
      {"Transparent,not Flash", 2},
      {"Flash,not Transparent", 3},
      {"not Transparent, not Flash", 4}}},
    {"m_pcomboBox_MotionSchedule", true, {{"Custom", -1}}},
    {"m_pcomboBox_CoverSchedule", true, {{"Custom", -1}}},
    {"m_pcomboBox_VideoLossSchedule", true, {{"Custom", -1}}},
    {"m_pcomboBox_PTZ_bps",
     false,
     {{"50", 0},
      {"75", 1},
      {"110", 2},
      {"150", 3},
      {"300", 4},
      {"600", 5},
      {"1200", 6},
      {"2400", 7},
      {"4800", 8},
      {"9600", 9},
      {"19200", 10},
      {"38400", 11},
      {"57600", 12},
      {"76800", 13},
      {"115.2K", 14}}},
    {"m_pcomboBox_PTZ_Databits", false, {{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}}},
    {"m_pcomboBox_PTZ_Stopbits", false, {{"1", 0}, {"2", 1}}},
    {"m_pcomboBox_PTZ_Parity", true, {{"None", 0}, {"Odd", 1}, {"Even", 2}}},
    {"m_pcomboBox_PTZ_Flowcontrol", true, {{"None", 0}, {"Software", 1}, {"Hardware", 2}}},
    {"m_pcomboBox_Connection_Stream", true, {{"Main Stream", 0}, {"Sub Stream", 1}}},
};

// The codes have a gap: the third item has index 2 and code 4. Code that took the index for the
// code would read or store another format.
const CExpectedList kShortDates = {
    "m_pcomboBox_DateFormat", true, {{"YYYY-MM-DD", 0}, {"MM-DD-YYYY", 1}, {"DD-MM-YYYY", 4}}};
const CExpectedList kLongDates = {
    "m_pcomboBox_DateFormat",
    true,
    {{"YYYY-MM-DD", 0}, {"MM-DD-YYYY", 1}, {"YYYY MM DD", 2}, {"MM DD YYYY", 3}, {"DD-MM-YYYY", 4}, {"DD MM YYYY", 5}}};

// Language number 0 gets the three short date formats, and any other number gets the six long
// ones. Either way the result is 17 lists: the 16 common ones plus the date box.
std::vector<CExpectedList> Expected(int languageNo)
{
    std::vector<CExpectedList> lists = kCommonLists;
    lists.push_back(languageNo == 0 ? kShortDates : kLongDates);
    return lists;
}

// Marks every text of the view's context, so a translated caption is told from one as written.
class CMarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String(StreamConfigLists::kContext))
        {
            // A null string tells Qt that this translator has no entry, so texts of other contexts
            // stay as they are. An empty but non-null string would count as a translation.
            return QString();
        }
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
    // No file is loaded, so the base class would report itself empty, and installTranslator would
    // return false without announcing a language change.
    bool isEmpty() const override { return false; }
};

class StreamConfigFormLists : public testing::Test
{
protected:
    // Some tests call this again for a fresh form. Assigning the new frame deletes the old one
    // with its widgets, so the pointers in m_ui dangle until setupUi has refilled them. Widget
    // pointers taken earlier must not be used afterwards.
    void SetUp() override
    {
        m_frame = std::make_unique<QFrame>();
        m_ui.setupUi(m_frame.get());
    }

    QComboBox* Box(const char* name) const { return m_frame->findChild<QComboBox*>(QLatin1String(name)); }

    std::unique_ptr<QFrame> m_frame;
    KestrelUiForMac::Ui_CStreamConfigClass m_ui;
};

TEST_F(StreamConfigFormLists, TableHoldsEveryListWithItsCodes)
{
    for (int languageNo : {0, 1, 2})
    {
        SCOPED_TRACE(languageNo);
        const std::vector<CExpectedList> expected = Expected(languageNo);
        const QVector<CValueList> lists = StreamConfigLists::FixedValueLists(languageNo);
        // The count catches a list too many in the table, which the lookups by name below would
        // not notice.
        ASSERT_EQ(size_t(lists.size()), expected.size());
        for (const CExpectedList& want : expected)
        {
            SCOPED_TRACE(want.control);
            const CValueList list = StreamConfigLists::FixedValueList(QLatin1String(want.control), languageNo);
            ASSERT_EQ(size_t(list.items.size()), want.items.size());
            EXPECT_EQ(list.translated, want.translated);
            for (size_t i = 0; i < want.items.size(); ++i)
            {
                EXPECT_STREQ(list.items[int(i)].text, want.items[i].first);
                // Code 0 is a real code, so the border lies at 0 and only -1 stands for an item
                // without data.
                EXPECT_EQ(list.items[int(i)].hasCode, want.items[i].second >= 0);
                if (want.items[i].second >= 0)
                {
                    EXPECT_EQ(list.items[int(i)].code, want.items[i].second);
                }
            }
        }
    }
    // A control without a fixed list gives a list with no items. The protocol box is such a
    // control.
    EXPECT_TRUE(StreamConfigLists::FixedValueList(QStringLiteral("m_pcomboBox_PTZ_Protocol"), 0).items.isEmpty());
}

TEST_F(StreamConfigFormLists, FillerPutsItemsCodesAndToolTipsIntoTheForm)
{
    CMarkingTranslator marks;
    // The translator lives on the stack. If an ASSERT leaves the test early, the destructor of
    // QTranslator takes it out of the application.
    QCoreApplication::installTranslator(&marks);
    for (int languageNo : {0, 2})
    {
        SCOPED_TRACE(languageNo);
        // Each language number starts on a form of its own, so nothing left by the first round can
        // make the second one pass.
        SetUp();
        const std::vector<CExpectedList> expected = Expected(languageNo);
        EXPECT_EQ(StreamConfigLists::FillValueLists(m_ui, languageNo), int(expected.size()));
        for (const CExpectedList& want : expected)
        {
            SCOPED_TRACE(want.control);
            QComboBox* box = Box(want.control);
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(size_t(box->count()), want.items.size());
            EXPECT_EQ(box->currentIndex(), 0);
            for (int i = 0; i < box->count(); ++i)
            {
                const QString source = QString::fromUtf8(want.items[size_t(i)].first);
                const QString caption = want.translated ? QStringLiteral("<") + source + QStringLiteral(">") : source;
                EXPECT_EQ(box->itemText(i), caption);
                const int code = want.items[size_t(i)].second;
                // An item without a code must hold no value at all. A stored 0 would look like a
                // real code to anyone reading the box.
                EXPECT_EQ(box->itemData(i, Qt::UserRole), code >= 0 ? QVariant(code) : QVariant());
                // The OSD attribute box is the one list here with a tool tip on each item, equal
                // to the translated caption. On the others the item tip must be empty.
                const bool itemTip = QLatin1String(want.control) == QLatin1String("m_pcomboBox_OSDAttrib");
                EXPECT_EQ(box->itemData(i, Qt::ToolTipRole).toString(), itemTip ? caption : QString());
            }
            if (want.items.size() == 1)  // the schedule placeholders
            {
                EXPECT_EQ(box->toolTip(), QStringLiteral("<Custom>"));
            }
        }
        // Lists the pages fill from the device stay empty.
        for (QComboBox* left : std::initializer_list<QComboBox*>{
                 m_ui.m_pcomboBox_PTZ_Protocol, m_ui.m_pcomboBox_Connection_Protocal, m_ui.m_pSMSCBox,
                 m_ui.m_pcomboBox_Mainstream, m_ui.m_pcomboBox_Substream, m_ui.m_pcomboBox_Eventstream,
                 m_ui.m_pcomboBox_AudioEncType, m_ui.m_pcomboBox_AudioInputType, m_ui.m_pVideoEffectModeCmb})
        {
            EXPECT_EQ(left->count(), 0) << left->objectName().toStdString();
        }
    }
    // The marks go before the next fill, so the last line can expect "None" and not "<None>".
    QCoreApplication::removeTranslator(&marks);
    // Filling again starts from an empty box.
    EXPECT_EQ(StreamConfigLists::FillValueLists(m_ui, 0), int(Expected(0).size()));
    // The box already held 15 speeds from the loop, so appending without clearing would give 30.
    EXPECT_EQ(m_ui.m_pcomboBox_PTZ_bps->count(), 15);
    EXPECT_EQ(m_ui.m_pcomboBox_PTZ_Parity->itemText(0), QStringLiteral("None"));
}

TEST_F(StreamConfigFormLists, ItemsAreChosenByCode)
{
    struct Row
    {
        const char* control;
        int languageNo;
        int code;
        bool found;
        const char* shown;  // the current text afterwards
    };
    // The code is neither caption nor index. Code 9 picks "9600", while 9600 finds nothing and
    // leaves "50". Date code 2 is missing for language 0, although an item with index 2 exists
    // there. The "Custom" item has no data, which QVariant would convert to 0, so asking for 0
    // must not find it.
    const Row rows[] = {
        {"m_pcomboBox_PTZ_bps", 0, 14, true, "115.2K"},
        {"m_pcomboBox_PTZ_bps", 0, 9, true, "9600"},
        {"m_pcomboBox_PTZ_bps", 0, 9600, false, "50"},
        {"m_pcomboBox_PTZ_bps", 0, -1, false, "50"},
        {"m_pcomboBox_PTZ_Databits", 0, 3, true, "8"},
        {"m_pcomboBox_DateFormat", 0, 4, true, "DD-MM-YYYY"},
        {"m_pcomboBox_DateFormat", 0, 2, false, "YYYY-MM-DD"},
        {"m_pcomboBox_DateFormat", 2, 2, true, "YYYY MM DD"},
        {"m_pcomboBox_OSDAttrib", 0, 0, false, "Transparent,Flash"},
        {"m_pcomboBox_OSDAttrib", 0, 4, true, "not Transparent, not Flash"},
        {"m_pcomboBox_InterfaceType", 0, 0, false, "VGA"},
        {"m_pcomboBox_MotionSchedule", 0, 0, false, "Custom"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.control << " " << row.code);
        // A fresh form puts each box on its first item, which is what a row with found == false
        // expects to see unchanged.
        SetUp();
        StreamConfigLists::FillValueLists(m_ui, row.languageNo);
        QComboBox* box = Box(row.control);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(StreamConfigLists::SelectByCode(box, row.code), row.found);
        EXPECT_EQ(box->currentText(), QLatin1String(row.shown));
        if (row.found)
        {
            // No row uses -7, so getting the row's code back shows that it was read from the item
            // and is not the fallback.
            EXPECT_EQ(StreamConfigLists::CurrentCode(box, -7), row.code);
        }
    }
}

// Without a current item, or on an item without a code, the value read stands.
TEST_F(StreamConfigFormLists, CurrentCodeKeepsTheValueWithoutACurrentItem)
{
    EXPECT_EQ(StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_PTZ_bps, 9), 9);  // empty box
    EXPECT_EQ(StreamConfigLists::CurrentCode(nullptr, 9), 9);
    EXPECT_FALSE(StreamConfigLists::SelectByCode(nullptr, 0));
    StreamConfigLists::FillValueLists(m_ui, 0);
    // After filling, the first item is current and its code 0 wins over the fallback 9. A code of
    // 0 must not be mistaken for "nothing chosen".
    EXPECT_EQ(StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_PTZ_bps, 9), 0);
    m_ui.m_pcomboBox_PTZ_bps->setCurrentIndex(-1);
    EXPECT_EQ(StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_PTZ_bps, 9), 9);
    // This box does have a current item, "Custom", but the item carries no code, so the fallback 5
    // comes back.
    EXPECT_EQ(StreamConfigLists::CurrentCode(m_ui.m_pcomboBox_CoverSchedule, 5), 5);
}
}  // namespace
