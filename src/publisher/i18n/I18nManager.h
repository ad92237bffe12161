/// The language of the layer's own panels, which is chosen and stored apart from the game's.
#pragma once

#include "publisher/BaseManager.h"
#include "publisher/i18n/I18nResourcesManager.h"

namespace Plenvo {

class I18nElement;

class I18nManager : public BaseManager {
public:
    static void Describe(Engine::Type<I18nManager>& type);

    /// The translation into the stored language, or else the key.
    std::string GetString(std::string_view key) const;
    /// The stored language if it has a table, and else "EN".
    std::string GetLanguage() const;
    /// Stores the language, and refreshes nothing.
    static void SetLanguage(std::string_view lang);
    /// Switches every label to the next language that has a table.
    void NextLanguages();
    Engine::Asset<Engine::Sprite> GetCurrentStrite() const { return I18nResourcesManager::GetSprite(GetLanguage()); }
    /// On the first run, takes the system's language.
    static void InitLanguage();

    void AddElement(I18nElement& element);
    void DelElement(I18nElement& element);

    void OnCreate() override;

    Engine::Event<> onChange;
    Ref<I18nResourcesManager> i18NResourcesManager;

private:
    std::vector<Ref<I18nElement>> _elements;
};

} // namespace Plenvo
