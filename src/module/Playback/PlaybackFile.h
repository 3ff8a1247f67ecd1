#pragma once
// Descriptors of recordings, record labels, events and motion hits found on devices, NVRs and
// network disks: a name, a size, a time range and what the kind needs, with the stream range that
// is asked of the device, the copy with another range, the lookup of a time in a time-ordered list
// and the begin-time ordering.
//
// Threads: a descriptor is not shared while it changes; lists are read by one thread at a time.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kestrel {
class CPlaybackFile
{
public:
    enum Type
    {
        FILE_SIMPLE = 0,
        FILE_DVR_CONTINUOUS = 1,
        FILE_DVR_EVENT = 2,
        FILE_DVR_LABEL = 3,
        FILE_NAS_CONTINUOUS = 4,
        FILE_NVR_CONTINUOUS = 5,
        FILE_DVR_SMART = 6,
    };

    CPlaybackFile() = default;
    CPlaybackFile(const std::string& name, uint32_t size, long begin, long end)
        : m_strFileName(name), m_dwFileSize(size), m_tBegin(begin), m_tEnd(end)
    {
    }
    virtual ~CPlaybackFile() = default;

    virtual Type GetFileType() const = 0;
    virtual long GetStreamBegTime() const { return m_tBegin; }
    virtual long GetStreamEndTime() const { return m_tEnd; }
    // A new descriptor owned by the caller; end -1 keeps this descriptor's end.
    virtual CPlaybackFile* Duplicate(long begin, long end) const = 0;

    bool IsTimeIn(long t) const { return m_tBegin <= t && t <= m_tEnd; }

    // pos: index of the first file whose end is after t, and t when it holds t, else its begin.
    // The list must be in time order. False and (-1, -1) when there is none.
    static bool FindFileAndPos(std::pair<unsigned long, long>& pos, const std::vector<CPlaybackFile*>& files, long t);
    static bool FindFileAndPos(std::pair<unsigned long, long>& pos, std::vector<CPlaybackFile*>::const_iterator first,
                               std::vector<CPlaybackFile*>::const_iterator last, long t);

    std::string m_strFileName;
    uint32_t m_dwFileSize = 0;
    long m_tBegin = -1;
    long m_tEnd = -1;
};

// Orders by m_tBegin (not by the stream begin).
struct BegTimeLessFunctor
{
    bool operator()(const CPlaybackFile* a, const CPlaybackFile* b) const { return a->m_tBegin < b->m_tBegin; }
};

class CSimplePlaybackFile : public CPlaybackFile
{
public:
    using CPlaybackFile::CPlaybackFile;
    Type GetFileType() const override { return FILE_SIMPLE; }
    CPlaybackFile* Duplicate(long begin, long end) const override;
};

// A recording on the camera's own device.
class CDVRContinuousFile : public CPlaybackFile
{
public:
    CDVRContinuousFile(const std::string& name, uint32_t size, long begin, long end, int recordType, bool cardRecord)
        : CPlaybackFile(name, size, begin, end), m_nRecordType(recordType), m_bCardRecord(cardRecord)
    {
    }
    Type GetFileType() const override { return FILE_DVR_CONTINUOUS; }
    CPlaybackFile* Duplicate(long begin, long end) const override;

    int32_t m_nRecordType = 0;
    bool m_bCardRecord = false;
};

// An event; played from m_tStreamBegTime when set, else from 30 s before its begin.
class CDVREventFile : public CPlaybackFile
{
public:
    CDVREventFile(long begin, long end) : CPlaybackFile(std::string(), 0, begin, end) {}
    Type GetFileType() const override { return FILE_DVR_EVENT; }
    long GetStreamBegTime() const override { return m_tStreamBegTime != -1 ? m_tStreamBegTime : m_tBegin - 30; }
    long GetStreamEndTime() const override { return m_tEnd + 30; }
    CPlaybackFile* Duplicate(long begin, long end) const override;

    long m_tStreamBegTime = -1;
};

// A record label at one second.
class CDVRLabelFile : public CPlaybackFile
{
public:
    CDVRLabelFile(const std::string& name, const std::string& labelId, long time)
        : CPlaybackFile(name, 0, time, time + 1), m_strLabelID(labelId)
    {
    }
    Type GetFileType() const override { return FILE_DVR_LABEL; }
    long GetStreamBegTime() const override { return m_tBegin - 30; }
    long GetStreamEndTime() const override { return m_tEnd + 30; }
    CPlaybackFile* Duplicate(long begin, long end) const override;

    std::string m_strLabelID;
};

// A recording on a network disk; m_nDiskNo comes from characters 2 and 3 of the name.
class CNASContinuousFile : public CPlaybackFile
{
public:
    // Throws std::out_of_range for a name shorter than 2 characters.
    CNASContinuousFile(const std::string& name, uint32_t size, const std::string& diskPath, long begin, long end,
                       int recordType, bool cardRecord);
    Type GetFileType() const override { return FILE_NAS_CONTINUOUS; }
    CPlaybackFile* Duplicate(long begin, long end) const override;

    std::string m_strDiskPath;
    int32_t m_nDiskNo = -1;
    int32_t m_nRecordType = 0;
    bool m_bCardRecord = false;
};

// A recording on an NVR; a PC-NVR's is asked for by the camera's device identity.
class CNVRContinuousFile : public CPlaybackFile
{
public:
    CNVRContinuousFile(const std::string& name, uint32_t size, long begin, long end, int recordType, bool cardRecord,
                       bool pcNvrFile)
        : CPlaybackFile(name, size, begin, end),
          m_nRecordType(recordType),
          m_bCardRecord(cardRecord),
          m_bPCNVRFile(pcNvrFile)
    {
    }
    Type GetFileType() const override { return FILE_NVR_CONTINUOUS; }
    CPlaybackFile* Duplicate(long begin, long end) const override;

    int32_t m_nRecordType = 0;
    bool m_bCardRecord = false;
    bool m_bPCNVRFile = false;
};

// A motion-search hit; fetched up to one second after its end.
class CDVRSmartFile : public CPlaybackFile
{
public:
    CDVRSmartFile(long begin, long end) : CPlaybackFile(std::string(), 0, begin, end) {}
    Type GetFileType() const override { return FILE_DVR_SMART; }
    long GetStreamEndTime() const override { return m_tEnd + 1; }
    CPlaybackFile* Duplicate(long begin, long end) const override;
};
}  // namespace Kestrel
