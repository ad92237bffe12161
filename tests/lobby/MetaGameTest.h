/// The fixture for tests that play the shipped forge, trader, rewards and map by taps.
#pragma once

#include "core/Keys.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "engine/base/Failure.h"
#include "engine/ui/widgets/Text.h"
#include "lobby/items/BaseItemData.h"
#include "lobby/items/Inventory.h"
#include "playtest/Staging.h"
#include "scenes/ResetScene.h"
#include "support/EngineTest.h"

class MetaGameTest : public EngineTest {
protected:
    using Profile = Quoril::PlayerDataManager;

    /// Each test starts the game itself, so that an earlier process can play on the same save first.
    void SetUp() override {}
    void TearDown() override { EXPECT_EQ(Engine::Log::ErrorCount(), 0); }

    /// Boots as a Warrior who has read every tip.
    void Start() {
        using namespace Quoril::Keys;
        m_Player.emplace(m_Options);
        Playtest::Boot(*m_Player);
        Saves().BoughtJobs[Quoril::JobType::WARRIOR] = true;
        for (const std::string_view scene : {Rolechoice, LobbyScene, PushMap, ForgeScene, Trader})
            Saves().ShowedTips[std::string(scene)] = true;
        m_Player->Wait(3);
    }

    void Visit(std::string_view scene) {
        Quoril::ResetScene::LoadLevel(scene, false);
        m_Player->Wait(0.5f);
        m_Player->WaitForScene(scene);
        m_Player->Wait(0.2f);
    }

    void Tap(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths)
            m_Player->Tap(path);
    }

    /// Runs `play` in a process of its own, which ends the game properly unless `play` ends the process.
    void InEarlierProcess(const std::function<void()>& play) {
        const auto playAndExit = [&] {
            const std::string failure = FailureOf(play);
            std::cerr << failure;
            m_Player.reset();
            std::_Exit(!failure.empty() || HasFailure() || Engine::Log::ErrorCount() > 0);
        };
        ASSERT_EXIT(playAndExit(), testing::ExitedWithCode(0), "");
    }

    static Quoril::SavesQB& Saves() { return Quoril::ServerData::SavesData(); }

    static const Quoril::BaseItemData* Item(const std::string& name) {
        return Engine::Resources::Load<Quoril::BaseItemData>("Items/" + name).get();
    }

    static void Give(const std::string& item, int count) { Quoril::Inventory::Instance().AddItem(Item(item), count); }
    static int Held(const std::string& item) { return Quoril::Inventory::Instance().GetCount(Item(item)); }

    static Engine::Node& NodeAt(std::string_view path) {
        const std::size_t cut = path.find('/');
        Engine::Node* node = Engine::Node::Find(path.substr(0, cut));
        if (node && cut != path.npos)
            node = node->FindChild(path.substr(cut + 1));
        if (!node)
            throw Engine::Failure("there is no " + std::string(path));
        return *node;
    }

    static std::string TextAt(std::string_view path) { return NodeAt(path).Get<Engine::Text>()->GetText(); }

    std::optional<Playtest::Player> m_Player;
};
