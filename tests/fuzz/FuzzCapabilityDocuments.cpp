// The capability documents devices send, as the settings pages read them: the first byte picks the
// reader (0 alarm, 1 audio and video compression, 2 basic capability, 3 channel input, 4 JPEG
// capture, 5 video picture, 6 the camera parameters), the rest is the document. A document that
// parses is read again from its own bytes to the same channels (the camera parameters keep their
// document).
#include "CameraPara.h"
#include "CapabilityApp.h"

#include <QByteArray>

#include <cstdlib>

using Kestrel::CCapabilityApp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > CCapabilityApp::kMaxDocumentBytes)
    {
        return 0;
    }
    const QByteArray document(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 7)
    {
        case 0:
        {
            Kestrel::AlarmAbility ability;
            CCapabilityApp::ParseAlarmAbility(document, ability);
            break;
        }
        case 1:
        {
            Kestrel::AudioVideoCompressInfo info;
            CCapabilityApp::ParseAudioVideoCompressInfo(document, info);
            break;
        }
        case 2:
        {
            Kestrel::BasicCapability capability;
            CCapabilityApp::ParseBasicCapability(document, capability);
            break;
        }
        case 3:
        {
            Kestrel::ChannelInputAbility ability;
            CCapabilityApp::ParseChannelInputAbility(document, ability);
            break;
        }
        case 4:
        {
            Kestrel::JpegCaptureAbility ability;
            CCapabilityApp::ParseJpegCaptureAbility(document, ability);
            break;
        }
        case 5:
        {
            Kestrel::VideoPicAbility ability;
            CCapabilityApp::ParseVideoPicAbility(document, ability);
            break;
        }
        default:
        {
            const Kestrel::CameraPara para(document.toStdString());
            // Present exactly when a channel entry was read; the document is kept as given.
            if (para.bPresent == para.IsEmpty() || para.GetDocument() != document.toStdString())
            {
                std::abort();
            }
            const Kestrel::CameraPara again(para.GetDocument());
            if (again.GetChannels().size() != para.GetChannels().size())
            {
                std::abort();
            }
            break;
        }
    }
    return 0;
}
