/// Switches a battle between its two phases, each of which is a node below "_GameScene".
#pragma once

#include "core/Common.h"

#include <array>

namespace Quoril {

class GameSceneManager {
public:
    enum class Process { NONE = -1, GAME = 1, RESULT, MAX, MIN = GAME };

    static void Init();
    static void ChangeProcess(Process process);
    static Process GetCurProcess() { return m_CurProcess; }
    static void StageClear() { ChangeProcess(Process::RESULT); }

private:
    static void ProcessStart(Process process);
    static void ProcessEnd(Process process);

    static inline std::array<Ref<Node>, static_cast<int>(Process::MAX)> m_Processes;
    static inline Process m_CurProcess = Process::NONE;
};

} // namespace Quoril
