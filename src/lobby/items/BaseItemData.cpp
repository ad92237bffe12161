/*
 * Builds an item from its document in two steps: the kind decides which class is created, then the
 * fields common to both kinds are filled in.
 */
#include "lobby/items/BaseItemData.h"

#include "engine/content/Document.h"
#include "engine/ui/Sprite.h"

namespace Quoril {
namespace {

enum class Kind { Crystal, Receipt };

std::shared_ptr<BaseItemData> MakeOfKind(const Engine::Reader& root) {
    // The class has to be known first, because the fields are written into the finished object.
    if (root["kind"].As<Kind>() == Kind::Crystal)
        return std::make_shared<CrystalItemData>();
    auto receipt = std::make_shared<ReceiptItemData>();
    // Read here while the pointer still has the receipt's type; Load sees just the base class.
    root["_damageAddition"].Into(receipt->DamageAddition);
    return receipt;
}

} // namespace

Asset<BaseItemData> BaseItemData::Load(const Engine::ResourceFile& file) {
    const Engine::Document document(file);
    const Engine::Reader root = document.Root();
    // The list covers both kinds, so a crystal may carry _damageAddition, but it is not read.
    root.AllowOnly(
        {"kind", "_sprite", "_rewardFrame", "_title", "_description", "_grade", "_effectId", "_damageAddition"});
    const auto item = MakeOfKind(root);
    root["_sprite"].Into(item->Icon);
    root["_rewardFrame"].Into(item->RewardFrame);
    root["_title"].Into(item->Title);
    root["_description"].Into(item->Description);
    root["_grade"].Into(item->Grade);
    root["_effectId"].Into(item->EffectId);
    return item;
}

} // namespace Quoril
