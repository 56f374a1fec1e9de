#pragma once

#include <jni.h>

#include <utility>

namespace engine {

// Owns one JNI local reference and deletes it when it goes. Native code that runs outside a
// Java call (the game's frame loop on an attached thread) never returns to Java, so every
// local reference it makes must be deleted or it stays alive for the thread's whole life.
template <typename T> class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T object) : env_(env), object_(object) {}
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), object_(std::exchange(other.object_, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            reset();
            env_ = other.env_;
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() { reset(); }

    T get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    void reset() {
        if (object_)
            env_->DeleteLocalRef(object_);
        object_ = nullptr;
    }

private:
    JNIEnv* env_ = nullptr;
    T object_ = nullptr;
};

} // namespace engine
