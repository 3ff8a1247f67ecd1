/*
 * Runs the fisheye panel: it chooses the mounting and the view mode, has the view controller lay
 * out the views, and edits the camera's presets and patrol paths. initCurrentValueFromConfig comes
 * first, as it sets the port, login and channel and loads the camera's lists. Mode clicks pass
 * through setCheckedBtn, which settles m_placeType and m_cutMode, before the views are laid out.
 * Presets and patrol points live as raw records in the list rows, numbered from 0, while the
 * camera counts from 1; m_patrolMap mirrors its paths. Movement goes to the PtzScanObject of the
 * view given by setViewWidget.
 */
#include "CutModeWidget.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>
#include <cstring>

#include "BusinessInterfaceMgr.h"
#include "EditPatrolDlg.h"
#include "Error.h"
#include "FishEyeControllerSoft.h"
#include "FishEyeRules.h"
#include "FishEyeSettings.h"
#include "FilterView.h"
#include "FittedCaption.h"
#include "KXNetSDK.h"
#include "LogService.h"
#include "PtzScanObject.h"
#include "Singleton.h"
#include "ViewController.h"
#include "ViewWidget.h"
#include "ui_CutModeWidget.h"

using namespace KestrelFishEye;

// One copy for all panels. initCurrentValueFromConfig fills it only while it is empty, so settings
// changed later do not show up here.
QMap<QString, QString> CutModeWidget::m_allConfigMap;

namespace {
constexpr unsigned int kGetFisheyeRecord = 3211;
constexpr unsigned int kSetFisheyeRecord = 3212;

const char* const kFoldUp = ":/images/Fish/FoldUp.png";
const char* const kFoldDown = ":/images/Fish/FoldDown.png";
const char* const kStartViewing = ":/images/MainView/ButtonIcon/StartViewingLight.png";
const char* const kStopViewing = ":/images/MainView/ButtonIcon/StopViewingLight.png";

// The instance can be null, so callers test it before they show a notice.
CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// The pictures (plain, switched on) of each mode button, in mode order.
const char* const kModePictures[kModeCount][2] = {
    {":/images/Fish/FishEye.png", ":/images/Fish/FishEyeselect.png"},
    {":/images/Fish/180Panorama.png", ":/images/Fish/180select.png"},
    {":/images/Fish/360Panorama.png", ":/images/Fish/360select.png"},
    {":/images/Fish/360PTZ.png", ":/images/Fish/360PTZselect.png"},
    {":/images/Fish/3603PTZ.png", ":/images/Fish/3603PTZselect.png"},
    {":/images/Fish/3606PTZ.png", ":/images/Fish/3606PTZselect.png"},
    {":/images/Fish/3608PTZ.png", ":/images/Fish/3608PTZselect.png"},
    {":/images/Fish/2PTZ.png", ":/images/Fish/2PTZselect.png"},
    {":/images/Fish/4PTZ.png", ":/images/Fish/4PTZselect.png"},
    {":/images/Fish/FishEye3PTZ.png", ":/images/Fish/FishEye3PTZselect.png"},
    {":/images/Fish/FishEye8ptz.png", ":/images/Fish/FishEye8ptzselect.png"},
    {":/images/Fish/FishEye.png", ":/images/Fish/FishEyeselect.png"},
    {":/images/Fish/WellPanorama.png", ":/images/Fish/WellPanoramaselect.png"},
    {":/images/Fish/Panorama3ptz.png", ":/images/Fish/Panorama3ptzselect.png"},
    {":/images/Fish/WellPanorama8PTZ.png", ":/images/Fish/WellPanorama8PTZselect.png"},
    {":/images/Fish/4PTZ.png", ":/images/Fish/4PTZselect.png"},
    {":/images/Fish/FishEye3PTZ.png", ":/images/Fish/FishEye3PTZselect.png"},
    {":/images/Fish/FishEye8ptz.png", ":/images/Fish/FishEye8ptzselect.png"},
    {":/images/Fish/FishEye.png", ":/images/Fish/FishEyeselect.png"},
    {":/images/Fish/180Panorama.png", ":/images/Fish/180select.png"},
    {":/images/Fish/360Panorama.png", ":/images/Fish/360select.png"},
    {":/images/Fish/360PTZ.png", ":/images/Fish/360PTZselect.png"},
    {":/images/Fish/3603PTZ.png", ":/images/Fish/3603PTZselect.png"},
    {":/images/Fish/3606PTZ.png", ":/images/Fish/3606PTZselect.png"},
    {":/images/Fish/3608PTZ.png", ":/images/Fish/3608PTZselect.png"},
    {":/images/Fish/4PTZ.png", ":/images/Fish/4PTZselect.png"},
    {":/images/Fish/FishEye3PTZ.png", ":/images/Fish/FishEye3PTZselect.png"},
    {":/images/Fish/FishEye8ptz.png", ":/images/Fish/FishEye8ptzselect.png"},
};

// The same two pictures are set for all four icon modes, so Qt does not make a greyed picture of
// its own for a disabled button. On and Off follow the button's checked state.
QIcon TwoStateIcon(const QString& off, const QString& on)
{
    QIcon icon;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled})
    {
        icon.addFile(off, QSize(), mode, QIcon::Off);
        icon.addFile(on, QSize(), mode, QIcon::On);
    }
    return icon;
}

using PreviewLogical::FishEyeCruisePtInfo;
using PreviewLogical::FishEyePresetInfo;
using Points = std::vector<FishEyeCruisePtInfo>;

// The rows of both lists carry these structs as plain bytes, written and read back with sizeof. A
// changed field layout has to be checked against everything that exchanges these bytes.
static_assert(sizeof(FishEyePresetInfo) == 16, "a preset row keeps 16 bytes");
static_assert(sizeof(FishEyeCruisePtInfo) == 20, "a patrol point row keeps 20 bytes");

// Bounds two things: the path numbers that ReloadPaths accepts, 1 to 32, and the points that
// AddPatrolPath lets into one path.
constexpr int kPoints = 32;
// The speed given to added and edited points, as the panel has no input for it.
constexpr unsigned char kPointSpeed = 30;

// The camera numbers presets from 1.
FishEyePresetInfo ToCamera(FishEyePresetInfo preset)
{
    ++preset.presetNo;
    return preset;
}

// The reverse of ToCamera: camera preset 1 becomes 0 here. Both work on a copy, so the caller's
// record keeps its number. Everything read from the camera passes through here and everything sent
// passes through ToCamera; leaving one out shifts presets by one.
FishEyePresetInfo FromCamera(FishEyePresetInfo preset)
{
    --preset.presetNo;
    return preset;
}

// Copies the row's bytes straight over the struct, so the list must hold that type: PresetView
// rows are presets, PatrolView rows are whole points. The struct is to be used only when the
// result is true.
bool ReadPreset(const FilterView* list, int row, FishEyePresetInfo* preset)
{
    return list->model()->getData(row, reinterpret_cast<char*>(preset), sizeof(*preset));
}

bool ReadPoint(const FilterView* list, int row, FishEyeCruisePtInfo* point)
{
    return list->model()->getData(row, reinterpret_cast<char*>(point), sizeof(*point));
}

// Walks from the back and prepends, which leaves the buttons in layout order. Spacers and nested
// layouts have no widget, and the cast turns them into null, so they are skipped.
QList<QAbstractButton*> LayoutButtons(const QLayout* layout)
{
    QList<QAbstractButton*> buttons;
    for (int i = layout->count() - 1; i >= 0; --i)
    {
        if (auto* button = qobject_cast<QAbstractButton*>(layout->itemAt(i)->widget()))
        {
            buttons.prepend(button);
        }
    }
    return buttons;
}
}  // namespace

CutModeWidget::CutModeWidget(QWidget* parent)
    : QWidget(parent),
      m_pPtzCtrlStream(new PreviewLogical::CFishEyePTZCtrlStream),
      ui(new KestrelUiForMac::Ui_CutModeWidget)
{
    ui->setupUi(this);
    // The "mode" property tells the shared click handlers what was clicked. Its meaning depends on
    // the button: a mounting here, the block to fold on the two fold buttons, and a view mode on
    // the buttons served by initButtonProperty.
    ui->cell->setProperty("mode", kPlaceCeiling);
    ui->wall->setProperty("mode", kPlaceWall);
    ui->table->setProperty("mode", kPlaceFloor);
    ui->explandMode->setProperty("mode", 0);
    ui->explandPTZ->setProperty("mode", 1);
    for (int place : {kPlaceCeiling, kPlaceWall, kPlaceFloor})
    {
        const PlaceInfo& info = Place(place);
        QWidget* page = ui->funcWidget->widget(info.page);
        page->setProperty("mode", info.firstMode);
    }
    ui->gcellP->setProperty("mode", 0);
    ui->gwallP->setProperty("mode", 11);
    ui->gtableP->setProperty("mode", 18);
    ui->funcWidget->setCurrentIndex(0);
    for (QToolButton* fold : {ui->explandMode, ui->explandPTZ})
    {
        fold->setIcon(QIcon(QString::fromLatin1(kFoldUp)));
        fold->setIconSize(QSize(22, 22));
    }
    ui->spaceLabel->hide();
    initButtonGroup(ui->gcellP, true);
    initButtonGroup(ui->gwallP, true);
    initButtonGroup(ui->gtableP, true);
    initButtonGroup(ui->lMode, false);
    initButtonProperty();
    SetBtnTip();
    SetBtnIcons();
    for (QToolButton* fold : {ui->explandMode, ui->explandPTZ})
    {
        connect(fold, &QToolButton::clicked, this, [this, fold] { onModeWidgetExpland(fold); });
    }
    connect(ui->btnPtzAutoScan, &QToolButton::clicked, this, &CutModeWidget::onAutoScan);
    connect(ui->m_pSliderSpeed, &QSlider::valueChanged, this, &CutModeWidget::onSliderMoved);
    initFishPtzControl();
    // Both lists use the same slot, which finds out through sender() which of them was
    // double-clicked.
    connect(ui->PresetView, &FilterView::signalRowDBClick, this, qOverload<int>(&CutModeWidget::onCallPreset));
    connect(ui->PatrolView, &FilterView::signalRowDBClick, this, qOverload<int>(&CutModeWidget::onCallPreset));
    connect(ui->PtzPresetGo, &QToolButton::clicked, this, qOverload<>(&CutModeWidget::onCallPreset));
    connect(ui->addPtzPoint, &QToolButton::clicked, this, &CutModeWidget::OnSignalSetPreset);
    connect(ui->PresetView, &FilterView::signalIconlick, this, &CutModeWidget::onRemovePreset);
    connect(ui->PresetView->model(), &FilterModel::signalDataChanged, this,
            &CutModeWidget::onUpdatePresetToCurComboBox);
    // The call button calls the preset the number box names: it is offered while that preset is
    // set, and a row chosen in the list below puts its number in the box.
    connect(ui->ptzPointBox, &QComboBox::currentIndexChanged, this, &CutModeWidget::UpdatePresetCall);
    connect(ui->PresetView->model(), &FilterModel::signalDataChanged, this, &CutModeWidget::UpdatePresetCall);
    connect(ui->PresetView, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        FishEyePresetInfo preset;
        if (ReadPreset(ui->PresetView, index.row(), &preset))
        {
            // The box holds its presets in number order, so the preset number is also the index to
            // select.
            ui->ptzPointBox->setCurrentIndex(static_cast<int>(preset.presetNo));
        }
    });
    connect(ui->ptzCurBox, &QComboBox::currentIndexChanged, this, &CutModeWidget::onPtzCurBoxIndexChange);
    connect(ui->addPtzPointCur, &QToolButton::clicked, this, &CutModeWidget::AddPatrolPath);
    connect(ui->PatrolView, &FilterView::signalIconlick, this, &CutModeWidget::onRemovePresetFromCur);
    connect(ui->editPtzPointCur, &QToolButton::clicked, this, &CutModeWidget::onEditPtzPointCur);
    connect(ui->PatrolView->model(), &FilterModel::signalDataChanged, this, &CutModeWidget::onPresetPtzCurUpdate);
    connect(ui->PtzCurGo, &QToolButton::clicked, this, &CutModeWidget::onPtzCurScan);
    // No preset is listed yet, so the call button starts disabled.
    UpdatePresetCall();
    setProperty("AutoScanDeviceCur", false);
    setProperty("play", false);
}

CutModeWidget::~CutModeWidget()
{
    delete ui;
}

// Each layout gets an exclusive group of its own, so checking a mode on one mounting's page leaves
// the checked mode of the other pages alone. The handlers hang on clicked, which setChecked does
// not emit; code can therefore mark a button without starting a new layout. A null or empty layout
// gets no group.
void CutModeWidget::initButtonGroup(QLayout* layout, bool modeButtons)
{
    if (layout == nullptr)
    {
        return;
    }
    const QList<QAbstractButton*> buttons = LayoutButtons(layout);
    if (buttons.isEmpty())
    {
        return;
    }
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QAbstractButton* button : buttons)
    {
        group->addButton(button);
        button->setCheckable(true);
        if (modeButtons)
        {
            connect(button, &QAbstractButton::clicked, this, [this, button] { onCutChanged(button); });
        }
        else
        {
            connect(button, &QAbstractButton::clicked, this, [this, button] { onModeChanged(button); });
        }
    }
}

void CutModeWidget::initButtonProperty()
{
    for (int mode = 0; mode < kModeCount; ++mode)
    {
        // Buttons are matched by object name, so the names in the form must equal ModeName. A mode
        // without a button is skipped, here as well as for the tips and icons.
        if (auto* button = findChild<QToolButton*>(ModeName(mode)))
        {
            button->setProperty("mode", mode);
        }
    }
}

void CutModeWidget::SetBtnTip()
{
    ui->cell->setToolTip(tr("Ceiling"));
    ui->wall->setToolTip(tr("Wall"));
    ui->table->setToolTip(tr("Table"));
    for (int mode = 0; mode < kModeCount; ++mode)
    {
        if (auto* button = findChild<QToolButton*>(ModeName(mode)))
        {
            button->setToolTip(tr(Mode(mode)->tip));
        }
    }
    ui->ZoomUp->setToolTip(tr("Zoom In (+)"));
    ui->ZoomDown->setToolTip(tr("Zoom Out (-)"));
    ui->PtzPresetGo->setToolTip(tr("Call Presets"));
    ui->addPtzPoint->setToolTip(tr("Set Preset Position"));
    ui->PtzCurGo->setToolTip(tr("Call/Stop Patrol"));
    ui->editPtzPointCur->setToolTip(tr("Edit Patrol"));
    ui->addPtzPointCur->setToolTip(tr("Add Presets"));
}

void CutModeWidget::SetBtnIcons()
{
    ui->cell->setIcon(
        TwoStateIcon(QStringLiteral(":/images/Fish/Ceiling.png"), QStringLiteral(":/images/Fish/Ceilingselect.png")));
    ui->wall->setIcon(
        TwoStateIcon(QStringLiteral(":/images/Fish/Well.png"), QStringLiteral(":/images/Fish/Wellselect.png")));
    ui->table->setIcon(
        TwoStateIcon(QStringLiteral(":/images/Fish/Table.png"), QStringLiteral(":/images/Fish/Tableselect.png")));
    for (int mode = 0; mode < kModeCount; ++mode)
    {
        if (auto* button = findChild<QToolButton*>(ModeName(mode)))
        {
            button->setIcon(
                TwoStateIcon(QString::fromLatin1(kModePictures[mode][0]), QString::fromLatin1(kModePictures[mode][1])));
        }
    }
    const QString ptz = QStringLiteral(":/images/MainView/PTZ/");
    ui->btnPtzAutoScanUp->setIcon(QIcon(ptz + QStringLiteral("PTZ_Up.png")));
    ui->btnPtzAutoScanLeft->setIcon(QIcon(ptz + QStringLiteral("Ptz_Left.png")));
    ui->btnPtzAutoScan->setIcon(QIcon(ptz + QStringLiteral("middle.png")));
    ui->btnPtzAutoScanRight->setIcon(QIcon(ptz + QStringLiteral("Ptz_Right.png")));
    ui->btnPtzAutoScanDown->setIcon(QIcon(ptz + QStringLiteral("Ptz_Down.png")));
    ui->ZoomUp->setIcon(QIcon(ptz + QStringLiteral("add.png")));
    ui->toolButton_7->setIcon(QIcon(ptz + QStringLiteral("focus_distance.png")));
    ui->ZoomDown->setIcon(QIcon(ptz + QStringLiteral("subtract.png")));
    ui->PtzPresetGo->setIcon(QIcon(QString::fromLatin1(kStartViewing)));
    ui->PtzCurGo->setIcon(QIcon(QString::fromLatin1(kStartViewing)));
    ui->addPtzPoint->setIcon(QIcon(QStringLiteral(":/images/Fish/Edit.png")));
    ui->editPtzPointCur->setIcon(QIcon(QStringLiteral(":/images/Fish/Edit.png")));
    ui->addPtzPointCur->setIcon(QIcon(QStringLiteral(":/images/Fish/Add.png")));
}

void CutModeWidget::initFishPtzControl()
{
    // The item index doubles as the preset number counted from 0: "Preset 5" sits at index 4 and
    // is stored as 4. Sorting the box or leaving out items would make the set and call buttons act
    // on the wrong preset.
    for (int i = 0; i < 256; ++i)
    {
        ui->ptzPointBox->addItem(tr("Preset ") + QString::number(i + 1), i);
    }
    // The index serves as the key into m_patrolMap in the same way, so "Patrol 3" is key 2 and
    // path 3 on the camera.
    for (int i = 0; i < 32; ++i)
    {
        ui->ptzCurBox->addItem(tr("Patrol ") + QString::number(i + 1), i);
    }
    // The panel is 201 px wide: a box whose text does not fit there shows it whole as its tool tip.
    qKestrel::KeepComboTextShown(ui->ptzPointBox);
    qKestrel::KeepComboTextShown(ui->ptzCurBox);
}

void CutModeWidget::getCurrentMode(int& place, int& mode) const
{
    place = m_placeType;
    mode = m_cutMode;
}

// Asks the source by method name, so it must offer an invokable HasCameraRight(int) that returns
// bool. The direct call is needed to have the answer on return. A missing source or a failed call
// counts as no right.
bool CutModeWidget::HasRight(int right) const
{
    bool allowed = false;
    if (m_pSource.isNull() || !QMetaObject::invokeMethod(m_pSource.data(), "HasCameraRight", Qt::DirectConnection,
                                                         Q_RETURN_ARG(bool, allowed), Q_ARG(int, right)))
    {
        return false;
    }
    return allowed;
}

void CutModeWidget::Notice(const QString& text)
{
    if (Facade() != nullptr)
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(text, this);
    }
}

void CutModeWidget::SdkNotice(const QString& action)
{
    // Call this straight after the SDK call that failed, since another SDK call in between may
    // replace the last error.
    const uint64_t error = Kestrel::CErrorMgr::CreateErrorCode(Kestrel::ERROR_MODULE_PREVIEW,
                                                               Kestrel::ERROR_SOURCE_NETSDK, NET_KX_GetLastError());
    if (Facade() != nullptr)
    {
        // The 64-bit code is passed as two 32-bit halves, the upper first: 0x0000000500000007 goes
        // out as 5 and 7.
        Facade()->ShowLastErrorInfo(static_cast<unsigned>(error >> 32), static_cast<unsigned>(error & 0xFFFFFFFFu),
                                    tr("Fisheye"), action, this);
    }
}

// The buffer must hold kFisheyeRecordSize bytes; it is zeroed first. The channel comes from
// ViewWidget's shared state, so ViewWidget::setChannel has to run before the first read.
bool CutModeWidget::ReadRecord(int loginId, unsigned char* record)
{
    std::memset(record, 0, kFisheyeRecordSize);
    uint32_t returned = 0;
    return NET_KX_GetDVRConfig(loginId, kGetFisheyeRecord, ViewWidget::channel(), record, kFisheyeRecordSize,
                               &returned) != 0;
}

int CutModeWidget::getFishEyeCfg(int loginId)
{
    unsigned char record[kFisheyeRecordSize];
    if (!ReadRecord(loginId, record))
    {
        // A camera that does not answer is treated as mounted on the ceiling, so the panel still
        // opens with a valid place.
        return kPlaceCeiling;
    }
    return PlaceOfMountingCode(record[kMountingCodeOffset]);
}

void CutModeWidget::setCameraFishEyeMode(int loginId, int place)
{
    // Without the camera configuration right the panel only dewarps; the camera keeps its record.
    if (!HasRight(kCameraConfigRight))
    {
        setProperty("FECPLACETYPE", place);
        return;
    }
    // The record is read, changed in the mounting byte and written back whole, so the camera's
    // other fisheye parameters survive.
    unsigned char record[kFisheyeRecordSize];
    if (!ReadRecord(loginId, record))
    {
        // A zeroed record would overwrite the camera's other fisheye parameters.
        SdkNotice(tr("reading the mounting failed."));
        setProperty("FECPLACETYPE", place);
        return;
    }
    const int code = MountingCode(place);
    if (record[kMountingCodeOffset] == code)
    {
        // The camera already has this mounting, so nothing is written. That is the usual case when
        // only the view mode changes, because setCheckedBtn comes through here then as well.
        return;
    }
    record[kMountingCodeOffset] = static_cast<unsigned char>(code);
    // The record starts with its own size in four bytes. memcpy puts it there without assuming
    // that the byte buffer is aligned for an integer.
    const uint32_t size = kFisheyeRecordSize;
    std::memcpy(record, &size, sizeof(size));
    WriteLog(LOG_DBG, __FILE__, __LINE__, "setCameraFishEyeMode start setting %d", place);
    if (NET_KX_SetDVRConfig(loginId, kSetFisheyeRecord, ViewWidget::channel(), record, kFisheyeRecordSize) == 0)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "setCameraFishEyeMode setting fail %u", NET_KX_GetLastError());
        SdkNotice(tr("setting the mounting failed."));
    }
    // The place is taken over even when the camera refused it, so the panel follows the user's
    // choice.
    setProperty("FECPLACETYPE", place);
}

// A negative mode means that the mounting changes and the view mode last used there comes back.
// Example: onModeChanged passes the wall place and -1; the wall's remembered mode is read, its
// page is opened, ModeInPlace settles the final mode, and that mode's button is checked. With a
// mode of 0 or more the page and the buttons stay as they are, since the user has just clicked
// one. Asking for the present place and mode does nothing.
void CutModeWidget::setCheckedBtn(int place, int mode)
{
    if (place == m_placeType && mode == m_cutMode)
    {
        return;
    }
    setCameraFishEyeMode(m_nLoginID, place);
    const PlaceInfo& info = Place(place);
    // The key joins view mode, channel and mounting, so each combination remembers its own mode.
    const QString history = HistoryKey(ViewWidget::viewMode(), m_nChannelID, info.place);
    const bool mountingChange = mode < 0;
    if (mountingChange)
    {
        // A property that was never set reads as 0, which ModeInPlace then fits to the mounting.
        mode = property(history.toUtf8().constData()).toInt();
        ui->funcWidget->setCurrentIndex(info.page);
    }
    mode = ModeInPlace(info.place, mode);
    setProperty(history.toUtf8().constData(), mode);
    m_cutMode = mode;
    m_placeType = info.place;
    if (mountingChange)
    {
        auto* button = findChild<QToolButton*>(ModeName(m_cutMode));
        if (button != nullptr && !button->isChecked())
        {
            button->setChecked(true);
        }
    }
}

// The two calls belong together: setCutMode returns the views that setFishExpland then needs.
// Without a view controller nothing is laid out, and the chosen mode is only remembered.
void CutModeWidget::LayOut()
{
    if (m_pViewController == nullptr)
    {
        return;
    }
    const QList<ViewWidget*> views = m_pViewController->setCutMode(m_cutMode, m_nPort, false);
    m_pViewController->setFishExpland(m_cutMode, views);
}

void CutModeWidget::onModeChanged(QAbstractButton* button)
{
    if (button == nullptr)
    {
        return;
    }
    const int place = button->property("mode").toInt();
    // In an exclusive group the checked button can be clicked again; this keeps such a click from
    // laying out the views anew.
    if (property("FECPLACETYPE").toInt() == place)
    {
        return;
    }
    setCheckedBtn(place, -1);
    // Sent before the controller test, so listeners learn of the change even when no view
    // controller is set.
    emit signalCutChanged(m_placeType, m_cutMode);
    if (m_pViewController == nullptr)
    {
        return;
    }
    LayOut();
    setProperty("play", true);
    ViewWidget::setSelected(-1);
}

void CutModeWidget::onCutChanged(QAbstractButton* button)
{
    if (button == nullptr)
    {
        return;
    }
    setCheckedBtn(m_placeType, button->property("mode").toInt());
    emit signalCutChanged(m_placeType, m_cutMode);
    if (m_pViewController == nullptr)
    {
        return;
    }
    const QList<ViewWidget*> views = m_pViewController->setCutMode(m_cutMode, m_nPort, false);
    m_pViewController->setFishExpland(m_cutMode, views);
    // The layout has changed, so the scan and patrol buttons return to their start state. The flag
    // must go with the icon, or the next click on the patrol button would be taken as a stop.
    ui->btnPtzAutoScan->setChecked(false);
    ui->PtzCurGo->setIcon(QIcon(QString::fromLatin1(kStartViewing)));
    setProperty("AutoScanDeviceCur", false);
    for (ViewWidget* view : views)
    {
        view->repaint();
        view->update();
    }
    setProperty("play", true);
    ViewWidget::setSelected(-1);
}

// Shows or hides the block that belongs to the fold button. isVisibleTo is used because isVisible
// is false for everything while the panel itself is hidden. The "btn" property holds the folded
// state; it is unset at first and reads as false, so the first click folds the block and gives the
// button the kFoldDown picture.
void CutModeWidget::onModeWidgetExpland(QAbstractButton* fold)
{
    if (fold == nullptr)
    {
        return;
    }
    QWidget* block = fold->property("mode").toInt() == 0 ? static_cast<QWidget*>(ui->funcWidget) : ui->PTZ_Widget;
    block->setVisible(!block->isVisibleTo(this));
    const bool folded = !fold->property("btn").toBool();
    fold->setProperty("btn", folded);
    ui->spaceLabel->setVisible(ui->explandPTZ->property("btn").toBool());
    fold->setIcon(QIcon(QString::fromLatin1(folded ? kFoldDown : kFoldUp)));
}

// The view becomes the target of all PTZ actions, and null is accepted. The controls are refreshed
// only when the view has a scan object; otherwise they keep their last state.
void CutModeWidget::setViewWidget(ViewWidget* view)
{
    m_pViewWidget = view;
    if (view != nullptr && view->dragObject() != nullptr)
    {
        syncViewWidgetInfo(view->property("FECCORRECTTYPE").toInt() != kCorrectPtz);
    }
}

void CutModeWidget::syncViewWidgetInfo(bool notPtz)
{
    PtzScanObject* scan = m_pViewWidget != nullptr ? m_pViewWidget->dragObject() : nullptr;
    // Setting the slider would otherwise reach onSliderMoved, which would write the shown value,
    // such as the reset to 1, into the view's scan object as its speed.
    const QSignalBlocker sliderBlock(ui->m_pSliderSpeed);
    const QSignalBlocker scanBlock(ui->btnPtzAutoScan);
    if (notPtz || scan == nullptr)
    {
        ui->m_pSliderSpeed->setValue(1);
        ui->btnPtzAutoScan->setChecked(false);
        ui->PtzCurGo->setIcon(QIcon(QString::fromLatin1(kStartViewing)));
        ui->PtzCurGo->setEnabled(false);
        return;
    }
    ui->m_pSliderSpeed->setValue(int(scan->property("AutoScanPtzSpeed").toDouble()));
    ui->btnPtzAutoScan->setChecked(scan->property("AutoScanPtz").toBool());
    ui->PtzCurGo->setIcon(
        QIcon(QString::fromLatin1(scan->property("DeviceScanPtz").toBool() ? kStopViewing : kStartViewing)));
    ui->PtzCurGo->setEnabled(true);
}

void CutModeWidget::onAutoScan()
{
    PtzScanObject* scan = m_pViewWidget != nullptr ? m_pViewWidget->dragObject() : nullptr;
    if (scan == nullptr)
    {
        return;
    }
    // The clicked signal comes after the button has toggled, so isChecked already gives the wanted
    // state.
    if (ui->btnPtzAutoScan->isChecked())
    {
        scan->StartPtzAutoScan();
    }
    else
    {
        scan->StopPtzAutoScan();
    }
}

void CutModeWidget::onSliderMoved(int value)
{
    PtzScanObject* scan = m_pViewWidget != nullptr ? m_pViewWidget->dragObject() : nullptr;
    if (scan != nullptr)
    {
        // The speed is kept on the view's scan object, so each view has its own and
        // syncViewWidgetInfo can put it back on the slider.
        scan->setProperty("AutoScanPtzSpeed", value);
    }
}

void CutModeWidget::playBackUi()
{
    ui->mountWidget->hide();
    ui->CutFrame->hide();
    ui->PTZWidget->hide();
    ui->spaceLabel->show();
}

// Must run before the panel is used, and its order matters. The channel has to be set before
// getFishEyeCfg, because ReadRecord takes it from ViewWidget, and SetStream has to precede
// initPtzCameraInfo, which loads presets and paths through that stream. The views are laid out
// last, once place and mode are settled.
void CutModeWidget::initCurrentValueFromConfig(int port, int loginId, unsigned int channelId, unsigned int channelNo)
{
    std::unique_ptr<QSettings> settings(getCofnigSetting());
    m_nPort = port;
    m_nLoginID = loginId;
    m_nChannelID = channelId;
    ViewWidget::setCameraID(static_cast<int>(channelId));
    ViewWidget::setChannel(static_cast<int>(channelNo));
    const int mounting = getFishEyeCfg(loginId);
    setProperty("FECPLACETYPE", mounting);
    m_pPtzCtrlStream->SetStream(loginId, channelNo);
    initPtzCameraInfo();
    if (m_allConfigMap.isEmpty())
    {
        for (const QString& key : settings->allKeys())
        {
            m_allConfigMap.insert(key, IniText(settings->value(key)));
        }
    }
    const PlaceInfo& info = Place(mounting);
    for (QToolButton* button : {ui->cell, ui->wall, ui->table})
    {
        if (button->property("mode").toInt() == info.place)
        {
            // Checks the button without a clicked signal, so onModeChanged does not run and
            // nothing is written to the camera during start-up.
            button->setChecked(true);
        }
    }
    ui->funcWidget->setCurrentIndex(info.page);
    m_placeType = info.place;
    const QString viewMode = ViewWidget::viewMode();
    const int stored = settings->value(HistoryKey(viewMode, channelId, info.place), 0).toInt();
    // The stored mode may be absent or belong to another mounting, so it passes through
    // ModeInPlace before use.
    m_cutMode = ModeInPlace(info.place, stored);
    if (auto* button = findChild<QToolButton*>(ModeName(m_cutMode)))
    {
        button->setChecked(true);
    }
    // The remembered modes of all three mountings move into properties. setCheckedBtn reads and
    // updates them there, and saveCurrentValueFromConfig writes them back, so switching the
    // mounting needs no access to the settings.
    for (int place : {kPlaceCeiling, kPlaceWall, kPlaceFloor})
    {
        const QString key = HistoryKey(viewMode, channelId, place);
        setProperty(key.toUtf8().constData(), settings->value(key, 0).toInt());
    }
    settings.reset();
    if (m_pViewController != nullptr)
    {
        LayOut();
        setProperty("play", true);
    }
}

void CutModeWidget::saveCurrentValueFromConfig()
{
    std::unique_ptr<QSettings> settings(getCofnigSetting());
    settings->setValue(QStringLiteral("FISH/FECPLACETYPE"), m_placeType);
    settings->setValue(QStringLiteral("FISH/FISH_EYE_MODE"), m_cutMode);
    for (int place : {kPlaceCeiling, kPlaceWall, kPlaceFloor})
    {
        // The key is built from the present view mode and channel, so save before either changes.
        // A property that is not set under that key is written as 0.
        const QString key = HistoryKey(ViewWidget::viewMode(), m_nChannelID, place);
        settings->setValue(key, property(key.toUtf8().constData()).toInt());
    }
}

// ---- The camera's fisheye presets and patrol paths --------------------------------------------
void CutModeWidget::initPtzCameraInfo()
{
    FilterModel* presets = ui->PresetView->model();
    presets->removeRows(0, presets->rowCount());
    ui->PatrolView->model()->removeRows(0, ui->PatrolView->model()->rowCount());
    std::vector<FishEyePresetInfo> list;
    m_pPtzCtrlStream->GetAllPresets(list);
    ui->ptzPointToCurBox->clear();
    for (const FishEyePresetInfo& camera : list)
    {
        // Rows hold the number counted from 0 and the label adds 1 again: camera preset 5 is
        // stored as 4 and reads "Preset 5". AddPatrolPath and onEditPresetFromCur find a preset by
        // this very label, so its wording has to be the same everywhere.
        const FishEyePresetInfo preset = FromCamera(camera);
        presets->addCheckedInfo(tr("Preset ") + QString::number(preset.presetNo + 1),
                                reinterpret_cast<const char*>(&preset), sizeof(preset));
    }
    onUpdatePresetToCurComboBox();
    UpdatePresetCall();
    initPatrol();
}

// Replaces the copy of the paths with what the camera reports. If the camera cannot be read, the
// result is false and the old copy stays; the caller decides what becomes of it. Paths without
// points still get an entry.
bool CutModeWidget::ReloadPaths()
{
    std::vector<PreviewLogical::FishEyeCruisePathInfo> paths;
    if (!m_pPtzCtrlStream->GetAllCruisePaths(paths))
    {
        return false;
    }
    m_patrolMap.clear();
    for (const PreviewLogical::FishEyeCruisePathInfo& path : paths)
    {
        // Numbers outside 1 to 32 have no item in the patrol box and are skipped. Path 3 goes
        // under key 2.
        if (path.pathNo < 1 || path.pathNo > kPoints)
        {
            continue;
        }
        Points& points = m_patrolMap[unsigned(path.pathNo - 1)];
        for (FishEyeCruisePtInfo point : path.points)
        {
            point.preset = FromCamera(point.preset);
            points.push_back(point);
        }
    }
    return true;
}

void CutModeWidget::initPatrol()
{
    if (!ReloadPaths())
    {
        // After a failed read the old paths may belong to another camera, so they are not kept.
        m_patrolMap.clear();
    }
    if (m_patrolMap.isEmpty())
    {
        return;
    }
    const int first = int(m_patrolMap.firstKey());
    {
        // Changing the index would already call onPtzCurBoxIndexChange, but not when the index
        // stays the same. Blocking the signal and calling it below fills the list exactly once in
        // both cases.
        const QSignalBlocker block(ui->ptzCurBox);
        ui->ptzCurBox->setCurrentIndex(first);
    }
    onPtzCurBoxIndexChange(first);
}

void CutModeWidget::onPtzCurBoxIndexChange(int path)
{
    FilterModel* model = ui->PatrolView->model();
    // The rows go first, so a path without an entry, or the index -1 of an empty selection, leaves
    // an empty list.
    model->removeRows(0, model->rowCount());
    const auto it = m_patrolMap.constFind(unsigned(path));
    if (path < 0 || it == m_patrolMap.constEnd())
    {
        return;
    }
    for (const FishEyeCruisePtInfo& point : *it)
    {
        model->addCheckedInfo(tr("Preset %1 : %2s").arg(point.preset.presetNo + 1).arg(point.dwell),
                              reinterpret_cast<const char*>(&point), sizeof(point));
    }
}

// Offers the presets of the list above for use in a patrol. The findData test keeps a number from
// appearing twice. The item data is the number counted from 0, while the text counts from 1.
void CutModeWidget::onUpdatePresetToCurComboBox()
{
    const QSignalBlocker block(ui->ptzPointToCurBox);
    ui->ptzPointToCurBox->clear();
    for (int row = 0; row < ui->PresetView->model()->rowCount(); ++row)
    {
        FishEyePresetInfo preset;
        if (ReadPreset(ui->PresetView, row, &preset) && ui->ptzPointToCurBox->findData(preset.presetNo) < 0)
        {
            ui->ptzPointToCurBox->addItem(tr("Preset ") + QString::number(preset.presetNo + 1), preset.presetNo);
        }
    }
}

// Moves the selected view to the preset of a row. A patrol row carries its own copy of the preset,
// so it is called from there without a look at the preset list. Without a scan object, or for
// another list or an unreadable row, nothing happens.
void CutModeWidget::CallRow(FilterView* list, int row)
{
    PtzScanObject* scan = m_pViewWidget != nullptr ? m_pViewWidget->dragObject() : nullptr;
    if (scan == nullptr)
    {
        return;
    }
    FishEyePresetInfo preset;
    if (list == ui->PresetView)
    {
        if (!ReadPreset(list, row, &preset))
        {
            return;
        }
    }
    else if (list == ui->PatrolView)
    {
        FishEyeCruisePtInfo point;
        if (!ReadPoint(list, row, &point))
        {
            return;
        }
        preset = point.preset;
    }
    else
    {
        return;
    }
    scan->CallPreset(preset);
}

void CutModeWidget::onCallPreset(int row)
{
    // Called directly instead of through a signal there is no sender; the cast then gives null,
    // and CallRow ignores it.
    CallRow(qobject_cast<FilterView*>(sender()), row);
}

void CutModeWidget::onCallPreset()
{
    const int row = PresetRowOf(ui->ptzPointBox->currentIndex());
    if (sender() != ui->PtzPresetGo || row < 0)
    {
        return;
    }
    CallRow(ui->PresetView, row);
}

// Rows need not be in number order, since AddPTZPreset appends new presets at the end, so the row
// is searched for by its stored number. The result is -1 when that preset is not set.
int CutModeWidget::PresetRowOf(int number) const
{
    for (int row = 0; row < ui->PresetView->model()->rowCount(); ++row)
    {
        FishEyePresetInfo preset;
        if (ReadPreset(ui->PresetView, row, &preset) && static_cast<int>(preset.presetNo) == number)
        {
            return row;
        }
    }
    return -1;
}

void CutModeWidget::UpdatePresetCall()
{
    ui->PtzPresetGo->setEnabled(PresetRowOf(ui->ptzPointBox->currentIndex()) >= 0);
}

void CutModeWidget::OnSignalSetPreset()
{
    // Only a view in PTZ correction has a position and zoom that can be stored as a preset.
    if (m_pViewWidget == nullptr || m_pViewWidget->dragObject() == nullptr ||
        m_pViewWidget->property("FECCORRECTTYPE").toInt() != kCorrectPtz)
    {
        return;
    }
    Kestrel::CFishEyeControllerSoft* controller = m_pViewWidget->getFishController();
    float zoom = 0;
    FishEyePresetInfo preset;
    if (controller == nullptr || !controller->GetPTZZoom(zoom) ||
        !controller->GetPTZPosition(preset.pos.fX, preset.pos.fY))
    {
        return;
    }
    preset.presetNo = ui->ptzPointBox->currentIndex();
    // The zoom is kept in thousandsths as an integer, so 2.5 becomes 2500; digits beyond the third
    // decimal are cut off.
    preset.zoom = static_cast<uint16_t>(zoom * 1000.0f);
    AddPTZPreset(preset);
}

bool CutModeWidget::AddPTZPreset(const FishEyePresetInfo& preset)
{
    if (m_pViewWidget == nullptr || m_pViewWidget->dragObject() == nullptr || !HasRight(kPtzRight))
    {
        return false;
    }
    // The camera comes first. The list changes only after it has accepted the preset, so a failure
    // leaves the rows matching the camera.
    if (!m_pPtzCtrlStream->AddPreset(ToCamera(preset)))
    {
        SdkNotice(tr("setting the preset failed."));
        return false;
    }
    FilterModel* model = ui->PresetView->model();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        FishEyePresetInfo stored;
        if (ReadPreset(ui->PresetView, row, &stored) && stored.presetNo == preset.presetNo)
        {
            // A number that is already listed is overwritten in its row, which keeps one row per
            // preset for PresetRowOf to find.
            model->setCheckedInfo(row, reinterpret_cast<const char*>(&preset), sizeof(preset));
            return true;
        }
    }
    model->addCheckedInfo(tr("Preset ") + QString::number(preset.presetNo + 1), reinterpret_cast<const char*>(&preset),
                          sizeof(preset));
    return true;
}

void CutModeWidget::onRemovePreset(int row)
{
    FishEyePresetInfo preset;
    if (!ReadPreset(ui->PresetView, row, &preset) || !HasRight(kPtzRight))
    {
        return;
    }
    if (!m_pPtzCtrlStream->RemovePreset(ToCamera(preset)))
    {
        SdkNotice(tr("removing the preset failed."));
        return;
    }
    ui->PresetView->model()->removeCheckedInfo(ui->PresetView->model()->item(row, 0)->text());
    UpdatePresetCall();
    // The paths are read from the camera again, as the copy here may still name the removed
    // preset.
    initPatrol();
    onUpdatePresetToCurComboBox();
    // initPatrol returns early when no path is left, without touching the rows; this call clears
    // them in that case.
    onPtzCurBoxIndexChange(ui->ptzCurBox->currentIndex());
}

// Writes one point in three calls: the preset first, so that the point exists, then its dwell time
// and speed. The first failure ends the chain, so false can also mean a point that is only partly
// written. Path 0 and index 0 become path 1 and point 1 on the camera.
bool CutModeWidget::WritePoint(unsigned int path, unsigned int index, const FishEyeCruisePtInfo& point,
                               unsigned char speed)
{
    return m_pPtzCtrlStream->AddPresetToCruise(path + 1, index + 1, ToCamera(point.preset)) &&
           m_pPtzCtrlStream->SetCruisePtDwell(path + 1, index + 1, point.dwell) &&
           m_pPtzCtrlStream->SetCruisePtSpeed(path + 1, index + 1, speed);
}

bool CutModeWidget::AddPatrolToCurDevice(unsigned int path, unsigned int index, const FishEyeCruisePtInfo& point)
{
    return WritePoint(path, index, point, point.speed);
}

void CutModeWidget::AddPatrolPath()
{
    const int path = ui->ptzCurBox->currentIndex();
    if (ui->ptzCurBox->count() == 0 || path < 0 || path >= kPoints)
    {
        return;
    }
    // The new point goes behind the last row, so the list must show the whole path. With 31 rows
    // the index is 31 and the camera gets point 32; with 32 rows the path is full.
    const int rows = ui->PatrolView->model()->rowCount();
    if (rows >= kPoints)
    {
        if (Facade() != nullptr)
        {
            Facade()->ShowInfoAtRightBottomANDAddEvent(
                QCoreApplication::translate("CBusinessInterfaceMgr",
                                            "The total patrol path number has already achieved maximum."),
                this);
        }
        return;
    }
    if (ui->ptzPointToCurBox->count() == 0)
    {
        return;
    }
    const int number = ui->ptzPointToCurBox->currentData().toInt();
    FishEyeCruisePtInfo point;
    // The box knows only the number. The list row supplies the whole preset with its position and
    // zoom, which the camera needs for the point.
    if (!ui->PresetView->model()->getData(tr("Preset ") + QString::number(number + 1),
                                          reinterpret_cast<char*>(&point.preset), sizeof(point.preset)))
    {
        return;
    }
    point.dwell = static_cast<uint8_t>(ui->timeEdit->value());
    point.speed = kPointSpeed;
    // The right is tested first, so a user without it sends nothing. The copy and the list grow
    // only after the camera took the point.
    if (!HasRight(kPtzRight) || !AddPatrolToCurDevice(unsigned(path), unsigned(rows), point))
    {
        return;
    }
    m_patrolMap[unsigned(path)].push_back(point);
    ui->PatrolView->model()->addCheckedInfo(tr("Preset %1 : %2s").arg(point.preset.presetNo + 1).arg(point.dwell),
                                            reinterpret_cast<const char*>(&point), sizeof(point));
}

// Changes a path from one point onward by removing the camera's tail and writing the wanted one.
// Example: deleting index 2 of five points removes camera points 5, 4 and 3, then writes the
// former points 4 and 5 as 3 and 4. A speed of 0 keeps each point's own speed; another value is
// given to every rewritten point. On success the caller updates m_patrolMap; on failure it has
// already been reloaded here.
bool CutModeWidget::RewriteTail(unsigned int path, unsigned int index, const Points& old, const Points& wanted,
                                unsigned char speed)
{
    size_t kept = old.size();  // the camera's points from here on are removed
    // Removing from the end leaves the numbers of the remaining points unchanged. kept counts the
    // points still on the camera and is also the number of the last one, so a refusal shows how
    // far the removal came.
    while (kept > index && m_pPtzCtrlStream->RemovePresetFromCurisePt(path + 1, unsigned(kept)))
    {
        --kept;
    }
    bool done = kept == index;
    // Writing starts only when the whole tail is gone, and stops at the first point that fails.
    for (size_t k = index; done && k < wanted.size(); ++k)
    {
        done = WritePoint(path, unsigned(k), wanted[k], speed != 0 ? speed : wanted[k].speed);
    }
    if (done)
    {
        return true;
    }
    // Half-way: the old points go back where the camera takes them, and the copy follows the camera.
    for (size_t k = kept > index ? kept : index; k < old.size(); ++k)
    {
        // The result is not tested, because ReloadPaths reads back what the camera really holds.
        // If removal stopped with four of five points left, only the fifth is written again.
        WritePoint(path, unsigned(k), old[k], old[k].speed);
    }
    ReloadPaths();
    onPtzCurBoxIndexChange(int(path));
    Notice(tr("The patrol path could not be changed completely; it shows what the camera holds now."));
    return false;
}

bool CutModeWidget::RemovePatrolPath(unsigned int index, unsigned int path, bool whole)
{
    Q_UNUSED(whole);
    // A path that is not in the map gives an empty list, so the range test below refuses any
    // index.
    const Points old = m_patrolMap.value(path);
    if (index >= old.size())
    {
        return false;
    }
    Points wanted = old;
    wanted.erase(wanted.begin() + index);
    if (!RewriteTail(path, index, old, wanted, 0))
    {
        return false;
    }
    // Taken over only after the camera has the new tail, so the next change starts from the points
    // it holds.
    m_patrolMap[path] = wanted;
    return true;
}

void CutModeWidget::onRemovePresetFromCur(int row)
{
    FishEyeCruisePtInfo point;
    if (!ReadPoint(ui->PatrolView, row, &point) || !HasRight(kPtzRight))
    {
        return;
    }
    // The row leaves only when the camera removed the point; a running patrol keeps its points.
    if (RemovePatrolPath(unsigned(row), unsigned(ui->ptzCurBox->currentIndex()), false))
    {
        ui->PatrolView->model()->removeRow(row);
    }
}

// Replaces one point by rewriting the path from that point on, as RewriteTail does it; the number
// of points stays the same.
bool CutModeWidget::EditPatrolToCurDevice(unsigned int path, unsigned int index, const FishEyeCruisePtInfo& point)
{
    const Points old = m_patrolMap.value(path);
    if (index >= old.size())
    {
        return false;
    }
    Points wanted = old;
    wanted[index] = point;
    if (!RewriteTail(path, index, old, wanted, kPointSpeed))
    {
        return false;
    }
    m_patrolMap[path] = wanted;
    return true;
}

void CutModeWidget::onEditPtzPointCur()
{
    const QModelIndex current = ui->PatrolView->currentIndex();
    if (!current.isValid() || ui->ptzPointToCurBox->count() == 0)
    {
        return;
    }
    EditPatrolDlg dialog(this);
    const QPoint anchor = ui->editPtzPointCur->mapToGlobal(QPoint(ui->editPtzPointCur->width(), 0));
    // Places the dialog at the button's right edge, centred on its top edge: with the anchor at y
    // 400 and a height of 120, it starts at 340.
    dialog.move(anchor.x(), anchor.y() - dialog.height() / 2);
    for (int i = 0; i < ui->ptzPointToCurBox->count(); ++i)
    {
        dialog.getComboBox()->addItem(ui->ptzPointToCurBox->itemText(i), ui->ptzPointToCurBox->itemData(i));
    }
    FishEyeCruisePtInfo point;
    if (!ReadPoint(ui->PatrolView, current.row(), &point))
    {
        return;
    }
    dialog.getSpinBox()->setValue(point.dwell);
    // A preset that is no longer offered gives -1 from findData, and the first entry is selected
    // instead.
    dialog.getComboBox()->setCurrentIndex(std::max(0, dialog.getComboBox()->findData(point.preset.presetNo)));
    if (dialog.exec() == QDialog::Accepted)
    {
        onEditPresetFromCur(dialog.indexValue(), dialog.dwell());
    }
}

void CutModeWidget::onEditPresetFromCur(int preset, int dwell)
{
    // The row is taken before initPatrol rebuilds the list, which removes the current row.
    const int row = ui->PatrolView->currentIndex().row();
    FishEyeCruisePtInfo point;
    if (!ui->PresetView->model()->getData(tr("Preset ") + QString::number(preset + 1),
                                          reinterpret_cast<char*>(&point.preset), sizeof(point.preset)))
    {
        return;
    }
    point.dwell = static_cast<uint8_t>(dwell);
    point.speed = kPointSpeed;
    if (row >= 0 && HasRight(kPtzRight))
    {
        EditPatrolToCurDevice(unsigned(ui->ptzCurBox->currentIndex()), unsigned(row), point);
    }
    // Runs whether or not the change was made, so the list ends up showing the camera's paths and
    // not the user's input.
    initPatrol();
    onPtzCurBoxIndexChange(ui->ptzCurBox->currentIndex());
}

// Reads the rows and not m_patrolMap, so a patrol runs the points on display, in their order. Rows
// that cannot be read are left out.
std::vector<FishEyeCruisePtInfo> CutModeWidget::getCurPtzInfoFromUi() const
{
    Points points;
    for (int row = 0; row < ui->PatrolView->model()->rowCount(); ++row)
    {
        FishEyeCruisePtInfo point;
        if (ReadPoint(ui->PatrolView, row, &point))
        {
            points.push_back(point);
        }
    }
    return points;
}

// Hands a changed list to the view that last started a patrol. onPtzCurBoxIndexChange empties the
// list before it fills it again; the row test keeps that empty state from reaching the scan
// object.
void CutModeWidget::onPresetPtzCurUpdate()
{
    if (m_pScanViewWidget.isNull() || m_pScanViewWidget->dragObject() == nullptr ||
        ui->PatrolView->model()->rowCount() == 0)
    {
        return;
    }
    m_pScanViewWidget->dragObject()->setDeviceCurPtz(getCurPtzInfoFromUi());
}

void CutModeWidget::onPtzCurScan()
{
    const QIcon start(QString::fromLatin1(kStartViewing));
    // The flag decides between stop and start. A stop goes to m_pScanViewWidget, the view the
    // patrol was started in, because the user may have selected another view since.
    if (property("AutoScanDeviceCur").toBool())
    {
        if (!m_pScanViewWidget.isNull() && m_pScanViewWidget->dragObject() != nullptr)
        {
            m_pScanViewWidget->dragObject()->StopPtzDeviceScan();
        }
        ui->PtzCurGo->setIcon(start);
        setProperty("AutoScanDeviceCur", false);
        return;
    }
    if (m_pViewWidget == nullptr)
    {
        if (Facade() != nullptr)
        {
            Facade()->ShowInformationAtScreenRightBottom(tr("Patrol failed, please choose a PTZ window first."), this,
                                                         false);
        }
        return;
    }
    PtzScanObject* scan = m_pViewWidget->dragObject();
    if (scan == nullptr || m_pViewWidget->property("FECCORRECTTYPE").toInt() != kCorrectPtz)
    {
        return;
    }
    const Points points = getCurPtzInfoFromUi();
    if (points.empty())
    {
        return;
    }
    // Remembered for the later stop and for list changes during the patrol.
    m_pScanViewWidget = m_pViewWidget;
    // The points have to be in place before the scan starts.
    scan->setDeviceCurPtz(points);
    scan->StartPtzDeviceScanScan();
    ui->PtzCurGo->setIcon(QIcon(QString::fromLatin1(kStopViewing)));
    setProperty("AutoScanDeviceCur", true);
}
