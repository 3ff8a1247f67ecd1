#pragma once
// A still I420 picture with a pattern in every plane, for timing the player's scaler by itself. For
// benchmarks that link the player (playkit).

#include <cstdint>
#include <vector>

#include "PlayKitSink.h"

namespace KestrelBench {
class CStillPicture : public PlayKit::CPicture
{
public:
    CStillPicture(int width, int height)
        : m_y(size_t(width) * height), m_u(size_t((width + 1) / 2) * ((height + 1) / 2)), m_v(m_u.size())
    {
        m_width = width;
        m_height = height;
        for (size_t i = 0; i < m_y.size(); ++i)
        {
            m_y[i] = uint8_t(i * 7 + i / size_t(width));
        }
        for (size_t i = 0; i < m_u.size(); ++i)
        {
            m_u[i] = uint8_t(i * 3);
            m_v[i] = uint8_t(255 - i * 5);
        }
        m_planes[0] = m_y.data();
        m_planes[1] = m_u.data();
        m_planes[2] = m_v.data();
        m_strides[0] = width;
        m_strides[1] = m_strides[2] = (width + 1) / 2;
        m_region = {0, 0, width, height};
    }

private:
    std::vector<uint8_t> m_y;
    std::vector<uint8_t> m_u;
    std::vector<uint8_t> m_v;
};
}  // namespace KestrelBench
