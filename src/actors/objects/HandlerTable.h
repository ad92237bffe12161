/// The small tables from a state to a component's own methods, which actors, controllers and triggers fill in Init.
#pragma once

#include "core/Common.h"

#include <algorithm>
#include <vector>

namespace Quoril {

/// A method of a component, or none. It is made from a member pointer such as `&Warrior::Dash_Update`, so a virtual
/// method runs at its most derived override. A method that has no use for the arguments may leave them out.
template <class... Args>
class Handler {
public:
    Handler(std::nullptr_t = nullptr) {}

    template <std::derived_from<Engine::Component> Owner, class... Taken>
    Handler(void (Owner::*method)(Taken...)) {
        if constexpr (sizeof...(Taken) == 0)
            m_Plain = static_cast<decltype(m_Plain)>(method);
        else
            m_Full = static_cast<decltype(m_Full)>(method);
    }

    /// `owner` must be of the class that the method was taken from.
    void operator()(Engine::Component& owner, Args... args) const {
        if (m_Full)
            (owner.*m_Full)(args...);
        else if (m_Plain)
            (owner.*m_Plain)();
    }

private:
    void (Engine::Component::*m_Full)(Args...) = nullptr;
    void (Engine::Component::*m_Plain)() = nullptr;
};

/// At most one entry per key. The tables are short, so a search beats hashing, and refilling one allocates nothing.
template <class Key, class Entry>
class HandlerTable {
public:
    void Add(Key key, Entry entry) {
        if (Find(key))
            Log::Bug(fmt::format("A second handler was registered for {}", static_cast<int>(key)));
        m_Keys.push_back(key);
        m_Entries.push_back(std::move(entry));
    }

    const Entry* Find(Key key) const {
        const auto found = std::ranges::find(m_Keys, key);
        return found == m_Keys.end() ? nullptr : &m_Entries[found - m_Keys.begin()];
    }

    void Clear() {
        m_Keys.clear();
        m_Entries.clear();
    }

private:
    std::vector<Key> m_Keys;
    std::vector<Entry> m_Entries;
};

} // namespace Quoril
