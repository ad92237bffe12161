/*
 * Copies the addresses, ports and timeout from the "net" settings into NetworkHelper.
 */
#include "net/NetworkHelper.h"

#include "engine/storage/Settings.h"

namespace Quoril {

void NetworkHelper::Init() {
    const Engine::Reader net = Engine::Settings::At("net");
    // One helper gives the three ports the same bounds, which leave out 0.
    const auto port = [&net](const char* key) { return static_cast<int>(net[key].Integer(1, 65535)); };
    net["name"].Into(name);
    net["httpIP"].Into(httpIP);
    net["patchUrl"].Into(patchUrl);
    net["tcpIP"].Into(tcpIP);
    net["tcpIPChat"].Into(tcpIPChat);
    net["tcpIPPVP"].Into(tcpIPPVP);
    tcpPort = port("tcpPort");
    tcpChatPort = port("tcpChatPort");
    tcpPVPPort = port("tcpPVPPort");
    // The bounds are in milliseconds, so the upper one is ten minutes.
    timeout = std::chrono::milliseconds(net["timeoutMs"].Integer(1, 600'000));
}

} // namespace Quoril
