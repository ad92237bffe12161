/*
 * Reads light and fog from content into members of its own, which OnEnable copies over those of
 * RenderSettings as a whole; of several environments, the one enabled last therefore decides.
 */
#include "engine/render/lighting/Environment.h"

#include "engine/scene/Type.h"

namespace Engine {
namespace {

Fog ReadFog(const Reader& reader) {
    const Fog usual;
    if (reader.IsNull())
        return usual;
    reader.AllowOnly({"enabled", "mode", "color", "density", "start", "end", "above"});
    // Fog is off by default, but an entry that is present turns it on unless it says otherwise:
    // one that gives just a density of 0.05 yields enabled fog with that density and the usual
    // values for the rest.
    return {reader.Get("enabled", true),          reader.Get("mode", usual.mode),   reader.Get("color", usual.color),
            reader.Get("density", usual.density), reader.Get("start", usual.start), reader.Get("end", usual.end),
            reader.Get("above", usual.above)};
}

} // namespace

void Environment::Describe(Type<Environment>& type) {
    const auto lighting = [&type](std::string_view name, auto member) {
        type.Field(name, [member](Environment& self, const Reader& reader) { reader.Into(self.m_Lighting.*member); });
    };
    lighting("ambient", &Lighting::ambient);
    lighting("sky", &Lighting::sky);
    lighting("key", &Lighting::key);
    lighting("keyIntensity", &Lighting::keyIntensity);
    lighting("keyDirection", &Lighting::keyDirection);
    lighting("rim", &Lighting::rim);
    type.Field("fog", [](Environment& self, const Reader& reader) { self.m_Fog = ReadFog(reader); });
}

void Environment::OnEnable() {
    RenderSettings::GetLighting() = m_Lighting;
    RenderSettings::GetFog() = m_Fog;
}

} // namespace Engine
