/*
 * Builds the walk steps that change a camera's main stream resolution and bitrate, save them and
 * check them again later. Each step pairs a condition with an action that leads to the next step's
 * condition. What the actions pick is kept in a shared Chosen, which later conditions compare with
 * the view's controls and with the Quality page's working and device copies. The camera has to be
 * noted by the first step before the step that waits for another camera can tell them apart.
 */
#include "CameraSettingsSteps.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include "AdvancedResolutionCfg.h"
#include "GroupComboBox.h"
#include "GroupModel.h"
#include "ModelManager.h"
#include "Singleton.h"
#include "Slider.h"
#include "StreamConfig.h"
#include "StreamPreviewWnd.h"
#include "VideoSurface.h"

namespace KestrelE2E::CameraSettings {
// The cast also gives null when the page found is of another type.
CStreamConfig* Settings()
{
    return dynamic_cast<CStreamConfig*>(Page(CStreamConfig::kPageType));
}

CGroupModel* Groups()
{
    return qobject_cast<CGroupModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
}

// Empty also while the view is hidden or has no stream, so a condition can call this at any time
// without checking the view first.
QString ShownCamera()
{
    CStreamConfig* view = Settings();
    if (view == nullptr || !view->isVisible() || view->CurrentStream().IsEmpty())
    {
        return QString();
    }
    return QString::fromStdString(view->CurrentStream()->GetName());
}

// The first index is the group's row in the group model, the second the camera's row inside that
// group. The view must exist already, as it is not checked here.
void ChooseCamera(const QString& group, int row)
{
    Settings()->Form().m_pGroupStreamCmb->SetCurrentIndex(RowNamed(Groups(), group).row(), row);
}

// Both the slider and the page's own colour value must match, so a slider moved without the page's
// data following does not pass.
bool PictureShows(int brightness)
{
    CStreamConfig* view = Settings();
    return view != nullptr && view->PreviewWnd()->IsPreviewing() &&
           view->Form().m_pSlider_Brightness->value() == brightness &&
           view->PicturePage().PictureColor().nBrightness == brightness;
}

// With items 5, -1, 7 and 5 current, index 0 is skipped as the current one and index 1 as
// negative; index 2 is selected and 7 returned.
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

// With qApp as context the act runs in the application's thread, and is dropped if the application
// object is gone first.
void Later(std::function<void()> act)
{
    QTimer::singleShot(0, qApp, std::move(act));
}

void AddFirstCameraStep(CWalk& walk, const std::shared_ptr<Chosen>& chosen, const QString& group, const QString& shot,
                        const QStringList& notices, std::function<void()> then)
{
    walk.Add({"the settings view on the group's first camera with its picture",
              [group] {
                  // The shown camera's name is expected to begin with the group's name.
                  // PictureShows is tested first and covers a null view, so the preview window can
                  // be reached after it.
                  return ShownCamera().startsWith(group) && PictureShows(kStartLevel) &&
                         Settings()->PreviewWnd()->VideoSurface()->CurrentPicture() != nullptr;
              },
              [chosen, then = std::move(then)] {
                  // Noted before `then` runs, because `then` may switch the view to another
                  // camera.
                  chosen->camera = ShownCamera();
                  then();
              },
              shot,
              {},
              notices});
}

void AddQualitySteps(CWalk& walk, const std::shared_ptr<Chosen>& chosen, const ShotName& shot,
                     std::function<void()> then)
{
    walk.Add({"the Quality page with the camera's resolutions",
              [] {
                  CStreamConfig* view = Settings();
                  // Two entries at least, since PickOther needs one besides the current item.
                  return view->CurrentPage() == 2 && view->Form().m_pcomboBox_Mainstream->count() >= 2 &&
                         view->Form().m_pbtnQalitySave->isEnabled();
              },
              [chosen] {
                  chosen->resolution = PickOther(Settings()->Form().m_pcomboBox_Mainstream);
                  PostClick(Settings()->Form().m_pBtnAdvMainStreamCfg);
              },
              shot(QStringLiteral("quality")),
              {},
              {}});
    walk.Add({"the advanced compression dialog of the main stream",
              [] { return ActiveModal<AdvancedResolutionCfg>() != nullptr; },
              [chosen] {
                  AdvancedResolutionCfg* dialog = ActiveModal<AdvancedResolutionCfg>();
                  chosen->bitrate = PickOther(dialog->Form().m_pcomboBox_MaxBitrate);
                  PostClick(dialog->GetConfirmBtn());
              },
              shot(QStringLiteral("compression-dialog")),
              {"AdvancedResolutionCfg"},
              {}});
    walk.Add({"resolution and bitrate changed",
              [chosen] {
                  const NET_KX_COMPRESSION_INFO_V30& main =
                      Settings()->QualityPage().CompressionWorkingCopy().struNormHighRecordPara;
                  // A failed pick left -1 in Chosen. Testing for that here stops the walk before
                  // the save, and before -1 is cast to the unsigned 4294967295.
                  return VisibleActiveModal() == nullptr && chosen->resolution >= 0 && chosen->bitrate >= 0 &&
                         main.dwVideoBitrate == static_cast<uint32_t>(chosen->bitrate);
              },
              [] { PostClick(Settings()->Form().m_pbtnQalitySave); },
              shot(QStringLiteral("quality-changed")),
              {"AdvancedResolutionCfg"},
              {}});
    walk.Add({"the quality saved",
              [chosen] {
                  // The device copy is compared here, not the working copy of the step before,
                  // which held the new bitrate before anything was saved.
                  const NET_KX_COMPRESSION_INFO_V30& main =
                      Settings()->QualityPage().CompressionDeviceCopy().struNormHighRecordPara;
                  return main.byResolution == chosen->resolution &&
                         main.dwVideoBitrate == static_cast<uint32_t>(chosen->bitrate);
              },
              std::move(then),
              shot(QStringLiteral("quality-saved")),
              {},
              {kSaved}});
}

void AddOtherCameraStep(CWalk& walk, const std::shared_ptr<Chosen>& chosen, const QString& group, int row,
                        const QString& shot, const QStringList& notices)
{
    walk.Add({"another camera shown",
              [chosen] { return !ShownCamera().isEmpty() && ShownCamera() != chosen->camera; },
              [group, row] { ChooseCamera(group, row); },
              shot,
              {},
              notices});
}

// The resolution is read from the combo box, the bitrate from the device copy, as the bitrate's
// own box belongs to the advanced dialog.
bool QualityShows(const Chosen& chosen)
{
    CStreamConfig* view = Settings();
    return view != nullptr && view->CurrentPage() == 2 &&
           view->Form().m_pcomboBox_Mainstream->currentData().toInt() == chosen.resolution &&
           view->QualityPage().CompressionDeviceCopy().struNormHighRecordPara.dwVideoBitrate ==
               static_cast<uint32_t>(chosen.bitrate);
}
}  // namespace KestrelE2E::CameraSettings
