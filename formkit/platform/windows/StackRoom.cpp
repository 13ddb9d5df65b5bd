#include "platform/StackRoom.h"

#include <windows.h>

StackRoom::StackRoom()
{
    ULONG_PTR Low = 0;
    ULONG_PTR High = 0;
    GetCurrentThreadStackLimits(&Low, &High);
    FLowest = Low;
    FHighest = High;
}

std::string StackRoom::StartUpProblem() const
{
    // The program is linked for a stack far larger than it needs.
    return {};
}
