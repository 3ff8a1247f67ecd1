#pragma once
// The stream-media server client: the management connection to a server (its port settings and its
// state). A management connection lives from MF_ClientInit to MF_ClientDestroy. The error numbers are
// shared with the player (VardsClient.h).
//
// Threads: any thread may call any function; one handle is used by one thread at a time. Every call
// that waits on the network has a deadline (kMFTimeoutMs).

#include <cstdint>

typedef void* MF_HANDLE;

// Error numbers.
#define MF_NOERROR 0
#define MF_ERR_PARAMETER 1      // null handle or output
#define MF_ERR_SEND 2           // the request could not be sent
#define MF_ERR_TIMEOUT 3        // the server did not answer in time
#define MF_ERR_DATA 4           // the answer was malformed
#define MF_ERR_CLOSED 5         // the server closed the connection
#define MF_ERR_URL 6            // the stream URL is malformed
#define MF_ERR_NO_DEVICE 7      // the server has no such device or cannot reach it
#define MF_ERR_AUTH 8           // the device refused the user name or password (or the user is locked)
#define MF_ERR_NO_CHANNEL 9     // the device has no such channel or stream
#define MF_ERR_DEVICE 10        // the device failed the request
#define MF_ERR_STATE 11         // the call does not fit the state (not opened, not playing, unknown player)
#define MF_ERR_PORTS 12         // remote configuration: ports the server cannot take
#define MF_ERR_CONNECT 13       // the server's stream port could not be reached
#define MF_ERR_INIT_LOADING 60  // the management connection could not be opened

const int kMFTimeoutMs = 3000;

// Opens a management connection to the server's literal IP address and port; 0 on failure.
MF_HANDLE MF_ClientInit(const char* address, uint16_t port);
// Sets the server's ports. 0 on success; otherwise error holds the error number.
int MF_ClientRemoteConfig(MF_HANDLE handle, uint16_t rtspPort, uint16_t privatePort, uint16_t poolUpper,
                          uint16_t poolLower, int* error);
// Reads the server's state. 0 on success; otherwise error holds the error number.
int MF_StateQuery(MF_HANDLE handle, int* value1, int* value2, uint16_t* poolLower, uint16_t* poolUpper,
                  uint16_t* rtspPort, int* error);
void MF_ClientDestroy(MF_HANDLE handle);
