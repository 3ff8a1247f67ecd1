#pragma once
// Fisheye expansion correction of the player: a port that decodes a circular fisheye picture gets
// sub-ports, each a dewarped view of that picture (the whole picture, a virtual PTZ view, or a
// panorama) for the lens's mounting. Each sub-view is delivered to the video sink registered
// under its window handle (PlayKitSink.h), like the main picture of a port.
//
// Model: an equidistant lens whose image circle is the largest circle centred in the picture
// (radius min(width, height) / 2) and covers 180 degrees. Positions (tagPTZParam) are points of
// the fisheye picture as fractions 0..1 of its width and height; a PTZ view looks along the ray of
// its position. Window points are fractions 0..1 of a sub-view's picture.
//
// Conventions as in PlayKit.h: BOOL results, PlayKit_GetLastError(port) after FALSE. Sub-ports
// are numbered from 1 within their port. PlayKit_FEC_Enable comes first; PlayKit_FEC_Disable and
// PlayKit_FreePort delete every sub-port of the port.
//
// Threads: every function may be called from any thread. The dewarping runs for every decoded
// picture, for the sub-ports that have a sink, on the port's decoding thread together with a few
// render threads shared by all ports (each sub-view's picture is published from one of them);
// the decoding thread goes on once every sub-view of the picture is done. Each sub-view keeps its
// remap tables and builds them again only when its view, the picture size or the sub-view size
// changes.

#include <cstdint>

#include "PlayKit.h"

// Mounting of the lens. Fixed to int: callers pass other numbers through, which the library refuses.
enum tagFECPlaceType : int
{
    FEC_PLACE_WALL = 1,
    FEC_PLACE_FLOOR = 2,    // looking up
    FEC_PLACE_CEILING = 3,  // looking down
};

// Correction (expansion) type of one sub-view.
enum tagFECCorrectType : int
{
    FEC_CORRECT_WHOLE = 0,    // the whole fisheye picture, with the PTZ outlines when shown
    FEC_CORRECT_PTZ = 0x100,  // a flat view: position and zoom apply
    FEC_CORRECT_180 = 0x200,  // a panorama of half the horizon (wall: the horizontal half sphere)
    FEC_CORRECT_360 = 0x300,  // a panorama of the whole horizon (wall: as 180)
};

// Outlines of the PTZ views drawn on the whole-picture and panorama sub-views of a port.
enum tagFECShowMode : int
{
    FEC_PTZ_OUTLINE_HIDE = 1,
    FEC_PTZ_OUTLINE_SHOW = 2,  // the current PTZ view's outline red, the others green
};

// Update types: which fields of tagFECParam a PlayKit_FEC_SetParam takes (bits; 0 takes none).
#define FEC_UPDATE_ZOOM 0x2
#define FEC_UPDATE_WIDESCAN 0x4
#define FEC_UPDATE_PTZ 0x8

// Capture types.
#define FEC_CAPTURE_JPEG 1

#define FEC_MAX_SUBPORT 32

// Error numbers of the fisheye calls besides those of PlayKit.h.
#define PLAYKIT_FEC_BAD_SUBPORT 40  // the port has no such sub-port, or not of the kind the call needs
#define PLAYKIT_FEC_NO_HIT 41       // no PTZ view's outline holds the point

struct tagPTZParam
{
    float fPTZPositionX;  // 0..1 of the fisheye picture's width
    float fPTZPositionY;  // 0..1 of its height
};

struct tagFECParam
{
    uint32_t nUpDateType;       // FEC_UPDATE_ bits
    uint32_t nPlaceAndCorrect;  // PlayKit_FEC_GetParam: mounting plus correction type of the sub-port
    tagPTZParam stPTZParam;     // centre of a PTZ view
    float fZoom;                // PTZ view: 0 widest (100 degrees across) .. 1 narrowest (10 degrees)
    float fWideScanOffset;      // panoramas: degrees the panorama is turned by (taken modulo 360)
    uint32_t nReserved[8];
};

BOOL PlayKit_FEC_Enable(int port);
BOOL PlayKit_FEC_Disable(int port);
// A new sub-port of the port (the lowest free number) for the mounting and correction type.
// A PTZ view starts at the picture's centre, zoom 0; a panorama with offset 0.
BOOL PlayKit_FEC_GetPort(int port, unsigned int* subPort, tagFECPlaceType place, tagFECCorrectType correct);
BOOL PlayKit_FEC_DelPort(int port, unsigned int subPort);
// Position and zoom only on PTZ views, the offset only on panoramas; positions outside the image
// circle are moved onto it, the zoom is clamped to 0..1.
BOOL PlayKit_FEC_SetParam(int port, unsigned int subPort, const tagFECParam* param);
BOOL PlayKit_FEC_GetParam(int port, unsigned int subPort, tagFECParam* param);
// The window handle of a registered sink, or none (the sub-view is then not drawn).
BOOL PlayKit_FEC_SetWnd(int port, unsigned int subPort, void* window);
// Automatic scan of a PTZ view: turns it by step degrees about the vertical of the mounting
// (ceiling and floor: about the picture centre; wall: along the horizon, from the right end back
// to the left), applies the new position and writes it to x and y.
BOOL PlayKit_FEC_Scan(int port, unsigned int subPort, float step, float* x, float* y, tagFECPlaceType place);
// Writes the sub-view of the newest decoded picture to the file at path (created or replaced).
BOOL PlayKit_FEC_Capture(int port, unsigned int subPort, uint32_t type, const char* path);
BOOL PlayKit_FEC_SetPTZOutLineShowMode(int port, tagFECShowMode mode);
// The PTZ view whose outline holds the point (x, y) of the port's overview (its lowest-numbered
// whole-picture or panorama sub-view; the fisheye picture itself when it has none); the current
// PTZ view wins where outlines overlap, then the lowest number.
BOOL PlayKit_FEC_GetCurrentPTZPort(int port, float x, float y, unsigned int* subPort);
// Makes a PTZ view the current one (drawn red among the outlines).
BOOL PlayKit_FEC_SetCurrentPTZPort(int port, unsigned int subPort);
// Dragging: a and b are the pointer's window points in sub-view subPort where the drag started and
// where it is now, c the position of PTZ view ptzSubPort when the drag started. x and y receive
// the position of ptzSubPort that follows the drag: the scene moves with the pointer in a PTZ
// view, the outline moves with it on an overview. Every coordinate must lie in 0..1.
BOOL PlayKit_FEC_PTZ2WindowEx(int port, unsigned int subPort, unsigned int ptzSubPort, tagPTZParam a, tagPTZParam b,
                              tagPTZParam c, float* x, float* y);

namespace PlayKit {
// Times the remap tables of a sub-view were built (for tests and benchmarks); 0 when unknown.
uint64_t FecMapBuilds(int port, unsigned int subPort);
}  // namespace PlayKit
