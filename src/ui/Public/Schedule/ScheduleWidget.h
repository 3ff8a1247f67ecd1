#pragma once
// The weekly schedule editor dialog: the eleven stored templates of one group plus "Custom" on the
// left, type and editing buttons above the week frame. Selection mode picks a template (only
// "Custom" is edited); edit mode edits and renames the stored templates that are not fixed and
// saves them to the record schedule manager.
//
// Threads: GUI thread only; the record schedule manager is called synchronously.

#include <QString>
#include <QStringList>

#include <vector>

#include "BaseDialog.h"
#include "RadioEditComb.h"
#include "ScheduleFrame.h"

class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class ScheduleDaySelect;

namespace KestrelUiForMac {
class Ui_ScheduleWidgetClass
{
public:
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    CRadioEditComb* pDayFrame = nullptr;
    CRadioEditComb* pWorkDayFrame = nullptr;
    CRadioEditComb* pAlarmFrame = nullptr;
    CRadioEditComb* pTemp01Frame = nullptr;
    CRadioEditComb* pTemp02Frame = nullptr;
    CRadioEditComb* pTemp03Frame = nullptr;
    CRadioEditComb* pTemp04Frame = nullptr;
    CRadioEditComb* pTemp05Frame = nullptr;
    CRadioEditComb* pTemp06Frame = nullptr;
    CRadioEditComb* pTemp07Frame = nullptr;
    CRadioEditComb* pTemp08Frame = nullptr;
    CRadioEditComb* pCustomFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    CPushButton* m_pBtnContinuous = nullptr;
    CPushButton* m_pBtnEvent = nullptr;
    CPushButton* m_pBtnCommand = nullptr;
    CPushButton* m_pBtnEventCommand = nullptr;
    CPushButton* m_pBtnOther = nullptr;
    QPushButton* m_pBtnMotion = nullptr;
    QPushButton* m_pBtnAlarm = nullptr;
    CPushButton* m_pBtnRemove = nullptr;
    CPushButton* m_pBtnEmpty = nullptr;
    CPushButton* m_pBtnCopy = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    CPushButton* m_pBtnEditTemp = nullptr;
    ScheduleFrame* m_pScheduleFrame = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
    // The twelve entries, top to bottom.
    std::vector<CRadioEditComb*> Entries() const;
};
}  // namespace KestrelUiForMac

class ScheduleWidget : public CBaseDialog
{
    Q_OBJECT

public:
    using Options = int;
    enum OptionBits
    {
        EnableConfirm = 0x2,
        RecordGroup = 0x10,
        MotionGroup = 0x20,
        TamperingGroup = 0x40,
        VideoLossGroup = 0x80,
        AlarmGroup = 0x100,
        CaptureGroup = 0x200
    };
    static constexpr int s_iCustomId = 1000;

    ScheduleWidget(Options options, QWidget* parent);
    ScheduleWidget(Options options, bool holiday, QWidget* parent, bool showOther = false);
    ~ScheduleWidget() override;

    void SetRecordParameters(QMap<int, std::vector<ScheduleData>> week);
    QMap<int, std::vector<ScheduleData>> GetRecordParameters();
    // The absolute number of the first stored template of the group equal to the week, or -1.
    int CompareRecordParameters(QMap<int, std::vector<ScheduleData>> week);
    QString GetTempText();
    QString GetTempTextByIndex(int id) const;
    void SetMaxItemNum(int n);
    void SetPCNVRMode();

    const KestrelUiForMac::Ui_ScheduleWidgetClass& Ui() const { return m_ui; }
    int Group() const { return m_iGroup; }
    int CurrentTemplate() const { return m_iCurTemp; }
    int MatchedTemplate() const { return m_iMatchTemp; }
    bool IsEditMode() const { return m_bEditMode; }
    bool IsEditable() const { return m_bEditable; }
    int NewItemType() const { return m_type; }
    int MaxItemNum() const { return m_iMaxItemNum; }
    ScheduleDaySelect* DaySelect() const { return m_pDaySelect; }

signals:
    void SignalTypeChange(int type);
    void SignalDeleteSelectItem();
    void LoadTempByType(int templateNo);
    // Emitted after the frame saved (true: stored templates written).
    void SaveScheduleTemp(bool save);

protected slots:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnCommand();
    void OnBtnEventCommand();
    void OnBtnOther();
    void OnBtnMotion();
    void OnBtnAlarm();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnTempChanged(int id);
    void OnScenceSelected(bool selected);
    void OnEditTemplate();
    void OnConfirm();
    void OnCancleClicked();
    void OnCloseClicked();

private:
    void InitSchedule();
    void InitTempByType(int id);
    void OnEntrySelected(CRadioEditComb* entry, int id);
    void SetTypeButtons(int type, QPushButton* highlighted, const std::vector<QPushButton*>& normal);
    bool IsFixedId(int id) const;
    bool IsEditableStoredId(int id) const;
    int SelectedId() const;
    void ReturnToSelectionMode();
    bool TemplateNameModified() const;
    bool SaveTemplateName();
    void CancleTemplateEdit();
    // Writes the changed templates; false (after telling the user) when the database refused some.
    bool SaveTemplates();
    void GoBackToMatched();

    KestrelUiForMac::Ui_ScheduleWidgetClass m_ui;
    int m_iCurTemp = -1;
    int m_iMatchTemp = -1;
    ScheduleDaySelect* m_pDaySelect = nullptr;
    Options m_options = 0;
    int m_iGroup = 0;
    bool m_bHoliday = false;
    bool m_bEditable = false;
    int m_type = ScheduleTimeItem::Continuous;
    bool m_bEditMode = false;
    QStringList m_listStartNames;
    int m_iMaxItemNum = 8;
    bool m_bChangedOnSwitch = false;
    bool m_bShowOther = false;
};
