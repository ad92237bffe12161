/*
 * Chooses the language, looks up texts in it and steps through the available tables. The data
 * manager holds the chosen code, and the resources manager holds the tables. Elements add and
 * remove themselves, and NextLanguages has them fetch their texts again before it raises onChange.
 */
#include "publisher/i18n/I18nManager.h"

#include "engine/scene/Type.h"
#include "publisher/PvManager.h"
#include "publisher/i18n/I18nElement.h"
#include "publisher/platform/Device.h"
#include "publisher/store/PvDataManager.h"

namespace Plenvo {

namespace {

constexpr std::string_view DefaultLanguage = "EN";

/// From the system's language to the layer's code.
constexpr std::pair<std::string_view, std::string_view> Codes[] = {
    {"af", "AF"}, {"ar", "AR"}, {"be", "RU"}, {"bg", "BG"}, {"bs", "SH"}, {"ca", "ES"}, {"cs", "CS"}, {"da", "DA"},
    {"de", "DE"}, {"el", "EL"}, {"es", "ES"}, {"et", "ET"}, {"eu", "ES"}, {"fi", "FI"}, {"fo", "FO"}, {"fr", "FR"},
    {"he", "IW"}, {"hr", "SH"}, {"hu", "HU"}, {"id", "IN"}, {"is", "IS"}, {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"},
    {"lt", "LT"}, {"lv", "LV"}, {"nb", "NO"}, {"nl", "NL"}, {"nn", "NO"}, {"no", "NO"}, {"pl", "PL"}, {"pt", "PT"},
    {"ro", "RO"}, {"ru", "RU"}, {"sh", "SH"}, {"sk", "SK"}, {"sl", "SL"}, {"sr", "SH"}, {"sv", "SV"}, {"th", "TH"},
    {"tr", "TR"}, {"uk", "RU"}, {"vi", "VI"}, {"zh", "ZH"},
};

// The match is exact: "uk" gives "RU", while a language without a row, such as "hi", gives "EN".
std::string_view CodeOf(std::string_view systemLanguage) {
    for (const auto& [language, code] : Codes)
        if (language == systemLanguage)
            return code;
    return DefaultLanguage;
}

} // namespace

void I18nManager::Describe(Engine::Type<I18nManager>& type) {
    type.Field("i18NResourcesManager", &I18nManager::i18NResourcesManager);
    type.Event("onChange", &I18nManager::onChange);
}

void I18nManager::OnCreate() {
    BaseManager::OnCreate();
    PvMANAGER->i18nManager = this;
    InitLanguage();
}

// A stored language wins, so the system's language counts only until one is stored.
void I18nManager::InitLanguage() {
    if (!PvMANAGER->dataManager->HasLanguage())
        SetLanguage(CodeOf(Device::Language()));
}

// A key without a text comes back as it is, so a missing translation shows up as its key.
std::string I18nManager::GetString(std::string_view key) const {
    const std::string text = i18NResourcesManager->GetString(key, PvMANAGER->dataManager->GetLanguage());
    return text.empty() ? std::string(key) : text;
}

// Falls back to "EN" when the stored language has no table, which can happen because Codes does
// not look at the tables.
std::string I18nManager::GetLanguage() const {
    const std::string stored = PvMANAGER->dataManager->GetLanguage();
    return i18NResourcesManager->GetStrings(stored) ? stored : std::string(DefaultLanguage);
}

// Only stores the code; labels on screen keep their text until UpdateText runs.
void I18nManager::SetLanguage(std::string_view lang) { PvMANAGER->dataManager->SetLanguage(lang); }

void I18nManager::NextLanguages() {
    const auto& tables = i18NResourcesManager->i18ns;
    if (tables.empty())
        return;
    auto table = tables.find(GetLanguage());
    // After the last table, or if the current language has none, it starts again at the first:
    // with DE, EN and FR in that order, FR leads to DE.
    if (table == tables.end() || ++table == tables.end())
        table = tables.begin();
    SetLanguage(table->first);
    for (const Ref<I18nElement>& element : _elements)
        element->UpdateText();
    onChange.Raise();
}

void I18nManager::AddElement(I18nElement& element) { _elements.emplace_back(&element); }

// Compares by address, and does nothing for an element that was never added, such as one without a
// label.
void I18nManager::DelElement(I18nElement& element) {
    std::erase_if(_elements, [&element](const Ref<I18nElement>& other) { return other.Get() == &element; });
}

} // namespace Plenvo
