#include "StreamConfigPreviewThread.h"

StreamConfigPreviewThread::StreamConfigPreviewThread(Kestrel::CPreviewStream* preview) : m_pPreview(preview) {}
StreamConfigPreviewThread::~StreamConfigPreviewThread() { EndThread(); }
bool StreamConfigPreviewThread::InitThread() { return BeginThread(); }
int StreamConfigPreviewThread::UninitThread() { return EndThread(); }
void StreamConfigPreviewThread::ThreadStartPreview(const Kestrel::CHandle<Kestrel::CStream>&, void*) {}
void StreamConfigPreviewThread::ThreadStopPreview() {}
bool StreamConfigPreviewThread::IsPlaying(Kestrel::CPreviewStream* preview)
{
    return preview != nullptr && preview->m_bTakeStream.load();
}
bool StreamConfigPreviewThread::Run()
{
    WaitForStop(kIdleMs);
    return true;
}
bool StreamConfigPreviewThread::InitInstance() { return true; }
void StreamConfigPreviewThread::ExitInstance() {}
bool StreamConfigPreviewThread::StartCurPreview(Kestrel::CHandle<Kestrel::CStream>&, void*) { return false; }
bool StreamConfigPreviewThread::StopPlaying() { return false; }
