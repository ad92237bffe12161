/// Every address and key that an operator may change: settings.json in the content, overridden key by key by a file.
#pragma once

#include "engine/content/Document.h"

namespace Engine {

class Settings : public Service<Settings> {
public:
    /// `overrides` may be empty. A key that the shipped settings lack, or a value of another type, is a Failure.
    explicit Settings(const std::filesystem::path& overrides);

    /// The value at a dotted key such as "net.chatHost".
    template <class T>
    static T Get(std::string_view key) {
        return At(key).As<T>();
    }

    static Reader At(std::string_view key);

private:
    Document m_Values;
};

} // namespace Engine
