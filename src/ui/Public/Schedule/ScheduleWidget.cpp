/*
 * Shows one group of eleven stored schedule templates plus a custom entry beside a week editor,
 * and lets the user pick a template, draw a custom week or edit the stored ones. A template number
 * is the group's base plus the entry's id; ids are used towards the entries, full numbers towards
 * the frame and the schedule manager. Each switch of template goes through OnTempChanged, which
 * notes pending changes, lets InitTempByType lock or unlock the controls, and has the frame load
 * the week. The dialog is either in selection mode or in edit mode, and the confirm, cancel and
 * close handlers act differently in each. The template found by SetRecordParameters is remembered
 * so that cancelling or closing can return to it.
 */
#include "ScheduleWidget.h"

#include "Config/TextConvert.h"
#include "RecordScheduleMgr.h"
#include "ScheduleDaySelect.h"
#include "ScheduleTemplateNames.h"
#include "Singleton.h"
#include "Validator.h"
#include "WarningDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Stored templates per group. The group bases in InitSchedule lie the same distance apart, so the
// numbers do not overlap: base 11 with ids 0 to 10 covers 11 to 21, and the next group starts at
// 22.
const int kStoredCount = 11;

CPushButton* MakeTypeButton(QWidget* parent, const char* icon)
{
    auto* button = new CPushButton(parent);
    button->setMinimumWidth(110);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    return button;
}
}  // namespace

namespace KestrelUiForMac {
// Builds the entry list on the left, the button row at the top right and the week frame below it.
// The widgets get the passed widget as parent, so they are destroyed with it.
void Ui_ScheduleWidgetClass::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
    {
        widget->setObjectName(QStringLiteral("KestrelUiForMac__ScheduleWidgetClass"));
    }
    widget->resize(1129, 490);
    gridLayout = new QGridLayout(widget);
    verticalLayout_2 = new QVBoxLayout();
    // This order is the order on screen and has to stay the same as in Entries(), because
    // InitSchedule derives the entry ids from the position there.
    CRadioEditComb** entries[] = {&pDayFrame,    &pWorkDayFrame, &pAlarmFrame,  &pTemp01Frame,
                                  &pTemp02Frame, &pTemp03Frame,  &pTemp04Frame, &pTemp05Frame,
                                  &pTemp06Frame, &pTemp07Frame,  &pTemp08Frame, &pCustomFrame};
    for (CRadioEditComb** entry : entries)
    {
        *entry = new CRadioEditComb(widget);
        (*entry)->setMinimumSize(120, 30);
        (*entry)->setMaximumSize(16777215, 30);
        (*entry)->setFrameShape(QFrame::StyledPanel);
        (*entry)->setFrameShadow(QFrame::Raised);
        verticalLayout_2->addWidget(*entry);
    }
    // The list spans both grid rows, so it stands beside the button row and the week frame
    // together.
    gridLayout->addLayout(verticalLayout_2, 0, 0, 2, 1);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setSpacing(3);
    m_pBtnContinuous = MakeTypeButton(widget, ":/images/public/Schedule/Continuous.png");
    m_pBtnEvent = MakeTypeButton(widget, ":/images/public/Schedule/Event.png");
    m_pBtnEvent->setIconSize(QSize(16, 16));
    m_pBtnCommand = MakeTypeButton(widget, ":/images/public/Schedule/Command.png");
    m_pBtnEventCommand = MakeTypeButton(widget, ":/images/public/Schedule/EventCommand.png");
    m_pBtnOther = MakeTypeButton(widget, ":/images/public/Schedule/IPCOtherEvent.png");
    m_pBtnMotion = new QPushButton(widget);
    m_pBtnMotion->setMinimumWidth(110);
    m_pBtnMotion->setIcon(QIcon(QStringLiteral(":/images/public/Schedule/Motion.png")));
    m_pBtnAlarm = new QPushButton(widget);
    m_pBtnAlarm->setMinimumWidth(110);
    m_pBtnAlarm->setIcon(QIcon(QStringLiteral(":/images/public/Schedule/Alarm.png")));
    m_pBtnRemove = new CPushButton(widget);
    m_pBtnRemove->setIcon(QIcon(QStringLiteral(":/images/public/Schedule/Remove.png")));
    m_pBtnEmpty = new CPushButton(widget);
    m_pBtnEmpty->setMaximumSize(28, 24);
    m_pBtnEmpty->setIcon(QIcon(QStringLiteral(":/images/button/Remove.png")));
    m_pBtnEmpty->setIconSize(QSize(20, 20));
    m_pBtnCopy = new CPushButton(widget);
    m_pBtnCopy->setIcon(QIcon(QStringLiteral(":/images/public/Schedule/Copy.png")));
    horizontalSpacer = new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_pBtnEditTemp = new CPushButton(widget);
    m_pBtnEditTemp->setMinimumWidth(90);
    m_pBtnEditTemp->setMaximumWidth(90);
    // The casts are needed because the list mixes CPushButton and QPushButton pointers, and a
    // braced list in a range-for must have a single element type.
    for (QPushButton* button :
         {static_cast<QPushButton*>(m_pBtnContinuous), static_cast<QPushButton*>(m_pBtnEvent),
          static_cast<QPushButton*>(m_pBtnCommand), static_cast<QPushButton*>(m_pBtnEventCommand),
          static_cast<QPushButton*>(m_pBtnOther), m_pBtnMotion, m_pBtnAlarm, static_cast<QPushButton*>(m_pBtnRemove),
          static_cast<QPushButton*>(m_pBtnEmpty), static_cast<QPushButton*>(m_pBtnCopy)})
    {
        horizontalLayout_2->addWidget(button);
    }
    horizontalLayout_2->addItem(horizontalSpacer);
    horizontalLayout_2->addWidget(m_pBtnEditTemp);
    gridLayout->addLayout(horizontalLayout_2, 0, 1, 1, 1);

    m_pScheduleFrame = new ScheduleFrame(widget);
    m_pScheduleFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pScheduleFrame->setFrameShape(QFrame::StyledPanel);
    m_pScheduleFrame->setFrameShadow(QFrame::Raised);
    gridLayout->addWidget(m_pScheduleFrame, 1, 1, 1, 1);

    // Has to come after the last button is created, since it sets texts through the button
    // pointers without checking them.
    retranslateUi(widget);
    QMetaObject::connectSlotsByName(widget);
}

// Sets the texts that do not depend on the group. InitSchedule later replaces two of them for the
// capture group, so a call after that would bring back "Continuous" and "Event".
void Ui_ScheduleWidgetClass::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(QApplication::translate("KestrelUiForMac::ScheduleWidgetClass", "Form"));
    m_pBtnContinuous->setText(QApplication::translate("KestrelUiForMac::ScheduleWidgetClass", "Continuous"));
    m_pBtnEvent->setText(QApplication::translate("KestrelUiForMac::ScheduleWidgetClass", "Event"));
    m_pBtnCommand->setText(QApplication::translate("KestrelUiForMac::ScheduleWidgetClass", "Command"));
    m_pBtnEventCommand->setText(QApplication::translate("KestrelUiForMac::ScheduleWidgetClass", "EventCommand"));
    m_pBtnOther->setText(QApplication::translate("KestrelUiForMac::ScheduleWidgetClass", "Other"));
    m_pBtnMotion->setText(QApplication::translate("KestrelUiForMac::ScheduleWidgetClass", "Motion"));
    m_pBtnAlarm->setText(QApplication::translate("KestrelUiForMac::ScheduleWidgetClass", "Alarm"));
    m_pBtnRemove->setText(QString());
    m_pBtnEmpty->setText(QString());
    m_pBtnCopy->setText(QString());
    m_pBtnEditTemp->setText(QApplication::translate("KestrelUiForMac::ScheduleWidgetClass", "Edit"));
}

// The eleven stored entries followed by the custom one. Callers rely on this order: for a stored
// entry the position equals its id, and the last position is the custom entry.
std::vector<CRadioEditComb*> Ui_ScheduleWidgetClass::Entries() const
{
    return {pDayFrame,    pWorkDayFrame, pAlarmFrame,  pTemp01Frame, pTemp02Frame, pTemp03Frame,
            pTemp04Frame, pTemp05Frame,  pTemp06Frame, pTemp07Frame, pTemp08Frame, pCustomFrame};
}
}  // namespace KestrelUiForMac

// Ordinary week without the "Other" button. The constructor it delegates to has already fixed the
// week frame at 721 x 400, so that limit is lifted again here.
ScheduleWidget::ScheduleWidget(Options options, QWidget* parent) : ScheduleWidget(options, false, parent, false)
{
    // Only the dialog's size is fixed here; the week frame keeps its own.
    m_ui.m_pScheduleFrame->setMinimumSize(0, 0);
    m_ui.m_pScheduleFrame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedSize(885, 555);
}

ScheduleWidget::ScheduleWidget(Options options, bool holiday, QWidget* parent, bool showOther)
    : CBaseDialog(parent, true, true, true, false, true),
      m_options(options),
      m_bHoliday(holiday),
      m_bShowOther(showOther)
{
    // InitSchedule has to run first: it creates the widgets and connects LoadTempByType to the
    // frame. It also leaves m_iCurTemp at -1, so that choosing id 0 counts as a change and sets up
    // the controls.
    InitSchedule();
    OnTempChanged(0);
    if (m_bHoliday)
    {
        setFixedSize(885, 570);
    }
    else
    {
        m_ui.m_pScheduleFrame->setFixedSize(721, 400);
        setFixedSize(885, 555);
    }
    m_ui.m_pBtnMotion->hide();
    m_ui.m_pBtnAlarm->hide();
}

ScheduleWidget::~ScheduleWidget()
{
    // The frame's day bars report selection changes while they are destroyed, after the buttons.
    disconnect(m_ui.m_pScheduleFrame, nullptr, this, nullptr);
}

// Builds the dialog for one group. The steps depend on each other: the widgets come first, then
// the group base, then the entry names and the frame's template data, which are both looked up
// with that base.
void ScheduleWidget::InitSchedule()
{
    SetShowCloseBtn(true);
    SetTitle(tr("Templates Select"));
    SetConfirmBtnText(tr("OK"));
    // Whether the dialog closes is decided in OnConfirm, OnCancleClicked and OnCloseClicked, which
    // call accept() or reject() themselves or keep the dialog open.
    SetOKBtnBehavior(false);
    SetCancleBtnBehavior(false);
    SetCloseBtnBehavior(false);
    m_bChangedOnSwitch = false;
    // -1 stands for "no template": nothing is shown yet, and no week has been matched by
    // SetRecordParameters.
    m_iCurTemp = -1;
    m_iMatchTemp = -1;
    m_iGroup = 0;
    m_pDaySelect = nullptr;

    m_ui.setupUi(GetSetUpUiWidget());
    m_ui.m_pBtnEventCommand->hide();
    ScheduleFrame* frame = m_ui.m_pScheduleFrame;
    if (m_bHoliday)
    {
        frame->LoadHoliday();
    }
    m_ui.m_pBtnOther->setVisible(m_bShowOther);
    // Connected before the group is chosen, because the branches below already emit the signal to
    // tell the frame which type to draw.
    connect(this, &ScheduleWidget::SignalTypeChange, frame, &ScheduleFrame::SignalTypeChange);

    // The first matching flag wins, so a caller that sets several groups gets the earliest one in
    // this chain. The base chosen here is added to the entry ids from now on.
    if (m_options & RecordGroup)
    {
        m_iGroup = 0;
    }
    else if (m_options & MotionGroup)
    {
        m_iGroup = 11;
        emit SignalTypeChange(ScheduleTimeItem::Motion);
    }
    else if (m_options & TamperingGroup)
    {
        m_iGroup = 22;
        emit SignalTypeChange(ScheduleTimeItem::Tampering);
    }
    else if (m_options & VideoLossGroup)
    {
        m_iGroup = 33;
        emit SignalTypeChange(ScheduleTimeItem::VideoLoss);
    }
    else if (m_options & AlarmGroup)
    {
        m_iGroup = 44;
        emit SignalTypeChange(ScheduleTimeItem::Alarm);
    }
    else if (m_options & CaptureGroup)
    {
        m_ui.m_pBtnContinuous->setText(tr("Schedule Capture"));
        m_ui.m_pBtnEvent->setText(tr("Event Capture"));
        m_ui.m_pBtnCommand->hide();
        m_iGroup = 55;
        emit SignalTypeChange(ScheduleTimeItem::Continuous);
    }

    m_ui.pDayFrame->SetText(tr("Day Template"));
    m_ui.pWorkDayFrame->SetText(tr("Business Day"));
    m_ui.pCustomFrame->SetText(tr("Custom"));
    const std::vector<CRadioEditComb*> entries = m_ui.Entries();
    // Record and capture groups have three fixed entries, so their numbered names start at
    // position 3 and there are eight. The other groups have two fixed entries and nine numbered
    // names starting at position 2. Either way positions 0 to 10 are filled, and IsFixedId draws
    // the same line from the group base.
    if (m_options & (RecordGroup | CaptureGroup))
    {
        m_ui.pAlarmFrame->SetText(tr("Alarm Template"));
        const QString names[] = {tr("Template01"), tr("Template02"), tr("Template03"), tr("Template04"),
                                 tr("Template05"), tr("Template06"), tr("Template07"), tr("Template08")};
        for (int i = 0; i < 8; ++i)
        {
            entries[3 + i]->SetText(names[i]);
        }
    }
    else
    {
        // In these groups the period type was already set by the signal above, so there is nothing
        // to choose and the type buttons disappear.
        for (QPushButton* button :
             {m_ui.m_pBtnContinuous, m_ui.m_pBtnEvent, m_ui.m_pBtnCommand, m_ui.m_pBtnEventCommand, m_ui.m_pBtnOther})
        {
            button->hide();
        }
        const QString names[] = {tr("Template01"), tr("Template02"), tr("Template03"),
                                 tr("Template04"), tr("Template05"), tr("Template06"),
                                 tr("Template07"), tr("Template08"), tr("Template09")};
        for (int i = 0; i < 9; ++i)
        {
            entries[2 + i]->SetText(names[i]);
        }
    }

    Kestrel::CRecordScheduleMgr* manager = Kestrel::CSingleton<Kestrel::CRecordScheduleMgr>::Instance();
    for (size_t position = 0; position < entries.size(); ++position)
    {
        CRadioEditComb* entry = entries[position];
        entry->SetShowOption(CRadioEditComb::SHOW_RADIO);
        entry->SetValidator(new CRegExpValidator(32, this));
        // The last entry is the custom one and gets its own id; the others use their position. The
        // custom id must not be below kStoredCount, or it would be taken for a stored template
        // here and in IsEditableStoredId.
        const int id = position + 1 == entries.size() ? s_iCustomId : static_cast<int>(position);
        entry->SetId(id);
        if (id < kStoredCount)
        {
            Kestrel::CRecordSchedule* schedule = manager->GetRecordSchedule(static_cast<unsigned>(m_iGroup + id));
            // A missing schedule or an empty stored name leaves the default text set above.
            if (schedule != nullptr && !schedule->GetTemplateName().empty())
            {
                entry->SetText(ScheduleTemplateNames::Shown(
                    qKestrel::ConvertToUnicode(schedule->GetTemplateName().c_str(), false)));
            }
        }
        // The lambda adds the entry itself to the signal's argument, so that one handler can serve
        // all twelve entries and still know which one was clicked.
        connect(entry, &CRadioEditComb::SignalSelected, this,
                [this, entry](int selected) { OnEntrySelected(entry, selected); });
    }
    // Needs the final group base, since the frame fetches the templates starting at this number.
    frame->GetAllTemplateData(m_iGroup);

    m_ui.m_pBtnRemove->setToolTip(tr("Remove"));
    m_ui.m_pBtnEmpty->setToolTip(tr("Delete All"));
    m_ui.m_pBtnCopy->setToolTip(tr("Copy to"));

    connect(m_ui.m_pBtnContinuous, &QPushButton::clicked, this, &ScheduleWidget::OnBtnContinue);
    connect(m_ui.m_pBtnEvent, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEvent);
    connect(m_ui.m_pBtnCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCommand);
    connect(m_ui.m_pBtnEventCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEventCommand);
    connect(m_ui.m_pBtnOther, &QPushButton::clicked, this, &ScheduleWidget::OnBtnOther);
    connect(m_ui.m_pBtnRemove, &QPushButton::clicked, this, &ScheduleWidget::OnBtnDelete);
    connect(m_ui.m_pBtnEmpty, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEmpty);
    connect(m_ui.m_pBtnCopy, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCopy);
    connect(m_ui.m_pBtnEditTemp, &QPushButton::clicked, this, &ScheduleWidget::OnEditTemplate);
    connect(m_ui.m_pBtnMotion, &QPushButton::clicked, this, &ScheduleWidget::OnBtnMotion);
    connect(m_ui.m_pBtnAlarm, &QPushButton::clicked, this, &ScheduleWidget::OnBtnAlarm);

    // Saving goes through SaveTemplates(), which needs the frame's result.
    connect(this, &ScheduleWidget::SignalDeleteSelectItem, frame, &ScheduleFrame::SignalDeleteSelectItem);
    connect(this, &ScheduleWidget::LoadTempByType, frame, &ScheduleFrame::OnLoadTemp);
    connect(frame, &ScheduleFrame::SignalScenceSelected, this, &ScheduleWidget::OnScenceSelected);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &ScheduleWidget::OnConfirm);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &ScheduleWidget::OnCancleClicked);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &ScheduleWidget::OnCloseClicked);
    ui.m_pConfirmBtn->setFocus(Qt::OtherFocusReason);
}

// Tells whether the user may never edit this stored template: ids 0 to 2 in the groups with base 0
// and 55, ids 0 and 1 in the others. The custom id and negative ids are not fixed.
bool ScheduleWidget::IsFixedId(int id) const
{
    const bool threeFixed = m_iGroup == 0 || m_iGroup == 55;
    return id >= 0 && id < (threeFixed ? 3 : 2);
}

bool ScheduleWidget::IsEditableStoredId(int id) const
{
    return id >= 0 && id < kStoredCount && !IsFixedId(id);
}

// The id of the checked entry. If none is checked it is worked out from the current template
// number, for example 25 in the group with base 22 gives id 3; before any template was shown the
// result is 0.
int ScheduleWidget::SelectedId() const
{
    for (CRadioEditComb* entry : m_ui.Entries())
    {
        if (entry->RadioButton()->isChecked())
        {
            return entry->GetId();
        }
    }
    return m_iCurTemp < 0 ? 0 : m_iCurTemp - m_iGroup;
}

// Leaves the sender as the only selected entry, then switches the week to its template.
void ScheduleWidget::OnEntrySelected(CRadioEditComb* sender, int id)
{
    for (CRadioEditComb* entry : m_ui.Entries())
    {
        entry->SetSelected(entry == sender, m_bEditMode);
    }
    OnTempChanged(id);
}

// The single way to switch templates. Takes an entry id, not a template number: id 3 in the group
// with base 11 becomes template 14.
void ScheduleWidget::OnTempChanged(int id)
{
    // Must be asked before the new week is loaded, while the frame still shows the old one. The
    // result is kept in a flag because after the switch OnCloseClicked could no longer learn of
    // that change from the frame.
    if (m_ui.m_pScheduleFrame->CheckForSave())
    {
        m_bChangedOnSwitch = true;
    }
    const int number = m_iGroup + id;
    // The controls are set up again only for a different template, but the week is loaded in
    // either case. Callers that change the mode without changing the template therefore call
    // InitTempByType themselves.
    if (number != m_iCurTemp)
    {
        m_iCurTemp = number;
        InitTempByType(id);
    }
    emit LoadTempByType(m_iCurTemp);
}

// Sets up the controls for the entry. It first locks the day views and disables the buttons, then
// opens them again only if the week may be edited, so no state of the previous template is left
// over.
void ScheduleWidget::InitTempByType(int id)
{
    ScheduleFrame* frame = m_ui.m_pScheduleFrame;
    for (CGraphicsView* view : frame->Views())
    {
        view->m_bLock = true;
    }
    // Depends on the dialog's options alone, not on the template or the mode.
    SetOkBtnEnable((m_options & EnableConfirm) != 0);
    const std::vector<QPushButton*> typeButtons = {m_ui.m_pBtnContinuous, m_ui.m_pBtnEvent, m_ui.m_pBtnCommand,
                                                   m_ui.m_pBtnEventCommand, m_ui.m_pBtnOther};
    for (QPushButton* button : typeButtons)
    {
        button->setEnabled(false);
    }
    for (QPushButton* button :
         {static_cast<QPushButton*>(m_ui.m_pBtnEmpty), static_cast<QPushButton*>(m_ui.m_pBtnRemove),
          static_cast<QPushButton*>(m_ui.m_pBtnCopy), m_ui.m_pBtnAlarm, m_ui.m_pBtnMotion})
    {
        button->setEnabled(false);
    }
    for (QPushButton* button : {m_ui.m_pBtnContinuous, m_ui.m_pBtnCommand, m_ui.m_pBtnEvent, m_ui.m_pBtnEventCommand})
    {
        button->setStyleSheet(QString());
    }
    m_bEditable = false;
    for (CRadioEditComb* entry : m_ui.Entries())
    {
        entry->SetSelected(entry->GetId() == id, false);
    }
    m_ui.m_pBtnEditTemp->show();

    // In edit mode the custom week and the stored templates that are not fixed can be changed. In
    // selection mode only the custom week can, and the Edit button stays visible just for stored
    // templates that are not fixed.
    if (m_bEditMode)
    {
        m_ui.m_pBtnEditTemp->hide();
        m_bEditable = id == s_iCustomId || IsEditableStoredId(id);
    }
    else if (id == s_iCustomId)
    {
        m_bEditable = true;
        m_ui.m_pBtnEditTemp->hide();
    }
    else if (IsFixedId(id))
    {
        m_ui.m_pBtnEditTemp->hide();
    }

    if (m_bEditable)
    {
        for (QPushButton* button : typeButtons)
        {
            button->setEnabled(true);
        }
        // Remove and Copy stay disabled here, because they need a selected period or day;
        // OnScenceSelected enables them.
        m_ui.m_pBtnEmpty->setEnabled(true);
        m_ui.m_pBtnAlarm->setEnabled(true);
        m_ui.m_pBtnMotion->setEnabled(true);
        for (CGraphicsView* view : frame->Views())
        {
            view->m_bLock = false;
        }
        QPushButton* highlighted = nullptr;
        // The styles were cleared above, so the button of the type chosen last is marked again. A
        // type without a case here leaves no button marked.
        switch (m_type)
        {
            case ScheduleTimeItem::Continuous:
                highlighted = m_ui.m_pBtnContinuous;
                break;
            case ScheduleTimeItem::Event:
                highlighted = m_ui.m_pBtnEvent;
                break;
            case ScheduleTimeItem::Command:
                highlighted = m_ui.m_pBtnCommand;
                break;
            case ScheduleTimeItem::Motion:
                highlighted = m_ui.m_pBtnMotion;
                break;
            case ScheduleTimeItem::Alarm:
                highlighted = m_ui.m_pBtnAlarm;
                break;
            case ScheduleTimeItem::EventAndCommand:
                highlighted = m_ui.m_pBtnEventCommand;
                break;
            default:
                break;
        }
        if (highlighted != nullptr)
        {
            highlighted->setStyleSheet(qKestrel::ChosenButtonStyle());
        }
    }
    frame->SetEnableEdit(m_bEditable);
}

// Makes a period type the current one: the frame learns it through the signal, and m_type keeps it
// so that InitTempByType can mark the same button after a template switch. The caller lists the
// buttons that lose their mark.
void ScheduleWidget::SetTypeButtons(int type, QPushButton* highlighted, const std::vector<QPushButton*>& normal)
{
    emit SignalTypeChange(type);
    m_type = type;
    highlighted->setStyleSheet(qKestrel::ChosenButtonStyle());
    for (QPushButton* button : normal)
    {
        button->setStyleSheet(QString());
    }
}

void ScheduleWidget::OnBtnContinue()
{
    SetTypeButtons(ScheduleTimeItem::Continuous, m_ui.m_pBtnContinuous,
                   {m_ui.m_pBtnCommand, m_ui.m_pBtnEvent, m_ui.m_pBtnEventCommand});
}

void ScheduleWidget::OnBtnEvent()
{
    SetTypeButtons(ScheduleTimeItem::Event, m_ui.m_pBtnEvent,
                   {m_ui.m_pBtnContinuous, m_ui.m_pBtnCommand, m_ui.m_pBtnEventCommand});
}

void ScheduleWidget::OnBtnCommand()
{
    SetTypeButtons(ScheduleTimeItem::Command, m_ui.m_pBtnCommand,
                   {m_ui.m_pBtnContinuous, m_ui.m_pBtnEvent, m_ui.m_pBtnEventCommand});
}

void ScheduleWidget::OnBtnEventCommand()
{
    SetTypeButtons(ScheduleTimeItem::EventAndCommand, m_ui.m_pBtnEventCommand,
                   {m_ui.m_pBtnContinuous, m_ui.m_pBtnCommand, m_ui.m_pBtnEvent});
}

void ScheduleWidget::OnBtnMotion()
{
    SetTypeButtons(ScheduleTimeItem::Motion, m_ui.m_pBtnMotion, {m_ui.m_pBtnContinuous, m_ui.m_pBtnAlarm});
}

void ScheduleWidget::OnBtnAlarm()
{
    SetTypeButtons(ScheduleTimeItem::Alarm, m_ui.m_pBtnAlarm, {m_ui.m_pBtnContinuous, m_ui.m_pBtnMotion});
}

void ScheduleWidget::OnBtnOther()
{
    emit SignalTypeChange(ScheduleTimeItem::OtherEvent);
}

// The signal is chained to the frame's signal of the same name, so this class does not need to
// know which item is selected.
void ScheduleWidget::OnBtnDelete()
{
    emit SignalDeleteSelectItem();
    update();
}

void ScheduleWidget::OnBtnEmpty()
{
    m_ui.m_pScheduleFrame->Clear();
    update();
}

void ScheduleWidget::OnBtnCopy()
{
    // Created at the first use and then kept. The connection is made once along with it;
    // connecting at each click would run the copy several times for one choice.
    if (m_pDaySelect == nullptr)
    {
        m_pDaySelect = new ScheduleDaySelect(this, m_bHoliday);
        connect(m_pDaySelect, &ScheduleDaySelect::CheckedDay, m_ui.m_pScheduleFrame, &ScheduleFrame::OnCheckdDay);
    }
    // The position is converted to screen coordinates; one pixel less than the height lets the day
    // list overlap the button's lower edge.
    m_pDaySelect->move(m_ui.m_pBtnCopy->mapToGlobal(QPoint(0, m_ui.m_pBtnCopy->height() - 1)));
    m_pDaySelect->show();
}

// Called when a selection in the frame appears or goes away. A selection alone is not enough: in a
// week that is locked, both buttons stay disabled.
void ScheduleWidget::OnScenceSelected(bool selected)
{
    m_ui.m_pBtnRemove->setEnabled(selected && m_bEditable);
    const bool customShown = m_iCurTemp == m_iGroup + s_iCustomId;
    m_ui.m_pBtnCopy->setEnabled(selected && m_bEditable && (customShown || m_bEditMode));
}

// Shows the week of a channel or device setting. If a stored template of the group has the same
// week, that template is selected; otherwise the week becomes the custom one. The match is
// remembered as a full template number, so 14 in the group with base 11 selects id 3.
void ScheduleWidget::SetRecordParameters(QMap<int, std::vector<ScheduleData>> week)
{
    const int n = CompareRecordParameters(week);
    if (n == -1)
    {
        // The frame has to hold the week before the custom entry is chosen, since that choice
        // makes the frame load its custom week.
        m_ui.m_pScheduleFrame->SetRecordParameters(week);
        m_iMatchTemp = m_iGroup + s_iCustomId;
        OnTempChanged(s_iCustomId);
    }
    else
    {
        m_iMatchTemp = n;
        OnTempChanged(n - m_iGroup);
    }
}

QMap<int, std::vector<ScheduleData>> ScheduleWidget::GetRecordParameters()
{
    return m_ui.m_pScheduleFrame->GetRecordParameters();
}

// Looks for a stored template of this group equal to the week and returns its full number, or -1
// if there is none.
int ScheduleWidget::CompareRecordParameters(QMap<int, std::vector<ScheduleData>> week)
{
    Kestrel::RecordingWeek lists;
    // QMap iterates by ascending key, so the lists are in day order. A day missing from the map
    // adds no empty list; the later days then move up one position.
    for (auto it = week.constBegin(); it != week.constEnd(); ++it)
    {
        std::vector<Kestrel::CRecordingTime> spans;
        for (const ScheduleData& period : it.value())
        {
            // A period with equal start and end has no length and is left out, so it cannot
            // prevent a match.
            if (period.start != period.end)
            {
                spans.push_back(ScheduleFrame::PeriodToSpan(period));
            }
        }
        lists.push_back(spans);
    }
    // The count 8 is passed on as 0, as are negative counts; others go through unchanged, for
    // example 4 stays 4.
    const unsigned limit = m_iMaxItemNum == 8 ? 0u : static_cast<unsigned>(std::max(m_iMaxItemNum, 0));
    const unsigned found = Kestrel::CSingleton<Kestrel::CRecordScheduleMgr>::Instance()->MathRecordSchedule(
        lists, static_cast<unsigned>(m_iGroup), kStoredCount, limit);
    // The manager reports "not found" as the largest unsigned value, which is turned into -1
    // explicitly.
    return found == static_cast<unsigned>(-1) ? -1 : static_cast<int>(found);
}

QString ScheduleWidget::GetTempText()
{
    for (CRadioEditComb* entry : m_ui.Entries())
    {
        if (entry->RadioButton()->isChecked())
        {
            return entry->GetText();
        }
    }
    return QString();
}

// An id that no entry has gives the text of the last entry, the custom one, rather than an empty
// text.
QString ScheduleWidget::GetTempTextByIndex(int id) const
{
    const std::vector<CRadioEditComb*> entries = m_ui.Entries();
    for (CRadioEditComb* entry : entries)
    {
        if (entry->GetId() == id)
        {
            return entry->GetText();
        }
    }
    return entries.back()->GetText();
}

// The limit is kept in two places: here for comparing weeks and in the frame for editing them.
// Both have to change together.
void ScheduleWidget::SetMaxItemNum(int n)
{
    m_iMaxItemNum = n;
    m_ui.m_pScheduleFrame->SetMaxItemNum(n);
}

// Leaves continuous and event recording as the types on offer. The "Other" button is hidden too,
// even if the dialog was created with it.
void ScheduleWidget::SetPCNVRMode()
{
    m_ui.m_pBtnEvent->show();
    for (QPushButton* button :
         {static_cast<QPushButton*>(m_ui.m_pBtnCommand), static_cast<QPushButton*>(m_ui.m_pBtnEventCommand),
          static_cast<QPushButton*>(m_ui.m_pBtnOther), m_ui.m_pBtnMotion, m_ui.m_pBtnAlarm})
    {
        button->hide();
    }
}

// Switches from choosing a template to editing the stored ones. The mode flag is set first because
// InitTempByType reads it to decide what is unlocked.
void ScheduleWidget::OnEditTemplate()
{
    m_bEditMode = true;
    m_ui.m_pBtnEditTemp->hide();
    // The names at the start of editing, in the order of Entries(), so a stored template's id is
    // also its index. They serve to detect changes, to check for duplicates and to restore names
    // on cancel; clearing first keeps a second edit from appending to the old list.
    m_listStartNames.clear();
    for (CRadioEditComb* entry : m_ui.Entries())
    {
        m_listStartNames.append(entry->GetText());
        const int id = entry->GetId();
        entry->SetShowOption(IsFixedId(id) || id == s_iCustomId ? CRadioEditComb::SHOW_LABEL
                                                                : CRadioEditComb::SHOW_EDIT);
    }
    const int id = SelectedId();
    for (CRadioEditComb* entry : m_ui.Entries())
    {
        if (entry->GetId() == id)
        {
            entry->SetSelected(true, true);
        }
    }
    // Called directly because the template number is usually unchanged here, and OnTempChanged
    // would then skip it and leave the week locked.
    InitTempByType(id);
    OnTempChanged(id);
    SetTitle(tr("Templates Edit"));
    SetConfirmBtnText(tr("Save"));
}

// Leaves edit mode without saving or discarding anything; the callers have done that before. The
// mode flag is cleared before InitTempByType, which then locks stored templates again and decides
// whether the Edit button stays.
void ScheduleWidget::ReturnToSelectionMode()
{
    SetTitle(tr("Templates Select"));
    SetConfirmBtnText(tr("OK"));
    m_ui.m_pBtnEditTemp->show();
    m_bEditMode = false;
    const int id = SelectedId();
    for (CRadioEditComb* entry : m_ui.Entries())
    {
        entry->SetShowOption(CRadioEditComb::SHOW_RADIO);
        if (entry->GetId() == id)
        {
            entry->SetSelected(true, false);
        }
    }
    InitTempByType(id);
    OnTempChanged(id);
    // Reset last, because OnTempChanged just above can set the flag again.
    m_bChangedOnSwitch = false;
}

bool ScheduleWidget::TemplateNameModified() const
{
    const std::vector<CRadioEditComb*> entries = m_ui.Entries();
    for (size_t i = 0; i < entries.size() && static_cast<int>(i) < m_listStartNames.size(); ++i)
    {
        if (entries[i]->GetText() != m_listStartNames.at(static_cast<int>(i)))
        {
            return true;
        }
    }
    return false;
}

// Checks all names first and writes only afterwards, so a rejected name leaves every schedule's
// name as it was. Returns true if nothing changed, and false after showing a tooltip at the entry
// with the bad name.
bool ScheduleWidget::SaveTemplateName()
{
    QStringList names = m_listStartNames;
    const std::vector<CRadioEditComb*> entries = m_ui.Entries();
    bool changed = false;
    for (size_t i = 0; i < entries.size() && static_cast<int>(i) < names.size(); ++i)
    {
        const QString text = entries[i]->GetText();
        if (text == names.at(static_cast<int>(i)))
        {
            continue;
        }
        if (text.trimmed().isEmpty())
        {
            entries[i]->ShowTooltip(tr("Template name cannot be empty."));
            return false;
        }
        // The list holds the new names of entries already passed and the old names of the rest.
        // Two equal new names are therefore caught, but swapping "A" and "B" in one go is refused
        // too, since "B" still belongs to the later entry. The comparison is exact, including case
        // and spaces.
        if (names.contains(text))
        {
            entries[i]->ShowTooltip(tr("Template name already exist."));
            return false;
        }
        names[static_cast<int>(i)] = text;
        changed = true;
    }
    if (!changed)
    {
        return true;
    }
    Kestrel::CRecordScheduleMgr* manager = Kestrel::CSingleton<Kestrel::CRecordScheduleMgr>::Instance();
    for (CRadioEditComb* entry : entries)
    {
        const int id = entry->GetId();
        // The id test must come first: it keeps the custom id from being used as an index into the
        // list. Comparing with the displayed start name also prevents the translation of an
        // untouched shipped name from being stored in place of its English text.
        if (!IsEditableStoredId(id) || entry->GetText() == m_listStartNames.at(id))
        {
            continue;
        }
        Kestrel::CRecordSchedule* schedule = manager->GetRecordSchedule(static_cast<unsigned>(m_iGroup + id));
        if (schedule != nullptr)
        {
            schedule->SetTemplateName(qKestrel::ConvertFromUnicodeQString(entry->GetText(), false));
        }
    }
    return true;
}

// Drops the edits by fetching the group's templates again and putting the old names back into the
// entries. It does not leave edit mode or reload the week on screen; the callers see to that by
// switching template or mode.
void ScheduleWidget::CancleTemplateEdit()
{
    m_ui.m_pScheduleFrame->GetAllTemplateData(m_iGroup);
    for (CRadioEditComb* entry : m_ui.Entries())
    {
        const int id = entry->GetId();
        if (IsEditableStoredId(id) && entry->GetText() != m_listStartNames.at(id))
        {
            entry->SetText(m_listStartNames.at(id));
        }
    }
}

bool ScheduleWidget::SaveTemplates()
{
    const bool saved = m_ui.m_pScheduleFrame->OnSave(true);
    // Emitted whether or not saving succeeded; the return value is what tells the callers to stay
    // in edit mode or keep the dialog open.
    emit SaveScheduleTemp(true);
    if (!saved)
    {
        CWarningDlg::ShowMessageInfo(tr("Information"), tr("Schedule template save failed."), this);
    }
    return saved;
}

// Returns to the template that matched the week passed in. Does nothing if no week was ever set.
void ScheduleWidget::GoBackToMatched()
{
    if (m_iMatchTemp != -1)
    {
        OnTempChanged(m_iMatchTemp - m_iGroup);
    }
}

// In edit mode this saves and goes back to selecting, with the dialog still open. In selection
// mode it accepts the chosen template and closes.
void ScheduleWidget::OnConfirm()
{
    ScheduleFrame* frame = m_ui.m_pScheduleFrame;
    if (m_bEditMode)
    {
        frame->CheckForSave();
        // Names come first, and the templates are not saved if a name is refused. On either
        // failure the dialog stays in edit mode with the user's input.
        if (SaveTemplateName() && SaveTemplates())
        {
            ReturnToSelectionMode();
        }
        return;
    }
    if (m_iCurTemp == m_iGroup + s_iCustomId)
    {
        frame->CheckForSave();
    }
    frame->OnSave(false);
    emit SaveScheduleTemp(false);
    accept();
}

// In edit mode only the edit is cancelled and the dialog stays open. Otherwise the matched
// template is selected again before closing, so that the entry and the week no longer show the
// abandoned choice.
void ScheduleWidget::OnCancleClicked()
{
    if (m_bEditMode)
    {
        CancleTemplateEdit();
        ReturnToSelectionMode();
        return;
    }
    if (m_iMatchTemp != -1 && m_iCurTemp != m_iMatchTemp)
    {
        OnTempChanged(m_iMatchTemp - m_iGroup);
    }
    reject();
}

// Closes the dialog after asking about unsaved work. Unlike cancel it ends with accept(), so the
// template shown at that moment is the result.
void ScheduleWidget::OnCloseClicked()
{
    ScheduleFrame* frame = m_ui.m_pScheduleFrame;
    const QString title = tr("Information");
    if (m_bEditMode)
    {
        const bool namesChanged = TemplateNameModified();
        // The flag covers changes made in a template that was left during this edit; CheckForSave
        // covers the one still shown.
        if (frame->CheckForSave() || namesChanged || m_bChangedOnSwitch)
        {
            if (CWarningDlg::CheckMessageInfo(title, tr("Schedule template was modified, do you want to save now?"),
                                              this) == 1)
            {
                // A refused name or a failed save keeps the dialog open, so the input is not lost.
                if (namesChanged && !SaveTemplateName())
                {
                    return;
                }
                if (!SaveTemplates())
                {
                    return;
                }
            }
            else
            {
                // Declining drops the changes to names and weeks, and also returns from a template
                // chosen during the edit to the matched one.
                CancleTemplateEdit();
                GoBackToMatched();
            }
        }
        else if (m_iCurTemp != m_iMatchTemp &&
                 CWarningDlg::CheckMessageInfo(title, tr("Do you want to change template?"), this) != 1)
        {
            GoBackToMatched();
        }
        accept();
        return;
    }
    if (m_iCurTemp != m_iMatchTemp)
    {
        if (CWarningDlg::CheckMessageInfo(title, tr("Do you want to change template?"), this) == 1)
        {
            accept();
            return;
        }
        // Going back changes m_iCurTemp, so the custom check below applies to the matched
        // template, not to the one just declined. It can also set m_bChangedOnSwitch if the
        // template being left had changes.
        GoBackToMatched();
    }
    // Only the custom week can be edited in selection mode, so the question is limited to it. An
    // answer other than 1 loads the custom week again in place of the edited one, and the dialog
    // closes in either case.
    if (m_iCurTemp == m_iGroup + s_iCustomId && (frame->CheckForSave() || m_bChangedOnSwitch) &&
        CWarningDlg::CheckMessageInfo(title, tr("Schedule template was modified, do you want to save now?"), this) != 1)
    {
        frame->LoadCustomTemp();
    }
    accept();
}
