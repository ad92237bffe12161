/// The layer's translation tables: one in "I18n" for each language, filled up from the one in "I18nBase".
#pragma once

#include "publisher/store/AResourcesManager.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Plenvo {

class I18nResourcesManager : public AResourcesManager {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Null when the language has no table.
    const Table* GetStrings(std::string_view lang) const;
    /// The key itself when there is no translation; that is an error only in a table that translates anything.
    std::string GetString(std::string_view key, std::string_view lang) const;
    /// The language's flag, or null.
    static Engine::Asset<Engine::Sprite> GetSprite(std::string_view lang);

    void OnCreate() override;

    /// By language code, such as "EN".
    std::map<std::string, Table, std::less<>> i18ns;
};

} // namespace Plenvo
