#pragma once

#include <utility>

namespace engine {

// An owning handle on a reference-counted engine object: retains on acquire, releases on
// reset or destruction. Used where a class keeps a node or an action alive.
template <typename T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) { retainObject(); }
    RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releaseObject();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object == object_)
            return;
        T* old = object_;
        object_ = object;
        retainObject();
        if (old)
            old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    void retainObject() {
        if (object_)
            object_->retain();
    }
    void releaseObject() {
        if (object_)
            object_->release();
    }

    T* object_ = nullptr;
};

} // namespace engine
