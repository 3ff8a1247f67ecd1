/*
 * Pairs each shown text with its device code: the constructor fills the lists with the codes as
 * item data, ShowAdvancedInfo selects the items whose codes the two blocks hold, and SlotSettings
 * turns the current items back into codes. The pre-record list can be rebuilt without its last
 * item, which has to happen before ShowAdvancedInfo because a rebuild loses the selection. The
 * channel ability bounds the duration, while the device type decides which rows are shown or can
 * be edited.
 */
#include "AdvancedRecordCfg.h"

#include <QPushButton>

#include <iterator>

#include "AdvancedCfgRules.h"
#include "DeviceAbilityMgr.h"
#include "FittedCaption.h"
#include "Singleton.h"
#include "Validator.h"

namespace {
// The last pre-record code and also the position of its text in FillPreRecord, where the loop ends
// on it.
constexpr int kNoLimitCode = 7;

// Selects the item whose data is the code; none when the list does not offer it.
void SelectCode(QComboBox* list, uint32_t code)
{
    list->setCurrentIndex(list->findData(static_cast<int>(code)));
}

// The current item's data; 0 without a current item.
int CodeOf(const QComboBox* list)
{
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}
}  // namespace

AdvancedRecordCfg::AdvancedRecordCfg(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    SetUpForm(m_form);
    setFixedSize(kWidth, kHeight);
    SetShowCloseBtn(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(SlotSettings()));

    FillPreRecord(true);
    const QString postTexts[] = {tr("5s"), tr("10s"), tr("30s"), tr("1m"), tr("2m"), tr("5m"), tr("10m")};
    // The position in the array is the stored code: 0 is 5s, 3 is 1m and 6 is 10m, so the order of
    // the texts must not change.
    for (int code = 0; code < static_cast<int>(std::size(postTexts)); ++code)
    {
        m_form.m_pcomboBox_PostRecord->addItem(postTexts[code], code);
    }
    for (QComboBox* list :
         {m_form.m_pcomboBox_Redundant, m_form.m_pcomboBox_AudioRecord, m_form.m_pcomboBox_EnableCabac})
    {
        list->addItem(tr("No"), 0);
        list->addItem(tr("Yes"), 1);
    }
    // Holds until ShowAdvancedInfo sets the channel's bound. The field is the validator's parent
    // and frees it.
    m_form.m_plineEdit_Duration->setValidator(
        new CIntValidator(0, KestrelAdvancedCfg::kDefaultDurationMax, m_form.m_plineEdit_Duration));
    m_form.m_plineEdit_Duration->setToolTip(tr("Duration ranges from 0 to 60."));
    // Captions of a fixed width show whole, or cut with the whole text in their tool tip.
    qKestrel::KeepFixedCaptionsFitted(GetSetUpUiWidget());
}

AdvancedRecordCfg::~AdvancedRecordCfg() = default;

void AdvancedRecordCfg::FillPreRecord(bool withNoLimit)
{
    const QString texts[] = {tr("No PreRecord"), tr("5s"),  tr("10s"), tr("15s"),
                             tr("20s"),          tr("25s"), tr("30s"), tr("No Limit")};
    QComboBox* list = m_form.m_pcomboBox_PreRecord;
    // RemoveNoLimit fills the list a second time after the constructor, so the old items have to
    // go first.
    list->clear();
    for (int code = 0; code <= kNoLimitCode; ++code)
    {
        if (code < kNoLimitCode || withNoLimit)
        {
            list->addItem(texts[code], code);
        }
    }
}

void AdvancedRecordCfg::RemoveNoLimit()
{
    FillPreRecord(false);
}

void AdvancedRecordCfg::SetChannelInputAbility(const Kestrel::ChannelInputAbility& ability)
{
    m_channelInputAbility = ability;
}

void AdvancedRecordCfg::ShowAdvancedInfo(bool showRedundant)
{
    m_form.m_pEnableCabaclabel->hide();
    m_form.m_pcomboBox_EnableCabac->hide();
    const bool mt4400 = Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance()->IsDeviceTypeMT4400(m_deviceType);
    // Other device types show both values greyed. SlotSettings still reads disabled lists, so the
    // selection made below carries the values through.
    m_form.m_pcomboBox_Redundant->setEnabled(mt4400);
    m_form.m_pcomboBox_AudioRecord->setEnabled(mt4400);
    const bool audioShown = m_deviceType != KestrelAdvancedCfg::kDeviceType2301;
    m_form.label_5->setVisible(audioShown);
    m_form.m_pcomboBox_AudioRecord->setVisible(audioShown);
    m_form.label_4->setVisible(showRedundant);
    m_form.m_pcomboBox_Redundant->setVisible(showRedundant);

    SelectCode(m_form.m_pcomboBox_PreRecord, m_recordCfg.preRecordCode);
    SelectCode(m_form.m_pcomboBox_PostRecord, m_recordCfg.postRecordCode);

    const int max = KestrelAdvancedCfg::DurationMax(m_channelInputAbility);
    QLineEdit* duration = m_form.m_plineEdit_Duration;
    duration->setValidator(new CIntValidator(0, max, duration));
    duration->setToolTip(tr("Duration ranges from %1 to %2.").arg(0).arg(max));
    // The cap goes into the record as well as the field: with a maximum of 60, a stored 90 becomes
    // 60 in both.
    m_recordCfg.durationDays = KestrelAdvancedCfg::ShownDuration(m_recordCfg.durationDays, max);
    duration->setText(QString::number(m_recordCfg.durationDays));

    SelectCode(m_form.m_pcomboBox_Redundant, m_recordCfg.redundantRecord);
    SelectCode(m_form.m_pcomboBox_AudioRecord, m_recordCfg.audioRecord);
    // Selected although hidden, because SlotSettings reads this list too: a stored 1 selects Yes
    // and comes back as 1.
    SelectCode(m_form.m_pcomboBox_EnableCabac, m_cabacCfg.cabacEnabled);
}

void AdvancedRecordCfg::SlotSettings()
{
    m_recordCfg.preRecordCode = static_cast<uint32_t>(CodeOf(m_form.m_pcomboBox_PreRecord));
    m_recordCfg.postRecordCode = static_cast<uint32_t>(CodeOf(m_form.m_pcomboBox_PostRecord));
    m_recordCfg.durationDays = KestrelAdvancedCfg::DurationOfText(m_form.m_plineEdit_Duration->text());
    m_recordCfg.redundantRecord = static_cast<uint8_t>(CodeOf(m_form.m_pcomboBox_Redundant));
    m_recordCfg.audioRecord = static_cast<uint8_t>(CodeOf(m_form.m_pcomboBox_AudioRecord));
    m_cabacCfg.cabacEnabled = static_cast<uint8_t>(CodeOf(m_form.m_pcomboBox_EnableCabac));
    // Comes last, so the blocks hold the new values when exec() returns.
    accept();
}
