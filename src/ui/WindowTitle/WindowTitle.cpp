#include "WindowTitle.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QSpacerItem>
#include <QStyle>

#include "BusinessInterfaceMgr.h"
#include "PushButton.h"
#include "TitleMenus.h"
#include "UiEvent.h"
#include "UiHelper.h"
#include "UiPalette.h"

namespace {
constexpr int kMinNormalWidth = 1024;
constexpr int kMinNormalHeight = 768;

CPushButton* MakeTitleButton(QWidget* parent, const QString& name, int width, const QString& tip)
{
    auto* button = new CPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(width, 20);
    button->setToolTip(tip);
    return button;
}
}  // namespace

CWindowTitle::CWindowTitle(QWidget* parent, bool mainTitle)
    : CWindowTitleBase(parent), m_pTargetWnd(parent), m_bMainTitle(mainTitle)
{
    CreateSubWidget();
    UpdateSizeBtn();
}

CWindowTitle::~CWindowTitle() = default;

// The title bar's height is fixed. A menu item taller than the bar's room hides every menu behind
// the bar's extension button, so a tall face (Thai's) gives up the vertical padding the style sheet
// gives the bar (5 px above) and its items (2 px above and below) instead.
void CWindowTitle::FitMenuBarHeight(int room)
{
    constexpr int kStyleSheetPadding = 5 + 2 + 2;
    if (m_pMenuBar->fontMetrics().height() + kStyleSheetPadding > room)
    {
        m_pMenuBar->setStyleSheet(
            QStringLiteral("QMenuBar { padding-top: 0px; } QMenuBar::item { padding-top: 0px; padding-bottom: 0px; }"));
    }
}

void CWindowTitle::CreateSubWidget()
{
    setFixedHeight(kTitleHeight);
    // The dark band is painted in the bars' colour rather than from a background picture.
    SetBackgroundColor(QColor::fromRgb(qKestrel::Palette::kBar));
    SetTextColor(QColor::fromRgb(qKestrel::Palette::kBarText));
    SetTitle(qKestrel::GetWindowTitle());
    SetTitlePixmap(QPixmap(QStringLiteral(":/images/title/Eyeabout.png")));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(38, 1, 4, 1);
    layout->setSpacing(1);

    CreateSizeButtonAction();
    if (m_bMainTitle)
    {
        // In the title's own layout: on Linux a menu bar without a parent is not shown anywhere.
        m_pMenuBar = new QMenuBar(this);
        m_pMenuBar->setNativeMenuBar(false);
        m_pMenuBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        connect(m_pMenuBar, &QMenuBar::triggered, this, &CWindowTitle::SelectMenu);
        InitMenu();
        layout->addWidget(m_pMenuBar);
        FitMenuBarHeight(kTitleHeight - layout->contentsMargins().top() - layout->contentsMargins().bottom());
    }

    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* lockBtn = MakeTitleButton(this, QStringLiteral("m_pLockBtn"), 20, tr("Lock"));
    m_pMinimizeBtn = MakeTitleButton(this, QStringLiteral("m_pMinimizeBtn"), 20, tr("Minimize"));
    m_pFullSizeBtn = MakeTitleButton(this, QStringLiteral("m_pFullSizeBtn"), 18, tr("Window Size"));
    auto* closeBtn = MakeTitleButton(this, QStringLiteral("m_pCloseBtn"), 20, tr("Close"));
    for (CPushButton* button : {m_pMinimizeBtn, m_pFullSizeBtn, closeBtn})
    {
        button->setFocusPolicy(Qt::ClickFocus);
    }
    layout->addWidget(lockBtn);
    layout->addWidget(m_pMinimizeBtn);
    layout->addWidget(m_pFullSizeBtn);
    layout->addWidget(closeBtn);

    if (m_bMainTitle)
    {
        connect(m_pFullSizeBtn, &QPushButton::clicked, this, &CWindowTitle::ChaneMaxSizeOrRestore);
    }
    else
    {
        CreateSizeMenu();
    }
    connect(closeBtn, &QPushButton::clicked, this, &CWindowTitle::OnCloseWindow);
    connect(m_pMinimizeBtn, &QPushButton::clicked, this, &CWindowTitle::showSmall);
    connect(lockBtn, &QPushButton::clicked, this, &CWindowTitle::OnLockUser);
}

void CWindowTitle::CreateSizeButtonAction()
{
    m_pSizeGroup = new QActionGroup(this);
    m_pSizeGroup->setExclusive(true);
    m_pAction1024 = new QAction(tr("1024*768"), this);
    m_pAction1280 = new QAction(tr("1280*1024"), this);
    m_pActionFullScreen = new QAction(tr("Maximum Screen"), this);
    m_pAction1024->setData(MENU_SIZE_1024);
    m_pAction1280->setData(MENU_SIZE_1280);
    m_pActionFullScreen->setData(MENU_SIZE_FULL);
    for (QAction* action : {m_pAction1024, m_pAction1280, m_pActionFullScreen})
    {
        action->setCheckable(true);
        m_pSizeGroup->addAction(action);
    }
    connect(m_pAction1024, &QAction::triggered, this, &CWindowTitle::ChangSizeTo1024);
    connect(m_pAction1280, &QAction::triggered, this, &CWindowTitle::ChangSizeTo1280);
    connect(m_pActionFullScreen, &QAction::triggered, this, &CWindowTitle::ChangSizeToFull);
}

void CWindowTitle::CreateSizeMenu()
{
    m_pSizeMenu = new QMenu(this);
    m_pSizeMenu->addAction(m_pAction1024);
    m_pSizeMenu->addAction(m_pAction1280);
    m_pSizeMenu->addAction(m_pActionFullScreen);
    m_pFullSizeBtn->setMenu(m_pSizeMenu);
}

QAction* CWindowTitle::GetSizeAction(int number) const
{
    switch (number)
    {
        case MENU_SIZE_1024:
            return m_pAction1024;
        case MENU_SIZE_1280:
            return m_pAction1280;
        case MENU_SIZE_FULL:
            return m_pActionFullScreen;
        default:
            return nullptr;
    }
}

void CWindowTitle::UpdateSizeBtn(bool maximized)
{
    if (m_pTargetWnd == nullptr)
    {
        return;
    }
    m_pFullSizeBtn->setObjectName(QStringLiteral("m_pFullSizeBtn"));
    // The style sheet shows the restore picture while the window is maximised (the window system
    // may apply the new geometry later, so the caller says which change it made).
    m_pFullSizeBtn->setProperty("windowMaximized", maximized);
    m_pFullSizeBtn->setToolTip(maximized ? tr("Restore") : tr("Window Size"));
    m_pFullSizeBtn->style()->unpolish(m_pFullSizeBtn);
    m_pFullSizeBtn->style()->polish(m_pFullSizeBtn);
    m_pFullSizeBtn->update();
}

bool CWindowTitle::IsScreenTooSmall() const
{
    if (m_pTargetWnd == nullptr)
    {
        return true;
    }
    const QList<qKestrel::ScreenGeometry> screens = qKestrel::GetScreenGeometries();
    if (screens.isEmpty())
    {
        return true;
    }
    const QPoint centre = m_pTargetWnd->mapToGlobal(QPoint(m_pTargetWnd->width() / 2, m_pTargetWnd->height() / 2));
    const QRect screen = screens.at(qKestrel::GetScreenNumber(screens, centre)).geometry;
    return screen.width() < kMinNormalWidth || screen.height() < kMinNormalHeight;
}

void CWindowTitle::ChangeSizeToNormal(int width, int height, QAction* action, int number)
{
    if (m_pTargetWnd == nullptr)
    {
        return;
    }
    m_sizeFactory.ShowNormal(m_pTargetWnd);
    m_pTargetWnd->resize(width, height);
    action->setChecked(true);
    UpdateSizeBtn();
    m_nCurSizeAction = number;
}

void CWindowTitle::ChangSizeTo1024()
{
    ChangeSizeToNormal(1024, 768, m_pAction1024, MENU_SIZE_1024);
}

void CWindowTitle::ChangSizeTo1280()
{
    ChangeSizeToNormal(1280, 1024, m_pAction1280, MENU_SIZE_1280);
}

void CWindowTitle::ChangSizeToFull()
{
    if (IsScreenTooSmall())
    {
        return;
    }
    m_pActionFullScreen->setChecked(true);
    m_sizeFactory.ShowMaximized(m_pTargetWnd);
    UpdateSizeBtn(true);
}

void CWindowTitle::ChaneMaxSizeOrRestore()
{
    if (IsScreenTooSmall())
    {
        return;
    }
    if (!m_sizeFactory.IsMaximized(m_pTargetWnd))
    {
        ChangSizeToFull();
    }
    else if (m_nCurSizeAction == MENU_SIZE_1280)
    {
        ChangSizeTo1280();
    }
    else if (m_nCurSizeAction == MENU_SIZE_1024)
    {
        ChangSizeTo1024();
    }
}

void CWindowTitle::OnShowSize(int width, int height)
{
    if (width == 1024 && height == 768)
    {
        ChangSizeTo1024();
    }
    else if (width == 1280 && height == 1024)
    {
        ChangSizeTo1280();
    }
    else if (width == -1 && height == -1)
    {
        ChangSizeToFull();
    }
    else if (m_pTargetWnd != nullptr)
    {
        m_pTargetWnd->resize(width, height);
        UpdateSizeBtn();
        m_pActionFullScreen->setChecked(true);
    }
}

void CWindowTitle::ShowSizeMenu()
{
    m_pFullSizeBtn->showMenu();
}

void CWindowTitle::showSmall()
{
    if (m_pTargetWnd == nullptr)
    {
        return;
    }
    qKestrel::CCustomEvent minimizing(kMinimizeEvent);
    QCoreApplication::sendEvent(m_pTargetWnd, &minimizing);
    m_pTargetWnd->showMinimized();
}

void CWindowTitle::OnCloseWindow()
{
    if (m_pTargetWnd != nullptr)
    {
        m_pTargetWnd->close();
    }
}

void CWindowTitle::mousePressEvent(QMouseEvent* event)
{
    if (m_pTargetWnd != nullptr && m_pTargetWnd->isFullScreen())
    {
        return;
    }
    m_bMousePressed = true;
    m_ptPressOffset = mapToParent(event->position().toPoint());
}

void CWindowTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bMousePressed || m_pTargetWnd == nullptr)
    {
        return;
    }
    const QPoint point = qKestrel::GetAvailablePoint(event->globalPosition().toPoint());
    m_pTargetWnd->move(point - m_ptPressOffset);
}

void CWindowTitle::mouseReleaseEvent(QMouseEvent* event)
{
    (void)event;
    m_bMousePressed = false;
}

void CWindowTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    (void)event;
    showSmall();
}

void CWindowTitle::ShowNotice(const QString& text)
{
    if (CBusinessInterfaceMgr* facade = CBusinessInterfaceMgr::m_sInstance)
    {
        facade->ShowInformationAtScreenRightBottom(text, this, false);
    }
}
