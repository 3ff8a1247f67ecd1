#pragma once
// The device's XML ability documents: each Get asks the device for one document through the SDK and
// parses it into its record. On failure the record is reset to its defaults and error holds the SDK's
// error number (NET_KX_NETWORK_ERRORDATA for a document that does not parse); 0 on success. A
// negative login id fails with NET_KX_USERNOTEXIST without a call.
//
// Threads: any; one SDK call each, blocking until the device answers.

#include <QByteArray>

#include <string>
#include <vector>

#include "CameraPara.h"
#include "CapabilityRecords.h"

namespace Kestrel {
class CCapabilityApp
{
public:
    // Room for one answer document.
    static constexpr unsigned kMaxDocumentBytes = 512 * 1024;

    static bool GetAlarmAbility(AlarmAbility& ability, unsigned& error, int loginId, const std::vector<int>& channels);
    static bool GetAudioVideoCompressInfo(AudioVideoCompressInfo& info, const std::vector<int>& audioChannels,
                                          const std::vector<int>& voiceTalkChannels,
                                          const std::vector<int>& videoChannels, unsigned& error, int loginId);
    static bool GetBasicCapability(BasicCapability& capability, unsigned& error, int loginId);
    static bool GetCameraParam(CameraPara& para, unsigned& error, int loginId, const std::vector<int>& channels);
    // The request text is sent as it is; empty: a request for the channel.
    static bool GetChannelInputAbility(ChannelInputAbility& ability, unsigned& error, int loginId, int channel,
                                       const std::string& request);
    static bool GetJpegCaptureAbility(JpegCaptureAbility& ability, unsigned& error, int loginId, int channel,
                                      const std::string& request);
    // childName: the part of the document asked for; empty for all of it.
    static bool GetVideoPicAbility(VideoPicAbility& ability, unsigned& error, int loginId, int channel,
                                   const std::string& childName);

    // The parsers behind the Gets, on a document's bytes; false (record at its defaults) when the
    // document is empty, does not parse or is beyond CGenericDS's bounds.
    static bool ParseAlarmAbility(const QByteArray& document, AlarmAbility& ability);
    static bool ParseAudioVideoCompressInfo(const QByteArray& document, AudioVideoCompressInfo& info);
    static bool ParseBasicCapability(const QByteArray& document, BasicCapability& capability);
    static bool ParseChannelInputAbility(const QByteArray& document, ChannelInputAbility& ability);
    static bool ParseJpegCaptureAbility(const QByteArray& document, JpegCaptureAbility& ability);
    static bool ParseVideoPicAbility(const QByteArray& document, VideoPicAbility& ability);

    // The request documents sent with the Gets.
    static std::string ChannelRequest(const std::string& root, int channel, const std::string& childName = {});
    static std::string ChannelListRequest(const std::string& root, const std::vector<int>& channels);
};
}  // namespace Kestrel
