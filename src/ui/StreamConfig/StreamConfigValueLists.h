#pragma once
// The fixed choice lists of the camera settings view: per combo box of the settings form, its
// items in order with the device code each stands for (item data, Qt::UserRole). Pages select an
// item by the code read from the camera and save the current item's code. Lists whose items come
// from the device (PTZ protocols, resolutions, audio encodings, picture modes, connection
// protocols) are filled by their pages and are not here.
//
// Threads: GUI thread for the fillers; the table itself is plain data.

#include <QString>
#include <QVector>

class QComboBox;

namespace KestrelUiForMac {
class Ui_CStreamConfigClass;
}

namespace StreamConfigLists {
// The translation context of the translated captions (the view's).
constexpr const char* kContext = "CStreamConfig";

struct CValueItem
{
    const char* text;  // the caption as written (source text when translated)
    int code;
    bool hasCode = true;  // false: the item carries no data
};

struct CValueList
{
    const char* control;  // object name of the form's combo box
    bool translated;
    bool itemToolTips;  // each item carries its caption as tool tip too
    bool boxToolTip;    // the box's tool tip is its current text
    QVector<CValueItem> items;
};

// Every fixed list; the date formats follow the client's language number (0: the short list).
QVector<CValueList> FixedValueLists(int languageNo);
// The list of one control; null items when the control has none.
CValueList FixedValueList(const QString& control, int languageNo);
QString Caption(const CValueList& list, const CValueItem& item);

// Empties the box and adds the list's items; the first item becomes current.
void FillCombo(QComboBox* box, const CValueList& list);
// Fills every combo box of the settings form that a fixed list names; returns how many.
int FillValueLists(KestrelUiForMac::Ui_CStreamConfigClass& form, int languageNo);

// Selects the item whose code equals `code`; false (current item unchanged) when none has it.
bool SelectByCode(QComboBox* box, int code);
// The current item's code; `keep` when there is no current item or it carries no code.
int CurrentCode(const QComboBox* box, int keep);
}  // namespace StreamConfigLists
