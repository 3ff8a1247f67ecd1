/*
 * Builds a frameless grid of layout buttons and turns a click on one into a split type number.
 * Standard buttons come from a fixed table, custom ones from what the split manager holds; a null
 * manager leaves no custom button showing. The constructor creates the widgets and fills the
 * lookup maps before it lays out and styles them. Both ways of closing, a click and a lost
 * activation, tell the owning pages first and then hide, and a click emits its signal only after
 * that.
 */
#include "SelectCutNum.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QToolButton>
#include <QVector>

#include "InterfaceSplitManager.h"
#include "PlayAreaBackground.h"
#include "PopWndOwner.h"

namespace {
// One entry per standard type, at index type - 1: type 5 is entry 4, with 8 windows. Another order
// would give the buttons wrong counts and icons.
struct StandardLayout
{
    int windows;
    const char* icon;
};

// By split type 1 to 17.
const StandardLayout kStandardLayouts[CSelectCutNum::kStandardCount] = {
    {1, ":/images/MainView/CutWnd/Cut_1_1.png"},   {4, ":/images/MainView/CutWnd/Cut_2_4.png"},
    {6, ":/images/MainView/CutWnd/Cut_3_6.png"},   {9, ":/images/MainView/CutWnd/Cut_3_9.png"},
    {8, ":/images/MainView/CutWnd/Cut_4_8.png"},   {10, ":/images/MainView/CutWnd/Cut_4_10.png"},
    {13, ":/images/MainView/CutWnd/Cut_4_13.png"}, {16, ":/images/MainView/CutWnd/Cut_4_16.png"},
    {10, ":/images/MainView/CutWnd/Cut_5_10.png"}, {13, ":/images/MainView/CutWnd/Cut_5_13.png"},
    {14, ":/images/MainView/CutWnd/Cut_5_14.png"}, {17, ":/images/MainView/CutWnd/Cut_5_17.png"},
    {19, ":/images/MainView/CutWnd/Cut_5_19.png"}, {22, ":/images/MainView/CutWnd/Cut_5_22.png"},
    {25, ":/images/MainView/CutWnd/Cut_5_25.png"}, {32, ":/images/MainView/CutWnd/Cut_7_32.png"},
    {64, ":/images/MainView/CutWnd/Cut_8_64.png"},
};

// The split types of the picker's three rows of standard buttons, left to right.
const int kStandardRows[3][6] = {
    {1, 2, 3, 5, 4, 6},
    {9, 7, 10, 11, 8, 12},
    {13, 14, 15, 16, 17, 0},
};

// Custom types are computed as this plus a button index, so the five enum values must stay
// consecutive: index 2 is 203.
const int kFirstCustomType = qKestrel::struSplitTypeData::SPLIT_CUSTOM_1;
const int kCustomNameWidth = 30;
// The texts under the icons: 32 + 13 px of line fill the 45 px buttons. A script whose line is
// taller at that size (Thai) takes a smaller one, down to the least, where its line fits.
const int kTextPixels = 11;
const int kLeastTextPixels = 8;
const int kButtonHeight = 45;
const int kIconHeight = 32;
}  // namespace

CSelectCutNum::CSelectCutNum(CInterfaceSplitManager* manager, QWidget* parent)
    : QFrame(parent), m_pSplitManager(manager)
{
    m_pStanderdLabel = new QLabel(tr("Standard Screen Layout:"), this);
    m_pStanderdLabel->setObjectName(QStringLiteral("m_pStanderdLabel"));
    for (QToolButton*& button : m_pStandardBtns)
    {
        button = new QToolButton(this);
    }
    m_pLayout = new QGridLayout(this);
    m_pCustomLabel = new QLabel(tr("Custom Screen Layout") + QLatin1Char(':'), this);
    m_pCustomLabel->setObjectName(QStringLiteral("m_pCustomLabel"));
    m_pEditBtn = new QToolButton(this);
    for (QToolButton*& button : m_pCustomBtns)
    {
        button = new QToolButton(this);
    }

    for (int i = 0; i < kStandardCount; ++i)
    {
        m_mapBtnWndCount.insert(m_pStandardBtns[i], kStandardLayouts[i].windows);
    }
    for (int i = 0; i < kCustomCount; ++i)
    {
        m_mapCustomBtns.insert(kFirstCustomType + i, m_pCustomBtns[i]);
    }

    // Qt::Dialog makes the frame a window of its own although it has a parent; the parent still
    // counts for the cursor test and for the walk to the owners.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Under a 32 px icon in a 45 px button a line of the program's 12 pt font is cut: the pop-up's
    // texts take a small font, which the custom names are elided in as well.
    QFont small = font();
    small.setPixelSize(kTextPixels);
    // The limit is 45 - 32 = 13 px. If the line measures 15 at size 11 and 13 at size 10, size 10
    // is kept; size 8 is kept even when its line is still taller.
    while (small.pixelSize() > kLeastTextPixels && QFontMetrics(small).height() > kButtonHeight - kIconHeight)
    {
        small.setPixelSize(small.pixelSize() - 1);
    }
    // Comes before SetBtnStyle, which copies this font to the buttons and measures the custom
    // names with it.
    setFont(small);
    LayoutBtn();
    SetBtnStyle();

    for (QToolButton* button : m_pStandardBtns)
    {
        connect(button, &QToolButton::clicked, this, [this, button] { ClickedBtn(button); });
    }
    for (QToolButton* button : m_pCustomBtns)
    {
        connect(button, &QToolButton::clicked, this, [this, button] { ClickedBtn(button); });
    }
    connect(m_pEditBtn, &QToolButton::clicked, this, [this] {
        // The edit button has no split type, so it bypasses ClickedBtn; the owners hear of the
        // hiding before the editor is asked for.
        HidePicker();
        emit SignalClickedEditCustomBtn();
    });
}

QToolButton* CSelectCutNum::GetStandardButton(int type) const
{
    return type >= 1 && type <= kStandardCount ? m_pStandardBtns[type - 1] : nullptr;
}

QToolButton* CSelectCutNum::GetCustomButton(int type) const
{
    return m_mapCustomBtns.value(type, nullptr);
}

void CSelectCutNum::LayoutBtn()
{
    m_pLayout->setContentsMargins(3, 3, 3, 3);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(0);
    m_pLayout->addWidget(m_pStanderdLabel, 0, 0, 1, 6);
    // Row 0 holds the label, rows 4 and 5 the custom part. The types are ordered by window count,
    // so type 5 (8 windows) stands before type 4 (9).
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 6; ++column)
        {
            if (kStandardRows[row][column] != 0)
            {
                m_pLayout->addWidget(GetStandardButton(kStandardRows[row][column]), row + 1, column);
            }
        }
    }
    LayoutCustomLayoutBtn();
}

void CSelectCutNum::SetBtnStyle()
{
    // Styled children take no font from their parent: each button is given the pop-up's.
    auto style = [this](QToolButton* button) {
        button->setFont(font());
        button->setIconSize(QSize(40, kIconHeight));
        button->setMaximumHeight(kButtonHeight);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    };
    for (int i = 0; i < kStandardCount; ++i)
    {
        QToolButton* button = m_pStandardBtns[i];
        style(button);
        button->setIcon(QIcon(QLatin1String(kStandardLayouts[i].icon)));
        button->setText(QString::number(kStandardLayouts[i].windows));
        button->setToolTip(button->text());
    }
    style(m_pEditBtn);
    m_pEditBtn->setIcon(QIcon(QStringLiteral(":/images/MainView/CutWnd/Cut_edit.png")));
    for (QToolButton* button : m_pCustomBtns)
    {
        style(button);
        button->setIcon(QIcon(QStringLiteral(":/images/MainView/CutWnd/Cut_custom.png")));
        button->setText(QString());
    }
    SetCustomLayoutBtnText();
    setStyleSheet(
        QStringLiteral("QFrame{background:rgb(12, 12, 12); border: 2px solid rgb(102, 100, 98);}"
                       "                  QToolButton{background:rgb(12, 12, 12); border:none; color:white;}"
                       "                  QLabel{background:rgb(12, 12, 12); border:none; color:white;}"));
}

void CSelectCutNum::SetMaxWndNum(int n)
{
    for (QToolButton* button : m_pStandardBtns)
    {
        // With n = 16 types 1 to 11 show, and 12 to 17, of 17 windows and more, are hidden. Hidden
        // buttons keep their grid cells.
        button->setVisible(m_mapBtnWndCount.value(button) <= n);
    }
    LayoutCustomLayoutBtn();
}

void CSelectCutNum::UpdatetCustomLayoutBtns()
{
    if (m_pSplitManager != nullptr)
    {
        m_pSplitManager->ReLoadCustomLayout(CInterfaceSplitManager::CustomLayoutPath());
    }
    SetCustomLayoutBtnText();
    LayoutCustomLayoutBtn();
}

void CSelectCutNum::SetCustomLayoutBtnText()
{
    m_pEditBtn->setText(tr("Edit"));
    m_pEditBtn->setToolTip(tr("Edit"));
    const QFontMetrics metrics(font());
    for (int i = 0; i < kCustomCount; ++i)
    {
        const auto type = qKestrel::struSplitTypeData::SplitType(kFirstCustomType + i);
        const QString name = m_pSplitManager != nullptr ? m_pSplitManager->GetLayoutNameByType(type) : QString();
        m_pCustomBtns[i]->setText(metrics.elidedText(name, Qt::ElideRight, kCustomNameWidth));
        m_pCustomBtns[i]->setToolTip(name);
    }
}

void CSelectCutNum::LayoutCustomLayoutBtn()
{
    QVector<qKestrel::struSplitTypeData::SplitType> held;
    if (m_pSplitManager != nullptr)
    {
        m_pSplitManager->GetCustomLayoutType(held);
    }
    // Label, edit button and custom buttons leave the grid first, so that the shown ones can be
    // packed again without holes. removeWidget neither deletes nor hides them.
    m_pLayout->removeWidget(m_pCustomLabel);
    m_pLayout->removeWidget(m_pEditBtn);
    for (int i = 0; i < kCustomCount; ++i)
    {
        const auto type = qKestrel::struSplitTypeData::SplitType(kFirstCustomType + i);
        QToolButton* button = m_pCustomBtns[i];
        m_pLayout->removeWidget(button);
        // The manager is tested before its window count is asked for. The comparison is strict:
        // with a limit of 64 a layout of 64 windows still shows.
        const bool tooMany =
            m_bCustomLimit && m_pSplitManager != nullptr && m_nMaxWndNum < m_pSplitManager->GetWndCountByType(type);
        button->setVisible(held.contains(type) && !tooMany);
    }
    m_pLayout->addWidget(m_pCustomLabel, 4, 0, 1, 6);
    m_pLayout->addWidget(m_pEditBtn, 5, 0);
    int column = 1;
    for (const auto type : held)
    {
        QToolButton* button = m_mapCustomBtns.value(type, nullptr);
        // isHidden rather than isVisible: while the picker is closed none of its children is
        // visible, yet the buttons need their places. Held types 201 and 203 go to columns 1 and
        // 2.
        if (button != nullptr && !button->isHidden())
        {
            m_pLayout->addWidget(button, 5, column++);
        }
    }
}

void CSelectCutNum::ClickedBtn(QAbstractButton* button)
{
    int type = 0;
    for (int i = 0; i < kStandardCount && type == 0; ++i)
    {
        // Searches the button's index: the third standard button gives 3, the third custom one 203
        // from the map below. Both loops stop at the first match, and 0 means no match.
        type = m_pStandardBtns[i] == button ? i + 1 : 0;
    }
    for (auto it = m_mapCustomBtns.cbegin(); it != m_mapCustomBtns.cend() && type == 0; ++it)
    {
        type = it.value() == button ? it.key() : 0;
    }
    if (type == 0)
    {
        return;
    }
    // A layout is chosen: the picker has done its work.
    HidePicker();
    emit SignalClickedBtn(type);
}

void CSelectCutNum::HidePicker()
{
    // A click passed in while the picker is closed tells no owner; the caller's signal still goes
    // out.
    if (isVisible())
    {
        qKestrel::TellPopWndOwners(this, false);
        hide();
    }
}

void CSelectCutNum::showEvent(QShowEvent* event)
{
    QPalette framePalette = palette();
    // The picture is painted for the present size at each show, since a pixmap brush repeats
    // rather than stretches.
    framePalette.setBrush(QPalette::All, QPalette::Window, QBrush(qKestrel::DrawPlayAreaBackground(size())));
    setPalette(framePalette);
    QFrame::showEvent(event);
}

bool CSelectCutNum::event(QEvent* event)
{
    // Only a change that leaves the window inactive is handled here; gaining the activation and
    // other events go to QFrame.
    if (event->type() != QEvent::ActivationChange || isActiveWindow())
    {
        return QFrame::event(event);
    }
    if (qKestrel::PopWndShouldHide(this))
    {
        qKestrel::TellPopWndOwners(this, false);
        hide();
    }
    return true;
}
