/*
 * Keeps the nodes of the battle's phases and has at most one of them active. Init finds the nodes
 * and switches them off, so it must run before ChangeProcess, which ends the current phase and
 * then starts the next. A node that was not found is skipped.
 */
#include "scenes/GameSceneManager.h"

#include "core/EnumDefine.h"

namespace Quoril {

void GameSceneManager::Init() {
    const Node* root = Node::Find("_GameScene");
    m_Processes[Index(Process::GAME)] = root ? root->FindChild("_GameScene_Game") : nullptr;
    m_Processes[Index(Process::RESULT)] = root ? root->FindChild("_GameScene_Result") : nullptr;
    for (Node* process : m_Processes)
        if (process)
            process->SetActive(false);
    m_CurProcess = Process::NONE;
}

void GameSceneManager::ChangeProcess(Process process) {
    if (m_CurProcess != Process::NONE)
        ProcessEnd(m_CurProcess);
    m_CurProcess = process;
    ProcessStart(process);
}

void GameSceneManager::ProcessStart(Process process) {
    if (Node* node = m_Processes.at(Index(process))) {
        node->SetActive(true);
        node->Call("ProcessStart");
    }
}

void GameSceneManager::ProcessEnd(Process process) {
    if (Node* node = m_Processes.at(Index(process))) {
        // The call comes before the switch-off, the mirror image of ProcessStart, so the node is
        // active for both.
        node->Call("ProcessEnd");
        node->SetActive(false);
    }
}

} // namespace Quoril
