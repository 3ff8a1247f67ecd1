/*
 * Runs the fisheye window by copying icons, texts and states from its source window and sending
 * clicks back to it. setControlObject and setFishEyeMainPort come first, then startFishEye loads
 * the panel's saved values, connects the buttons and starts the label timer. Clicks pass through
 * onControlBtnClicked to changeOnBtnClick or changeVol, which tell live from playback by the
 * ControlType property. Hiding the window saves the panel's values, then stops the views and
 * removes the fisheye module; choosing a time does the same and then starts the views again on the
 * source's current port.
 */
#include "FishEyeDialog.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QToolButton>

#include "CutModePtzButton.h"
#include "CutModeWidget.h"
#include "MultiTimeSlider.h"
#include "UiEvent.h"
#include "ViewBorder.h"
#include "ViewController.h"
#include "ViewWidget.h"
#include "VolumeButton.h"
#include "ui_FishEyeDialog.h"

namespace {
// The normal window size, set at construction and again when the window leaves its maximised
// state.
constexpr int kWidth = 880;
constexpr int kHeight = 704;
const char* const kOpenVolume = ":/images/Fish/OpenVolume.png";
const char* const kCloseVolume = ":/images/Fish/CloseVolume.png";

// Preview and Playback give the two known ControlType values; with any other text
// changeOnBtnClick, changeVol and onOSDTime do nothing.
QString Preview()
{
    return QStringLiteral("preview");
}
QString Playback()
{
    return QStringLiteral("playback");
}
}  // namespace

// Builds the panel and the views but starts nothing, since the source's port is not known yet.
// setupUi has to come before the steps that use its widgets.
FishEyeDialog::FishEyeDialog(QWidget* parent, bool playback)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(new KestrelUiForMac::Ui_FishEyeDialog),
      m_playback(playback)
{
    m_ui->setupUi(GetSetUpUiWidget());
    m_pWindow = parent;
    SetTitle(tr("Fisheye Expansion"));
    SetBottomVisible(false);
    SetShowCloseBtn(true);
    SetMaxBtnVisible(true);
    connect(this, &CBaseDialog::SignalMaxBtnClicked, this, &FishEyeDialog::OnMaxBtnClicked);
    m_pViewController = new ViewController(m_ui->test_play_widget);
    m_pCutModeWidget = new CutModeWidget(this);
    m_pCutModeWidget->setViewController(m_pViewController);
    m_pCutModeWidget->setSourceWindow(parent);
    // These two settings are class-wide, not per dialog. The destructor sets both back to null
    // because the panel belongs to this dialog.
    ViewWidget::setCutModeWidget(m_pCutModeWidget);
    CutModePtzButton::setCutModeWidget(m_pCutModeWidget);
    m_ui->verticalLayout->addWidget(m_pCutModeWidget);
    setFixedSize(kWidth, kHeight);
    setProperty("showFullScreen", false);
    m_ui->btnFullScreen->hide();
    m_ui->btnReverse->hide();
    m_ui->btnFrameLower->hide();
    connect(m_ui->btnFullScreen, &QToolButton::clicked, this, &FishEyeDialog::onFullScreen);
    // A playback window answers IsVoiceOpen and a live one IsOpenVoice. ControlType is not set
    // this early, so the constructor's flag chooses the name.
    const bool open =
        callBoolMetaFunction(m_playback ? QStringLiteral("IsVoiceOpen") : QStringLiteral("IsOpenVoice"), parent);
    if (parent != nullptr)
    {
        m_ui->btnVolPreview->SetVoiceOpened(open);
        SetVolumeIcon(open);
    }
    m_ui->btnVolPreview->setToolTip(tr("Volume"));
    m_ui->btnVol->setToolTip(tr("Volume"));
    m_ui->btnSpeedUp->setToolTip(tr("Fast"));
    m_ui->btnSpeedLower->setToolTip(tr("Slow"));
    m_ui->btnFrameUp->setToolTip(tr("Frame"));
    m_ui->btnSpeedUp->setIcon(QIcon(QStringLiteral(":/images/Fish/Fast.png")));
    m_ui->btnSpeedLower->setIcon(QIcon(QStringLiteral(":/images/Fish/Slow.png")));
    m_ui->btnFrameUp->setIcon(QIcon(QStringLiteral(":/images/Fish/Frame.png")));
    m_ui->btnPause->setIcon(QIcon(QStringLiteral(":/images/Fish/Pause.png")));
    m_ui->btnHideCutWidget->setIcon(QIcon(QStringLiteral(":/images/Fish/SepHide.png")));
    // isClip is true while the mode panel is hidden; onBtnHideCutWidgetClick flips it.
    m_ui->btnHideCutWidget->setProperty("isClip", false);
}

// Child widgets are deleted by the QWidget destructor after this body has run, so the panel can
// still save its values here. Deleting m_ui frees only the set of pointers to the widgets, not the
// widgets.
FishEyeDialog::~FishEyeDialog()
{
    m_osdTimer.stop();
    ViewWidget::viewList().clear();
    m_pCutModeWidget->saveCurrentValueFromConfig();
    ViewWidget::removeFishModule();
    ViewWidget::setSelected(-1);
    ViewWidget::setCutModeWidget(nullptr);
    CutModePtzButton::setCutModeWidget(nullptr);
    delete m_ui;
}

// Reads the property and not m_playback, so the answer is false until setControlObject has run.
bool FishEyeDialog::IsPlaybackSource() const
{
    return property("ControlType").toString() == Playback();
}

// The method must be a slot or invokable, take no arguments and return exactly QString, or the
// call fails. The direct connection runs it before invokeMethod returns, so the result is ready to
// read.
QString FishEyeDialog::callStrMetaFunction(const QString& name, QObject* object)
{
    QString result;
    if (object == nullptr || !QMetaObject::invokeMethod(object, name.toUtf8().constData(), Qt::DirectConnection,
                                                        Q_RETURN_ARG(QString, result)))
    {
        return QString();
    }
    return result;
}

// The failure value -1 is what onSetClick takes as having no player port.
int FishEyeDialog::callIntMetaFunction(const QString& name, QObject* object)
{
    int result = -1;
    if (object == nullptr ||
        !QMetaObject::invokeMethod(object, name.toUtf8().constData(), Qt::DirectConnection, Q_RETURN_ARG(int, result)))
    {
        return -1;
    }
    return result;
}

// False also stands for a missing method, so callers cannot tell "no" from "no answer".
bool FishEyeDialog::callBoolMetaFunction(const QString& name, QObject* object)
{
    bool result = false;
    if (object == nullptr ||
        !QMetaObject::invokeMethod(object, name.toUtf8().constData(), Qt::DirectConnection, Q_RETURN_ARG(bool, result)))
    {
        return false;
    }
    return result;
}

void FishEyeDialog::callVoidMetaFunction(const QString& name, QObject* object)
{
    if (object != nullptr)
    {
        QMetaObject::invokeMethod(object, name.toUtf8().constData(), Qt::DirectConnection);
    }
}

// Has to run before startFishEye, which branches on ControlType. Any kind other than preview keeps
// the playback controls. The bar and the window are held by QPointer and read as null once they
// are destroyed.
void FishEyeDialog::setControlObject(const QString& kind, QWidget* bar, QWidget* wnd)
{
    setProperty("ControlType", kind);
    m_pToolBar = bar;
    if (kind == Preview())
    {
        m_ui->playbackWidget->hide();
    }
    else
    {
        m_ui->previewWidget->hide();
    }
    m_pWindow = wnd;
    m_pCutModeWidget->setSourceWindow(wnd);
}

// Only stores the values; startFishEye is what passes them to the panel, so a later call has no
// effect on it.
void FishEyeDialog::setFishEyeMainPort(int port, int userId, unsigned int channelLSH, int channelNo)
{
    m_mainPort = port;
    m_loginId = userId;
    m_channelId = channelLSH;
    m_channelNo = static_cast<unsigned int>(channelNo);
}

// Call it once per dialog: the button connections below use lambdas, which Qt cannot make unique,
// so a second call would make each click act twice.
void FishEyeDialog::startFishEye()
{
    if (m_pCutModeWidget == nullptr)
    {
        return;
    }
    // Set before the panel reads its saved values; the keys made by HistoryKey and CameraPtzKey
    // both start with a view mode.
    ViewWidget::setViewMode(property("ControlType").toString());
    m_pCutModeWidget->initCurrentValueFromConfig(m_mainPort, m_loginId, m_channelId, m_channelNo);
    if (IsPlaybackSource())
    {
        PrepareTimeBar();
    }
    else
    {
        m_ui->plackTimeSlider->hide();
    }
    changeVol(true);
    // With init true these calls send no command to the source; they copy its icons and its speed
    // text.
    changeOnBtnClick(true, QStringLiteral("playback_pFastBtn"), m_ui->btnSpeedUp);
    changeOnBtnClick(true, QStringLiteral("playback_pSlowBtn"), m_ui->btnSpeedLower);
    changeOnBtnClick(true, QStringLiteral("playback_pPlayBtn"), m_ui->btnPause);
    changeOnBtnClick(true, QStringLiteral("playback_pSingleFrameBtn"), m_ui->btnFrameUp);
    if (IsPlaybackSource())
    {
        // Sets the pause button again, this time asking isPlayBack before vp. If the source is not
        // playing and vp is not 0, the look set by changeOnBtnClick stays.
        if (callBoolMetaFunction(QStringLiteral("isPlayBack"), m_pWindow))
        {
            if (QToolButton* pause = SourceButton(m_pWindow, QStringLiteral("playback_pPauseBtn")))
            {
                m_ui->btnPause->setIcon(pause->icon());
            }
            m_ui->btnPause->setToolTip(tr("Pause"));
        }
        else if (m_pWindow && m_pWindow->property("vp").toInt() == 0)
        {
            if (QToolButton* play = SourceButton(m_pWindow, QStringLiteral("playback_pPlayBtn")))
            {
                m_ui->btnPause->setIcon(play->icon());
            }
            m_ui->btnPause->setToolTip(tr("Play"));
        }
    }
    else
    {
        // The name can be empty because the live stop branch returns before any lookup by name.
        changeOnBtnClick(true, QString(), m_ui->btnStop);
    }
    // One handler serves these buttons, and the captured pointer tells it which one was clicked.
    for (QToolButton* button : {static_cast<QToolButton*>(m_ui->btnVol), m_ui->btnSpeedUp, m_ui->btnSpeedLower,
                                m_ui->btnPause, m_ui->btnFrameUp, m_ui->btnStop})
    {
        connect(button, &QToolButton::clicked, this, [this, button] { onControlBtnClicked(button); });
    }
    connect(m_ui->btnVolPreview, &CVolumeButton::SignalVolumeValueChanged, this, &FishEyeDialog::OnVolumeChanged);
    connect(m_ui->btnVolPreview, &CVolumeButton::SignalVoiceOpened, this, &FishEyeDialog::OnOpenVoice);
    connect(m_ui->btnHideCutWidget, &QToolButton::clicked, this, &FishEyeDialog::onBtnHideCutWidgetClick);
    connect(&m_osdTimer, &QTimer::timeout, this, &FishEyeDialog::onOSDTime, Qt::UniqueConnection);
    m_osdTimer.start(300);
}

// Searches all levels below the owner. The result is null when nothing has that name or when the
// button found is not a QToolButton; a null name matches a button of any name.
QToolButton* FishEyeDialog::SourceButton(QObject* owner, const QString& name) const
{
    if (owner == nullptr)
    {
        return nullptr;
    }
    return qobject_cast<QToolButton*>(owner->findChild<QAbstractButton*>(name));
}

void FishEyeDialog::SetVolumeIcon(bool open)
{
    m_ui->btnVolPreview->setIcon(QIcon(QString::fromLatin1(open ? kOpenVolume : kCloseVolume)));
}

// With init true the button only takes on the source's look; with init false the click is also
// carried out. Pause in playback and stop in live view have their own branches and ignore the
// name, while the other cases need a toolbar button of that name.
void FishEyeDialog::changeOnBtnClick(bool init, const QString& name, QToolButton* button)
{
    const QString type = property("ControlType").toString();
    if (type != Preview() && type != Playback())
    {
        return;
    }
    QObject* window = m_pWindow.data();
    if (button == m_ui->btnPause && type == Playback())
    {
        // With vp at 1 the button offers Pause, with 0 it offers Play, and any other value leaves
        // the button and the source alone. A missing window counts as 0.
        const int vp = window != nullptr ? window->property("vp").toInt() : 0;
        // When the source has no such button the old icon stays, but the tip still changes.
        auto take = [&](const char* source, const QString& tip) {
            if (QToolButton* found = SourceButton(window, QString::fromLatin1(source)))
            {
                m_ui->btnPause->setIcon(found->icon());
            }
            m_ui->btnPause->setToolTip(tip);
        };
        if (init)
        {
            if (vp == 1)
            {
                take("playback_pPauseBtn", tr("Pause"));
            }
            else if (vp == 0)
            {
                take("playback_pPlayBtn", tr("Play"));
            }
        }
        else if (vp == 1)
        {
            // After a click the button shows the opposite action: with vp at 1 the source is
            // paused and the button turns to Play. vp was read before the call and is not read
            // again, so the new look assumes that the call worked.
            callVoidMetaFunction(QStringLiteral("OnPause"), window);
            take("playback_pPlayBtn", tr("Play"));
        }
        else if (vp == 0)
        {
            callVoidMetaFunction(QStringLiteral("OnPlay"), window);
            take("playback_pPauseBtn", tr("Pause"));
        }
        // Read after the call above, so the label shows the speed text as it stands once play or
        // pause has been handled.
        m_ui->labelSpeed->setText(callStrMetaFunction(QStringLiteral("getFastText"), window));
        return;
    }
    if (button == m_ui->btnStop && type == Preview())
    {
        if (init)
        {
            m_ui->btnStop->setIcon(QIcon(QStringLiteral(":/images/Fish/Stop.png")));
        }
        else
        {
            // Stop acts on the sub-views; nothing is called on the source window.
            ViewWidget::stopAllView();
        }
        return;
    }
    // The lookup is in the toolbar here, not in the window as for pause. Without a match the
    // method ends before any speed or frame command is sent.
    QToolButton* source = SourceButton(m_pToolBar, name);
    if (source == nullptr)
    {
        return;
    }
    const int vp = window != nullptr ? window->property("vp").toInt() : 0;
    if (init)
    {
        if (button == m_ui->btnSpeedUp)
        {
            m_ui->labelSpeed->setText(callStrMetaFunction(QStringLiteral("getFastText"), window));
        }
    }
    else if (button == m_ui->btnSpeedUp || button == m_ui->btnSpeedLower)
    {
        // In playback a speed change with vp at 0 first goes through the pause button's branch,
        // which calls OnPlay.
        if (vp == 0)
        {
            changeOnBtnClick(false, QString(), m_ui->btnPause);
        }
        m_ui->labelSpeed->setText(callStrMetaFunction(
            button == m_ui->btnSpeedUp ? QStringLiteral("OnFastPlayRText") : QStringLiteral("OnSlowPlayRText"),
            window));
    }
    else if (button == m_ui->btnFrameUp)
    {
        // The reverse of the speed buttons: a non-zero vp goes through the pause branch before the
        // frame step, and that branch calls OnPause only when vp is 1.
        if (vp != 0)
        {
            changeOnBtnClick(false, QString(), m_ui->btnPause);
        }
        callVoidMetaFunction(QStringLiteral("OnSingleFrame"), window);
    }
    button->setIcon(source->icon());
    button->setIconSize(QSize(24, 24));
}

void FishEyeDialog::changeVol(bool init)
{
    const QString type = property("ControlType").toString();
    if (type != Preview() && type != Playback())
    {
        return;
    }
    QToolButton* sound = SourceButton(
        m_pToolBar, type == Preview() ? QStringLiteral("preview_pBtnVoiceCtrl") : QStringLiteral("playback_pBtnVoice"));
    if (sound == nullptr || init)
    {
        // At the start the constructor's icon stands: it comes from the source's sound state.
        return;
    }
    // The source's own button is clicked so that its own handler makes the change. click() emits
    // its signal before returning, so the state read next is the one after the click.
    sound->click();
    const bool open = callBoolMetaFunction(
        type == Preview() ? QStringLiteral("IsOpenVoice") : QStringLiteral("IsVoiceOpen"), m_pWindow);
    SetVolumeIcon(open);
}

// Gives each button the name of its counterpart in the source's toolbar. Volume finds its own
// counterpart in changeVol, and pause and stop pass no name.
void FishEyeDialog::onControlBtnClicked(QToolButton* button)
{
    if (button == nullptr)
    {
        return;
    }
    if (button == m_ui->btnVol)
    {
        changeVol(false);
    }
    else if (button == m_ui->btnSpeedUp)
    {
        changeOnBtnClick(false, QStringLiteral("playback_pFastBtn"), button);
    }
    else if (button == m_ui->btnSpeedLower)
    {
        changeOnBtnClick(false, QStringLiteral("playback_pSlowBtn"), button);
    }
    else if (button == m_ui->btnPause)
    {
        changeOnBtnClick(false, QString(), button);
    }
    else if (button == m_ui->btnFrameUp)
    {
        changeOnBtnClick(false, QStringLiteral("playback_pSingleFrameBtn"), button);
    }
    else if (button == m_ui->btnStop)
    {
        changeOnBtnClick(false, QString(), button);
        // onOSDTime reads this property: in live view false brings back the zero time text, and
        // the volume button stays disabled until it is true again.
        m_pCutModeWidget->setProperty("play", false);
        if (!IsPlaybackSource())
        {
            m_ui->btnVolPreview->setEnabled(false);
        }
    }
}

void FishEyeDialog::onOSDTime()
{
    const QString type = property("ControlType").toString();
    if (type == Playback())
    {
        const QString time = callStrMetaFunction(QStringLiteral("getOSDText"), m_pWindow);
        QString name;
        if (m_pWindow)
        {
            if (auto* label = m_pWindow->findChild<QLabel*>(QStringLiteral("m_pTitlelabel")))
            {
                // The whole title after the label's colon (group and camera name); a strip too
                // narrow for it shows it cut and holds it whole in its tool tip.
                const QString title = label->toolTip().isEmpty() ? label->text() : label->toolTip();
                // Only the text after the last colon is kept: "Group: Hall: Gate" gives "Gate". A
                // title with no colon is used whole, being the only part.
                const QStringList parts = title.split(QLatin1Char(':'), Qt::SkipEmptyParts);
                if (!parts.isEmpty())
                {
                    name = parts.last().trimmed();
                }
            }
        }
        m_ui->labelOSD->setText(name + QLatin1Char(' ') + time);
    }
    else if (type == Preview())
    {
        const bool playing = m_pCutModeWidget->property("play").toBool();
        const QString time =
            playing ? callStrMetaFunction(QStringLiteral("getOSDTime"), m_pWindow) : tr("0000-00-00 00-00-00");
        m_ui->labelOSD->setText(property("camera_name").toString() + QLatin1Char(' ') + time);
        // Undoes the disabling done on stop. It happens on a timer tick, once the panel's play
        // property is true.
        if (playing && !m_ui->btnVolPreview->isEnabled())
        {
            m_ui->btnVolPreview->setEnabled(true);
        }
    }
}

void FishEyeDialog::onBtnHideCutWidgetClick()
{
    const bool clipped = !m_ui->btnHideCutWidget->property("isClip").toBool();
    m_ui->btnHideCutWidget->setProperty("isClip", clipped);
    m_ui->btnHideCutWidget->setIcon(
        QIcon(QString::fromLatin1(clipped ? ":/images/Fish/SepShow.png" : ":/images/Fish/SepHide.png")));
    m_pCutModeWidget->setVisible(!clipped);
}

void FishEyeDialog::resizeEvent(QResizeEvent* event)
{
    CBaseDialog::resizeEvent(event);
    // The button's height is fixed, so it has to follow each resize by hand: a window 704 high
    // gives 668.
    m_ui->btnHideCutWidget->setFixedHeight(height() - 36);
}

// The window has a fixed size, so it grows by being given a larger fixed size.
void FishEyeDialog::OnMaxBtnClicked(bool maximised)
{
    if (maximised)
    {
        // Saved before the move, or restoring would lead back to the corner and not to the old
        // place.
        m_savedPos = pos();
        move(0, 0);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        setFixedSize(area.width(), area.height());
        return;
    }
    setFixedSize(kWidth, kHeight);
    move(m_savedPos);
}

// Escape and F11 are both toggles, so Escape also enters full screen. The showFullScreen property
// holds the state and is shared with onFullScreen; whatever changes the window state here must
// also set it.
void FishEyeDialog::keyPressEvent(QKeyEvent* event)
{
    CBaseDialog::keyPressEvent(event);
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_F11)
    {
        return;
    }
    if (property("showFullScreen").toBool())
    {
        showNormal();
        setProperty("showFullScreen", false);
    }
    else
    {
        showFullScreen();
        setProperty("showFullScreen", true);
    }
}

void FishEyeDialog::onFullScreen()
{
    showFullScreen();
    setProperty("showFullScreen", true);
}

// Closing the dialog comes through here too, as it hides the window. The values are saved before
// the views are stopped and the module removed, in the same order as in onSetClick.
void FishEyeDialog::hideEvent(QHideEvent* event)
{
    m_pCutModeWidget->saveCurrentValueFromConfig();
    ViewWidget::stopAllView();
    ViewWidget::removeFishModule();
    CBaseDialog::hideEvent(event);
}

// For playback a single OnOpenVoice call is made and the argument is not used; live windows have
// separate calls to open and close. The button and icon then show the state read back from the
// source, so a request that had no effect is not shown as done.
void FishEyeDialog::OnOpenVoice(bool open)
{
    if (!m_pWindow)
    {
        return;
    }
    bool state = false;
    if (IsPlaybackSource())
    {
        callVoidMetaFunction(QStringLiteral("OnOpenVoice"), m_pWindow);
        state = callBoolMetaFunction(QStringLiteral("IsVoiceOpen"), m_pWindow);
    }
    else
    {
        callBoolMetaFunction(open ? QStringLiteral("OpenVoice") : QStringLiteral("CloseVoice"), m_pWindow);
        state = callBoolMetaFunction(QStringLiteral("IsOpenVoice"), m_pWindow);
    }
    m_ui->btnVolPreview->SetVoiceOpened(state);
    SetVolumeIcon(state);
}

void FishEyeDialog::OnVolumeChanged(int volume)
{
    if (!m_pWindow)
    {
        return;
    }
    if (IsPlaybackSource())
    {
        // invokeMethod matches arguments by exact type, so playback volume must go as int and live
        // volume as unsigned short.
        QMetaObject::invokeMethod(m_pWindow.data(), "ChangeVolume", Qt::DirectConnection, Q_ARG(int, volume));
        return;
    }
    // The live volume is sent only when the current one could be read and differs: 40 over 40
    // sends nothing, and a window without GetVolume gets no SetVolume.
    unsigned short current = 0;
    if (QMetaObject::invokeMethod(m_pWindow.data(), "GetVolume", Qt::DirectConnection,
                                  Q_RETURN_ARG(unsigned short, current)) &&
        current != volume)
    {
        QMetaObject::invokeMethod(m_pWindow.data(), "SetVolume", Qt::DirectConnection,
                                  Q_ARG(unsigned short, static_cast<unsigned short>(volume)));
    }
}

// Copies one row of the playback page's time bar into the dialog's own: range, name and time
// spans. The page's bar is found by object name in the class-wide list; without it only the
// panel's playback layout is set.
void FishEyeDialog::PrepareTimeBar()
{
    CMultiTimeSlider* page = nullptr;
    for (CMultiTimeSlider* bar : CMultiTimeSlider::m_allMultiTimeSliders)
    {
        if (bar->objectName() == QLatin1String("m_pMultiTimeSlider"))
        {
            page = bar;
            break;
        }
    }
    if (page != nullptr)
    {
        CMultiTimeSlider* own = m_ui->plackTimeSlider;
        own->SetTimeSliderCount(1);
        const QList<QDate> range = page->getRange();
        // value() gives an invalid date when the list is too short, where indexing would be out of
        // range.
        own->SetTimeRange(range.value(0), range.value(1));
        QString title = m_pWindow ? m_pWindow->property("title").toString() : QString();
        // The title has to equal a chart name exactly for both lookups below, so "Camera 2:" is
        // searched as "Camera2". Without a match parentIndex becomes -1.
        title.remove(QLatin1Char(':'));
        title.remove(QLatin1Char(' '));
        own->setProperty("parentIndex", page->GetChartNames().indexOf(title));
        own->ClearAllTimeRectSeries();
        own->SetChartNames({title});
        QMap<unsigned int, QList<CDateTimePair>> rows;
        rows.insert(0, page->getTimeByName(title));
        own->AddTime(rows);
        connect(own, &CMultiTimeSlider::MouseClick, this, &FishEyeDialog::onSetClick, Qt::UniqueConnection);
    }
    m_pCutModeWidget->playBackUi();
}

// Takes the views down, moves the source to the chosen time, then asks for its port again and
// starts the views on that. A time of 0 skips the move and only rebuilds the views, which is how
// OnPlaybackRemoteEvent uses it.
void FishEyeDialog::onSetClick(int, time_t time)
{
    if (!IsPlaybackSource())
    {
        return;
    }
    m_pCutModeWidget->saveCurrentValueFromConfig();
    ViewWidget::stopAllView();
    ViewWidget::removeFishModule();
    // The dialog's bar has a single row; this is the place of that row in the page's bar, stored
    // by PrepareTimeBar.
    const int row = m_ui->plackTimeSlider->property("parentIndex").toInt();
    if (time != 0)
    {
        for (CMultiTimeSlider* bar : CMultiTimeSlider::m_allMultiTimeSliders)
        {
            if (bar->objectName() == QLatin1String("m_pMultiTimeSlider"))
            {
                // Remote events that arrive while the click is handled would lead back into this
                // method and rebuild the views halfway through; the flag makes
                // OnPlaybackRemoteEvent drop them.
                m_acceptEvents = false;
                bar->toEmitMouseClick(row, static_cast<long>(time));
                m_acceptEvents = true;
            }
        }
    }
    const int port = callIntMetaFunction(QStringLiteral("getMainPort"), m_pWindow);
    QToolButton* play = SourceButton(m_pWindow, QStringLiteral("playback_pPlayBtn"));
    // Without a port the views stay stopped and pause is disabled until a later call finds one.
    if (port < 0)
    {
        m_ui->btnPause->setEnabled(false);
        if (play != nullptr)
        {
            m_ui->btnPause->setIcon(play->icon());
        }
        m_ui->btnPause->setToolTip(tr("Play"));
        return;
    }
    // The new port is set before the module is enabled and the views start, so that they do not
    // start on the old one.
    ViewWidget::setMainPort(port);
    ViewWidget::FishModuleEnable();
    ViewWidget::startAllView();
    m_ui->btnPause->setEnabled(true);
    if (callBoolMetaFunction(QStringLiteral("isPlayBack"), m_pWindow))
    {
        if (QToolButton* pause = SourceButton(m_pWindow, QStringLiteral("playback_pPauseBtn")))
        {
            m_ui->btnPause->setIcon(pause->icon());
        }
        m_ui->btnPause->setToolTip(tr("Pause"));
    }
    else if (m_pWindow && m_pWindow->property("vp").toInt() == 0)
    {
        if (play != nullptr)
        {
            m_ui->btnPause->setIcon(play->icon());
        }
        m_ui->btnPause->setToolTip(tr("Play"));
    }
}

// States 1 and 2 both rebuild the views at the source's present position; other states are
// ignored.
void FishEyeDialog::OnPlaybackRemoteEvent(qKestrel::CPlaybackRemoteEvent& event)
{
    const uint32_t state = event.m_uState;
    if ((state == 1 || state == 2) && m_acceptEvents)
    {
        onSetClick(0, 0);
    }
}

void RegisterFishEyeDialog()
{
    // The caller owns the returned dialog even though it also has a Qt parent. It must be released
    // before that parent is destroyed, or both would delete it.
    SetFishEyeDialogMaker([](QWidget* parent, bool playback) -> std::unique_ptr<IFishEyeDialog> {
        return std::make_unique<FishEyeDialog>(parent, playback);
    });
}
