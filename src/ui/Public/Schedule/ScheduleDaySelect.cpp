/*
 * Lays out a pop-up of day check boxes and, when OK is clicked, emits CheckedDay once for each
 * ticked day. The button group ties the parts together: the constructor gives its buttons their
 * day numbers, the All box sets the whole group, and OK reads both ticks and numbers from it. OK,
 * Cancel and a press outside only hide the pop-up, so the ticks are still there when it is shown
 * again.
 */
#include "ScheduleDaySelect.h"

#include "PushButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMouseEvent>

namespace KestrelUiForMac {
void Ui_ScheduleDaySelect::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
    {
        widget->setObjectName(QStringLiteral("KestrelUiForMac__ScheduleDaySelect"));
    }
    widget->resize(254, 159);
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    auto box = [widget](const char* name) {
        auto* check = new QCheckBox(widget);
        check->setObjectName(QString::fromLatin1(name));
        return check;
    };
    pAllChkBox = box("pAllChkBox");
    gridLayout->addWidget(pAllChkBox, 0, 0);
    pMonChkBox = box("pMonChkBox");
    gridLayout->addWidget(pMonChkBox, 1, 0);
    pFriChkBox = box("pFriChkBox");
    gridLayout->addWidget(pFriChkBox, 1, 1);
    pTueChkBox = box("pTueChkBox");
    gridLayout->addWidget(pTueChkBox, 2, 0);
    pSatChkBox = box("pSatChkBox");
    gridLayout->addWidget(pSatChkBox, 2, 1);
    pWedChkBox = box("pWedChkBox");
    gridLayout->addWidget(pWedChkBox, 3, 0);
    pSunChkBox = box("pSunChkBox");
    pSunChkBox->setMinimumWidth(92);
    gridLayout->addWidget(pSunChkBox, 3, 1);
    pThuChkBox = box("pThuChkBox");
    gridLayout->addWidget(pThuChkBox, 4, 0);
    pHolidayChkBox = box("pHolidayChkBox");
    gridLayout->addWidget(pHolidayChkBox, 4, 1);
    pOkBtn = new CPushButton(widget);
    pOkBtn->setObjectName(QStringLiteral("pOkBtn"));
    pOkBtn->setMaximumWidth(80);
    gridLayout->addWidget(pOkBtn, 5, 0);
    pCancelBtn = new CPushButton(widget);
    pCancelBtn->setObjectName(QStringLiteral("pCancelBtn"));
    pCancelBtn->setMaximumWidth(80);
    gridLayout->addWidget(pCancelBtn, 5, 1);

    buttonGroup = new QButtonGroup(widget);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    // A QButtonGroup is exclusive by default, which would allow just one ticked day at a time.
    buttonGroup->setExclusive(false);
    // pAllChkBox is kept out of the group, so OnClickOkBtn emits no day for it and OnStateChanged
    // does not set the box that triggered it.
    for (QCheckBox* day :
         {pMonChkBox, pFriChkBox, pTueChkBox, pSatChkBox, pWedChkBox, pSunChkBox, pThuChkBox, pHolidayChkBox})
    {
        buttonGroup->addButton(day);
    }
    // retranslateUi writes through the widget pointers, so the boxes and buttons must all exist by
    // now.
    retranslateUi(widget);
    QObject::connect(pCancelBtn, &QPushButton::clicked, widget, &QWidget::hide);
}

void Ui_ScheduleDaySelect::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "Form"));
    pAllChkBox->setText(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "All"));
    pMonChkBox->setText(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "Monday"));
    pFriChkBox->setText(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "Friday"));
    pTueChkBox->setText(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "Tuesday"));
    pSatChkBox->setText(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "Saturday"));
    pWedChkBox->setText(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "Wednesday"));
    pSunChkBox->setText(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "Sunday"));
    pThuChkBox->setText(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "Thursday"));
    pHolidayChkBox->setText(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "Holiday"));
    pOkBtn->setText(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "OK"));
    pCancelBtn->setText(QCoreApplication::translate("KestrelUiForMac::ScheduleDaySelect", "Cancel"));
}
}  // namespace KestrelUiForMac

ScheduleDaySelect::ScheduleDaySelect(QWidget* parent, bool withHoliday) : QFrame(parent)
{
    setWindowFlags(Qt::Popup);
    m_ui.setupUi(this);
    // These ids are the numbers CheckedDay carries. They follow the week and not the order in
    // which setupUi added the buttons: Friday was added second but gets 5.
    m_ui.buttonGroup->setId(m_ui.pMonChkBox, 1);
    m_ui.buttonGroup->setId(m_ui.pTueChkBox, 2);
    m_ui.buttonGroup->setId(m_ui.pWedChkBox, 3);
    m_ui.buttonGroup->setId(m_ui.pThuChkBox, 4);
    m_ui.buttonGroup->setId(m_ui.pFriChkBox, 5);
    m_ui.buttonGroup->setId(m_ui.pSatChkBox, 6);
    m_ui.buttonGroup->setId(m_ui.pSunChkBox, 7);
    if (withHoliday)
    {
        m_ui.buttonGroup->setId(m_ui.pHolidayChkBox, 8);
    }
    else
    {
        // Hiding the box is not enough: while it stayed in the group, the All box would still tick
        // it and OK would then emit a day for it.
        m_ui.buttonGroup->removeButton(m_ui.pHolidayChkBox);
        m_ui.pHolidayChkBox->hide();
    }
    setStyleSheet(
        QStringLiteral("QFrame{border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); "
                       "border-radius: 1px; background-color: rgb(33, 33, 33); padding: 0px;}"
                       "QCheckBox{color:rgb(255, 255, 255);}"));
    connect(m_ui.pOkBtn, &QPushButton::clicked, this, &ScheduleDaySelect::OnClickOkBtn);
    connect(m_ui.pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
}

// With Monday and Friday ticked, the receiver is called twice, with 1 and with 5. With nothing
// ticked no signal is sent and the pop-up just closes.
void ScheduleDaySelect::OnClickOkBtn()
{
    for (QAbstractButton* button : m_ui.buttonGroup->buttons())
    {
        if (button->isChecked())
        {
            emit CheckedDay(m_ui.buttonGroup->id(button));
        }
    }
    hide();
}

// Unticking All also clears days that were ticked by hand. The link is one way: changing a single
// day leaves the All box as it is.
void ScheduleDaySelect::OnStateChanged(int state)
{
    for (QAbstractButton* button : m_ui.buttonGroup->buttons())
    {
        button->setChecked(state != 0);
    }
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent* event)
{
    // The pop-up is a top-level window, so geometry() is in screen coordinates and has to be
    // compared with the global position, not the local one. A press on the frame's own background
    // keeps it open.
    if (geometry().contains(event->globalPosition().toPoint()))
    {
        return;
    }
    // Stops Qt from replaying the closing press to the widget under the cursor. Otherwise a press
    // on a button that opens the pop-up could open it again at once.
    setAttribute(Qt::WA_NoMouseReplay);
    hide();
}
