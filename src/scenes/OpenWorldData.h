/// The open world's stat rates, for monsters that have none of their own.
#pragma once

#include "core/Common.h"

namespace Quoril {

class OpenWorldData : public Engine::Component {
public:
    static void Describe(Engine::Type<OpenWorldData>& type);

    /// That of the running scene; null anywhere else.
    static const OpenWorldData* Instance() { return s_Instance; }

    void OnCreate() override { s_Instance = this; }

    float NormalMonHPRate = 1;
    float EliteMonHPRate = 1;
    float BossMonHPRate = 1;
    float MonAttCRT = 1;
    float MonDefCRT = 0.35f;

private:
    static inline Ref<OpenWorldData> s_Instance;
};

} // namespace Quoril
