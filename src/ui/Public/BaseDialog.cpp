/*
 * Provides a frameless dialog that draws its own title band, moves itself by the mouse and has a
 * row of bottom buttons, and a frame that can be wrapped in such a dialog on demand. A click on
 * Confirm, Cancel or Close either finishes the dialog directly or only emits a signal, depending
 * on a flag for each button. Callers put their own widget into the content frame between title and
 * bottom row. The wrapped frame and its host dialog point at each other, and whichever is
 * destroyed first has to cut the link so that nothing is deleted twice.
 */
#include "BaseDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStyle>

#include <algorithm>

#include "PopupPlacement.h"
#include "UiHelper.h"
#include "UiPalette.h"

namespace {
const char* const kMaxIcon = ":/images/title/full-screen.png";
const char* const kRestoreIcon = ":/images/title/back.png";

// The width limits matter beyond the layout: FitTitleToButtons reserves the maximum width for each
// button that is not hidden. Without a focus policy the buttons leave the keyboard focus where it
// is.
CPushButton* MakeTitleButton(QWidget* parent, const char* name, int minWidth, int maxWidth)
{
    auto* button = new CPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(minWidth, 20);
    button->setMaximumSize(maxWidth, 20);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(20, 20));
    return button;
}

CPushButton* MakeBottomButton(QWidget* parent, const char* name, int minWidth)
{
    auto* button = new CPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(minWidth, 24);
    return button;
}
}  // namespace

namespace KestrelUiForMac {
// Builds a grid of three rows: title, content, bottom buttons. The content frame has an expanding
// size policy and the bottom frame is capped at 52 pixels, so extra height goes to the content. It
// must run once, before anything else touches the members.
void Ui_CBaseDialogClass::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
    {
        dialog->setObjectName(QStringLiteral("KestrelUiForMac__CBaseDialogClass"));
    }
    dialog->resize(436, 327);
    dialog->setMinimumSize(0, 150);

    m_pgridBaseDialog = new QGridLayout(dialog);
    m_pgridBaseDialog->setObjectName(QStringLiteral("m_pgridBaseDialog"));
    m_pgridBaseDialog->setVerticalSpacing(0);
    m_pgridBaseDialog->setContentsMargins(4, 3, 4, 4);

    m_pTitleWidget = new CTitleWidget(dialog);
    m_pTitleWidget->setObjectName(QStringLiteral("m_pTitleWidget"));
    m_pTitleWidget->setMinimumHeight(30);
    gridLayout = new QGridLayout(m_pTitleWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The expanding spacer pushes the title buttons to the right edge.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    m_pCifBtn = MakeTitleButton(m_pTitleWidget, "m_pCifBtn", 30, 34);
    horizontalLayout->addWidget(m_pCifBtn);
    m_p4CifBtn = MakeTitleButton(m_pTitleWidget, "m_p4CifBtn", 20, 34);
    horizontalLayout->addWidget(m_p4CifBtn);
    m_pMaxBtn = new QPushButton(m_pTitleWidget);
    m_pMaxBtn->setObjectName(QStringLiteral("m_pMaxBtn"));
    m_pMaxBtn->setFixedSize(20, 20);
    m_pMaxBtn->setFocusPolicy(Qt::NoFocus);
    m_pMaxBtn->setIconSize(QSize(20, 20));
    horizontalLayout->addWidget(m_pMaxBtn);
    m_pCloseBtn = MakeTitleButton(m_pTitleWidget, "m_pCloseBtn", 20, 20);
    horizontalLayout->addWidget(m_pCloseBtn);
    gridLayout->addLayout(horizontalLayout, 0, 0);
    m_pgridBaseDialog->addWidget(m_pTitleWidget, 0, 0);

    m_pContentFrame = new QFrame(dialog);
    m_pContentFrame->setObjectName(QStringLiteral("m_pContentFrame"));
    m_pContentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pContentFrame->setMinimumWidth(100);
    m_pContentFrame->setFocusPolicy(Qt::NoFocus);
    m_pContentFrame->setFrameShape(QFrame::NoFrame);
    m_pContentFrame->setFrameShadow(QFrame::Plain);
    m_pgridBaseDialog->addWidget(m_pContentFrame, 1, 0);

    m_pBottomFrame = new QFrame(dialog);
    m_pBottomFrame->setObjectName(QStringLiteral("m_pBottomFrame"));
    m_pBottomFrame->setMaximumHeight(52);
    m_pBottomFrame->setFrameShape(QFrame::StyledPanel);
    m_pBottomFrame->setFrameShadow(QFrame::Raised);
    gridLayout_2 = new QGridLayout(m_pBottomFrame);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    m_pLeftBtn = MakeBottomButton(m_pBottomFrame, "m_pLeftBtn", 101);
    gridLayout_2->addWidget(m_pLeftBtn, 0, 0);
    // This spacer keeps the left button apart from Confirm and Cancel, which stay together on the
    // right.
    horizontalSpacer_2 = new QSpacerItem(10, 25, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_2->addItem(horizontalSpacer_2, 0, 1);
    m_pConfirmBtn = MakeBottomButton(m_pBottomFrame, "m_pConfirmBtn", 80);
    gridLayout_2->addWidget(m_pConfirmBtn, 0, 2);
    m_pCancelBtn = MakeBottomButton(m_pBottomFrame, "m_pCancelBtn", 80);
    gridLayout_2->addWidget(m_pCancelBtn, 0, 3);
    m_pgridBaseDialog->addWidget(m_pBottomFrame, 2, 0);

    // Comes last because it sets texts on buttons that must exist by then.
    retranslateUi(dialog);
}

// Puts the default button texts back, so a call after the constructor would undo Yes and No or any
// text set by the caller.
void Ui_CBaseDialogClass::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("KestrelUiForMac::CBaseDialogClass", "Dialog"));
    m_pCifBtn->setText(QString());
    m_p4CifBtn->setText(QString());
    m_pMaxBtn->setText(QString());
    m_pCloseBtn->setText(QString());
    m_pLeftBtn->setText(QCoreApplication::translate("KestrelUiForMac::CBaseDialogClass", "Online Devices"));
    m_pConfirmBtn->setText(QCoreApplication::translate("KestrelUiForMac::CBaseDialogClass", "Confirm"));
    m_pCancelBtn->setText(QCoreApplication::translate("KestrelUiForMac::CBaseDialogClass", "Cancel"));
}
}  // namespace KestrelUiForMac

// Without the system's window frame, the title, the moving and the closing are all up to this
// class. With keepTexts false the buttons read Yes and No instead of Confirm and Cancel.
CBaseDialog::CBaseDialog(QWidget* parent, bool bottomVisible, bool showConfirm, bool showCancel, bool showLeft,
                         bool keepTexts)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The style sheet's frame picture is drawn for this subclass too.
    setAttribute(Qt::WA_StyledBackground);
    ui.setupUi(this);
    ui.m_pCloseBtn->hide();
    ui.m_pConfirmBtn->setVisible(showConfirm);
    ui.m_pCancelBtn->setVisible(showCancel);
    ui.m_pLeftBtn->setVisible(showLeft);
    // Also gives the dialog its object name, replacing the one from setupUi.
    SetBottomVisible(bottomVisible);
    if (!keepTexts)
    {
        ui.m_pConfirmBtn->setText(tr("Yes"));
        ui.m_pCancelBtn->setText(tr("No"));
    }
    connect(ui.m_pLeftBtn, &QPushButton::clicked, this, &CBaseDialog::SignalLeftBtnClicked);
    connect(ui.m_pConfirmBtn, &QPushButton::clicked, this, &CBaseDialog::OnConfirmBtnClicked);
    connect(ui.m_pCloseBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    connect(ui.m_pCancelBtn, &QPushButton::clicked, this, &CBaseDialog::OnCancleBtnClicked);
    connect(ui.m_pMaxBtn, &QPushButton::clicked, this, &CBaseDialog::OnMaxBtnClicked);
    // The other title buttons start hidden; SetMaxBtnVisible brings back the maximise button.
    ui.m_pCifBtn->hide();
    ui.m_p4CifBtn->hide();
    ui.m_pMaxBtn->hide();
    ui.m_pMaxBtn->setIcon(QIcon(QString::fromLatin1(kMaxIcon)));
    // 22 pixels keep the title text clear of the 20-pixel close button. FitTitleToButtons uses the
    // same value as its lower limit.
    ui.m_pTitleWidget->SetTextMargins(0, 0, 22, 0);
}

CBaseDialog::~CBaseDialog() = default;

void CBaseDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; the dialog then neither pushes itself forward nor moves.
    if (!event->spontaneous())
    {
        BringToFront();
    }
    // The toolkit placed the dialog by the size it had before it fitted itself to its content.
    QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    // Centring needs a visible owner window. WA_Moved is set by any move(), so a position the
    // caller chose before showing the dialog is kept.
    if (owner == nullptr || owner == this || !owner->isVisible() || testAttribute(Qt::WA_Moved) || event->spontaneous())
    {
        return;
    }
    const QRect frame = owner->frameGeometry();
    const QRect area = qKestrel::GetAvailableArea(frame.center());
    if (area.isValid())
    {
        move(qKestrel::CentreOnWindow(frame, frameGeometry().size(), area));
        // Not a place the user chose: the next showing centres again.
        setAttribute(Qt::WA_Moved, false);
    }
}

// Leaves alone a dialog embedded in another widget and one that is meant to appear without taking
// the focus.
void CBaseDialog::BringToFront()
{
    if (!isWindow() || testAttribute(Qt::WA_ShowWithoutActivating))
    {
        return;
    }
    // A window manager stacks a window that it does not give the focus below the active one; the
    // request to activate waits for the window to be mapped and lifts it as well.
    raise();
    activateWindow();
}

// Call this after changing which title buttons are shown, so that the title text ends before them.
// With a spacing of 6, a close button alone gives 20 + 6 = 26; with m_pCifBtn beside it the margin
// is 34 + 6 + 20 + 6 = 66. With no button it stays at 22.
void CBaseDialog::FitTitleToButtons()
{
    // The style may answer with a negative value when it has no uniform spacing, hence the
    // std::max below.
    const int spacing = ui.horizontalLayout->spacing() >= 0 ? ui.horizontalLayout->spacing()
                                                            : style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    int right = 0;
    for (QWidget* button : {static_cast<QWidget*>(ui.m_pCifBtn), static_cast<QWidget*>(ui.m_p4CifBtn),
                            static_cast<QWidget*>(ui.m_pMaxBtn), static_cast<QWidget*>(ui.m_pCloseBtn)})
    {
        // isHidden() asks for the button's own setting. isVisible() would be false for each of
        // them until the dialog itself is on screen.
        if (!button->isHidden())
        {
            right += button->maximumWidth() + std::max(spacing, 0);
        }
    }
    int left = 0;
    int top = 0;
    int bottom = 0;
    // Only the right margin is replaced; the other three are read first and written back
    // unchanged.
    ui.m_pTitleWidget->GetTextMargins(&left, &top, nullptr, &bottom);
    ui.m_pTitleWidget->SetTextMargins(left, top, std::max(right, 22), bottom);
    ui.m_pTitleWidget->update();
}

void CBaseDialog::SetTitle(const QString& title)
{
    ui.m_pTitleWidget->SetTitle(title);
}

QString CBaseDialog::GetTitle() const
{
    return ui.m_pTitleWidget->GetTitle();
}

// The widget becomes a child of the content frame and is deleted with the dialog unless it is
// taken out before. A further widget is added to the earlier ones rather than replacing them. Null
// is refused with false.
bool CBaseDialog::SetContentWnd(QWidget* widget)
{
    if (widget == nullptr)
    {
        return false;
    }
    if (m_pContentLayout == nullptr)
    {
        m_pContentLayout = new QGridLayout(ui.m_pContentFrame);
        m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    }
    m_pContentLayout->addWidget(widget);
    return true;
}

QWidget* CBaseDialog::GetSetUpUiWidget() const
{
    return ui.m_pContentFrame;
}

void CBaseDialog::SetShowCloseBtn(bool show)
{
    ui.m_pCloseBtn->setVisible(show);
}

void CBaseDialog::SetMaxBtnVisible(bool visible)
{
    ui.m_pMaxBtn->setVisible(visible);
}

// The object name follows the visibility, CBaseDialogClass2 with the bottom row and
// CBaseDialogClass1 without, so a name set by a subclass is lost at the next call.
void CBaseDialog::SetBottomVisible(bool visible)
{
    ui.m_pBottomFrame->setVisible(visible);
    setObjectName(visible ? QStringLiteral("CBaseDialogClass2") : QStringLiteral("CBaseDialogClass1"));
    // The style sheet keys on the name: apply the new rule at once.
    if (testAttribute(Qt::WA_WState_Polished))
    {
        style()->unpolish(this);
        style()->polish(this);
    }
}

void CBaseDialog::SetShowOKBtn(bool show)
{
    ui.m_pConfirmBtn->setVisible(show);
}

void CBaseDialog::SetShowCancelBtn(bool show)
{
    ui.m_pCancelBtn->setVisible(show);
}

void CBaseDialog::SetShowLeftBtn(bool show)
{
    ui.m_pLeftBtn->setVisible(show);
}

void CBaseDialog::SetConfirmBtnText(const QString& text)
{
    ui.m_pConfirmBtn->setText(text);
}

void CBaseDialog::SetCancelBtnText(const QString& text)
{
    ui.m_pCancelBtn->setText(text);
}

void CBaseDialog::SetLeftBtnText(const QString& text)
{
    ui.m_pLeftBtn->setText(text);
}

QPushButton* CBaseDialog::GetConfirmBtn() const
{
    return ui.m_pConfirmBtn;
}

// Drops the signal's connections to all receivers, not just to this one. Used on the confirm
// button's click, it would also cut off OnConfirmBtnClicked. The result speaks for the new
// connection only; the old ones are gone even if that fails.
bool CBaseDialog::ReConnect(const QObject* sender, const char* signal, const QObject* receiver, const char* slot,
                            Qt::ConnectionType type)
{
    QObject::disconnect(sender, signal, nullptr, nullptr);
    return QObject::connect(sender, signal, receiver, slot, type);
}

void CBaseDialog::SetOkBtnEnable(bool enable)
{
    ui.m_pConfirmBtn->setEnabled(enable);
}

// When the flag is off, the dialog stays open and the receiver of the signal decides whether to
// close it. Close and Cancel work the same way with their own flags.
void CBaseDialog::OnConfirmBtnClicked()
{
    if (m_bConfirmBehavior)
    {
        accept();
    }
    else
    {
        emit ClickedOKBtnSig();
    }
}

void CBaseDialog::OnCloseBtnClicked()
{
    if (m_bCloseBehavior)
    {
        close();
    }
    else
    {
        emit ClickedCloseBtnSig();
    }
}

void CBaseDialog::OnCancleBtnClicked()
{
    if (m_bCancelBehavior)
    {
        reject();
    }
    else
    {
        emit ClickedCancleBtnSig();
    }
}

// Flips the state and the icon only; the resizing is left to the receiver of the signal.
void CBaseDialog::OnMaxBtnClicked()
{
    m_bMaximized = !m_bMaximized;
    ui.m_pMaxBtn->setIcon(QIcon(QString::fromLatin1(m_bMaximized ? kRestoreIcon : kMaxIcon)));
    emit SignalMaxBtnClicked(m_bMaximized);
}

void CBaseDialog::mousePressEvent(QMouseEvent* event)
{
    // Kept in dialog coordinates, so that the grabbed point can stay under the cursor during the
    // move.
    m_pressPos = event->position().toPoint();
    // Only a press in the top band starts a drag; one further down leaves m_bDrag as it is.
    if (m_pressPos.y() <= kDragBandHeight)
    {
        m_bDrag = true;
    }
    QDialog::mousePressEvent(event);
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDrag = false;
    QDialog::mouseReleaseEvent(event);
}

void CBaseDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDrag)
    {
        // With the press at (50, 10) and a grab point of (500, 300), the dialog moves to (450,
        // 290). Without a window frame, its position and the origin of its own coordinates are the
        // same point.
        const QPoint grab = qKestrel::GetAvailablePoint(event->globalPosition().toPoint());
        move(grab - m_pressPos);
    }
    QDialog::mouseMoveEvent(event);
}

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // Goes through the button, so Enter takes the same path as a mouse click. click() does
            // nothing on a disabled button, so SetOkBtnEnable(false) blocks the key as well.
            ui.m_pConfirmBtn->click();
            break;
        // Swallowed on purpose of the switch: passed on to QDialog, Escape would reject the
        // dialog.
        case Qt::Key_Escape:
            break;
        default:
            QDialog::keyPressEvent(event);
            break;
    }
}

void CBaseDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}

// The dark band behind the title: from the top down to the title widget's bottom, inside the
// style sheet's 1-pixel border.
void CBaseDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // bottom() is the last row inside the title widget. With its top at 3 and a height of 30 it is
    // 32, and 32 rows starting at 1 end exactly there.
    const int bottom = ui.m_pTitleWidget->geometry().bottom();
    painter.fillRect(QRect(1, 1, width() - 2, bottom), QColor::fromRgba(qKestrel::Palette::kBar));
}

// The wrapping dialog of a CMutiroleDialog: when it goes first (with its parent window), the frame
// inside goes with it and must not delete it again.
class CMutiroleDialog::CHostDialog : public CBaseDialog
{
public:
    // Created without a parent; PrepareDialog assigns the real one before each showing. The bottom
    // row shows Confirm and Cancel with their default texts.
    explicit CHostDialog(CMutiroleDialog* frame) : CBaseDialog(nullptr, true, true, true, false, true), m_pFrame(frame)
    {
    }
    // Runs before the base class deletes the child widgets, so the frame's destructor finds
    // m_pDialog empty and leaves the dialog alone.
    ~CHostDialog() override
    {
        if (m_pFrame != nullptr)
        {
            m_pFrame->m_pDialog = nullptr;
        }
    }
    // For the opposite order, when the frame goes first: the host then no longer writes to it.
    void Release() { m_pFrame = nullptr; }

private:
    CMutiroleDialog* m_pFrame;
};

CMutiroleDialog::CMutiroleDialog(QWidget* parent) : QFrame(parent), m_pParent(parent) {}

// The order matters. Release() stops the host from reaching back into this frame, and
// setParent(nullptr) takes the frame out of the host's children; otherwise deleting the dialog
// would delete this half-destroyed frame again. The cast holds because PrepareDialog puts nothing
// but a CHostDialog into m_pDialog.
CMutiroleDialog::~CMutiroleDialog()
{
    if (m_pDialog != nullptr)
    {
        CBaseDialog* dialog = m_pDialog;
        static_cast<CHostDialog*>(dialog)->Release();
        m_pDialog = nullptr;
        setParent(nullptr);
        delete dialog;
    }
}

// The host is made at the first use and kept for later showings. The close signal is connected
// only at its creation, so repeated calls do not stack up connections.
void CMutiroleDialog::PrepareDialog(QWidget* parent, const QString& title, bool resizeToFrame)
{
    if (m_pDialog == nullptr)
    {
        m_pDialog = new CHostDialog(this);
        connect(m_pDialog.data(), &CBaseDialog::ClickedCloseBtnSig, this, &CMutiroleDialog::DialogCloseSlot);
    }
    m_pDialog->SetCloseBtnBehavior(false);
    if (resizeToFrame)
    {
        // Reads the frame's size before SetContentWnd puts it under the dialog's layout, which
        // controls it from then on.
        m_pDialog->resize(size());
    }
    // setParent() without flags would reset the window flags and turn the dialog into an embedded
    // child. It also hides the dialog, so the callers show it afterwards.
    m_pDialog->setParent(parent, Qt::Dialog | Qt::FramelessWindowHint);
    m_pDialog->SetContentWnd(this);
    // The rule applies only while the frame's object name is CMutiroleDialog. The call replaces
    // any style sheet set on the frame before.
    setStyleSheet(QStringLiteral("QFrame#CMutiroleDialog{background-color: transparent;}"));
    m_pDialog->SetTitle(title);
}

// Blocks until the dialog is finished and returns its result code. A null parent is allowed here,
// unlike in ShowDialog and ShowWnd, which then do nothing.
int CMutiroleDialog::ExecDialog(QWidget* parent, QString title)
{
    PrepareDialog(parent, title, true);
    return m_pDialog->exec();
}

void CMutiroleDialog::ShowDialog(QWidget* parent, QString& title)
{
    if (parent == nullptr)
    {
        return;
    }
    ExecDialog(parent, title);
}

// Returns at once with the dialog open. The size comes from the arguments, so PrepareDialog is
// told not to use the frame's.
void CMutiroleDialog::ShowWnd(QWidget* parent, QString& title, int width, int height)
{
    if (parent == nullptr)
    {
        return;
    }
    PrepareDialog(parent, title, false);
    m_pDialog->resize(width, height);
    m_pDialog->SetShowCloseBtn(true);
    m_pDialog->SetBottomVisible(false);
    m_pDialog->show();
}

// Once a host exists it is the one to move, as the frame inside is placed by the host's layout.
// GetWidth and GetHeight choose in the same way.
void CMutiroleDialog::MoveWnd(int x, int y)
{
    if (m_pDialog != nullptr)
    {
        m_pDialog->move(x, y);
    }
    else
    {
        move(x, y);
    }
}

int CMutiroleDialog::GetWidth() const
{
    return m_pDialog != nullptr ? m_pDialog->width() : width();
}

int CMutiroleDialog::GetHeight() const
{
    return m_pDialog != nullptr ? m_pDialog->height() : height();
}

void CMutiroleDialog::DialogCloseSlot()
{
    if (m_pDialog != nullptr)
    {
        m_pDialog->close();
    }
}

void CMutiroleDialog::keyPressEvent(QKeyEvent* event)
{
    // Without a host the key is left to the parent widget, as ignore() lets Qt pass it on.
    if (m_pDialog == nullptr)
    {
        event->ignore();
        return;
    }
    // Escape ends here with the event still accepted, so it goes no further. The Enter keys accept
    // the host directly rather than through its Confirm button, so ClickedOKBtnSig is not emitted
    // on this path.
    switch (event->key())
    {
        case Qt::Key_Escape:
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // Consumed: passed on, the key would reach the dialog and accept it a second time.
            m_pDialog->accept();
            event->accept();
            return;
        default:
            QFrame::keyPressEvent(event);
            return;
    }
}
