/*
 * Builds the table of fixed combo box choices and moves device codes between that table, the boxes
 * and the callers. FillValueLists walks the table, finds each box by its object name and lets
 * FillCombo store every code as item data. SelectByCode and CurrentCode then work on that data
 * alone, so a row number is never taken for a code. Items without a code carry an invalid
 * QVariant, which both functions tell apart from code 0. The boxes must be filled before a code
 * can be selected in them.
 */
#include "StreamConfigValueLists.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QVariant>

#include "ui_CStreamConfig.h"

namespace StreamConfigLists {
namespace {
// The 0 here is only a filler: with hasCode false, FillCombo attaches no data, so the item can
// neither be selected by code 0 nor read back as 0.
CValueItem NoData(const char* text)
{
    return CValueItem{text, 0, false};
}

// A single translated item without a code, with the box's tool tip switched on. CurrentCode on
// such a box returns the caller's fallback.
CValueList Placeholder(const char* control)
{
    return {control, true, false, true, {NoData(QT_TRANSLATE_NOOP("CStreamConfig", "Custom"))}};
}

// Codes mean the same in both lists, but rows do not: DD-MM-YYYY is code 4 in either, yet sits in
// row 2 of the short list and row 4 of the long one. Go through SelectByCode, not the row index.
QVector<CValueItem> DateFormats(int languageNo)
{
    if (languageNo == 0)
    {
        return {{QT_TRANSLATE_NOOP("CStreamConfig", "YYYY-MM-DD"), 0},
                {QT_TRANSLATE_NOOP("CStreamConfig", "MM-DD-YYYY"), 1},
                {QT_TRANSLATE_NOOP("CStreamConfig", "DD-MM-YYYY"), 4}};
    }
    return {
        {QT_TRANSLATE_NOOP("CStreamConfig", "YYYY-MM-DD"), 0}, {QT_TRANSLATE_NOOP("CStreamConfig", "MM-DD-YYYY"), 1},
        {QT_TRANSLATE_NOOP("CStreamConfig", "YYYY MM DD"), 2}, {QT_TRANSLATE_NOOP("CStreamConfig", "MM DD YYYY"), 3},
        {QT_TRANSLATE_NOOP("CStreamConfig", "DD-MM-YYYY"), 4}, {QT_TRANSLATE_NOOP("CStreamConfig", "DD MM YYYY"), 5}};
}
}  // namespace

QVector<CValueList> FixedValueLists(int languageNo)
{
    // The three flags after each name are, in order: captions translated, tool tip per item, tool
    // tip on the box. QT_TRANSLATE_NOOP only marks a text for extraction and leaves it as is;
    // Caption translates it later, so the table itself does not depend on the loaded language.
    return {
        {"m_pcomboBox_DrawMode",
         true,
         false,
         false,
         {{QT_TRANSLATE_NOOP("CStreamConfig", "Draw Privacy Zone"), 0},
          {QT_TRANSLATE_NOOP("CStreamConfig", "Draw OSD/Name/Text"), 1}}},
        {"m_pcomboBox_InterfaceType",
         false,
         false,
         false,
         {{"VGA", 1}, {"HDMI", 2}, {"YPbPr", 3}, {"HD-SDI", 4}, {"OPT", 5}}},
        Placeholder("m_pcomboBox_RecordSchedule"),
        Placeholder("m_pSnapshotScheCmb"),
        {"m_pcomboBox_DateFormat", true, false, false, DateFormats(languageNo)},
        {"m_pcomboBox_TimeFormat",
         true,
         false,
         false,
         {{QT_TRANSLATE_NOOP("CStreamConfig", "24 hour"), 0}, {QT_TRANSLATE_NOOP("CStreamConfig", "12 hour"), 1}}},
        {"m_pComboOSDFontSize",
         true,
         false,
         false,
         {{QT_TRANSLATE_NOOP("CStreamConfig", "small"), 0},
          {QT_TRANSLATE_NOOP("CStreamConfig", "middle"), 1},
          {QT_TRANSLATE_NOOP("CStreamConfig", "large"), 2}}},
        {"m_pcomboBox_OSDAttrib",
         true,
         true,
         false,
         {{QT_TRANSLATE_NOOP("CStreamConfig", "Transparent,Flash"), 1},
          {QT_TRANSLATE_NOOP("CStreamConfig", "Transparent,not Flash"), 2},
          {QT_TRANSLATE_NOOP("CStreamConfig", "Flash,not Transparent"), 3},
          {QT_TRANSLATE_NOOP("CStreamConfig", "not Transparent, not Flash"), 4}}},
        Placeholder("m_pcomboBox_MotionSchedule"),
        Placeholder("m_pcomboBox_CoverSchedule"),
        Placeholder("m_pcomboBox_VideoLossSchedule"),
        {"m_pcomboBox_PTZ_bps",
         false,
         false,
         false,
         {{"50", 0},
          {"75", 1},
          {"110", 2},
          {"150", 3},
          {"300", 4},
          {"600", 5},
          {"1200", 6},
          {"2400", 7},
          {"4800", 8},
          {"9600", 9},
          {"19200", 10},
          {"38400", 11},
          {"57600", 12},
          {"76800", 13},
          {"115.2K", 14}}},
        {"m_pcomboBox_PTZ_Databits", false, false, false, {{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}}},
        {"m_pcomboBox_PTZ_Stopbits", false, false, false, {{"1", 0}, {"2", 1}}},
        {"m_pcomboBox_PTZ_Parity",
         true,
         false,
         false,
         {{QT_TRANSLATE_NOOP("CStreamConfig", "None"), 0},
          {QT_TRANSLATE_NOOP("CStreamConfig", "Odd"), 1},
          {QT_TRANSLATE_NOOP("CStreamConfig", "Even"), 2}}},
        {"m_pcomboBox_PTZ_Flowcontrol",
         true,
         false,
         false,
         {{QT_TRANSLATE_NOOP("CStreamConfig", "None"), 0},
          {QT_TRANSLATE_NOOP("CStreamConfig", "Software"), 1},
          {QT_TRANSLATE_NOOP("CStreamConfig", "Hardware"), 2}}},
        {"m_pcomboBox_Connection_Stream",
         true,
         false,
         false,
         {{QT_TRANSLATE_NOOP("CStreamConfig", "Main Stream"), 0},
          {QT_TRANSLATE_NOOP("CStreamConfig", "Sub Stream"), 1}}},
    };
}

CValueList FixedValueList(const QString& control, int languageNo)
{
    for (const CValueList& list : FixedValueLists(languageNo))
    {
        // The match is exact and case-sensitive. The list is returned by value because the table
        // is a temporary that ends with the loop.
        if (control == QLatin1String(list.control))
        {
            return list;
        }
    }
    // An unknown control gets an empty name rather than a null pointer, so the result can still be
    // compared and iterated.
    return {"", false, false, false, {}};
}

QString Caption(const CValueList& list, const CValueItem& item)
{
    // Untranslated captions such as "HDMI" or "9600" skip the translator and are the same in every
    // language.
    return list.translated ? QCoreApplication::translate(kContext, item.text) : QString::fromLatin1(item.text);
}

void FillCombo(QComboBox* box, const CValueList& list)
{
    if (box == nullptr)
    {
        return;
    }
    // Signals are not blocked here, so handlers already connected to the box see it emptied and
    // refilled. The first item added to the empty box becomes current.
    box->clear();
    for (const CValueItem& item : list.items)
    {
        const QString caption = Caption(list, item);
        // An invalid QVariant, not a 0, marks an item without a code; SelectByCode and CurrentCode
        // rely on that difference.
        box->addItem(caption, item.hasCode ? QVariant(item.code) : QVariant());
        if (list.itemToolTips)
        {
            // addItem appends, so the last index is the item just added.
            box->setItemData(box->count() - 1, caption, Qt::ToolTipRole);
        }
    }
    // Done after the loop because currentText is empty until an item exists. The tip is set once
    // and does not follow later selections.
    if (list.boxToolTip)
    {
        box->setToolTip(box->currentText());
    }
}

int FillValueLists(KestrelUiForMac::Ui_CStreamConfigClass& form, int languageNo)
{
    // The table knows its controls only by name, so this map ties each name to the form's pointer.
    // A new list needs an entry here as well, spelled the same, or it is skipped.
    const QHash<QString, QComboBox*> boxes = {
        {QStringLiteral("m_pcomboBox_DrawMode"), form.m_pcomboBox_DrawMode},
        {QStringLiteral("m_pcomboBox_InterfaceType"), form.m_pcomboBox_InterfaceType},
        {QStringLiteral("m_pcomboBox_RecordSchedule"), form.m_pcomboBox_RecordSchedule},
        {QStringLiteral("m_pSnapshotScheCmb"), form.m_pSnapshotScheCmb},
        {QStringLiteral("m_pcomboBox_DateFormat"), form.m_pcomboBox_DateFormat},
        {QStringLiteral("m_pcomboBox_TimeFormat"), form.m_pcomboBox_TimeFormat},
        {QStringLiteral("m_pComboOSDFontSize"), form.m_pComboOSDFontSize},
        {QStringLiteral("m_pcomboBox_OSDAttrib"), form.m_pcomboBox_OSDAttrib},
        {QStringLiteral("m_pcomboBox_MotionSchedule"), form.m_pcomboBox_MotionSchedule},
        {QStringLiteral("m_pcomboBox_CoverSchedule"), form.m_pcomboBox_CoverSchedule},
        {QStringLiteral("m_pcomboBox_VideoLossSchedule"), form.m_pcomboBox_VideoLossSchedule},
        {QStringLiteral("m_pcomboBox_PTZ_bps"), form.m_pcomboBox_PTZ_bps},
        {QStringLiteral("m_pcomboBox_PTZ_Databits"), form.m_pcomboBox_PTZ_Databits},
        {QStringLiteral("m_pcomboBox_PTZ_Stopbits"), form.m_pcomboBox_PTZ_Stopbits},
        {QStringLiteral("m_pcomboBox_PTZ_Parity"), form.m_pcomboBox_PTZ_Parity},
        {QStringLiteral("m_pcomboBox_PTZ_Flowcontrol"), form.m_pcomboBox_PTZ_Flowcontrol},
        {QStringLiteral("m_pcomboBox_Connection_Stream"), form.m_pcomboBox_Connection_Stream},
    };
    int filled = 0;
    for (const CValueList& list : FixedValueLists(languageNo))
    {
        // value() gives a null pointer for a name missing from the map, so such a list is neither
        // filled nor counted.
        if (QComboBox* box = boxes.value(QLatin1String(list.control)))
        {
            FillCombo(box, list);
            ++filled;
        }
    }
    return filled;
}

bool SelectByCode(QComboBox* box, int code)
{
    if (box == nullptr)
    {
        return false;
    }
    for (int i = 0; i < box->count(); ++i)
    {
        const QVariant data = box->itemData(i);
        // The validity test matters for code 0: toInt on an invalid QVariant also gives 0, so an
        // item without a code would match. With the short date list, code 4 passes rows 0 and 1
        // (codes 0 and 1) and selects row 2.
        if (data.isValid() && data.toInt() == code)
        {
            box->setCurrentIndex(i);
            return true;
        }
    }
    // The selection is untouched here, so a caller that ignores the result goes on showing the
    // previous item.
    return false;
}

// Passing the value read from the device as `keep` lets a save leave it alone when the box has
// nothing to say: null box, no selection, or an item without a code.
int CurrentCode(const QComboBox* box, int keep)
{
    if (box == nullptr || box->currentIndex() < 0)
    {
        return keep;
    }
    const QVariant data = box->currentData();
    return data.isValid() ? data.toInt() : keep;
}
}  // namespace StreamConfigLists
