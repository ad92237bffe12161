/*
 * Compares the packet serializer with literal bytes, in both directions. Records are built from
 * protobuf's text format and the bytes are given as hex, so that a failure prints something
 * readable. The tests first fix what is written, then what reading accepts or refuses, then how
 * broken text is repaired. The last one walks through the keys of all record kinds and feeds each
 * kind mutated bodies.
 */
#include "net/packets/Chat.pb.h"
#include "net/packets/Party.pb.h"
#include "net/packets/Relay.pb.h"
#include "net/tcp/TcpSendHelper.h"
#include "support/Mutation.h"

#include <fmt/format.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

using namespace Quoril;
using namespace std::string_literals;

namespace {

// The bytes pass through unsigned char so that 0xd0 prints as "d0"; a plain char may be negative.
std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
}

// Takes an even number of hex digits, since each round consumes two: "ac02" gives the bytes 0xac
// and 0x02.
std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2))
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(0, 2)), nullptr, 16));
    return bytes;
}

template <class T>
T Record(const std::string& text) {
    T record;
    // A mistake in the text fails the test here but does not stop it; the caller still gets
    // whatever was parsed.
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

/// What the library logs while it lives, in place of the terminal.
class LibraryLog {
public:
    // SetLogHandler takes a plain function, which can hold no object, so the lines are static and
    // shared. Clearing them here gives each instance a fresh start, and the handler that was
    // replaced is kept for the destructor to put back.
    LibraryLog() : m_Outer(google::protobuf::SetLogHandler(&Keep)) { Lines().clear(); }
    ~LibraryLog() { google::protobuf::SetLogHandler(m_Outer); }
    LibraryLog(const LibraryLog&) = delete;
    LibraryLog& operator=(const LibraryLog&) = delete;

    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }

private:
    static void Keep(google::protobuf::LogLevel, const char*, int, const std::string& message) {
        Lines().push_back(message);
    }

    google::protobuf::LogHandler* m_Outer;
};

// The expected bytes are those of `protoc --encode`, given exactly the fields that belong on the wire.
TEST(Wire, DefaultsAreLeftOutAndNestedRecordsAlwaysWritten) {
    EXPECT_EQ(Written<Packet::HeartBeatReq>("acctid: 0"), "");
    EXPECT_EQ(Written<Packet::IdleMsgDataBc>(""), "22002a00");
    // A cmd of -1 takes the ten bytes ff…ff01. The empty sender was set, so it is written as 1200,
    // whereas turnTime 0 and y -0.0 are left out. In dir only x remains: 0d, then 1.5 as 0000c03f.
    EXPECT_EQ(Written<Packet::TurnMsgDataBc>(R"(cmd: -1 sender: "" dir {x: 1.5 y: -0.0} bLeftTurn: true turnTime: 0)"),
              "08ffffffffffffffffff01120022050d0000c03f2a0032003801");
    // 300 becomes ac02, low seven bits first: 0x2c + 2 * 128. The second player holds nothing but
    // a default, yet keeps its place in the list as 2a00.
    EXPECT_EQ(Written<Packet::JoinRoomAns>(R"(result: 0 roomid: 300 players {id: 1 name: "Ян"} players {level: 0})"),
              "10ac022a0808012204d0afd0bd2a00");
    // Elements of a list are written one by one, each with its tag 18, and a zero among them is
    // kept.
    EXPECT_EQ(Written<Packet::GameLoadedReq>("bufflist: [0, 5]"), "18001805");
    // The frame is the key 3001 as b90b0000, then the body's length 7 as 07000000, both
    // little-endian, then the body.
    EXPECT_EQ(Hex(TcpSendHelper::Serialize(3001, Record<Packet::ConnectChatServerReq>(R"(acctid: 5 nickname: "abc")"))),
              "b90b00000700000008051203616263");
}

TEST(Wire, ReadingIsLenientWithFormAndStrictWithDamage) {
    // The packed form of a list is read too, though the writer never produces it here.
    EXPECT_EQ(Decoded<Packet::GameLoadedReq>("1a020005"), "bufflist: 0 bufflist: 5");
    // 980607 is field 99 with the value 7, which the record does not know: it is skipped and
    // leaves no trace.
    EXPECT_EQ(Decoded<Packet::GameLoadedReq>("0801980607"
                                             "1200"),
              R"(loaded: 1 skilllist: "")");
    // dir arrives twice and is merged: y goes from 2 to 3 while x stays 1. pos was never sent but
    // is present after reading.
    EXPECT_EQ(Decoded<Packet::IdleMsgDataBc>("220a0d0000803f1500000040"
                                             "22051500004040"),
              "dir { x: 1 y: 3 } pos { }");
    // In turn: a tag without its value, a length of 5 with two bytes left, a number sent as a
    // block of bytes, and a wrong wire type inside dir.
    for (const char* damaged : {"08", "22050d00", "0a0100", "22020801"})
        EXPECT_EQ(Decoded<Packet::IdleMsgDataBc>(damaged), "fails") << damaged;
}

TEST(Wire, TextThatIsNoUtf8IsRepairedWhereItIsReadAndSaidOnce) {
    const std::string Bad = "\uFFFD";
    // A chat line from "bob" whose text is these bytes, and what it reads as.
    for (const auto& [bytes, reads] : {std::pair<std::string, std::string>{"bd27", Bad + "'"},
                                       {"61d0", "a" + Bad},
                                       {"d061", Bad + "a"},
                                       {"e28241", Bad + "A"},
                                       {"f09f98", Bad},
                                       {"c0af", Bad + Bad},
                                       {"eda080", Bad + Bad + Bad},
                                       {"f4908080", Bad + Bad + Bad + Bad},
                                       {"ff", Bad},
                                       {"d0afd0bd", "Ян"},
                                       {"f09f9880", "\U0001F600"}}) {
        const Engine::Log::Capture log;
        const LibraryLog library;
        Packet::ChannelChattingAns line;
        ASSERT_TRUE(PBSerializer::Read(line, Bytes(fmt::format("0a{:02x}{}1203626f62", bytes.size() / 2, bytes))))
            << bytes;
        EXPECT_EQ(line.msg(), reads) << bytes;
        EXPECT_EQ(line.nickname(), "bob");
        // The comparison with a bool means exactly one warning for repaired text and none for
        // valid text.
        EXPECT_EQ(log.Count("ChannelChattingAns.msg"), reads.find(Bad) != reads.npos) << bytes;
        // One length byte is enough, as the longest text is four marks of three bytes, 12 in all.
        EXPECT_EQ(PBSerializer::Write(line), "\x0a"s + static_cast<char>(reads.size()) + reads + "\x12\x03" + "bob");
        EXPECT_EQ(library.Lines(), std::vector<std::string>()) << bytes;
    }
    // Both players of a room have a broken name: one warning for the record.
    const Engine::Log::Capture log;
    const LibraryLog library;
    Packet::JoinRoomAns room;
    ASSERT_TRUE(PBSerializer::Read(room, Bytes("2a032201ff2a032201fe")));
    EXPECT_EQ(room.players(0).name() + room.players(1).name(), Bad + Bad);
    EXPECT_EQ(log.Lines(Engine::Log::Level::Warning).size(), 1);
    // The result is not needed: writing gives the library its chance to complain about text that
    // was left broken.
    PBSerializer::Write(room);
    EXPECT_EQ(library.Lines(), std::vector<std::string>());
}

TEST(Wire, EveryKindHasItsKeyAndSurvivesDamage) {
    // If the whole list of kinds shifted by one, key to record and back would still agree; these
    // names would not.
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
            // A mutated body may be refused. One that is accepted must survive being written and
            // read again.
            if (const auto read = PBSerializer::Deserialize(key, nullptr, body)) {
                EXPECT_TRUE(PBSerializer::Deserialize(key, nullptr, PBSerializer::Serialize(key, *read))) << Hex(body);
            }
        }
    }
    EXPECT_FALSE(PBSerializer::Deserialize(202, nullptr, "") || PBSerializer::Deserialize(-1, nullptr, ""));
}

} // namespace
