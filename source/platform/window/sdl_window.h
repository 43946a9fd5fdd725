// Read-back of the open SDL window, for tests that compare what the window
// shows with the composed frame. Not for use above the platform layer.
#pragma once
#include "platform/host/backend.h"

// Reads what the window shows (the whole window, letterbox included; on X11
// the server's own pixels) as 0xRRGGBB pixels. False when no window is open
// or the read fails.
bool sdl_window_read(Frame& out);
