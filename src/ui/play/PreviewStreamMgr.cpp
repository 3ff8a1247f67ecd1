/*
 * Turns the states of one live preview into a Qt signal without repeats. Update filters the state
 * through m_bStreamGood, which is false while a passed loss is outstanding, then emits it with the
 * camera's key. Records of finished files wait in a queue until TakeFinishedClip fetches them.
 */
#include "PreviewStreamMgr.h"

#include "Handle.h"
#include "Stream.h"

using namespace Kestrel;

CPreviewStreamMgr::CPreviewStreamMgr() : m_pPreviewStream(new CPreviewStream)
{
    qRegisterMetaType<CPreviewStream::StateType>("CPreviewStream::StateType");
    RegisterWith(m_pPreviewStream);
}

CPreviewStreamMgr::~CPreviewStreamMgr()
{
    // Unregistering comes before the delete, as it needs the living preview.
    UnregisterWith(m_pPreviewStream);
    delete m_pPreviewStream;
}

int CPreviewStreamMgr::getOSDTime() const
{
    return m_pPreviewStream != nullptr ? static_cast<int>(m_pPreviewStream->getOSDTime()) : 0;
}

bool CPreviewStreamMgr::TakeFinishedClip(tagClipFileData& clip)
{
    std::lock_guard<std::mutex> lock(m_mutexClips);
    if (m_finishedClips.empty())
    {
        return false;
    }
    clip = m_finishedClips.front();
    m_finishedClips.pop_front();
    return true;
}

void CPreviewStreamMgr::Update()
{
    const int32_t state = m_pPreviewStream->GetState();
    switch (state)
    {
        case CObservablePreview::STATE_PREVIEW_STOPPED:
            m_bStreamGood.store(true);
            break;
        case CObservablePreview::STATE_STREAM_FAILED:
            // exchange returns the old value, so only the first of several equal states passes: 8,
            // 8, 7, 7 goes out as 8, 7.
            if (!m_bStreamGood.exchange(false))
            {
                return;  // this loss was passed on already
            }
            break;
        case CObservablePreview::STATE_STREAM_REFUSED:
            if (m_bStreamGood.load())
            {
                return;  // the stream came back meanwhile
            }
            break;
        case CObservablePreview::STATE_CLIP_REGISTERED:
        {
            std::lock_guard<std::mutex> lock(m_mutexClips);
            // The record is queued before the signal goes out, so the receiver of state 5 finds
            // it; the lock ends with this block, ahead of the emit.
            m_finishedClips.push_back(m_pPreviewStream->m_struLastClip);
            break;
        }
        case CObservablePreview::STATE_STREAM_CONNECTED:
            if (m_bStreamGood.exchange(true))
            {
                return;  // no loss to recover from
            }
            break;
        default:
            break;
    }
    uint key = 0;
    try
    {
        const CHandle<CStream>& stream = m_pPreviewStream->GetStream();
        if (stream.IsEmpty())
        {
            return;
        }
        key = stream->GetLSH();
    }
    catch (const CHandleException&)
    {
        return;
    }
    emit UpdatePlayStateSig(static_cast<CPreviewStream::StateType>(state), key);
}
