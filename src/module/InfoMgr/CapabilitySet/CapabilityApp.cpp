#include "CapabilityApp.h"

namespace Kestrel
{
bool CCapabilityApp::GetAlarmAbility(AlarmAbility& ability, unsigned& error, int, const std::vector<int>&)
{
    ability = AlarmAbility();
    error = 0;
    return false;
}

bool CCapabilityApp::GetAudioVideoCompressInfo(AudioVideoCompressInfo& info, const std::vector<int>&,
                                               const std::vector<int>&, const std::vector<int>&, unsigned& error, int)
{
    info = AudioVideoCompressInfo();
    error = 0;
    return false;
}

bool CCapabilityApp::GetBasicCapability(BasicCapability& capability, unsigned& error, int)
{
    capability = BasicCapability();
    error = 0;
    return false;
}

bool CCapabilityApp::GetCameraParam(CameraPara& para, unsigned& error, int, const std::vector<int>&)
{
    para = CameraPara();
    error = 0;
    return false;
}

bool CCapabilityApp::GetChannelInputAbility(ChannelInputAbility& ability, unsigned& error, int, int,
                                            const std::string&)
{
    ability = ChannelInputAbility();
    error = 0;
    return false;
}

bool CCapabilityApp::GetJpegCaptureAbility(JpegCaptureAbility& ability, unsigned& error, int, int, const std::string&)
{
    ability = JpegCaptureAbility();
    error = 0;
    return false;
}

bool CCapabilityApp::GetVideoPicAbility(VideoPicAbility& ability, unsigned& error, int, int, const std::string&)
{
    ability = VideoPicAbility();
    error = 0;
    return false;
}

bool CCapabilityApp::ParseAlarmAbility(const QByteArray&, AlarmAbility& a) { a = {}; return false; }
bool CCapabilityApp::ParseAudioVideoCompressInfo(const QByteArray&, AudioVideoCompressInfo& a) { a = {}; return false; }
bool CCapabilityApp::ParseBasicCapability(const QByteArray&, BasicCapability& a) { a = {}; return false; }
bool CCapabilityApp::ParseChannelInputAbility(const QByteArray&, ChannelInputAbility& a) { a = {}; return false; }
bool CCapabilityApp::ParseJpegCaptureAbility(const QByteArray&, JpegCaptureAbility& a) { a = {}; return false; }
bool CCapabilityApp::ParseVideoPicAbility(const QByteArray&, VideoPicAbility& a) { a = {}; return false; }
std::string CCapabilityApp::ChannelRequest(const std::string&, int, const std::string&) { return {}; }
std::string CCapabilityApp::ChannelListRequest(const std::string&, const std::vector<int>&) { return {}; }
}  // namespace Kestrel
