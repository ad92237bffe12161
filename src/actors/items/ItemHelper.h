/// Tells which of the profile's items are worn.
#pragma once

#include "actors/items/BaseItem.h"

namespace Quoril::ItemHelper {

/// The job's equipment slot that holds the item, or -1.
int FindEquiped(JobType jobT, const BaseItem& item);
/// How many items no hero wears.
int GetNumInvenItem();

} // namespace Quoril::ItemHelper
