// Fisheye expansion correction: the sub-ports of a port, the lens geometry, cached remap tables
// and the delivery of the dewarped sub-views to their sinks.

#include "PlayKitFisheye.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

#include "PlayKitInternal.h"

namespace PlayKit {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;
constexpr double kDegree = kPi / 180;
// Horizontal opening angles of a PTZ view: zoom 0 gives the widest, zoom 1 the narrowest.
constexpr double kWidestFov = 100 * kDegree;
constexpr double kNarrowestFov = 10 * kDegree;
constexpr double kPtzAspect = 4.0 / 3.0;
// Marks a Tap that has no source sample. It cannot collide with a real column, because Render
// refuses pictures wider than 16384.
constexpr uint16_t kOutside = 0xFFFF;
constexpr int kOutlineSamples = 24;  // per side of a PTZ view

// A direction or axis in the camera frame that Lens describes.
struct Vec
{
    double x, y, z;
};

Vec operator+(const Vec& a, const Vec& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec operator*(const Vec& a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}

double Dot(const Vec& a, const Vec& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(const Vec& a)
{
    return std::sqrt(Dot(a, a));
}

// A zero vector comes back unchanged instead of being divided by its zero length.
Vec Normalized(const Vec& a)
{
    const double l = Length(a);
    return l > 0 ? a * (1.0 / l) : a;
}

// The parameters of one sub-view.
struct View
{
    int place = FEC_PLACE_CEILING;
    int correct = FEC_CORRECT_WHOLE;
    // Centre of a PTZ view as fractions of the source picture; 0.5, 0.5 lies on the optical axis.
    // Fractions keep the position valid when the picture size changes.
    double x = 0.5;
    double y = 0.5;
    // 0 is the widest view and 1 the narrowest. It is used by PTZ views only, as offset is by
    // panoramas only.
    double zoom = 0;
    double offset = 0;  // degrees, 0..360
};

bool IsPanorama(int correct)
{
    return correct == FEC_CORRECT_180 || correct == FEC_CORRECT_360;
}

// The image circle of a picture. Camera frame: x to the picture's right, y down, z along the
// optical axis; pixel coordinates are continuous (pixel k covers k..k+1).
struct Lens
{
    // The circle is centred and touches the shorter sides: a 1920x1080 picture gives centre 960,
    // 540 and radius 540.
    Lens(int w, int h) : width(w), height(h), cx(w / 2.0), cy(h / 2.0), radius(std::min(w, h) / 2.0) {}

    double width;
    double height;
    double cx;
    double cy;
    double radius;
};

// The ray of a picture point; points beyond the circle give rays beyond 90 degrees.
Vec PixelToRay(const Lens& lens, double px, double py)
{
    const double dx = px - lens.cx;
    const double dy = py - lens.cy;
    // The lens is taken as equidistant: the angle from the axis grows linearly with the distance
    // from the centre. With radius 540, a point 270 pixels out lies at 45 degrees. The cap at 180
    // degrees keeps far corners from coming round to the front again.
    const double theta = std::min(kPi, std::hypot(dx, dy) / lens.radius * kHalfPi);
    const double phi = std::atan2(dy, dx);
    return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

// The picture point of a unit ray; false when the lens does not see it.
bool RayToPixel(const Lens& lens, const Vec& d, double& px, double& py)
{
    // Rounding can push d.z of a unit ray slightly past 1, where acos would return NaN; the clamp
    // prevents that.
    const double theta = std::acos(std::clamp(d.z, -1.0, 1.0));
    const double phi = std::atan2(d.y, d.x);
    const double r = theta / kHalfPi * lens.radius;
    // The point is written even when the result is false. WindowToPixel ignores the result and
    // relies on this extrapolated position.
    px = lens.cx + r * std::cos(phi);
    py = lens.cy + r * std::sin(phi);
    // The small tolerance keeps rays exactly on the rim visible despite rounding.
    return theta <= kHalfPi + 1e-9;
}

// A position (fractions of the picture) moved onto the image circle when outside it.
void ClampToCircle(const Lens& lens, double& x, double& y)
{
    // First into the picture, then radially onto the rim, so the direction from the centre is
    // kept. For 1920x1080, position 0, 0.5 is 960 pixels from the centre; scaled by 540/960 it
    // becomes x = (960 - 540) / 1920 = 0.21875.
    x = std::clamp(x, 0.0, 1.0);
    y = std::clamp(y, 0.0, 1.0);
    const double dx = x * lens.width - lens.cx;
    const double dy = y * lens.height - lens.cy;
    const double r = std::hypot(dx, dy);
    if (r > lens.radius && r > 0)
    {
        const double s = lens.radius / r;
        x = (lens.cx + dx * s) / lens.width;
        y = (lens.cy + dy * s) / lens.height;
    }
}

// The axes of a PTZ view: forward along the ray of its position, up towards the world's up.
struct PtzFrame
{
    Vec forward;
    Vec right;
    Vec up;
    double tanX;
    double tanY;
};

// Builds an orthonormal frame plus the half extents of the view at distance 1. The lens serves
// only to turn the position into a ray, so any size with the right proportions gives the same
// frame.
PtzFrame MakePtzFrame(const Lens& lens, const View& view, double aspect)
{
    PtzFrame f;
    f.forward = PixelToRay(lens, view.x * lens.width, view.y * lens.height);
    // A ceiling camera looks down along z, so the world's up is -z; for a floor camera it is +z.
    // On a wall, up is the picture's up, and that is -y because y runs down.
    Vec worldUp = view.place == FEC_PLACE_CEILING ? Vec{0, 0, -1}
                  : view.place == FEC_PLACE_FLOOR ? Vec{0, 0, 1}
                                                  : Vec{0, -1, 0};
    Vec right = Cross(f.forward, worldUp);
    // The cross product vanishes when both vectors are parallel, as for a new ceiling or floor
    // view, whose position 0.5, 0.5 looks straight along the axis. Without another up vector the
    // view would have no right axis.
    if (Length(right) < 1e-6)
    {
        // Looking along the world's up or down: the picture's up serves.
        worldUp = view.place == FEC_PLACE_WALL ? Vec{0, 0, 1} : Vec{0, -1, 0};
        right = Cross(f.forward, worldUp);
    }
    f.right = Normalized(right);
    // Both factors are unit vectors at right angles, so this product needs no normalizing.
    f.up = Cross(f.right, f.forward);
    // Geometric interpolation, so equal zoom steps narrow the view by equal factors: 0 gives 100
    // degrees, 0.5 about 31.6 and 1 gives 10.
    const double fov = kWidestFov * std::pow(kNarrowestFov / kWidestFov, std::clamp(view.zoom, 0.0, 1.0));
    f.tanX = std::tan(fov / 2);
    // Derived from the width through the aspect, so that the scale is the same across and down.
    f.tanY = f.tanX / aspect;
    return f;
}

// Window fractions run from 0, 0 at the top left to 1, 1 at the bottom right; 0.5, 0.5 yields the
// forward axis. RayToPtz is the inverse.
Vec PtzRay(const PtzFrame& f, double u, double v)
{
    return Normalized(f.forward + f.right * ((2 * u - 1) * f.tanX) + f.up * ((1 - 2 * v) * f.tanY));
}

// The window point of a ray in a PTZ view; false when it lies behind or outside the view.
bool RayToPtz(const PtzFrame& f, const Vec& d, double& u, double& v)
{
    const double depth = Dot(d, f.forward);
    // A ray behind the view would otherwise project mirrored into the window, and one at right
    // angles would divide by zero. In this case u and v are left unset.
    if (depth <= 1e-9)
    {
        return false;
    }
    // Dividing by the depth and the half extent puts the window's edges at -1 and 1.
    const double sx = Dot(d, f.right) / depth / f.tanX;
    const double sy = Dot(d, f.up) / depth / f.tanY;
    u = (sx + 1) / 2;
    v = (1 - sy) / 2;
    return std::fabs(sx) <= 1 && std::fabs(sy) <= 1;
}

// fmod keeps the sign of its first argument, so negative angles are lifted by one period: -30 with
// period 360 becomes 330.
double Wrap(double angle, double period)
{
    const double a = std::fmod(angle, period);
    return a < 0 ? a + period : a;
}

// Panoramas. Ceiling: the horizon at the top, left to right turning right as seen from below;
// floor: the horizon at the bottom; wall: 180 degrees of yaw across and 90 of pitch up and down.
Vec PanoramaRay(const View& view, double u, double w)
{
    const double offset = view.offset * kDegree;
    if (view.place == FEC_PLACE_WALL)
    {
        // u from 0 to 1 sweeps 90 degrees to either side of the offset. Nothing wraps here: with
        // an offset of 30, the right edge looks at yaw 120, behind the lens, and BuildMap makes it
        // black.
        const double yaw = (u - 0.5) * kPi + offset;
        // Half of the 90 degrees lies on each side of the horizon: w = 0 is 45 degrees up and w =
        // 1 is 45 degrees down.
        const double pitch = (0.5 - w) * kHalfPi;
        return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    }
    const double span = view.correct == FEC_CORRECT_180 ? kPi : 2 * kPi;
    double phi;
    double theta;
    if (view.place == FEC_PLACE_CEILING)
    {
        // w = 0 is the rim of the circle and w = 1 its centre. Since y points down, a growing phi
        // runs clockwise in the picture.
        phi = offset + u * span;
        theta = (1 - w) * kHalfPi;
    }
    else
    {
        // The reverse of the ceiling case in both directions: phi falls with u, and the centre of
        // the circle is at the top.
        phi = offset - u * span;
        theta = w * kHalfPi;
    }
    return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

// Inverse of PanoramaRay, used to draw outlines on a panorama. u and w are filled in either case;
// the result tells whether they lie within the window.
bool RayToPanorama(const View& view, const Vec& d, double& u, double& w)
{
    const double offset = view.offset * kDegree;
    if (view.place == FEC_PLACE_WALL)
    {
        // The yaw relative to the offset, brought to -180..180 degrees, so that directions left of
        // the centre come out negative rather than near 360.
        const double yaw = Wrap(std::atan2(d.x, d.z) - offset + kPi, 2 * kPi) - kPi;
        const double pitch = std::asin(std::clamp(-d.y, -1.0, 1.0));
        u = yaw / kPi + 0.5;
        w = 0.5 - pitch / kHalfPi;
        return u >= 0 && u <= 1 && w >= 0 && w <= 1;
    }
    const double span = view.correct == FEC_CORRECT_180 ? kPi : 2 * kPi;
    const double theta = std::acos(std::clamp(d.z, -1.0, 1.0));
    const double phi = std::atan2(d.y, d.x);
    if (view.place == FEC_PLACE_CEILING)
    {
        // Wrap leaves 0..360 degrees. In a 180 degree panorama the unseen half therefore gives u
        // above 1, which the return line rejects; that is why there is no test for u below 0.
        u = Wrap(phi - offset, 2 * kPi) / span;
        w = 1 - theta / kHalfPi;
    }
    else
    {
        u = Wrap(offset - phi, 2 * kPi) / span;
        w = theta / kHalfPi;
    }
    return u <= 1 && w >= 0 && w <= 1;
}

// Clamps, then clears the lowest bit, so a 4:2:0 picture has whole chroma samples: 333.7 becomes
// 332. The bounds must be even themselves, or the result could fall below low.
int Even(double value, int low, int high)
{
    return std::clamp(int(value), low, high) & ~1;
}

// Size of a sub-view's pictures for a source picture.
void OutputSize(const View& view, int srcW, int srcH, int& w, int& h)
{
    // For a 1920x1080 source the diameter is 1080: a PTZ view gets 720x540, a 180 degree panorama
    // 1080x540, and a 360 degree one 1600x400, cut down from a width of 1696.
    const double diameter = std::min(srcW, srcH);
    if (view.correct == FEC_CORRECT_WHOLE)
    {
        // The whole picture keeps the source size, odd sizes included, because Render copies it
        // without a remap table.
        w = srcW;
        h = srcH;
    }
    else if (view.correct == FEC_CORRECT_PTZ)
    {
        h = Even(diameter * 0.5, 48, 540);
        w = Even(h * kPtzAspect, 64, 720);
    }
    else if (view.correct == FEC_CORRECT_360 && view.place != FEC_PLACE_WALL)
    {
        // The width is the circumference halfway between centre and rim, a compromise between the
        // stretched centre and the squeezed rim. A 360 degree view on a wall takes the branch
        // below, since PanoramaRay gives it 180 degrees too.
        w = Even(kPi * diameter * 0.5, 128, 1600);
        h = Even(w / 4.0, 32, 400);
    }
    else
    {
        w = Even(diameter, 128, 1280);
        h = Even(w / 2.0, 64, 640);
    }
}

// Ray of a window point of a sub-view (not of the whole picture).
Vec ViewRay(const View& view, const PtzFrame& frame, double u, double v)
{
    return view.correct == FEC_CORRECT_PTZ ? PtzRay(frame, u, v) : PanoramaRay(view, u, v);
}

// One output sample: the top-left source sample and the weights of its right and lower neighbours.
struct Tap
{
    uint16_t x;  // kOutside: black
    uint16_t y;
    // Weights in 256ths: 0 takes the left or upper sample alone, 128 mixes both evenly.
    uint8_t fx;
    uint8_t fy;
};

// The lookup tables of one view for one pair of sizes, one Tap per output sample in row order.
// Both chroma planes share a table because they have the same geometry.
struct CRemap
{
    // The CSubPort version the tables were built for; MapFor compares it along with the sizes.
    uint64_t version = 0;
    int srcW = 0;
    int srcH = 0;
    int outW = 0;
    int outH = 0;
    std::vector<Tap> luma;
    std::vector<Tap> chroma;
};

// Takes a position in sample indices, where 0 is the centre of the first sample. Planes must be at
// least 2x2.
Tap MakeTap(double sx, double sy, int planeW, int planeH)
{
    sx = std::clamp(sx, 0.0, planeW - 1.0);
    sy = std::clamp(sy, 0.0, planeH - 1.0);
    // Stops one short of the last sample so that the right and lower neighbours exist. In a plane
    // 1920 wide, position 1919 becomes column 1918 with weight 256, clamped to 255.
    const int x0 = std::min(int(sx), planeW - 2);
    const int y0 = std::min(int(sy), planeH - 2);
    Tap t;
    t.x = uint16_t(x0);
    t.y = uint16_t(y0);
    t.fx = uint8_t(std::clamp(int((sx - x0) * 256), 0, 255));
    t.fy = uint8_t(std::clamp(int((sy - y0) * 256), 0, 255));
    return t;
}

// Works backwards from the output: each sample's window point becomes a ray, and the ray a source
// position. The trigonometry is thus paid once per view change, and ApplyTaps only looks up and
// blends.
std::shared_ptr<CRemap> BuildMap(const View& view, int srcW, int srcH, int outW, int outH)
{
    auto map = std::make_shared<CRemap>();
    map->srcW = srcW;
    map->srcH = srcH;
    map->outW = outW;
    map->outH = outH;
    const Lens lens(srcW, srcH);
    // Built for panoramas as well, where ViewRay ignores it.
    const PtzFrame frame = MakePtzFrame(lens, view, double(outW) / outH);
    const int cw = (outW + 1) / 2;
    const int ch = (outH + 1) / 2;
    const int srcCw = (srcW + 1) / 2;
    const int srcCh = (srcH + 1) / 2;
    map->luma.resize(size_t(outW) * outH);
    map->chroma.resize(size_t(cw) * ch);
    for (int j = 0; j < outH; ++j)
    {
        for (int i = 0; i < outW; ++i)
        {
            double px;
            double py;
            Tap& t = map->luma[size_t(j) * outW + i];
            // The added 0.5 aims at the centre of the output pixel.
            if (RayToPixel(lens, ViewRay(view, frame, (i + 0.5) / outW, (j + 0.5) / outH), px, py) && px >= 0 &&
                py >= 0 && px <= srcW && py <= srcH)
            {
                // Pixel k covers k..k+1 with its centre at k + 0.5, so half a pixel is taken off
                // to get a sample index.
                t = MakeTap(px - 0.5, py - 0.5, srcW, srcH);
            }
            else
            {
                t = Tap{kOutside, 0, 0, 0};
            }
        }
    }
    for (int j = 0; j < ch; ++j)
    {
        for (int i = 0; i < cw; ++i)
        {
            double px;
            double py;
            Tap& t = map->chroma[size_t(j) * cw + i];
            // A chroma sample covers two luma columns and rows, so sample i has its centre at 2i +
            // 1 in luma pixels: sample 10 covers columns 20 and 21 and is centred at 21.0.
            if (RayToPixel(lens, ViewRay(view, frame, (2 * i + 1.0) / outW, (2 * j + 1.0) / outH), px, py) && px >= 0 &&
                py >= 0 && px <= srcW && py <= srcH)
            {
                // Halved into chroma units first, then shifted by half a chroma sample to an
                // index.
                t = MakeTap(px / 2 - 0.5, py / 2 - 0.5, srcCw, srcCh);
            }
            else
            {
                t = Tap{kOutside, 0, 0, 0};
            }
        }
    }
    return map;
}

// Bilinear blending of one plane in integer arithmetic. The source plane must have the size the
// taps were made for, since nothing is checked here; dst is written without padding between rows.
void ApplyTaps(const std::vector<Tap>& taps, int w, int h, const uint8_t* src, int stride, uint8_t* dst, uint8_t black)
{
    const Tap* t = taps.data();
    for (int j = 0; j < h; ++j)
    {
        uint8_t* o = dst + size_t(j) * w;
        for (int i = 0; i < w; ++i, ++t)
        {
            if (t->x == kOutside)
            {
                o[i] = black;
                continue;
            }
            const uint8_t* p = src + size_t(t->y) * stride + t->x;
            // Both rows are blended horizontally at 256 times scale. Samples 100 and 200 with fx
            // 128 give 25600 + 12800 = 38400, that is 150.
            const int top = p[0] * 256 + (p[1] - p[0]) * t->fx;
            const int bottom = p[stride] * 256 + (p[stride + 1] - p[stride]) * t->fx;
            // The vertical blend brings the scale to 65536; adding 32768, half of that, rounds to
            // nearest instead of down.
            o[i] = uint8_t((top * 256 + (bottom - top) * t->fy + 32768) >> 16);
        }
    }
}

// A dewarped picture, its planes packed one after another.
class CFecPicture : public CPicture
{
public:
    // Allocates planes for w by h and takes the time stamps, sequence and arrival from the source,
    // so a sub-view keeps the timing of the picture it was made from.
    CFecPicture(int w, int h, const CPicture& source)
    {
        m_width = w;
        m_height = h;
        const size_t cw = size_t(w + 1) / 2;
        const size_t ch = size_t(h + 1) / 2;
        m_data.resize(size_t(w) * h + 2 * cw * ch);
        // The planes point into m_data, so the vector must not be resized afterwards.
        m_planes[0] = m_data.data();
        m_planes[1] = m_data.data() + size_t(w) * h;
        m_planes[2] = m_planes[1] + cw * ch;
        m_strides[0] = w;
        // No padding at the row ends, which lets Packed hand the buffer out as plain I420.
        m_strides[1] = m_strides[2] = int(cw);
        m_region = PLAYKIT_RECT{0, 0, w, h};
        m_timeStamp = source.TimeStamp();
        m_packedTime = source.PackedTime();
        m_sequence = source.Sequence();
        m_arrival = source.Arrival();
    }

    // For filling the picture before it is published. The cast is permitted because the planes lie
    // in this object's own writable buffer.
    uint8_t* Data(int plane) { return const_cast<uint8_t*>(m_planes[plane]); }
    const std::vector<uint8_t>& Packed() const { return m_data; }

private:
    std::vector<uint8_t> m_data;
};

// One sub-port. m_mutex guards view, version, window, sink, feed and map.
struct CSubPort
{
    CSubPort(unsigned n, const View& v) : number(n), view(v) {}

    // Constant, so it may be read without the lock, as FindSub and DrawOutlines do.
    const unsigned number;
    std::mutex mutex;
    View view;
    uint64_t version = 1;  // counts changes of view
    void* window = nullptr;
    IVideoSink* sink = nullptr;
    FeedPtr feed;
    // The tables are never changed once stored here. A rendering that still uses an old one keeps
    // it alive through its own pointer.
    std::shared_ptr<const CRemap> map;
    // Counts how often MapFor built tables; atomic because it is raised and read without the
    // mutex.
    std::atomic<uint64_t> builds{0};
};
typedef std::shared_ptr<CSubPort> SubPtr;

// The fisheye state of one port. mutex guards everything but enabled; lock order: a port's mutex,
// then a sub-port's, then the sink registry.
struct CFecPort
{
    std::mutex mutex;
    // Atomic so that FecActive can test it for a delivered picture without taking the mutex.
    std::atomic<bool> enabled{false};
    // PlayKit_FEC_GetPort depends on this order to find the lowest free number.
    std::vector<SubPtr> subs;  // ascending numbers
    int showMode = FEC_PTZ_OUTLINE_HIDE;
    // Number of the PTZ view that is outlined in the other colour and hit first; 0 means none, as
    // numbers start at 1.
    unsigned current = 0;
    // The last picture delivered, kept for PlayKit_FEC_Capture and for the picture size in
    // PortLens.
    PicturePtr newest;
};

// Indexed by the port number itself; ports count from 1, hence the extra element.
CFecPort g_fec[PLAYKIT_MAX_PORT + 1];

// What a rendering needs of a sub-port, copied under its lock.
struct Snapshot
{
    // Holding the sub-port keeps it alive if it is deleted while a picture is being rendered.
    SubPtr sub;
    View view;
    uint64_t version = 0;
    FeedPtr feed;
};

// View and version are copied under one lock. Taken separately, tables could be filed under a
// version whose view they do not show.
Snapshot Snap(const SubPtr& sub)
{
    Snapshot s;
    s.sub = sub;
    std::lock_guard<std::mutex> lock(sub->mutex);
    s.view = sub->view;
    s.version = sub->version;
    s.feed = sub->feed;
    return s;
}

// The port's state if the port is taken and dewarps; else null with the error kept.
CFecPort* EnabledPort(int port)
{
    if (!CheckPort(port))
    {
        return nullptr;
    }
    CFecPort& fp = g_fec[port];
    if (!fp.enabled)
    {
        SetPortError(port, PLAYKIT_ORDER_ERROR);
        return nullptr;
    }
    // The array entry lives as long as the process, so the pointer stays valid even if the port is
    // disabled in the meantime.
    return &fp;
}

// Returns a shared pointer, so the caller may go on using the sub-port after the port's lock is
// released. Must not be called with that lock held.
SubPtr FindSub(CFecPort& fp, unsigned number)
{
    std::lock_guard<std::mutex> lock(fp.mutex);
    for (const SubPtr& s : fp.subs)
    {
        if (s->number == number)
        {
            return s;
        }
    }
    return nullptr;
}

// The sub-port, or null with PLAYKIT_FEC_BAD_SUBPORT.
SubPtr NeedSub(int port, CFecPort& fp, unsigned number)
{
    SubPtr sub = FindSub(fp, number);
    if (!sub)
    {
        SetPortError(port, PLAYKIT_FEC_BAD_SUBPORT);
    }
    return sub;
}

Lens PortLens(int port, CFecPort& fp)
{
    {
        // Taken here, so callers must hold neither this mutex nor a sub-port's, which comes later
        // in the lock order.
        std::lock_guard<std::mutex> lock(fp.mutex);
        if (fp.newest && fp.newest->Width() > 0 && fp.newest->Height() > 0)
        {
            return Lens(fp.newest->Width(), fp.newest->Height());
        }
    }
    int32_t w = 0;
    int32_t h = 0;
    if (PortPictureSize(port, w, h))
    {
        return Lens(w, h);
    }
    return Lens(1, 1);  // nothing known yet: positions as in a square picture
}

// Empties each sub-port under its lock but detaches after releasing it, so a rendering thread that
// wants the sub-port does not wait for the detaching.
void ReleaseSubs(std::vector<SubPtr>& subs)
{
    for (const SubPtr& s : subs)
    {
        void* window;
        IVideoSink* sink;
        FeedPtr feed;
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            window = s->window;
            sink = s->sink;
            feed.swap(s->feed);
            s->window = nullptr;
            s->sink = nullptr;
        }
        DetachWindowFeed(window, sink, feed);
    }
    subs.clear();
}

// Returns the port to its initial state. The contents are swapped out under the lock and let go
// after it: the sub-ports by ReleaseSubs, the picture when this function returns.
void ClearPort(CFecPort& fp)
{
    std::vector<SubPtr> subs;
    PicturePtr newest;
    {
        std::lock_guard<std::mutex> lock(fp.mutex);
        subs.swap(fp.subs);
        newest.swap(fp.newest);
        fp.enabled = false;
        fp.showMode = FEC_PTZ_OUTLINE_HIDE;
        fp.current = 0;
    }
    ReleaseSubs(subs);
}

// The remap tables of a sub-view for this view and these sizes, built when the cached ones differ.
std::shared_ptr<const CRemap> MapFor(CSubPort& sub, const Snapshot& s, int srcW, int srcH, int outW, int outH)
{
    {
        std::lock_guard<std::mutex> lock(sub.mutex);
        const std::shared_ptr<const CRemap>& m = sub.map;
        // The sizes are compared as well, because a new source size changes the tables without
        // changing the view's version.
        if (m && m->version == s.version && m->srcW == srcW && m->srcH == srcH && m->outW == outW && m->outH == outH)
        {
            return m;
        }
    }
    // Built without the lock, as this is the slow part and setters must not wait for it. Two
    // threads may build the same tables at once; both results are valid and the later one stays
    // cached.
    std::shared_ptr<CRemap> built = BuildMap(s.view, srcW, srcH, outW, outH);
    built->version = s.version;
    ++sub.builds;
    // Declared outside the block so that the replaced tables are freed after the lock is released.
    std::shared_ptr<const CRemap> old;
    {
        std::lock_guard<std::mutex> lock(sub.mutex);
        // If the view changed during the build, the tables are not cached. They are still
        // returned, since they fit the snapshot being rendered.
        if (sub.version == s.version)
        {
            old.swap(sub.map);
            sub.map = built;
        }
    }
    return built;
}

// Draws a dot of 2x2 luma samples with one chroma sample, clipped at the picture's edges.
void Plot(CFecPicture& pic, int x, int y, const uint8_t (&yuv)[3])
{
    const int w = pic.Width();
    const int h = pic.Height();
    for (int dy = 0; dy < 2; ++dy)
    {
        for (int dx = 0; dx < 2; ++dx)
        {
            const int px = x + dx;
            const int py = y + dy;
            if (px >= 0 && py >= 0 && px < w && py < h)
            {
                pic.Data(0)[size_t(py) * pic.Stride(0) + px] = yuv[0];
            }
        }
    }
    const int cx = x / 2;
    const int cy = y / 2;
    // Tests x and y rather than cx and cy: integer division rounds towards zero, so x = -1 would
    // give cx = 0 and colour a sample that is not under the dot.
    if (x >= 0 && y >= 0 && cx < (w + 1) / 2 && cy < (h + 1) / 2)
    {
        pic.Data(1)[size_t(cy) * pic.Stride(1) + cx] = yuv[1];
        pic.Data(2)[size_t(cy) * pic.Stride(2) + cx] = yuv[2];
    }
}

void Line(CFecPicture& pic, double u0, double v0, double u1, double v1, const uint8_t (&yuv)[3])
{
    const double x0 = u0 * pic.Width();
    const double y0 = v0 * pic.Height();
    const double x1 = u1 * pic.Width();
    const double y1 = v1 * pic.Height();
    // One step per pixel along the longer direction leaves no gaps; at least one step avoids
    // dividing by zero when both ends coincide.
    const int steps = std::max(1, int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))));
    for (int k = 0; k <= steps; ++k)
    {
        const double t = double(k) / steps;
        Plot(pic, int(x0 + (x1 - x0) * t) - 1, int(y0 + (y1 - y0) * t) - 1, yuv);
    }
}

// The outlines of the PTZ views on an overview picture.
void DrawOutlines(CFecPicture& pic, const View& overview, const Lens& lens, const std::vector<Snapshot>& all,
                  unsigned current)
{
    static const uint8_t kRed[3] = {81, 90, 240};
    static const uint8_t kGreen[3] = {145, 54, 34};
    for (const Snapshot& s : all)
    {
        if (s.view.correct != FEC_CORRECT_PTZ)
        {
            continue;
        }
        // Uses the nominal aspect, from which the rounded size of the rendered view may differ
        // slightly.
        const PtzFrame frame = MakePtzFrame(lens, s.view, kPtzAspect);
        const uint8_t(&colour)[3] = s.sub->number == current ? kRed : kGreen;
        bool havePrev = false;
        double pu = 0;
        double pv = 0;
        // Walks clockwise from the top left corner. Straight window edges become curves on the
        // overview, so each side is drawn in 24 pieces: k = 30 is side 1 at t = 0.25, the point 1,
        // 0.25. The last step, k = 96, returns to the start and closes the outline.
        for (int k = 0; k <= 4 * kOutlineSamples; ++k)
        {
            const int side = (k / kOutlineSamples) % 4;
            const double t = double(k % kOutlineSamples) / kOutlineSamples;
            const double u = side == 0 ? t : side == 1 ? 1 : side == 2 ? 1 - t : 0;
            const double v = side == 0 ? 0 : side == 1 ? t : side == 2 ? 1 : 1 - t;
            const Vec ray = PtzRay(frame, u, v);
            double ou;
            double ov;
            bool ok;
            if (overview.correct == FEC_CORRECT_WHOLE)
            {
                double px;
                double py;
                ok = RayToPixel(lens, ray, px, py);
                ou = px / lens.width;
                ov = py / lens.height;
            }
            else
            {
                ok = RayToPanorama(overview, ray, ou, ov);
            }
            // A jump of half the picture means that the outline crossed the seam of a panorama,
            // say from u = 0.98 to 0.02; joining those points would draw a line right across.
            // Pieces with an end out of sight are left out too.
            if (ok && havePrev && std::fabs(ou - pu) < 0.5 && std::fabs(ov - pv) < 0.5)
            {
                Line(pic, pu, pv, ou, ov, colour);
            }
            havePrev = ok;
            pu = ou;
            pv = ov;
        }
    }
}

// Threads that render sub-views beside the delivering decoding thread. It lives until the
// process ends; its threads wait for jobs. m_mutex guards m_queue.
class CRenderPool
{
public:
    static CRenderPool& Instance()
    {
        // Never deleted, so the detached threads do not find a destroyed pool while the process
        // ends.
        static CRenderPool* pool = new CRenderPool();
        return *pool;
    }

    // Runs every job and returns once all have ended; the caller runs some of them itself.
    void Run(std::vector<std::function<void()>>& jobs)
    {
        // With a single job or no workers, queueing would gain nothing, so the caller does the
        // work.
        if (jobs.size() <= 1 || m_workers == 0)
        {
            for (auto& job : jobs)
            {
                job();
            }
            return;
        }
        // Shared by the queued jobs, because the last worker may still be inside its mutex or
        // notification when Run has already woken up and returned.
        struct Batch
        {
            std::mutex mutex;
            std::condition_variable done;
            size_t left;
        };
        auto batch = std::make_shared<Batch>();
        // The caller runs the first job itself and does not count it: three jobs leave 2 to wait
        // for.
        batch->left = jobs.size() - 1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (size_t i = 1; i < jobs.size(); ++i)
            {
                // The jobs are moved out of the caller's vector. They must not throw: an exception
                // would skip the countdown, and on a worker thread it would end the process.
                m_queue.push_back([batch, job = std::move(jobs[i])] {
                    job();
                    // Counted down under the mutex, so the waiting caller cannot miss the
                    // notification between its test and its sleep.
                    std::lock_guard<std::mutex> lock(batch->mutex);
                    if (--batch->left == 0)
                    {
                        batch->done.notify_all();
                    }
                });
            }
        }
        m_wake.notify_all();
        jobs[0]();
        // Helps empty the queue instead of sleeping. It may pick up jobs of another port's batch,
        // which does no harm as each job counts down its own batch.
        while (RunOne())
        {
        }
        std::unique_lock<std::mutex> lock(batch->mutex);
        // Waits for jobs still running on workers. The jobs refer to the caller's local data, so
        // returning earlier would leave them with dangling references.
        batch->done.wait(lock, [&] { return batch->left == 0; });
    }

private:
    CRenderPool()
    {
        const unsigned cores = std::thread::hardware_concurrency();
        // One core is left for the caller, with at most four workers: 8 cores give 4, 2 give 1.
        // hardware_concurrency may return 0 for unknown, which gives none, and Run then works
        // without threads.
        m_workers = std::min(4u, cores > 1 ? cores - 1 : 0u);
        for (unsigned i = 0; i < m_workers; ++i)
        {
            std::thread([this] {
                for (;;)
                {
                    std::function<void()> job;
                    {
                        std::unique_lock<std::mutex> lock(m_mutex);
                        m_wake.wait(lock, [this] { return !m_queue.empty(); });
                        job = std::move(m_queue.front());
                        m_queue.pop_front();
                    }
                    // Run after the lock is released, so that several jobs can proceed at once.
                    job();
                }
            }).detach();
        }
    }

    // Takes one job from the queue and runs it; false at once when the queue is empty, without
    // waiting.
    bool RunOne()
    {
        std::function<void()> job;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_queue.empty())
            {
                return false;
            }
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        job();
        return true;
    }

    unsigned m_workers = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
};

// The picture of one sub-view for a source picture; null when the source is too small.
std::shared_ptr<CFecPicture> Render(const Snapshot& s, const CPicture& src, const std::vector<Snapshot>& all,
                                    int showMode, unsigned current)
{
    const int srcW = src.Width();
    const int srcH = src.Height();
    // Below 4 the chroma planes would be narrower than the 2 samples MakeTap needs; the upper
    // limit keeps coordinates within Tap's 16 bits and clear of kOutside.
    if (srcW < 4 || srcH < 4 || srcW > 16384 || srcH > 16384)
    {
        return nullptr;
    }
    int outW;
    int outH;
    OutputSize(s.view, srcW, srcH, outW, outH);
    auto pic = std::make_shared<CFecPicture>(outW, outH, src);
    const int cw = (outW + 1) / 2;
    const int ch = (outH + 1) / 2;
    if (s.view.correct == FEC_CORRECT_WHOLE)
    {
        for (int p = 0; p < 3; ++p)
        {
            const int rowBytes = p == 0 ? outW : cw;
            const int rows = p == 0 ? outH : ch;
            for (int y = 0; y < rows; ++y)
            {
                // Row by row, as the source's stride may exceed its width. Working on a copy also
                // lets outlines be drawn without touching the source, which other sub-views read
                // at the same time.
                std::memcpy(pic->Data(p) + size_t(y) * rowBytes, src.Plane(p) + size_t(y) * src.Stride(p),
                            size_t(rowBytes));
            }
        }
    }
    else
    {
        std::shared_ptr<const CRemap> map = MapFor(*s.sub, s, srcW, srcH, outW, outH);
        // Areas the lens does not see become video black: 16 for luma and 128 for both chroma
        // planes.
        ApplyTaps(map->luma, outW, outH, src.Plane(0), src.Stride(0), pic->Data(0), 16);
        ApplyTaps(map->chroma, cw, ch, src.Plane(1), src.Stride(1), pic->Data(1), 128);
        ApplyTaps(map->chroma, cw, ch, src.Plane(2), src.Stride(2), pic->Data(2), 128);
    }
    // PTZ views get no outlines; they are what is outlined on the whole picture and the panoramas.
    if (showMode == FEC_PTZ_OUTLINE_SHOW && s.view.correct != FEC_CORRECT_PTZ)
    {
        DrawOutlines(*pic, s.view, Lens(srcW, srcH), all, current);
    }
    return pic;
}

// Copies the list under the port's lock and then snaps the sub-ports one at a time, so the two
// kinds of lock are not held together here. The result keeps the ascending numbers. newest may be
// null when the caller does not need the picture.
void SnapAll(CFecPort& fp, std::vector<Snapshot>& all, int& showMode, unsigned& current, PicturePtr* newest)
{
    std::vector<SubPtr> subs;
    {
        std::lock_guard<std::mutex> lock(fp.mutex);
        subs = fp.subs;
        showMode = fp.showMode;
        current = fp.current;
        if (newest)
        {
            *newest = fp.newest;
        }
    }
    all.clear();
    for (const SubPtr& s : subs)
    {
        all.push_back(Snap(s));
    }
}

// A NaN or infinity is refused as well as a value outside 0..1.
bool Finite01(float v)
{
    return std::isfinite(v) && v >= 0.0f && v <= 1.0f;
}

bool ValidPlace(int place)
{
    return place == FEC_PLACE_WALL || place == FEC_PLACE_FLOOR || place == FEC_PLACE_CEILING;
}

// The picture point (pixels) under a window point of an overview or PTZ sub-view.
void WindowToPixel(const Lens& lens, const View& view, double u, double v, double& px, double& py)
{
    if (view.correct == FEC_CORRECT_WHOLE)
    {
        px = u * lens.width;
        py = v * lens.height;
        return;
    }
    const PtzFrame frame = MakePtzFrame(lens, view, kPtzAspect);
    // The result is ignored on purpose: for a ray outside the circle the extrapolated point still
    // tells a drag how far to go.
    RayToPixel(lens, ViewRay(view, frame, u, v), px, py);
}
}  // namespace

// ---- Hooks of the decoding thread and of the port ----------------------------------------------

bool FecActive(int port)
{
    // The range test comes first because the number is used as an index.
    return port >= 1 && port <= PLAYKIT_MAX_PORT && g_fec[port].enabled;
}

// True as soon as one sub-port has a feed that is shown. The port's lock and then the sub-port's
// are taken, in the order given at CFecPort.
bool FecShowsAny(int port)
{
    if (!FecActive(port))
    {
        return false;
    }
    CFecPort& fp = g_fec[port];
    std::lock_guard<std::mutex> lock(fp.mutex);
    for (const SubPtr& sub : fp.subs)
    {
        std::lock_guard<std::mutex> subLock(sub->mutex);
        if (sub->feed && sub->feed->Shown())
        {
            return true;
        }
    }
    return false;
}

// Keeps the picture as the newest, then renders the sub-views that have an active feed, in
// parallel, and publishes them. It returns after the last one has ended, so the delivering thread
// is held for that long.
void FecDeliver(int port, const PicturePtr& picture)
{
    if (!FecActive(port) || !picture)
    {
        return;
    }
    CFecPort& fp = g_fec[port];
    // Starts as a second reference to the new picture; after the swap it holds the previous one,
    // which can then be freed without the lock.
    PicturePtr replaced = picture;
    {
        std::lock_guard<std::mutex> lock(fp.mutex);
        fp.newest.swap(replaced);
    }
    replaced.reset();  // outside the lock
    std::vector<Snapshot> all;
    int showMode;
    unsigned current;
    SnapAll(fp, all, showMode, current, nullptr);
    std::vector<std::function<void()>> jobs;
    for (const Snapshot& s : all)
    {
        if (!s.feed || !s.feed->Active())
        {
            continue;  // nothing shows this sub-view
        }
        // Captures references to locals. They stay valid because Run returns only after the jobs
        // have ended, and all is not changed after this loop starts.
        jobs.push_back([&s, &picture, &all, showMode, current] {
            try
            {
                std::shared_ptr<CFecPicture> out = Render(s, *picture, all, showMode, current);
                if (out)
                {
                    s.feed->Publish(std::move(out));
                }
            }
            catch (const std::exception&)
            {
                // No memory for this picture: the sub-view keeps its last one.
            }
        });
    }
    CRenderPool::Instance().Run(jobs);
}

// Clears the port whether or not it was enabled, so whoever takes the number next finds no old
// sub-ports or picture.
void FecRelease(int port)
{
    if (port >= 1 && port <= PLAYKIT_MAX_PORT)
    {
        ClearPort(g_fec[port]);
    }
}

// How often tables were built for a sub-port; 0 for an unknown port or sub-port. It stays constant
// while view and picture sizes do not change.
uint64_t FecMapBuilds(int port, unsigned int subPort)
{
    if (port < 1 || port > PLAYKIT_MAX_PORT)
    {
        return 0;
    }
    SubPtr sub = FindSub(g_fec[port], subPort);
    return sub ? sub->builds.load() : 0;
}
}  // namespace PlayKit

using namespace PlayKit;

// ---- The fisheye calls -------------------------------------------------------------------------

BOOL PlayKit_FEC_Enable(int port)
{
    // Enabling twice changes nothing: existing sub-ports and their windows remain.
    if (!CheckPort(port))
    {
        return FALSE;
    }
    g_fec[port].enabled = true;
    return TRUE;
}

BOOL PlayKit_FEC_Disable(int port)
{
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    // Drops the sub-ports, their window feeds and the newest picture, so enabling again starts
    // without sub-ports.
    ClearPort(*fp);
    return TRUE;
}

BOOL PlayKit_FEC_GetPort(int port, unsigned int* subPort, tagFECPlaceType place, tagFECCorrectType correct)
{
    if (!CheckPort(port))
    {
        return FALSE;
    }
    // Checked before the port's state, so a wrong argument is reported as such even when
    // correction is not enabled.
    if (!subPort || !ValidPlace(place) ||
        (correct != FEC_CORRECT_WHOLE && correct != FEC_CORRECT_PTZ && !IsPanorama(correct)))
    {
        SetPortError(port, PLAYKIT_PARA_OVER);
        return FALSE;
    }
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    View view;
    view.place = place;
    view.correct = correct;
    // Held until the sub-port is inserted; otherwise two callers could pick the same number.
    std::lock_guard<std::mutex> lock(fp->mutex);
    unsigned number = 1;
    // Finds the lowest free number by walking the sorted list until it shows a gap: with 1, 2 and
    // 4 taken, the loop stops at 3.
    for (const SubPtr& s : fp->subs)
    {
        if (s->number != number)
        {
            break;
        }
        ++number;
    }
    if (number > FEC_MAX_SUBPORT)
    {
        SetPortError(port, PLAYKIT_NO_FREE_PORT);
        return FALSE;
    }
    auto sub = std::make_shared<CSubPort>(number, view);
    // Inserted at its sorted place, which the search above needs the next time.
    fp->subs.insert(std::lower_bound(fp->subs.begin(), fp->subs.end(), number,
                                     [](const SubPtr& s, unsigned n) { return s->number < n; }),
                    sub);
    *subPort = number;
    return TRUE;
}

BOOL PlayKit_FEC_DelPort(int port, unsigned int subPort)
{
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    // Receives the sub-port so that its window can be detached after the port's lock is released.
    std::vector<SubPtr> removed;
    {
        std::lock_guard<std::mutex> lock(fp->mutex);
        auto it = std::find_if(fp->subs.begin(), fp->subs.end(), [&](const SubPtr& s) { return s->number == subPort; });
        if (it != fp->subs.end())
        {
            removed.push_back(*it);
            fp->subs.erase(it);
            // Numbers are reused, so a stale value would make a later sub-port with this number
            // the current one.
            if (fp->current == subPort)
            {
                fp->current = 0;
            }
        }
    }
    if (removed.empty())
    {
        SetPortError(port, PLAYKIT_FEC_BAD_SUBPORT);
        return FALSE;
    }
    ReleaseSubs(removed);
    return TRUE;
}

BOOL PlayKit_FEC_SetParam(int port, unsigned int subPort, const tagFECParam* param)
{
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    // An unknown flag rejects the whole call instead of being ignored. With no flag set the call
    // succeeds and changes nothing.
    const uint32_t known = FEC_UPDATE_ZOOM | FEC_UPDATE_WIDESCAN | FEC_UPDATE_PTZ;
    if (!param || (param->nUpDateType & ~known) != 0)
    {
        SetPortError(port, PLAYKIT_PARA_OVER);
        return FALSE;
    }
    const uint32_t type = param->nUpDateType;
    // Values are tested only when their flag is set; the other fields may hold anything.
    if (((type & FEC_UPDATE_PTZ) &&
         (!std::isfinite(param->stPTZParam.fPTZPositionX) || !std::isfinite(param->stPTZParam.fPTZPositionY))) ||
        ((type & FEC_UPDATE_ZOOM) && !std::isfinite(param->fZoom)) ||
        ((type & FEC_UPDATE_WIDESCAN) && !std::isfinite(param->fWideScanOffset)))
    {
        SetPortError(port, PLAYKIT_PARA_OVER);
        return FALSE;
    }
    SubPtr sub = NeedSub(port, *fp, subPort);
    if (!sub)
    {
        return FALSE;
    }
    // Fetched before the sub-port is locked: PortLens takes the port's mutex, which comes first in
    // the lock order.
    const Lens lens = PortLens(port, *fp);
    std::lock_guard<std::mutex> lock(sub->mutex);
    const bool ptz = sub->view.correct == FEC_CORRECT_PTZ;
    // Position and zoom belong to PTZ views, the offset to panoramas. One mismatched flag refuses
    // the call before anything is changed.
    if (((type & (FEC_UPDATE_PTZ | FEC_UPDATE_ZOOM)) && !ptz) ||
        ((type & FEC_UPDATE_WIDESCAN) && !IsPanorama(sub->view.correct)))
    {
        SetPortError(port, PLAYKIT_FEC_BAD_SUBPORT);
        return FALSE;
    }
    // Changes are collected in a copy and stored together, so no rendering sees half of them.
    View next = sub->view;
    if (type & FEC_UPDATE_PTZ)
    {
        next.x = param->stPTZParam.fPTZPositionX;
        next.y = param->stPTZParam.fPTZPositionY;
        ClampToCircle(lens, next.x, next.y);
    }
    if (type & FEC_UPDATE_ZOOM)
    {
        next.zoom = std::clamp(double(param->fZoom), 0.0, 1.0);
    }
    if (type & FEC_UPDATE_WIDESCAN)
    {
        // Any finite angle is accepted: -30 is stored as 330.
        next.offset = Wrap(param->fWideScanOffset, 360.0);
    }
    // The version rises only on a real change, since a new version makes MapFor rebuild the
    // tables.
    if (next.x != sub->view.x || next.y != sub->view.y || next.zoom != sub->view.zoom ||
        next.offset != sub->view.offset)
    {
        sub->view = next;
        ++sub->version;
    }
    return TRUE;
}

BOOL PlayKit_FEC_GetParam(int port, unsigned int subPort, tagFECParam* param)
{
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    if (!param)
    {
        SetPortError(port, PLAYKIT_PARA_OVER);
        return FALSE;
    }
    SubPtr sub = NeedSub(port, *fp, subPort);
    if (!sub)
    {
        return FALSE;
    }
    // Clears the update flags too, so a caller must set them before passing the structure back to
    // PlayKit_FEC_SetParam.
    std::memset(param, 0, sizeof(*param));
    std::lock_guard<std::mutex> lock(sub->mutex);
    // Both choices are packed into one number by adding them. PlayKit_FEC_SetParam does not read
    // this field.
    param->nPlaceAndCorrect = uint32_t(sub->view.place + sub->view.correct);
    // The position in use, which may differ from the one requested because it was moved onto the
    // image circle.
    param->stPTZParam.fPTZPositionX = float(sub->view.x);
    param->stPTZParam.fPTZPositionY = float(sub->view.y);
    param->fZoom = float(sub->view.zoom);
    param->fWideScanOffset = float(sub->view.offset);
    return TRUE;
}

BOOL PlayKit_FEC_SetWnd(int port, unsigned int subPort, void* window)
{
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    SubPtr sub = NeedSub(port, *fp, subPort);
    if (!sub)
    {
        return FALSE;
    }
    void* oldWindow;
    IVideoSink* oldSink;
    FeedPtr oldFeed;
    {
        std::lock_guard<std::mutex> lock(sub->mutex);
        // The same window with a working feed needs nothing. If the feed is missing, the call goes
        // on, so repeating it attaches a sink that was registered later.
        if (window == sub->window && (sub->feed || !window))
        {
            return TRUE;
        }
        oldWindow = sub->window;
        oldSink = sub->sink;
        // The old feed is taken over here and detached once the lock is released; by then the new
        // one is in place.
        oldFeed.swap(sub->feed);
        sub->sink = nullptr;
        sub->window = window;
        // Nothing registered under the window: the sub-view is not drawn (as PlayKit_Play does).
        sub->feed = AttachWindowFeed(port, window, sub->sink);
    }
    DetachWindowFeed(oldWindow, oldSink, oldFeed);
    return TRUE;
}

BOOL PlayKit_FEC_Scan(int port, unsigned int subPort, float step, float* x, float* y, tagFECPlaceType place)
{
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    if (!x || !y || !std::isfinite(step) || !ValidPlace(place))
    {
        SetPortError(port, PLAYKIT_PARA_OVER);
        return FALSE;
    }
    SubPtr sub = NeedSub(port, *fp, subPort);
    if (!sub)
    {
        return FALSE;
    }
    // Before the sub-port's lock, as in PlayKit_FEC_SetParam.
    const Lens lens = PortLens(port, *fp);
    std::lock_guard<std::mutex> lock(sub->mutex);
    if (sub->view.correct != FEC_CORRECT_PTZ)
    {
        SetPortError(port, PLAYKIT_FEC_BAD_SUBPORT);
        return FALSE;
    }
    double px = sub->view.x * lens.width;
    double py = sub->view.y * lens.height;
    // The place passed in, not the one stored in the sub-port, selects the axis of the turn.
    if (place == FEC_PLACE_WALL)
    {
        const Vec d = PixelToRay(lens, px, py);
        // Turns about the vertical: the ray is split into yaw and pitch, and the pitch is kept so
        // that the view stays at its height.
        double yaw = std::atan2(d.x, d.z) + step * kDegree;
        const double pitch = std::asin(std::clamp(-d.y, -1.0, 1.0));
        // Shifted so that the range starts at 0 for Wrap, then back. From 85 degrees a step of 10
        // gives 95, wrapped as 185 to 5, and so -85.
        yaw = Wrap(yaw + kHalfPi, kPi) - kHalfPi;  // past the right end: on from the left end
        RayToPixel(lens, {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)}, px, py);
    }
    else
    {
        // Turning right: clockwise in the picture from below (ceiling), the other way from above.
        const double a = (place == FEC_PLACE_CEILING ? step : -step) * kDegree;
        // Rotates about the centre of the circle, keeping the distance from it and thus the tilt.
        // A view exactly at the centre, as a new one is, stays there whatever the step.
        const double dx = px - lens.cx;
        const double dy = py - lens.cy;
        px = lens.cx + dx * std::cos(a) - dy * std::sin(a);
        py = lens.cy + dx * std::sin(a) + dy * std::cos(a);
    }
    double nx = px / lens.width;
    double ny = py / lens.height;
    // Rounding may carry a point on the rim just outside the circle.
    ClampToCircle(lens, nx, ny);
    if (nx != sub->view.x || ny != sub->view.y)
    {
        sub->view.x = nx;
        sub->view.y = ny;
        ++sub->version;
    }
    *x = float(nx);
    *y = float(ny);
    return TRUE;
}

BOOL PlayKit_FEC_Capture(int port, unsigned int subPort, uint32_t type, const char* path)
{
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    if (type != FEC_CAPTURE_JPEG)
    {
        SetPortError(port, PLAYKIT_NOT_SUPPORT);
        return FALSE;
    }
    if (!path || !*path)
    {
        SetPortError(port, PLAYKIT_PARA_OVER);
        return FALSE;
    }
    // Reports an unknown sub-port before the costlier work; the pointer itself is not kept.
    if (!NeedSub(port, *fp, subPort))
    {
        return FALSE;
    }
    std::vector<Snapshot> all;
    int showMode;
    unsigned current;
    PicturePtr newest;
    SnapAll(*fp, all, showMode, current, &newest);
    // Searched again, because the sub-port may have been deleted since the check above.
    auto it = std::find_if(all.begin(), all.end(), [&](const Snapshot& s) { return s.sub->number == subPort; });
    if (it == all.end())
    {
        SetPortError(port, PLAYKIT_FEC_BAD_SUBPORT);
        return FALSE;
    }
    if (!newest)
    {
        SetPortError(port, PLAYKIT_ORDER_ERROR);  // no picture decoded yet
        return FALSE;
    }
    // Renders afresh from the newest picture with the present parameters, so it works for a
    // sub-port without a window. Tables already cached for the view are used again.
    std::shared_ptr<CFecPicture> pic = Render(*it, *newest, all, showMode, current);
    if (!pic)
    {
        // Render gives null when the picture is outside the sizes it accepts.
        SetPortError(port, PLAYKIT_ORDER_ERROR);
        return FALSE;
    }
    const std::vector<uint8_t>& packed = pic->Packed();
    if (!PlayKit_ConvertToJpegFile(reinterpret_cast<const char*>(packed.data()), int32_t(packed.size()), pic->Width(),
                                   pic->Height(), PLAYKIT_T_I420, path))
    {
        SetPortError(port, PLAYKIT_JPEG_ERROR);
        return FALSE;
    }
    return TRUE;
}

BOOL PlayKit_FEC_SetPTZOutLineShowMode(int port, tagFECShowMode mode)
{
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    if (mode != FEC_PTZ_OUTLINE_HIDE && mode != FEC_PTZ_OUTLINE_SHOW)
    {
        SetPortError(port, PLAYKIT_PARA_OVER);
        return FALSE;
    }
    // The mode is read with the next picture or capture; what is already shown is not redrawn.
    std::lock_guard<std::mutex> lock(fp->mutex);
    fp->showMode = mode;
    return TRUE;
}

BOOL PlayKit_FEC_GetCurrentPTZPort(int port, float x, float y, unsigned int* subPort)
{
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    if (!subPort || !Finite01(x) || !Finite01(y))
    {
        SetPortError(port, PLAYKIT_PARA_OVER);
        return FALSE;
    }
    const Lens lens = PortLens(port, *fp);
    std::vector<Snapshot> all;
    int showMode;
    unsigned current;
    SnapAll(*fp, all, showMode, current, nullptr);
    // Without any overview sub-port, the point is taken as one in the whole source picture.
    Vec ray = PixelToRay(lens, x * lens.width, y * lens.height);
    // The overview with the lowest number decides how x and y are read. For the whole picture the
    // ray above is already right; for a panorama it has to be computed from that view's geometry.
    for (const Snapshot& s : all)
    {
        if (s.view.correct == FEC_CORRECT_WHOLE)
        {
            break;
        }
        if (IsPanorama(s.view.correct))
        {
            ray = PanoramaRay(s.view, x, y);
            break;
        }
    }
    // The current view first, then by number.
    std::stable_partition(all.begin(), all.end(), [&](const Snapshot& s) { return s.sub->number == current; });
    for (const Snapshot& s : all)
    {
        double u;
        double v;
        // Where views overlap the first hit wins, so the current one keeps the selection.
        if (s.view.correct == FEC_CORRECT_PTZ && RayToPtz(MakePtzFrame(lens, s.view, kPtzAspect), ray, u, v))
        {
            *subPort = s.sub->number;
            return TRUE;
        }
    }
    SetPortError(port, PLAYKIT_FEC_NO_HIT);
    return FALSE;
}

BOOL PlayKit_FEC_SetCurrentPTZPort(int port, unsigned int subPort)
{
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    SubPtr sub = NeedSub(port, *fp, subPort);
    if (!sub)
    {
        return FALSE;
    }
    // Snap has released the sub-port's lock by the time the port's is taken below, which the lock
    // order requires.
    if (Snap(sub).view.correct != FEC_CORRECT_PTZ)
    {
        SetPortError(port, PLAYKIT_FEC_BAD_SUBPORT);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(fp->mutex);
    fp->current = subPort;
    return TRUE;
}

// Works out where a PTZ view should go when the pointer is dragged from a to b in the window of
// subPort, with c as the view's centre when the drag began. Nothing is stored; the caller applies
// the result through PlayKit_FEC_SetParam.
BOOL PlayKit_FEC_PTZ2WindowEx(int port, unsigned int subPort, unsigned int ptzSubPort, tagPTZParam a, tagPTZParam b,
                              tagPTZParam c, float* x, float* y)
{
    CFecPort* fp = EnabledPort(port);
    if (!fp)
    {
        return FALSE;
    }
    if (!x || !y || !Finite01(a.fPTZPositionX) || !Finite01(a.fPTZPositionY) || !Finite01(b.fPTZPositionX) ||
        !Finite01(b.fPTZPositionY) || !Finite01(c.fPTZPositionX) || !Finite01(c.fPTZPositionY))
    {
        SetPortError(port, PLAYKIT_PARA_OVER);
        return FALSE;
    }
    SubPtr sub = NeedSub(port, *fp, subPort);
    // Looked up only if the first was found, so the error kept belongs to the first failure.
    SubPtr ptz = sub ? NeedSub(port, *fp, ptzSubPort) : nullptr;
    if (!sub || !ptz)
    {
        return FALSE;
    }
    if (Snap(ptz).view.correct != FEC_CORRECT_PTZ)
    {
        SetPortError(port, PLAYKIT_FEC_BAD_SUBPORT);
        return FALSE;
    }
    const Lens lens = PortLens(port, *fp);
    View view = Snap(sub).view;
    const bool inPtzView = view.correct == FEC_CORRECT_PTZ;
    // When dragging inside the view being moved, a was grabbed while the centre was at c, so it
    // must be located with that centre and not with the one reached since.
    if (sub == ptz)
    {
        view.x = c.fPTZPositionX;
        view.y = c.fPTZPositionY;
    }
    double ax;
    double ay;
    double bx;
    double by;
    double nx;
    double ny;
    WindowToPixel(lens, view, a.fPTZPositionX, a.fPTZPositionY, ax, ay);
    if (inPtzView)
    {
        // The scene follows the pointer: find the centre for which the point grabbed at a lies
        // under b, stepping the centre by what is still missing in the picture.
        View moved = Snap(ptz).view;
        moved.x = c.fPTZPositionX;
        moved.y = c.fPTZPositionY;
        for (int i = 0; i < 32; ++i)
        {
            WindowToPixel(lens, moved, b.fPTZPositionX, b.fPTZPositionY, bx, by);
            // Moves the centre by the picture distance between the grabbed point and the one now
            // under b: with a at 600 and b at 550 in a picture 1000 wide, x rises by 0.05. The
            // lens bends distances, so one step is not exact and the loop repeats.
            double mx = moved.x + (ax - bx) / lens.width;
            double my = moved.y + (ay - by) / lens.height;
            ClampToCircle(lens, mx, my);
            // Less than a hundredth of a pixel counts as arrived. This also ends the loop when the
            // centre is held at the rim; without settling, the position after 32 steps is used.
            const bool settled = std::hypot((mx - moved.x) * lens.width, (my - moved.y) * lens.height) < 0.01;
            moved.x = mx;
            moved.y = my;
            if (settled)
            {
                break;
            }
        }
        nx = moved.x;
        ny = moved.y;
    }
    else
    {
        // The outline follows the pointer.
        WindowToPixel(lens, view, b.fPTZPositionX, b.fPTZPositionY, bx, by);
        // On an overview the centre shifts by the pointer's way in the picture: from 0.30 to 0.40
        // across the whole picture, a centre at 0.50 goes to 0.60.
        nx = c.fPTZPositionX + (bx - ax) / lens.width;
        ny = c.fPTZPositionY + (by - ay) / lens.height;
    }
    // Needed for the overview case, where the sum may leave the circle; the loop above has already
    // limited its result.
    ClampToCircle(lens, nx, ny);
    *x = float(nx);
    *y = float(ny);
    return TRUE;
}
