/// A list of listeners. A subscription ends with its listener, and listeners may come and go while the event is raised.
#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
public:
    /// Calls `handler` until `listener` is destroyed or unsubscribes. The handler is a method of the listener or any
    /// callable; it takes the event's arguments or none.
    template <std::derived_from<Object> Listener, class Handler>
    void Subscribe(Listener* listener, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            Add(listener, Adapt(std::bind_front(handler, listener)));
        else
            Add(listener, Adapt(std::move(handler)));
    }

    /// Calls `handler` for as long as the event lives.
    template <class Handler>
    void Subscribe(Handler handler) {
        Add(nullptr, Adapt(std::move(handler)));
    }

    /// Ends every subscription of `listener`.
    void Unsubscribe(const Object* listener) {
        for (auto& entry : m_Entries)
            if (entry->listener.Get() == listener)
                entry->listener = nullptr;
    }

    bool HasListeners() const {
        for (auto& entry : m_Entries)
            if (entry->IsLive())
                return true;
        return false;
    }

    /// Calls the listeners in the order they came; one that subscribes meanwhile hears the next time.
    void Raise(Args... args) {
        ++m_Raising;
        for (std::size_t i = 0, count = m_Entries.size(); i < count; ++i)
            if (m_Entries[i]->IsLive())
                m_Entries[i]->handler(args...);
        --m_Raising;
    }

private:
    using Function = std::function<void(Args...)>;

    struct Entry {
        Function handler;
        Ref<const Object> listener;
        bool permanent;

        bool IsLive() const { return permanent || listener; }
    };

    template <class Handler>
    static Function Adapt(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args&...>)
            return handler;
        else
            return [handler = std::move(handler)](Args...) mutable { handler(); };
    }

    void Add(const Object* listener, Function handler) {
        if (m_Raising == 0)
            std::erase_if(m_Entries, [](const auto& entry) { return !entry->IsLive(); });
        m_Entries.push_back(std::make_unique<Entry>(Entry{std::move(handler), listener, listener == nullptr}));
    }

    // Entries keep their address, so a handler survives the list growing beneath it.
    std::vector<std::unique_ptr<Entry>> m_Entries;
    int m_Raising = 0;
};

} // namespace Engine
