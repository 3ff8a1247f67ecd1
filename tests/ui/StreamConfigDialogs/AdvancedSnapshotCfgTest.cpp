// The advanced picture capture dialog on its copy of the capture block, with the channel's capture
// ability, and the capture resolutions asked of the emulated device (1026) when the ability has no
// timed-capture part.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <cstddef>
#include <cstring>
#include <functional>
#include <set>

#include "AdvancedSnapshotCfg.h"
#include "KXNetSDK.h"
#include "NextModal.h"
#include "RankButton.h"
#include "ScreenTest.h"
#include "ToolTip.h"
#include "UiCoreFixture.h"

namespace {
using Form = KestrelUiForMac::Ui_AdvancedSnapshotCfgClass;

// Open passes this channel unless told otherwise. The case of a channel the device lacks passes 99
// instead.
constexpr int kChannel = 1;

// Byte i first gets i * 5 + 1 cut to eight bits, so byte 0 is 1, byte 1 is 6 and byte 51 wraps to
// 0. Neighbouring bytes differ, so a dialog that cleared or shifted bytes it does not edit would
// show up in ExpectOthersKept or memcmp.
tagNET_KX_JPEG_CAPTURE_CFG CaptureBlock()
{
    // Left uninitialised because the loop writes the whole size of the block, including bytes that
    // no test names.
    tagNET_KX_JPEG_CAPTURE_CFG block;
    auto* bytes = reinterpret_cast<uint8_t*>(&block);
    for (size_t i = 0; i < sizeof(block); ++i)
    {
        bytes[i] = static_cast<uint8_t>(i * 5 + 1);
    }
    // The seven values from here on are the base of the Expect rows further down: a row without
    // stored changes or edits in list mode still starts from 0, 1, 10, 2, 2, 3 and 4.
    block.continuousResolution = 0;
    block.continuousQuality = 1;
    block.continuousInterval = 10;
    block.eventResolution = 2;
    block.eventQuality = 2;
    block.eventInterval = 3;
    block.captureCount = 4;
    return block;
}

// What the dialog shows follows from these arguments. With min equal to max the interval comes
// from a list, otherwise it is typed. A 0 among the options brings the check box; with no options
// there is no box.
Kestrel::IntervalElement Interval(int min, int max, std::vector<int> options = {})
{
    return {true, min, max, std::move(options)};
}

// Timed capture typed 1 to 60 with its switch, event capture from the list with its switch, and a
// count of 1 to 10; resolutions CIF 0 and 4CIF 2.
Kestrel::JpegCaptureAbility Ability()
{
    Kestrel::JpegCaptureAbility a;
    a.bPresent = true;
    a.bSchedCapture = true;
    a.timingCap.bPresent = true;
    a.timingCap.ResolutionList = {{"CIF", 0}, {"4CIF", 2}};
    a.timingCap.intervalUnit = "s";
    // 1 differs from 60, so the field is typed, and the 0 among the options gives it its box.
    a.timingCap.interval = Interval(1, 60, {0, 1, 60});
    a.eventCap.bPresent = true;
    a.eventCap.ResolutionList = {{"CIF", 0}, {"4CIF", 2}};
    a.eventCap.intervalUnit = "s";
    // Equal bounds put the event interval into list mode, while the 0 still gives the group its
    // box.
    a.eventCap.interval = Interval(1, 1, {0, 1});
    a.eventCap.capTimes = {true, 1, 10};
    return a;
}

// Text and code are joined into one string, such as "4CIF=2", so a single list comparison checks
// texts, codes and order together.
QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
    {
        items << QStringLiteral("%1=%2").arg(list->itemText(i)).arg(list->itemData(i).toInt());
    }
    return items;
}

// Turns pairs of offset and width into the set of byte positions they cover: {8, 2} becomes 8 and
// 9. Being a set, it would merge overlapping fields.
std::set<size_t> Bytes(std::initializer_list<std::pair<size_t, size_t>> fields)
{
    std::set<size_t> bytes;
    for (const auto& [offset, width] : fields)
    {
        for (size_t i = 0; i < width; ++i)
        {
            bytes.insert(offset + i);
        }
    }
    return bytes;
}

// Every byte of the capture block outside the named ones is as given.
void ExpectOthersKept(const tagNET_KX_JPEG_CAPTURE_CFG& before, const tagNET_KX_JPEG_CAPTURE_CFG& after)
{
    // These are the seven fields the dialog may write. The widths are written out by hand, so they
    // must follow the struct: a width too small reports a permitted change, one too large hides a
    // stray write.
    const std::set<size_t> named = Bytes({{offsetof(tagNET_KX_JPEG_CAPTURE_CFG, continuousResolution), 2},
                                          {offsetof(tagNET_KX_JPEG_CAPTURE_CFG, continuousQuality), 2},
                                          {offsetof(tagNET_KX_JPEG_CAPTURE_CFG, continuousInterval), 4},
                                          {offsetof(tagNET_KX_JPEG_CAPTURE_CFG, eventResolution), 2},
                                          {offsetof(tagNET_KX_JPEG_CAPTURE_CFG, eventQuality), 2},
                                          {offsetof(tagNET_KX_JPEG_CAPTURE_CFG, eventInterval), 4},
                                          {offsetof(tagNET_KX_JPEG_CAPTURE_CFG, captureCount), 1}});
    const auto* a = reinterpret_cast<const uint8_t*>(&before);
    const auto* b = reinterpret_cast<const uint8_t*>(&after);
    for (size_t i = 0; i < sizeof(before); ++i)
    {
        if (named.count(i) == 0)
        {
            // ASSERT leaves this helper at the first differing byte, so a shifted block gives one
            // message and not hundreds. The calling test goes on after it.
            ASSERT_EQ(a[i], b[i]) << "byte " << i;
        }
    }
}

// Runs the dialog against one emulated device. Tests fetch a dialog from Open, change its controls
// through Form() and pass it to Confirm, which tells an accepted block from a refusal. The login
// is made on first use and shared by the dialogs of a test.
class AdvancedSnapshotCfgTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        // Login looks up the port under this same name, so the two must change together.
        options.devices = {"DVR-Lobby"};
        return options;
    }

    void TearDown() override
    {
        // A test that did not log in, or whose login failed, leaves a negative handle and has
        // nothing to log out. The logout precedes the base TearDown so that it runs while the
        // fixture's set-up still stands.
        if (m_login >= 0)
        {
            NET_KX_Logout_V30(m_login);
        }
        KestrelUiTest::CScreenTest::TearDown();
    }

    int Login()
    {
        // The first call logs in and later calls return the same handle, so a table of many rows
        // opens one session. After a failed login the handle stays negative and the next call
        // tries again.
        if (m_login < 0)
        {
            NET_KX_DEVICEINFO_V30 info{};
            m_login = NET_KX_Login_V30("127.0.0.1", static_cast<uint16_t>(m_core.Sim().Port("DVR-Lobby")),
                                       KestrelUiTest::CCoreFixture::kDeviceUser,
                                       KestrelUiTest::CCoreFixture::kDevicePassword, &info);
        }
        return m_login;
    }

    // The dialog as the Schedule page opens it, shown.
    std::unique_ptr<AdvancedSnapshotCfg> Open(const tagNET_KX_JPEG_CAPTURE_CFG& block,
                                              const Kestrel::JpegCaptureAbility* ability, bool continuous = true,
                                              bool resolutions = true, int channel = kChannel)
    {
        // The dialog has no parent, so the returned unique_ptr alone owns it and it is destroyed
        // at the end of the caller's scope.
        auto dialog = std::make_unique<AdvancedSnapshotCfg>(nullptr);
        // The parameters go in before show(), so the first exposed state is already the one the
        // checks look at. Login() is evaluated here, which makes this the point where most tests
        // connect.
        dialog->SetSnapshotParam(Login(), channel, &block, ability, continuous, resolutions);
        dialog->SetTitle(QStringLiteral("Advanced Settings"));
        dialog->show();
        // In Qt a child widget reports isVisible() only once its window is shown, so the
        // visibility checks in the tests depend on this step. EXPECT is used because ASSERT cannot
        // return from a function with a result.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // Confirms; the block the dialog then hands back, or none when it stayed open.
    static std::optional<tagNET_KX_JPEG_CAPTURE_CFG> Confirm(AdvancedSnapshotCfg& dialog)
    {
        // Clears the result of an earlier confirm. Without it, a refusal after an accepted confirm
        // on the same dialog would still read Accepted and be taken for a success.
        dialog.setResult(0);
        // click() runs the connected slots before it returns, so the result can be read on the
        // next line without an event loop.
        dialog.GetConfirmBtn()->click();
        if (dialog.result() != QDialog::Accepted)
        {
            return std::nullopt;
        }
        // Not initialised here: GetSnapshotParam has to fill the block completely, since callers
        // compare its bytes and not just the named fields.
        tagNET_KX_JPEG_CAPTURE_CFG out;
        dialog.GetSnapshotParam(out);
        return out;
    }

    // Negative means not logged in; TearDown and Login both test for that.
    int m_login = -1;
};

// One dialog is confirmed three times: unchanged, refused, and with the continuous group off. The
// steps build on each other, as the quality set before the refusal is still pending when the last
// confirm stores it.
TEST_F(AdvancedSnapshotCfgTest, TypedIntervalWithItsSwitch)
{
    const Kestrel::JpegCaptureAbility ability = Ability();
    const tagNET_KX_JPEG_CAPTURE_CFG block = CaptureBlock();
    auto dialog = Open(block, &ability);
    Form& f = dialog->Form();
    EXPECT_EQ(dialog->size(), QSize(AdvancedSnapshotCfg::kWidth, AdvancedSnapshotCfg::kHeight));
    // Box and plain label exclude each other, as do typed field and list. The ability's 1 to 60
    // with a 0 option selects the box and the typed field.
    EXPECT_TRUE(f.m_pCheckBoxContinuous->isVisible());
    EXPECT_FALSE(f.m_plabelContinuous->isVisible());
    EXPECT_FALSE(f.m_pTimeIntervalCmb->isVisible());
    EXPECT_FALSE(f.m_plabel_Interval_Combo->isVisible());
    EXPECT_TRUE(f.m_plineEditInterval_Continuous->isVisible());
    EXPECT_EQ(QStringLiteral("s"), f.m_label_Continuous_ms->text());
    EXPECT_EQ(QStringLiteral("Interval ranges from 1 to 60."), f.m_plineEditInterval_Continuous->toolTip());
    // The stored interval of 10 is not 0, so the box starts ticked and the field shows the value.
    EXPECT_TRUE(f.m_pCheckBoxContinuous->isChecked());
    EXPECT_EQ(QStringLiteral("10"), f.m_plineEditInterval_Continuous->text());
    EXPECT_EQ(QStringList({"CIF=0", "4CIF=2"}), Items(f.m_pTimeResolutionCmb));
    EXPECT_EQ(QStringLiteral("CIF"), f.m_pTimeResolutionCmb->currentText());
    EXPECT_EQ(QStringLiteral("4CIF"), f.m_pEventResolutionCmb->currentText());
    EXPECT_TRUE(f.m_plineEditCount->isVisible());
    EXPECT_EQ(QStringLiteral("4"), f.m_plineEditCount->text());
    EXPECT_EQ(QStringLiteral("Count ranges from 1 to 10."), f.m_plineEditCount->toolTip());

    // Unchanged: the same block back.
    auto out = Confirm(*dialog);
    ASSERT_TRUE(out);
    // The whole block is compared, filler bytes included, so rewriting an unedited field with
    // another value would fail here.
    EXPECT_EQ(0, std::memcmp(&*out, &block, sizeof(block)));
    // Accepting hid the dialog. It is shown again so that the focus and tooltip checks below act
    // on a visible window.
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));

    // Typing 0 passes the field's validator but is refused with the range beside the field.
    f.m_plineEditInterval_Continuous->setText(QStringLiteral("0"));
    // A second change is pending during the refusal. Were the quality stored before the interval
    // is checked, the block read back would hold 2 in place of 1.
    f.m_pTimeQualityRank->SetRank(1);
    EXPECT_FALSE(Confirm(*dialog));
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(QStringLiteral("Interval ranges from 1 to 60."), CToolTip::text());
    // The refusal also moves the focus to the field it complains about.
    EXPECT_EQ(f.m_plineEditInterval_Continuous, dialog->focusWidget());
    // Reads the dialog's block directly, because Confirm hands back nothing after a refusal.
    tagNET_KX_JPEG_CAPTURE_CFG kept;
    dialog->GetSnapshotParam(kept);
    EXPECT_EQ(0, std::memcmp(&kept, &block, sizeof(block))) << "a refusal stores nothing";

    // Unticked: the group greys and OK stores 0; only the named fields change.
    f.m_pCheckBoxContinuous->setChecked(false);
    // Unticking disables the field, the resolution and the quality of the continuous group, but
    // they keep their contents.
    EXPECT_FALSE(f.m_plineEditInterval_Continuous->isEnabled());
    EXPECT_FALSE(f.m_pTimeResolutionCmb->isEnabled());
    EXPECT_FALSE(f.m_pTimeQualityRank->isEnabled());
    EXPECT_TRUE(f.m_pEventResolutionCmb->isEnabled()) << "each box governs its own group";
    // The field still holds the refused 0, yet this confirm passes because the unticked group is
    // not range-checked. The pending rank 1 is stored as 3 - 1 = 2 even though its control is
    // disabled.
    out = Confirm(*dialog);
    ASSERT_TRUE(out);
    EXPECT_EQ(0u, out->continuousInterval);
    EXPECT_EQ(2, out->continuousQuality) << "level 1 is low";
    ExpectOthersKept(block, *out);
}

// Each row changes the stored block, opens a new dialog on it, checks what is shown, edits,
// confirms and compares. To add a case, start from the values of CaptureBlock() and put what OK
// should store into Expect, or nullopt for a refusal.
TEST_F(AdvancedSnapshotCfgTest, FormAndConfirmByCase)
{
    const Kestrel::JpegCaptureAbility full = Ability();
    Kestrel::JpegCaptureAbility listWithSwitch = Ability();
    // 2 to 2 selects the list and the 0 option the box, so this is list mode with a switch.
    listWithSwitch.timingCap.interval = Interval(2, 2, {0, 2});
    Kestrel::JpegCaptureAbility eventTyped = Ability();
    // Equal bounds without options: the continuous interval is picked from the list and has no
    // box.
    eventTyped.timingCap.interval = Interval(5, 5);
    eventTyped.eventCap.interval = Interval(2, 10);
    Kestrel::JpegCaptureAbility noCountRange = Ability();
    // With an empty count range the count field is hidden and the stored count passes through
    // unchecked.
    noCountRange.eventCap.capTimes = {};
    Kestrel::JpegCaptureAbility wideCount = Ability();
    // The upper end of 300 does not fit the one-byte captureCount, so the dialog is expected to
    // cut the range to 255.
    wideCount.eventCap.capTimes = {true, 1, 300};
    Kestrel::JpegCaptureAbility typedNoSwitch = Ability();
    typedNoSwitch.timingCap.interval = Interval(1, 60);
    Kestrel::JpegCaptureAbility notPresent = Ability();
    // The parts inside stay filled, but with this flag off they must be ignored. The resolutions
    // then come from the device and not from the CIF and 4CIF entries.
    notPresent.bPresent = false;
    using Stored = std::function<void(tagNET_KX_JPEG_CAPTURE_CFG&)>;
    using Edit = std::function<void(Form&)>;
    const Stored asGiven = [](tagNET_KX_JPEG_CAPTURE_CFG&) {};
    const Edit noEdit = [](Form&) {};
    // The seven editable fields in the order the rows write them, with the same widths as in the
    // capture block.
    struct Expect
    {
        uint16_t continuousResolution, continuousQuality;
        uint32_t continuousInterval;
        uint16_t eventResolution, eventQuality;
        uint32_t eventInterval;
        uint8_t count;
    };
    // The ability is held by pointer, so the abilities above must outlive the rows.
    struct Row
    {
        const char* name;
        const Kestrel::JpegCaptureAbility* ability;
        bool continuousConfigurable, resolutionSelectable;
        Stored stored;
        std::function<void(const Form&)> shown;
        Edit edit;
        std::optional<Expect> result;  // none: refused
    };
    const Row rows[] = {
        // Without the ability: the fixed lists, no boxes, no count; a stored 7 shows "2s" and is
        // stored as 2, a stored 0 selects nothing and is stored as 0.
        {"no_ability_fixed_lists", &notPresent, true, true,
         [](tagNET_KX_JPEG_CAPTURE_CFG& b) {
             b.continuousInterval = 7;
             // An event interval of 0 differs from a continuous 7: it has no entry to show and is
             // written back as it came.
             b.eventInterval = 0;
         },
         [](const Form& f) {
             EXPECT_FALSE(f.m_pCheckBoxContinuous->isVisible());
             EXPECT_TRUE(f.m_plabelContinuous->isVisible());
             EXPECT_FALSE(f.m_pCheckBoxEvent->isVisible());
             EXPECT_TRUE(f.m_pTimeIntervalCmb->isVisible());
             EXPECT_FALSE(f.m_plineEditInterval_Continuous->isVisible());
             EXPECT_FALSE(f.m_plineEditCount->isVisible());
             EXPECT_FALSE(f.m_plabelCount->isVisible());
             EXPECT_EQ(QStringList({"1s=1", "2s=2", "3s=3", "4s=4", "5s=5"}), Items(f.m_pTimeIntervalCmb));
             EXPECT_EQ(QStringLiteral("2s"), f.m_pTimeIntervalCmb->currentText());
             EXPECT_EQ(-1, f.m_pEventIntervalCmb->currentIndex());
             // Asked of the device.
             EXPECT_EQ(QStringList({"1280*720=5", "704*576=2", "352*288=0"}), Items(f.m_pTimeResolutionCmb));
             // Both groups get the same device answer, in the device's order, with its codes 5, 2
             // and 0.
             EXPECT_EQ(Items(f.m_pTimeResolutionCmb), Items(f.m_pEventResolutionCmb));
         },
         noEdit, Expect{0, 1, 2, 2, 2, 0, 4}},
        {"list_mode_box_from_the_stored_interval", &listWithSwitch, true, true,
         [](tagNET_KX_JPEG_CAPTURE_CFG& b) { b.continuousInterval = 3; },
         [](const Form& f) {
             // The ability's bounds of 2 to 2 do not narrow the list: the stored 3 lies outside
             // them and is still selected and stored.
             EXPECT_TRUE(f.m_pCheckBoxContinuous->isChecked());
             EXPECT_TRUE(f.m_pTimeIntervalCmb->isVisible());
             EXPECT_EQ(QStringLiteral("3s"), f.m_pTimeIntervalCmb->currentText());
             EXPECT_TRUE(f.m_pTimeIntervalCmb->isEnabled());
             EXPECT_TRUE(f.m_pCheckBoxEvent->isChecked());
         },
         noEdit, Expect{0, 1, 3, 2, 2, 3, 4}},
        {"list_mode_box_unticked_for_0", &listWithSwitch, true, true,
         [](tagNET_KX_JPEG_CAPTURE_CFG& b) { b.continuousInterval = 0; },
         [](const Form& f) {
             // A stored 0 means the group is off, so the box starts unticked and the controls it
             // governs start disabled.
             EXPECT_FALSE(f.m_pCheckBoxContinuous->isChecked());
             EXPECT_FALSE(f.m_pTimeIntervalCmb->isEnabled());
             EXPECT_FALSE(f.m_pTimeResolutionCmb->isEnabled());
         },
         noEdit, Expect{0, 1, 0, 2, 2, 3, 4}},
        {"list_mode_ticked_and_picked", &listWithSwitch, true, true,
         [](tagNET_KX_JPEG_CAPTURE_CFG& b) { b.continuousInterval = 0; }, [](const Form&) {},
         [](Form& f) {
             // Ticking first enables the list. Index 4 is the fifth entry, 5s, which gives the 5
             // in the expected result.
             f.m_pCheckBoxContinuous->setChecked(true);
             f.m_pTimeIntervalCmb->setCurrentIndex(4);
         },
         Expect{0, 1, 5, 2, 2, 3, 4}},
        // The event interval typed within 2 to 10, the continuous one from its list.
        {"event_typed_within_its_range", &eventTyped, true, true, asGiven,
         [](const Form& f) {
             // The two groups choose their control separately. The stored continuous 10 is not in
             // the list of 1 to 5 and ends as 2, like the 7 in the first row.
             EXPECT_TRUE(f.m_pTimeIntervalCmb->isVisible());
             EXPECT_FALSE(f.m_plineEditInterval_Continuous->isVisible());
             EXPECT_TRUE(f.m_plineEditInterval_Event->isVisible());
             EXPECT_EQ(QStringLiteral("Interval ranges from 2 to 10."), f.m_plineEditInterval_Event->toolTip());
             EXPECT_EQ(QStringLiteral("3"), f.m_plineEditInterval_Event->text());
         },
         [](Form& f) { f.m_plineEditInterval_Event->setText(QStringLiteral("10")); }, Expect{0, 1, 2, 2, 2, 10, 4}},
        {"event_typed_above_its_range", &eventTyped, true, true, asGiven, [](const Form&) {},
         [](Form& f) { f.m_plineEditInterval_Event->setText(QStringLiteral("11")); }, std::nullopt},
        {"event_typed_below_its_range", &eventTyped, true, true, asGiven, [](const Form&) {},
         [](Form& f) { f.m_plineEditInterval_Event->setText(QStringLiteral("1")); }, std::nullopt},
        // Typed without a box: an emptied field keeps the stored value; a stored 0 greys the group
        // and is kept.
        {"typed_field_emptied_keeps", &typedNoSwitch, true, true, asGiven, [](const Form&) {},
         [](Form& f) { f.m_plineEditInterval_Continuous->clear(); }, Expect{0, 1, 10, 2, 2, 3, 4}},
        {"typed_disabled_keeps_0", &typedNoSwitch, true, true,
         [](tagNET_KX_JPEG_CAPTURE_CFG& b) { b.continuousInterval = 0; },
         [](const Form& f) {
             // Without a box the user cannot switch the group on, so a stored 0 leaves the field
             // empty and disabled, and OK must not refuse the empty text.
             EXPECT_FALSE(f.m_pCheckBoxContinuous->isVisible());
             EXPECT_FALSE(f.m_plineEditInterval_Continuous->isEnabled());
             EXPECT_TRUE(f.m_plineEditInterval_Continuous->text().isEmpty());
         },
         noEdit, Expect{0, 1, 0, 2, 2, 3, 4}},
        // Quality: 0 and anything above 2 show High and are stored as 0.
        {"qualities", &notPresent, true, true,
         [](tagNET_KX_JPEG_CAPTURE_CFG& b) {
             b.continuousQuality = 0;
             b.eventQuality = 5;
             b.continuousInterval = 1;
             b.eventInterval = 1;
         },
         [](const Form& f) {
             // The rank runs against the stored code: rank = 3 - code for 0 to 2. A stored 5 falls
             // back to rank 3, which is written back as 0.
             EXPECT_EQ(3u, f.m_pTimeQualityRank->GetRank());
             EXPECT_EQ(3u, f.m_pEventQualityRank->GetRank());
         },
         noEdit, Expect{0, 0, 1, 2, 0, 1, 4}},
        {"quality_picked", &notPresent, true, true, [](tagNET_KX_JPEG_CAPTURE_CFG& b) { b.continuousInterval = 1; },
         [](const Form& f) { EXPECT_EQ(2u, f.m_pTimeQualityRank->GetRank()); },
         [](Form& f) {
             // Rank 3 is stored as 0 and rank 2 as 1, which are the two quality values in the
             // expected result.
             f.m_pTimeQualityRank->SetRank(3);
             f.m_pEventQualityRank->SetRank(2);
         },
         Expect{0, 0, 1, 2, 1, 3, 4}},
        // A resolution the list does not offer is kept unless the user picks one.
        {"unknown_resolution_kept", &listWithSwitch, true, true,
         [](tagNET_KX_JPEG_CAPTURE_CFG& b) {
             // Neither 9 nor 7 is offered. Both lists start without a selection; picking the first
             // event entry, CIF, replaces the 7 by 0, while the untouched 9 is stored again.
             b.continuousResolution = 9;
             b.eventResolution = 7;
             b.continuousInterval = 2;
         },
         [](const Form& f) {
             EXPECT_EQ(-1, f.m_pTimeResolutionCmb->currentIndex());
             EXPECT_EQ(-1, f.m_pEventResolutionCmb->currentIndex());
         },
         [](Form& f) { f.m_pEventResolutionCmb->setCurrentIndex(0); }, Expect{9, 1, 2, 0, 2, 3, 4}},
        {"resolutions_not_selectable", &full, true, false,
         [](tagNET_KX_JPEG_CAPTURE_CFG& b) {
             // With the lists and their labels hidden, codes that the ability does not know must
             // come back unchanged.
             b.continuousResolution = 9;
             b.eventResolution = 7;
         },
         [](const Form& f) {
             EXPECT_FALSE(f.m_pTimeResolutionCmb->isVisible());
             EXPECT_FALSE(f.label->isVisible());
             EXPECT_FALSE(f.m_pEventResolutionCmb->isVisible());
             EXPECT_FALSE(f.label_4->isVisible());
         },
         noEdit, Expect{9, 1, 10, 7, 2, 3, 4}},
        {"continuous_not_configurable", &notPresent, false, true,
         [](tagNET_KX_JPEG_CAPTURE_CFG& b) { b.continuousInterval = 1; },
         [](const Form& f) {
             // When the continuous part is not configurable its controls are disabled and its
             // stored values kept, while the event part stays editable.
             EXPECT_FALSE(f.m_pTimeResolutionCmb->isEnabled());
             EXPECT_FALSE(f.m_pTimeQualityRank->isEnabled());
             EXPECT_FALSE(f.m_pTimeIntervalCmb->isEnabled());
             EXPECT_TRUE(f.m_pEventIntervalCmb->isEnabled());
         },
         noEdit, Expect{0, 1, 1, 2, 2, 3, 4}},
        // The count: within its range, refused outside it, kept without a range, bounded at 255.
        {"count_typed", &full, true, true, asGiven, [](const Form&) {},
         [](Form& f) { f.m_plineEditCount->setText(QStringLiteral("10")); }, Expect{0, 1, 10, 2, 2, 3, 10}},
        {"count_stored_out_of_range_refused", &full, true, true,
         [](tagNET_KX_JPEG_CAPTURE_CFG& b) { b.captureCount = 20; }, [](const Form&) {}, noEdit, std::nullopt},
        {"count_out_of_range_kept_while_event_is_off", &full, true, true,
         [](tagNET_KX_JPEG_CAPTURE_CFG& b) {
             // A count of 20 is outside 1 to 10 and is refused in the row above. Here the event
             // interval of 0 switches the group off, so the count is neither checked nor changed.
             b.captureCount = 20;
             b.eventInterval = 0;
         },
         [](const Form& f) {
             EXPECT_FALSE(f.m_pCheckBoxEvent->isChecked());
             EXPECT_FALSE(f.m_plineEditCount->isEnabled());
         },
         noEdit, Expect{0, 1, 10, 2, 2, 0, 20}},
        {"no_count_range", &noCountRange, true, true, [](tagNET_KX_JPEG_CAPTURE_CFG& b) { b.captureCount = 20; },
         [](const Form& f) { EXPECT_FALSE(f.m_plineEditCount->isVisible()); }, noEdit, Expect{0, 1, 10, 2, 2, 3, 20}},
        {"count_bounded_at_its_byte", &wideCount, true, true, asGiven,
         [](const Form& f) { EXPECT_EQ(QStringLiteral("Count ranges from 1 to 255."), f.m_plineEditCount->toolTip()); },
         [](Form& f) { f.m_plineEditCount->setText(QStringLiteral("256")); }, std::nullopt},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Each row starts from a new block, so no change carries over from the row before it.
        tagNET_KX_JPEG_CAPTURE_CFG block = CaptureBlock();
        row.stored(block);
        auto dialog = Open(block, row.ability, row.continuousConfigurable, row.resolutionSelectable);
        row.shown(dialog->Form());
        row.edit(dialog->Form());
        const auto out = Confirm(*dialog);
        // ASSERT, since the code below reads both optionals and relies on them agreeing.
        ASSERT_EQ(row.result.has_value(), out.has_value());
        if (!out)
        {
            // After a refusal the dialog must stay open and its block must equal the one it was
            // given, with the row's stored changes applied but none of its edits.
            EXPECT_TRUE(dialog->isVisible());
            tagNET_KX_JPEG_CAPTURE_CFG kept;
            dialog->GetSnapshotParam(kept);
            EXPECT_EQ(0, std::memcmp(&kept, &block, sizeof(block)));
            continue;
        }
        const Expect& e = *row.result;
        EXPECT_EQ(e.continuousResolution, out->continuousResolution);
        EXPECT_EQ(e.continuousQuality, out->continuousQuality);
        EXPECT_EQ(e.continuousInterval, out->continuousInterval);
        EXPECT_EQ(e.eventResolution, out->eventResolution);
        EXPECT_EQ(e.eventQuality, out->eventQuality);
        EXPECT_EQ(e.eventInterval, out->eventInterval);
        EXPECT_EQ(e.count, out->captureCount);
        ExpectOthersKept(block, *out);
    }
}

// The dialogs here are not shown, so the checks read list contents and results and leave
// visibility alone.
TEST_F(AdvancedSnapshotCfgTest, ResolutionsWhenTheDeviceCannotTell)
{
    // No ability: the device is asked; when that fails (no login, a channel it lacks) both lists
    // hold the fixed three, and a stored code stays.
    struct Row
    {
        const char* name;
        int login;
        int channel;
    };
    // A login of -1 is passed on as it stands. The -2 is a marker for logging in properly, so that
    // the second row fails on its channel and not on its session.
    const Row rows[] = {{"no_login", -1, kChannel}, {"unknown_channel", -2, 99}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        tagNET_KX_JPEG_CAPTURE_CFG block = CaptureBlock();
        // 5 is a code the device does offer when asked, but the fixed three lack it. The list
        // therefore has no selection, and OK must write the 5 back.
        block.continuousResolution = 5;
        auto dialog = std::make_unique<AdvancedSnapshotCfg>(nullptr);
        dialog->SetSnapshotParam(row.login == -1 ? -1 : Login(), row.channel, &block, nullptr, true, true);
        Form& f = dialog->Form();
        EXPECT_EQ(QStringList({"QCIF=1", "CIF=0", "4CIF=2"}), Items(f.m_pTimeResolutionCmb));
        EXPECT_EQ(QStringList({"QCIF=1", "CIF=0", "4CIF=2"}), Items(f.m_pEventResolutionCmb));
        EXPECT_EQ(-1, f.m_pTimeResolutionCmb->currentIndex());
        EXPECT_EQ(QStringLiteral("4CIF"), f.m_pEventResolutionCmb->currentText());
        const auto out = Confirm(*dialog);
        ASSERT_TRUE(out);
        EXPECT_EQ(5, out->continuousResolution);
        EXPECT_EQ(2, out->eventResolution);
    }
}

// Leaves the dialog by its two rejecting buttons with edits pending, and checks on the way that
// Escape does not close it.
TEST_F(AdvancedSnapshotCfgTest, CancelAndCloseLeaveTheBlock)
{
    const Kestrel::JpegCaptureAbility ability = Ability();
    const tagNET_KX_JPEG_CAPTURE_CFG block = CaptureBlock();
    // Object names, since the button is looked up by findChild from inside the modal loop.
    const char* const buttons[] = {"m_pCancelBtn", "m_pCloseBtn"};
    for (const char* button : buttons)
    {
        SCOPED_TRACE(button);
        tagNET_KX_JPEG_CAPTURE_CFG working = block;
        auto dialog = std::make_unique<AdvancedSnapshotCfg>(nullptr);
        dialog->SetSnapshotParam(Login(), kChannel, &working, &ability, true, true);
        Form& f = dialog->Form();
        // Two edits that OK would store, an interval of 0 and a count of 7, so a leak into the
        // caller's block would be seen.
        f.m_pCheckBoxContinuous->setChecked(false);
        f.m_plineEditCount->setText(QStringLiteral("7"));
        // Must be set up before exec(), which does not return until the dialog closes.
        KestrelUiTest::OnNextModal([button](QWidget* modal) {
            // QDialog rejects on Escape by default, so the dialog has to suppress the key to pass
            // this check.
            QTest::keyClick(modal, Qt::Key_Escape);
            EXPECT_TRUE(modal->isVisible()) << "Escape closed the dialog";
            modal->findChild<QPushButton*>(button)->click();
        });
        const int result = dialog->exec();
        EXPECT_EQ(QDialog::Rejected, result);
        // Fetches the block the way a caller would, on acceptance alone. A rejecting button that
        // wrongly accepted would bring the edits into working and fail the comparison too.
        if (result == QDialog::Accepted)
        {
            dialog->GetSnapshotParam(working);
        }
        EXPECT_EQ(0, std::memcmp(&working, &block, sizeof(block)));
    }
}
}  // namespace
