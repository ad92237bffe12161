/*
 * Puts a stage's name into the title text. An id is first looked up in the text table, and its
 * row's name, passed through WithLineBreaks, then takes the same path as a term.
 */
#include "hud/counters/ChapterNameDisplayer.h"

#include "core/text/TranslatedTextView.h"
#include "data/FileManager.h"
#include "engine/scene/Type.h"
#include "hud/UIHelper.h"

namespace Quoril {

void ChapterNameDisplayer::Describe(Engine::Type<ChapterNameDisplayer>& type) {
    type.Field("_titleText", &ChapterNameDisplayer::_titleText);
}

void ChapterNameDisplayer::Init(std::string_view name) { _titleText->Show(name); }

void ChapterNameDisplayer::Init(int textId) {
    if (const TextData* row = FileManager::FindTextDataFromId(textId))
        Init(UIHelper::WithLineBreaks(row->name));
}

} // namespace Quoril
