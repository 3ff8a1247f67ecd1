#include "CutTextKnown.h"

#include <cstring>

#include <QString>
#include <QStringList>

namespace CutTextTest {
namespace {
const CKnownCut kKnownCuts[] = {
    {"CutTextPages.LocalLog",
     {"CWindowTitle", "CWindowTitle", "its parent is too small for it", 0, "en zh cz ko th zh_TW"}},
    {"CutTextDialogs.DeviceDialogs",
     {"QLabel#m_pLabelLevel1", "picture", "the form draws the picture under 12 px", 0,
      "en zh gr du cz sl fr it ru ko th zh_TW"}},
    {"CutTextDialogs.DeviceDialogs",
     {"QLabel#m_pLabelLevel2", "picture", "the form draws the picture under 12 px", 0,
      "en zh gr du cz sl fr it ru ko th zh_TW"}},
    {"CutTextDialogs.DeviceDialogs",
     {"QLabel#m_pLabelLevel3", "picture", "the form draws the picture under 12 px", 0,
      "en zh gr du cz sl fr it ru ko th zh_TW"}},
    {"CutTextDialogs.FisheyeDialogs",
     {"QToolButton#btnHideCutWidget", "icon", "the form draws the picture under 12 px", 0,
      "en zh gr du cz sl fr it ru ko th zh_TW"}},
    {"CutTextDialogs.CompressionDialog",
     {"QLineEdit#m_plineEdit_customise and ", "QLineEdit / Kbps", "the form places the two over each other", 0,
      "en zh gr du fr it ko th zh_TW"}},
    {"CutTextPages.AlarmAndEvents",
     {"CTableView#pAlarmView/CHeaderView", "Αποστολή email",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "gr"}},
    {"CutTextPages.LocalLog",
     {"QComboBox#pMinorTypeCbox/popup[10,0]", "Αντίγραφο ασφαλείας τοπικών αρχείων",
      "the column is narrower than its text", 0, "gr"}},
    {"CutTextPages.LocalLog",
     {"QComboBox#pMinorTypeCbox/popup[13,0]", "Αντίγραφο ασφαλείας αρχείων καταγραφής",
      "the column is narrower than its text", 0, "gr"}},
    {"CutTextDialogs.Discovery",
     {"CTableView#tableWidgetDevice/CHeaderView", "Κατάσταση ασφαλείας",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "gr"}},
    {"CutTextPages.AlarmAndEvents",
     {"CTableView#pAlarmView/CHeaderView", "Alarmnotitie",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "du"}},
    {"CutTextDialogs.Discovery",
     {"CTableView#tableWidgetDevice/CHeaderView", "IP",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "du fr it"}},
    {"CutTextDialogs.CompressionDialog",
     {"QLabel#m_plabel_VideoEncComplexity and ", "Complexiteit codering: / Laag",
      "the form places the two over each other", 0, "du"}},
    {"CutTextDialogs.CompressionDialog",
     {"QLineEdit#m_plineEdit_customise and ", "QLineEdit / kb/s", "the form places the two over each other", 0,
      "cz sl"}},
    {"CutTextPages.AlarmAndEvents",
     {"CTableView#pAlarmView/CHeaderView", "Annotation",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "fr"}},
    {"CutTextEventSearch.EventSearch",
     {"QRadioButton#m_pRBtnMotion and ", "Détection de mouvement / Entrée d'alarme",
      "the form places the two over each other", 0, "fr"}},
    {"CutTextPages.CameraSettings",
     {"QToolButton#btnPicture and ", "Impostazioni\nimmagine / Qualità", "the form places the two over each other", 0,
      "it"}},
    {"CutTextPages.CameraSettingsDrawingPages",
     {"QToolButton#btnPicture and ", "Impostazioni\nimmagine / Qualità", "the form places the two over each other", 0,
      "it"}},
    {"CutTextEventSearch.EventSearch",
     {"CDateTimeEdit#m_pTimeStart", "CDateTimeEdit", "its parent is too small for it", 0, "it"}},
    {"CutTextEventSearch.EventSearch",
     {"CDateTimeEdit#m_pTimeStop", "CDateTimeEdit", "its parent is too small for it", 0, "it"}},
    {"CutTextEventSearch.EventSearch",
     {"QRadioButton#m_pRBtnMotion and ", "Rilevamento movimento / Ingresso allarme",
      "the form places the two over each other", 0, "it"}},
    {"CutTextPictureEffects.CameraSettingsPicture",
     {"QToolButton#btnPicture and ", "Impostazioni\nimmagine / Qualità", "the form places the two over each other", 0,
      "it"}},
    {"CutTextDialogs.CompressionDialog",
     {"QLabel#m_plabel_VideoEncComplexity and ", "Complessità di codifica: / Bassa",
      "the form places the two over each other", 0, "it"}},
    {"CutTextPages.AlarmAndEvents",
     {"CTableView#pAlarmView/CHeaderView", "Примечание к тревоге",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "ru"}},
    {"CutTextPages.LocalLog",
     {"QComboBox#pMinorTypeCbox/popup[10,0]", "Резервное копирование локальных файлов",
      "the column is narrower than its text", 0, "ru"}},
    {"CutTextPages.LocalLog",
     {"QComboBox#pMinorTypeCbox/popup[11,0]", "Настройка параметров устройства", "the column is narrower than its text",
      0, "ru"}},
    {"CutTextPages.LocalLog",
     {"QComboBox#pMinorTypeCbox/popup[16,0]", "Настройка локальных параметров", "the column is narrower than its text",
      0, "ru"}},
    {"CutTextPages.CameraSettingsDrawingPages",
     {"CComboBox#m_pcomboBox_DrawMode", "Нарисовать зону маскирования",
      "the room the form fixes is too small for this text at the 8 pt floor", 0, "ru"}},
    {"CutTextDialogs.Discovery",
     {"CTableView#tableWidgetDevice/CHeaderView", "Безопасность",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "ru"}},
    {"CutTextDialogs.CompressionDialog",
     {"QLineEdit#m_plineEdit_customise and ", "QLineEdit / кбит/с", "the form places the two over each other", 0,
      "ru"}},
    {"CutTextPages.CameraSettingsDrawingPages",
     {"CComboBox#m_pcomboBox_DrawMode", "프라이버시 마스크 그리기",
      "the room the form fixes is too small for this text at the 8 pt floor", 0, "ko"}},
    {"CutTextDialogs.CompressionDialog",
     {"QLabel#m_plabel_VideoEncComplexity and ", "비디오 인코딩 복잡도: / 낮음",
      "the form places the two over each other", 0, "ko"}},
    // The walks' cuts, in the pseudo-translation walk only: its markers make a text four characters
    // longer than the English one, wider than any catalogue's text of these widgets.
    {"PseudoTranslationWalk",
     {"CRankButton#m_pRankBtn", "[~", "the three levels share a bar of a fixed width", 0, "pseudo"}},
    {"PseudoTranslationWalk",
     {"QComboBox#pMinorTypeCbox/popup", "[~", "the list is as wide as the page gives it", 0, "pseudo"}},
    {"PseudoTranslationWalk",
     {"CDateTimeEdit#m_pTime", "CDateTimeEdit", "its parent is too small for it (as in Italian)", 0, "pseudo"}},
};
}  // namespace

QList<KestrelUiTest::CCutTextException> KnownCutsOf(const char* test)
{
    QList<KestrelUiTest::CCutTextException> exceptions;
    for (const CKnownCut& known : kKnownCuts)
    {
        if (std::strcmp(known.test, test) == 0)
        {
            exceptions.append(known.exception);
        }
    }
    return exceptions;
}

QList<KestrelUiTest::CCutTextException> KnownCutsIn(const char* language)
{
    QList<KestrelUiTest::CCutTextException> exceptions;
    for (const CKnownCut& known : kKnownCuts)
    {
        const char* languages = known.exception.languages;
        if (languages == nullptr || QString::fromLatin1(languages)
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                        .contains(QLatin1String(language)))
        {
            exceptions.append(known.exception);
        }
    }
    return exceptions;
}
}  // namespace CutTextTest
