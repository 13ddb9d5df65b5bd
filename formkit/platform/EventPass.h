#pragma once

// One pass over the events that are waiting, painting included, without
// waiting for new ones; where the program shares its thread with a page, the
// page gets its turn in the pass too.
void PassOverWaitingEvents();
