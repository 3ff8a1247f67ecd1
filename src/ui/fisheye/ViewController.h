#pragma once
// Lays a fisheye expansion mode out in the sub-view container and starts its dewarped pictures,
// and keeps the process-wide virtual PTZ records of the sub-views (loaded from default.ini by the
// first controller, written back by each one that is destroyed).
//
// Threads: GUI thread only.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

#include "FishEyeRules.h"

class QLayout;
class ViewBorder;
class ViewWidget;

class ViewController : public QObject
{
    Q_OBJECT

public:
    using PTZ_DATA = KestrelFishEye::PtzData;
    using CorrectTypeMap = QMap<int, QVector<int>>;

    // The parent is the sub-view container.
    explicit ViewController(QWidget* container);
    ~ViewController() override;

    // Mode, main player port, relayout only (keeps the pictures, the port and the other views).
    QList<ViewWidget*> setCutMode(int mode, int port, bool relayoutOnly);
    void setFishExpland(int mode, const QList<ViewWidget*>& views);
    ViewBorder* getTargetWidget() const;
    const CorrectTypeMap& correctTypeMap() const { return m_correctTypeMap; }

    static void clearBorder(QLayout* layout);
    static void hideAllWidget(const QList<ViewWidget*>& views);
    static int getFECPLACETYPE(int mode) { return KestrelFishEye::PlaceOfMode(mode); }
    static QString getFECPLACETYPEString(int mode) { return KestrelFishEye::ModeName(mode); }

    static void setPTZData(int cameraId, const QString& windowKey, const PTZ_DATA& data);
    // A camera without its own record takes the default under its key; neither gives zeros.
    static bool getPtzDataFromConfig(int cameraId, const QString& windowKey, PTZ_DATA& data);
    static QMap<QString, PTZ_DATA>& ptzData();

private:
    static void LoadPtzData();
    static void WritePtzData();

    CorrectTypeMap m_correctTypeMap;
};

namespace EXPLAND_FUNC {
// Applies a mode to its sub-views; false when the list does not fit the mode.
bool expandFishEye(int mode, const ViewController::CorrectTypeMap& types, const QList<ViewWidget*>& views);
}  // namespace EXPLAND_FUNC
