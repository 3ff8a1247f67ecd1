#include "AdvancedSnapshotCfg.h"

#include <QCheckBox>
#include <QPushButton>

#include <cstring>
#include <iterator>
#include <memory>

#include "FittedCaption.h"
#include "StreamCfgBusiness.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "Validator.h"

using namespace KestrelAdvancedCfg;

// The widgets of one group and how the ability offers it.
struct AdvancedSnapshotCfg::Group
{
    const GroupLayout* layout;
    QCheckBox* box;
    QLabel* title;
    QLabel* resolutionLabel;
    QComboBox* resolution;
    CRankButton* quality;
    QLabel* listLabel;
    QComboBox* list;
    QLabel* typedLabel;
    QLineEdit* typed;
    QLabel* unit;
    QLineEdit* count;  // the event group's only
};

namespace {
std::optional<int> CurrentData(const QComboBox* list)
{
    if (list->currentIndex() < 0)
    {
        return std::nullopt;
    }
    return list->currentData().toInt();
}
}  // namespace

AdvancedSnapshotCfg::AdvancedSnapshotCfg(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    SetUpForm(m_form);
    setFixedSize(kWidth, kHeight);
    SetShowCloseBtn(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(SlotSettings()));
    connect(m_form.m_pCheckBoxContinuous, &QCheckBox::stateChanged, this,
            &AdvancedSnapshotCfg::OnContinuousStateChanged);
    connect(m_form.m_pCheckBoxEvent, &QCheckBox::stateChanged, this, &AdvancedSnapshotCfg::OnEventStateChanged);
    const QString texts[] = {tr("1s"), tr("2s"), tr("3s"), tr("4s"), tr("5s")};
    for (QComboBox* list : {m_form.m_pTimeIntervalCmb, m_form.m_pEventIntervalCmb})
    {
        for (int i = 0; i < static_cast<int>(std::size(texts)); ++i)
        {
            list->addItem(texts[i], i + 1);
        }
    }
    // Each quality level's tool tip names what it sets.
    m_form.m_pTimeQualityRank->SetPurpose(m_form.label_2->text());
    m_form.m_pEventQualityRank->SetPurpose(m_form.label_5->text());
    // Captions of a fixed width show whole, or cut with the whole text in their tool tip.
    qKestrel::KeepFixedCaptionsFitted(GetSetUpUiWidget());
}

AdvancedSnapshotCfg::~AdvancedSnapshotCfg()
{
    m_pJpegAbility = nullptr;
}

AdvancedSnapshotCfg::Group AdvancedSnapshotCfg::Continuous()
{
    return {&m_layout.continuous,
            m_form.m_pCheckBoxContinuous,
            m_form.m_plabelContinuous,
            m_form.label,
            m_form.m_pTimeResolutionCmb,
            m_form.m_pTimeQualityRank,
            m_form.m_plabel_Interval_Combo,
            m_form.m_pTimeIntervalCmb,
            m_form.m_plabel_Interval_Editline,
            m_form.m_plineEditInterval_Continuous,
            m_form.m_label_Continuous_ms,
            nullptr};
}

AdvancedSnapshotCfg::Group AdvancedSnapshotCfg::Event()
{
    return {&m_layout.event,
            m_form.m_pCheckBoxEvent,
            m_form.m_plabelEvent,
            m_form.label_4,
            m_form.m_pEventResolutionCmb,
            m_form.m_pEventQualityRank,
            m_form.m_plabel_EventInterval_Combo,
            m_form.m_pEventIntervalCmb,
            m_form.m_plabel_EventInterval_Lineedit,
            m_form.m_plineEditInterval_Event,
            m_form.m_plabel_Event_ms,
            m_form.m_plineEditCount};
}

void AdvancedSnapshotCfg::SetSnapshotParam(int loginId, int channel, const tagNET_KX_JPEG_CAPTURE_CFG* cfg,
                                           const Kestrel::JpegCaptureAbility* ability, bool continuousConfigurable,
                                           bool resolutionSelectable)
{
    m_loginId = loginId;
    m_channel = channel;
    m_continuousConfigurable = continuousConfigurable;
    m_resolutionSelectable = resolutionSelectable;
    m_pJpegAbility = ability;
    if (cfg != nullptr)
    {
        std::memcpy(&m_snapshotCfg, cfg, sizeof(m_snapshotCfg));
    }
    InitUiParam();
}

void AdvancedSnapshotCfg::GetSnapshotParam(tagNET_KX_JPEG_CAPTURE_CFG& out) const
{
    std::memcpy(&out, &m_snapshotCfg, sizeof(out));
}

int AdvancedSnapshotCfg::SdkQualityToRankValue(int quality)
{
    return KestrelAdvancedCfg::SdkQualityToRankValue(quality);
}

int AdvancedSnapshotCfg::RankValueToSdkQuality(int level)
{
    return KestrelAdvancedCfg::RankValueToSdkQuality(level);
}

void AdvancedSnapshotCfg::InitUiParam()
{
    m_layout = LayoutOf(m_pJpegAbility);
    if (!m_continuousConfigurable)
    {
        SetGroupEnabled(Continuous(), false);
    }
    for (const Group& group : {Continuous(), Event()})
    {
        const GroupLayout& layout = *group.layout;
        group.box->setVisible(layout.switchShown);
        group.title->setVisible(!layout.switchShown);
        group.listLabel->setVisible(!layout.typed);
        group.list->setVisible(!layout.typed);
        group.typedLabel->setVisible(layout.typed);
        group.typed->setVisible(layout.typed);
        group.unit->setVisible(layout.typed);
        if (layout.typed)
        {
            group.typed->setValidator(new CIntValidator(0, layout.max, group.typed));
            group.typed->setToolTip(tr("Interval ranges from %1 to %2.").arg(layout.min).arg(layout.max));
            group.unit->setText(qKestrel::ConvertToUnicode(layout.unit.c_str(), false));
        }
    }
    m_form.m_plabelCount->setVisible(m_layout.countShown);
    m_form.m_plineEditCount->setVisible(m_layout.countShown);
    if (m_layout.countShown)
    {
        m_form.m_plineEditCount->setValidator(
            new CIntValidator(m_layout.countMin, m_layout.countMax, m_form.m_plineEditCount));
        m_form.m_plineEditCount->setToolTip(
            tr("Count ranges from %1 to %2.").arg(m_layout.countMin).arg(m_layout.countMax));
    }
    FillResolutions();
    ShowGroup(Continuous(), m_snapshotCfg.continuousResolution, m_snapshotCfg.continuousQuality,
              m_snapshotCfg.continuousInterval);
    ShowGroup(Event(), m_snapshotCfg.eventResolution, m_snapshotCfg.eventQuality, m_snapshotCfg.eventInterval);
    m_form.m_plineEditCount->setText(QString::number(m_snapshotCfg.captureCount));
}

void AdvancedSnapshotCfg::FillResolutions()
{
    QComboBox* continuous = m_form.m_pTimeResolutionCmb;
    QComboBox* event = m_form.m_pEventResolutionCmb;
    continuous->clear();
    event->clear();
    if (m_layout.resolutionsFromAbility)
    {
        for (const Kestrel::CaptureResolutionEntry& entry : m_pJpegAbility->timingCap.ResolutionList)
        {
            continuous->addItem(QString::fromLatin1(entry.name.c_str()), entry.resolution);
        }
        for (const Kestrel::CaptureResolutionEntry& entry : m_pJpegAbility->eventCap.ResolutionList)
        {
            event->addItem(QString::fromLatin1(entry.name.c_str()), entry.resolution);
        }
        return;
    }
    auto answer = std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
    std::memset(answer.get(), 0, sizeof(*answer));
    const bool asked =
        Kestrel::CStreamCfgBusiness::GetCaptureResolutionAbility(m_loginId, m_channel, answer.get()) == 0;
    const auto resolutions = asked ? CaptureResolutions(*answer) : FixedCaptureResolutions();
    for (const auto& [code, name] : resolutions)
    {
        // The fixed names are plain ASCII; the device's are in its code page.
        const QString text = asked ? qKestrel::ConvertToUnicode(name.c_str(), true) : QString::fromLatin1(name.c_str());
        continuous->addItem(text, code);
        event->addItem(text, code);
    }
}

void AdvancedSnapshotCfg::ShowGroup(const Group& group, uint16_t resolution, uint16_t quality, uint32_t interval)
{
    if (m_resolutionSelectable)
    {
        group.resolution->setCurrentIndex(group.resolution->findData(static_cast<int>(resolution)));
    }
    else
    {
        group.resolutionLabel->hide();
        group.resolution->hide();
    }
    group.quality->SetRank(static_cast<unsigned>(SdkQualityToRankValue(quality)));
    const bool ticked = SwitchStartsTicked(interval);
    {
        const QSignalBlocker blocker(group.box);
        group.box->setChecked(ticked);
    }
    if (!group.layout->typed)
    {
        group.list->setCurrentIndex(group.list->findData(ListIntervalItem(interval)));
        // An offered box that starts unticked greys its group, as unticking it does.
        if (group.layout->switchShown && !ticked)
        {
            SetGroupEnabled(group, false);
        }
        return;
    }
    SetGroupEnabled(group, ticked);
    group.typed->setText(ticked ? QString::number(interval) : QString());
}

void AdvancedSnapshotCfg::SetGroupEnabled(const Group& group, bool enabled)
{
    group.resolution->setEnabled(enabled);
    group.quality->setEnabled(enabled);
    group.list->setEnabled(enabled);
    group.typed->setEnabled(enabled);
    if (group.count != nullptr)
    {
        group.count->setEnabled(enabled);
    }
}

void AdvancedSnapshotCfg::OnContinuousStateChanged(int state)
{
    if (state == Qt::Unchecked || state == Qt::Checked)
    {
        SetGroupEnabled(Continuous(), state == Qt::Checked);
    }
}

void AdvancedSnapshotCfg::OnEventStateChanged(int state)
{
    if (state == Qt::Unchecked || state == Qt::Checked)
    {
        SetGroupEnabled(Event(), state == Qt::Checked);
    }
}

bool AdvancedSnapshotCfg::ReadInterval(const Group& group, uint32_t stored, uint32_t* interval)
{
    IntervalInput input;
    input.ticked = group.box->isChecked();
    input.listItem = CurrentData(group.list);
    input.typedText = group.typed->text();
    input.typedEnabled = group.typed->isEnabled();
    const std::optional<uint32_t> value = IntervalOnConfirm(*group.layout, input, stored);
    if (!value)
    {
        Refuse(group.typed, tr("Interval ranges from %1 to %2.").arg(group.layout->min).arg(group.layout->max));
        return false;
    }
    *interval = *value;
    return true;
}

void AdvancedSnapshotCfg::Refuse(QWidget* field, const QString& text)
{
    field->setFocus();
    CToolTip::showText(field->parentWidget()->mapToGlobal(field->pos()), text, field);
}

void AdvancedSnapshotCfg::SlotSettings()
{
    // Stored only when every value passes.
    tagNET_KX_JPEG_CAPTURE_CFG cfg = m_snapshotCfg;
    const Group continuous = Continuous();
    const Group event = Event();
    if (m_resolutionSelectable)
    {
        cfg.continuousResolution = ResolutionOnConfirm(CurrentData(continuous.resolution), cfg.continuousResolution);
    }
    cfg.continuousQuality =
        static_cast<uint16_t>(RankValueToSdkQuality(static_cast<int>(continuous.quality->GetRank())));
    if (!ReadInterval(continuous, m_snapshotCfg.continuousInterval, &cfg.continuousInterval))
    {
        return;
    }
    if (m_resolutionSelectable)
    {
        cfg.eventResolution = ResolutionOnConfirm(CurrentData(event.resolution), cfg.eventResolution);
    }
    cfg.eventQuality = static_cast<uint16_t>(RankValueToSdkQuality(static_cast<int>(event.quality->GetRank())));
    if (!ReadInterval(event, m_snapshotCfg.eventInterval, &cfg.eventInterval))
    {
        return;
    }
    QLineEdit* countField = m_form.m_plineEditCount;
    const std::optional<uint8_t> count =
        CountOnConfirm(m_layout, countField->isEnabled(), countField->text(), m_snapshotCfg.captureCount);
    if (!count)
    {
        Refuse(countField, tr("Count ranges from %1 to %2.").arg(m_layout.countMin).arg(m_layout.countMax));
        return;
    }
    cfg.captureCount = *count;
    m_snapshotCfg = cfg;
    accept();
}
