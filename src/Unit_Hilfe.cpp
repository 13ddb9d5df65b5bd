// Helper routines: a pause that keeps the window live while it waits.
#include "Unit_Hilfe.h"

#include "TApplication.h"
#include "TickCount.h"

void Pause(std::int32_t ms)
{
    using FormKit::GetTickCount;
    const std::uint32_t Start = GetTickCount();
    std::uint32_t Elapsed = 0;
    do {
        Application->ProcessMessages();
        // Unsigned subtraction stays right across the counter's wrap.
        Elapsed = GetTickCount() - Start;
    } while (std::int64_t{Elapsed} <= ms);
}
