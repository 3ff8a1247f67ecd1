#include "CutTextKnown.h"

#include <cstring>

namespace CutTextTest {
namespace {
const CKnownCut kKnownCuts[] = {
    {"CutTextDialogs.FisheyeDialogs",
     {"QToolButton#btnHideCutWidget", "icon", "the form draws the picture under 12 px", 0,
      "en zh gr du cz sl fr it ru ko th zh_TW"}},
    {"CutTextPages.AlarmAndEvents",
     {"CTableView#pAlarmView/CHeaderView", "Αποστολή email",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "gr"}},
    {"CutTextDialogs.Discovery",
     {"CTableView#tableWidgetDevice/CHeaderView", "Κατάσταση ασφαλείας",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "gr"}},
    {"CutTextPages.AlarmAndEvents",
     {"CTableView#pAlarmView/CHeaderView", "Alarmnotitie",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "du"}},
    {"CutTextDialogs.Discovery",
     {"CTableView#tableWidgetDevice/CHeaderView", "IP",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "du fr it"}},
    {"CutTextPages.AlarmAndEvents",
     {"CTableView#pAlarmView/CHeaderView", "Annotation",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "fr"}},
    {"CutTextPages.AlarmAndEvents",
     {"CTableView#pAlarmView/CHeaderView", "Примечание к тревоге",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "ru"}},
    {"CutTextDialogs.Discovery",
     {"CTableView#tableWidgetDevice/CHeaderView", "Безопасность",
      "the table is wider than its view, whose edge cuts the column until it is scrolled into sight", 0, "ru"}},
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
}  // namespace CutTextTest
