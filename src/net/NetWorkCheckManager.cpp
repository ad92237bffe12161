/*
 * Frame times add up in a static counter until a check is due. After login, the check reconnects a
 * chat that is disconnected.
 */
#include "net/NetWorkCheckManager.h"

#include "core/logging/DebugLog.h"
#include "core/profile/PlayerDataManager.h"
#include "core/util/SceneSingleton.h"
#include "engine/base/Time.h"
#include "net/tcp/TcpChatNetWorks.h"
#include "net/tcp/TcpSendHelper.h"

namespace Quoril {
namespace {

/// The first checks of a run only count.
constexpr int QuietChecks = 2;

} // namespace

NetWorkCheckManager& NetWorkCheckManager::Instance() { return SceneSingleton<NetWorkCheckManager>(NAME); }

void NetWorkCheckManager::Init() {
    Instance().GetNode().SetName(NAME);
    Instance().GetNode().KeepAcrossScenes();
}

void NetWorkCheckManager::CheckUpdate() {
    if ((m_CurPassTime += Engine::Time::Delta()) < m_CheckTime)
        return;
    // The excess is dropped, so a count that reaches 10.02 starts again from 0, and checks are at
    // least ten seconds apart.
    m_CurPassTime = 0;
    NetworkCheck();
}

void NetWorkCheckManager::NetworkCheck() {
    if (!PlayerDataManager::GetRecvLoginPacket())
        return;
    TcpChatNetWorks& chat = TcpChatNetWorks::Instacne();
    // The count is compared before it is raised: from 0, the first two checks return and the third
    // goes on.
    if (chat.heartbeatCount++ < QuietChecks)
        return;
    DebugLog::Log("Network connect check");
    // The nickname is sent only when Connect reports success; otherwise the next check tries
    // again.
    if (chat.GetConnectState() == TcpChatNetWorks::ConnectionState::Disconnected && chat.Connect())
        TcpSendHelper::SendMsg_ConnectChatServer(PlayerDataManager::m_NickName);
}

} // namespace Quoril
