/*
 * Checks a combo box that gets its paths from a file dialog, using a function in place of the
 * dialog. A test prepares reply, opens the box by a call, a click or a key, then reads the box's
 * text and the recorded request. The tests cover how the file mode shapes a chosen path, where the
 * dialog starts and which inputs open it. The last test is about another combo box, which emits a
 * signal where a list would open.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "PathComboBox.h"
#include "TableTestSupport.h"

namespace {
// Answers every file dialog with the next prepared reply and records what was asked.
class PathComboTest : public TableTest::WidgetTest
{
protected:
    void SetUp() override
    {
        // The function is set on the class and so serves the boxes a test builds. It captures this
        // and reads reply at the moment of the call, which lets a test change the answer between
        // two openings.
        CPathComboBox::SetFileDialogFunction([this](const CPathComboBox::FileDialogRequest& request) {
            requests.push_back(request);
            return reply;
        });
    }

    // Needs at least one recorded request, as back() on an empty vector is undefined.
    CPathComboBox::FileDialogRequest LastRequest() const { return requests.back(); }

    QStringList reply;
    std::vector<CPathComboBox::FileDialogRequest> requests;
};
}  // namespace

TEST_F(PathComboTest, SavedNamesGetTheFilterExtension)
{
    struct Case
    {
        const char* name;
        const char* filter;
        const char* chosen;
        const char* path;
    };
    // The extension is added unless the name already ends in it with the same letter case: ".XML"
    // does not count as ".xml", so "/logs/backup.XML" becomes "/logs/backup.XML.xml". Of several
    // patterns the first one decides, so "*.png *.jpg" gives ".png".
    const Case cases[] = {
        {"extension_added", "XML(*.xml)", "/logs/backup", "/logs/backup.xml"},
        {"extension_kept", "XML(*.xml)", "/logs/backup.xml", "/logs/backup.xml"},
        {"letter_case_counts", "XML(*.xml)", "/logs/backup.XML", "/logs/backup.XML.xml"},
        {"first_pattern_of_several", "Pictures (*.png *.jpg)", "/p/shot", "/p/shot.png"},
        {"empty_filter_adds_nothing", "", "/logs/backup", "/logs/backup"},
    };
    for (const Case& c : cases)
    {
        // A new box for each case keeps earlier paths out, so one chosen file must give a count of
        // exactly 1.
        CPathComboBox box;
        box.SetFileMode(QFileDialog::AnyFile);
        box.SetFilter(QString::fromLatin1(c.filter));
        box.SetPathTitle(QStringLiteral("Save"));
        reply = {QString::fromLatin1(c.chosen)};
        box.showPopup();
        EXPECT_EQ(box.currentText(), QString::fromLatin1(c.path)) << c.name;
        EXPECT_EQ(box.toolTip(), QString::fromLatin1(c.path)) << c.name;
        EXPECT_EQ(box.count(), 1) << c.name;
        EXPECT_EQ(LastRequest().mode, QFileDialog::AnyFile);
        EXPECT_EQ(LastRequest().title, QStringLiteral("Save"));
        EXPECT_EQ(LastRequest().filter, QString::fromLatin1(c.filter));
        EXPECT_EQ(LastRequest().parent, &box);
    }
    EXPECT_EQ(CPathComboBox::DefaultExtension(QStringLiteral("XML(*.xml)")), QStringLiteral(".xml"));
    // The pattern "*" names no extension, so the result is empty and a saved name would stay as
    // chosen.
    EXPECT_EQ(CPathComboBox::DefaultExtension(QStringLiteral("All (*)")), QString());
}

TEST_F(PathComboTest, FoldersEndInASlashUnderTheDefaultTitle)
{
    CPathComboBox box;
    box.SetFileMode(QFileDialog::Directory);
    // The filter is set on purpose: in directory mode its ".xml" must not be added to the folder.
    box.SetFilter(QStringLiteral("XML(*.xml)"));
    reply = {QStringLiteral("/data/records")};
    box.showPopup();
    EXPECT_EQ(box.currentText(), QStringLiteral("/data/records/"));
    EXPECT_EQ(LastRequest().title, QStringLiteral("Select Directory"));
    EXPECT_EQ(box.GetPathTitle(), QStringLiteral("Select Directory"));
    EXPECT_TRUE(LastRequest().options.testFlag(QFileDialog::ShowDirsOnly));
    // This folder already ends in a slash and must not get a second one.
    reply = {QStringLiteral("/data/")};
    box.showPopup();
    EXPECT_EQ(box.currentText(), QStringLiteral("/data/"));
}

TEST_F(PathComboTest, CancelKeepsThePathAndTheDialogStartsAtIt)
{
    CPathComboBox box;
    box.SetFileMode(QFileDialog::ExistingFile);
    box.SetDirectory(QStringLiteral("/start"));
    reply = {QStringLiteral("/maps/floor.png")};
    box.showPopup();
    // The set directory is used while no path has been chosen; afterwards the dialog starts at the
    // current path.
    EXPECT_EQ(LastRequest().directory, QStringLiteral("/start"));
    EXPECT_EQ(box.currentText(), QStringLiteral("/maps/floor.png"));

    // An empty reply stands for a cancelled dialog.
    reply.clear();
    box.showPopup();
    EXPECT_EQ(LastRequest().directory, QStringLiteral("/maps/floor.png"));
    EXPECT_EQ(box.currentText(), QStringLiteral("/maps/floor.png"));
    EXPECT_EQ(box.toolTip(), QStringLiteral("/maps/floor.png"));

    // The modes treat a reply differently, so cancel is tried in each: no extension, slash or
    // emptied item list may result.
    for (QFileDialog::FileMode mode : {QFileDialog::AnyFile, QFileDialog::Directory, QFileDialog::ExistingFiles})
    {
        box.SetFileMode(mode);
        box.showPopup();
        EXPECT_EQ(box.currentText(), QStringLiteral("/maps/floor.png")) << int(mode);
    }
}

TEST_F(PathComboTest, SeveralFilesBecomeTheItemsInOrder)
{
    CPathComboBox box;
    box.SetFileMode(QFileDialog::ExistingFiles);
    box.addItem(QStringLiteral("old"));
    box.SetFileMode(QFileDialog::ExistingFiles);
    // Fixes the tool tip before the dialog opens, because the last check compares against it.
    ASSERT_EQ(box.toolTip(), QStringLiteral("old"));
    reply = {QStringLiteral("/a.xml"), QStringLiteral("/b.xml")};
    box.showPopup();
    // The chosen files replace the items: "old" is gone, otherwise the count would be 3.
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(0), QStringLiteral("/a.xml"));
    EXPECT_EQ(box.itemText(1), QStringLiteral("/b.xml"));
    EXPECT_EQ(box.toolTip(), QStringLiteral("old")) << "the tool tip is not changed";
}

TEST_F(PathComboTest, OnlyTheArrowEndOpensTheDialog)
{
    CPathComboBox box;
    box.SetFileMode(QFileDialog::ExistingFile);
    box.resize(200, 24);
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    // Tests both sides of the border in a box 200 wide: x 176 does nothing and x 177 opens the
    // dialog, so the last 23 pixels count as the arrow end.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(200 - 24, 12));
    EXPECT_TRUE(requests.empty());
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(200 - 23, 12));
    EXPECT_EQ(requests.size(), 1U);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(requests.size(), 2U) << "space opens a box that cannot be typed in";

    // In an editable box the space key no longer opens the dialog, and the text stays "/x"; F4
    // still opens it.
    box.setEditable(true);
    box.lineEdit()->setText(QStringLiteral("/x"));
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(requests.size(), 2U);
    EXPECT_EQ(box.lineEdit()->text(), QStringLiteral("/x"));
    QTest::keyClick(&box, Qt::Key_F4);
    EXPECT_EQ(requests.size(), 3U);
}

TEST(ScheduleComboBox, EveryAttemptToOpenEmitsOnce)
{
    CScheduleComBoBox box;
    box.addItems({QStringLiteral("All day"), QStringLiteral("Weekdays")});
    box.show();
    QSignalSpy shown(&box, &CScheduleComBoBox::ShowDialog);
    // Opens once by call and once by key, so two signals in all show that neither way emits twice.
    // The list itself stays hidden.
    box.showPopup();
    QTest::keyClick(&box, Qt::Key_F4);
    EXPECT_EQ(shown.count(), 2);
    EXPECT_FALSE(box.view()->isVisible());
    box.hide();
}
