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
#include "AdvancedResolutionCfg.h"
#include "GroupComboBox.h"
#include "GroupModel.h"
#include "ModelManager.h"
#include "RadioEditComb.h"
#include "ScheduleWidget.h"
#include "Singleton.h"
#include "Slider.h"
#include "StreamConfig.h"
#include "StreamPreviewWnd.h"
#include "WalkDriver.h"
#include "WalkExpect.h"

namespace {
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDvr = QStringLiteral("DVR-Lobby");
const QString kSaved = QStringLiteral("Save successful.*");
constexpr int kStartLevel = 6;  // the emulator's 128

// What the walk chose, to find it again after the camera round trip.
struct Chosen
{
    QString camera;
    int resolution = -1;
    int bitrate = -1;
    int preRecord = -1;
    QString schedule;
};

CStreamConfig* Settings()
{
    return dynamic_cast<CStreamConfig*>(Page(CStreamConfig::kPageType));
}

CGroupModel* Groups()
{
    return qobject_cast<CGroupModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
}

void ChooseCamera(int row)
{
    Settings()->Form().m_pGroupStreamCmb->SetCurrentIndex(RowNamed(Groups(), kDvr).row(), row);
}

QString ShownCamera()
{
    CStreamConfig* view = Settings();
    if (view == nullptr || !view->isVisible() || view->CurrentStream().IsEmpty())
    {
        return QString();
    }
    return QString::fromStdString(view->CurrentStream()->GetName());
}

// The picture sliders show the camera: its preview plays and filled them.
bool PictureShows(int brightness)
{
    CStreamConfig* view = Settings();
    return view != nullptr && view->PreviewWnd()->IsPreviewing() &&
           view->Form().m_pSlider_Brightness->value() == brightness && view->PictureColor().nBrightness == brightness;
}

// Makes current the first item whose code differs from the current one (and is not the self-defined
// item); its code, -1 when there is none.
int PickOther(QComboBox* box)
{
    const QVariant current = box->currentData();
    for (int i = 0; i < box->count(); ++i)
    {
        const int code = box->itemData(i).toInt();
        if (box->itemData(i) != current && code >= 0)
        {
            box->setCurrentIndex(i);
            return code;
        }
    }
    return -1;
}

// The act runs a modal dialog: started later from the event loop.
void Later(std::function<void()> act)
{
    QTimer::singleShot(0, qApp, std::move(act));
}

void AddPictureSteps(CWalk& walk, const std::shared_ptr<Chosen>& chosen)
{
    walk.Add({"the control panel after the guide", [] { return ControlPanelShown(); },
              [] { OpenFromControlPanel(CStreamConfig::kPageType); }, "2-guide-finished", {}, {"Import succeed!"}});
    walk.Add({"the settings view on the group's first camera with its picture",
              [] { return ShownCamera().startsWith(kDvr) && PictureShows(kStartLevel); },
              [chosen] {
                  chosen->camera = ShownCamera();
                  QTest::keyClick(Settings()->Form().m_pSlider_Brightness, Qt::Key_Right);
              },
              "3-picture", {}, {"Import succeed!"}});
    walk.Add({"brightness raised", [] { return PictureShows(kStartLevel + 1); },
              [] { PostClick(Settings()->Form().btnQuality); }, "4-brightness-raised", {}, {}});
}

void AddQualitySteps(CWalk& walk, const std::shared_ptr<Chosen>& chosen)
{
    walk.Add({"the Quality page with the camera's resolutions",
              [] {
                  CStreamConfig* view = Settings();
                  return view->CurrentPage() == 2 && view->Form().m_pcomboBox_Mainstream->count() >= 2 &&
                         view->Form().m_pbtnQalitySave->isEnabled();
              },
              [chosen] {
                  chosen->resolution = PickOther(Settings()->Form().m_pcomboBox_Mainstream);
                  PostClick(Settings()->Form().m_pBtnAdvMainStreamCfg);
              },
              "5-quality", {}, {}});
    walk.Add({"the advanced compression dialog of the main stream",
              [] { return ActiveModal<AdvancedResolutionCfg>() != nullptr; },
              [chosen] {
                  AdvancedResolutionCfg* dialog = ActiveModal<AdvancedResolutionCfg>();
                  chosen->bitrate = PickOther(dialog->Form().m_pcomboBox_MaxBitrate);
                  PostClick(dialog->GetConfirmBtn());
              },
              "6-compression-dialog", {"AdvancedResolutionCfg"}, {}});
    walk.Add({"resolution and bitrate changed",
              [chosen] {
                  const NET_KX_COMPRESSION_INFO_V30& main = Settings()->CompressionWorkingCopy().struNormHighRecordPara;
                  return VisibleActiveModal() == nullptr && chosen->resolution >= 0 && chosen->bitrate >= 0 &&
                         main.dwVideoBitrate == static_cast<uint32_t>(chosen->bitrate);
              },
              [] { PostClick(Settings()->Form().m_pbtnQalitySave); }, "7-quality-changed", {"AdvancedResolutionCfg"}, {}});
    walk.Add({"the quality saved",
              [chosen] {
                  const NET_KX_COMPRESSION_INFO_V30& main = Settings()->CompressionDeviceCopy().struNormHighRecordPara;
                  return main.byResolution == chosen->resolution &&
                         main.dwVideoBitrate == static_cast<uint32_t>(chosen->bitrate);
              },
              [] { PostClick(Settings()->Form().btnShedule); }, "8-quality-saved", {}, {kSaved}});
}

void AddScheduleSteps(CWalk& walk, const std::shared_ptr<Chosen>& chosen)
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
              "9-schedule", {}, {kSaved}});
    walk.Add({"the schedule editor", [] { return ActiveModal<ScheduleWidget>() != nullptr; },
              [chosen] {
                  ScheduleWidget* editor = ActiveModal<ScheduleWidget>();
                  chosen->schedule = editor->Ui().pWorkDayFrame->GetText();
                  editor->Ui().pWorkDayFrame->RadioButton()->click();
                  PostClick(editor->GetConfirmBtn());
              },
              "10-schedule-editor", {"ScheduleWidget"}, {}});
    walk.Add({"the chosen template's name shown",
              [chosen] {
                  return VisibleActiveModal() == nullptr && !chosen->schedule.isEmpty() &&
                         Settings()->Form().m_pcomboBox_RecordSchedule->currentText() == chosen->schedule;
              },
              [] { PostClick(Settings()->Form().m_pBtnAdvanced); },
              "11-template-chosen", {"ScheduleWidget"}, {}});
    walk.Add({"the advanced recording dialog", [] { return ActiveModal<AdvancedRecordCfg>() != nullptr; },
              [chosen] {
                  AdvancedRecordCfg* dialog = ActiveModal<AdvancedRecordCfg>();
                  chosen->preRecord = PickOther(dialog->Form().m_pcomboBox_PreRecord);
                  PostClick(dialog->GetConfirmBtn());
              },
              "12-record-dialog", {"AdvancedRecordCfg"}, {}});
    walk.Add({"pre-record set",
              [chosen] {
                  return VisibleActiveModal() == nullptr && chosen->preRecord >= 0 &&
                         Settings()->RecordWorkingCopy().preRecordCode == static_cast<uint32_t>(chosen->preRecord);
              },
              [] { PostClick(Settings()->Form().m_pbtnScheduleSave); }, "13-record-changed", {"AdvancedRecordCfg"}, {}});
    walk.Add({"the schedule saved",
              [chosen] {
                  const NET_KX_RECORD_V30& record = Settings()->RecordDeviceCopy();
                  return record.recordEnabled == 1 && record.preRecordCode == static_cast<uint32_t>(chosen->preRecord);
              },
              [] { ChooseCamera(1); }, "14-schedule-saved", {}, {kSaved}});
}

void AddRoundTripSteps(CWalk& walk, const std::shared_ptr<Chosen>& chosen)
{
    walk.Add({"another camera shown",
              [chosen] { return !ShownCamera().isEmpty() && ShownCamera() != chosen->camera; },
              [] { ChooseCamera(0); }, "15-other-camera", {}, {kSaved}});
    walk.Add({"the first camera's schedule",
              [chosen] {
                  auto& form = Settings()->Form();
                  return ShownCamera() == chosen->camera && Settings()->CurrentPage() == 3 &&
                         form.m_pcheckBox_DVR->isChecked() &&
                         form.m_pcomboBox_RecordSchedule->currentText() == chosen->schedule &&
                         Settings()->RecordDeviceCopy().preRecordCode == static_cast<uint32_t>(chosen->preRecord);
              },
              [] { PostClick(Settings()->Form().btnQuality); }, "16-schedule-back", {}, {kSaved}});
    walk.Add({"the first camera's quality",
              [chosen] {
                  CStreamConfig* view = Settings();
                  return view->CurrentPage() == 2 &&
                         view->Form().m_pcomboBox_Mainstream->currentData().toInt() == chosen->resolution &&
                         view->CompressionDeviceCopy().struNormHighRecordPara.dwVideoBitrate ==
                             static_cast<uint32_t>(chosen->bitrate);
              },
              [] { PostClick(Settings()->Form().btnPicture); }, "17-quality-back", {}, {}});
    walk.Add({"the first camera's brightness",
              [] { return Settings()->CurrentPage() == 1 && PictureShows(kStartLevel + 1); },
              [] { QuitThroughTitleBar(); }, "18-picture-back", {}, {}});
    walk.Add({"the quit question", [] { return QuitQuestionShown(); }, [] { ConfirmQuit(); }, QString(),
              {"CBaseDialog"}, {}});
}

bool Build(CWalk& walk, CWalkClient& client, QString* error)
{
    if (!AddFirstStartSteps(walk, client, kDvr, kUser, kPassword, error))
    {
        return false;
    }
    auto chosen = std::make_shared<Chosen>();
    AddPictureSteps(walk, chosen);
    AddQualitySteps(walk, chosen);
    AddScheduleSteps(walk, chosen);
    AddRoundTripSteps(walk, chosen);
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
