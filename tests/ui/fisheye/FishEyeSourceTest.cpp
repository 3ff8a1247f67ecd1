// The fisheye dialog's bond to its source window by names: the names the live window offers, the
// mirrored play controls of a stand-in playback window, its OSD line, and the seek that replays a
// click on the playback page's time bar.

#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <cstring>

#include "CutModeWidget.h"
#include "EditPatrolDlg.h"
#include "FishEyeDialog.h"
#include "FilterView.h"
#include "MultiTimeSlider.h"
#include "PreviewPlayWnd.h"
#include "ScreenTest.h"
#include "UiEvent.h"
#include "UiHelper.h"
#include "ViewController.h"
#include "ViewWidget.h"

namespace {
// A remote playback window as the dialog sees it: its names, with every call recorded.
class CPlaybackStandIn : public QWidget
{
    Q_OBJECT

public:
    CPlaybackStandIn()
    {
        auto* title = new QLabel(QStringLiteral("Camera 01: Front Door"), this);
        title->setObjectName(QStringLiteral("m_pTitlelabel"));
        for (const char* name : {"playback_pPlayBtn", "playback_pPauseBtn"})
        {
            auto* button = new QToolButton(this);
            button->setObjectName(QString::fromLatin1(name));
            button->setIcon(QIcon(QStringLiteral(":/images/Fish/%1.png")
                                      .arg(QString::fromLatin1(name) == "playback_pPlayBtn" ? "Play" : "Pause")));
        }
        bar = new QWidget(this);
        for (const char* name :
             {"playback_pFastBtn", "playback_pSlowBtn", "playback_pSingleFrameBtn", "playback_pBtnVoice"})
        {
            auto* button = new QToolButton(bar);
            button->setObjectName(QString::fromLatin1(name));
        }
        setProperty("title", QStringLiteral("Cam 1: Lobby"));
    }

    Q_INVOKABLE QString getFastText()
    {
        calls << QStringLiteral("getFastText");
        return speed;
    }
    Q_INVOKABLE QString OnFastPlayRText()
    {
        calls << QStringLiteral("OnFastPlayRText");
        speed = QStringLiteral("2x");
        return speed;
    }
    Q_INVOKABLE QString OnSlowPlayRText()
    {
        calls << QStringLiteral("OnSlowPlayRText");
        speed = QStringLiteral("1/2x");
        return speed;
    }
    Q_INVOKABLE QString getOSDText() { return QStringLiteral("2026-01-02 03:04:05"); }
    Q_INVOKABLE int getMainPort()
    {
        calls << QStringLiteral("getMainPort");
        return port;
    }
    Q_INVOKABLE bool isPlayBack() { return playing; }
    Q_INVOKABLE bool IsVoiceOpen() { return false; }

public slots:
    void OnPlay()
    {
        calls << QStringLiteral("OnPlay");
        setProperty("vp", 1);
    }
    void OnPause()
    {
        calls << QStringLiteral("OnPause");
        setProperty("vp", 0);
    }
    void OnSingleFrame() { calls << QStringLiteral("OnSingleFrame"); }

public:
    QWidget* bar;
    QStringList calls;
    QString speed = QStringLiteral("1x");
    int port = -1;
    bool playing = false;
};

// A source that offers none of the names.
class CBareSource : public QWidget
{
    Q_OBJECT
};

class FishEyeSourceTest : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override
    {
        KestrelUiTest::CScreenTest::SetUp();
        // The settings file and the class-wide state of earlier cases in this process.
        QFile::remove(qKestrel::GetTargetPathFile(QStringLiteral("default.ini")));
        CutModeWidget::m_allConfigMap.clear();
        ViewController::ptzData().clear();
    }

    // A started playback dialog on the stand-in.
    std::unique_ptr<FishEyeDialog> Open(CPlaybackStandIn& source)
    {
        auto dialog = std::make_unique<FishEyeDialog>(&source, true);
        dialog->setControlObject(QStringLiteral("playback"), source.bar, &source);
        dialog->setFishEyeMainPort(-1, -1, 9, 1);
        dialog->startFishEye();
        return dialog;
    }

    template <typename T>
    static T* Child(QWidget* dialog, const char* name)
    {
        T* child = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, child) << name;
        return child;
    }
};

TEST(FishEyeNamesTest, TheLiveWindowOffersTheNamesTheDialogCalls)
{
    const QMetaObject& meta = CPreviewPlayWnd::staticMetaObject;
    for (const char* name : {"getOSDTime()", "IsOpenVoice()", "OpenVoice()", "CloseVoice()", "GetVolume()",
                             "SetVolume(ushort)", "HasCameraRight(int)"})
    {
        EXPECT_GE(meta.indexOfMethod(name), 0) << name;
    }
}

TEST_F(FishEyeSourceTest, ThePauseButtonFollowsThePlaybacksState)
{
    struct Row
    {
        int vp;
        const char* call;  // what a click calls on the source
        const char* tip;   // the button's tool tip after the click
        int vpAfter;
    };
    for (const Row& row : {Row{1, "OnPause", "Play", 0}, Row{0, "OnPlay", "Pause", 1}, Row{-1, nullptr, "", -1}})
    {
        SCOPED_TRACE(row.vp);
        CPlaybackStandIn source;
        source.setProperty("vp", row.vp);
        auto dialog = Open(source);
        auto* pause = Child<QToolButton>(dialog.get(), "btnPause");
        pause->setToolTip(QString());
        source.calls.clear();
        pause->click();
        QStringList expected;
        if (row.call != nullptr)
        {
            expected << QString::fromLatin1(row.call);
        }
        expected << QStringLiteral("getFastText");
        EXPECT_EQ(expected, source.calls);
        EXPECT_EQ(QString::fromLatin1(row.tip), pause->toolTip());
        EXPECT_EQ(row.vpAfter, source.property("vp").toInt());
        EXPECT_EQ(QStringLiteral("1x"), Child<QLabel>(dialog.get(), "labelSpeed")->text());
    }
}

TEST_F(FishEyeSourceTest, FasterResumesFirstAndASingleFramePausesFirst)
{
    CPlaybackStandIn source;
    source.setProperty("vp", 0);
    auto dialog = Open(source);
    source.calls.clear();
    Child<QToolButton>(dialog.get(), "btnSpeedUp")->click();
    EXPECT_EQ((QStringList{"OnPlay", "getFastText", "OnFastPlayRText"}), source.calls);
    EXPECT_EQ(QStringLiteral("2x"), Child<QLabel>(dialog.get(), "labelSpeed")->text());

    source.calls.clear();
    Child<QToolButton>(dialog.get(), "btnFrameUp")->click();
    EXPECT_EQ((QStringList{"OnPause", "getFastText", "OnSingleFrame"}), source.calls);

    // Stopped: faster skips the resume but still asks for the next speed.
    source.setProperty("vp", -1);
    source.calls.clear();
    Child<QToolButton>(dialog.get(), "btnSpeedLower")->click();
    EXPECT_EQ((QStringList{"OnSlowPlayRText"}), source.calls);
}

TEST_F(FishEyeSourceTest, TheOsdLineShowsTheWholeTitleAfterTheColon)
{
    CPlaybackStandIn source;
    auto dialog = Open(source);
    auto* osd = Child<QLabel>(dialog.get(), "labelOSD");
    EXPECT_TRUE(QTest::qWaitFor([&] { return osd->text() == QStringLiteral("Front Door 2026-01-02 03:04:05"); }, 5000))
        << osd->text().toStdString();
    // The playback layout: no mounting or mode blocks, no stop button.
    EXPECT_TRUE(dialog->panel()->findChild<QWidget*>(QStringLiteral("mountWidget"))->isHidden());
    EXPECT_TRUE(Child<QWidget>(dialog.get(), "previewWidget")->isHidden());
}

TEST_F(FishEyeSourceTest, AMissingMethodLeavesAnEmptyLabel)
{
    CBareSource source;
    auto* bar = new QWidget(&source);
    (new QToolButton(bar))->setObjectName(QStringLiteral("playback_pFastBtn"));
    FishEyeDialog dialog(&source, true);
    dialog.setControlObject(QStringLiteral("playback"), bar, &source);
    dialog.setFishEyeMainPort(-1, -1, 9, 1);
    dialog.startFishEye();
    auto* speed = Child<QLabel>(&dialog, "labelSpeed");
    Child<QToolButton>(&dialog, "btnSpeedUp")->click();
    EXPECT_TRUE(speed->text().isEmpty());
    EXPECT_EQ(-1, FishEyeDialog::callIntMetaFunction(QStringLiteral("getMainPort"), &source));
    EXPECT_TRUE(FishEyeDialog::callStrMetaFunction(QStringLiteral("getFastText"), &source).isNull());
}

TEST_F(FishEyeSourceTest, ASeekReplaysTheClickOnThePagesTimeBar)
{
    CMultiTimeSlider page;
    page.setObjectName(QStringLiteral("m_pMultiTimeSlider"));
    page.SetTimeSliderCount(2);
    page.SetChartNames({QStringLiteral("Cam2Yard"), QStringLiteral("Cam1Lobby")});
    CPlaybackStandIn source;
    source.setProperty("vp", 1);
    auto dialog = Open(source);
    auto* bar = Child<CMultiTimeSlider>(dialog.get(), "plackTimeSlider");
    EXPECT_EQ(1, bar->property("parentIndex").toInt());
    EXPECT_EQ(QStringList{QStringLiteral("Cam1Lobby")}, bar->GetChartNames());

    // The page starts the row's playback; its start and reposition states come back meanwhile.
    std::vector<std::pair<int, time_t>> replayed;
    QObject::connect(&page, &CMultiTimeSlider::MouseClick, &page, [&](int row, time_t time) {
        replayed.emplace_back(row, time);
        for (uint32_t state : {1u, 2u})
        {
            qKestrel::CPlaybackRemoteEvent event;
            event.m_uState = state;
            dialog->OnPlaybackRemoteEvent(event);
        }
    });
    source.calls.clear();
    bar->toEmitMouseClick(0, 1767225600);
    ASSERT_EQ(1u, replayed.size());
    EXPECT_EQ(1, replayed[0].first);
    EXPECT_EQ(time_t(1767225600), replayed[0].second);
    EXPECT_EQ(1, source.calls.count(QStringLiteral("getMainPort"))) << "the replay's own states are ignored";
    // No playback after the seek: pause is off and shows play.
    auto* pause = Child<QToolButton>(dialog.get(), "btnPause");
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_EQ(QStringLiteral("Play"), pause->toolTip());

    // A start state later re-binds without a click; other states change nothing.
    source.calls.clear();
    qKestrel::CPlaybackRemoteEvent other;
    other.m_uState = 5;
    dialog->OnPlaybackRemoteEvent(other);
    EXPECT_TRUE(source.calls.isEmpty());
    qKestrel::CPlaybackRemoteEvent started;
    started.m_uState = 1;
    dialog->OnPlaybackRemoteEvent(started);
    EXPECT_EQ(QStringList{QStringLiteral("getMainPort")}, source.calls);
}
TEST_F(FishEyeSourceTest, ThePatrolPointDialogKeepsItsDwellInRange)
{
    EditPatrolDlg dialog;
    EXPECT_EQ(QSize(300, 220), dialog.size());
    EXPECT_EQ(QSize(300, 220), dialog.minimumSize());
    EXPECT_EQ(QSize(300, 220), dialog.maximumSize());
    EXPECT_EQ(0, dialog.getComboBox()->count());
    EXPECT_EQ(0, dialog.indexValue());
    EXPECT_EQ(2, dialog.dwell());
    dialog.getSpinBox()->setValue(150);
    EXPECT_EQ(120, dialog.dwell());
    dialog.getComboBox()->addItem(QStringLiteral("Preset 7"), 7);
    dialog.getComboBox()->addItem(QStringLiteral("Preset 9"), 9);
    dialog.getComboBox()->setCurrentIndex(1);
    EXPECT_EQ(9, dialog.indexValue());
}

TEST_F(FishEyeSourceTest, TheRecordListKeepsTextAndRecordTogether)
{
    FilterView view;
    FilterModel* model = view.model();
    EXPECT_EQ(1, model->columnCount());
    EXPECT_TRUE(view.header()->isHidden());
    QSignalSpy changed(model, &FilterModel::signalDataChanged);
    const char twenty[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    const char sixteen[16] = {9, 9, 9, 9};
    model->addCheckedInfo(QStringLiteral("Preset 1 : 2s"), twenty, sizeof(twenty));
    model->addCheckedInfo(QStringLiteral("Preset 2"), sixteen, sizeof(sixteen));
    model->addCheckedInfo(QStringLiteral("Preset 1 : 2s"), sixteen, sizeof(sixteen));
    EXPECT_EQ(3, changed.count());  // one per row

    char buffer[20];
    std::memset(buffer, 0x55, sizeof(buffer));
    EXPECT_FALSE(model->getData(0, buffer, 16));  // a length that is not the record's
    EXPECT_EQ(0x55, buffer[0]);
    EXPECT_FALSE(model->getData(-1, buffer, 20));
    EXPECT_FALSE(model->getData(3, buffer, 20));
    EXPECT_FALSE(model->getData(QStringLiteral("Preset 9"), buffer, 20));
    ASSERT_TRUE(model->getData(QStringLiteral("Preset 1 : 2s"), buffer, 20));  // the first of two
    EXPECT_EQ(0, std::memcmp(buffer, twenty, 20));

    changed.clear();
    model->setCheckedInfo(3, twenty, 20);  // no such row
    model->setCheckedInfo(1, twenty, 20);
    EXPECT_EQ(0, changed.count());
    EXPECT_EQ(QStringLiteral("Preset 2"), model->item(1)->text());
    ASSERT_TRUE(model->getData(1, buffer, 20));

    // A length below one keeps an empty record, however the bytes at data end.
    const char terminated[] = "\x07\x07\x07";
    model->setCheckedInfo(1, terminated, -1);
    EXPECT_FALSE(model->getData(1, buffer, 3));
    EXPECT_TRUE(model->getData(1, buffer, 0));
    model->addCheckedInfo(QStringLiteral("Preset 3"), terminated, -5);
    EXPECT_FALSE(model->getData(3, buffer, 3));
    EXPECT_TRUE(model->getData(3, buffer, 0));
    model->addCheckedInfo(QStringLiteral("Preset 4"), nullptr, 4);
    EXPECT_TRUE(model->getData(4, buffer, 0));
    model->removeCheckedInfo(QStringLiteral("Preset 3"));
    model->removeCheckedInfo(QStringLiteral("Preset 4"));
    changed.clear();

    model->removeCheckedInfo(QStringLiteral("Preset 1 : 2s"));
    EXPECT_EQ(1, model->rowCount());
    model->removeCheckedInfo(QStringLiteral("Preset 9"));
    EXPECT_EQ(2, changed.count());  // also when nothing was removed

    // Presses: the icon's 24 pixels, the rest of a row, below the rows, a double click.
    view.resize(200, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy icon(&view, &FilterView::signalIconlick);
    QSignalSpy row(&view, &FilterView::signalRowClick);
    QSignalSpy twice(&view, &FilterView::signalRowDBClick);
    const QRect first = view.visualRect(model->index(0, 0));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(first.left() + 10, first.center().y()));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(first.left() + 10, first.center().y()));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(first.left() + 60, first.center().y()));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(first.left() + 60, first.center().y()));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(10, 150));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(10, 150));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(first.left() + 60, first.center().y()));
    ASSERT_EQ(2, icon.count());
    EXPECT_EQ(0, icon.at(0).at(0).toInt());
    EXPECT_EQ(-1, icon.at(1).at(0).toInt());
    ASSERT_GE(row.count(), 1);
    EXPECT_EQ(0, row.at(0).at(0).toInt());
    ASSERT_EQ(1, twice.count());
    EXPECT_EQ(0, twice.at(0).at(0).toInt());
}
}  // namespace

#include "FishEyeSourceTest.moc"
