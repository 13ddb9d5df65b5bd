#include "platform/Resources.h"

// Windows has no such limits for a user to set; a thread that cannot start
// lacks memory.
std::string ResourcesProblem()
{
    return {};
}
std::string MemoryProblem()
{
    return {};
}
void WatchMemoryLimit() {}
void EndIfOutOfMemory(const QString&) {}
void EndStartUpWatch() {}
std::string ThreadProblem()
{
    return "no thread could be started (not enough memory)";
}
