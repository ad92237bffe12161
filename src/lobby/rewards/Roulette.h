/// The reward wheel: a spin costs one of the saved spins and pays the sector that stops under the pointer.
#pragma once

#include "core/Common.h"
#include "core/defines/SoundDefine.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class BaseItemData;

enum class RouletteRewardType { None, Coins, Items, FreeSpins };

/// One sector. An item's icon is the item's own.
class RouletteItem : public Engine::Component {
public:
    static void Describe(Engine::Type<RouletteItem>& type);

    void Pay() const;
    const Engine::Image& Icon() const { return *_icon; }
    int Count() const { return _count; }

    void OnLoaded() override;

private:
    Ref<Engine::Image> _icon;
    RouletteRewardType _rewardType = RouletteRewardType::None;
    Asset<BaseItemData> _itemData;
    int _count = 0;
};

class Roulette : public Engine::Component {
public:
    static constexpr int SectorCount = 8;

    static void Describe(Engine::Type<Roulette>& type);

    /// Saves.
    static void AddSpins(int count);

    Engine::Event<> Claimed;

    void OpenWindow();
    void CloseWindow();
    void CloseNoSpinsPopup();
    void ShowFreeSpins();

    bool CanSpinNow() const { return !_tweenSequence.IsActive(); }
    void TryToSpin();
    /// False while the wheel is turning.
    bool DoRandomSpin();
    void GiveReward(int randomItem);

    /// An advertisement was watched to its end, which is worth a spin.
    void OnRewardWatched();
    void UnsubscribeRewarded() { CloseNoSpinsPopup(); }

    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Pays, without any show, the spin whose wheel never came to rest. False when there is none.
    bool SettleOwedSpin();
    void ShowSpinsLeft();

    Ref<Node> _spinnableObject;
    Ref<Node> _noSpinsPopup;
    Ref<Node> _spinRewardPopup;
    Ref<Node> _spinButton;
    Ref<Node> _freeSpinsMarker;
    Ref<Engine::Text> _attemptsText;
    /// Sector k is under the pointer when the wheel has turned k eighths.
    std::vector<Ref<RouletteItem>> _items;
    Ref<Engine::Text> _rewardCount;
    Ref<Engine::Image> _rewardImage;
    int _spinSoundIndex = Sound::Roulette;
    int _popupSoundIndex = Sound::Reward;
    Engine::Sequence _tweenSequence;
    /// A spin draws one of these sectors, so one that is listed twice is twice as likely.
    std::vector<int> _rewardsWeights{0, 1, 2, 3, 4, 5, 6, 7};
};

} // namespace Quoril
