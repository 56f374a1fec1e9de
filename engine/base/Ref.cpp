/*
 * Implements the reference count that ends in self-deletion, and a process-wide tally of live
 * objects kept by constructor and destructor.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <atomic>
#include <cassert>

namespace engine {

namespace {
std::atomic<long> gLiveObjects{0};
}

Ref::Ref() {
    ++gLiveObjects;
}

Ref::~Ref() {
    --gLiveObjects;
}

void Ref::retain() {
    assert(referenceCount_ > 0);
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0);
    // The object may be gone after this, so a caller must not touch it without another reference.
    if (--referenceCount_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

long Ref::liveObjects() {
    return gLiveObjects.load();
}

} // namespace engine
