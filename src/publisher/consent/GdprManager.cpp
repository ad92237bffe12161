/*
 * Asks the player for consent and passes the answer on. OnCreate fills the list of partners, Show
 * sets the toggles from the stored choices and opens the first page, and ShowStep switches between
 * pages. Accept and AcceptChoices both end in Answer, which stores the choices, informs the
 * attribution hub, closes the dialog and runs the callback given to Show.
 */
#include "publisher/consent/GdprManager.h"

#include "engine/runtime/Application.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "publisher/PvManager.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/attribution/MmpManager.h"
#include "publisher/store/PvDataManager.h"

namespace Plenvo {

void Privacy::Describe(Engine::Type<Privacy>& type) {
    type.Field("label", &Privacy::label);
    type.Field("link", &Privacy::link);
    type.Field("display", &Privacy::display);
}

void GdprManager::Describe(Engine::Type<GdprManager>& type) {
    type.Field("canvas", &GdprManager::canvas);
    type.Field("step1", &GdprManager::step1);
    type.Field("step2", &GdprManager::step2);
    type.Field("step3", &GdprManager::step3);
    type.Field("togAnalytics", &GdprManager::togAnalytics);
    type.Field("togAds", &GdprManager::togAds);
    type.Field("texts", &GdprManager::texts);
    type.Field("pfBPrivacy", &GdprManager::pfBPrivacy);
    type.Field("gridPrivacies", &GdprManager::gridPrivacies);
    // Content gives this field as a reference to a document, whose root is read into the list.
    type.Field("privacies", [](GdprManager& dialog, const Engine::Reader& path) {
        path.As<Engine::Asset<Engine::Document>>()->Root().Into(dialog.privacies);
    });
    type.Method("Accept", &GdprManager::Accept);
    type.Method("AcceptChoices", &GdprManager::AcceptChoices);
    type.Method("ShowStep2", &GdprManager::ShowStep2);
    type.Method("ShowStep3", &GdprManager::ShowStep3);
}

// The ads manager and the attribution hub must have registered themselves before this runs, since
// both are asked for their partners.
void GdprManager::OnCreate() {
    BaseManager::OnCreate();
    PvMANAGER->gdprManager = this;
    HideAllSteps();
    // A partner whom no network of the layer's brings in has nothing of the player's to look after.
    std::vector<std::string> connected = PvMANAGER->adsManager->Mediation().Partners();
    std::ranges::copy(PvMANAGER->mmpManager->attributionSdkManager->Service().Partners(),
                      std::back_inserter(connected));
    // A partner with a link needs a label that equals a connected name exactly; one without a link
    // needs no match.
    for (const Privacy& partner : privacies)
        if (partner.display && (!partner.link || std::ranges::count(connected, partner.label) > 0))
            AddPartner(partner);
}

// The template must carry a button on its root and a text below it. The click handler copies the
// link, so it does not depend on `partner`.
void GdprManager::AddPartner(const Privacy& partner) {
    Node& node = *pfBPrivacy->Instantiate(gridPrivacies);
    node.SetName(partner.label);
    node.GetBelow<Engine::Text>(Engine::Search::All)->SetText(partner.label);
    node.Get<Engine::Button>()->Clicked.Subscribe([link = partner.link] {
        if (link)
            Engine::Application::OpenUrl(*link);
        else
            AdsManager::OpenPrivacyPolicy();
    });
}

// A second call before the answer replaces the waiting `action`, which then never runs.
void GdprManager::Show(std::function<void()> action) {
    togAnalytics->SetOn(PvMANAGER->dataManager->GetGdprAnalytics());
    togAds->SetOn(PvMANAGER->dataManager->GetGdprAds());
    _action = std::move(action);
    ShowStep(*step1);
}

// The page is activated before the names are filled in, because FillInProductName skips inactive
// labels.
void GdprManager::ShowStep(Node& page) {
    HideAllSteps();
    canvas->SetActive(true);
    page.SetActive(true);
    FillInProductName();
}

void GdprManager::HideAllSteps() {
    for (const Ref<Node>& node : {canvas, step1, step2, step3})
        node->SetActive(false);
}

void GdprManager::FillInProductName() {
    constexpr std::string_view Mark = "[GAME]";
    const std::string& name = PvMANAGER->app.productName;
    for (const Ref<Engine::Text>& label : texts) {
        // A label that has never been shown still holds its translation key.
        if (!label->GetNode().IsActive())
            continue;
        std::string text = label->GetText();
        // The search resumes behind the inserted name, so a name that itself contains the mark
        // cannot loop forever. In "Play [GAME]!" the mark is at 5; with "Nova" the search goes on
        // at 9.
        for (auto at = text.find(Mark); at != std::string::npos; at = text.find(Mark, at + name.size()))
            text.replace(at, Mark.size(), name);
        label->SetText(text);
    }
}

void GdprManager::AcceptChoices() { Answer(togAnalytics->IsOn(), togAds->IsOn()); }

// The choices are stored before the hub is told: a back end that is not open yet drops SetConsent,
// and reads the stored value in its Init.
void GdprManager::Answer(bool analytics, bool ads) {
    PvMANAGER->dataManager->SetGdprAnalytics(analytics);
    PvMANAGER->dataManager->SetGdprAds(ads);
    PvMANAGER->mmpManager->SetConsent(analytics);
    HideAllSteps();
    // _action is emptied before the call, so the callback may call Show again without losing its
    // new action.
    if (const auto action = std::exchange(_action, nullptr))
        action();
}

} // namespace Plenvo
