/*
 * Builds the widgets and layouts of the alarm panel and sets their texts. A grid without margins
 * or spacing holds a bar on top, the table in the middle and a frame with the filter boxes below.
 * setupUi creates and names the children, fills in texts through retranslateUi and then connects
 * slots by object name, so it must run before a member pointer is used. The widgets belong to
 * their Qt parents; the struct only points to them.
 */
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

#include "AlarmEvent.h"
#include "PushButton.h"
#include "TableView.h"

namespace KestrelUiForMac {
namespace {
QToolButton* ListButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(80, 24);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

// The style is icon only, so the texts that retranslateUi gives two of these buttons do not show
// on them.
QToolButton* BarButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMaximumSize(22, 22);
    button->setStyleSheet(QStringLiteral("QToolButton{border:1px solid transparent;}"));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}
}  // namespace

void Ui_CAlarmEventClass::setupUi(QWidget* form)
{
    // A name given by the caller stays; the fallback is for an unnamed form.
    if (form->objectName().isEmpty())
    {
        form->setObjectName(QStringLiteral("KestrelUiForMac__CAlarmEventClass"));
    }
    form->resize(787, 470);
    form->setMinimumSize(0, 0);
    // 16777215 is Qt's own upper limit for widget sizes, so this sets no limit.
    form->setMaximumSize(16777215, 16777215);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    pFrameUp = new QFrame(form);
    pFrameUp->setObjectName(QStringLiteral("pFrameUp"));
    // With both frames fixed in height, a panel raised to 215 pixels divides into 30 for this bar,
    // 35 for the lower frame and 150 for the table.
    pFrameUp->setFixedHeight(30);
    // The selector names this frame because QLabel is a QFrame too: a plain QFrame rule would draw
    // the image again behind the information label. It depends on the object name set above.
    pFrameUp->setStyleSheet(QStringLiteral("QFrame#pFrameUp{border-image: url(:/images/MainView/AlarmInfo.png);}"));
    pFrameUp->setFrameShape(QFrame::StyledPanel);
    pFrameUp->setFrameShadow(QFrame::Raised);
    horizontalLayout_3 = new QHBoxLayout(pFrameUp);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    horizontalLayout_3->setContentsMargins(6, 0, 6, 0);
    // A layout of their own keeps the two list buttons 2 pixels apart, while the rest of the bar
    // uses 6.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(2);
    m_pBtnAlarm = ListButton(pFrameUp, "m_pBtnAlarm");
    m_pBtnEvents = ListButton(pFrameUp, "m_pBtnEvents");
    horizontalLayout->addWidget(m_pBtnAlarm);
    horizontalLayout->addWidget(m_pBtnEvents);
    horizontalLayout_3->addLayout(horizontalLayout);
    m_pClearAlarmBtn = BarButton(pFrameUp, "m_pClearAlarmBtn", ":/images/AlarmEvent/BandAlarmClean.png");
    m_pAlarmAutoPreviewBtn = BarButton(pFrameUp, "m_pAlarmAutoPreviewBtn", ":/images/AlarmEvent/BandAlarm.png");
    m_pVoiceBtn = BarButton(pFrameUp, "m_pVoiceBtn", ":/images/AlarmEvent/CloseSound.png");
    m_pVoiceBtn->setFixedSize(22, 22);
    m_pVoiceBtn->setFocusPolicy(Qt::ClickFocus);
    horizontalLayout_3->addWidget(m_pClearAlarmBtn);
    horizontalLayout_3->addWidget(m_pAlarmAutoPreviewBtn);
    horizontalLayout_3->addWidget(m_pVoiceBtn);
    m_pInformationLabel = new QLabel(pFrameUp);
    m_pInformationLabel->setObjectName(QStringLiteral("m_pInformationLabel"));
    // The label takes the free width, which pushes the buttons added after it to the right edge.
    m_pInformationLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pInformationLabel->setMinimumWidth(150);
    m_pInformationLabel->setStyleSheet(QStringLiteral("QLabel{color:white;border:1px solid transparent;}"));
    m_pInformationLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_3->addWidget(m_pInformationLabel);
    horizontalLayout_3->addItem(new QSpacerItem(14, 17, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pLockBtn = new CPushButton(pFrameUp);
    m_pLockBtn->setObjectName(QStringLiteral("m_pLockBtn"));
    m_pLockBtn->setFixedSize(20, 20);
    btnMaxsize = new CPushButton(pFrameUp);
    btnMaxsize->setObjectName(QStringLiteral("btnMaxsize"));
    btnMaxsize->setFixedSize(18, 20);
    btnMaxsize->setIconSize(QSize(19, 19));
    btnMaxsize->setFocusPolicy(Qt::ClickFocus);
    btnMaxsize->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/title/full-screen.png);}"
                       "QPushButton:hover{border-image: url(:/images/title/full-screen_hover.png);}"));
    btnShowHideContent = new CPushButton(pFrameUp);
    btnShowHideContent->setObjectName(QStringLiteral("btnShowHideContent"));
    btnShowHideContent->setFixedSize(20, 20);
    // A checkable button flips its state before clicked is emitted, so the slot already sees the
    // new state.
    btnShowHideContent->setCheckable(true);
    btnShowHideContent->setIconSize(QSize(20, 20));
    btnShowHideContent->setFocusPolicy(Qt::ClickFocus);
    horizontalLayout_3->addWidget(m_pLockBtn);
    horizontalLayout_3->addWidget(btnMaxsize);
    horizontalLayout_3->addWidget(btnShowHideContent);
    gridLayout->addWidget(pFrameUp, 0, 0, 1, 2);

    pAlarmView = new CTableView(form);
    pAlarmView->setObjectName(QStringLiteral("pAlarmView"));
    pAlarmView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pAlarmView->setFocusPolicy(Qt::ClickFocus);
    gridLayout->addWidget(pAlarmView, 1, 0);

    pFrameDown = new QFrame(form);
    pFrameDown->setObjectName(QStringLiteral("pFrameDown"));
    pFrameDown->setFixedHeight(35);
    pFrameDown->setStyleSheet(QStringLiteral(
        "QFrame#pFrameDown{background:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(219,219,219,255), "
        "stop:1 rgba(155,155,155,255));}"));
    pFrameDown->setFrameShape(QFrame::StyledPanel);
    pFrameDown->setFrameShadow(QFrame::Raised);
    horizontalLayout_2 = new QHBoxLayout(pFrameDown);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    // Left and right keep the style's margins; top and bottom go to 0 so that the boxes fit into
    // the fixed 35 pixels.
    const QMargins defaults = horizontalLayout_2->contentsMargins();
    horizontalLayout_2->setContentsMargins(defaults.left(), 0, defaults.right(), 0);
    // The two arrays run in step: index 2 makes pInputChBox and gives it that name. Another box
    // needs an entry in both and a higher loop bound, and the order is also the order on screen.
    QCheckBox** boxes[] = {&pMotionChBox, &pVideoChBox, &pInputChBox, &pDeviceChBox};
    const char* names[] = {"pMotionChBox", "pVideoChBox", "pInputChBox", "pDeviceChBox"};
    for (int i = 0; i < 4; ++i)
    {
        *boxes[i] = new QCheckBox(pFrameDown);
        (*boxes[i])->setObjectName(QLatin1String(names[i]));
        (*boxes[i])->setFocusPolicy(Qt::ClickFocus);
        horizontalLayout_2->addWidget(*boxes[i]);
    }
    horizontalLayout_2->addItem(new QSpacerItem(273, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addWidget(pFrameDown, 2, 0);
    // The 437 is a wish, not a minimum: the Expanding policy may shrink, so the panel can still be
    // made lower.
    gridLayout->addItem(new QSpacerItem(0, 437, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1, 2, 1);

    // Comes after the last widget is made, because retranslateUi writes through the member
    // pointers without testing them.
    retranslateUi(form);
    // Connects slots by their name, such as on_btnMaxsize_clicked, so the children must exist
    // under their object names by now. Renaming one cuts its connection without a compile error.
    QMetaObject::connectSlotsByName(form);
}

// It only sets texts, so it can run again after a change of language. The information label is
// left out and keeps what it shows.
void Ui_CAlarmEventClass::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("KestrelUiForMac::CAlarmEventClass", "CAlarmEvent"));
    m_pBtnAlarm->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmEventClass", "Alarm"));
    m_pBtnEvents->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmEventClass", "Event"));
    m_pClearAlarmBtn->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmEventClass", "Clear Alarm"));
    m_pAlarmAutoPreviewBtn->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmEventClass", "Alarm"));
    pMotionChBox->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmEventClass", "Motion"));
    pVideoChBox->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmEventClass", "Video Abnormal"));
    pInputChBox->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmEventClass", "Alarm Input"));
    pDeviceChBox->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmEventClass", "Device Abnormal"));
}
}  // namespace KestrelUiForMac
