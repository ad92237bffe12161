/// What the cross-promotion box needs of a video player.
#pragma once

#include "engine/scene/Node.h"

namespace Plenvo {

class VideoPlayer : public Engine::Component {
public:
    virtual void Play(std::string_view address) = 0;
};

/// Decodes nothing: whatever the address, it shows its own node, which holds a still picture.
class PosterPlayer : public VideoPlayer {
public:
    void Play(std::string_view) override { GetNode().SetActive(true); }
};

} // namespace Plenvo
