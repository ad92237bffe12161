/// A typed view of the preferences in which every key carries a prefix and a version.
#pragma once

#include "engine/base/Failure.h"
#include "engine/content/Reader.h"
#include "engine/scene/Component.h"

namespace Plenvo {

class ADataManager : public Engine::Component {
public:
    ADataManager(std::string prefix, int version) : _prefix(std::move(prefix)), _version(version) {}

    /// The key under which the preferences hold the entry.
    std::string GetKey(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    /// Takes the game's own entries too, and so does nothing unless forced.
    static void DeleteAll(bool forceDeletion);
    static void ForceSave();

    int GetInt(std::string_view key, int defaultValue) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetString(std::string_view key, std::string_view value);
    bool GetBool(std::string_view key, bool defaultValue) const { return GetInt(key, defaultValue) == 1; }
    void SetBool(std::string_view key, bool value) { SetInt(key, value); }

    // Values stored as JSON. The library is a template parameter so that only their callers have to include it.

    /// A stored text that is not the JSON of a T reads as the default.
    template <class T, class Json = Engine::Json>
    T GetObject(std::string_view key, std::string_view defaultJson) const {
        try {
            return Engine::ParseJson<Json>(GetString(key, defaultJson)).template get<T>();
        } catch (const Engine::Failure&) {
        } catch (const typename Json::exception&) {
        }
        return Engine::ParseJson<Json>(defaultJson).template get<T>();
    }

    template <class T, class Json = Engine::Json>
    void SetObject(std::string_view key, const T& value) {
        SetString(key, Json(value).dump());
    }

    template <class T>
    std::vector<T> GetArray(std::string_view key, std::string_view defaultJson) const {
        return GetObject<std::vector<T>>(key, defaultJson);
    }

    template <class T>
    void SetArray(std::string_view key, const std::vector<T>& value) {
        SetObject(key, value);
    }

private:
    std::string _prefix;
    int _version;
};

} // namespace Plenvo
