// Counted ownership: whoever holds a handle keeps the object alive.
#pragma once

#include <memory>
#include <utility>

namespace engine {

template <class T>
using Handle = std::shared_ptr<T>;

// Remembers an object without keeping it alive.
template <class T>
using WeakHandle = std::weak_ptr<T>;

template <class T, class... Args>
Handle<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// A handle to an object that some handle already owns.
template <class T>
Handle<T> handleTo(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace engine
