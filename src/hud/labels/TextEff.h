/// A word that pops up in the world, such as a miss: a translated text in the look of the damage numbers, shown by
/// the battle's pool of floating texts over the effect's place.
#pragma once

#include "actors/effects/BaseEff.h"
#include "hud/labels/FloatingText.h"

namespace Quoril {

class TextEff : public BaseEff {
public:
    static void Describe(Engine::Type<TextEff>& type);

    void Enable(Vec3 pos) override;

private:
    std::string m_Term;
    Color m_Color{1, 1, 1, 1};
    /// 0 keeps the pool's own size.
    float m_FontSize = 0;
    Ref<FloatingTextsPool> m_Texts;
};

} // namespace Quoril
