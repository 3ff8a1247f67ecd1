#include "PlaybackFile.h"

#include "StringCast.h"

namespace Kestrel {
namespace {
long EndOr(long end, long own)
{
    return end == -1 ? own : end;
}
}  // namespace

bool CPlaybackFile::FindFileAndPos(std::pair<unsigned long, long>& pos, const std::vector<CPlaybackFile*>& files,
                                   long t)
{
    return FindFileAndPos(pos, files.begin(), files.end(), t);
}

bool CPlaybackFile::FindFileAndPos(std::pair<unsigned long, long>& pos,
                                   std::vector<CPlaybackFile*>::const_iterator first,
                                   std::vector<CPlaybackFile*>::const_iterator last, long t)
{
    pos = std::make_pair(static_cast<unsigned long>(-1), -1L);
    for (auto it = first; it != last; ++it)
    {
        const CPlaybackFile* file = *it;
        if (file->m_tEnd > t)
        {
            pos.first = static_cast<unsigned long>(it - first);
            pos.second = file->IsTimeIn(t) ? t : file->m_tBegin;
            return true;
        }
    }
    return false;
}

CPlaybackFile* CSimplePlaybackFile::Duplicate(long begin, long end) const
{
    return new CSimplePlaybackFile(m_strFileName, m_dwFileSize, begin, EndOr(end, m_tEnd));
}

CPlaybackFile* CDVRContinuousFile::Duplicate(long begin, long end) const
{
    return new CDVRContinuousFile(m_strFileName, m_dwFileSize, begin, EndOr(end, m_tEnd), m_nRecordType, m_bCardRecord);
}

CPlaybackFile* CDVREventFile::Duplicate(long begin, long end) const
{
    return new CDVREventFile(begin, EndOr(end, m_tEnd));
}

CPlaybackFile* CDVRLabelFile::Duplicate(long begin, long) const
{
    return new CDVRLabelFile(m_strFileName, m_strLabelID, begin);
}

CNASContinuousFile::CNASContinuousFile(const std::string& name, uint32_t size, const std::string& diskPath, long begin,
                                       long end, int recordType, bool cardRecord)
    : CPlaybackFile(name, size, begin, end),
      m_strDiskPath(diskPath),
      m_nRecordType(recordType),
      m_bCardRecord(cardRecord)
{
    m_nDiskNo = ConvertFromString<int>(name.substr(2, 2));  // out_of_range below 2 characters
}

CPlaybackFile* CNASContinuousFile::Duplicate(long begin, long end) const
{
    auto* copy = new CNASContinuousFile(*this);
    copy->m_tBegin = begin;
    copy->m_tEnd = EndOr(end, m_tEnd);
    return copy;
}

CPlaybackFile* CNVRContinuousFile::Duplicate(long begin, long end) const
{
    return new CNVRContinuousFile(m_strFileName, m_dwFileSize, begin, EndOr(end, m_tEnd), m_nRecordType, m_bCardRecord,
                                  m_bPCNVRFile);
}

CPlaybackFile* CDVRSmartFile::Duplicate(long begin, long end) const
{
    return new CDVRSmartFile(begin, EndOr(end, m_tEnd));
}
}  // namespace Kestrel
