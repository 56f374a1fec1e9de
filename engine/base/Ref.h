#pragma once

namespace engine {

// Intrusive reference count shared by every engine object (nodes, actions, textures).
// An object starts with one reference owned by its creator; `autorelease` hands that
// reference to the pool, which gives it up at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();

    unsigned int getReferenceCount() const { return referenceCount_; }

    // Number of Ref objects alive in the process; tests use it to show balanced counts.
    static long liveObjects();

protected:
    Ref();

private:
    unsigned int referenceCount_ = 1;
};

// Retains a pointer that may be null.
inline void safeRetain(Ref* ref) {
    if (ref)
        ref->retain();
}

// Releases a pointer that may be null.
inline void safeRelease(Ref* ref) {
    if (ref)
        ref->release();
}

// The tail of every engine object's `create`: hands the new object out with one pending
// automatic release, or destroys it and hands out none when its initialisation failed.
template <typename T> T* autoreleasedIfInitialised(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
