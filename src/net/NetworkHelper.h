/// The servers' addresses, and the switch between the offline and the online road.
#pragma once

#include <chrono>
#include <string>

namespace Quoril {

class NetworkHelper {
public:
    /// Takes the addresses from the settings. As shipped they are empty, and nothing is ever contacted.
    static void Init();

    /// Off at start-up; the first answer of the account server turns it on.
    static inline bool bNetworkOnOff = false;

    static inline std::string name;
    /// The account server's whole address.
    static inline std::string httpIP;
    /// What stands before a bundle's name in its address.
    static inline std::string patchUrl;
    static inline std::string tcpIP, tcpIPChat, tcpIPPVP;
    static inline int tcpPort = 0, tcpChatPort = 0, tcpPVPPort = 0;
    /// How long a request, or an attempt to connect, may take.
    static inline std::chrono::milliseconds timeout{0};
};

} // namespace Quoril
