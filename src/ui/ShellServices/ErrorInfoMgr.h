#pragma once
// The sentences the user reads for a failure: the code sentence of an error kind and code with the
// detail text chosen by the kind (module = kind >> 16, source library = kind & 0xFFFF), the detail
// tables of the client's own modules and of the outside libraries, and the user interface's own
// error numbers. Texts are looked up in the translation context "QObject"; a code a table does not
// hold gives an empty text. Reached through CSingleton<CErrorInfoMgr>::Instance().
//
// Threads: any; no state.

#include <QString>

#include "Singleton.h"

class CErrorInfoMgr : public Kestrel::CSingleton<CErrorInfoMgr>
{
public:
    CErrorInfoMgr() = default;
    ~CErrorInfoMgr() = default;

    // "Error code is <code>." with the code unsigned, directly followed by the detail of the kind.
    QString GetErrorInfo(unsigned kind, unsigned code) const;
    // The same for a device or NVR login's failure, with a detail of its own where the device SDK's
    // table has none for a refusal (a locked user), so that every refused login says why.
    QString GetLoginErrorInfo(unsigned kind, unsigned code) const;

    // The client's own tables.
    QString GetDatabaseErrorInfo(unsigned code) const;
    QString GetInfoMgrErrorInfo(unsigned code) const;
    QString GetPlaybackErrorInfo(unsigned code) const;
    QString GetPreviewErrorInfo(unsigned code) const;
    QString GetEmailErrorInfo(unsigned code) const;
    // The user interface's own error numbers, shown without the code sentence.
    QString GetUiErrorInfo(unsigned number) const;

    // The outside libraries: the first three in parentheses (never "()"), the last two bare.
    QString GetKXNetSDKErrorInfo(unsigned code) const;
    QString GetDiskFileErrorInfo(unsigned code) const;
    QString GetSMSErrorInfo(unsigned code) const;
    QString GetLocalStorage(unsigned code) const;
    QString GetOpenAPIErrorInfo(unsigned code) const;
};
