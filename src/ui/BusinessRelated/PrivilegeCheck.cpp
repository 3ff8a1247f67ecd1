/*
 * Answers whether the current user may act, by turning a handle into its key and asking the user
 * manager about that key. In the camera checks KeyOf comes first and absorbs handle exceptions;
 * Granted then asks, and Tell shows a refusal. The checks differ in how a refusal is told: with
 * the camera's name and a text for the right, with one fixed text, or not at all. No answer is
 * kept here, so a later call asks the user manager again.
 */
#include "PrivilegeCheck.h"

#include <QObject>

#include <vector>

#include "BusinessInterfaceMgr.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "User.h"
#include "UserMgr.h"

using namespace Kestrel;

namespace {
const int kPreview = 1;
const int kEmapConfig = 402;

bool Granted(int type, unsigned key)
{
    return CSingleton<CUserMgr>::Instance()->VerifyCurUserPermis(type, key);
}

void Tell(const QString& text, QWidget* parent)
{
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance->ShowInfoAtRightBottomANDAddEvent(text, parent);
}

// The entry's key; false when the handle is empty or empties while it is read.
bool KeyOf(const CHandle<CStream>& stream, unsigned& key)
{
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        key = stream->GetLSH();
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// Gives an empty text for types without a case, such as 6 or 11, so a new camera right needs its
// own case here to be explained to the user.
QString RefusalText(int type)
{
    switch (type)
    {
        case 1:
            return QObject::tr("No preview privilege.");
        case 2:
            return QObject::tr("No PTZ control privilege.");
        case 3:
            return QObject::tr("No snapshot privilege.");
        case 4:
            return QObject::tr("No record privilege.");
        case 5:
            return QObject::tr("No camera configure privilege.");
        case 7:
            return QObject::tr("No remote playback privilege.");
        case 8:
            return QObject::tr("No remote download privilege.");
        case 9:
            return QObject::tr("No playback video file privilege.");
        case 10:
            return QObject::tr("No voice talk privilege.");
        case 12:
            return QObject::tr("No synchronize time privilege.");
        case 13:
            return QObject::tr("No local snapshot file backup privilege.");
        case 14:
            return QObject::tr("No local record file backup privilege.");
        case 101:
            return QObject::tr("No audio broadcast privilege.");
        default:
            return QString();
    }
}
}  // namespace

bool g_VerifyPrivilege(tagPermissionData::PermissionType type, const CHandle<CStream>& stream, QWidget* parent,
                       qKestrel::ShowNoPrivilegeWay way)
{
    unsigned key = 0;
    if (!KeyOf(stream, key))
    {
        return false;
    }
    if (Granted(type, key))
    {
        return true;
    }
    const QString refusal = RefusalText(type);
    QString notice = refusal;
    // The name is read after the refusal is decided, so an entry that goes away here changes the
    // wording but not the answer.
    try
    {
        if (!stream.IsEmpty())
        {
            // A camera called Gate that is refused type 3 gives "Gate No snapshot privilege.".
            notice = qKestrel::ConvertToUnicode(stream->GetName().c_str(), false) + QLatin1Char(' ') + refusal;
        }
    }
    catch (const CHandleException&)
    {
        notice = refusal;
    }
    if (way == qKestrel::SHOW_NO_PRIVILEGE_NOTICE)
    {
        Tell(notice, parent);
    }
    return false;
}

bool g_VerifyPrivilege_NoInfo(tagPermissionData::PermissionType type, CHandle<CStream>& stream)
{
    unsigned key = 0;
    // The order matters: key stays 0 unless KeyOf succeeds, and && then keeps Granted from being
    // asked about key 0.
    return KeyOf(stream, key) && Granted(type, key);
}

bool g_VerifyPrivilege(tagPermissionData::PermissionType type, QWidget* parent)
{
    // A plain right belongs to no camera, so the user module's none value stands where the key
    // would go.
    if (Granted(type, CUser::s_uNoneParam))
    {
        return true;
    }
    if (type == kEmapConfig)
    {
        Tell(QObject::tr("No Emap config privilege."), parent);
    }
    return false;
}

bool g_VerifyPrivilege_NoInfo(tagPermissionData::PermissionType type)
{
    return Granted(type, CUser::s_uNoneParam);
}

bool g_VerifyPrivilege_GroupPreview(CHandle<CGroup>& group, QWidget* parent)
{
    std::vector<CHandle<CStream>> streams;
    try
    {
        if (group.IsEmpty())
        {
            return false;
        }
        // The handles are collected into a local list first, so the loop does not walk the group
        // itself; an entry whose handle empties during the loop is skipped and does not cause a
        // refusal.
        group->GetAllStreams(streams);
    }
    catch (const CHandleException&)
    {
        return false;
    }
    for (const CHandle<CStream>& stream : streams)
    {
        unsigned key = 0;
        if (!KeyOf(stream, key))
        {
            continue;  // left the group meanwhile
        }
        if (!Granted(kPreview, key))
        {
            Tell(QObject::tr("Some camera don't have preview privilege."), parent);
            return false;
        }
    }
    return true;
}

bool g_VerifyPrivilege_StreamPreview(CHandle<CStream>& stream, QWidget* parent)
{
    unsigned key = 0;
    if (!KeyOf(stream, key))
    {
        return false;
    }
    if (Granted(kPreview, key))
    {
        return true;
    }
    Tell(QObject::tr("Camera don't have preview privilege."), parent);
    return false;
}
