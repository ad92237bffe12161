/// The dialog of three pages in which the player allows or refuses analytics and personalised advertising.
#pragma once

#include "engine/content/Resources.h"
#include "publisher/BaseManager.h"

namespace Plenvo {

/// A partner and its privacy page.
struct Privacy {
    static void Describe(Engine::Type<Privacy>& type);

    std::string label;
    /// None for the publisher itself, whose privacy policy the game can always show.
    std::optional<std::string> link;
    /// False leaves the partner out. Of the others, the dialog shows those that a network of the layer names, and the
    /// publisher.
    bool display = true;
};

class GdprManager : public BaseManager {
public:
    static void Describe(Engine::Type<GdprManager>& type);

    /// Opens the first page. `action` runs once the player has answered.
    void Show(std::function<void()> action = {});
    void Accept() { Answer(true, true); }
    /// Answers as the toggles stand.
    void AcceptChoices();

    void ShowStep(Node& page);
    void ShowStep2() { ShowStep(*step2); }
    void ShowStep3() { ShowStep(*step3); }
    void HideAllSteps();

    void OnCreate() override;

private:
    void AddPartner(const Privacy& partner);
    void Answer(bool analytics, bool ads);
    void FillInProductName();

    Ref<Node> canvas, step1, step2, step3;
    Ref<Engine::Toggle> togAnalytics, togAds;
    /// The labels in which "[GAME]" stands for the product's name.
    std::vector<Ref<Engine::Text>> texts;
    Engine::Asset<Engine::Template> pfBPrivacy;
    Ref<Node> gridPrivacies;
    std::vector<Privacy> privacies;
    std::function<void()> _action;
};

} // namespace Plenvo
