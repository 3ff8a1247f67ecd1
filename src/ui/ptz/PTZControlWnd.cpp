/*
 * Runs the PTZ panel for the stream of one preview. SetControlHandle() is the way in: it settles
 * the user's right, rebinds the CPTZControl wrapper, refills the preset names and asks for the
 * camera's PTZ ability. Buttons, keys and tables then become numbered commands, and as a rule
 * flags and tables change only after the device accepted the command. Switch changes go through
 * CPTZMgr, which lists the bound panels. Once filled, the patrol table ends in an add row, so it
 * has one row more than the route has points.
 */
#include "PTZControlWnd.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>

#include <algorithm>

#include "BasePreview.h"
#include "BusinessInterfaceMgr.h"
#include "InputInfoDlg.h"
#include "OperationLog.h"
#include "PreviewStream.h"
#include "PrivilegeCheck.h"
#include "PtzAbilityProbe.h"
#include "SliderValueLabel.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "UiFonts.h"
#include "WarningDlg.h"
#include "WndPlacement.h"
#include "ui_CPTZAddPatrolPath.h"

using namespace Kestrel;
using KestrelPtz::PatrolPointValues;

namespace {
// Cast to PermissionType when binding. CPTZControl checks the same number again before each
// command, so both constants must change together.
const int kPtzRight = 2;
// Dynamic property of a patrol point field: the user left it empty.
const char* const kLeftEmpty = "leftEmpty";
// Cast to the operation log's type when a preset is saved.
const int kPtzControlLog = 300;
// Half a blink: the icon changes every 500 ms, so a full on and off cycle takes one second.
const int kBlinkMs = 500;
const int kPresetRowsShown = 12;
const int kHeaderPadding = 16;  // a header section's margins and sort indicator room  // rows of the patrol point's
                                // preset list before it scrolls
const char kPtzImages[] = ":/images/MainView/PTZ/";
const char kRemoveIcon[] = ":/images/button/Remove.png";
const char kAddIcon[] = ":/images/button/tool_btn_add.png";

QIcon PtzIcon(const char* name)
{
    return QIcon(QString::fromLatin1(kPtzImages) + QString::fromLatin1(name));
}

// Can be null, so each caller tests the result before using it.
CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// Does nothing when there is no facade, so callers can use it without a check.
void Notice(const QString& text, QWidget* parent)
{
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}
}  // namespace

// The order counts: the form's widgets exist only after setupUi(), and the wrapper must exist
// before OnUpdateBtnsState() at the end reads the switches through it. With no stream bound they
// all read as off.
CPTZControlWnd::CPTZControlWnd(QWidget* parent, PTZType type) : CBaseDialog(parent, false, true, true, false, true)
{
    m_form.setupUi(GetSetUpUiWidget());
    // The form's own font family is not on this system: the toolkit's font draws every script.
    m_form.m_pContentFrame->setFont(qKestrel::GetArialFont(9));
    // The speed every command takes, shown beside its slider.
    new CSliderValueLabel(m_form.m_pSliderSpeed, m_form.label_2);

    m_pPageFollow = new CPanelPageFollow(this);
    m_pLightTimer = new QTimer(this);
    m_pWiperTimer = new QTimer(this);
    m_pLightTimer->setInterval(kBlinkMs);
    m_pWiperTimer->setInterval(kBlinkMs);
    InitPresetTable();
    // Runs before the combo box is connected below, so adding the routes does not start a route
    // read for each change of index.
    InitPatrolTable();
    // Failure messages of commands get the opener's widget as their parent, not this panel.
    m_pPTZControl = new CPTZControl(parent, type);
    m_pAbilityProbe = new CPtzAbilityProbe(this);
    connect(m_pAbilityProbe, &CPtzAbilityProbe::SignalAbilityKnown, this, &CPTZControlWnd::OnAbilityKnown);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Hidden until shown: the openers show the panel only when it is hidden.
    hide();
    SetTitle(tr("PTZ"));
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);

    const std::pair<QAbstractButton*, const char*> icons[] = {
        {m_form.m_pBtnLeftUp, "Ptz_UpLeft.png"},
        {m_form.m_pBtnUp, "PTZ_Up.png"},
        {m_form.m_pBtnRightUp, "Ptz_UpRight.png"},
        {m_form.m_pBtnLeft, "Ptz_Left.png"},
        {m_form.m_pBtnMiddle, "middle.png"},
        {m_form.m_pBtnRight, "Ptz_Right.png"},
        {m_form.m_pBtnLeftDown, "Ptz_DownLeft.png"},
        {m_form.m_pBtnDown, "Ptz_Down.png"},
        {m_form.m_pBtnRightDown, "Ptz_DownRight.png"},
        {m_form.m_pBtnFocusDistanceAdd, "add.png"},
        {m_form.m_pBtnApertureSub_2, "focus_distance.png"},
        {m_form.m_pBtnFocusDistanceSub, "subtract.png"},
        {m_form.m_pBtnFocusPointAdd, "add.png"},
        {m_form.m_pBtnApertureSub_4, "foucus_point.png"},
        {m_form.m_pBtnFocusPointSub, "subtract.png"},
        {m_form.m_pBtnApertureAdd, "add.png"},
        {m_form.m_pBtnApertureSub_3, "aperture.png"},
        {m_form.m_pBtnApertureSub, "subtract.png"},
        {m_form.m_pBtn3D, "location.png"},
        {m_form.m_pBtnLight, "light.png"},
        {m_form.m_pBtnWiper, "WiperLeft.png"},
    };
    for (const auto& icon : icons)
    {
        icon.first->setIcon(PtzIcon(icon.second));
    }
    // Every button in this table must be a QToolButton, because the loop below casts to that type
    // without a check.
    const std::pair<QAbstractButton*, const char*> tools[] = {
        {m_form.m_pBtnPresetRun, ":/images/MainView/ButtonIcon/StartViewingLight.png"},
        {m_form.m_pBtnPresetEdit, ":/images/MainView/PTZ/edit.png"},
        {m_form.m_pBtnPresetRemove, ":/images/MainView/PTZ/delete.png"},
        {m_form.m_pBtnPatternRun, ":/images/MainView/ButtonIcon/StartViewingLight.png"},
        {m_form.m_pBtnPatternStop, ":/images/MainView/ButtonIcon/StopViewingLight.png"},
        {m_form.m_pBtnPatternStart, ":/images/MainView/PTZ/edit.png"},
        {m_form.m_pBtnPatternEnd, ":/images/MainView/PTZ/save.png"},
        {m_form.m_pBtnPatrolRun, ":/images/MainView/ButtonIcon/StartViewingLight.png"},
        {m_form.m_pBtnPatrolStop, ":/images/MainView/ButtonIcon/StopViewingLight.png"},
        {m_form.m_pBtnPatrolEdit, ":/images/MainView/PTZ/edit.png"},
    };
    for (const auto& tool : tools)
    {
        tool.first->setIcon(QIcon(QString::fromLatin1(tool.second)));
        static_cast<QToolButton*>(tool.first)->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    m_form.m_pBtnPresetRun->setToolTip(tr("Call Preset"));
    m_form.m_pBtnPresetEdit->setToolTip(tr("Add/Modify Preset"));
    m_form.m_pBtnPresetRemove->setToolTip(tr("Remove Preset"));
    m_form.m_pBtnPatternRun->setToolTip(tr("Call Pattern"));
    m_form.m_pBtnPatternStop->setToolTip(tr("Stop Pattern"));
    m_form.m_pBtnPatternStart->setToolTip(tr("Start Recording Pattern"));
    m_form.m_pBtnPatternEnd->setToolTip(tr("Stop Recording Pattern"));
    m_form.m_pBtnPatrolRun->setToolTip(tr("Call Patrol"));
    m_form.m_pBtnPatrolStop->setToolTip(tr("Stop Patrol"));
    m_form.m_pBtnPatrolEdit->setToolTip(tr("Modify patrol point"));
    m_form.m_pBtn3D->setToolTip(tr("3D Positioning"));
    m_form.m_pBtnLight->setToolTip(tr("Light"));
    m_form.m_pBtnWiper->setToolTip(tr("Wiper"));

    connect(m_form.m_pTabWidget, &QTabWidget::currentChanged, this, &CPTZControlWnd::OnTabChanged);
    connect(m_form.m_pTreeViewPatrol, &CTableView::ClickedBtn, this, &CPTZControlWnd::OnPatrolTableClicked);
    connect(m_form.m_pTreeViewPatrol, &QTreeView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPatrol);
    connect(m_form.m_pBtnPresetEdit, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetEdit);
    connect(m_form.m_pBtnPresetRemove, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRemove);
    connect(m_form.m_pBtnPresetRun, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRun);
    connect(m_form.m_pBtnPatternStart, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternStart);
    connect(m_form.m_pBtnPatternEnd, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternEnd);
    connect(m_form.m_pBtnPatternRun, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternRun);
    connect(m_form.m_pBtnPatternStop, &QToolButton::clicked, this, &CPTZControlWnd::OnStopRunPattern);
    connect(m_form.m_pBtnPatrolRun, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolRun);
    connect(m_form.m_pBtnPatrolStop, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolStop);
    connect(m_form.m_pBtnPatrolEdit, &QToolButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolEdit);
    connect(m_form.m_pComboPatrol, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPTZControlWnd::OnChangePatrolRoute);
    connect(m_form.m_pBtnMiddle, &QPushButton::clicked, this, &CPTZControlWnd::OnAutoTurn);
    connect(m_form.m_pBtn3D, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtn3D);
    connect(m_form.m_pBtnLight, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnLight);
    connect(m_form.m_pBtnWiper, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnWiper);
    // Closing reuses the 3D button's toggle. ClosePtzWnd() emits the signal only while 3D
    // positioning is on, so the toggle can only switch it off.
    connect(this, &CPTZControlWnd::SignalPTZWndClosed, this, &CPTZControlWnd::OnClickBtn3D);
    connect(m_pLightTimer, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateLightIcon);
    connect(m_pWiperTimer, &QTimer::timeout, this, &CPTZControlWnd::OnUpdateWiperIcon);
    connect(m_form.m_pTreeViewPreset, &QTreeView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPreset);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CPTZControlWnd::OnClickedCloseBtn);
    // Sender and receiver are the same object, so these slots run at once inside the emit.
    // SetControlHandle() relies on that: tables and buttons are up to date before it goes on to
    // the ability.
    connect(this, &CPTZControlWnd::UpdateBtnsStateSig, this, &CPTZControlWnd::OnUpdateBtnsState);
    connect(this, &CPTZControlWnd::UpdateTableSig, this, &CPTZControlWnd::OnUpdateTable);
    connect(this, &CPTZControlWnd::SetDefaultTableSig, this, &CPTZControlWnd::OnSetTablesDefault);

    // These buttons need both edges of a click, press to start and release to stop, so they go
    // through eventFilter(). A button added here also needs a command in GetPTZCommand(), or its
    // clicks do nothing.
    for (QWidget* button : {m_form.m_pBtnLeftUp, m_form.m_pBtnUp, m_form.m_pBtnRightUp, m_form.m_pBtnLeft,
                            m_form.m_pBtnRight, m_form.m_pBtnLeftDown, m_form.m_pBtnDown, m_form.m_pBtnRightDown,
                            m_form.m_pBtnFocusDistanceAdd, m_form.m_pBtnFocusDistanceSub, m_form.m_pBtnFocusPointAdd,
                            m_form.m_pBtnFocusPointSub, m_form.m_pBtnApertureAdd, m_form.m_pBtnApertureSub})
    {
        button->installEventFilter(this);
    }
    // No camera is bound yet, so the content frame stays disabled until SetControlHandle() finds a
    // stream and the right for it.
    SetEnableControl(false);
    OnUpdateBtnsState();
}

CPTZControlWnd::~CPTZControlWnd()
{
    // The panel leaves the manager's list before its wrapper is deleted, because a later
    // UpdateState() call would read the switches through that wrapper. Existing() may give null,
    // and then there is no list to leave.
    if (CPTZMgr* mgr = CPTZMgr::Existing())
    {
        mgr->RemoveList(this);
    }
    delete m_pPTZControl;
}

// ---- Binding and enabling -------------------------------------------------------------------------

void CPTZControlWnd::SetEnableControl(bool enable)
{
    // Keeps only the user's right. The camera's ability may become known later, so the two are
    // stored apart and combined each time by ApplyEnabling().
    m_bPermitted = enable;
    ApplyEnabling();
}

KestrelPtz::PanelEnabling CPTZControlWnd::Enabling() const
{
    return KestrelPtz::PanelEnablingFor(m_bPermitted, m_ability);
}

void CPTZControlWnd::ApplyEnabling()
{
    const KestrelPtz::PanelEnabling enabling = Enabling();
    // A disabled panel goes back to its first tab, so the patrol tab does not stay in front with a
    // route that can no longer be used.
    if (!enabling.controls)
    {
        m_form.m_pTabWidget->setCurrentIndex(0);
    }
    m_form.m_pContentFrame->setEnabled(enabling.controls);
    // The empty string clears the notice left by an earlier camera without PTZ.
    m_form.m_pContentFrame->setToolTip(enabling.noPtzNotice ? tr("This camera has no PTZ.") : QString());
}

// Starts again from Unknown with no login and no channel key, so that a late answer for the
// previous camera no longer matches in OnAbilityKnown(). Must run after the wrapper was rebound,
// because it takes the channel from there.
void CPTZControlWnd::FollowAbility()
{
    m_ability = KestrelPtz::PtzAbility::Unknown;
    m_nAbilityLogin = -1;
    m_uAbilityChannel = unsigned(-1);
    int channelNo = -1;
    try
    {
        const CHandle<CChannel> channel = m_pPTZControl->GetHChannel();
        if (!channel.IsEmpty())
        {
            m_nAbilityLogin = channel->GetHostDeviceUserID();
            m_uAbilityChannel = channel->GetLSH();
            channelNo = channel->GetChannelNo();
        }
    }
    catch (const CHandleException&)
    {
        // The login may have been read before a later call threw. Without its key and number it is
        // of no use, so the probe is skipped as if there were no login.
        m_nAbilityLogin = -1;
    }
    if (m_nAbilityLogin >= 0)
    {
        // An answer already known applies at once, otherwise the ability is Unknown for now. The
        // probe is asked in both cases, and its answer arrives through OnAbilityKnown().
        m_ability =
            m_pAbilityProbe->Known(m_nAbilityLogin, m_uAbilityChannel).value_or(KestrelPtz::PtzAbility::Unknown);
        m_pAbilityProbe->Ask(m_nAbilityLogin, channelNo, m_uAbilityChannel);
    }
    ApplyEnabling();
}

void CPTZControlWnd::OnAbilityKnown(int loginId, unsigned int channelKey, KestrelPtz::PtzAbility ability)
{
    // Answers come later and may belong to a camera the panel has left, so both the login and the
    // channel key must match.
    if (loginId == m_nAbilityLogin && channelKey == m_uAbilityChannel)
    {
        m_ability = ability;
        ApplyEnabling();
    }
}

bool CPTZControlWnd::IsEnableControl()
{
    // Reads the widget itself, so the result is also false while a parent of the frame is
    // disabled.
    return m_form.m_pContentFrame->isEnabled();
}

// Binds the panel to the preview's stream. A null preview, or one that takes no stream, unbinds
// it: the handle stays empty, the controls are disabled and the wrapper is given the empty handle.
void CPTZControlWnd::SetControlHandle(CPreviewStream* preview)
{
    CHandle<CStream> handle;
    const bool running = preview != nullptr && preview->m_bTakeStream.load();
    if (running)
    {
        handle = preview->GetStream();
        const CHandle<CStream> current = m_pPTZControl->GetHStream();
        // Nothing to do when the same preview is still bound to the same stream. Two empty handles
        // count as the same here. Going on would switch 3D positioning off and throw the user back
        // to the first tab.
        if (preview == m_pLastPreview && preview == m_pBoundPreview &&
            (handle == current || (handle.IsEmpty() && current.IsEmpty())))
        {
            return;
        }
        if (!handle.IsEmpty())
        {
            SetEnableControl(g_VerifyPrivilege(static_cast<tagPermissionData::PermissionType>(kPtzRight), handle, this,
                                               qKestrel::SHOW_NO_PRIVILEGE_NONE));
        }
        // Kept even when the panel is unbound later. The early return therefore also needs
        // m_pBoundPreview, which is null after closing, so reopening on the same preview does a
        // full bind.
        m_pLastPreview = preview;
    }
    else
    {
        SetEnableControl(false);
    }
    m_pBoundPreview = running ? preview : nullptr;

    // 3D positioning never survives a change of binding.
    m_pPTZControl->Set3DPosition(false);
    // The wrapper still holds the old stream here, so the flag is cleared and announced for the
    // channel being left. After the rebind this panel could no longer reach it.
    Announce(PTZ_STATE_3D_POSITION);
    // The route is read when the patrol tab is opened. Going back to the first tab makes the next
    // visit read the new camera's route instead of showing the old one.
    m_form.m_pTabWidget->setCurrentIndex(0);

    if (m_pPTZControl->SetControlHandle(handle))
    {
        // Removed first in every case: an unbound panel must not stay listed, and a bound one is
        // then added just once, under its new stream.
        CPTZMgr::Instance()->RemoveList(this);
        // Asks the wrapper and not the local handle, because a zero channel stream is turned into
        // an empty one while binding.
        if (m_pPTZControl->GetHStream().IsEmpty())
        {
            emit SetDefaultTableSig();
        }
        else
        {
            CPTZMgr::Instance()->AddList(this);
            emit UpdateTableSig();
        }
        emit UpdateBtnsStateSig();
    }
    // Comes last because it reads the channel of the new binding.
    FollowAbility();
}

CHandle<CStream> CPTZControlWnd::GetStream()
{
    return m_pPTZControl->GetHStream();
}

CHandle<CChannel> CPTZControlWnd::GetHChannel() const
{
    return m_pPTZControl->GetHChannel();
}

void CPTZControlWnd::Set3DsetVisible(bool visible)
{
    m_form.m_pBtn3D->setVisible(visible);
}

// 3D positioning is switched off while the stream is still bound, since OnClickBtn3D() does
// nothing without a valid one. Only then is the panel hidden and unbound.
void CPTZControlWnd::ClosePtzWnd()
{
    if (m_pPTZControl->Is3DPosition())
    {
        emit SignalPTZWndClosed();
    }
    hide();
    SetControlHandle(nullptr);
}

void CPTZControlWnd::OnClickedCloseBtn()
{
    ClosePtzWnd();
}

// ---- Commands ---------------------------------------------------------------------------------------

int CPTZControlWnd::Speed() const
{
    return m_form.m_pSliderSpeed->value();
}

void CPTZControlWnd::PTZControl(int command, int stop, int speed)
{
    RunCommand(static_cast<unsigned int>(command), static_cast<unsigned int>(stop), speed);
}

// The meaning of the second argument depends on the command. For 2, 3 and 29 it is ignored and the
// switch is toggled. For 39 it is the preset number. For 11 to 16 and the directions it is the
// stop flag. Any other command gives false and sends nothing.
bool CPTZControlWnd::RunCommand(unsigned int command, unsigned int second, int speed)
{
    switch (command)
    {
        case 2:
            return ChangeLightState();
        case 3:
            return ChangeWiperState();
        case 29:
            return ChangeAutoTurnState();
        case 39:
            if (m_pPTZControl->PTZPreset(39, second))
            {
                StopAutoPattern3DPos(true, true, false);
                return true;
            }
            return false;
        default:
            break;
    }
    if ((command >= 11 && command <= 16) || KestrelPtz::IsDirection(command))
    {
        // A speed of 0 or less means the slider's value: with the slider at 4, a key's speed 0 is
        // sent as 4.
        return CallPtzBasicFunc(command, second, speed > 0 ? speed : Speed());
    }
    return false;
}

// Starts or stops one movement or lens command. Any stop value but 0 is sent as 1, since the
// wrapper treats only 1 as a stop.
bool CPTZControlWnd::CallPtzBasicFunc(unsigned int command, unsigned int stop, int speed)
{
    if (!((command >= 11 && command <= 16) || KestrelPtz::IsDirection(command)))
    {
        return false;
    }
    if (stop != 0)
    {
        return m_pPTZControl->PTZControl(command, 1, speed);
    }
    if (!m_pPTZControl->PTZControl(command, 0, speed))
    {
        return false;
    }
    // Only a start that was accepted clears the auto turn and pattern flags. A stop leaves them as
    // they are.
    StopAutoPattern3DPos(true, true, false);
    return true;
}

void CPTZControlWnd::PTZSelZoomIn(const NET_KX_POINT_FRAME& frame)
{
    // The wrapper takes a pointer that is not const, so it works on a copy and the caller's frame
    // stays as it was.
    NET_KX_POINT_FRAME copy = frame;
    m_pPTZControl->PTZSelZoomIn(&copy);
}

QMetaObject::Connection CPTZControlWnd::ConnectOpen3DPos(QObject* context, std::function<void()> handler)
{
    // The connection ends by itself when the context object is destroyed, so the handler may use
    // that object.
    return connect(this, &CPTZControlWnd::SignalOpen3DPos, context, std::move(handler));
}

// Gives the command of a button that has the event filter, or -1 for another object or a disabled
// button. The caller tests for 0 or more before it sends.
int CPTZControlWnd::GetPTZCommand(QObject* watched) const
{
    const std::pair<QWidget*, int> commands[] = {
        {m_form.m_pBtnLeftUp, 25},
        {m_form.m_pBtnUp, 21},
        {m_form.m_pBtnRightUp, 26},
        {m_form.m_pBtnLeft, 23},
        {m_form.m_pBtnRight, 24},
        {m_form.m_pBtnLeftDown, 27},
        {m_form.m_pBtnDown, 22},
        {m_form.m_pBtnRightDown, 28},
        {m_form.m_pBtnFocusDistanceAdd, 11},
        {m_form.m_pBtnFocusDistanceSub, 12},
        {m_form.m_pBtnFocusPointAdd, 13},
        {m_form.m_pBtnFocusPointSub, 14},
        {m_form.m_pBtnApertureAdd, 15},
        {m_form.m_pBtnApertureSub, 16},
    };
    for (const auto& c : commands)
    {
        if (c.first == watched)
        {
            return c.first->isEnabled() ? c.second : -1;
        }
    }
    return -1;
}

bool CPTZControlWnd::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // Only the left button drives the camera, and only while a stream is bound. The event still
    // goes on to the base class at the end, so the button draws itself pressed and released as
    // usual.
    if ((press || release) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_pPTZControl->IsValid())
    {
        const int command = GetPTZCommand(watched);
        if (command >= 0)
        {
            if (press)
            {
                // A press is a start at the slider's speed. Once it is accepted, a running auto
                // turn or pattern is marked as over.
                if (m_pPTZControl->PTZControl(unsigned(command), 0, Speed()))
                {
                    StopAutoPattern3DPos(true, true, false);
                }
            }
            else
            {
                // The release sends the stop for the same button, which gets this event even when
                // the mouse has moved off it while pressed.
                m_pPTZControl->PTZControl(unsigned(command), 1, Speed());
            }
        }
    }
    return CBaseDialog::eventFilter(watched, event);
}

void CPTZControlWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        ClosePtzWnd();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select)
    {
        accept();
        CBaseDialog::keyPressEvent(event);
        return;
    }
    // 0 means that the key is not a PTZ key and goes to the base class. PTZ keys are accepted
    // below even when nothing is sent, so a repeat or a key on a disabled panel does not travel on
    // to a parent.
    const unsigned int command = KestrelPtz::KeyCommand(event->key());
    if (command != 0)
    {
        // The toolkit sends a release before every repeated press: a held key is one start and one stop.
        if (!event->isAutoRepeat() && m_pPTZControl->IsValid() && Enabling().keys)
        {
            // Second argument 0 is the start, and speed 0 takes the slider's value.
            RunCommand(command, 0, 0);
        }
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

void CPTZControlWnd::keyReleaseEvent(QKeyEvent* event)
{
    const unsigned int command = KestrelPtz::KeyCommand(event->key());
    if (command != 0)
    {
        if (!event->isAutoRepeat() && m_pPTZControl->IsValid() && Enabling().keys)
        {
            // The 1 is the stop that ends the movement begun by the key press. It passes the same
            // checks as the press, so releases made by auto repeat are skipped.
            RunCommand(command, 1, 0);
        }
        event->accept();
        return;
    }
    CBaseDialog::keyReleaseEvent(event);
}

// ---- Switch states shared on the channel ------------------------------------------------------------

void CPTZControlWnd::Announce(CChannelPTZState state)
{
    // -1 stands for no preset number. UpdateState() uses its value only for PTZ_STATE_PRESET_NAME,
    // so the switch states can go without one.
    CPTZMgr::Instance()->UpdateState(this, state, -1);
}

// A changed dynamic property does not restyle a widget by itself. Taking the style off and putting
// it on again makes style rules for "switchOn" apply at once.
void CPTZControlWnd::SetSwitchLook(QWidget* button, bool on)
{
    button->setProperty("switchOn", on);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

void CPTZControlWnd::ShowLight(bool on)
{
    if (on)
    {
        // The checkable property serves as the blink phase, not as a real check state. False goes
        // with the lit icon, so the first tick after 500 ms shows the dark one and the second the
        // lit one again.
        m_form.m_pBtnLight->setCheckable(false);
        m_form.m_pBtnLight->setIcon(PtzIcon("light.png"));
        m_pLightTimer->start();
    }
    else
    {
        // The timer stops before the icon is set, so no further tick replaces the dark icon of a
        // light that is off.
        m_pLightTimer->stop();
        m_form.m_pBtnLight->setIcon(PtzIcon("LightFalse.png"));
    }
}

void CPTZControlWnd::ShowWiper(bool on)
{
    if (on)
    {
        // Same phase trick as for the light: false goes with "rain_brush.png", and the timer then
        // swaps it with "WiperLeft.png".
        m_form.m_pBtnWiper->setCheckable(false);
        m_form.m_pBtnWiper->setIcon(PtzIcon("rain_brush.png"));
        m_pWiperTimer->start();
    }
    else
    {
        m_pWiperTimer->stop();
        m_form.m_pBtnWiper->setIcon(PtzIcon("WiperLeft.png"));
    }
}

// Brings one part of the panel in line with the channel. The switch states are read again from the
// channel and not taken from the value, so it does not matter how often or in which order the
// calls arrive.
void CPTZControlWnd::UpdateState(CChannelPTZState state, int value)
{
    switch (state)
    {
        case PTZ_STATE_3D_POSITION:
            SetSwitchLook(m_form.m_pBtn3D, m_pPTZControl->Is3DPosition());
            break;
        case PTZ_STATE_AUTO_TURN:
            SetSwitchLook(m_form.m_pBtnMiddle, m_pPTZControl->IsAutoTurn());
            break;
        case PTZ_STATE_LIGHT:
            ShowLight(m_pPTZControl->IsLight());
            break;
        case PTZ_STATE_WIPER:
            ShowWiper(m_pPTZControl->IsWiper());
            break;
        case PTZ_STATE_PRESET_NAME:
            // Preset numbers start at 1 and rows at 0, so preset 5 is shown in row 4. Numbers
            // outside the table are ignored.
            if (!GetHChannel().IsEmpty() && value >= 1 && value <= KestrelPtz::kPresetCount)
            {
                m_form.m_pTreeViewPreset->SetText(value - 1, 1, PresetDisplayName(value));
                // Patrol rows show preset names, so an open patrol tab is read again to pick up
                // the new one. A hidden tab is read when it is opened.
                if (m_form.m_pTabWidget->currentWidget() == m_form.m_pTabCruise)
                {
                    GetPatrolInfo();
                }
            }
            break;
    }
}

// Brings every switch and the pattern buttons in line after a change of binding. Without a channel
// all flags read as off, which also stops both blink timers.
void CPTZControlWnd::OnUpdateBtnsState()
{
    SetSwitchLook(m_form.m_pBtnMiddle, m_pPTZControl->IsAutoTurn());
    SetSwitchLook(m_form.m_pBtn3D, m_pPTZControl->Is3DPosition());
    ShowLight(m_pPTZControl->IsLight());
    ShowWiper(m_pPTZControl->IsWiper());
    UpdateBtnsPattern();
}

void CPTZControlWnd::OnUpdateLightIcon()
{
    // Takes the old phase, stores its opposite and shows the icon of the new one: from false to
    // true gives the dark icon, from true to false the lit one.
    const bool phase = m_form.m_pBtnLight->isCheckable();
    m_form.m_pBtnLight->setCheckable(!phase);
    m_form.m_pBtnLight->setIcon(PtzIcon(phase ? "light.png" : "LightFalse.png"));
}

void CPTZControlWnd::OnUpdateWiperIcon()
{
    // Flips the phase in the same way as OnUpdateLightIcon(), with the wiper's two icons.
    const bool phase = m_form.m_pBtnWiper->isCheckable();
    m_form.m_pBtnWiper->setCheckable(!phase);
    m_form.m_pBtnWiper->setIcon(PtzIcon(phase ? "rain_brush.png" : "WiperLeft.png"));
}

// A pure toggle of the channel's flag that sends no command to the device. The close signal is
// connected to it too, which is why it tests the binding itself.
void CPTZControlWnd::OnClickBtn3D()
{
    if (!m_pPTZControl->IsValid())
    {
        return;
    }
    if (!m_pPTZControl->Is3DPosition())
    {
        m_pPTZControl->Set3DPosition(true);
        Announce(PTZ_STATE_3D_POSITION);
        // Raised only when switching on, after the flag is set, so a handler added through
        // ConnectOpen3DPos() already finds 3D positioning on.
        emit SignalOpen3DPos();
    }
    else
    {
        m_pPTZControl->Set3DPosition(false);
        Announce(PTZ_STATE_3D_POSITION);
    }
}

void CPTZControlWnd::OnAutoTurn()
{
    if (m_pPTZControl->IsValid())
    {
        ChangeAutoTurnState();
    }
}

void CPTZControlWnd::OnClickBtnLight()
{
    if (m_pPTZControl->IsValid())
    {
        ChangeLightState();
    }
}

void CPTZControlWnd::OnClickBtnWiper()
{
    if (m_pPTZControl->IsValid())
    {
        ChangeWiperState();
    }
}

// Sends the opposite of the stored flag: while auto turn is on, command 29 goes out with stop 1,
// otherwise with 0. The flag and the button change only after the device accepted it, so a refusal
// leaves both as they were.
bool CPTZControlWnd::ChangeAutoTurnState()
{
    const bool on = m_pPTZControl->IsAutoTurn();
    if (!m_pPTZControl->PTZControl(29, on ? 1 : 0, Speed()))
    {
        return false;
    }
    m_pPTZControl->SetAutoTurn(!on, Speed());
    Announce(PTZ_STATE_AUTO_TURN);
    if (!on)
    {
        // Starting auto turn ends a running pattern. The first argument has to be false here, or
        // the flag stored just above would be cleared again.
        StopAutoPattern3DPos(false, true, false);
    }
    return true;
}

// Toggles from the flag on the channel, not from the icon, which changes all the time while
// blinking. A refused command leaves the flag and the blinking as they were.
bool CPTZControlWnd::ChangeLightState()
{
    const bool on = m_pPTZControl->IsLight();
    if (!m_pPTZControl->PTZControl(2, on ? 1 : 0, Speed()))
    {
        return false;
    }
    m_pPTZControl->SetLight(!on);
    Announce(PTZ_STATE_LIGHT);
    return true;
}

// Works like ChangeLightState() with command 3. As the flag lives on the channel, a wiper started
// from another panel of that channel is stopped from here.
bool CPTZControlWnd::ChangeWiperState()
{
    const bool on = m_pPTZControl->IsWiper();
    if (!m_pPTZControl->PTZControl(3, on ? 1 : 0, Speed()))
    {
        return false;
    }
    m_pPTZControl->SetWiper(!on);
    Announce(PTZ_STATE_WIPER);
    return true;
}

// Clears the chosen flags when another movement takes over. It sends no command of its own and
// touches only flags that are set, so nothing is announced without a change. The calls in this
// code pass false for position3D, so moving the camera leaves 3D positioning on.
void CPTZControlWnd::StopAutoPattern3DPos(bool autoTurn, bool pattern, bool position3D)
{
    if (!m_pPTZControl->IsValid())
    {
        return;
    }
    if (autoTurn && m_pPTZControl->IsAutoTurn())
    {
        m_pPTZControl->SetAutoTurn(false, Speed());
        Announce(PTZ_STATE_AUTO_TURN);
    }
    if (pattern && m_pPTZControl->IsRunPattern())
    {
        m_pPTZControl->SetRunPattern(false);
        // Unlike the two switches, the pattern flag is not announced, so only this panel's buttons
        // are refreshed here.
        UpdateBtnsPattern();
    }
    if (position3D && m_pPTZControl->Is3DPosition())
    {
        m_pPTZControl->Set3DPosition(false);
        Announce(PTZ_STATE_3D_POSITION);
    }
}

// ---- Presets ------------------------------------------------------------------------------------------

void CPTZControlWnd::InitPresetTable()
{
    CTableView* table = m_form.m_pTreeViewPreset;
    table->SetHeaderLabel(0, tr("No."));
    table->SetHeaderLabel(1, tr("Name"));
    // The number column fits its header and the longest number, "255".
    const QFontMetrics metrics = table->header()->fontMetrics();
    table->setColumnWidth(
        0, std::max(metrics.horizontalAdvance(tr("No.")), metrics.horizontalAdvance(QStringLiteral("255"))) +
               kHeaderPadding);
    // The rows are made once, one for each preset, and are never removed. The other code counts on
    // that fixed relation: row n - 1 is preset n.
    for (int n = 1; n <= KestrelPtz::kPresetCount; ++n)
    {
        const int row = table->AddBottomLevelItem();
        // At least two digits: 7 becomes "07", while 255 stays "255".
        table->SetText(row, 0, QString::asprintf("%02d", n));
        table->SetText(row, 1, KestrelPtz::DefaultPresetName(n));
    }
    table->setCurrentIndex(table->SetIndex(0, 0));
}

// Gives the name stored on the channel. An empty name, an unbound panel or a handle that throws
// all lead to the default name, so a table cell or a message is not left blank for want of a
// stored name.
QString CPTZControlWnd::PresetDisplayName(int number) const
{
    QString name;
    try
    {
        const CHandle<CChannel> channel = GetHChannel();
        if (!channel.IsEmpty())
        {
            name = qKestrel::ConvertToUnicode(channel->GetPresetName(number).c_str(), false);
        }
    }
    catch (const CHandleException&)
    {
    }
    return name.isEmpty() ? KestrelPtz::DefaultPresetName(number) : name;
}

// The names as shown, defaults included, in row order: entry 0 belongs to preset 1.
// OnSavePresetData() checks a new name against them.
QStringList CPTZControlWnd::PresetNames() const
{
    QStringList names;
    for (int row = 0; row < KestrelPtz::kPresetCount; ++row)
    {
        names.append(m_form.m_pTreeViewPreset->GetText(row, 1));
    }
    return names;
}

void CPTZControlWnd::GetPresetInfo()
{
    // Without a channel the rows keep their text. Putting the defaults back is the job of
    // OnSetTablesDefault().
    if (GetHChannel().IsEmpty())
    {
        return;
    }
    for (int n = 1; n <= KestrelPtz::kPresetCount; ++n)
    {
        m_form.m_pTreeViewPreset->SetText(n - 1, 0, QString::asprintf("%02d", n));
        m_form.m_pTreeViewPreset->SetText(n - 1, 1, PresetDisplayName(n));
    }
}

void CPTZControlWnd::OnUpdateTable()
{
    GetPresetInfo();
}

// Puts the tables into their unbound state. The preset rows stay and only get their default names,
// while the patrol table is emptied together with its add row, which GetPatrolInfo() puts back at
// the next read.
void CPTZControlWnd::OnSetTablesDefault()
{
    for (int row = 0; row < KestrelPtz::kPresetCount; ++row)
    {
        m_form.m_pTreeViewPreset->SetText(row, 1, KestrelPtz::DefaultPresetName(row + 1));
    }
    m_form.m_pTreeViewPreset->setCurrentIndex(m_form.m_pTreeViewPreset->SetIndex(0, 0));
    if (m_form.m_pTreeViewPatrol->GetRowCount() > 0)
    {
        m_form.m_pTreeViewPatrol->Clear();
    }
}

// Command 39 moves the camera to the preset. Only when it is accepted are auto turn and pattern
// marked as over.
void CPTZControlWnd::CallPreset(int number)
{
    if (m_pPTZControl->PTZPreset(39, unsigned(number)))
    {
        StopAutoPattern3DPos(true, true, false);
    }
}

void CPTZControlWnd::OnClickBtnPresetRun()
{
    const QModelIndex index = m_form.m_pTreeViewPreset->currentIndex();
    if (m_pPTZControl->IsValid() && index.isValid())
    {
        // Rows start at 0 and presets at 1, so the first row calls preset 1.
        CallPreset(index.row() + 1);
    }
}

void CPTZControlWnd::OnDoubleClickedPreset(const QModelIndex& index)
{
    if (m_pPTZControl->IsValid() && index.isValid())
    {
        CallPreset(index.row() + 1);
    }
}

void CPTZControlWnd::OnClickBtnPresetEdit()
{
    const QModelIndex index = m_form.m_pTreeViewPreset->currentIndex();
    if (!m_pPTZControl->IsValid() || !index.isValid())
    {
        return;
    }
    const CHandle<CChannel> channel = GetHChannel();
    if (channel.IsEmpty())
    {
        return;
    }
    QString stored;
    try
    {
        // The stored name is read, not the one in the table. An unnamed preset thus opens as "Add
        // Preset" with an empty field, although its row shows a default name.
        stored = qKestrel::ConvertToUnicode(channel->GetPresetName(index.row() + 1).c_str(), false);
    }
    catch (const CHandleException&)
    {
        return;
    }
    CInputInfoDlg dialog(this);
    MoveWndAtSuitedPos(this, &dialog);
    dialog.SetTitle(stored.isEmpty() ? tr("Add Preset") : tr("Modify Preset"));
    dialog.SetName(stored);
    connect(&dialog, &CInputInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnSavePresetData);
    // OnSavePresetData() runs while exec() is still active. It ends the dialog through this link,
    // and by not emitting the signal it can keep the dialog open.
    const QMetaObject::Connection close = connect(this, &CPTZControlWnd::ClosePresetDlg, &dialog, &QDialog::accept);
    dialog.exec();
    disconnect(close);
}

// Runs on the dialog's OK. The row is taken again from the table's current index, so it is the
// preset the dialog was opened for as long as the selection does not change.
void CPTZControlWnd::OnSavePresetData(const QString& name, const QPoint& pos)
{
    const QModelIndex index = m_form.m_pTreeViewPreset->currentIndex();
    if (!m_pPTZControl->IsValid() || !index.isValid())
    {
        return;
    }
    const int row = index.row();
    // A result of 0 or more means that the name is taken. Returning without ClosePresetDlg keeps
    // the dialog open, so the user can correct the name.
    if (KestrelPtz::DuplicatePresetRow(PresetNames(), row, name) >= 0)
    {
        CToolTip::showText(pos, tr("This preset name already exist."), nullptr);
        return;
    }
    CHandle<CStream> stream = m_pPTZControl->GetHStream();
    g_WriteUserLog(static_cast<enum tagOperationLog::LogType>(kPtzControlLog), stream);
    // Command 8 stores the current position under the number. The name is written only once that
    // worked, so a refused command leaves the old name on the channel and in the table.
    if (m_pPTZControl->PTZPreset(8, unsigned(row + 1)))
    {
        try
        {
            const CHandle<CChannel> channel = GetHChannel();
            if (!channel.IsEmpty())
            {
                channel->SetPresetName(qKestrel::ConvertFromUnicodeQString(name, false), row + 1);
            }
        }
        catch (const CHandleException&)
        {
        }
        m_form.m_pTreeViewPreset->SetText(row, 1, name);
        StopAutoPattern3DPos(true, true, false);
        // Must follow SetPresetName(): a panel that gets this update reads the name back from the
        // channel and would otherwise show the old one.
        CPTZMgr::Instance()->UpdateState(this, PTZ_STATE_PRESET_NAME, row + 1);
    }
    // Also emitted after a refused command, so the dialog closes then as well. Only a duplicate
    // name or a lost binding returns before this.
    emit ClosePresetDlg();
}

void CPTZControlWnd::OnClickBtnPresetRemove()
{
    const QModelIndex index = m_form.m_pTreeViewPreset->currentIndex();
    if (!m_pPTZControl->IsValid() || !index.isValid())
    {
        return;
    }
    const int number = index.row() + 1;
    QString display;
    try
    {
        const CHandle<CChannel> channel = GetHChannel();
        if (channel.IsEmpty())
        {
            return;
        }
        // Read before the question and the command, so that the failure message at the end can
        // name the preset.
        display = qKestrel::ConvertToUnicode(channel->GetPresetName(number).c_str(), false);
    }
    catch (const CHandleException&)
    {
        return;
    }
    if (display.isEmpty())
    {
        display = KestrelPtz::DefaultPresetName(number);
    }
    // Any answer but 1 counts as no, and nothing has been sent or changed up to here.
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure want to delete?"), this) != 1)
    {
        return;
    }
    if (m_pPTZControl->PTZPreset(9, unsigned(number)))
    {
        try
        {
            const CHandle<CChannel> channel = GetHChannel();
            if (!channel.IsEmpty())
            {
                // An empty name means unnamed: PresetDisplayName() then falls back to the default
                // name. It has to be stored before the update below, which makes panels read it.
                channel->SetPresetName(std::string(), number);
            }
        }
        catch (const CHandleException&)
        {
        }
        StopAutoPattern3DPos(true, true, false);
        CPTZMgr::Instance()->UpdateState(this, PTZ_STATE_PRESET_NAME, number);
        Notice(tr("Delete preset success."), this);
        return;
    }
    // Reached only when the device refused command 9. The channel's name and the table are
    // untouched.
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInfoAtRightBottomANDAddEvent(tr("Delete preset failed: ") + display, this);
    }
}

// ---- Pattern ------------------------------------------------------------------------------------------

void CPTZControlWnd::UpdateBtnsPattern()
{
    // The four buttons depend on the record and run flags alone, so this has to be called after
    // each change of either flag.
    const KestrelPtz::PatternButtons b =
        KestrelPtz::PatternButtonsFor(m_pPTZControl->IsRecordPattern(), m_pPTZControl->IsRunPattern());
    m_form.m_pBtnPatternRun->setEnabled(b.run);
    m_form.m_pBtnPatternStop->setEnabled(b.stop);
    m_form.m_pBtnPatternStart->setEnabled(b.startRecord);
    m_form.m_pBtnPatternEnd->setEnabled(b.endRecord);
}

void CPTZControlWnd::OnClickBtnPatternStart()
{
    // Command 34 starts the recording. The last call below also clears the flag of a running
    // pattern and then refreshes the buttons a second time.
    if (m_pPTZControl->IsValid() && m_pPTZControl->PTZTrack(34))
    {
        m_pPTZControl->SetRecordPattern(true);
        UpdateBtnsPattern();
        StopAutoPattern3DPos(true, true, false);
    }
}

void CPTZControlWnd::OnClickBtnPatternEnd()
{
    // Command 35 ends the recording. If it is refused, the flag stays set, and the button for
    // ending it keeps the state it had.
    if (m_pPTZControl->IsValid() && m_pPTZControl->PTZTrack(35))
    {
        m_pPTZControl->SetRecordPattern(false);
        UpdateBtnsPattern();
    }
}

void CPTZControlWnd::OnClickBtnPatternRun()
{
    if (!m_pPTZControl->IsValid())
    {
        return;
    }
    // A pattern cannot be called while one is being recorded. The user is told, and nothing is
    // sent.
    if (m_pPTZControl->IsRecordPattern())
    {
        if (CBusinessInterfaceMgr* facade = Facade())
        {
            facade->ShowMessageInfo(tr("Information"), tr("Please stop recording pattern!"), this);
        }
        return;
    }
    if (m_pPTZControl->PTZTrack(36))
    {
        m_pPTZControl->SetRunPattern(true);
        UpdateBtnsPattern();
        // The pattern argument is false here because the run flag was set two lines above and
        // would be cleared again. Only auto turn is marked as over.
        StopAutoPattern3DPos(true, false, false);
    }
}

void CPTZControlWnd::OnStopRunPattern()
{
    // Command 44 stops the pattern. The flag is cleared only when the device accepted that, so a
    // pattern that goes on still counts as running.
    if (m_pPTZControl->IsValid() && m_pPTZControl->PTZTrack(44))
    {
        m_pPTZControl->SetRunPattern(false);
        UpdateBtnsPattern();
    }
}

// ---- Patrols ------------------------------------------------------------------------------------------

unsigned char CPTZControlWnd::Route() const
{
    // The device counts routes from 1 and the combo box from 0, so the first entry, "Track 1", is
    // route 1.
    return static_cast<unsigned char>(m_form.m_pComboPatrol->currentIndex() + 1);
}

void CPTZControlWnd::InitPatrolTable()
{
    for (int k = 0; k < KestrelPtz::kRouteCount; ++k)
    {
        m_form.m_pComboPatrol->addItem(tr("Track") + QStringLiteral(" %1").arg(k + 1));
    }
    CTableView* table = m_form.m_pTreeViewPatrol;
    table->SetColumnCount(5);
    const int widths[] = {20, 20, 70, 30, 30};
    for (int c = 0; c < 5; ++c)
    {
        table->setColumnWidth(c, widths[c]);
    }
    table->setHeaderHidden(true);
    AppendAddRow();
}

// Adds the last row, which has only the add icon in column 0. AddPatrolPath() later turns this
// very row into the new point and calls this again for the next one.
void CPTZControlWnd::AppendAddRow()
{
    CTableView* table = m_form.m_pTreeViewPatrol;
    const int row = table->AddBottomLevelItem();
    table->SetButtonState(row, 0, QString(), QIcon(QString::fromLatin1(kAddIcon)));
}

// Rebuilds the patrol table from the device. When the route cannot be read, the table holds just
// the add row. With three points, rows 0 to 2 are the points, row 2 has the remove icon and row 3
// is the add row.
void CPTZControlWnd::GetPatrolInfo()
{
    if (!m_pPTZControl->IsValid())
    {
        return;
    }
    CTableView* table = m_form.m_pTreeViewPatrol;
    table->Clear();
    NET_KX_CRUISE_RET route{};
    if (m_pPTZControl->GetPTZCruise(Route(), route))
    {
        const std::vector<KestrelPtz::PatrolPoint> points = KestrelPtz::RoutePoints(route);
        for (size_t p = 0; p < points.size(); ++p)
        {
            const int row = table->AddBottomLevelItem();
            table->SetText(row, 1, QString::number(p + 1));
            // The preset number is turned into the name shown in the preset table, so preset 4
            // takes its text from row 3. GetPresetInfo() must have filled those names first.
            table->SetText(row, 2, m_form.m_pTreeViewPreset->GetText(points[p].preset - 1, 1));
            table->SetText(row, 3, QString::number(points[p].dwell) + QStringLiteral("s"));
            table->SetText(row, 4, QString::number(points[p].speed));
        }
        if (!points.empty())
        {
            // Only the last point can be removed, so only its row gets the icon.
            table->SetButtonState(int(points.size()) - 1, 0, QString(), QIcon(QString::fromLatin1(kRemoveIcon)));
        }
    }
    AppendAddRow();
    table->setCurrentIndex(table->SetIndex(0, 0));
    table->viewport()->update();
}

// The route is read each time the patrol tab comes to the front, so it is not kept up to date
// while hidden.
void CPTZControlWnd::OnTabChanged(int index)
{
    if (m_form.m_pTabWidget->widget(index) == m_form.m_pTabCruise)
    {
        GetPatrolInfo();
    }
}

// The index is not needed, because GetPatrolInfo() asks the combo box for the route itself.
void CPTZControlWnd::OnChangePatrolRoute(int)
{
    if (m_pPTZControl != nullptr && m_pPTZControl->IsValid())
    {
        GetPatrolInfo();
    }
}

void CPTZControlWnd::OnClickBtnPatrolRun()
{
    if (!m_pPTZControl->IsValid())
    {
        return;
    }
    StopAutoPattern3DPos(true, true, false);
    m_pPTZControl->PTZCruise(37, Route(), 0, 0);
}

void CPTZControlWnd::OnClickBtnPatrolStop()
{
    // Command 38 stops the selected route. Point and value play no part in running or stopping a
    // route and are sent as 0.
    if (m_pPTZControl->IsValid() && m_pPTZControl->PTZCruise(38, Route(), 0, 0))
    {
        StopAutoPattern3DPos(true, true, false);
    }
}

void CPTZControlWnd::OnPatrolTableClicked(const QModelIndex& index)
{
    if (!m_pPTZControl->IsValid() || !index.isValid())
    {
        return;
    }
    // The last row is the add row, so a click there adds a point. A click in another row asks to
    // delete, and DeletePatrolPath() turns down all but the last point.
    if (index.row() == m_form.m_pTreeViewPatrol->GetRowCount() - 1)
    {
        AddPatrolPath(index);
    }
    else
    {
        DeletePatrolPath(index);
    }
}

void CPTZControlWnd::OnDoubleClickedPatrol(const QModelIndex& index)
{
    // Leaves out the add row: with three points there are four rows, and only rows 0 to 2 can be
    // modified.
    if (m_pPTZControl->IsValid() && index.isValid() && index.row() < m_form.m_pTreeViewPatrol->GetRowCount() - 1)
    {
        ModifyPatrolPath(index);
    }
}

void CPTZControlWnd::OnClickBtnPatrolEdit()
{
    const QModelIndex index = m_form.m_pTreeViewPatrol->currentIndex();
    if (m_pPTZControl->IsValid() && index.isValid() && index.row() < m_form.m_pTreeViewPatrol->GetRowCount() - 1)
    {
        ModifyPatrolPath(index);
    }
}

void CPTZControlWnd::InitPatrolPathCfgDlg(KestrelUiForMac::Ui_CPTZAddPatrolPath* form)
{
    // The combo box shares the preset table's model, so it shows the same names, and its index is
    // the preset's row, one less than its number.
    form->m_pComboPreset->setModel(m_form.m_pTreeViewPreset->model());
    form->m_pComboPreset->setModelColumn(1);
    form->m_pComboPreset->setCurrentIndex(0);
    // All 255 presets, in a list of bounded height that scrolls (never one that fills the screen).
    form->m_pComboPreset->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    form->m_pComboPreset->setMaxVisibleItems(kPresetRowsShown);
    form->m_pEditTime->setToolTip(tr("Patrol time ranges from 1 to 30."));
    form->m_pEditSpeed->setToolTip(tr("Patrol speed ranges from 1 to 40."));
    form->m_pEditTime->setFocus(Qt::OtherFocusReason);
}

// Collects the fields for ReadPatrolPoint(). A spin box puts its last value back when an emptied
// field loses focus, so the text alone would hide that the user left it empty. The mark makes the
// text empty again, while the value is passed on beside it.
PatrolPointValues CPTZControlWnd::GetPatrolPathInfo(KestrelUiForMac::Ui_CPTZAddPatrolPath* form) const
{
    KestrelPtz::PatrolPointInput input;
    input.presetName = form->m_pComboPreset->currentText();
    input.presetIndex = form->m_pComboPreset->currentIndex();
    input.timeText = CPTZPatrolPointDlg::LeftEmpty(form->m_pEditTime) ? QString() : form->m_pEditTime->text();
    input.time = form->m_pEditTime->value();
    input.speedText = CPTZPatrolPointDlg::LeftEmpty(form->m_pEditSpeed) ? QString() : form->m_pEditSpeed->text();
    input.speed = form->m_pEditSpeed->value();
    return KestrelPtz::ReadPatrolPoint(input);
}

CPTZPatrolPointDlg::CPTZPatrolPointDlg(QWidget* parent, const QString& title)
    : CBaseDialog(parent, true, true, true, false)
{
    SetShowCloseBtn(true);
    m_form.setupUi(GetSetUpUiWidget());
    SetTitle(title);
    resize(300, 225);
    setObjectName(QStringLiteral("CPTZAddPatrolPathDlg"));
    for (QSpinBox* field : {static_cast<QSpinBox*>(m_form.m_pEditTime), static_cast<QSpinBox*>(m_form.m_pEditSpeed)})
    {
        // Typing sets the mark, a value however it comes (typed, stepped) clears it; putting the
        // last value back on leaving an empty field changes no value and keeps it.
        if (auto* line = field->findChild<QLineEdit*>())
        {
            // textEdited() comes only from the user's typing, so text set by the program does not
            // set the mark. A field with just spaces counts as empty.
            connect(line, &QLineEdit::textEdited, field,
                    [field](const QString& text) { field->setProperty(kLeftEmpty, text.trimmed().isEmpty()); });
        }
        connect(field, qOverload<int>(&QSpinBox::valueChanged), field,
                [field] { field->setProperty(kLeftEmpty, false); });
    }
}

bool CPTZPatrolPointDlg::LeftEmpty(const QSpinBox* field)
{
    return field->property(kLeftEmpty).toBool();
}

void CPTZPatrolPointDlg::showEvent(QShowEvent* event)
{
    // The fields have been shown (and refilled with their values) before the dialog itself.
    CBaseDialog::showEvent(event);
    // The loops in AddPatrolPath() and ModifyPatrolPath() open the same dialog again after a
    // refusal. A field that was left empty is shown empty again, not with the old value.
    for (QSpinBox* field : {static_cast<QSpinBox*>(m_form.m_pEditTime), static_cast<QSpinBox*>(m_form.m_pEditSpeed)})
    {
        auto* line = field->findChild<QLineEdit*>();
        if (line != nullptr && LeftEmpty(field))
        {
            line->clear();
        }
    }
}

void CPTZControlWnd::AddPatrolPath(const QModelIndex&)
{
    CTableView* table = m_form.m_pTreeViewPatrol;
    // Rows without the add row, which is both the number of points and the row that the new point
    // will take. With three points a is 3, and the new point becomes number 4.
    const int a = table->GetRowCount() - 1;
    if (a >= KestrelPtz::kRoutePoints)
    {
        Notice(QObject::tr("The total patrol path number has already achieved maximum."), this);
        return;
    }
    CPTZPatrolPointDlg dialog(this, tr("Add patrol point"));
    InitPatrolPathCfgDlg(&dialog.m_form);
    PatrolPointValues v;
    // Asks until the values pass or the user cancels. The dialog object lives outside the loop, so
    // after a refusal it opens again with the values entered before.
    for (;;)
    {
        if (dialog.exec() != QDialog::Accepted)
        {
            return;
        }
        v = GetPatrolPathInfo(&dialog.m_form);
        const QString refusal = KestrelPtz::PatrolPointRefusal(v);
        if (refusal.isEmpty())
        {
            break;
        }
        Notice(refusal, this);
    }
    const unsigned char point = static_cast<unsigned char>(a + 1);
    const unsigned char route = Route();
    // The order is fixed: 41, then 30 with the preset, 31 with the time and 32 with the speed. The
    // first refusal ends the chain, the later commands are not sent, and the table stays as it
    // was.
    if (!m_pPTZControl->PTZCruise(41, route, point, static_cast<unsigned short>(v.preset)) ||
        !m_pPTZControl->PTZCruise(30, route, point, static_cast<unsigned short>(v.preset)) ||
        !m_pPTZControl->PTZCruise(31, route, point, static_cast<unsigned short>(v.time)) ||
        !m_pPTZControl->PTZCruise(32, route, point, static_cast<unsigned short>(v.speed)))
    {
        return;
    }
    // Goes out only after the four commands above were accepted.
    m_pPTZControl->PTZCruise(42, route, point, static_cast<unsigned short>(v.preset));

    // The point before the new one is no longer the last, so it loses its remove icon. The first
    // point of a route has none before it.
    if (a > 0)
    {
        table->SetButtonState(a - 1, 0, false);
    }
    // The old add row becomes the new point's row: its icon changes to remove and its cells are
    // filled. A fresh add row then follows below it.
    table->SetButtonState(a, 0, QString(), QIcon(QString::fromLatin1(kRemoveIcon)));
    table->SetText(a, 2, v.name);
    table->SetText(a, 1, QString::number(a + 1));
    table->SetText(a, 3, dialog.m_form.m_pEditTime->text() + QStringLiteral("s"));
    table->SetText(a, 4, dialog.m_form.m_pEditSpeed->text());
    AppendAddRow();
    StopAutoPattern3DPos(true, true, false);
}

// Removes the last point of the route, which keeps the numbers of the other points free of gaps.
void CPTZControlWnd::DeletePatrolPath(const QModelIndex& index)
{
    CTableView* table = m_form.m_pTreeViewPatrol;
    const int d = index.row();
    // The last point sits just above the add row: with three points there are four rows, so only
    // row 2 passes, and it is sent as point 3.
    if (d < 0 || d != table->GetRowCount() - 2)
    {
        return;
    }
    // The row goes only when the device removed the point; otherwise the route is read again.
    if (!m_pPTZControl->PTZCruise(33, Route(), static_cast<unsigned char>(d + 1), 1))
    {
        GetPatrolInfo();
        return;
    }
    table->RemoveItem(d);
    // The point above is now the last one and takes over the remove icon. When the only point was
    // removed, there is none to mark.
    if (d > 0)
    {
        table->SetButtonState(d - 1, 0, QString(), QIcon(QString::fromLatin1(kRemoveIcon)));
    }
    StopAutoPattern3DPos(true, true, false);
}

// Changes a point in place. The dialog starts with the values read from the table row, and the add
// row must be ruled out by the caller.
void CPTZControlWnd::ModifyPatrolPath(const QModelIndex& index)
{
    CTableView* table = m_form.m_pTreeViewPatrol;
    const int r = index.row();
    CPTZPatrolPointDlg dialog(this, tr("Modify patrol point"));
    InitPatrolPathCfgDlg(&dialog.m_form);
    // Finds the preset by its shown name, exact and with matching case. If the name is not found,
    // findText() gives -1, and the combo box opens with no preset chosen.
    dialog.m_form.m_pComboPreset->setCurrentIndex(
        dialog.m_form.m_pComboPreset->findText(table->GetText(r, 2), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The cell holds the time with its unit, such as "12s". toInt() would give 0 for that, so
    // DwellFromText() reads it.
    dialog.m_form.m_pEditTime->setValue(KestrelPtz::DwellFromText(table->GetText(r, 3)));
    dialog.m_form.m_pEditSpeed->setValue(table->GetText(r, 4).toInt());
    PatrolPointValues v;
    for (;;)
    {
        if (dialog.exec() != QDialog::Accepted)
        {
            return;
        }
        v = GetPatrolPathInfo(&dialog.m_form);
        const QString refusal = KestrelPtz::PatrolPointRefusal(v);
        if (refusal.isEmpty())
        {
            break;
        }
        Notice(refusal, this);
    }
    // Rows start at 0 and points at 1, so row 2 is point 3.
    const unsigned char point = static_cast<unsigned char>(r + 1);
    const unsigned char route = Route();
    // The point already exists, so only preset, time and speed are sent, without the 41 and 42
    // used when adding. The row's text changes only when all three were accepted.
    if (m_pPTZControl->PTZCruise(30, route, point, static_cast<unsigned short>(v.preset)) &&
        m_pPTZControl->PTZCruise(31, route, point, static_cast<unsigned short>(v.time)) &&
        m_pPTZControl->PTZCruise(32, route, point, static_cast<unsigned short>(v.speed)))
    {
        table->SetText(r, 2, v.name);
        table->SetText(r, 3, dialog.m_form.m_pEditTime->text() + QStringLiteral("s"));
        table->SetText(r, 4, dialog.m_form.m_pEditSpeed->text());
        StopAutoPattern3DPos(true, true, false);
    }
}

IPtzPanel* MakePtzPanel(QWidget* playArea)
{
    // The new panel is hidden, unbound and disabled. The caller has to bind it with
    // SetControlHandle() and show it.
    return new CPTZControlWnd(playArea, PTZ_TYPE_PREVIEW);
}

IPtzPanel* MakeSettingsPtzPanel(QWidget* page)
{
    auto* panel = new CPTZControlWnd(page, PTZ_TYPE_PREVIEW);
    // On the settings page the panel has no 3D positioning button. Everything else works as in the
    // preview.
    panel->Set3DsetVisible(false);
    return panel;
}
