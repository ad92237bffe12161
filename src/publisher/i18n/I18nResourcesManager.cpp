/*
 * Builds one table per language when the component is created, and answers every later look-up
 * from that map. Flags are loaded on request by language code.
 */
#include "publisher/i18n/I18nResourcesManager.h"

#include "engine/ui/Sprite.h"

namespace Plenvo {

void I18nResourcesManager::OnCreate() {
    for (const auto& [name, document] : LoadDictionary<Engine::Document>("I18n")) {
        Table& table = i18ns[name] = document->Root().As<Table>();
        // std::map::merge takes over only the keys that the table lacks, so a text from "I18n"
        // wins over the same key in "I18nBase". A missing base file adds nothing.
        table.merge(LoadJson<Table>("I18nBase/" + name));
    }
}

const I18nResourcesManager::Table* I18nResourcesManager::GetStrings(std::string_view lang) const {
    const auto table = i18ns.find(lang);
    return table == i18ns.end() ? nullptr : &table->second;
}

std::string I18nResourcesManager::GetString(std::string_view key, std::string_view lang) const {
    if (const Table* table = GetStrings(lang); table && !table->empty()) {
        if (const auto entry = table->find(key); entry != table->end())
            return entry->second;
        Engine::Log::Error("[PvManager.i18nManager] Couldn't find the {} translation for \"{}\"", lang, key);
    }
    return std::string(key);
}

Engine::Asset<Engine::Sprite> I18nResourcesManager::GetSprite(std::string_view lang) {
    return Load<Engine::Sprite>(fmt::format("Sprites/I18n/{}", lang));
}

} // namespace Plenvo
