/*
 * Fills a chapter page from one table row: texts go to labels by path, and lists of sprite names
 * become framed icons in two grids. Monsters and then bosses share the first grid, and spoils fill
 * the second. Both grids are emptied beforehand, so the same page can be filled again for another
 * chapter.
 */
#include "lobby/town/ChapterIntroduction.h"

#include "data/tables/OlderRecords.h"
#include "engine/base/Text.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Grid.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIHelper.h"
#include "lobby/town/Menu.h"

namespace Quoril {

namespace {

struct IconLook {
    std::string_view frame;
    /// Without it, the template's own.
    std::optional<float> size;
};

constexpr IconLook MonsterIcon{"tubiaokuang_x", {}};
// The size makes a square: 112 gives a frame and a picture of 112 by 112.
constexpr IconLook BossIcon{"tubiaokuang", 112};
constexpr IconLook SpoilIcon{"tubiaokuang", {}};

constexpr std::pair<std::string_view, std::string UIData::*> Labels[] = {
    {"Title_name/Lab_chaptername", &UIData::name},         {"introduce/Lab_introduce", &UIData::introduce},
    {"introduce/Lab_strength/Lab_num", &UIData::strength}, {"introduce/Lab_times/times", &UIData::times},
    {"Fight/Lab_Combat/Lab_Num", &UIData::lab_num},
};

void ShowSprite(Node& node, std::string_view sprite, std::optional<float> size) {
    node.Get<Engine::Image>()->SetSpriteByName(sprite);
    if (size)
        Engine::Rect::Of(node).SetSize(Vec2(*size));
}

/// `sprites` are names parted by semicolons.
void AddIcons(Node& grid, std::string_view sprites, const IconLook& look) {
    const auto source = Engine::Resources::Require<Engine::Template>("Atlas/UI/Bg_1mon");
    // An empty list names no sprite, rather than one without a name.
    if (!sprites.empty())
        for (const std::string_view sprite : Engine::Split(sprites, ';')) {
            Node& icon = *source->Instantiate(&grid);
            ShowSprite(icon, look.frame, look.size);
            // The picture sits in a child of the frame; when look.size is set, both get that size.
            ShowSprite(*icon.FindChild("ui_loadermon"), sprite, look.size);
        }
    // The squad grid is laid out twice, the second time with the bosses included.
    grid.Get<Engine::Grid>()->Reposition();
}

} // namespace

void FillChapterIntroduction(Node& page, const UIData& chapter) {
    for (const auto& [path, column] : Labels)
        if (const Node* label = page.FindChild(path))
            UIHelper::SetContent(label->Get<Engine::Text>(), chapter.*column);

    // Labels may be missing from the page, but both grids must exist.
    Node& squad = *page.FindChild("introduce/Lab_squad/Grid");
    Node& spoils = *page.FindChild("introduce/Lab_spoil/Grid");
    // Without this, icons of the chapter shown before would stay beside the new ones.
    Menu::ClearChild(squad);
    Menu::ClearChild(spoils);
    AddIcons(squad, chapter.monatla, MonsterIcon);
    AddIcons(squad, chapter.bossalta, BossIcon);
    AddIcons(spoils, chapter.equipalta, SpoilIcon);
}

} // namespace Quoril
