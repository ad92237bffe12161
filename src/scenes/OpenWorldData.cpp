/*
 * Ties each stat rate to the name it has in scene data; renaming a string here cuts the field off
 * from values saved under it.
 */
#include "scenes/OpenWorldData.h"

#include "engine/scene/Type.h"

namespace Quoril {

void OpenWorldData::Describe(Engine::Type<OpenWorldData>& type) {
    type.Field("_normalMonHPRate", &OpenWorldData::NormalMonHPRate);
    type.Field("_eliteMonHPRate", &OpenWorldData::EliteMonHPRate);
    type.Field("_bossMonHPRate", &OpenWorldData::BossMonHPRate);
    type.Field("_monAttCRT", &OpenWorldData::MonAttCRT);
    type.Field("_monDefCRT", &OpenWorldData::MonDefCRT);
}

} // namespace Quoril
