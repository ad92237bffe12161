/*
 * When enabled, the effect translates its term and hands the text to the pool of floating texts,
 * which it looks up only while it holds no reference to one.
 */
#include "hud/labels/TextEff.h"

#include "engine/scene/Type.h"
#include "engine/text/Localization.h"

namespace Quoril {

void TextEff::Describe(Engine::Type<TextEff>& type) {
    type.Field("m_Term",
               [](TextEff& eff, const Engine::Reader& reader) { eff.m_Term = Engine::Localization::ReadTerm(reader); });
    type.Field("m_Color", &TextEff::m_Color);
    type.Field("m_FontSize", &TextEff::m_FontSize);
}

void TextEff::Enable(Vec3 pos) {
    BaseEff::Enable(pos);
    if (!m_Texts)
        m_Texts = Node::FindFirst<FloatingTextsPool>();
    // A scene without the battle's interface has nowhere to show it.
    if (!m_Texts)
        return;
    // A negative size counts as none, just as 0 does.
    m_Texts->Get().Show(GetNode(), Engine::Localization::Translate(m_Term), m_Color,
                        m_FontSize > 0 ? std::optional(m_FontSize) : std::nullopt);
}

} // namespace Quoril
