/// What the layer needs of a social network.
#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace Plenvo {

class SocialService : public Engine::Component {
public:
    virtual std::string_view Name() const = 0;
    virtual bool IsInitialized() const = 0;
    /// `done` is called whether or not it worked; `gameShown` whenever the service covers or uncovers the game.
    virtual void Initialize(std::function<void()> done, std::function<void(bool)> gameShown) = 0;
    virtual void ActivateApp() = 0;
};

/// Connects to nothing and never covers the game.
class LocalSocial : public SocialService {
public:
    std::string_view Name() const override { return "Social"; }
    bool IsInitialized() const override { return m_Initialized; }
    void ActivateApp() override { Engine::Log::Message("[Social] the game is active"); }

    void Initialize(std::function<void()> done, std::function<void(bool)>) override {
        m_Initialized = true;
        done();
    }

private:
    bool m_Initialized = false;
};

} // namespace Plenvo
