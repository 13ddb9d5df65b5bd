#include "platform/Resources.h"

// Windows has no such limits for a user to set; a thread that cannot start
// lacks memory.
std::string ShortOfResources()
{
    return {};
}
std::string ShortOfMemory()
{
    return {};
}
void EndInOneLineWhereMemoryRunsOut() {}
void EndIfMemoryRanOut(const QString&) {}
void StartUpCameThrough() {}
std::string WhyNoThread()
{
    return "no thread could be started (not enough memory)";
}
