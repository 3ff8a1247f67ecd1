/*
 * Starts and stops voice talk through the shared intercom and brings its state changes back to one
 * frame. The intercom calls Update(), which takes a snapshot of state and camera key and emits it;
 * OnUpdateTalkState() then compares the key with the frame's current camera and forwards only a
 * match.
 */
#include "SoundTalkMgr.h"

#include "BasePreviewPlayFrame.h"
#include "BusinessInterfaceMgr.h"
#include "Singleton.h"

using namespace Kestrel;

namespace {
// The largest uint, marking a state that has no camera.
const uint kNoKey = static_cast<uint>(-1);

CStreamVoiceIntercom* Intercom()
{
    return CSingleton<CStreamVoiceIntercom>::Instance();
}
}  // namespace

CSoundTalkMgr::CSoundTalkMgr(CBasePreviewPlayFrame* owner) : m_pOwnerFrame(owner)
{
    // Queued signals copy their arguments, which Qt can do only for a registered type.
    qRegisterMetaType<CStreamVoiceIntercom::StateType>("CStreamVoiceIntercom::StateType");
    connect(this, &CSoundTalkMgr::SignalUpdateTalkState, this, &CSoundTalkMgr::OnUpdateTalkState);
    RegisterWith(Intercom());
}

CSoundTalkMgr::~CSoundTalkMgr()
{
    // Ends the notifications before this object is gone.
    UnregisterWith(Intercom());
}

bool CSoundTalkMgr::StartVoiceTalk(const CHandle<CStream>& camera)
{
    if (camera.IsEmpty())
    {
        return false;
    }
    if (Intercom()->StartVoice(camera))
    {
        return true;
    }
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance->ShowLastErrorInfo(
        CSingleton<CVoiceIntercom>::Instance(), QString(), tr("Start voice talking failed."), m_pOwnerFrame);
    return false;
}

void CSoundTalkMgr::StopVoiceTalk(const CHandle<CStream>& camera)
{
    if (!camera.IsEmpty())
    {
        Intercom()->StopVoice(camera, false);
    }
}

bool CSoundTalkMgr::IsVoiceTalk(const CHandle<CStream>& camera)
{
    return !camera.IsEmpty() && Intercom()->IsVoice(camera);
}

void CSoundTalkMgr::Update()
{
    CStreamVoiceIntercom* intercom = Intercom();
    const auto state = static_cast<CStreamVoiceIntercom::StateType>(intercom->GetState());
    uint key = kNoKey;
    // The camera can vanish between the two handle accesses. The state is then still emitted, but
    // with kNoKey, which the slot drops.
    try
    {
        const CHandle<CStream> stream = intercom->GetStream();
        if (!stream.IsEmpty())
        {
            key = stream->GetLSH();
        }
    }
    catch (const CHandleException&)
    {
        key = kNoKey;
    }
    emit SignalUpdateTalkState(state, key);
}

void CSoundTalkMgr::OnUpdateTalkState(CStreamVoiceIntercom::StateType state, uint key)
{
    if (key == kNoKey || m_pOwnerFrame == nullptr)
    {
        return;
    }
    try
    {
        // Asked for again on arrival, since the frame may have changed cameras while the signal
        // was queued.
        const CHandle<CStream> shown = m_pOwnerFrame->GetHStream();
        if (!shown.IsEmpty() && shown->GetLSH() == key)
        {
            m_pOwnerFrame->SetVoiceTalkState(state, key);
        }
    }
    catch (const CHandleException&)
    {
        // The frame's camera went away meanwhile: nothing to show.
    }
}
