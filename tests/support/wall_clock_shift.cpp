// Loaded into a server ahead of the C library, this moves the process's wall clock by the whole seconds stored in the
// file that QUORBLY_WALL_CLOCK_SHIFT names, while its steady clock runs on: a test's way of setting a real server's
// clock in mid-run, as an operator or a time server would. A test writes the file; the server reads it at each call.
#include <cstdint>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

namespace {

using ClockGetTime = int (*)(clockid_t, timespec*);

// A preloaded library has only its process to keep state in, so these are the one place where statics stand.
const volatile std::int64_t* shiftFile() {
    static const volatile std::int64_t* const mapped = []() -> const volatile std::int64_t* {
        const char* path = std::getenv("QUORBLY_WALL_CLOCK_SHIFT");
        const int file = path ? open(path, O_RDONLY | O_CLOEXEC) : -1;
        if (file < 0) return nullptr;
        void* memory = mmap(nullptr, sizeof(std::int64_t), PROT_READ, MAP_SHARED, file, 0);
        close(file);
        return memory == MAP_FAILED ? nullptr : static_cast<const volatile std::int64_t*>(memory);
    }
    ();
    return mapped;
}

std::int64_t shiftSeconds() {
    const volatile std::int64_t* shift = shiftFile();
    return shift ? *shift : 0;
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* time) {
    static const auto next = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    const int result = next(clock, time);
    if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) time->tv_sec += shiftSeconds();
    return result;
}
