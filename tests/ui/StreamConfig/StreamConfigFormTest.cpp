// The camera settings form as set up on a frame: every control with its class, page and first
// state, the stack of pages, the form's own connections, the tab chain, fixed sizes, and the
// pages drawn at 1024 x 768 with no cut text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QFormLayout>
#include <QSlider>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CutTextCheck.h"
#include "KestrelStyle.h"
#include "ScreenTest.h"
#include "StreamConfigCutTexts.h"
#include "UiTestHelpers.h"
#include "ui_CStreamConfig.h"
#include "ui_StreamCfgCopyDlg.h"

namespace {
// The state a control has from its own flags right after setupUi, whatever its parents do to it. A
// control on a page that is not current still counts as kOn.
enum EState
{
    kOn,      // enabled and not hidden
    kOff,     // disabled by the form
    kHidden,  // hidden by the form
};

// One row of the table that the first test walks. The name is the key: it is looked up in the
// whole frame and must be found exactly once.
struct CControl
{
    const char* name;
    const char* cls;
    // PageOf returns an empty string for a widget outside the stack, which is why the frame's own
    // controls have "" here. A page names itself.
    const char* page;  // the page holding it; empty: the frame outside the pages
    EState state;
    // Null and "" mean different things: null skips the caption check, while "" demands a caption
    // that is empty, as on the info labels.
    const char* text;  // the caption; null: not a captioned control
};

// Every control of the form, frame first, then the pages in stack order.
const CControl kControls[] = {
    // frame
    {"frameRight", "QFrame", "", kOn, nullptr},
    {"stackedWidget", "QStackedWidget", "", kOn, nullptr},
    // pagePicture
    {"pagePicture", "QWidget", "pagePicture", kOn, nullptr},
    {"m_pPictureSettingsInfoLabel", "QLabel", "pagePicture", kOn, ""},
    {"m_pVideoEffectModeLabel", "QLabel", "pagePicture", kOn, "Mode:"},
    {"m_pVideoEffectModeCmb", "CComboBox", "pagePicture", kOn, nullptr},
    {"m_pBrightnessLabel", "QLabel", "pagePicture", kOn, "Brightness:"},
    {"btnBrightDecrease", "QToolButton", "pagePicture", kOff, ""},
    {"m_pSlider_Brightness", "CSlider", "pagePicture", kOn, nullptr},
    {"btnBrightEnlarge", "QToolButton", "pagePicture", kOff, ""},
    {"m_pContrastLabel", "QLabel", "pagePicture", kOn, "Contrast:"},
    {"btnContrastDecrease", "QToolButton", "pagePicture", kOff, ""},
    {"m_pSlider_Contrast", "CSlider", "pagePicture", kOn, nullptr},
    {"btnContrastEnlarge", "QToolButton", "pagePicture", kOff, ""},
    {"m_pSaturationLabel", "QLabel", "pagePicture", kOn, "Saturation:"},
    {"btnSaturationDecrease", "QToolButton", "pagePicture", kOn, ""},
    {"m_pSlider_Saturation", "CSlider", "pagePicture", kOn, nullptr},
    {"btnSaturationEnlarge", "QToolButton", "pagePicture", kOff, ""},
    {"m_pHueLabel", "QLabel", "pagePicture", kOn, "Hue:"},
    {"btnHueDecrease", "QToolButton", "pagePicture", kOff, ""},
    {"m_pSlider_Hue", "CSlider", "pagePicture", kOn, nullptr},
    {"btnHueEnlarge", "QToolButton", "pagePicture", kOff, ""},
    {"m_pSharpnessLabel", "QLabel", "pagePicture", kOn, "Sharpness:"},
    {"m_pbtnSharpnessDecrease", "QToolButton", "pagePicture", kOff, ""},
    {"m_pSlider_Sharpness", "CSlider", "pagePicture", kOn, nullptr},
    {"m_pbtnSharpnessEnlarge", "QToolButton", "pagePicture", kOff, ""},
    {"m_pNoiseLabel", "QLabel", "pagePicture", kOn, "Noise Reduction:"},
    {"m_pbtnNoiseDecrease", "QToolButton", "pagePicture", kOff, ""},
    {"m_pSlider_Noisa", "CSlider", "pagePicture", kOn, nullptr},
    {"m_pbtnNoiseEnlarge", "QToolButton", "pagePicture", kOff, ""},
    {"m_pbtnPictureDefault", "CPushButton", "pagePicture", kOn, "Default"},
    {"frame_10", "QFrame", "pagePicture", kOn, nullptr},
    // pageQuality
    {"pageQuality", "QWidget", "pageQuality", kOn, nullptr},
    {"m_pQualityInfoLabel", "QLabel", "pageQuality", kOn, ""},
    {"m_plabelCamInfo_3", "QLabel", "pageQuality", kOn, "Video elements:"},
    {"frame_13", "QFrame", "pageQuality", kOn, nullptr},
    {"m_plabelCamInfo", "QLabel", "pageQuality", kOn, "Camera Information:"},
    {"m_labelCameraInfo", "QLabel", "pageQuality", kOn, ""},
    {"m_plabelInterfaceType", "QLabel", "pageQuality", kOn, "Interface Type:"},
    {"m_pcomboBox_InterfaceType", "CComboBox", "pageQuality", kOn, nullptr},
    {"label_10", "QLabel", "pageQuality", kOn, "Main Image Quality:"},
    {"m_pRankBtnMain", "CRankButton", "pageQuality", kOn, nullptr},
    {"label_9", "QLabel", "pageQuality", kOn, "Main Stream(Normal):"},
    {"m_pcomboBox_Mainstream", "CComboBox", "pageQuality", kOn, nullptr},
    {"m_pBtnAdvMainStreamCfg", "CPushButton", "pageQuality", kOn, "Advanced"},
    {"label_14", "QLabel", "pageQuality", kOn, "File Size Per Day:"},
    {"m_label_Mainstream", "QLabel", "pageQuality", kOn, ""},
    {"label_12", "QLabel", "pageQuality", kOn, "Sub Image Quality:"},
    {"m_pRankBtnSub", "CRankButton", "pageQuality", kOn, nullptr},
    {"label_8", "QLabel", "pageQuality", kOn, "Sub Stream:"},
    {"m_pcomboBox_Substream", "CComboBox", "pageQuality", kOn, nullptr},
    {"m_pBtnAdvSubStreamCfg", "CPushButton", "pageQuality", kOn, "Advanced"},
    {"label_13", "QLabel", "pageQuality", kOn, "File Size Per Day:"},
    {"m_label_Substream", "QLabel", "pageQuality", kOn, ""},
    {"m_pEventCheckBox", "QCheckBox", "pageQuality", kOn, "Enable event param"},
    {"label_17", "QLabel", "pageQuality", kOff, "Event Image Quality:"},
    {"m_pRankBtnEvent", "CRankButton", "pageQuality", kOff, nullptr},
    {"label_2", "QLabel", "pageQuality", kOff, "Main Stream(Event):"},
    {"m_pcomboBox_Eventstream", "CComboBox", "pageQuality", kOff, nullptr},
    {"m_pBtnAdvEventStreamCfg", "CPushButton", "pageQuality", kOff, "Advanced"},
    {"label_15", "QLabel", "pageQuality", kOff, "File Size Per Day:"},
    {"m_label_Eventstream", "QLabel", "pageQuality", kOff, ""},
    {"m_plabelCamInfo_4", "QLabel", "pageQuality", kOn, "Audio elements:"},
    {"frame_17", "QFrame", "pageQuality", kOn, nullptr},
    {"m_plabel_AudioEncType", "QLabel", "pageQuality", kOn, "Audio Encode Type:"},
    {"m_pcomboBox_AudioEncType", "CComboBox", "pageQuality", kOn, nullptr},
    {"m_plabel_AudioInputType", "QLabel", "pageQuality", kOn, "Audio Input Type:"},
    {"m_pcomboBox_AudioInputType", "CComboBox", "pageQuality", kOn, nullptr},
    {"frame_9", "QFrame", "pageQuality", kOn, nullptr},
    {"m_pbtnQalityCopy", "CPushButton", "pageQuality", kOn, "Copy to ..."},
    {"m_pbtnQalitySave", "CPushButton", "pageQuality", kOn, "Save"},
    // pageSchedule
    {"pageSchedule", "QWidget", "pageSchedule", kOn, nullptr},
    {"m_pScheduleInfoLabel", "QLabel", "pageSchedule", kOn, ""},
    {"label_7", "QLabel", "pageSchedule", kOn, "Record"},
    {"frame_12", "QFrame", "pageSchedule", kOn, nullptr},
    {"m_pcheckBox_DVR", "QCheckBox", "pageSchedule", kOn, "Use DVR"},
    {"label_98", "QLabel", "pageSchedule", kOn, "Record schedule:"},
    {"m_pcomboBox_RecordSchedule", "CScheduleComBoBox", "pageSchedule", kOn, nullptr},
    {"m_pBtnAdvanced", "CPushButton", "pageSchedule", kOn, "Advanced"},
    {"label_UseNVR", "QLabel", "pageSchedule", kOn, "Use NVR"},
    {"label_NVRName", "QLabel", "pageSchedule", kOn, ""},
    {"m_pBtnNVRMgt", "CPushButton", "pageSchedule", kOn, "NVR Management"},
    {"m_pChkBoxSnapshot", "QCheckBox", "pageSchedule", kOn, "Snapshot"},
    {"m_pSnapshotFrame", "QFrame", "pageSchedule", kOn, nullptr},
    {"m_pSnapshotLabel", "QLabel", "pageSchedule", kOn, "Snapshot"},
    {"m_pSnapshotScheLabel", "QLabel", "pageSchedule", kOn, "Snapshot schedule:"},
    {"m_pSnapshotScheCmb", "CScheduleComBoBox", "pageSchedule", kOn, nullptr},
    {"m_pShapshotAdvBtn", "CPushButton", "pageSchedule", kOn, "Advanced"},
    {"frame_8", "QFrame", "pageSchedule", kOn, nullptr},
    {"m_pbtnScheduleCopy", "CPushButton", "pageSchedule", kOn, "Copy to ..."},
    {"m_pbtnScheduleSave", "CPushButton", "pageSchedule", kOn, "Save"},
    // pageDisplay
    {"pageDisplay", "QWidget", "pageDisplay", kOn, nullptr},
    {"m_pDisplayInfoLabel", "QLabel", "pageDisplay", kOn, ""},
    {"m_pcheckBox_DisplayName", "QCheckBox", "pageDisplay", kOn, "Display Camera Name"},
    {"label_3", "QLabel", "pageDisplay", kOn, "Camera Name:"},
    {"m_lineEdit_CameraName", "QLineEdit", "pageDisplay", kOn, nullptr},
    {"m_pcheckBox_DisplayDate", "QCheckBox", "pageDisplay", kOn, "Display Date"},
    {"label_18", "QLabel", "pageDisplay", kOn, "Date Format:"},
    {"m_pcomboBox_DateFormat", "CComboBox", "pageDisplay", kOn, nullptr},
    {"label_32", "QLabel", "pageDisplay", kOn, "Time Format:"},
    {"m_pcomboBox_TimeFormat", "CComboBox", "pageDisplay", kOn, nullptr},
    {"m_pcheckBox_DisplayWeek", "QCheckBox", "pageDisplay", kOn, "Display Week"},
    {"m_plabel_OSDAttrib", "QLabel", "pageDisplay", kOn, "OSD Attribute"},
    {"m_pcomboBox_OSDAttrib", "QComboBox", "pageDisplay", kOn, nullptr},
    {"m_plabelOSDFontSize", "QLabel", "pageDisplay", kOn, "OSD Font Size:"},
    {"m_pComboOSDFontSize", "CComboBox", "pageDisplay", kOn, nullptr},
    {"m_pbtnDisplayCopy", "CPushButton", "pageDisplay", kOn, "Copy to ..."},
    {"m_pcheckBox_Tampering", "QCheckBox", "pageDisplay", kOn, "Enable Privacy Zones"},
    {"label_34", "QLabel", "pageDisplay", kOn, "Text display:"},
    {"m_ptableWidgetString", "CTableView", "pageDisplay", kOn, nullptr},
    {"frame_4", "QFrame", "pageDisplay", kOn, nullptr},
    {"m_pbtnDisplaySave", "CPushButton", "pageDisplay", kOn, "Save"},
    // pageMotion
    {"pageMotion", "QWidget", "pageMotion", kOn, nullptr},
    {"m_pMotionInfoLabel", "QLabel", "pageMotion", kOn, ""},
    {"m_pcheckBox_Motion", "QCheckBox", "pageMotion", kOn, "Enable Motion Detection"},
    {"label_22", "QLabel", "pageMotion", kOn, "Arm Schedule:"},
    {"m_pcomboBox_MotionSchedule", "CScheduleComBoBox", "pageMotion", kOn, nullptr},
    {"label_74", "QLabel", "pageMotion", kOn, "Actions"},
    {"frame_15", "QFrame", "pageMotion", kOn, nullptr},
    {"m_pcheckBox_Motion_Audio", "QCheckBox", "pageMotion", kOn, "Audio Warning"},
    {"m_pcheckBox_Motion_Email", "QCheckBox", "pageMotion", kOn, "Email Linkage"},
    {"m_pcheckBox_Motion_Upcenter", "QCheckBox", "pageMotion", kOn, "Upload to Center"},
    {"m_pcheckBox_Motion_Monitor", "QCheckBox", "pageMotion", kOn, "Warning on Monitor"},
    {"m_pPicToFtpMotionCheck", "QCheckBox", "pageMotion", kOn, "Upload Picture To FTP"},
    {"m_pcheckBox_Motion_Alarmout", "QCheckBox", "pageMotion", kOn, "Trigger Alarm Output"},
    {"label_75", "QLabel", "pageMotion", kOn, "Trigger Recording"},
    {"m_ptableWidget_Motion_Alarmout", "CTableView", "pageMotion", kOn, nullptr},
    {"m_ptableWidget_Motion_Record", "CTableView", "pageMotion", kOn, nullptr},
    {"frame_6", "QFrame", "pageMotion", kOn, nullptr},
    {"m_pbtnMotionSave", "CPushButton", "pageMotion", kOn, "Save"},
    // pageCover
    {"pageCover", "QWidget", "pageCover", kOn, nullptr},
    {"m_pTamperingInfoLabel", "QLabel", "pageCover", kOn, ""},
    {"m_pcheckBox_Cover", "QCheckBox", "pageCover", kOn, "Enable Tampering Detection"},
    {"label_20", "QLabel", "pageCover", kOn, "Arm Schedule:"},
    {"m_pcomboBox_CoverSchedule", "CScheduleComBoBox", "pageCover", kOn, nullptr},
    {"label_72", "QLabel", "pageCover", kOn, "Actions"},
    {"frame_14", "QFrame", "pageCover", kOn, nullptr},
    {"m_pcheckBox_Cover_Audio", "QCheckBox", "pageCover", kOn, "Audio Warning"},
    {"m_pcheckBox_Cover_Email", "QCheckBox", "pageCover", kOn, "Email Linkage"},
    {"m_pcheckBox_Cover_Upcenter", "QCheckBox", "pageCover", kOn, "Upload to Center"},
    {"m_pcheckBox_Cover_Monitor", "QCheckBox", "pageCover", kOn, "Warning on Monitor"},
    {"m_pcheckBox_Cover_Alarmout", "QCheckBox", "pageCover", kOn, "Trigger Alarm Output"},
    {"m_ptableWidget_Cover_Alarmout", "CTableView", "pageCover", kOn, nullptr},
    {"frame_5", "QFrame", "pageCover", kOn, nullptr},
    {"m_pbtnCoverSave", "CPushButton", "pageCover", kOn, "Save"},
    // pageVideoLoss
    {"pageVideoLoss", "QWidget", "pageVideoLoss", kOn, nullptr},
    {"m_pVideoLossInfoLabel", "QLabel", "pageVideoLoss", kOn, ""},
    {"m_pcheckBox_VideoLoss", "QCheckBox", "pageVideoLoss", kOn, "Enable Video Loss Detection"},
    {"label_23", "QLabel", "pageVideoLoss", kOn, "Arm Schedule:"},
    {"m_pcomboBox_VideoLossSchedule", "CScheduleComBoBox", "pageVideoLoss", kOn, nullptr},
    {"label_73", "QLabel", "pageVideoLoss", kOn, "Actions"},
    {"frame_3", "QFrame", "pageVideoLoss", kOn, nullptr},
    {"m_pcheckBox_VideoLoss_Audio", "QCheckBox", "pageVideoLoss", kOn, "Audio Warning"},
    {"m_pcheckBox_VideoLoss_Email", "QCheckBox", "pageVideoLoss", kOn, "Email Linkage"},
    {"m_pcheckBox_VideoLoss_Upcenter", "QCheckBox", "pageVideoLoss", kOn, "Upload to Center"},
    {"m_pcheckBox_VideoLoss_Monitor", "QCheckBox", "pageVideoLoss", kOn, "Warning on Monitor"},
    {"m_pcheckBox_VideoLoss_Alarmout", "QCheckBox", "pageVideoLoss", kOn, "Trigger Alarm Output"},
    {"m_ptableWidget_VideoLoss_Alarmout", "CTableView", "pageVideoLoss", kOn, nullptr},
    {"frame_16", "QFrame", "pageVideoLoss", kOn, nullptr},
    {"m_pbtnVideoLossSave", "CPushButton", "pageVideoLoss", kOn, "Save"},
    // pagePTZ
    {"pagePTZ", "QWidget", "pagePTZ", kOn, nullptr},
    {"m_pPtzInfoLabel", "QLabel", "pagePTZ", kOn, ""},
    {"label_231", "QLabel", "pagePTZ", kOn, "Bits per Second:"},
    {"m_pcomboBox_PTZ_bps", "CComboBox", "pagePTZ", kOn, nullptr},
    {"label_232", "QLabel", "pagePTZ", kOn, "Date Bits:"},
    {"m_pcomboBox_PTZ_Databits", "CComboBox", "pagePTZ", kOn, nullptr},
    {"label_233", "QLabel", "pagePTZ", kOn, "Stop Bits:"},
    {"m_pcomboBox_PTZ_Stopbits", "CComboBox", "pagePTZ", kOn, nullptr},
    {"label_234", "QLabel", "pagePTZ", kOn, "Parity:"},
    {"m_pcomboBox_PTZ_Parity", "CComboBox", "pagePTZ", kOn, nullptr},
    {"label_235", "QLabel", "pagePTZ", kOn, "Flow Control:"},
    {"m_pcomboBox_PTZ_Flowcontrol", "CComboBox", "pagePTZ", kOn, nullptr},
    {"label_236", "QLabel", "pagePTZ", kOn, "Protocol:"},
    {"m_pcomboBox_PTZ_Protocol", "CComboBox", "pagePTZ", kOn, nullptr},
    {"label_237", "QLabel", "pagePTZ", kOn, "PTZ address:"},
    {"m_plineEdit_PTZ_Address", "QLineEdit", "pagePTZ", kOn, nullptr},
    {"m_pbtnPTZTest", "CPushButton", "pagePTZ", kOn, "Test"},
    {"frame_2", "QFrame", "pagePTZ", kOn, nullptr},
    {"m_pbtnPTZCopy", "CPushButton", "pagePTZ", kOn, "Copy to ..."},
    {"m_pbtnPTZSave", "CPushButton", "pagePTZ", kOn, "Save"},
    // pageConnection
    {"pageConnection", "QWidget", "pageConnection", kOn, nullptr},
    {"m_pConnectInfoLabel", "QLabel", "pageConnection", kOn, ""},
    {"label_362", "QLabel", "pageConnection", kOn, "Protocol:"},
    {"m_pcomboBox_Connection_Protocal", "CComboBox", "pageConnection", kOn, nullptr},
    {"label_363", "QLabel", "pageConnection", kOn, "Camera Type:"},
    {"m_pcomboBox_Connection_Stream", "CComboBox", "pageConnection", kOn, nullptr},
    {"m_pcheckBox_Connection_UseSMS", "QCheckBox", "pageConnection", kOn, "Use Stream Media Server"},
    {"label_364", "QLabel", "pageConnection", kOn, "Stream Media Server:"},
    {"m_pSMSCBox", "CComboBox", "pageConnection", kOn, nullptr},
    {"m_pBtnSMSMgt", "CPushButton", "pageConnection", kOn, "Stream Media Servers"},
    {"frame_11", "QFrame", "pageConnection", kOn, nullptr},
    {"m_pbtnConnectionCopy", "CPushButton", "pageConnection", kOn, "Copy to ..."},
    {"m_pbtnConnectionSave", "CPushButton", "pageConnection", kOn, "Save"},
    // frame
    {"frameLeft", "QFrame", "", kOn, nullptr},
    {"label_16", "QLabel", "", kOn, "Camera:"},
    {"m_pGroupStreamCmb", "CGroupComboBox", "", kOn, nullptr},
    {"m_pFrameView", "QFrame", "", kOn, nullptr},
    {"frame", "QFrame", "", kOn, nullptr},
    {"m_plabel_Sensitivity", "QLabel", "", kOn, "Sensitivity "},
    {"m_pSlider_Sensitivity", "CSlider", "", kOn, nullptr},
    {"m_pcomboBox_DrawMode", "CComboBox", "", kOn, nullptr},
    {"m_pbtnWhole", "QToolButton", "", kOn, ""},
    {"m_pbtnDelete", "QToolButton", "", kOn, ""},
    {"m_pbtnDeleteAll", "QToolButton", "", kOn, ""},
    {"m_pConfigTypeFrm", "QFrame", "", kOn, nullptr},
    {"btnPicture", "QToolButton", "", kOn, "Picture\nSettings"},
    {"btnQuality", "QToolButton", "", kOn, "Quality"},
    {"btnShedule", "QToolButton", "", kOn, "Schedule"},
    {"btnOSD", "QToolButton", "", kOn, "Display"},
    {"btnMotion", "QToolButton", "", kOn, "Motion"},
    {"btnCover", "QToolButton", "", kOn, "Tampering"},
    {"btnVideoLoss", "QToolButton", "", kOn, "Video Loss"},
    {"btnPTZ", "QToolButton", "", kOn, "PTZ"},
    {"btnConnection", "QToolButton", "", kOn, "Connection"},
    {"btnPrivacy", "QToolButton", "", kHidden, "Privacy"},
    {"btnHostDevice", "QToolButton", "", kHidden, "Host Device"},
    {"frame_7", "QFrame", "", kOn, nullptr},
    {"m_pBtnDvrCfg", "CPushButton", "", kOn, "Host Device"},
};

class StreamConfigForm : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override
    {
        KestrelUiTest::CScreenTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone. Without this
        // line the form would be built on a half prepared screen test.
        ASSERT_FALSE(HasFatalFailure());
        Build();
    }

    void TearDown() override
    {
        // The widgets go before the base class takes down its part, so no widget of the form
        // outlives what the base SetUp prepared.
        m_frame.reset();
        KestrelUiTest::CScreenTest::TearDown();
    }

    // Tests call this again when they need an untouched form, or one built under another
    // translator or look. The old frame is deleted with its children, and setupUi then points m_ui
    // at the new ones. Pointers fetched with Find before the call are dead afterwards.
    void Build()
    {
        m_frame = std::make_unique<QFrame>();
        m_ui.setupUi(m_frame.get());
    }

    // Returns null for an unknown name. With two widgets of the same name it would return one of
    // them without a word, which is why the first test insists on unique names.
    QWidget* Find(const char* name) const { return m_frame->findChild<QWidget*>(QLatin1String(name)); }

    // Each named widget's own enabled flag (not the one it inherits from its parents).
    QMap<QString, bool> OwnEnabled() const
    {
        QMap<QString, bool> states;
        for (QWidget* widget : m_frame->findChildren<QWidget*>())
        {
            // The result is keyed by name, so unnamed widgets would overwrite one another under a
            // single empty key and are left out.
            if (!widget->objectName().isEmpty())
            {
                // Qt sets WA_ForceDisabled when setEnabled(false) is called on the widget itself.
                // isEnabled would also be false below a disabled parent, and one switched-off
                // container would then look like many changes.
                states.insert(widget->objectName(), !widget->testAttribute(Qt::WA_ForceDisabled));
            }
        }
        return states;
    }

    std::unique_ptr<QFrame> m_frame;
    KestrelUiForMac::Ui_CStreamConfigClass m_ui;
};

// Climbs from the widget until the parent is the stack; the widget reached there is the page. For
// m_pbtnPTZTest that is pagePTZ. A page stops at once and gives its own name, while the stack
// itself and the controls beside it run out of parents and give an empty string.
QString PageOf(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
    {
        if (qobject_cast<QStackedWidget*>(w->parentWidget()) != nullptr)
        {
            return w->objectName();
        }
    }
    return QString();
}

TEST_F(StreamConfigForm, EveryControlHasItsClassPageAndFirstState)
{
    for (const CControl& row : kControls)
    {
        SCOPED_TRACE(row.name);
        // findChildren and not findChild, so that a name used twice fails as well as a missing
        // one.
        const QList<QWidget*> found = m_frame->findChildren<QWidget*>(QLatin1String(row.name));
        ASSERT_EQ(found.size(), 1);
        QWidget* widget = found.front();
        // The exact class name is compared, so a box built as a plain QComboBox fails where
        // CComboBox is listed. The other way round it holds too: m_pcomboBox_OSDAttrib is listed
        // as a plain QComboBox.
        EXPECT_STREQ(widget->metaObject()->className(), row.cls);
        EXPECT_EQ(PageOf(widget), QLatin1String(row.page));
        EXPECT_EQ(widget->testAttribute(Qt::WA_ForceDisabled), row.state == kOff);
        // The stack hides every page but the current one.
        if (qobject_cast<QStackedWidget*>(widget->parentWidget()) == nullptr)
        {
            // isHidden tells whether the widget itself was hidden, not whether it can be seen. The
            // frame is never shown in this test, yet its children report false unless the form hid
            // them, as it does with btnPrivacy.
            EXPECT_EQ(widget->isHidden(), row.state == kHidden);
        }
        if (row.text != nullptr)
        {
            // Reading the caption as a property works for labels, check boxes and buttons alike,
            // without a cast for each class.
            EXPECT_EQ(widget->property("text").toString(), QString::fromUtf8(row.text));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
        {
            EXPECT_FALSE(button->isChecked());
        }
        // The boxes are empty after setupUi because their items come later, the fixed ones through
        // FillValueLists. The camera box is a control of its own kind and is left out of this
        // check.
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && widget != m_ui.m_pGroupStreamCmb)
        {
            EXPECT_EQ(combo->count(), 0);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
        {
            EXPECT_TRUE(edit->text().isEmpty());
            EXPECT_EQ(edit->validator(), nullptr);
            // The limit is compared with that of a new QLineEdit, so the row says "no limit set by
            // the form" without writing down Qt's default number.
            EXPECT_EQ(edit->maxLength(), QLineEdit().maxLength());
        }
        if (auto* table = qobject_cast<QTreeView*>(widget))
        {
            // A table without a model and one whose model has no rows both count as empty.
            EXPECT_TRUE(table->model() == nullptr || table->model()->rowCount() == 0);
        }
    }
}

TEST_F(StreamConfigForm, ToolTipsAndIconsOfTheDrawingTools)
{
    struct Row
    {
        const char* name;
        const char* tip;
        const char* icon;
    };
    // The three tools have pictures but no captions, so the tool tip is the one text that tells
    // the user what a button does. That is why the tips are checked word for word.
    const Row rows[] = {
        {"m_pbtnWhole", "Whole Area", ":/images/StreamConfig/Draw/Full.png"},
        {"m_pbtnDelete", "Delete", ":/images/StreamConfig/Draw/Delete.png"},
        {"m_pbtnDeleteAll", "Delete All", ":/images/StreamConfig/Draw/DeleteAll.png"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto* button = qobject_cast<QToolButton*>(Find(row.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QLatin1String(row.tip));
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_EQ(button->iconSize(), QSize(20, 20));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // The path points into the resources built into the program. The check shows that the
        // picture can be found there, not that the button displays it.
        EXPECT_TRUE(QFile::exists(QLatin1String(row.icon))) << row.icon;
    }
    // These three pictures belong to none of the rows above, so their paths are looked up
    // directly.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/images/StreamConfig/example_pic.png")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/images/StreamConfig/Setting/btnArea_Background.png")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/images/StreamConfig/Setting/btn_selected_background.png")));
    EXPECT_EQ(qobject_cast<QSlider*>(m_ui.m_pSlider_Sensitivity)->orientation(), Qt::Horizontal);
}

// Texts go through the form's own context; info labels and value labels stay empty.
TEST_F(StreamConfigForm, TextsAreTranslatedInTheFormsContext)
{
    class CMarks : public QTranslator
    {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            // The context is written out as a literal, so a renamed form class makes the test
            // fail. Translation files look texts up by context and source text together, and a
            // changed context would leave the whole form untranslated.
            return QLatin1String(context) == QLatin1String("KestrelUiForMac::CStreamConfigClass")
                       ? QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">")
                       : QString();
        }
        bool isEmpty() const override { return false; }
    } marks;
    // The texts are fetched while setupUi runs, so the translator has to be installed before
    // Build. The form built by SetUp still has its unmarked texts and is thrown away. Removing the
    // translator afterwards does not change texts already set on this plain frame.
    QCoreApplication::installTranslator(&marks);
    Build();
    QCoreApplication::removeTranslator(&marks);
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("<CStreamConfig>"));
    EXPECT_EQ(m_ui.label_232->text(), QStringLiteral("<Date Bits:>"));
    EXPECT_EQ(m_ui.btnConnection->text(), QStringLiteral("<Connection>"));
    EXPECT_EQ(m_ui.m_pbtnWhole->toolTip(), QStringLiteral("<Whole Area>"));
    // These three must not pass through the translator at all: an empty source text sent through
    // it would come back as "<>".
    EXPECT_TRUE(m_ui.m_pPtzInfoLabel->text().isEmpty());
    EXPECT_TRUE(m_ui.m_label_Mainstream->text().isEmpty());
    EXPECT_TRUE(m_ui.btnHueDecrease->text().isEmpty());
}

TEST_F(StreamConfigForm, FrameNameSizeAndTitle)
{
    // The frame made in Build has no name, so setupUi gives it the form's own. Style sheet rules
    // and lookups that use this name depend on it.
    EXPECT_EQ(m_frame->objectName(), QStringLiteral("KestrelUiForMac__CStreamConfigClass"));
    EXPECT_EQ(m_frame->size(), QSize(1005, 706));
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("CStreamConfig"));

    // The other half of the rule: a frame that already has a name keeps it, so a view may name
    // itself before calling setupUi.
    QFrame named;
    named.setObjectName(QStringLiteral("view"));
    KestrelUiForMac::Ui_CStreamConfigClass ui;
    ui.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("view"));
}

// Reads the limits first, then resizes the shown form to see that the layout keeps to them.
TEST_F(StreamConfigForm, FixedSizes)
{
    struct Row
    {
        const char* name;
        QSize min;
        QSize max;
    };
    // QWIDGETSIZE_MAX is Qt's value for "no upper limit", and a minimum of 0 means no lower one.
    // Equal minimum and maximum fix a side: {355, 0} and {355, big} give frameLeft a fixed width
    // of 355 and leave its height free.
    const int big = QWIDGETSIZE_MAX;
    const Row rows[] = {
        {"frameLeft", {355, 0}, {355, big}},
        {"m_pFrameView", {352, 288}, {352, 288}},
        {"frame", {0, 28}, {big, 28}},
        {"label_16", {60, 0}, {60, big}},
        {"m_pGroupStreamCmb", {240, 0}, {240, big}},
        {"m_pBtnDvrCfg", {160, 24}, {160, 24}},
        {"m_pSlider_Sensitivity", {165, 25}, {big, big}},
        {"m_pbtnWhole", {25, 24}, {big, 25}},
        {"m_pbtnDelete", {24, 25}, {big, 25}},
        {"m_pbtnDeleteAll", {24, 25}, {big, 25}},
        {"btnPicture", {66, 90}, {big, big}},
        {"btnCover", {66, 90}, {66, big}},
        {"stackedWidget", {0, 26}, {big, big}},
        {"m_pPictureSettingsInfoLabel", {600, 60}, {600, 60}},
        {"m_pConnectInfoLabel", {600, 60}, {600, 60}},
        {"m_pSlider_Brightness", {160, 30}, {160, 30}},
        {"btnBrightDecrease", {0, 30}, {big, big}},
        {"btnBrightEnlarge", {0, 29}, {big, big}},
        {"m_pRankBtnMain", {160, 26}, {160, 26}},
        {"m_pBtnAdvMainStreamCfg", {140, 24}, {140, 24}},
        {"m_plabel_AudioEncType", {145, 0}, {145, big}},
        {"m_pcomboBox_Mainstream", {160, 22}, {160, big}},
        {"m_pbtnQalityCopy", {120, 24}, {120, 24}},
        {"m_pbtnQalitySave", {90, 24}, {90, 24}},
        {"label_98", {120, 0}, {120, big}},
        {"frame_8", {490, 16}, {490, 16}},
        {"m_pBtnNVRMgt", {200, 24}, {200, big}},
        {"m_ptableWidgetString", {366, 215}, {366, 215}},
        {"m_pcheckBox_Motion_Monitor", {180, 23}, {180, 23}},
        {"m_ptableWidget_Motion_Alarmout", {180, 260}, {180, 260}},
        {"m_ptableWidget_Motion_Record", {180, 260}, {180, 260}},
        {"frame_15", {386, 16}, {386, 16}},
        {"m_ptableWidget_Cover_Alarmout", {366, 260}, {366, 260}},
        {"m_ptableWidget_VideoLoss_Alarmout", {366, 260}, {366, 260}},
        {"m_pcheckBox_Cover_Alarmout", {180, 23}, {big, big}},
        {"m_pbtnVideoLossSave", {90, 24}, {90, 24}},
        // The serial captions are at least as high as their 22 px fields, the Test button as the
        // page's 24 px buttons.
        {"label_237", {130, 22}, {130, 28}},
        {"m_pbtnPTZTest", {90, 24}, {90, big}},
        {"frame_2", {452, 16}, {452, 16}},
        {"label_364", {140, 0}, {140, big}},
        {"m_pBtnSMSMgt", {160, 0}, {160, big}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        QWidget* widget = Find(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->minimumSize(), row.min);
        EXPECT_EQ(widget->maximumSize(), row.max);
    }
    // The left column and the preview keep their size whatever the view's.
    m_frame->show();
    // The layout sizes the children only once the frame is shown, so the width and size checks
    // below would mean nothing before this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    // Grows from 1024 to 1600 wide and then shrinks to the form's own 1005 x 706, so both
    // directions are covered. Shrinking is the harder case, as the layout then has to take space
    // away from something.
    for (QSize size : {QSize(1024, 768), QSize(1600, 1000), QSize(1005, 706)})
    {
        m_frame->resize(size);
        // The new size and the new layout arrive through events, so the loop handles them until
        // both have settled. Waiting for the frame's size alone is not enough: after shrinking to
        // 1005 the right part may still reach to the edge of the 1600 px layout.
        ASSERT_TRUE(KestrelTest::WaitFor([&] {
            QCoreApplication::processEvents();
            return m_frame->size() == size && m_ui.frameRight->geometry().right() < size.width();
        }));
        EXPECT_EQ(m_ui.frameLeft->width(), 355);
        EXPECT_EQ(m_ui.m_pFrameView->size(), QSize(352, 288));
    }
}

TEST_F(StreamConfigForm, PagesStandInStackOrderWithTheirButtons)
{
    struct Row
    {
        const char* page;
        const char* button;
        const char* text;
        const char* icon;
    };
    // The order matters: the position of a row is the index of the page in the stack, so pagePTZ
    // must be at 7. Code that switches pages by number breaks when a page is inserted or moved.
    const Row rows[] = {
        {"pagePicture", "btnPicture", "Picture\nSettings", "Picture.png"},
        {"pageQuality", "btnQuality", "Quality", "Resolution-Quality.png"},
        {"pageSchedule", "btnShedule", "Schedule", "Schedule.png"},
        {"pageDisplay", "btnOSD", "Display", "OSD.png"},
        {"pageMotion", "btnMotion", "Motion", "Motion.png"},
        {"pageCover", "btnCover", "Tampering", "Cover.png"},
        {"pageVideoLoss", "btnVideoLoss", "Video Loss", "Video-loss.png"},
        {"pagePTZ", "btnPTZ", "PTZ", "PTZ.png"},
        {"pageConnection", "btnConnection", "Connection", "Connection.png"},
    };
    // Fatal on purpose: the loop below uses widget(index) without a null check and reads one row
    // for each index, so both need exactly nine pages.
    ASSERT_EQ(m_ui.stackedWidget->count(), 9);
    EXPECT_EQ(m_ui.stackedWidget->currentIndex(), 0);
    EXPECT_EQ(m_ui.stackedWidget->currentWidget(), m_ui.pagePicture);
    for (int index = 0; index < 9; ++index)
    {
        const Row& row = rows[index];
        SCOPED_TRACE(row.page);
        EXPECT_EQ(m_ui.stackedWidget->widget(index)->objectName(), QLatin1String(row.page));
        auto* button = qobject_cast<QToolButton*>(Find(row.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), m_ui.m_pConfigTypeFrm);
        EXPECT_EQ(button->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_EQ(button->iconSize(), QSize(50, 50));
        const QString picture = QStringLiteral(":/images/StreamConfig/Setting/") + QLatin1String(row.icon);
        // The picture file and the button's icon are checked apart. The first shows that the
        // resource is there, the second that the form gave the button an icon.
        EXPECT_TRUE(QFile::exists(picture)) << picture.toStdString();
        EXPECT_FALSE(button->icon().isNull());
    }
    // These two buttons have no page in the stack. They stay in the same button column but hidden.
    for (const char* name : {"btnPrivacy", "btnHostDevice"})
    {
        SCOPED_TRACE(name);
        QWidget* button = Find(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), m_ui.m_pConfigTypeFrm);
        EXPECT_TRUE(button->isHidden());
        // The tab chain test looks at the focus policy and not at visibility, so without NoFocus
        // these hidden buttons would turn up as stops between the listed ones.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
}

// Each box drives exactly its receivers' enabled state, both ways, and nothing else.
TEST_F(StreamConfigForm, CheckBoxesEnableExactlyTheirReceivers)
{
    struct Row
    {
        const char* sender;
        // Each name here must be a named widget of the form. The labels are listed beside the
        // controls, because captions are greyed together with the field they belong to.
        std::vector<const char*> receivers;
    };
    const Row rows[] = {
        {"m_pEventCheckBox",
         {"label_17", "m_pcomboBox_Eventstream", "m_pBtnAdvEventStreamCfg", "label_2", "label_15",
          "m_label_Eventstream", "m_pRankBtnEvent"}},
        {"m_pcheckBox_Connection_UseSMS", {"m_pSMSCBox"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.sender);
        // Each row gets a fresh form, so the box starts unchecked and no switching from the row
        // before is mixed in.
        Build();
        auto* box = qobject_cast<QCheckBox*>(Find(row.sender));
        ASSERT_NE(box, nullptr);
        // The snapshot takes in the whole form, not just the receivers. Anything else that a box
        // switches therefore shows up as a difference.
        const QMap<QString, bool> before = OwnEnabled();
        // The box starts unchecked and a checked state set twice sends no signal, so this order
        // makes each step a real change. m_pSMSCBox shows why three steps are needed: it starts
        // enabled although its box is unchecked, so the first step changes nothing, the second
        // disables it and the third enables it again.
        for (bool checked : {true, false, true})
        {
            box->setChecked(checked);
            QMap<QString, bool> expected = before;
            for (const char* receiver : row.receivers)
            {
                // Indexing a QMap with an unknown name would add an entry. The check reports a
                // misspelled receiver by name instead of as a difference between two large maps.
                ASSERT_TRUE(expected.contains(QLatin1String(receiver))) << receiver;
                expected[QLatin1String(receiver)] = checked;
            }
            // Compares the complete maps, so a receiver that did not follow and a stranger that
            // did both fail.
            EXPECT_EQ(OwnEnabled(), expected) << "checked " << checked;
        }
    }
}

TEST_F(StreamConfigForm, TabChainRunsThroughTheFormInOneOrder)
{
    // The order a user walks with the Tab key: the camera box, then each category button followed
    // by the controls of its page, and at the end the drawing tools of the left column. A new
    // control has to be entered where its page's controls stand.
    const char* const chain[] = {
        "m_pGroupStreamCmb",
        "btnPicture",
        "m_pVideoEffectModeCmb",
        "m_pSlider_Brightness",
        "m_pSlider_Contrast",
        "m_pSlider_Saturation",
        "m_pSlider_Hue",
        "m_pbtnPictureDefault",
        "btnQuality",
        "m_pcomboBox_Mainstream",
        "m_pBtnAdvMainStreamCfg",
        "m_pcomboBox_Substream",
        "m_pBtnAdvSubStreamCfg",
        "m_pEventCheckBox",
        "m_pcomboBox_Eventstream",
        "m_pBtnAdvEventStreamCfg",
        "m_pbtnQalityCopy",
        "m_pbtnQalitySave",
        "btnShedule",
        "m_pcheckBox_DVR",
        "m_pcomboBox_RecordSchedule",
        "m_pBtnAdvanced",
        "m_pBtnNVRMgt",
        "m_pChkBoxSnapshot",
        "m_pSnapshotScheCmb",
        "m_pShapshotAdvBtn",
        "m_pbtnScheduleCopy",
        "m_pbtnScheduleSave",
        "btnOSD",
        "m_pcheckBox_DisplayName",
        "m_lineEdit_CameraName",
        "m_pcheckBox_DisplayDate",
        "m_pcomboBox_DateFormat",
        "m_pcomboBox_TimeFormat",
        "m_pcheckBox_DisplayWeek",
        "m_pbtnDisplayCopy",
        "m_pcheckBox_Tampering",
        "m_ptableWidgetString",
        "m_pbtnDisplaySave",
        "btnMotion",
        "m_pcheckBox_Motion",
        "m_pcomboBox_MotionSchedule",
        "m_pcheckBox_Motion_Audio",
        "m_pcheckBox_Motion_Email",
        "m_pcheckBox_Motion_Upcenter",
        "m_pcheckBox_Motion_Monitor",
        "m_pPicToFtpMotionCheck",
        "m_pcheckBox_Motion_Alarmout",
        "m_ptableWidget_Motion_Alarmout",
        "m_ptableWidget_Motion_Record",
        "m_pbtnMotionSave",
        "btnCover",
        "m_pcheckBox_Cover",
        "m_pcomboBox_CoverSchedule",
        "m_pcheckBox_Cover_Audio",
        "m_pcheckBox_Cover_Email",
        "m_pcheckBox_Cover_Upcenter",
        "m_pcheckBox_Cover_Monitor",
        "m_pcheckBox_Cover_Alarmout",
        "m_ptableWidget_Cover_Alarmout",
        "m_pbtnCoverSave",
        "btnVideoLoss",
        "m_pcheckBox_VideoLoss",
        "m_pcomboBox_VideoLossSchedule",
        "m_pcheckBox_VideoLoss_Audio",
        "m_pcheckBox_VideoLoss_Email",
        "m_pcheckBox_VideoLoss_Upcenter",
        "m_pcheckBox_VideoLoss_Monitor",
        "m_pcheckBox_VideoLoss_Alarmout",
        "m_ptableWidget_VideoLoss_Alarmout",
        "m_pbtnVideoLossSave",
        "btnPTZ",
        "m_pcomboBox_PTZ_bps",
        "m_pcomboBox_PTZ_Databits",
        "m_pcomboBox_PTZ_Stopbits",
        "m_pcomboBox_PTZ_Parity",
        "m_pcomboBox_PTZ_Flowcontrol",
        "m_pcomboBox_PTZ_Protocol",
        "m_plineEdit_PTZ_Address",
        "m_pbtnPTZTest",
        "m_pbtnPTZCopy",
        "m_pbtnPTZSave",
        "btnConnection",
        "m_pcomboBox_Connection_Protocal",
        "m_pcomboBox_Connection_Stream",
        "m_pcheckBox_Connection_UseSMS",
        "m_pSMSCBox",
        "m_pBtnSMSMgt",
        "m_pbtnConnectionCopy",
        "m_pbtnConnectionSave",
        "m_pSlider_Sensitivity",
        "m_pcomboBox_DrawMode",
        "m_pbtnWhole",
        "m_pbtnDelete",
        "m_pbtnDeleteAll",
    };
    std::vector<std::string> expected;
    for (const char* name : chain)
    {
        // Tells a name that no longer exists from a wrong order. Without it a removed control
        // would show up only as a shift of everything behind it.
        ASSERT_NE(Find(name), nullptr) << name;
        expected.emplace_back(name);
    }
    // From the first stop on, the widgets that take tab focus come in the listed order; a stop's own
    // parts (inside it) may sit between it and the next stop.
    QWidget* const first = Find(chain[0]);
    QWidget* last = first;
    // The first stop is put in by hand, because the loop starts with the widget after it.
    std::vector<std::string> walked{last->objectName().toStdString()};
    // The focus chain is a ring, so coming back to the first widget ends the walk. It also ends
    // once as many stops are collected as expected, so widgets that follow m_pbtnDeleteAll in the
    // chain are not looked at.
    for (QWidget* w = first->nextInFocusChain(); w != first && walked.size() < expected.size();
         w = w->nextInFocusChain())
    {
        // The policy is tested by its tab bit, so a widget that takes focus by click alone is
        // passed over. Disabled controls and those on pages not shown count as stops, since
        // neither changes the policy: m_pcomboBox_Eventstream is listed although it starts
        // disabled.
        if ((w->focusPolicy() & Qt::TabFocus) == 0 || last->isAncestorOf(w))
        {
            continue;
        }
        walked.push_back(w->objectName().toStdString());
        // Moves on only with an accepted stop, so several inner parts in a row are all measured
        // against the control they belong to.
        last = w;
    }
    // Comparing whole lists prints both orders on failure, which shows where the chain first
    // departs.
    EXPECT_EQ(walked, expected);
}

// The program's look (font, style, style sheet) while the pictures are taken, put back afterwards.
class CProgramLook
{
public:
    // The initializers run before the body changes anything, so they catch the old state. The
    // style is remembered by name and not by pointer, because QApplication deletes the old style
    // object when a new one is set.
    CProgramLook() : m_font(QApplication::font()), m_style(QApplication::style()->name())
    {
        QFont font(QStringLiteral("Arial"), 12);
        font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
        QApplication::setFont(font);
        // QApplication takes ownership of the style, so nobody deletes it here.
        QApplication::setStyle(new CKestrelStyle());
        QFile sheet(QStringLiteral(":/qss/Kestrel.qss"));
        // If the sheet cannot be opened, readAll gives nothing and the application runs without a
        // style sheet. The flag keeps that from passing unnoticed.
        m_loaded = sheet.open(QIODevice::ReadOnly);
        qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
    }
    // Undoes the changes in the reverse order. The style sheet goes first, because it wraps the
    // style that is replaced next.
    ~CProgramLook()
    {
        qApp->setStyleSheet(QString());
        QApplication::setStyle(QStyleFactory::create(m_style));
        QApplication::setFont(m_font);
    }
    // A copy would put the old look back a second time, and at a moment when another look may be
    // in force.
    CProgramLook(const CProgramLook&) = delete;
    CProgramLook& operator=(const CProgramLook&) = delete;

    // A constructor cannot hold ASSERT_TRUE, so the test has to ask here right after creating the
    // look. Going on without the sheet would measure texts in a look the program does not have.
    bool Loaded() const { return m_loaded; }

private:
    QFont m_font;
    QString m_style;
    bool m_loaded = false;
};

// Into KESTREL_SCREENSHOT_DIR when it is set, for a look by eye.
void Grab(QWidget* window, const QString& name)
{
    // With the variable unset the value is empty and nothing is written, so an ordinary run leaves
    // no files behind.
    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        // Creates missing parent folders too, and an existing folder is no error.
        QDir().mkpath(QString::fromLocal8Bit(folder));
        window->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

TEST_F(StreamConfigForm, EveryPageShowsItsTextsWholeAt1024x768)
{
    // SetUp has already built the form under the test program's plain look. The look is therefore
    // set first and the form built again, so that fonts, style and sheet are in force from the
    // start. It ends with this function, while the frame lives on until TearDown.
    const CProgramLook look;
    ASSERT_TRUE(look.Loaded());
    Build();
    m_frame->resize(1024, 768);
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    for (int index = 0; index < m_ui.stackedWidget->count(); ++index)
    {
        QWidget* page = m_ui.stackedWidget->widget(index);
        SCOPED_TRACE(page->objectName().toStdString());
        m_ui.stackedWidget->setCurrentIndex(index);
        // A page that is not yet visible has no final layout, so measuring its texts before this
        // could judge sizes that never reach the screen.
        ASSERT_TRUE(KestrelTest::WaitFor([page] { return page->isVisible(); }));
        // The check gets the whole frame and not just the page, so the left column and the button
        // column are looked at again with each page. The second argument comes from the list kept
        // for this form; the copy dialog below is checked without one.
        KestrelUiTest::ExpectNoCutTexts(m_frame.get(), StreamConfigCutTexts::kFixedTooSmall);
        // The index comes before the page name, so the pictures sort in stack order, for example
        // streamconfig-form-7-pagePTZ.
        Grab(m_frame.get(), QStringLiteral("streamconfig-form-%1-%2").arg(index).arg(page->objectName()));
    }
}

TEST_F(StreamConfigForm, CopyDialogForm)
{
    // Set before setupUi for the same reason as on the pages: the dialog has to be laid out in the
    // program's font and style.
    const CProgramLook look;
    ASSERT_TRUE(look.Loaded());
    QWidget content;
    KestrelUiForMac::Ui_StreamCfgCopyDlg ui;
    ui.setupUi(&content);
    // The widget was created without a name, so it takes the one from the form.
    EXPECT_EQ(content.objectName(), QStringLiteral("StreamCfgCopyDlg"));
    EXPECT_EQ(content.size(), QSize(390, 318));
    EXPECT_EQ(content.windowTitle(), QStringLiteral("Copy to"));
    EXPECT_EQ(ui.label->text(), QStringLiteral("Copy to:"));
    EXPECT_EQ(ui.label->minimumWidth(), 160);
    EXPECT_STREQ(ui.m_ptableWidgetStream->metaObject()->className(), "CTableView");
    // The table and the two side margins need 366 + 11 + 11 = 388 px, which fits into the 390 px
    // width with 2 px to spare. A wider table or margin needs a wider dialog.
    EXPECT_EQ(ui.m_ptableWidgetStream->minimumSize(), QSize(366, 280));
    EXPECT_EQ(ui.formLayout->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
    // Margins and spacing that a form leaves open come from the current style, which is
    // CKestrelStyle here. The exact numbers show that the form sets its own.
    EXPECT_EQ(ui.formLayout->contentsMargins(), QMargins(11, 11, 11, 11));
    EXPECT_EQ(ui.formLayout->horizontalSpacing(), 6);
    content.show();
    // The texts can be measured only after the dialog has been shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&content));
    KestrelUiTest::ExpectNoCutTexts(&content);
    Grab(&content, QStringLiteral("streamconfig-copy-form"));
}
}  // namespace
