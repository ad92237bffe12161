/// The forge's screen: moves items between the two inventory pages and the two slots, and starts the upgrade.
#pragma once

#include "lobby/forge/MergeSlot.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Quoril {

class IInventoryView;
class UpgradeVisualizer;

class MergerView : public Engine::Component {
public:
    static void Describe(Engine::Type<MergerView>& type);

    /// Raised whatever the outcome.
    Engine::Event<> Upgraded;

    /// Puts the item into the slot of its kind, unless the other slot holds another grade.
    void TryFit(const BaseItemData& itemData);
    void OnUpgradeClicked();

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void Fit(const BaseItemData& item, MergeSlot<T>& slot, const IMergeSlot& other, IInventoryView& page);
    void Watch(IMergeSlot& slot, IInventoryView& page);
    void RefreshButton();

    Ref<CrystalMergeSlot> _crystalSlot;
    Ref<ReceiptMergeSlot> _receiptSlot;
    Ref<IInventoryView> _crystalInventoryView;
    Ref<IInventoryView> _receiptInventoryView;
    Ref<UpgradeVisualizer> _upgradeVisualizer;
    Ref<Engine::Button> _upgradeButton;
};

} // namespace Quoril
