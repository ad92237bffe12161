/// When the battle's buttons are obeyed, and what the player is told when they are not.
#pragma once

#include "core/text/TextId.h"

namespace Quoril {

class HeroCtrl;

namespace ActionRules {

/// The player's controller if it takes presses. Null means that a press is dropped without a word.
HeroCtrl* ListeningCtrl();
void Refuse(TextId::Id reason);
/// Starts a rush, or says why not.
void TryRush();

} // namespace ActionRules

} // namespace Quoril
