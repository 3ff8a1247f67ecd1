#include "StreamConfigDisplayRules.h"

#include <QChar>

#include <algorithm>
#include <cstring>

#include "StreamConfigDrawingRules.h"
#include "TextConvert.h"

namespace KestrelStreamConfig {
std::vector<int> OfferedDateFormats(bool listed, const std::vector<std::string>& formats)
{
    std::vector<int> codes;
    if (!listed)
    {
        return codes;
    }
    for (const std::string& format : formats)
    {
        if (format.size() == 1 && format[0] >= '0' && format[0] < '0' + kDateFormatCount)
        {
            codes.push_back(format[0] - '0');
        }
    }
    return codes;
}

DateFormatChoice DateFormatChoiceOf(const std::vector<int>& offered, int deviceCode)
{
    const auto found = std::find(offered.begin(), offered.end(), deviceCode);
    if (found == offered.end())
    {
        return {0, 0};
    }
    return {static_cast<int>(found - offered.begin()), deviceCode};
}

QByteArray DeviceTextCut(const QString& text, int limit)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size();)
    {
        // One code point at a time, so that a surrogate pair stays whole.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = qKestrel::ConvertFromUnicodeByteArray(text.mid(i, length), true);
        // A zero byte ends the text on the device.
        if (bytes.contains('\0') || out.size() + bytes.size() > limit)
        {
            break;
        }
        out.append(bytes);
        i += length;
    }
    return out;
}

QString DeviceText(const uint8_t* field, int size)
{
    return qKestrel::ConvertToUnicode(reinterpret_cast<const char*>(field), static_cast<std::size_t>(size), true);
}

CollectedLine CollectTextLine(const TextRow& row)
{
    CollectedLine line;
    NET_KX_SHOWSTRINGINFO& entry = line.entry;
    const int bytes = std::min<int>(static_cast<int>(row.text.size()), kTextLineBytes);
    std::memcpy(entry.sString, row.text.constData(), static_cast<size_t>(bytes));
    entry.wShowString = row.checked ? 1 : 0;
    entry.wStringSize = static_cast<uint16_t>(bytes);
    if (bytes > 0)
    {
        const DevicePoint at = DevicePointOfPanePoint(row.panePos);
        entry.wShowStringTopLeftX = at.x;
        entry.wShowStringTopLeftY = at.y;
    }
    else
    {
        line.removeFrame = row.hadText;
    }
    return line;
}

QPoint FreeTextPlace(const std::vector<QPoint>& shownFrames, int lineHeight, int paneHeight)
{
    if (lineHeight <= 0)
    {
        return QPoint(0, 0);
    }
    for (int top = 0; top + lineHeight <= paneHeight; top += lineHeight)
    {
        const bool taken = std::any_of(shownFrames.begin(), shownFrames.end(), [&](const QPoint& frame) {
            return frame.y() < top + lineHeight && frame.y() + lineHeight > top;
        });
        if (!taken)
        {
            return QPoint(0, top);
        }
    }
    return QPoint(0, 0);
}

void CollectPrivacyMasks(const QRect* paneRects, _tagPrivacyParameters& privacy)
{
    for (int i = 0; i < kPrivacyMasks; ++i)
    {
        SetPrivacyArea(privacy, i, DeviceAreaOfPaneRect(paneRects[i]));
    }
}

bool TextLinesDiffer(const NET_KX_SHOWSTRING_V30& working, const NET_KX_SHOWSTRING_V30& device)
{
    for (int i = 0; i < kTextLines; ++i)
    {
        const NET_KX_SHOWSTRINGINFO& a = working.struStringInfo[i];
        const NET_KX_SHOWSTRINGINFO& b = device.struStringInfo[i];
        if (a.wShowString != b.wShowString)
        {
            return true;
        }
        const bool differs = a.wShowString != 0 ? std::memcmp(&a, &b, sizeof a) != 0
                                                : a.wStringSize != b.wStringSize ||
                                                      std::memcmp(a.sString, b.sString, sizeof a.sString) != 0;
        if (differs)
        {
            return true;
        }
    }
    return false;
}

bool PrivacyDiffers(const _tagPrivacyParameters& working, const _tagPrivacyParameters& device)
{
    if ((working.dwEnableHide != 0) != (device.dwEnableHide != 0))
    {
        return true;
    }
    return working.dwEnableHide != 0 && std::memcmp(&working, &device, sizeof working) != 0;
}

DisplayBlocks WritableDisplayBlocks(const DisplayStates& states)
{
    return {MayWriteBlock(states.display), MayWriteBlock(states.text), MayWriteBlock(states.privacy)};
}

bool IsDisplayChanged(const DisplayBlocks& writable, const DisplayBlocks& differs)
{
    return (writable.display && differs.display) || (writable.text && differs.text) ||
           (writable.privacy && differs.privacy);
}

std::vector<int> DisplayLogTypes(const DisplayWriteResult& result)
{
    std::vector<int> types;
    const std::pair<bool, int> blocks[] = {{result.written.display && result.ok.display, kOsdLogType},
                                           {result.written.text && result.ok.text, kTextLogType},
                                           {result.written.privacy && result.ok.privacy, kPrivacyLogType}};
    for (const auto& [took, type] : blocks)
    {
        if (took)
        {
            types.push_back(type);
        }
    }
    return types;
}

bool DisplayWriteFailed(const DisplayWriteResult& result)
{
    return (result.written.display && !result.ok.display) || (result.written.text && !result.ok.text) ||
           (result.written.privacy && !result.ok.privacy);
}
}  // namespace KestrelStreamConfig
