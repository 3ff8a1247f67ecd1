// The Display page against the emulator: the date formats a camera offers, the date controls, the
// save of name, date, text lines and privacy masks (read back through a login of the test's own,
// positions doubled from the pane), an unreadable or refused text block, and "Copy to".
//
// What the user drew is put straight into the pane's public drawing data, as the pane's mouse
// handling leaves it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include <QFontMetrics>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CutTextCheck.h"
#include "ErrorInfoMgr.h"
#include "NextModal.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"
#include "StreamCfgCopy.h"
#include "StreamConfig.h"
#include "StreamConfigCutTexts.h"
#include "StreamConfigDrawingRules.h"
#include "StreamConfigRules.h"
#include "StreamConfigTestSupport.h"
#include "StreamConfigValueLists.h"
#include "StreamPreviewWnd.h"
#include "TableView.h"
#include "TextConvert.h"
#include "VideoOverlay.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace StreamConfigTest {
namespace {
// Serves twice: the emulator refuses a command with this code, and the expected message looks up
// its text by the same code.
constexpr uint32_t kSdkError = 17;
const std::string kYard = "IPC-Yard-PTZ";
const std::string kGate = "IPC-Gate";
const std::string kLobby = "DVR-Lobby";
// Gate's picture capability lists the day-first formats only; Lobby's gives none.
const char* const kDayFirstDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><VideoPicAbility version=\"2.0\"><channelNO>1</channelNO>"
    "<OSD><OSDType opt=\"xx-xx-xxxxDMY,xxDxxMxxxxY\"/></OSD><VideoLoss/></VideoPicAbility>";

// The tests edit the form's widgets and the pane's rectangles, save through the page's button, and
// then judge the result by what the device returns to a separate login, not by the page's own
// copies.
class DisplayPageTest : public CStreamConfigTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        // Only Gate and Lobby get a picture capability of their own here; Yard keeps what the
        // emulator's configuration gives it.
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == kGate)
                {
                    device.abilityDocuments["VideoPicAbility"] = kDayFirstDocument;
                }
                if (device.name == kLobby)
                {
                    device.abilityDocuments["VideoPicAbility"] = "";
                }
            }
        };
        return options;
    }

    void OpenDisplay(const std::string& device)
    {
        // A failed ASSERT leaves this helper but not the test that called it. The frames are
        // placed last, from the working copies of the camera now shown, which also throws away
        // rectangles left from an earlier step.
        ASSERT_TRUE(Show(Camera(device)));
        ClickPage(PageDisplay);
        ASSERT_EQ(View()->CurrentPage(), PageDisplay);
        PlaceDrawingAsRead();
    }
    // The pane's frames and masks where the blocks put them (the drawing set-up's conversion).
    void PlaceDrawingAsRead()
    {
        CStreamPreviewWnd* pane = View()->PreviewWnd();
        const _tagOSDParameters& osd = View()->OsdWorkingCopy();
        const NET_KX_SHOWSTRING_V30& lines = View()->ShowStringWorkingCopy();
        for (int i = 0; i < NET_KX_MAX_STRINGNUM_V30; ++i)
        {
            // The pane holds the text lines' frames in the slots with the lines' own numbers, the
            // camera name in slot 8 and the date in slot 9. Edits made straight to m_osdRects have
            // to follow this numbering.
            const NET_KX_SHOWSTRINGINFO& line = lines.struStringInfo[i];
            pane->m_osdRects[i] = Frame(line.wShowStringTopLeftX, line.wShowStringTopLeftY);
        }
        pane->m_osdRects[8] = Frame(osd.wShowNameTopLeftX, osd.wShowNameTopLeftY);
        pane->m_osdRects[9] = Frame(osd.wOSDTopLeftX, osd.wOSDTopLeftY);
        for (int i = 0; i < 4; ++i)
        {
            pane->m_areaRects[i] = PaneRectOfDeviceArea(PrivacyArea(View()->PrivacyWorkingCopy(), i));
        }
    }
    // Just the corner comes from the device. The size of 60 by 16 is fixed here, which is enough
    // because a save stores no size for a text frame.
    static QRect Frame(uint16_t x, uint16_t y) { return QRect(PanePointOfDevicePoint({x, y}), QSize(60, 16)); }

    int ChannelOf(const std::string& device) { return Camera(device)->GetChannel()->GetChannelNo(); }
    // A read that fails is recorded by EXPECT and the zeroed structure is returned, so the test
    // goes on and may report further differences that follow from the failed read.
    _tagOSDParameters StoredOsd(const std::string& device)
    {
        _tagOSDParameters osd{};
        EXPECT_EQ(CStreamCfgBusiness::GetOSDParameters(OwnLogin(device), ChannelOf(device), &osd), 0);
        return osd;
    }
    NET_KX_SHOWSTRING_V30 StoredLines(const std::string& device)
    {
        NET_KX_SHOWSTRING_V30 lines{};
        EXPECT_EQ(CStreamCfgBusiness::GetShowString(OwnLogin(device), ChannelOf(device), &lines), 0);
        return lines;
    }
    _tagPrivacyParameters StoredPrivacy(const std::string& device)
    {
        _tagPrivacyParameters privacy{};
        EXPECT_EQ(CStreamCfgBusiness::GetPrivacyParameters(OwnLogin(device), ChannelOf(device), &privacy), 0);
        return privacy;
    }
    void Save()
    {
        // Counted before the click, so that messages from earlier steps do not end the wait.
        const int told = Told().size();
        View()->Form().m_pbtnDisplaySave->click();
        // A good save shows a notice and a failed one tells a message. Waiting for either lets the
        // tests of refused blocks use this helper too; which of the two came is checked by the
        // caller.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Told().size() > told || Notice() == "Save successful."; }, 10000));
    }
    std::vector<int> LogTypesOf(const std::string& device)
    {
        std::vector<int> types;
        // The log rows are settled before they are read, since the tests compare the whole list
        // and a row still on its way would be missing from it.
        EXPECT_TRUE(m_core.SettleLogs());
        for (const tagOperationLog& row : m_core.OperationRows())
        {
            // Rows of other cameras and other log types are dropped and the order is kept, so a
            // block logged twice or out of order fails the comparison.
            if (row.StreamLSH == Camera(device)->GetLSH() && row.LogType >= 602 && row.LogType <= 604)
            {
                types.push_back(row.LogType);
            }
        }
        return types;
    }
    // Whether leaving the page asks about unsaved changes (answered with Cancel, which restores).
    bool LeavingAsks()
    {
        AnswerQuestions(0);
        // Questions from earlier steps are dropped, so a non-empty list means that this page
        // change asked. Without a question the page really changes, which is why tests that go on
        // editing open Display again first.
        m_questions.clear();
        ClickPage(PagePicture);
        return !Questions().isEmpty();
    }
    CTableView* Table() { return View()->Form().m_ptableWidgetString; }
    // Sets the text and its tick but not the frame on the pane; a test that needs a certain
    // position sets m_osdRects itself.
    void SetLine(int row, const QString& text, bool shown)
    {
        Table()->SetText(row, 0, text);
        Table()->SetCheckState(row, 0, shown);
    }
};

// Reads the device codes behind the items in the order shown. The codes need not match the item
// index: on Gate, item 0 carries code 4.
std::vector<int> ItemCodes(const QComboBox* box)
{
    std::vector<int> codes;
    for (int i = 0; i < box->count(); ++i)
    {
        codes.push_back(box->itemData(i).toInt());
    }
    return codes;
}

TEST_F(DisplayPageTest, DateFormatsFollowTheCameraCapability)
{
    // Yard's device shows format 2, which Gate's list does not have.
    for (const std::string& device : {kGate, kYard})
    {
        // The block is read, changed in one field and written back, so the camera's other settings
        // stay as they were.
        _tagOSDParameters osd = StoredOsd(device);
        osd.byOSDType = 2;
        ASSERT_EQ(CStreamCfgBusiness::SetOSDParameters(OwnLogin(device), ChannelOf(device), &osd, true), 0);
    }
    struct Row
    {
        const std::string device;
        std::vector<int> codes;
        int current;
        uint8_t deviceCopy;
    };
    // Taken before this test opens a camera. Lobby has to come back to this list after Gate and
    // Yard have put their own formats in the box.
    const std::vector<int> defaults = ItemCodes(View()->Form().m_pcomboBox_DateFormat);
    // Gate stores 2 but offers 4 and 5, so the box shows 4 while the device copy falls to 0. Yard
    // offers 2, and both show it. Gate comes a second time to prove that the list narrows again
    // after the default one.
    const Row rows[] = {
        {kGate, {4, 5}, 4, 0},
        {kYard, {0, 1, 2, 3, 4, 5}, 2, 2},
        {kLobby, defaults, 0, 0},
        {kGate, {4, 5}, 4, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.device);
        OpenDisplay(row.device);
        const QComboBox* box = View()->Form().m_pcomboBox_DateFormat;
        EXPECT_EQ(ItemCodes(box), row.codes);
        EXPECT_EQ(box->currentData().toInt(), row.current);
        EXPECT_EQ(View()->OsdDeviceCopy().byOSDType, row.deviceCopy);
        if (row.device == kGate)
        {
            EXPECT_EQ(box->itemText(0), "DD-MM-YYYY");
            EXPECT_EQ(box->itemText(1), "DD MM YYYY");
        }
        // The format shown differs from the device copy's 0 on Gate: leaving asks.
        EXPECT_EQ(LeavingAsks(), row.device == kGate);
    }
}

TEST_F(DisplayPageTest, TheDateControlsFollowDisplayDate)
{
    OpenDisplay(kLobby);
    auto& form = View()->Form();
    const std::vector<QWidget*> dateControls = {form.label_18, form.label_32, form.m_pcheckBox_DisplayWeek,
                                                form.m_pcomboBox_DateFormat, form.m_pcomboBox_TimeFormat};
    // The first round below sets the box to the state it already has. QCheckBox sends no toggled
    // signal for that, so that round checks the state left by opening the page, and the later
    // rounds check the reaction to a change.
    ASSERT_TRUE(form.m_pcheckBox_DisplayDate->isChecked()) << "the device shows the date";
    for (const bool ticked : {true, false, true, false})
    {
        form.m_pcheckBox_DisplayDate->setChecked(ticked);
        for (QWidget* control : dateControls)
        {
            EXPECT_EQ(control->isEnabled(), ticked) << control->objectName().toStdString();
        }
    }
    // The last round left the date unticked; the name's own box must not be disabled with the date
    // controls.
    EXPECT_TRUE(form.m_pcheckBox_DisplayName->isEnabled());
}

TEST_F(DisplayPageTest, NothingIsCutAtTheViewSize)
{
    // The longest choices of the page's combo boxes and a full text line shown.
    OpenDisplay(kYard);
    auto& form = View()->Form();
    ASSERT_TRUE(StreamConfigLists::SelectByCode(form.m_pcomboBox_OSDAttrib, 4));
    ASSERT_TRUE(StreamConfigLists::SelectByCode(form.m_pcomboBox_DateFormat, 1));
    // W is one byte in the device code page, so 44 of them fill the field completely, and as a
    // wide letter it makes the line long on screen.
    SetLine(5, QString(44, QLatin1Char('W')), true);
    KestrelUiTest::ExpectNoCutTexts(View(), StreamConfigCutTexts::kFixedTooSmall);
}

TEST_F(DisplayPageTest, SaveWritesWhatWasEditedAndDrawnWithPositionsDoubled)
{
    OpenDisplay(kLobby);
    EXPECT_FALSE(LeavingAsks()) << "nothing edited";
    // The check before this one left the page without a question, so Display is opened again and
    // its frames placed anew.
    OpenDisplay(kLobby);
    auto& form = View()->Form();
    CStreamPreviewWnd* pane = View()->PreviewWnd();
    form.m_lineEdit_CameraName->setText("Lobby East");
    form.m_pcheckBox_DisplayName->setChecked(true);
    form.m_pcheckBox_DisplayWeek->setChecked(false);
    ASSERT_TRUE(StreamConfigLists::SelectByCode(form.m_pcomboBox_TimeFormat, 1));
    ASSERT_TRUE(StreamConfigLists::SelectByCode(form.m_pcomboBox_OSDAttrib, 3));
    form.m_pcheckBox_Tampering->setChecked(true);
    SetLine(2, "Second line", true);
    // Drawn and dragged on the pane.
    pane->m_osdRects[8].moveTopLeft({50, 28});
    pane->m_osdRects[9].moveTopLeft({151, 10});
    pane->m_osdRects[2] = QRect(60, 100, 80, 16);
    pane->m_areaRects[0].setCoords(10, 20, 60, 90);
    // This mask runs to 352, 288. The distances from its first corner are 52 and 88, so the device
    // gets position 600, 400 and size 104, 176.
    pane->m_areaRects[1].setCoords(300, 200, 352, 288);
    Save();
    EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();

    const _tagOSDParameters osd = StoredOsd(kLobby);
    EXPECT_EQ(qKestrel::ConvertToUnicode(reinterpret_cast<const char*>(osd.sChanName), 32, true), "Lobby East");
    EXPECT_EQ(osd.dwShowChanName, 1);
    EXPECT_EQ(osd.wShowNameTopLeftX, 100);
    EXPECT_EQ(osd.wShowNameTopLeftY, 56);
    EXPECT_EQ(osd.dwShowOsd, 1);
    EXPECT_EQ(osd.wOSDTopLeftX, 302);
    EXPECT_EQ(osd.wOSDTopLeftY, 20);
    EXPECT_EQ(osd.byDispWeek, 0);
    EXPECT_EQ(osd.byHourOSDType, 1);
    EXPECT_EQ(osd.byOSDAttrib, 3);
    const NET_KX_SHOWSTRINGINFO& line = StoredLines(kLobby).struStringInfo[2];
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(line.sString)), "Second line");
    // The length is counted without a terminator: "Second line" has 11 bytes.
    EXPECT_EQ(line.wStringSize, 11);
    EXPECT_EQ(line.wShowString, 1);
    EXPECT_EQ(line.wShowStringTopLeftX, 120);
    EXPECT_EQ(line.wShowStringTopLeftY, 200);
    const _tagPrivacyParameters privacy = StoredPrivacy(kLobby);
    EXPECT_EQ(privacy.dwEnableHide, 1);
    // Masks 2 and 3 were not drawn and must be stored as zeros.
    const uint16_t masks[4][4] = {{20, 40, 100, 140}, {600, 400, 104, 176}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    EXPECT_EQ(std::memcmp(privacy.struShelter, masks, sizeof masks), 0);
    // All three blocks were changed, so each logs once, in the order display, text, privacy.
    EXPECT_EQ(LogTypesOf(kLobby), (std::vector<int>{602, 603, 604}));

    // Another camera and back: the saved settings show, and nothing counts as changed.
    AnswerQuestions(0);
    // Showing Gate in between makes the form fill again for Lobby, so the checks below do not just
    // see the values typed before.
    ASSERT_TRUE(Show(Camera(kGate)));
    OpenDisplay(kLobby);
    EXPECT_EQ(form.m_lineEdit_CameraName->text(), "Lobby East");
    EXPECT_FALSE(form.m_pcheckBox_DisplayWeek->isChecked());
    EXPECT_TRUE(form.m_pcheckBox_Tampering->isChecked());
    EXPECT_EQ(Table()->GetText(2, 0), "Second line");
    EXPECT_FALSE(LeavingAsks());
}

TEST_F(DisplayPageTest, TextLinesAsTheDeviceStoresThem)
{
    const QString han = QString::fromUtf8("\xe6\xa0\x87");
    // A device text that looks like markup is shown as it is.
    NET_KX_SHOWSTRING_V30 lines = StoredLines(kGate);
    // Stored as a hidden line of eight bytes, written through the test's own login before the page
    // reads the block.
    lines.struStringInfo[2] = {0, 8, 0, 0, {'<', 'b', '>', 'x', '<', '/', 'b', '>'}};
    ASSERT_EQ(CStreamCfgBusiness::SetShowString(OwnLogin(kGate), ChannelOf(kGate), &lines), 0);
    OpenDisplay(kGate);
    ASSERT_EQ(Table()->GetText(0, 0), "Kestrel demo");
    ASSERT_TRUE(Table()->isEnabled());
    EXPECT_EQ(Table()->GetText(2, 0), "<b>x</b>");
    // Qt shows a tooltip that looks like markup as rich text, so the text is escaped and wrapped
    // in a qt tag. Unescaped, the user would see a bold x instead of the stored characters.
    EXPECT_EQ(Table()->GetUserDefineData(2, 0, Qt::ToolTipRole).toString(), "<qt>&lt;b&gt;x&lt;/b&gt;</qt>");
    // Line 0 emptied, line 1 a double-byte text one byte too long for its field.
    SetLine(0, QString(), true);
    // One byte and 22 characters of two bytes make 45, one more than the field holds.
    SetLine(1, "A" + han.repeated(22), true);
    View()->PreviewWnd()->m_osdRects[1] = QRect(8, 8, 60, 16);
    Save();
    EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();
    const NET_KX_SHOWSTRING_V30 stored = StoredLines(kGate);
    const NET_KX_SHOWSTRINGINFO& emptied = stored.struStringInfo[0];
    EXPECT_EQ(emptied.wStringSize, 0);
    EXPECT_EQ(emptied.wShowStringTopLeftX, 0);
    EXPECT_EQ(emptied.wShowStringTopLeftY, 0);
    // The pane has to follow the saved entry; a frame left at its old place would no longer agree
    // with the stored 0, 0.
    EXPECT_EQ(View()->PreviewWnd()->m_osdRects[0].topLeft(), QPoint(0, 0)) << "its frame went to the corner";
    const NET_KX_SHOWSTRINGINFO& cut = stored.struStringInfo[1];
    EXPECT_EQ(cut.wStringSize, 43);
    // The 22nd character did not fit whole, so 43 bytes are used and the last byte of the field is
    // zero instead of half a character.
    EXPECT_EQ(cut.sString[43], 0);
    EXPECT_EQ(qKestrel::ConvertToUnicode(reinterpret_cast<const char*>(cut.sString), 44, true), "A" + han.repeated(21));
    EXPECT_EQ(cut.wShowStringTopLeftX, 16);
}

TEST_F(DisplayPageTest, AnUnreadTextBlockIsNeitherEditableNorWritten)
{
    // Set before the page opens, because opening it is what reads the text block.
    m_core.Sim().Find(kYard)->SetRefuseConfig(NET_KX_GET_SHOWSTRING_V30, kSdkError);
    CountCommands(kYard);
    OpenDisplay(kYard);
    EXPECT_FALSE(Table()->isEnabled());
    // A disabled table still takes changes made by code, so the text really differs and the page
    // has to leave it out because the block was not read.
    SetLine(0, "typed anyway", true);
    EXPECT_FALSE(LeavingAsks()) << "the text block never counts";
    // Leaving the page worked without a question, so it is opened again before the edit that is to
    // be saved.
    OpenDisplay(kYard);
    // Gives the save a change that counts, in a block that was read.
    View()->Form().m_pcheckBox_DisplayWeek->toggle();
    Save();
    EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();
    EXPECT_EQ(Writes(kYard, NET_KX_SET_SHOWSTRING_V30), 0);
    // The display settings and the privacy masks are two blocks but go out under one command, so
    // two writes are expected, and one text write fewer than in a full save.
    EXPECT_EQ(Writes(kYard, NET_KX_SET_PICCFG_V30), 2) << "display and privacy blocks";
    EXPECT_EQ(LogTypesOf(kYard), (std::vector<int>{602, 604}));
}

TEST_F(DisplayPageTest, ARefusedTextBlockListsTheCameraAndStaysChanged)
{
    // Just the write is refused. The block is read as usual, so the table can be edited and the
    // text takes part in the save.
    m_core.Sim().Find(kYard)->SetRefuseConfig(NET_KX_SET_SHOWSTRING_V30, kSdkError);
    OpenDisplay(kYard);
    SetLine(3, "refused", true);
    View()->Form().m_pcheckBox_DisplayName->setChecked(false);
    Save();
    const std::string yard = Camera(kYard)->GetName();
    ASSERT_FALSE(Told().isEmpty());
    // The message names the failed camera, then a space, then the text that belongs to the code
    // the emulator returned.
    EXPECT_EQ(Told().back(), QString::fromStdString("OSD configuration Save failed! Failed Camera:" + yard + " ") +
                                 CErrorInfoMgr::Instance()->GetErrorInfo(ERROR_SOURCE_NETSDK, kSdkError));
    // The blocks that went through are still logged, although the save as a whole is told as
    // failed.
    EXPECT_EQ(LogTypesOf(kYard), (std::vector<int>{602, 604}));
    EXPECT_EQ(StoredOsd(kYard).dwShowChanName, 0) << "the display block went through";
    EXPECT_EQ(StoredLines(kYard).struStringInfo[3].wStringSize, 0);
    // The blocks are settled one by one: the refused text still differs from the device's, so
    // leaving asks although the name setting was stored.
    EXPECT_TRUE(LeavingAsks()) << "the text block is still changed";
}

TEST_F(DisplayPageTest, CopiesGetTheDisplayBlockAndKeepTheirNames)
{
    // Gate's name, text lines and masks are kept from before the save, so that the checks at the
    // end can show they did not change.
    const std::string gateName = reinterpret_cast<const char*>(StoredOsd(kGate).sChanName);
    const NET_KX_SHOWSTRING_V30 gateLines = StoredLines(kGate);
    const _tagPrivacyParameters gatePrivacy = StoredPrivacy(kGate);
    CountCommands(kGate);
    OpenDisplay(kYard);
    const QString gateEntry = QString::fromStdString(Camera(kGate)->GetName());
    // Set up before the click on the copy button, because the modal dialog holds up that click
    // until it is closed. The handler both chooses the camera and confirms.
    KestrelUiTest::OnNextModal(
        [gateEntry](QWidget* modal) {
            auto* dialog = qobject_cast<StreamCfgCopy*>(modal);
            ASSERT_NE(dialog, nullptr);
            CTableView* table = dialog->Form().m_ptableWidgetStream;
            for (int row = 0; row < table->GetRowCount(); ++row)
            {
                // Sets the tick of each row, on or off, so the choice is Gate alone whatever the
                // dialog had ticked beforehand.
                table->SetCheckState(row, 0, table->GetText(row, 0) == gateEntry);
            }
            dialog->GetConfirmBtn()->click();
        },
        "StreamCfgCopy");
    // Confirming the dialog just keeps the choice pending. The edits below come after it and still
    // reach Gate, because the copy is written by the save.
    View()->Form().m_pbtnDisplayCopy->click();
    auto& form = View()->Form();
    form.m_lineEdit_CameraName->setText("Yard North");
    // Code 4 is in Gate's own list too, so both cameras can take it.
    ASSERT_TRUE(StreamConfigLists::SelectByCode(form.m_pcomboBox_DateFormat, 4));
    form.m_pcheckBox_DisplayWeek->setChecked(false);
    form.m_pcheckBox_Tampering->setChecked(true);
    // The mask and the text line make Yard's other two blocks differ as well. Without them, Gate's
    // unchanged text and masks would prove nothing about what a copy carries.
    View()->PreviewWnd()->m_areaRects[0].setCoords(0, 0, 100, 100);
    SetLine(4, "Yard only", true);
    Save();
    EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();

    const _tagOSDParameters yard = StoredOsd(kYard);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(yard.sChanName)), "Yard North");
    const _tagOSDParameters gate = StoredOsd(kGate);
    // The copied block contains the name field, so Gate's own name has to be put in place of "Yard
    // North" before the write.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gate.sChanName)), gateName);
    EXPECT_EQ(gate.byOSDType, 4);
    EXPECT_EQ(gate.byDispWeek, 0);
    const NET_KX_SHOWSTRING_V30 lines = StoredLines(kGate);
    EXPECT_EQ(std::memcmp(&lines, &gateLines, sizeof lines), 0);
    const _tagPrivacyParameters privacy = StoredPrivacy(kGate);
    EXPECT_EQ(std::memcmp(&privacy, &gatePrivacy, sizeof privacy), 0);
    EXPECT_EQ(Writes(kGate, NET_KX_SET_SHOWSTRING_V30), 0);
    // One write is the display block. A second would mean that the privacy masks were sent as
    // well, as both use this command.
    EXPECT_EQ(Writes(kGate, NET_KX_SET_PICCFG_V30), 1);
    EXPECT_EQ(LogTypesOf(kGate), (std::vector<int>{602}));
    EXPECT_EQ(LogTypesOf(kYard), (std::vector<int>{602, 603, 604}));
    // A choice left pending would make the next save of Yard write to Gate again.
    EXPECT_FALSE(View()->CopySelection().IsPending(CopyDisplay)) << "the choice is used up";
}
// Yard on a device type that sets the OSD font size; Gate's type does not.
class FontSizeTest : public DisplayPageTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = DisplayPageTest::Options();
        // The inherited step is copied before options.configure is replaced, so the new one can
        // run it first and then add to it. The capability documents of Gate and Lobby stay in
        // force that way.
        const auto base = options.configure;
        options.configure = [base](devsim::SimConfig& config) {
            base(config);
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == kYard)
                {
                    device.deviceType = 205;
                }
            }
        };
        return options;
    }
};

TEST_F(FontSizeTest, TheFontSizeIsShownAndSavedWhereTheDeviceTypeSetsIt)
{
    for (const auto& [device, offered] : std::vector<std::pair<std::string, bool>>{{kYard, true}, {kGate, false}})
    {
        SCOPED_TRACE(device);
        OpenDisplay(device);
        auto& form = View()->Form();
        EXPECT_EQ(form.m_pComboOSDFontSize->isVisible(), offered);
        EXPECT_EQ(form.m_plabelOSDFontSize->isVisible(), offered);
        // The choice is made on Gate too, where the box is hidden. It must not reach the device
        // there.
        ASSERT_TRUE(StreamConfigLists::SelectByCode(form.m_pComboOSDFontSize, 2));
        // Gives both cameras a change to save; on Gate the hidden font size is not to be one.
        form.m_pcheckBox_DisplayWeek->toggle();
        Save();
        EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();
        // Yard stores the chosen 2. Gate keeps its 1, although the hidden box stands at 2.
        EXPECT_EQ(StoredOsd(device).byFontSize, offered ? 2 : 1) << "the device's own size is kept";
    }
}
}  // namespace
}  // namespace StreamConfigTest

namespace StreamConfigTest {
namespace {
// A new text line goes into a band of the pane that no shown frame covers, not over the camera
// name at the top left; ticking "Enable Privacy Zones" keeps a text frame's unsaved move.
TEST_F(DisplayPageTest, ANewTextLineFindsAFreePlaceAndATickKeepsAMovedFrame)
{
    OpenDisplay(kYard);
    CStreamPreviewWnd* pane = View()->PreviewWnd();
    const NET_KX_SHOWSTRING_V30& lines = View()->ShowStringWorkingCopy();
    int row = -1;
    // Runs from the last line down and stops at the first empty one, so row is the highest free
    // line. An empty line is one whose first text byte is zero.
    for (int i = NET_KX_MAX_STRINGNUM_V30 - 1; i >= 0 && row < 0; --i)
    {
        row = lines.struStringInfo[i].sString[0] == 0 ? i : row;
    }
    // Stops the test when no line is free; row would still be -1 and is used as an index below.
    ASSERT_GE(row, 0) << "a free text line";
    // The name at the top left, as a camera puts it; the free line has no frame yet.
    View()->Form().m_pcheckBox_DisplayName->setChecked(true);
    pane->m_osdRects[8] = QRect(0, 0, 1, 1);
    // Bands are kept clear of shown frames, so the name's frame has to be marked as shown, not
    // just placed.
    pane->SetRectDisplay(8, true);
    // An empty rectangle means the line has no frame yet, so the page has to find a place for it.
    pane->m_osdRects[row] = QRect();
    SetLine(row, "new line", true);
    Grab(QStringLiteral("display-page"));
    Save();
    const NET_KX_SHOWSTRING_V30 stored = StoredLines(kYard);
    const _tagOSDParameters osd = StoredOsd(kYard);
    // The height of a line of frame text plus 8 is taken as one band. Two frames whose tops are at
    // least this far apart do not share a band.
    const int band = QFontMetrics(CTextFrame::GetTextFont()).height() + 8;
    // Stored positions are doubled, so they are halved to compare them in pane pixels.
    const int y = stored.struStringInfo[row].wShowStringTopLeftY / 2;
    EXPECT_GE(std::abs(y - osd.wShowNameTopLeftY / 2), band) << "not over the camera name";
    for (int i = 0; i < NET_KX_MAX_STRINGNUM_V30; ++i)
    {
        // Hidden lines may lie in the same band, and the new line is not compared with itself.
        if (i != row && stored.struStringInfo[i].wShowString == 1)
        {
            EXPECT_GE(std::abs(y - stored.struStringInfo[i].wShowStringTopLeftY / 2), band) << "line " << i;
        }
    }

    // The line moved in the pane, then the privacy box ticked: the move is what is saved.
    OpenDisplay(kYard);
    // Moved before the tick and after OpenDisplay, which would otherwise put the frame back to its
    // saved place.
    pane->m_osdRects[row].moveTopLeft(QPoint(120, 140));
    View()->Form().m_pcheckBox_Tampering->toggle();
    // Checked before the save, so a frame reset by the tick shows up here and not just as a wrong
    // stored position.
    EXPECT_EQ(pane->m_osdRects[row].topLeft(), QPoint(120, 140));
    Save();
    // The moved corner 120, 140 is stored doubled, as 240, 280.
    EXPECT_EQ(StoredLines(kYard).struStringInfo[row].wShowStringTopLeftX, 240);
    EXPECT_EQ(StoredLines(kYard).struStringInfo[row].wShowStringTopLeftY, 280);
}
}  // namespace
}  // namespace StreamConfigTest
