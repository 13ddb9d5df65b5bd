#pragma once

// An X server sends a held key's repeats as a release and a new press with
// the same time stamp; Qt tells them apart only where both have
// arrived together, which a loop that dispatches events while a game waits
// often breaks. Asked, the server sends the repeats as presses alone, and a
// release only when the key comes up. Does nothing off X11.
void EnableDetectableAutoRepeat();
