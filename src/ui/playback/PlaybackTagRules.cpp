/*
 * Decides tag writes from plain values passed in by the caller. CheckWrite yields a refusal,
 * RefusalText turns it into the notice, and NameChange prepares the name before the device is
 * called.
 */
#include "PlaybackTagRules.h"

#include <QCoreApplication>

#include "PlaybackFile.h"
#include "TagName.h"

namespace PlaybackTagRules {
bool AddTagAllowed(bool open, int fileType, bool nasMapped)
{
    if (!open)
    {
        return false;
    }
    switch (fileType)
    {
        case Kestrel::CPlaybackFile::FILE_DVR_CONTINUOUS:
        case Kestrel::CPlaybackFile::FILE_DVR_EVENT:
        case Kestrel::CPlaybackFile::FILE_DVR_LABEL:
            return true;
        case Kestrel::CPlaybackFile::FILE_NAS_CONTINUOUS:
            return !nasMapped;
        default:
            return false;
    }
}

TagRefusal CheckWrite(TagWrite write, bool hasRemote, bool open, bool downloading, bool permitted)
{
    if (!hasRemote)
    {
        return TagRefusal::Silent;
    }
    if (write == TagWrite::Add && !open)
    {
        return TagRefusal::NoPlayback;
    }
    // A rename passes during a download, while adding and deleting are refused. The right is
    // checked last, so a download in progress is reported even when the right is missing too.
    if (write != TagWrite::Rename && downloading)
    {
        return TagRefusal::Downloading;
    }
    return permitted ? TagRefusal::None : TagRefusal::NoPermission;
}

QString RefusalText(TagRefusal refusal, TagWrite write)
{
    switch (refusal)
    {
        case TagRefusal::NoPlayback:
            return QCoreApplication::translate("CPlaybackWnd", "Add tag failed, there is no video playback.");
        case TagRefusal::Downloading:
            return write == TagWrite::Delete
                       ? QCoreApplication::translate("CPlaybackEditTag", "Please stop download tag first.")
                       : QCoreApplication::translate("CPlaybackWnd", "Please stop download first.");
        case TagRefusal::NoPermission:
            return QCoreApplication::translate("CPlaybackWnd", "No remote playback privilege.");
        case TagRefusal::None:
        case TagRefusal::Silent:
            break;
    }
    return QString();
}

TagNameChange NameChange(const QString& typed, const std::string& current)
{
    TagNameChange change;
    const QString name = typed.trimmed();
    if (name.isEmpty())
    {
        // The returned change still has write false and an empty device name.
        return change;
    }
    change.device = qKestrel::TagNameToDevice(name);
    // The comparison is made on the converted bytes, so a typed name that differs only in what the
    // conversion drops causes no call. A name that converts to nothing causes none either.
    change.write = !change.device.empty() && change.device != current;
    return change;
}

int TagPosition(const std::vector<Kestrel::CPlaybackFile*>& tags, long time, const std::string& labelId)
{
    for (size_t i = 0; i < tags.size(); ++i)
    {
        // Records of other types give null and are passed over. Time and identity must both match,
        // as either alone may fit several tags.
        const auto* tag = dynamic_cast<const Kestrel::CDVRLabelFile*>(tags[i]);
        if (tag != nullptr && tag->m_tBegin == time && tag->m_strLabelID == labelId)
        {
            return int(i);
        }
    }
    return -1;
}
}  // namespace PlaybackTagRules
