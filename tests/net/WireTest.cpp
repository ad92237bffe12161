#include "net/packets/Chat.pb.h"
#include "net/packets/Party.pb.h"
#include "net/packets/Relay.pb.h"
#include "net/tcp/TcpSendHelper.h"
#include "support/Mutation.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

using namespace Quoril;

namespace {

std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
}

std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2))
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(0, 2)), nullptr, 16));
    return bytes;
}

template <class T>
T Record(const std::string& text) {
    T record;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &record));
    return record;
}

template <class T>
std::string Written(const std::string& text) {
    return Hex(PBSerializer::Write(Record<T>(text)));
}

/// The record as text, or "fails".
template <class T>
std::string Decoded(std::string_view hex) {
    T record;
    return PBSerializer::Read(record, Bytes(hex)) ? record.ShortDebugString() : "fails";
}

// The expected bytes are those of `protoc --encode`, given exactly the fields that belong on the wire.
TEST(Wire, DefaultsAreLeftOutAndNestedRecordsAlwaysWritten) {
    EXPECT_EQ(Written<Packet::HeartBeatReq>("acctid: 0"), "");
    EXPECT_EQ(Written<Packet::IdleMsgDataBc>(""), "22002a00");
    EXPECT_EQ(Written<Packet::TurnMsgDataBc>(R"(cmd: -1 sender: "" dir {x: 1.5 y: -0.0} bLeftTurn: true turnTime: 0)"),
              "08ffffffffffffffffff01120022050d0000c03f2a0032003801");
    EXPECT_EQ(Written<Packet::JoinRoomAns>(R"(result: 0 roomid: 300 players {id: 1 name: "Ян"} players {level: 0})"),
              "10ac022a0808012204d0afd0bd2a00");
    EXPECT_EQ(Written<Packet::GameLoadedReq>("bufflist: [0, 5]"), "18001805");
    EXPECT_EQ(Hex(TcpSendHelper::Serialize(3001, Record<Packet::ConnectChatServerReq>(R"(acctid: 5 nickname: "abc")"))),
              "b90b00000700000008051203616263");
}

TEST(Wire, ReadingIsLenientWithFormAndStrictWithDamage) {
    EXPECT_EQ(Decoded<Packet::GameLoadedReq>("1a020005"), "bufflist: 0 bufflist: 5");
    EXPECT_EQ(Decoded<Packet::GameLoadedReq>("0801980607"
                                             "1200"),
              R"(loaded: 1 skilllist: "")");
    EXPECT_EQ(Decoded<Packet::IdleMsgDataBc>("220a0d0000803f1500000040"
                                             "22051500004040"),
              "dir { x: 1 y: 3 } pos { }");
    for (const char* damaged : {"08", "22050d00", "0a0100", "22020801"})
        EXPECT_EQ(Decoded<Packet::IdleMsgDataBc>(damaged), "fails") << damaged;
}

TEST(Wire, EveryKindHasItsKeyAndSurvivesDamage) {
    const std::map<int, std::string> anchors{
        {0, "AcceptGuildNoticeAns"}, {7, "AttackedMsgDataBc"}, {41, "cVector3"},
        {177, "RelayFlush"},         {195, "tRFriendData"},    {201, "WhisperChattingReq"}};
    Engine::RandomStream random(5);
    for (int key = 0; key < 202; ++key) {
        const auto record = PBSerializer::Deserialize(key, nullptr, "");
        ASSERT_TRUE(record) << key;
        EXPECT_EQ(PBSerializer::GetKeyImpl(*record->GetDescriptor()), key);
        if (anchors.contains(key)) {
            EXPECT_EQ(record->GetDescriptor()->name(), anchors.at(key));
        }
        for (int round = 0; round < 30; ++round) {
            const std::string body = Mutated(Bytes("08ff01120022050d0000c03f2a0032003801"), random);
            if (const auto read = PBSerializer::Deserialize(key, nullptr, body)) {
                EXPECT_TRUE(PBSerializer::Deserialize(key, nullptr, PBSerializer::Serialize(key, *read))) << Hex(body);
            }
        }
    }
    EXPECT_FALSE(PBSerializer::Deserialize(202, nullptr, "") || PBSerializer::Deserialize(-1, nullptr, ""));
}

} // namespace
