/*
 * Turns a wheel of eight sectors and pays the one drawn, for one saved spin. The sector is drawn
 * before the wheel moves and noted as owed; the turn merely shows it, and GiveReward pays at its
 * end. If the turn is cut short, SettleOwedSpin pays from the note instead, when the object is
 * destroyed, the program ends or the wheel next starts. Both ways delete the note before they pay,
 * so one spin is not paid twice.
 */
#include "lobby/rewards/Roulette.h"

#include "actors/sound/SoundManager.h"
#include "core/SPlayerPrefs.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "core/util/Numbers.h"
#include "engine/base/Failure.h"
#include "engine/base/Random.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "lobby/items/BaseItemData.h"
#include "lobby/rewards/Payment.h"
#include "lobby/rewards/Pop.h"

namespace Quoril {

using Engine::Tween;
using Engine::Tweens;

namespace {

/// Holds the drawn sector while the wheel turns. It reaches the disk together with the spin's price, so not even a
/// crash loses the reward.
constexpr std::string_view OwedSectorKey = "OwedWheelSector";

constexpr float FullTurn = 360;
constexpr float ShortestSpin = 4, LongestSpin = 7;
constexpr float WindowSeconds = 0.3f;
constexpr float SettleSeconds = 0.1f;
constexpr float SwingSeconds = 1;
constexpr int SwingVibrato = 2;
constexpr Vec3 ButtonPulse{0.1f};
constexpr Vec3 MarkerWobble{10};

int SpinsLeft() { return ServerData::SavesData().SpinsCount; }

bool IsSector(int index) { return index >= 0 && index < Roulette::SectorCount; }

} // namespace

void RouletteItem::Describe(Engine::Type<RouletteItem>& type) {
    type.Field("_icon", &RouletteItem::_icon);
    type.Field("_rewardType", &RouletteItem::_rewardType);
    type.Field("_itemData", &RouletteItem::_itemData);
    type.Field("_count", &RouletteItem::_count);
}

void RouletteItem::OnLoaded() {
    if (_rewardType != RouletteRewardType::Items)
        return;
    // Pay uses the item unchecked, so a sector without one must fail here.
    if (!_itemData)
        throw Engine::Failure("a sector of items needs an item");
    _icon->SetSprite(_itemData->Icon);
}

void RouletteItem::Pay() const {
    switch (_rewardType) {
    case RouletteRewardType::Coins: return PlayerDataManager::AddGold(_count);
    case RouletteRewardType::Items: return PayItems(*_itemData, _count);
    case RouletteRewardType::FreeSpins: return Roulette::AddSpins(_count);
    default: return Log::Message("---NO REWARD---");
    }
}

void Roulette::Describe(Engine::Type<Roulette>& type) {
    type.Field("_spinnableObject", &Roulette::_spinnableObject);
    type.Field("_noSpinsPopup", &Roulette::_noSpinsPopup);
    type.Field("_spinRewardPopup", &Roulette::_spinRewardPopup);
    type.Field("_spinButton", &Roulette::_spinButton);
    type.Field("_freeSpinsMarker", &Roulette::_freeSpinsMarker);
    type.Field("_attemptsText", &Roulette::_attemptsText);
    type.Field("_items", &Roulette::_items);
    type.Field("_rewardCount", &Roulette::_rewardCount);
    type.Field("_rewardImage", &Roulette::_rewardImage);
    type.Field("_spinSoundIndex", &Roulette::_spinSoundIndex);
    type.Field("_popupSoundIndex", &Roulette::_popupSoundIndex);
    type.Field("_rewardsWeights", &Roulette::_rewardsWeights);
    type.Event("Claimed", &Roulette::Claimed);
    type.Method("OpenWindow", &Roulette::OpenWindow);
    type.Method("CloseWindow", &Roulette::CloseWindow);
    type.Method("TryToSpin", &Roulette::TryToSpin);
    type.Method("CloseNoSpinsPopup", &Roulette::CloseNoSpinsPopup);
    type.Method("OnRewardWatched", &Roulette::OnRewardWatched);
    type.Method("UnsubscribeRewarded", &Roulette::UnsubscribeRewarded);
}

void Roulette::AddSpins(int count) {
    int& spins = ServerData::SavesData().SpinsCount;
    // Summed as long long, since an int could overflow, then held between 0 and the largest int:
    // taking 1 from 0 spins leaves 0.
    spins = static_cast<int>(std::clamp<long long>(0LL + spins + count, 0, std::numeric_limits<int>::max()));
    ServerData::Save();
}

void Roulette::OnLoaded() {
    // The entries of `_rewardsWeights` are sector numbers, not weights: DoRandomSpin picks one and
    // uses it as an index into `_items`.
    if (_items.size() != SectorCount || _rewardsWeights.empty() || !std::ranges::all_of(_rewardsWeights, IsSector))
        throw Engine::Failure("the wheel needs eight sectors, and weights from 0 to 7");
}

void Roulette::OnCreate() {
    // By the time this is destroyed at the program's end, the item registry may be gone.
    Engine::Application::Ending().Subscribe(this, &Roulette::SettleOwedSpin);
}

void Roulette::OnEnable() {
    ShowSpinsLeft();
    ShowFreeSpins();
}

// Pays a sector that is still owed from before. The count is redrawn because the sector may have
// held free spins, and listeners are told, but no notice pops up.
void Roulette::OnStart() {
    if (CanSpinNow() && SettleOwedSpin()) {
        ShowSpinsLeft();
        Claimed.Raise();
    }
}

// Pays for a turn that will not reach its end. If the turn has finished, or Ending has already
// settled it, the key is gone and nothing happens.
void Roulette::OnDestroy() { SettleOwedSpin(); }

bool Roulette::SettleOwedSpin() {
    if (!SPlayerPrefs::HasKey(OwedSectorKey))
        return false;
    const int sector = SPlayerPrefs::GetInt(OwedSectorKey, -1);
    // Deleted before the payment, so the call from OnDestroy that follows one from Ending finds
    // nothing. A stored number outside 0 to 7 is dropped here as well, and pays nothing.
    SPlayerPrefs::DeleteKey(OwedSectorKey);
    if (IsSector(sector))
        _items[sector]->Pay();
    return IsSector(sector);
}

void Roulette::ShowSpinsLeft() { _attemptsText->Format("({})", Grouped(SpinsLeft())); }

void Roulette::ShowFreeSpins() {
    // The wobble loops forever and this runs at every enabling, so the old loop has to end before
    // a new one starts.
    Tweens::Kill(*_freeSpinsMarker);
    Tweens::Scale(*_freeSpinsMarker, 1, SettleSeconds);
    Tweens::PunchRotation(*_freeSpinsMarker, MarkerWobble, SwingSeconds, SwingVibrato)
        .SetLoops(Tween::Forever, Engine::Loop::Yoyo);
}

void Roulette::OpenWindow() {
    Pop::In(GetNode(), WindowSeconds);
    // Without spins the pop-up opens along with the window, and the button gets no pulse.
    if (SpinsLeft() <= 0)
        return Pop::In(*_noSpinsPopup);
    Tweens::Kill(*_spinButton);
    // A pulse that started from the middle of the last one would grow with every opening.
    _spinButton->SetLocalScale(Vec3(1));
    Tweens::PunchScale(*_spinButton, ButtonPulse, SwingSeconds, SwingVibrato)
        .SetLoops(Tween::Forever, Engine::Loop::Yoyo);
}

void Roulette::CloseWindow() { Pop::Out(GetNode(), WindowSeconds); }

void Roulette::CloseNoSpinsPopup() { Pop::Out(*_noSpinsPopup); }

void Roulette::TryToSpin() {
    if (!CanSpinNow())
        return;
    // Pop::To also ends the endless pulse from OpenWindow, and brings the button back to full size
    // even when no spin is left.
    Pop::To(*_spinButton, Vec3(1), SettleSeconds, Engine::Ease::OutQuad);
    if (SpinsLeft() <= 0)
        return Pop::In(*_noSpinsPopup);
    SoundManager::PlaySnd(_spinSoundIndex);
    DoRandomSpin();
    // Comes after DoRandomSpin has noted the owed sector, so the save in AddSpins covers both the
    // note and the price. With the price saved first, a crash in between could cost a spin and
    // leave no reward.
    AddSpins(-1);
    ShowSpinsLeft();
}

bool Roulette::DoRandomSpin() {
    if (!CanSpinNow())
        return false;
    // A sector listed more often is more likely: if the pick is even, the entries 0, 0, 0, 5 give
    // sector 0 three times in four.
    const int sector = Engine::Random::Pick(_rewardsWeights);
    const float seconds = Engine::Random::Range(ShortestSpin, LongestSpin);
    // Whole turns plus the sector's eighths: 5.3 seconds and sector 3 give 5.375 turns, or 1935
    // degrees, which is 135 beyond the last full turn. Without the rounding, the fraction of the
    // seconds would move the stop off the sector.
    const float turns = std::nearbyint(seconds) + static_cast<float>(sector) / SectorCount;
    SPlayerPrefs::SetInt(OwedSectorKey, sector);
    const Tween rotation =
        Tweens::RotateLocal(*_spinnableObject, {0, 0, turns * FullTurn}, seconds, Engine::Turn::Full);
    // The callback is appended, so it runs after the rotation. It carries the sector drawn above
    // and does not read the wheel's angle.
    _tweenSequence =
        Tweens::StartSequence(*this).Append(rotation.SetEase(Engine::Ease::OutQuart)).AppendCallback([this, sector] {
            GiveReward(sector);
        });
    return true;
}

void Roulette::GiveReward(int randomItem) {
    const RouletteItem& sector = *_items.at(randomItem);
    SPlayerPrefs::DeleteKey(OwedSectorKey);
    sector.Pay();
    // Has to follow Pay, which may just have added free spins.
    ShowSpinsLeft();
    RewardNotice{*_spinRewardPopup, *_rewardImage, *_rewardCount, _popupSoundIndex}.Show(sector.Icon(), sector.Count());
    Claimed.Raise();
}

// Grants one spin and closes the pop-up, but does not turn the wheel: that still takes a call of
// TryToSpin.
void Roulette::OnRewardWatched() {
    AddSpins(1);
    ShowSpinsLeft();
    CloseNoSpinsPopup();
}

} // namespace Quoril
