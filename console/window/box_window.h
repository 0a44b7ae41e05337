#pragma once

#include "console/window/window_backend.h"

namespace console {

// Opens the error box asked for: a window of its own, centred on the
// screen's window where it stands now and wholly inside the X screen, that
// takes the mouse and the keys. Its answer goes to the simulator under the
// box's identity.
void open_box(const BoxRequest& request);

// Another client destroyed the box's window: that is the answer No.
void box_destroyed_elsewhere();

}  // namespace console
