#pragma once
// The stream-media server player: receives the stream a server relays for a URL (StreamUrl.h) and
// hands it to the data callback. Nothing is drawn: the caller plays the data itself.
//
// Life of a player: VARDS_CreatePlayer, VARDS_OpenURL (connects; the server logs in to the device),
// VARDS_Play (the stream starts: the 40-byte header first, then the device's blocks), VARDS_Stop (ends
// the stream and the connection; the player may open a URL again), VARDS_Destroy.
//
// Threads: any thread may call any function; calls on one player are serialised. Each opened player
// has one receiving thread of its own, which runs both callbacks. VARDS_Stop and VARDS_Destroy return
// only when no callback of the player runs and none runs afterwards; called from inside a callback they
// do not wait for it (no further callback starts). Every network wait has a deadline.
// A player handle is an int above 0; handles are not reused within a run.

#include <cstdint>

#include "StreamClient.h"

// dataType of the data callback.
#define VARDS_DATA_HEADER 0  // the 40-byte stream header
#define VARDS_DATA_STREAM 1  // stream data as the device sent it

// message of the message callback.
#define VARDS_MSG_DISCONNECTED 1  // the server ended the stream or the connection broke (not after Stop)

// data is valid only during the call.
typedef int (*VARDS_DataCallBack)(int player, int dataType, unsigned char* data, unsigned int length, void* user);
typedef int (*VARDS_MsgCallBack)(int player, int message, void* user);

// Time allowed for connecting to the server, and for each answer (the server logs in to the device
// and starts its stream in between).
const int kVardsConnectMs = 3000;
const int kVardsAnswerMs = 8000;

// window: null (nothing is drawn); flags: 0. The data callback is required; the message callback may
// be null and gets msgUser. Returns the player, -1 on failure.
int VARDS_CreatePlayer(void* window, uint32_t flags, VARDS_DataCallBack dataCallback, VARDS_MsgCallBack msgCallback,
                       void* msgUser);
// Connects to the server the URL names and opens the stream there; user goes to the data callback.
// 0 on success, -1 on failure (VARDS_GetLastError tells why).
int VARDS_OpenURL(int player, const char* url, void* user);
int VARDS_Play(int player);
// 0 when the player exists (also when nothing was open), -1 for an unknown player.
int VARDS_Stop(int player);
int VARDS_Destroy(int player);
// Video parameters of the relayed channel (each 0 to 10, as the device keeps them) while playing.
int VARDS_GetVideoParams(int player, int* brightness, int* contrast, int* saturation, int* hue);
int VARDS_SetVideoParams(int player, int brightness, int contrast, int saturation, int hue);
// MF_ error number of the player's last failed call (MF_ERR_STATE for an unknown player).
int VARDS_GetLastError(int player);
