#pragma once
// The camera settings view as a new user goes through it: the view, its camera choice, and the
// steps of its Quality page (another main resolution and bitrate saved to the device and read back
// after another camera).

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "WalkDriver.h"
#include "WalkShots.h"

class CGroupModel;
class CStreamConfig;
class QComboBox;

namespace KestrelE2E::CameraSettings {
// The notice of a saved page.
inline const QString kSaved = QStringLiteral("Save successful.*");
// The emulator's picture level 128 on the view's sliders.
constexpr int kStartLevel = 6;

// What a walk chose, to find it again after the camera round trip.
struct Chosen
{
    QString camera;
    int resolution = -1;
    int bitrate = -1;
    int preRecord = -1;
    QString schedule;
};

// The camera settings view; null before it is made.
CStreamConfig* Settings();
CGroupModel* Groups();
// The name of the camera the visible view shows; empty when none.
QString ShownCamera();
// Chooses the camera of that row of the named group in the view's camera combo box.
void ChooseCamera(const QString& group, int row);
// The picture sliders show the camera: its preview plays and filled them.
bool PictureShows(int brightness);
// Makes current the first item whose code differs from the current one (and is not the
// self-defined item); its code, -1 when there is none.
int PickOther(QComboBox* box);
// The act runs a modal dialog: started later from the event loop.
void Later(std::function<void()> act);

// The view on the group's first camera with the emulator's picture values and its live picture: the
// camera noted, then `then`.
void AddFirstCameraStep(CWalk& walk, const std::shared_ptr<Chosen>& chosen, const QString& group, const QString& shot,
                        const QStringList& notices, std::function<void()> then);
// From a step that clicked Quality: another main resolution, in Advanced another bitrate, saved and
// the device's copy holding them; then `then`.
void AddQualitySteps(CWalk& walk, const std::shared_ptr<Chosen>& chosen, const ShotName& shot,
                     std::function<void()> then);
// From a step that chose another camera of the group: it shows, then the noted camera is chosen
// again (row of the group).
void AddOtherCameraStep(CWalk& walk, const std::shared_ptr<Chosen>& chosen, const QString& group, int row,
                        const QString& shot, const QStringList& notices);
// The Quality page shows the chosen resolution and the device's bitrate.
bool QualityShows(const Chosen& chosen);
}  // namespace KestrelE2E::CameraSettings
