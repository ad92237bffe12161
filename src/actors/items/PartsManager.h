/// The place for models of equipment parts. Equipment does not change how a hero looks, so the places stay empty.
#pragma once

#include "core/Common.h"

namespace Quoril {

class PartsManager {
public:
    static void Init();
    /// False for a node that is no animated hero.
    static bool RefreshPartsVisual(Node& hero);

private:
    /// For each playable job, one place for each row of its parts table.
    static inline std::vector<std::vector<Asset<Engine::Template>>> m_PartsSources;
};

} // namespace Quoril
