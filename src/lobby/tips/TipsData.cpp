/*
 * Reads the tip table from a document and tells which tip a scene still has to show, asking the
 * save before the table.
 */
#include "lobby/tips/TipsData.h"

#include "core/profile/ServerData.h"
#include "engine/content/Document.h"
#include "engine/scene/Type.h"
#include "engine/text/Localization.h"

#include <algorithm>

namespace Quoril {

void TipsData::TipData::Describe(Engine::Type<TipData>& type) {
    type.Field("_sceneName", &TipData::_sceneName);
    type.Field("_tipText", [](TipData& tip, const Engine::Reader& reader) {
        tip._tipText = Engine::Localization::ReadTerm(reader);
    });
}

// Without a document the table stays empty, so no scene has a tip.
TipsData TipsData::Read(const Engine::Reader& reader) {
    TipsData tips;
    if (const auto table = reader.As<Asset<Engine::Document>>())
        table->Root().Into(tips._data);
    return tips;
}

std::optional<std::string> TipsData::TryGetTipData(const std::string& sceneName) const {
    const auto& showed = ServerData::SavesData().ShowedTips;
    // Uses find, which adds no entry to the save; an entry that holds false counts as not shown.
    if (const auto entry = showed.find(sceneName); entry != showed.end() && entry->second)
        return std::nullopt;
    // With two rows for one scene, the first wins.
    const auto tip = std::ranges::find(_data, sceneName, &TipData::_sceneName);
    return tip != _data.end() ? std::optional(tip->_tipText) : std::nullopt;
}

} // namespace Quoril
