/*
 * Turns an object keyed by job names into a map, and answers lookups from it.
 */
#include "lobby/heroes/JobIcons.h"

#include "engine/scene/Type.h"
#include "engine/ui/Sprite.h"

namespace Quoril {

JobIcons JobIcons::Read(const Engine::Reader& reader) {
    JobIcons icons;
    for (const auto& [name, sprite] : reader.Members()) {
        const auto job = Engine::EnumFromName<JobType>(name);
        // An unknown name must end the reading here, since the line after the check dereferences
        // the job.
        if (!job)
            sprite.Fail("there is no such job");
        sprite.Into(icons.m_Sprites[*job]);
    }
    return icons;
}

Asset<Engine::Sprite> JobIcons::Of(JobType job) const {
    // A plain find leaves the map unchanged when the job has no entry.
    const auto found = m_Sprites.find(job);
    return found != m_Sprites.end() ? found->second : nullptr;
}

void PlayerInfoPopup::Describe(Engine::Type<PlayerInfoPopup>& type) {
    type.Field("_heroSprites", &PlayerInfoPopup::_heroSprites);
}

} // namespace Quoril
