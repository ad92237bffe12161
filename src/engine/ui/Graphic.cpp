/*
 * Registers the colour field, and looks up the node's Rect on load, on creation or at first use,
 * caching it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Type.h"
#include "engine/ui/Rect.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) { type.Field("color", &Graphic::m_Color); }

Rect& Graphic::GetRect() const {
    if (!m_Rect)
        m_Rect = &Rect::Of(GetNode());
    return *m_Rect;
}

void Graphic::OnLoaded() { GetRect(); }

void Graphic::OnCreate() { GetRect(); }

} // namespace Engine
