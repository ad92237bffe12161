/// Objects that may vanish at any time, and the handles that notice.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

/// Anything that a Ref can point at: nodes, components, routines, and plain objects that listen to events.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False from the moment of destruction, although the memory lasts until the end of the frame.
    bool IsAlive() const { return m_Id.IsCurrent(); }

protected:
    /// Turns every handle to this object null.
    void Retire();

private:
    template <class>
    friend class Ref;

    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsCurrent() const { return s_Generations[slot] == generation; }
    };

    [[noreturn]] static void ReportNullHandle();

    static inline const std::uint32_t* s_Generations = nullptr;
    Id m_Id;
};

/// A reference that reads as null once its target is destroyed. It converts to and from a plain pointer, so it is
/// tested and compared like one. Store a Ref; pass a pointer or a reference.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    Ref(T* target) : m_Target(target) {
        if (target)
            m_Id = static_cast<const Object*>(target)->m_Id;
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Target && m_Id.IsCurrent() ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!Get())
            Object::ReportNullHandle();
        return *m_Target;
    }

private:
    T* m_Target = nullptr;
    Object::Id m_Id;
};

} // namespace Engine
