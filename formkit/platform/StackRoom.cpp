#include "StackRoom.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

StackRoom::StackRoom()
{
#ifdef _WIN32
    ULONG_PTR Low = 0;
    ULONG_PTR High = 0;
    GetCurrentThreadStackLimits(&Low, &High);
    FFarEnd = Low;
#else
    // For the main thread the C library works this out from the limit on
    // the stack and the mappings round it.
    pthread_attr_t Attributes;
    if (pthread_getattr_np(pthread_self(), &Attributes) != 0)
        return;
    void* Lowest = nullptr;
    std::size_t Size = 0;
    if (pthread_attr_getstack(&Attributes, &Lowest, &Size) == 0)
        FFarEnd = reinterpret_cast<std::uintptr_t>(Lowest);
    pthread_attr_destroy(&Attributes);
#endif
}
