// A new user adjusts a DVR camera's picture, quality and record schedule in the settings view, end
// to end: the client's own start-up in a fresh program folder against kestrel-devsim as a process of
// its own. In one run:
//   1. the super user registered, DVR-Lobby added through the guide with "Import to Group";
//   2. the control panel's Camera Config: the view shows the group's first camera;
//   3. Picture: brightness raised while the preview plays;
//   4. Quality: another main resolution, and in Advanced another bitrate; saved;
//   5. Schedule: "Use DVR" ticked, a template picked in the editor, pre-record set in Advanced; saved;
//   6. another camera chosen, then the first again: the schedule, quality and picture values show;
//   7. the client closed through its title bar.
// Every wait is bounded; a screenshot per step goes to build/e2e/camera-settings-advanced/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "AdvancedRecordCfg.h"
#include "CameraSettingsSteps.h"
#include "GroupComboBox.h"
#include "GroupModel.h"
#include "ModelManager.h"
#include "RadioEditComb.h"
#include "ScheduleWidget.h"
#include "Singleton.h"
#include "Slider.h"
#include "StreamConfig.h"
#include "WalkDriver.h"
#include "WalkExpect.h"

namespace {
using namespace KestrelE2E;
using namespace KestrelE2E::CameraSettings;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDvr = QStringLiteral("DVR-Lobby");

void ChooseCamera(int row)
{
    CameraSettings::ChooseCamera(kDvr, row);
}

void AddPictureSteps(CWalk& walk, const std::shared_ptr<Chosen>& chosen, const ShotName& shot)
{
    walk.Add({"the control panel after the guide",
              [] { return ControlPanelShown(); },
              [] { OpenFromControlPanel(CStreamConfig::kPageType); },
              shot(QStringLiteral("guide-finished")),
              {},
              {"Import succeed!"}});
    AddFirstCameraStep(walk, chosen, kDvr, shot(QStringLiteral("picture")), {"Import succeed!"},
                       [] { QTest::keyClick(Settings()->Form().m_pSlider_Brightness, Qt::Key_Right); });
    walk.Add({"brightness raised",
              [] { return PictureShows(kStartLevel + 1); },
              [] { PostClick(Settings()->Form().btnQuality); },
              shot(QStringLiteral("brightness-raised")),
              {},
              {}});
}

void AddScheduleSteps(CWalk& walk, const std::shared_ptr<Chosen>& chosen, const ShotName& shot)
{
    walk.Add({"the Schedule page",
              [] {
                  CStreamConfig* view = Settings();
                  return view->CurrentPage() == 3 && view->Form().m_pbtnScheduleSave->isEnabled();
              },
              [] {
                  auto& form = Settings()->Form();
                  if (!form.m_pcheckBox_DVR->isChecked())
                  {
                      form.m_pcheckBox_DVR->click();
                  }
                  Later([] { Settings()->Form().m_pcomboBox_RecordSchedule->showPopup(); });
              },
              shot(QStringLiteral("schedule")),
              {},
              {kSaved}});
    walk.Add({"the schedule editor",
              [] { return ActiveModal<ScheduleWidget>() != nullptr; },
              [chosen] {
                  ScheduleWidget* editor = ActiveModal<ScheduleWidget>();
                  chosen->schedule = editor->Ui().pWorkDayFrame->GetText();
                  editor->Ui().pWorkDayFrame->RadioButton()->click();
                  PostClick(editor->GetConfirmBtn());
              },
              shot(QStringLiteral("schedule-editor")),
              {"ScheduleWidget"},
              {}});
    walk.Add({"the chosen template's name shown",
              [chosen] {
                  return VisibleActiveModal() == nullptr && !chosen->schedule.isEmpty() &&
                         Settings()->Form().m_pcomboBox_RecordSchedule->currentText() == chosen->schedule;
              },
              [] { PostClick(Settings()->Form().m_pBtnAdvanced); },
              shot(QStringLiteral("template-chosen")),
              {"ScheduleWidget"},
              {}});
    walk.Add({"the advanced recording dialog",
              [] { return ActiveModal<AdvancedRecordCfg>() != nullptr; },
              [chosen] {
                  AdvancedRecordCfg* dialog = ActiveModal<AdvancedRecordCfg>();
                  chosen->preRecord = PickOther(dialog->Form().m_pcomboBox_PreRecord);
                  PostClick(dialog->GetConfirmBtn());
              },
              shot(QStringLiteral("record-dialog")),
              {"AdvancedRecordCfg"},
              {}});
    walk.Add({"pre-record set",
              [chosen] {
                  return VisibleActiveModal() == nullptr && chosen->preRecord >= 0 &&
                         Settings()->SchedulePage().Blocks().record.preRecordCode ==
                             static_cast<uint32_t>(chosen->preRecord);
              },
              [] { PostClick(Settings()->Form().m_pbtnScheduleSave); },
              shot(QStringLiteral("record-changed")),
              {"AdvancedRecordCfg"},
              {}});
    walk.Add({"the schedule saved",
              [chosen] {
                  const NET_KX_RECORD_V30& record = Settings()->SchedulePage().Blocks().recordDevice;
                  return record.recordEnabled == 1 && record.preRecordCode == static_cast<uint32_t>(chosen->preRecord);
              },
              [] { ChooseCamera(1); },
              shot(QStringLiteral("schedule-saved")),
              {},
              {kSaved}});
}

void AddRoundTripSteps(CWalk& walk, const std::shared_ptr<Chosen>& chosen, const ShotName& shot)
{
    AddOtherCameraStep(walk, chosen, kDvr, 0, shot(QStringLiteral("other-camera")), {kSaved});
    walk.Add({"the first camera's schedule",
              [chosen] {
                  auto& form = Settings()->Form();
                  return ShownCamera() == chosen->camera && Settings()->CurrentPage() == 3 &&
                         form.m_pcheckBox_DVR->isChecked() &&
                         form.m_pcomboBox_RecordSchedule->currentText() == chosen->schedule &&
                         Settings()->SchedulePage().Blocks().recordDevice.preRecordCode ==
                             static_cast<uint32_t>(chosen->preRecord);
              },
              [] { PostClick(Settings()->Form().btnQuality); },
              shot(QStringLiteral("schedule-back")),
              {},
              {kSaved}});
    walk.Add({"the first camera's quality",
              [chosen] { return QualityShows(*chosen); },
              [] { PostClick(Settings()->Form().btnPicture); },
              shot(QStringLiteral("quality-back")),
              {},
              {}});
    walk.Add({"the first camera's brightness",
              [] { return Settings()->CurrentPage() == 1 && PictureShows(kStartLevel + 1); },
              [] { QuitThroughTitleBar(); },
              shot(QStringLiteral("picture-back")),
              {},
              {}});
    walk.Add({"the quit question",
              [] { return QuitQuestionShown(); },
              [] { ConfirmQuit(); },
              QString(),
              {"CBaseDialog"},
              {}});
}

bool Build(CWalk& walk, CWalkClient& client, QString* error)
{
    if (!AddFirstStartSteps(walk, client, kDvr, kUser, kPassword, error))
    {
        return false;
    }
    auto chosen = std::make_shared<Chosen>();
    // Screenshots numbered in walk order from 2.
    const ShotName shot = NumberedShots(2);
    AddPictureSteps(walk, chosen, shot);
    AddQualitySteps(walk, chosen, shot, [] { PostClick(Settings()->Form().btnShedule); });
    AddScheduleSteps(walk, chosen, shot);
    AddRoundTripSteps(walk, chosen, shot);
    return true;
}
}  // namespace

TEST(CameraSettingsAdvancedWalk, NewUserAdjustsPictureQualityAndSchedule)
{
    CWalkClient client(QStringLiteral("camera-settings-advanced"));
    std::string error;
    ASSERT_TRUE(client.Prepare(&error)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    QString failure;
    ASSERT_TRUE(Build(walk, client, &failure)) << failure.toStdString();
    ExpectWalkRan(client, walk, "Camera settings advanced walk");
}
