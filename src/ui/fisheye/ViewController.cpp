/*
 * Turns a mode number into a grid of sub-views and then into running dewarped pictures. setCutMode
 * stops the old pictures, empties the grid and places the mode's views; the list it returns has
 * the order that setFishExpland needs to start each view with its correction type and stored PTZ
 * values. The PTZ records live in one static map keyed by view mode, camera and window, which is
 * filled from the settings file when empty and saved on destruction.
 */
#include "ViewController.h"

#include <QGridLayout>
#include <QLayoutItem>
#include <QSettings>

#include <memory>

#include "CutModeWidget.h"
#include "FishEyeAdapter.h"
#include "FishEyeControllerSoft.h"
#include "FishEyeSettings.h"
#include "PtzScanObject.h"
#include "ViewBorder.h"
#include "ViewWidget.h"

using namespace KestrelFishEye;

ViewController::ViewController(QWidget* container) : QObject(container)
{
    // Every number in this range has a mode entry, so the pointer needs no null check. The types
    // keep the order of the mode's views, which lets expandFishEye pair them by index.
    for (int mode = 0; mode < kModeCount; ++mode)
    {
        QVector<int> types;
        for (const ModeView& view : Mode(mode)->views)
        {
            types.append(view.correct);
        }
        m_correctTypeMap.insert(mode, types);
    }
    if (ptzData().isEmpty())
    {
        LoadPtzData();
    }
}

ViewController::~ViewController()
{
    WritePtzData();
}

QMap<QString, ViewController::PTZ_DATA>& ViewController::ptzData()
{
    static QMap<QString, PTZ_DATA> data;
    return data;
}

void ViewController::LoadPtzData()
{
    std::unique_ptr<QSettings> settings(getCofnigSetting());
    for (const QString& key : settings->allKeys())
    {
        // The fragment matches both the camera keys and the default keys.
        if (key.contains(QLatin1String("FISH_DATA")))
        {
            ptzData().insert(key, ParsePtzData(IniText(settings->value(key))));
        }
    }
}

void ViewController::WritePtzData()
{
    std::unique_ptr<QSettings> settings(getCofnigSetting());
    for (auto it = ptzData().cbegin(); it != ptzData().cend(); ++it)
    {
        // Keys of the file that are not in the map stay as they are.
        settings->setValue(it.key(), FormatPtzData(it.value()));
    }
}

void ViewController::setPTZData(int cameraId, const QString& windowKey, const PTZ_DATA& data)
{
    ptzData().insert(CameraPtzKey(ViewWidget::viewMode(), cameraId, windowKey), data);
}

bool ViewController::getPtzDataFromConfig(int cameraId, const QString& windowKey, PTZ_DATA& data)
{
    const QString key = CameraPtzKey(ViewWidget::viewMode(), cameraId, windowKey);
    auto found = ptzData().constFind(key);
    if (found != ptzData().cend())
    {
        data = found.value();
        return true;
    }
    found = ptzData().constFind(DefaultPtzKey(windowKey));
    if (found != ptzData().cend())
    {
        data = found.value();
        // The default is copied under the camera's own key, so later changes affect this camera
        // alone and the copy is saved with the rest.
        ptzData().insert(key, data);
        return true;
    }
    // The result is true here as well, so it does not tell a stored record from a zero one.
    data = PTZ_DATA{};
    return true;
}

ViewBorder* ViewController::getTargetWidget() const
{
    return qobject_cast<ViewBorder*>(parent());
}

void ViewController::clearBorder(QLayout* layout)
{
    if (layout == nullptr)
    {
        return;
    }
    // takeAt passes ownership of the item to the caller. Deleting the item leaves its widget
    // alive, so the sub-views can be placed again.
    while (QLayoutItem* item = layout->takeAt(0))
    {
        delete item;
    }
}

void ViewController::hideAllWidget(const QList<ViewWidget*>& views)
{
    for (ViewWidget* view : views)
    {
        view->hide();
        // Undoes the fixed size of a view that was floating; otherwise it could not grow to fill a
        // grid cell.
        view->setMinimumSize(0, 0);
        view->setMaximumSize(10000, 10000);
        view->setProperty("FLOAT", false);
        view->setProperty("isDisplay", false);
        view->dragObject()->StopPtzAutoScan();
        view->dragObject()->StopPtzDeviceScan();
    }
}

QList<ViewWidget*> ViewController::setCutMode(int mode, int port, bool relayoutOnly)
{
    if (!relayoutOnly)
    {
        ViewWidget::setMainPort(port);
        ViewWidget::stopAllView();
    }
    QList<ViewWidget*> result;
    ViewBorder* border = getTargetWidget();
    if (border == nullptr || border->getMainLayout() == nullptr)
    {
        return result;
    }
    QGridLayout* grid = border->getMainLayout();
    clearBorder(grid);
    if (!relayoutOnly)
    {
        // A relayout skips this because it would clear isDisplay, which the double-click handling
        // and startAllView read, and would stop running scans.
        hideAllWidget(border->getWidgetList());
    }
    border->setFloatView(nullptr);
    const ModeInfo* info = Mode(mode);
    if (info == nullptr)
    {
        return result;
    }
    for (const ModeView& v : info->views)
    {
        ViewWidget* view = border->getViewWidget(v.view);
        result.append(view);
        // The floating view stays out of the grid and hidden until handleFloat finds the pointer
        // over the centre.
        if (v.floating)
        {
            view->setFixedSize(kFloatSide, kFloatSide);
            view->lower();
            view->move(kFloatPos, kFloatPos);
            view->setFloat(true);
            border->setFloatView(view);
            view->hide();
            continue;
        }
        grid->addWidget(view, v.row, v.column, v.rowSpan, v.columnSpan);
    }
    for (const ModeView& v : info->views)
    {
        if (!v.floating)
        {
            border->getViewWidget(v.view)->show();
        }
    }
    return result;
}

void ViewController::setFishExpland(int mode, const QList<ViewWidget*>& views)
{
    if (mode < 0 || mode >= kModeCount)
    {
        return;
    }
    EXPLAND_FUNC::expandFishEye(mode, m_correctTypeMap, views);
}

namespace EXPLAND_FUNC {
bool expandFishEye(int mode, const ViewController::CorrectTypeMap& types, const QList<ViewWidget*>& views)
{
    const auto found = types.constFind(mode);
    // The loop below pairs types and views by index, so their counts must agree.
    if (found == types.cend() || found.value().size() != views.size())
    {
        return false;
    }
    // Fisheye handling on the main port is switched off and on again before any sub-view starts on
    // it.
    ViewWidget::FishModuleDisable();
    ViewWidget::FishModuleEnable();
    const int place = PlaceOfMode(mode);
    for (int i = 0; i < views.size(); ++i)
    {
        ViewWidget* view = views[i];
        const int type = found.value()[i];
        view->show();
        // Keys count from 1: the view at index 0 gets the mode's name followed by "__1".
        const QString key = WindowKey(mode, i + 1);
        ViewController::PTZ_DATA data;
        ViewController::getPtzDataFromConfig(ViewWidget::cameraID(), key, data);
        // These properties outlive the call: the mouse handlers, initPtzData and startAllView read
        // them later.
        view->setProperty("KEY_DATA", key);
        view->setProperty("FECCORRECTTYPE", type);
        view->setProperty("CUT_MODE", mode);
        view->setProperty("WIN_ID", i);
        view->setProperty("isDisplay", true);
        Kestrel::CFishEyeControllerSoft* controller = view->getFishController();
        if (type == kCorrectPtz || type == kCorrect180)
        {
            view->startFishEye(type, place);
            controller->SetPTZPosition(data.ptzX, data.ptzY);
            controller->SetPTZZoom(data.ptzZoom);
            SetOffset(controller, data.wideScanOffset);
        }
        else if (type == kCorrectWhole || type == kCorrect360)
        {
            if (view->property("FLOAT").toBool())
            {
                // The floating view starts with its display off; handleFloat switches it on when
                // the view appears.
                controller->setDisplaySwitch(false);
                view->hide();
            }
            else
            {
                controller->setProperty(Kestrel::CFishEyeControllerSoft::kFloatHide, QStringLiteral("show"));
            }
            view->startFishEye(type, place);
            // Whole and 360-degree pictures start from zero, whatever the stored record says.
            controller->SetPTZPosition(0, 0);
            controller->SetPTZZoom(0);
            SetOffset(controller, 0);
        }
    }
    // The outline setting is looked up for the mode's first view alone; a missing entry counts as
    // 0.
    const int showMode = CutModeWidget::m_allConfigMap.value(QStringLiteral("DRAG_SHAP/") + WindowKey(mode, 1)).toInt();
    if (!views.isEmpty())
    {
        ViewWidget* first = views.front();
        SetShowMode(first->getFishController(), ViewWidget::mainPort(), showMode);
        first->setProperty("FECSHOWMODE", showMode);
        first->setProperty("FECSHOWMODE_DO", true);
        first->startExpandGraphics();
    }
    return true;
}
}  // namespace EXPLAND_FUNC
