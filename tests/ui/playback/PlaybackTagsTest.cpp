// Tags of the playback page: the rules as tables (when adding is offered, the first refusal of a
// write, what a typed name becomes on the device, where a tag stands in the list), and against the
// emulated DVR a playing window with tags of its own: the default tag and its yellow one-second mark,
// the custom tag that keeps a pause or resumes, a rename to the same text that leaves the device
// alone, a delete that renumbers the list and the open download dialog, "Location" that plays from
// 30 s before the tag, the right that is asked at each write, and a reset that drops the old list.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "LineEditDialog.h"
#include "MultiTimeSlider.h"
#include "ChartSeriesKinds.h"
#include "NextModal.h"
#include "PlaybackDownLoad.h"
#include "PlaybackEditTag.h"
#include "PlaybackSearchThread.h"
#include "PlaybackTagRules.h"
#include "PlaybackTagToolBar.h"
#include "PlaybackTestSupport.h"
#include "ScreenTest.h"
#include "StandardItemModel.h"
#include "TableView.h"
#include "TagMenu.h"
#include "TagName.h"
#include "UiTestHelpers.h"
#include "User.h"
#include "WarningDlg.h"

using namespace PlaybackTagRules;
using Kestrel::CPlaybackFile;
using KestrelTest::WaitFor;

// ---- Rules ---------------------------------------------------------------------------------------

TEST(PlaybackTagRulesTest, AddingIsOfferedOnTheDevicesOwnFilesAndOnNetworkDiskFilesTheDeviceStreams)
{
    // The rows fill the members by position, so a reordered member silently changes what every row
    // means: {true, FILE_NAS_CONTINUOUS, true, false} reads as open, a network-disk file, mapped,
    // not allowed.
    struct Row
    {
        bool open;
        int fileType;
        bool nasMapped;
        bool allowed;
    };
    // The two FILE_NAS_CONTINUOUS rows differ only in nasMapped, which alone turns the answer from
    // yes to no. The first row pairs a file type that is accepted further down with nothing open,
    // so the refusal there can only come from the open flag.
    const Row rows[] = {
        {false, CPlaybackFile::FILE_DVR_CONTINUOUS, false, false},
        {true, kNoFile, false, false},
        {true, CPlaybackFile::FILE_SIMPLE, false, false},
        {true, CPlaybackFile::FILE_DVR_CONTINUOUS, false, true},
        {true, CPlaybackFile::FILE_DVR_EVENT, false, true},
        {true, CPlaybackFile::FILE_DVR_LABEL, false, true},
        {true, CPlaybackFile::FILE_NAS_CONTINUOUS, false, true},
        {true, CPlaybackFile::FILE_NAS_CONTINUOUS, true, false},
        {true, CPlaybackFile::FILE_NVR_CONTINUOUS, false, false},
        {true, CPlaybackFile::FILE_DVR_SMART, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.open << " " << row.fileType << " " << row.nasMapped);
        EXPECT_EQ(AddTagAllowed(row.open, row.fileType, row.nasMapped), row.allowed);
    }
}

TEST(PlaybackTagRulesTest, TheFirstRefusalOfAWriteInCheckOrder)
{
    struct Row
    {
        TagWrite write;
        // Four neighbouring flags in the order CheckWrite takes them; two swapped values in a row
        // would still compile and test another case.
        bool remote, open, downloading, permitted;
        TagRefusal refusal;
        const char* text;
    };
    // Conditions that come later in the check order are left failing too, so the expected refusal
    // shows which check wins. The second Add row has no playback, a running download and no
    // permission, and must still answer NoPlayback; each following Add row clears one more
    // condition until None is left.
    const Row rows[] = {
        {TagWrite::Add, false, false, true, false, TagRefusal::Silent, ""},
        {TagWrite::Add, true, false, true, false, TagRefusal::NoPlayback,
         "Add tag failed, there is no video playback."},
        {TagWrite::Add, true, true, true, false, TagRefusal::Downloading, "Please stop download first."},
        {TagWrite::Add, true, true, false, false, TagRefusal::NoPermission, "No remote playback privilege."},
        {TagWrite::Add, true, true, false, true, TagRefusal::None, ""},
        {TagWrite::Delete, false, true, true, true, TagRefusal::Silent, ""},
        // A tag is deleted in the list also while nothing plays.
        {TagWrite::Delete, true, false, false, true, TagRefusal::None, ""},
        {TagWrite::Delete, true, false, true, false, TagRefusal::Downloading, "Please stop download tag first."},
        {TagWrite::Delete, true, false, false, false, TagRefusal::NoPermission, "No remote playback privilege."},
        // A download does not stop a rename.
        {TagWrite::Rename, true, false, true, true, TagRefusal::None, ""},
        {TagWrite::Rename, true, true, true, false, TagRefusal::NoPermission, "No remote playback privilege."},
        {TagWrite::Rename, false, true, false, true, TagRefusal::Silent, ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << int(row.write) << row.remote << row.open << row.downloading
                                        << row.permitted);
        const TagRefusal refusal = CheckWrite(row.write, row.remote, row.open, row.downloading, row.permitted);
        EXPECT_EQ(refusal, row.refusal);
        // The text needs the kind of write as well as the refusal, because Downloading reads
        // differently for an add ("Please stop download first.") and for a delete ("Please stop
        // download tag first.").
        EXPECT_EQ(RefusalText(refusal, row.write), QString::fromLatin1(row.text));
    }
}

TEST(PlaybackTagRulesTest, ATypedNameGoesToTheDeviceTrimmedAndOnlyWhenItChangesWhatTheDeviceHolds)
{
    struct Row
    {
        QString typed;
        std::string current;
        bool write;
        // An empty string here means that the device name is not compared, which suits the blank
        // names: for them only the absence of a write counts.
        std::string device;
    };
    // Ten characters longer than the 40-byte field. Against a current name of 40 x the cut text is
    // equal and nothing is written; against an empty current name the same 40 x are written.
    const std::string fifty(50, 'x');
    const Row rows[] = {
        {QStringLiteral("   "), "", false, ""},
        {QString(), "Door", false, ""},
        {QStringLiteral("Door"), "Door", false, "Door"},
        {QStringLiteral("  Door "), "Door", false, "Door"},
        {QStringLiteral("Back door"), "Door", true, "Back door"},
        {QStringLiteral(" Gate"), "", true, "Gate"},
        // Cut at the device's 40-byte field, so a longer name that reads the same makes no call.
        {QString::fromStdString(fifty), std::string(40, 'x'), false, std::string(40, 'x')},
        {QString::fromStdString(fifty), "", true, std::string(40, 'x')},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.typed.toStdString() + " / " + row.current);
        const TagNameChange change = NameChange(row.typed, row.current);
        EXPECT_EQ(change.write, row.write);
        if (!row.device.empty())
        {
            EXPECT_EQ(change.device, row.device);
        }
    }
}

TEST(PlaybackTagRulesTest, ATagIsFoundByItsTimeAndItsDeviceIdentity)
{
    // The first two share the time 100, so time alone cannot tell them apart and the identity has
    // to decide between positions 0 and 1.
    Kestrel::CDVRLabelFile a("A", "id-a", 100);
    Kestrel::CDVRLabelFile b("B", "id-b", 100);
    Kestrel::CDVRLabelFile c("C", "id-c", 200);
    Kestrel::CSimplePlaybackFile plain("P", 0, 300, 301);
    // The vector holds plain pointers to the locals above and owns nothing. The order here is the
    // order of the expected positions.
    const std::vector<CPlaybackFile*> tags{&a, &b, &c, &plain};
    EXPECT_EQ(TagPosition(tags, 100, "id-a"), 0);
    EXPECT_EQ(TagPosition(tags, 100, "id-b"), 1);
    EXPECT_EQ(TagPosition(tags, 200, "id-c"), 2);
    // Both keys exist in the list, but on different tags: id-a belongs to time 100. A match on one
    // key is not enough.
    EXPECT_EQ(TagPosition(tags, 200, "id-a"), -1);
    EXPECT_EQ(TagPosition(tags, 300, ""), -1) << "not a tag record";
    EXPECT_EQ(TagPosition({}, 100, "id-a"), -1);
}

// ---- The page against the emulated DVR -----------------------------------------------------------

namespace {
// Thirty seconds, passed to every WaitFor of this fixture and its tests. The location test relies
// on this being shorter than the 60 s lead it demands.
constexpr std::chrono::milliseconds kWaitMs(30000);
const QColor kTagYellow(255, 239, 11);

// Window 0 of a real page, given by hand what a finished search would leave in the page's maps,
// with five known tags on the device. The tests change tags through the page's own controls and
// compare three places: the page's list, the dialogs and time bar, and the emulated device read
// directly through m_dvr.
class PlaybackTagsTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override { return KestrelPlaybackTest::LobbyOptions(); }

    void SetUp() override
    {
        KestrelUiTest::CScreenTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so the failure has
        // to be asked for here before its objects are used.
        if (HasFatalFailure())
        {
            return;
        }
        ASSERT_TRUE(KestrelPlaybackTest::InstallLayoutFiles());
        // Connected before the page is built, so messages sent during construction and filling are
        // recorded as well. A test that compares m_told as a whole must clear it first.
        QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         m_facade.get(),
                         [this](const QString& text, const QPointer<QWidget>&, bool) { m_told << text; });
        m_page = std::make_unique<CPlayBackWidget>(nullptr);
        m_page->resize(1024, 700);
        // Asks for 240 recorded seconds after the moment. The last tag below lies 200 s after it,
        // so all five fall inside that stretch.
        m_moment = KestrelPlaybackTest::CommonRecordedMoment(m_core, 1, 240);
        ASSERT_GT(m_moment, 0) << "no recorded stretch of four minutes";
        m_dvr = m_core.Sim().Find("DVR-Lobby");
        ASSERT_NE(m_dvr, nullptr);
        // Our tags, well after the moment playing starts from and inside the same recording.
        for (int i = 0; i < 5; ++i)
        {
            devsim::RecLabel added;
            // i = 0 gives "Door 1" at 40 s after the moment and i = 4 gives "Door 5" at 200 s. The
            // label as the device stored it, with its identity, comes back through the last
            // argument.
            ASSERT_TRUE(m_dvr->Recordings().AddLabel(1, m_moment + 40 * (i + 1), "Door " + std::to_string(i + 1),
                                                     m_dvr->DeviceNow(), &added));
            // Index i holds "Door i+1", so m_labels[1] is "Door 2" in the tests below.
            m_labels.push_back(added);
        }
        ASSERT_TRUE(KestrelPlaybackTest::Install(m_core, *m_page, 0, 1, m_moment));
        // What the page's search leaves: the window's tags, their segments and the bar's days.
        CPlayBackWidgetPrivate* d = Data();
        std::vector<std::shared_ptr<CPlaybackFile>> copies;
        // Run after the labels were added, so that they are among the results. The range of ten
        // minutes each way may also hold tags that are not ours, which is why the tests count from
        // the present number of tags and do not assume five.
        ASSERT_TRUE(Remote()->FindLabelFileCopies(copies, m_moment - 600, m_moment + 600, ""));
        // The page's map keeps the shared pointers after the local vector is gone. m_mapTagFiles
        // holds plain pointers and cannot keep a file alive by itself.
        d->m_mapTagCopies[0] = copies;
        CPlaybackSearchThread::StoreFiles(d->m_mapTagCopies[0], d->m_mapTagFiles[0], d->m_mapTagPairs[0]);
        const QDate day = QDateTime::fromSecsSinceEpoch(m_moment).date();
        // The bar begins one day before the moment's day. The default-tag test computes its
        // expected x position from that same midnight, so the two must change together.
        Bar()->SetTimeRange(day.addDays(-1), day.addDays(1));
        Bar()->AddTime(d->m_mapTagPairs[0], 0);
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    }

    void TearDown() override
    {
        // The provider is static and outlives a test, while the delete test installs one that
        // refers to its own local variables. It has to be removed before another test can open a
        // warning box.
        CWarningDlg::SetAnswerProvider(nullptr);
        // The page goes while the objects of the base fixture still exist; the base TearDown comes
        // after it.
        m_page.reset();
        KestrelUiTest::CScreenTest::TearDown();
    }

    CPlayBackWidgetPrivate* Data() const { return m_page->Private(); }
    CPlaybackWnd* Wnd() const { return m_page->Window(0); }
    // Looked up on each call and not kept, because the reset test installs a second playback
    // object for the window and must get that one afterwards.
    Kestrel::CPlaybackRemote* Remote() const { return KestrelPlaybackTest::RemoteOf(*m_page, 0); }
    CMultiTimeSlider* Bar() const { return m_page->Form().m_pMultiTimeSlider; }
    CPlaybackTagToolBar* TagBar() const { return Data()->m_pTagToolBar; }
    // Returns a copy of the list, empty when window 0 has none. The pointers in it still refer to
    // the page's files, so a name read through them is the page's present one.
    std::vector<CPlaybackFile*> Tags() const { return Data()->m_mapTagFiles.value(0); }

    // Plays window 0 from the moment and waits until its start was handled and it shows pictures.
    void Play()
    {
        m_page->OnStartPlayback(0, m_moment);
        // Both conditions are needed: the pause action shows that the start was handled, the
        // picture time that a picture has arrived. If the wait fails, the assertion leaves this
        // helper but not the calling test, which then runs on with a recorded failure.
        ASSERT_TRUE(WaitFor(
            [this] { return Wnd()->Controls().pauseActionEnabled && KestrelPlaybackTest::PictureTime(*m_page, 0) > 0; },
            kWaitMs));
    }

    // Uses EXPECT and not ASSERT, since a fatal assertion cannot leave a function that returns a
    // value. The callers therefore check the pointer themselves.
    CPlaybackEditTag* OpenList()
    {
        Wnd()->OnEditTag();
        CPlaybackEditTag* list = Wnd()->EditTagDialog();
        EXPECT_NE(list, nullptr);
        if (list != nullptr)
        {
            // Click aims at cell rectangles of the list's view, so the window must be on screen
            // before a test uses it.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
        }
        return list;
    }

    // Does not wait for the window to be exposed: the tests read this dialog's model and send it
    // no mouse events.
    CPlaybackDownLoad* OpenDownload()
    {
        Wnd()->OnDownLoad();
        CPlaybackDownLoad* dialog = Wnd()->DownLoadDialog();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    static QString Text(const QAbstractItemModel* model, int row, int column)
    {
        return model->index(row, column).data().toString();
    }

    // Returns the first row whose text is equal in full, or -1. The tests use -1 also as proof
    // that a tag has gone from a list.
    static int RowOf(const QAbstractItemModel* model, int column, const QString& text)
    {
        for (int row = 0; row < model->rowCount(); ++row)
        {
            if (Text(model, row, column) == text)
            {
                return row;
            }
        }
        return -1;
    }

    // Every row numbered from 1 in order.
    static void ExpectNumbered(const QAbstractItemModel* model, int column)
    {
        // An empty model passes without a single check, so the callers compare the row count
        // first.
        for (int row = 0; row < model->rowCount(); ++row)
        {
            EXPECT_EQ(Text(model, row, column), QString::number(row + 1)) << "row " << row;
        }
    }

    // Sends a real click to the cell. The click is delivered before this returns, including any
    // modal dialog it opens, so an answer through OnNextModal or the warning provider must be
    // arranged beforehand.
    static void Click(CPlaybackEditTag* list, int row, int column)
    {
        CTableView* view = list->Form().m_pViewLog;
        const QModelIndex cell = list->Model()->index(row, column);
        // Scrolling comes first because visualRect is given in viewport coordinates, and a row
        // outside the visible part could not be hit there.
        view->scrollTo(cell);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    }

    // The label as the device holds it now; empty name when it is gone.
    devsim::RecLabel OnDevice(const std::string& id) const
    {
        // Reads the emulator's own recordings and not the client's copies, so it shows whether a
        // write reached the device. The range is the one SetUp searched, which covers every tag of
        // the fixture.
        for (const devsim::RecLabel& label :
             m_dvr->Recordings().Labels(1, m_moment - 600, m_moment + 600, m_dvr->DeviceNow()))
        {
            if (label.id == id)
            {
                return label;
            }
        }
        return devsim::RecLabel();
    }

    // The tag marks of window 0's row on the time bar.
    QVector<CTimeRectSeries::RecordData> Marks() const
    {
        // front() on an empty list is undefined, hence the test for no rows. A row without tag
        // marks gives an empty vector through value().
        const QVector<CTimeRectSeries*> rows = Bar()->RowSeries();
        return rows.isEmpty() ? QVector<CTimeRectSeries::RecordData>()
                              : rows.front()->GetSegments().value(qKestrel::TIME_LEVEL_TAG);
    }

    std::unique_ptr<CPlayBackWidget> m_page;
    devsim::CSimDevice* m_dvr = nullptr;
    long m_moment = -1;
    // A record of the labels as they were added. Renames and deletes do not update it, so use it
    // for the identity and the time and ask OnDevice for the present name.
    std::vector<devsim::RecLabel> m_labels;
    QStringList m_told;
};
}  // namespace

TEST_F(PlaybackTagsTest, TheTagControlsFollowTheCameraAndThePlaybackAndTheBarShowsOverTheWindow)
{
    QToolButton* button = Wnd()->Button("playback_pOpenTagBtn");
    ASSERT_NE(button, nullptr);
    // Checked before anything plays: opening the tag bar depends on the camera, while the two add
    // buttons below also need an open playback.
    EXPECT_TRUE(button->isEnabled()) << "a camera of a device with tags";
    EXPECT_TRUE(Wnd()->TagMenu()->isEnabled());
    const QList<QAction*> actions = Wnd()->TagMenu()->actions();
    // The order matters beyond this test: the custom-tag test triggers the entry at index 1.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Add Default Tag"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Add Customized Tag"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Edit Tag"));

    Play();
    QToolButton* add = TagBar()->Form().m_pDefaultAddTagBtn;
    EXPECT_TRUE(WaitFor([add] { return add->isEnabled(); }, kWaitMs)) << "playing a file of the device";
    EXPECT_TRUE(TagBar()->Form().m_pCustomAddTagBtn->isEnabled());
    Wnd()->OnStop();
    EXPECT_TRUE(WaitFor([add] { return !add->isEnabled(); }, kWaitMs)) << "nothing open";
    EXPECT_FALSE(TagBar()->Form().m_pCustomAddTagBtn->isEnabled());

    // The button shows the bar over the window's picture and puts it away again.
    button->click();
    // The map names the bar that is open for the window: 2 after the tag button, where the
    // smart-search button leaves 1, and 0 once the bar is put away.
    EXPECT_EQ(Data()->m_mapOpenBar.value(0), 2);
    EXPECT_TRUE(TagBar()->isVisible());
    // The bar's position is read as a screen position, as it is for a top-level widget, and
    // converted into the window's own coordinates before the comparison.
    EXPECT_TRUE(Wnd()->rect().contains(Wnd()->mapFromGlobal(TagBar()->pos())));
    button->click();
    EXPECT_EQ(Data()->m_mapOpenBar.value(0), 0);
    EXPECT_FALSE(TagBar()->isVisible());

    // An empty handle takes the camera from the window, and the button and menu must follow at
    // once, without a wait.
    Wnd()->SetStream(Kestrel::CHandle<Kestrel::CStream>());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(Wnd()->TagMenu()->isEnabled());
}

TEST_F(PlaybackTagsTest, TheDefaultTagIsNamedTagMarkedOneSecondInYellowAndListedInBothDialogs)
{
    Play();
    // Both dialogs are opened before the tag is added, so the new row can reach them only by an
    // update of an open list and not by filling a new one.
    CPlaybackEditTag* list = OpenList();
    ASSERT_NE(list, nullptr);
    CPlaybackDownLoad* download = OpenDownload();
    ASSERT_NE(download, nullptr);
    const int before = int(Tags().size());
    ASSERT_EQ(list->Model()->rowCount(), before);
    ASSERT_EQ(download->TagModel()->rowCount(), before);
    ASSERT_EQ(Marks().size(), before);

    // The tag button routes the page's tag bar to the window; its quick add reaches it.
    Wnd()->Button("playback_pOpenTagBtn")->click();
    QToolButton* add = TagBar()->Form().m_pDefaultAddTagBtn;
    ASSERT_TRUE(WaitFor([add] { return add->isEnabled(); }, kWaitMs));
    // The picture moves on while the tag is written, so its exact second is not known in advance.
    // Reading the time before and after the click gives the limits for it.
    const long from = KestrelPlaybackTest::PictureTime(*m_page, 0);
    add->click();
    const long to = KestrelPlaybackTest::PictureTime(*m_page, 0);
    ASSERT_EQ(int(Tags().size()), before + 1) << m_told.join(QStringLiteral("; ")).toStdString();
    int position = -1;
    for (size_t i = 0; i < Tags().size(); ++i)
    {
        if (Tags()[i]->m_strFileName == "TAG")
        {
            position = int(i);
        }
        if (i > 0)
        {
            // Equal times are allowed, since two tags may fall into the same second.
            EXPECT_LE(Tags()[i - 1]->m_tBegin, Tags()[i]->m_tBegin) << "in time order";
        }
    }
    ASSERT_GE(position, 0);
    const long time = Tags()[size_t(position)]->m_tBegin;
    EXPECT_GE(time, from);
    EXPECT_LE(time, to);

    // One yellow second on window 0's row among the others.
    const QVector<CTimeRectSeries::RecordData> marks = Marks();
    ASSERT_EQ(marks.size(), before + 1);
    const QDateTime rangeStart = QDateTime::fromSecsSinceEpoch(m_moment).date().addDays(-1).startOfDay();
    // The x axis counts seconds from the start of the bar's first day. A tag ten seconds after
    // midnight of the moment's day stands at 86400 + 10 = 86410 when the day before had 24 hours.
    const int x = int(rangeStart.secsTo(QDateTime::fromSecsSinceEpoch(time)));
    bool found = false;
    for (const CTimeRectSeries::RecordData& mark : marks)
    {
        EXPECT_EQ(mark.end.x() - mark.start.x(), 1);
        EXPECT_EQ(mark.brush.color(), kTagYellow);
        // Collects over all marks, because the new one stands among those of the fixture at a
        // place given by its time.
        found = found || mark.start.x() == x;
    }
    EXPECT_TRUE(found) << "no mark at the tag's second";

    // Both dialogs got the row at its place; the numbers below it moved on.
    QStandardItemModel* rows = list->Model();
    ASSERT_EQ(rows->rowCount(), before + 1);
    EXPECT_EQ(Text(rows, position, CPlaybackEditTag::ColumnName), QStringLiteral("TAG"));
    EXPECT_EQ(rows->index(position, CPlaybackEditTag::ColumnTime).data(CPlaybackEditTag::kTimeRole).toUInt(),
              unsigned(time));
    // The location cell carries the time to play from and not the time of the tag: 30 s earlier,
    // the same value that the location test expects in the signal.
    EXPECT_EQ(rows->index(position, CPlaybackEditTag::ColumnLocation).data(CPlaybackEditTag::kTimeRole).toUInt(),
              unsigned(time - 30));
    ExpectNumbered(rows, CPlaybackEditTag::ColumnIndex);
    ASSERT_EQ(download->TagModel()->rowCount(), before + 1);
    EXPECT_EQ(Text(download->TagModel(), position, CPlaybackDownLoad::ColumnBegin), QStringLiteral("TAG"));
    ExpectNumbered(download->TagModel(), CPlaybackDownLoad::ColumnIndex);

    // The device has it at that second.
    bool onDevice = false;
    // The range may return neighbours of that second, so the equality in the loop decides.
    for (const devsim::RecLabel& label : m_dvr->Recordings().Labels(1, time, time + 1, m_dvr->DeviceNow()))
    {
        onDevice = onDevice || label.time == time;
    }
    EXPECT_TRUE(onDevice);
    download->hide();
}

TEST_F(PlaybackTagsTest, ACustomTagKeepsAPauseOrResumesWhetherConfirmedOrCancelled)
{
    Play();
    struct Row
    {
        bool pausedBefore;
        bool confirm;
    };
    // All four combinations run on one playback, one after the other. Each row sets its own pause
    // state first and so does not depend on what the row before left.
    const Row rows[] = {{false, true}, {true, true}, {false, false}, {true, false}};
    // The reference belongs to window 0's present playback object and holds for the whole test
    // because no new object is installed meanwhile.
    Kestrel::CPlayStream& stream = Remote()->GetPlayer().GetPlayStream();
    int added = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "paused " << row.pausedBefore << ", confirmed " << row.confirm);
        ASSERT_TRUE(Remote()->Pause(row.pausedBefore));
        ASSERT_TRUE(WaitFor([&] { return stream.IsPaused() == row.pausedBefore; }, kWaitMs));
        const size_t before = Tags().size();
        // Counts confirmed tags and not rows: the first two rows use "Gate 1" and "Gate 2", and
        // both cancelled rows would use "Gate 3".
        const QString name = QStringLiteral("Gate %1").arg(added + 1);
        bool answered = false;
        QString shown;
        // Registered before the menu entry is triggered, since trigger() returns after the dialog
        // has closed. That is also why the handler may refer to the locals of this loop.
        KestrelUiTest::OnNextModal(
            [&](QWidget* modal) {
                auto* dialog = static_cast<CLineEditDialog*>(modal);
                answered = true;
                EXPECT_EQ(dialog->GetTitle(), QStringLiteral("Add Custom Tag"));
                EXPECT_TRUE(stream.IsPaused()) << "paused while the name is typed";
                shown = dialog->GetTagTimeEdit()->text();
                if (!row.confirm)
                {
                    dialog->reject();
                    return;
                }
                dialog->GetTagNameEdit()->setText(QStringLiteral("   "));
                dialog->accept();
                EXPECT_TRUE(dialog->isVisible()) << "a blank name is refused";
                // The leading space must not reach the device: the tag is looked up below under
                // the name without it.
                dialog->GetTagNameEdit()->setText(QStringLiteral(" ") + name);
                dialog->accept();
            },
            "CLineEditDialog");
        Wnd()->TagMenu()->actions()[1]->trigger();
        ASSERT_TRUE(answered);
        EXPECT_EQ(stream.IsPaused(), row.pausedBefore);
        if (!row.confirm)
        {
            EXPECT_EQ(Tags().size(), before);
            continue;
        }
        ++added;
        ASSERT_EQ(Tags().size(), before + 1);
        const CPlaybackFile* tag = nullptr;
        for (const CPlaybackFile* t : Tags())
        {
            // Compared in the form the device stores, through the same conversion that turns typed
            // text into a device name.
            if (t->m_strFileName == qKestrel::TagNameToDevice(name))
            {
                tag = t;
            }
        }
        ASSERT_NE(tag, nullptr);
        // The dialog shows text to the second. Equality means the tag keeps the moment at which
        // the dialog opened, however long the typing took.
        EXPECT_EQ(QDateTime::fromSecsSinceEpoch(tag->m_tBegin).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), shown)
            << "the tag has the time the dialog showed";
    }
    // Shows that both confirming rows ran to their end and were not skipped.
    EXPECT_EQ(added, 2);
}

TEST_F(PlaybackTagsTest, ARenameToTheSameTextLeavesTheDeviceAloneAndANewTextChangesOnlyTheName)
{
    CPlaybackEditTag* list = OpenList();
    ASSERT_NE(list, nullptr);
    QStandardItemModel* rows = list->Model();
    const int row = RowOf(rows, CPlaybackEditTag::ColumnName, QStringLiteral("Door 2"));
    ASSERT_GE(row, 0);
    // Changed on the device behind the client's back: a call would overwrite it.
    ASSERT_TRUE(m_dvr->Recordings().RenameLabel(m_labels[1].id, "Moved", m_dvr->DeviceNow()));

    bool answered = false;
    KestrelUiTest::OnNextModal(
        [&](QWidget* modal) {
            auto* dialog = static_cast<CLineEditDialog*>(modal);
            answered = true;
            EXPECT_EQ(dialog->GetTagNameEdit()->text(), QStringLiteral("Door 2"));
            EXPECT_EQ(dialog->GetTagTimeEdit()->text(), Text(rows, row, CPlaybackEditTag::ColumnTime));
            dialog->GetTagNameEdit()->setText(QStringLiteral("Door 2 "));
            dialog->accept();
        },
        "CLineEditDialog");
    Click(list, row, CPlaybackEditTag::ColumnEdit);
    ASSERT_TRUE(answered);
    // Also a name that reaches the list without the dialog's own check.
    list->OnAddTag(QStringLiteral("Door 2"));
    EXPECT_EQ(OnDevice(m_labels[1].id).name, "Moved");
    EXPECT_EQ(Text(rows, row, CPlaybackEditTag::ColumnName), QStringLiteral("Door 2"));

    // A flat copy of all cells, row by row: cell (r, c) stands at r * ColumnCount + c. Only the
    // expected name is replaced after the rename, so a change in any other cell fails the
    // comparison.
    QStringList before;
    for (int r = 0; r < rows->rowCount(); ++r)
    {
        for (int c = 0; c < CPlaybackEditTag::ColumnCount; ++c)
        {
            before << Text(rows, r, c);
        }
    }
    // Reset, because the first dialog left it true and the later check would pass even if no
    // second dialog opened.
    answered = false;
    KestrelUiTest::OnNextModal(
        [&](QWidget* modal) {
            answered = true;
            auto* dialog = static_cast<CLineEditDialog*>(modal);
            dialog->GetTagNameEdit()->setText(QStringLiteral("Back door"));
            dialog->accept();
        },
        "CLineEditDialog");
    Click(list, row, CPlaybackEditTag::ColumnEdit);
    ASSERT_TRUE(answered);
    EXPECT_EQ(OnDevice(m_labels[1].id).name, "Back door");
    before[row * CPlaybackEditTag::ColumnCount + CPlaybackEditTag::ColumnName] = QStringLiteral("Back door");
    for (int r = 0; r < rows->rowCount(); ++r)
    {
        for (int c = 0; c < CPlaybackEditTag::ColumnCount; ++c)
        {
            EXPECT_EQ(Text(rows, r, c), before[r * CPlaybackEditTag::ColumnCount + c]) << r << ", " << c;
        }
    }
    // The page's list reads the new name too, as the download dialog will.
    bool renamed = false;
    for (const CPlaybackFile* tag : Tags())
    {
        renamed = renamed || tag->m_strFileName == "Back door";
    }
    EXPECT_TRUE(renamed);
}

TEST_F(PlaybackTagsTest, ADeleteRenumbersTheListAndTheOpenDownloadDialogAndTheLastOneLeavesThemEmpty)
{
    CPlaybackEditTag* list = OpenList();
    ASSERT_NE(list, nullptr);
    CPlaybackDownLoad* download = OpenDownload();
    ASSERT_NE(download, nullptr);
    QStandardItemModel* rows = list->Model();
    const int count = rows->rowCount();
    ASSERT_GE(count, 5);
    const int row = RowOf(rows, CPlaybackEditTag::ColumnName, QStringLiteral("Door 2"));
    // Neither first nor last, so there are rows after it that have to move up and take new
    // numbers.
    ASSERT_GT(row, 0);
    ASSERT_LT(row, count - 1) << "a row in the middle";
    ASSERT_EQ(Text(download->TagModel(), row, CPlaybackDownLoad::ColumnBegin), QStringLiteral("Door 2"));

    QStringList asked;
    int answer = 0;
    // Both locals are captured by reference: setting answer to 1 further down changes the reply
    // without a new provider. Boxes that are not questions get 0.
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool question) {
        asked << text;
        return question ? answer : 0;
    });
    // Cancelled: nothing goes.
    Click(list, row, CPlaybackEditTag::ColumnDelete);
    // Compares the complete list, so a second question or another box would fail as well.
    EXPECT_EQ(asked, QStringList{QStringLiteral("Are you sure you want to delete the tag?")});
    EXPECT_EQ(rows->rowCount(), count);
    EXPECT_EQ(OnDevice(m_labels[1].id).name, "Door 2");

    answer = 1;
    // The same row number is still right because the cancelled delete removed nothing.
    Click(list, row, CPlaybackEditTag::ColumnDelete);
    EXPECT_EQ(rows->rowCount(), count - 1);
    EXPECT_EQ(RowOf(rows, CPlaybackEditTag::ColumnName, QStringLiteral("Door 2")), -1);
    EXPECT_EQ(Text(rows, row, CPlaybackEditTag::ColumnName), QStringLiteral("Door 3")) << "the next one moved up";
    ExpectNumbered(rows, CPlaybackEditTag::ColumnIndex);
    ASSERT_EQ(download->TagModel()->rowCount(), count - 1);
    EXPECT_EQ(RowOf(download->TagModel(), CPlaybackDownLoad::ColumnBegin, QStringLiteral("Door 2")), -1);
    ExpectNumbered(download->TagModel(), CPlaybackDownLoad::ColumnIndex);
    EXPECT_EQ(int(Tags().size()), count - 1);
    EXPECT_EQ(Marks().size(), count - 1);
    // OnDevice returns a default label when the identity is not found, hence the empty id.
    EXPECT_TRUE(OnDevice(m_labels[1].id).id.empty()) << "gone from the device";

    while (rows->rowCount() > 0)
    {
        const int left = rows->rowCount();
        Click(list, 0, CPlaybackEditTag::ColumnDelete);
        // Fatal on purpose: if a delete removed nothing, the row count would stay above 0 and the
        // loop would not end.
        ASSERT_EQ(rows->rowCount(), left - 1);
    }
    EXPECT_EQ(download->TagModel()->rowCount(), 0);
    EXPECT_TRUE(Tags().empty());
    EXPECT_TRUE(Marks().isEmpty());
    download->hide();
}

TEST_F(PlaybackTagsTest, LocationPlaysTheWindowFromThirtySecondsBeforeTheTag)
{
    Play();
    CPlaybackEditTag* list = OpenList();
    ASSERT_NE(list, nullptr);
    const int row = RowOf(list->Model(), CPlaybackEditTag::ColumnName, QStringLiteral("Door 5"));
    ASSERT_GE(row, 0);
    const long tag = long(m_labels[4].time);
    // The target lies 170 s after the moment, so the picture must still be before 110 s. At normal
    // speed the 30 s wait cannot bridge a gap of more than 60 s, so reaching the target proves the
    // jump.
    ASSERT_GT(tag - 30, KestrelPlaybackTest::PictureTime(*m_page, 0) + 60) << "far ahead of the picture";
    // Installed before the click, as a spy records only what is emitted after it was made.
    QSignalSpy asked(Wnd(), &CPlaybackWnd::SignalSetPlaybackTime);
    Click(list, row, CPlaybackEditTag::ColumnLocation);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front().at(0).toInt(), 0);
    EXPECT_EQ(asked.front().at(1).value<time_t>(), time_t(tag - 30));
    // The page moved the window there: it plays on from before the tag.
    EXPECT_TRUE(WaitFor(
        [&] {
            const long t = KestrelPlaybackTest::PictureTime(*m_page, 0);
            // One second of tolerance below the requested time; the upper limit is the tag itself,
            // since the check may come after playback has run on.
            return t >= tag - 31 && t < tag;
        },
        kWaitMs))
        << KestrelPlaybackTest::PictureTime(*m_page, 0) << " for " << tag - 30;
}

TEST_F(PlaybackTagsTest, EveryWriteAsksForTheRemotePlaybackRightWhenItWrites)
{
    Play();
    CPlaybackEditTag* list = OpenList();
    ASSERT_NE(list, nullptr);
    const size_t before = Tags().size();
    // Someone else is logged in by now: no right on any camera.
    ASSERT_NE(m_core.AddUser("Operator 1", Kestrel::tagUserData::Operator), nullptr);
    // The playback and the list were opened under the earlier login. A right remembered from then
    // would let the writes below through.
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    const QString refusal = QString::fromStdString(m_core.Stream("DVR-Lobby", 1)->GetName()) +
                            QStringLiteral(" No remote playback privilege.");

    m_told.clear();
    Wnd()->OnAddDefaultTag();
    Wnd()->OnAddTag(QStringLiteral("Gate"));
    EXPECT_EQ(Tags().size(), before);
    // One message for each of the two attempts, quick and named, each beginning with the camera's
    // name.
    EXPECT_EQ(m_told, (QStringList{refusal, refusal}));

    const int row = RowOf(list->Model(), CPlaybackEditTag::ColumnName, QStringLiteral("Door 1"));
    ASSERT_GE(row, 0);
    // Answers yes, so that the delete gets past its question and is stopped by the missing right
    // and not by a cancel.
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 1; });
    m_told.clear();
    Click(list, row, CPlaybackEditTag::ColumnDelete);
    EXPECT_EQ(OnDevice(m_labels[0].id).name, "Door 1");
    EXPECT_EQ(Text(list->Model(), row, CPlaybackEditTag::ColumnName), QStringLiteral("Door 1"));
    // The dialog still opens and accepts the new name; the refusal comes when the name is to be
    // written.
    KestrelUiTest::OnNextModal(
        [](QWidget* modal) {
            auto* dialog = static_cast<CLineEditDialog*>(modal);
            dialog->GetTagNameEdit()->setText(QStringLiteral("Front door"));
            dialog->accept();
        },
        "CLineEditDialog");
    Click(list, row, CPlaybackEditTag::ColumnEdit);
    EXPECT_EQ(OnDevice(m_labels[0].id).name, "Door 1");
    EXPECT_EQ(Text(list->Model(), row, CPlaybackEditTag::ColumnName), QStringLiteral("Door 1"));
    EXPECT_EQ(m_told, (QStringList{refusal, refusal}));
}

TEST_F(PlaybackTagsTest, AfterAResetTheNextTagListShowsTheNewSearchsTags)
{
    CPlaybackEditTag* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(RowOf(list->Model(), CPlaybackEditTag::ColumnName, QStringLiteral("Door 1")), 0);
    // Becomes null when the dialog is destroyed. The plain pointer would dangle from then on and
    // is not used again until OpenList assigns a new one.
    QPointer<CPlaybackEditTag> old(list);

    // A new search gives the window a new object; its tags are others.
    ASSERT_TRUE(KestrelPlaybackTest::Install(m_core, *m_page, 0, 1, m_moment));
    // The window lets go of the old dialog at once, while the object itself may live until the
    // event loop deletes it.
    EXPECT_EQ(Wnd()->EditTagDialog(), nullptr);
    EXPECT_TRUE(WaitFor([&] { return old.isNull(); }, kWaitMs)) << "deleted later";
    std::vector<std::shared_ptr<CPlaybackFile>> copies;
    // The range starts 100 s after the moment: "Door 3" to "Door 5" at 120, 160 and 200 s are
    // inside, "Door 1" and "Door 2" at 40 and 80 s are not. This makes the new list differ from
    // the old one.
    ASSERT_TRUE(Remote()->FindLabelFileCopies(copies, m_moment + 100, m_moment + 240, ""));
    Data()->m_mapTagCopies[0] = copies;
    CPlaybackSearchThread::StoreFiles(Data()->m_mapTagCopies[0], Data()->m_mapTagFiles[0], Data()->m_mapTagPairs[0]);

    list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Model()->rowCount(), int(copies.size()));
    EXPECT_EQ(RowOf(list->Model(), CPlaybackEditTag::ColumnName, QStringLiteral("Door 1")), -1);
    EXPECT_GE(RowOf(list->Model(), CPlaybackEditTag::ColumnName, QStringLiteral("Door 5")), 0);
    // Only the beginning is compared, as more text follows the bracket.
    EXPECT_TRUE(list->GetTitle().startsWith(QStringLiteral("Tag files edit(")));
}
