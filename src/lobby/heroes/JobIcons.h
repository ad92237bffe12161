/// The picture that a view shows for each job.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Quoril {

class JobIcons {
public:
    /// An object from a job's name to a sprite.
    static JobIcons Read(const Engine::Reader& reader);

    /// Null for a job without a picture.
    Asset<Engine::Sprite> Of(JobType job) const;

private:
    std::map<JobType, Asset<Engine::Sprite>> m_Sprites;
};

/// Holds the pictures for a window about the player.
class PlayerInfoPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerInfoPopup>& type);

    const JobIcons& HeroSprites() const { return _heroSprites; }

private:
    JobIcons _heroSprites;
};

} // namespace Quoril
