/// The stage pop-up: the stage's name, the stars of its best rank and what can be won there.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Quoril {

class ObtainableItemsDisplayer;
class TranslatedTextView;

/// A stage's name taken apart: "Crypt 7" is the term "Crypt" and the rest " 7".
struct StageName {
    explicit StageName(std::string_view name);

    std::string_view term;
    std::string_view rest;
};

class StageInfoUI : public Engine::Component {
public:
    static void Describe(Engine::Type<StageInfoUI>& type);

    /// Shows the pop-up, with the active hero's rank in that stage.
    void Open(int stageId, StageClearT clearT);
    void SetInfo(int stageId, StageRankT rank);
    void SetStageClearType(StageClearT clearT);

private:
    Ref<TranslatedTextView> _title;
    std::vector<Ref<Node>> _filledStars;
    Ref<ObtainableItemsDisplayer> _itemsDisplayer;
};

} // namespace Quoril
