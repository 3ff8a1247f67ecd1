#pragma once
// What libavformat reads of a media file, for tests that check the files the client writes: whether
// it opens and as MP4, its video stream's codec and width, the number of video packets and the
// seconds from the first packet's time to the end of the last. The test links libavformat.

extern "C"
{
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <string>

namespace KestrelTest {
struct MediaProbe
{
    bool opened = false;  // a video stream was found
    bool mp4 = false;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0;
    int packets = 0;
    double seconds = 0;
};

inline MediaProbe ProbeMedia(const std::string& path)
{
    MediaProbe probe;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0)
    {
        return probe;
    }
    const int index = avformat_find_stream_info(format, nullptr) >= 0
                          ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0)
                          : -1;
    if (index >= 0)
    {
        probe.opened = true;
        probe.mp4 = std::string(format->iformat->name).find("mp4") != std::string::npos;
        probe.codec = format->streams[index]->codecpar->codec_id;
        probe.width = format->streams[index]->codecpar->width;
        int64_t first = AV_NOPTS_VALUE;
        int64_t last = AV_NOPTS_VALUE;
        AVPacket* packet = av_packet_alloc();
        while (av_read_frame(format, packet) >= 0)
        {
            if (packet->stream_index == index)
            {
                ++probe.packets;
                const int64_t t = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
                first = first == AV_NOPTS_VALUE ? t : std::min(first, t);
                last = last == AV_NOPTS_VALUE ? t + packet->duration : std::max(last, t + packet->duration);
            }
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        if (first != AV_NOPTS_VALUE)
        {
            probe.seconds = double(last - first) * av_q2d(format->streams[index]->time_base);
        }
    }
    avformat_close_input(&format);
    return probe;
}
}  // namespace KestrelTest
