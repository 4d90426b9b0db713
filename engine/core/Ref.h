/*
 * Pairs a raw pointer with the target's shared life token. The token outlives the object, so get()
 * can test it without touching freed memory, and the other accessors go through get().
 */
#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace jorvel {

// A reference that reads as null once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->Life() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    // Needs a live target; test the reference first.
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    // A dead reference compares equal to a null pointer.
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void reset() { *this = Ref(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace jorvel
