#pragma once

#include <vornproto/framework/core/text.h>

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace vorn {

class InputStream;
class OutputStream;

template <class T> using SharedPtr = std::shared_ptr<T>;

/// The reference-counted root of the framework's objects. Derive from it virtually.
///
/// An object on the heap lives until its last handle goes. One on the stack, or a member, must never be put in a
/// handle. Handles to one object may be copied and dropped on any thread, but the last on one that may destroy it.
class Unknown {
public:
    template <class T> class Handle_T;
    class RtFactory;

    virtual const wchar_t* getClassTimestamp() const;
    virtual const String& getClassName() const;
    /// 0 for a class that is not in the factory.
    virtual std::uint32_t getClassId() const;
    /// A new object of this object's class; empty for a class that is not in the factory.
    virtual Handle_T<Unknown> rtCreateInstance() const;
    virtual ~Unknown();
    /// The object's stream form, which is empty here. Both throw `Exception`.
    virtual void importFrom(InputStream& in);
    virtual void exportTo(OutputStream& out) const;

    /// A copy of the object, or an empty handle when its class cannot make one.
    Handle_T<Unknown> clone() const;

protected:
    Unknown() = default;
    /// A copy is another object: the handles to the source are not handles to it.
    Unknown(const Unknown&) {}
    Unknown& operator=(const Unknown&) { return *this; }

    /// The work of `clone`: by default `rtCreateInstance`, filled through the stream form.
    virtual Handle_T<Unknown> createCopy() const;

    /// Hold the result across a callback that may drop the last handle. It is empty for an object without handles.
    Handle_T<const Unknown> keepAlive() const;

private:
    void addRef() const { m_references.fetch_add(1, std::memory_order_relaxed); }
    void release() const;

    mutable std::atomic<int> m_references{0};
};

template <class T> class Unknown::Handle_T {
public:
    Handle_T() = default;
    Handle_T(T* object) : m_object(object) {
        if (m_object) static_cast<const Unknown*>(m_object)->addRef();
    }
    Handle_T(const Handle_T& other) : Handle_T(other.m_object) {}
    Handle_T(Handle_T&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle_T(const Handle_T<U>& other) : Handle_T(other.get()) {}
    Handle_T& operator=(Handle_T other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Handle_T() {
        if (m_object) static_cast<const Unknown*>(m_object)->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    void reset() { *this = Handle_T(); }

    /// Empty when the object is not a `U`.
    template <class U> Handle_T<U> cast() const { return dynamic_cast<U*>(m_object); }

    bool operator==(const Handle_T&) const = default;

private:
    T* m_object = nullptr;
};

template <class T> using Handle = Unknown::Handle_T<T>;

/// What `create` returns from `new`, in a handle, which is empty when memory runs out, be it in the constructor.
/// For a `createInstance`, which alone can reach its class's constructor.
template <class Create> auto tryCreate(Create create) -> Handle<std::remove_pointer_t<decltype(create())>> {
    try {
        return create();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

/// A new object in a handle, which is empty when memory runs out.
template <class T, class... Args> Handle<T> makeHandle(Args&&... arguments) {
    return tryCreate([&] { return new T(std::forward<Args>(arguments)...); });
}

} // namespace vorn
