/// The base of the engine's services. The Runtime owns one of each, and their static functions reach it through Self().
#pragma once

#include "engine/base/Log.h"

namespace Engine {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return s_Current != nullptr; }

protected:
    Service() {
        if (s_Current)
            Log::Bug("Only one Runtime can exist at a time");
        s_Current = this;
    }

    ~Service() { s_Current = nullptr; }

    static T& Self() {
        if (!s_Current)
            Log::Bug("An engine service was used without a Runtime");
        return *static_cast<T*>(s_Current);
    }

private:
    static inline Service* s_Current = nullptr;
};

} // namespace Engine
