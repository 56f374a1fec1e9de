/*
 * Drops two file-mode capabilities from the calling thread and raises them again on destruction.
 * Linux keeps capabilities per thread, so the object must be destroyed on the thread that made it.
 */
#include "support/PlainUser.h"

#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testkit {

namespace {

// The powers that pass over file modes: reading and writing any file, searching any folder.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool capabilities(__user_cap_data_struct (&data)[2]) {
    // Pid 0 means the calling thread. Version 3 uses two 32-bit sets, and both overrides lie in
    // the first.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

PlainUser::PlainUser() {
    __user_cap_data_struct data[2] = {};
    if (!capabilities(data)) {
        why_ = std::string("cannot read this thread's capabilities: ") + std::strerror(errno);
        return;
    }
    if ((data[0].effective & kOverrides) == 0) {
        ok_ = true; // a plain user already
        return;
    }
    // Only the effective set shrinks; the permitted set keeps the bits, which lets the destructor
    // raise them again.
    data[0].effective &= ~kOverrides;
    if (!setCapabilities(data)) {
        why_ = std::string("cannot give up the file-mode overrides: ") + std::strerror(errno);
        return;
    }
    ok_ = dropped_ = true;
}

PlainUser::~PlainUser() {
    if (!dropped_)
        return;
    __user_cap_data_struct data[2] = {};
    if (capabilities(data)) {
        // The kernel refuses effective bits outside the permitted set, so the mask leaves those
        // out.
        data[0].effective |= kOverrides & data[0].permitted;
        setCapabilities(data);
    }
}

} // namespace testkit
