/*
 * Runs the chat and game TCP clients against a loopback server that sends raw bytes, and checks
 * the stream pool by itself. Bytes from the socket become queued frames; FlushQueue delivers them,
 * and the ChannelChatted event of TcpDispatcher fills m_Heard. A chat test therefore connects,
 * pumps the queue through Hears and compares the lines, or waits for the state to become
 * Disconnected.
 */
#include "game_support/GameTest.h"
#include "net/NetWorkCheckManager.h"
#include "net/NetworkHelper.h"
#include "net/tcp/MemoryStreamPool.h"
#include "net/tcp/TcpChatNetWorks.h"
#include "net/tcp/TcpDispatcher.h"
#include "net/tcp/TcpNetWorks.h"
#include "support/LoopbackServer.h"
#include "support/Mutation.h"

#include <future>

using namespace Quoril;
using namespace std::string_literals;
using State = TcpChatNetWorks::ConnectionState;
using Peer = LoopbackServer::Peer;

namespace {

/// Command 3006: bob says "hi".
const std::string ChatFrame = "\xBE\x0B\0\0\x09\0\0\0\x0A\x02hi\x12\x03"s + "bob";
// A frame is a command and a payload length, four bytes each with the lowest first, then the
// payload. This one is command 1999 with length 0; ChatFrame has 8 + 9 = 17 bytes.
const std::string EmptyFrame = "\xCF\x07\0\0\0\0\0\0"s;

struct Tcp : GameTest {
    void SetUp() override {
        GameTest::SetUp();
        NetworkHelper::Init();
        TcpDispatcher::ChannelChatted.Subscribe(&m_Listener, [this](std::string_view nickname, std::string_view text) {
            m_Heard.push_back(fmt::format("{}: {}", nickname, text));
        });
    }

    static void PointAt(int port) {
        NetworkHelper::tcpIPChat = "127.0.0.1";
        NetworkHelper::tcpChatPort = port;
    }

    void ConnectTo(std::function<void(const Peer&)> serve) {
        PointAt(m_Server.emplace(std::move(serve)).Port());
        // A server that hangs up at once may be gone before the answer is given.
        m_Chat.Connect();
    }

    // One flush may deliver a single line, so the queue is flushed over and over while waiting.
    // More lines than asked for may still follow.
    bool Hears(std::size_t lines) {
        return Eventually([&] { return m_Heard.size() >= lines; }, [this] { m_Chat.FlushQueue(); });
    }

    bool Disconnects() {
        return Eventually([this] { return m_Chat.GetConnectState() == State::Disconnected; });
    }

    Engine::Log::Capture m_Log;
    TcpChatNetWorks& m_Chat = TcpChatNetWorks::Instacne();
    Engine::Object m_Listener;
    std::vector<std::string> m_Heard;
    std::optional<LoopbackServer> m_Server;
};

TEST_F(Tcp, ThirdCheckConnectsAndAnnouncesThePlayer) {
    std::promise<std::string> announced;
    const LoopbackServer server([&announced](const Peer& peer) {
        announced.set_value(peer.Receive());
        peer.KeepSilent();
    });
    PointAt(server.Port());
    PlayerDataManager::m_AccountID = 5;
    PlayerDataManager::m_NickName = "abc";
    const auto play = [this](int seconds) {
        // Ten frames of 0.1 s make a second. After 29 s there is no connection yet; after 59 s
        // there is.
        for (int frame = 0; frame < seconds * 10; ++frame) {
            Step(1, 0.1f);
            NetWorkCheckManager::CheckUpdate();
        }
    };
    play(29);
    EXPECT_EQ(m_Chat.GetConnectState(), State::Disconnected);
    play(30);
    ASSERT_EQ(m_Chat.GetConnectState(), State::Connected);
    // Command 3001 with 7 payload bytes: 08 05 for account 5, then the name with its length. The
    // name is a separate literal, because its letters are hex digits and would be read as part of
    // the \x03 escape.
    EXPECT_EQ(announced.get_future().get(), "\xB9\x0B\0\0\x07\0\0\0\x08\x05\x12\x03"s + "abc");
}

TEST_F(Tcp, FramesArriveWholeHoweverTheyAreCut) {
    // The length 0x4E24 is 20004: one tag byte, the three bytes A0 9C 01 for 20000, and the text.
    // There is no nickname, so the line heard is ": " and 20000 letters, 20002 in all.
    std::string longFrame = "\xBE\x0B\0\0\x24\x4E\0\0\x0A\xA0\x9C\x01"s;
    longFrame.append(20000, 'x');
    ConnectTo([&](const Peer& peer) {
        // Single bytes with pauses cut the frames in header and payload alike; the send after the
        // loop does the opposite and packs several frames together.
        for (const char byte : ChatFrame + EmptyFrame + ChatFrame) {
            peer.Send({&byte, 1});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::string unknown = "\x01\0\0\0\x01\0\0\0?"s;
        // The payload ends right after its tag. It is logged and passed over, and the frames
        // behind it still arrive.
        const std::string undecodable = "\xBE\x0B\0\0\x01\0\0\0\x0A"s;
        peer.Send(ChatFrame + unknown + undecodable + EmptyFrame + longFrame + ChatFrame);
        peer.KeepSilent();
    });
    ASSERT_TRUE(Hears(5));
    EXPECT_THAT(m_Heard, testing::ElementsAre("bob: hi", "bob: hi", "bob: hi", testing::SizeIs(20002), "bob: hi"));
    EXPECT_EQ(m_Log.Count("does not decode"), 1);
    EXPECT_EQ(m_Chat.GetConnectState(), State::Connected);
}

TEST_F(Tcp, RefusalGarbageAndACloseInMidFrameDisconnect) {
    EXPECT_FALSE(m_Chat.Connect());
    PointAt(LoopbackServer::ClosedPort());
    EXPECT_FALSE(m_Chat.Connect());
    EXPECT_EQ(m_Chat.GetConnectState(), State::Disconnected);

    // Command 0, then the lengths 0xFFFFFFFF and 0x7FFFFFFF. Each must end the connection,
    // although a valid frame follows the header.
    for (const std::string& header :
         {"\0\0\0\0\x01\0\0\0"s, "\x01\0\0\0\xFF\xFF\xFF\xFF"s, "\x01\0\0\0\xFF\xFF\xFF\x7F"s}) {
        ConnectTo([header](const Peer& peer) {
            peer.Send(header + ChatFrame);
            peer.KeepSilent();
        });
        EXPECT_TRUE(Disconnects());
    }
    // Eight header bytes and three of the nine payload bytes, then the server hangs up: the piece
    // is dropped. A whole frame sent before a hang-up is still delivered, as the last step shows.
    ConnectTo([](const Peer& peer) { peer.Send(ChatFrame.substr(0, 11)); });
    EXPECT_TRUE(Disconnects());
    EXPECT_EQ(m_Chat.QueuedFrames(), 0u);

    ConnectTo([](const Peer& peer) { peer.Send(ChatFrame); });
    EXPECT_TRUE(Hears(1));
}

TEST_F(Tcp, FloodIsHeldBackAndNothingIsLost) {
    constexpr std::size_t Lines = 5000;
    ConnectTo([](const Peer& peer) {
        std::string flood;
        for (std::size_t i = 0; i < Lines; ++i)
            flood += ChatFrame;
        peer.Send(flood);
        peer.KeepSilent();
    });
    ASSERT_TRUE(Eventually([this] { return m_Chat.QueuedFrames() >= TcpChatNetWorks::MostQueued; }));
    // Gives the reader time to run on if it did not stop at a full queue. The frames not yet read
    // arrive later, as Hears empties the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_LT(m_Chat.QueuedFrames(), 1000u);
    m_Chat.FlushQueue();
    EXPECT_EQ(m_Heard.size(), 1u);
    EXPECT_TRUE(Hears(Lines));
}

TEST_F(Tcp, MutatedFramesLeaveTheSaveUntouched) {
    const std::string save = ServerData::SavesData().ToJson();
    Engine::RandomStream random(9);
    ConnectTo(
        [&random](const Peer& peer) { peer.Send(Mutated(ChatFrame + EmptyFrame + ChatFrame + ChatFrame, random)); });
    for (int round = 0; round < 200; ++round) {
        // The server hangs up after its send, so each round waits for that, empties the queue, and
        // only then connects for the next mutation.
        ASSERT_TRUE(Disconnects());
        while (m_Chat.QueuedFrames() > 0)
            m_Chat.FlushQueue();
        m_Chat.Connect();
    }
    // The handler uses random by reference, so the server has to go before random does.
    m_Server.reset();
    // Some lines must have got through, or the rounds would have tested no delivery at all.
    EXPECT_FALSE(m_Heard.empty());
    EXPECT_EQ(ServerData::SavesData().ToJson(), save);
}

TEST_F(Tcp, GameClientConnectsWithoutWaitingAndHangsUp) {
    TcpNetWorks& client = TcpNetWorks::Instance();
    EXPECT_FALSE(client.Connect("", 1));
    std::atomic<bool> closed = false;
    const LoopbackServer server([&closed](const Peer& peer) {
        // Returns once the client has hung up, so closed turns true only then.
        peer.KeepSilent();
        closed = true;
    });
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
    // Connect has returned true before the connection stands, hence the wait for the state.
    EXPECT_TRUE(Eventually([&client] { return client.GetConnectState() == State::Connected; }));
    client.Disconnect();
    EXPECT_TRUE(Eventually([&closed] { return closed.load(); }));
}

TEST(StreamPool, ADryPoolGrowsByItsStepOrElseTakesBackTheOldestStream) {
    MemoryStreamPool growing;
    // The pool starts empty and adds one stream when Pop finds none free.
    growing.Init(64, 1);
    MemoryStreamPool::Stream* first = growing.Pop();
    ASSERT_TRUE(first);
    first->assign("frame");
    EXPECT_NE(growing.Pop(), first);
    EXPECT_EQ(growing.InUse(), 2u);
    EXPECT_TRUE(growing.Push(*first));
    // A stream that is already back is refused; taken twice, it could be handed to two users.
    EXPECT_FALSE(growing.Push(*first));
    EXPECT_EQ(growing.Pop(), first);
    EXPECT_TRUE(first->empty());

    MemoryStreamPool fixed;
    fixed.Init(64, 0);
    EXPECT_FALSE(fixed.Pop());
    fixed.Alloc(2);
    MemoryStreamPool::Stream* oldest = fixed.Pop();
    // With step 0 the pool holds just the two from Alloc, so the third Pop takes back the stream
    // popped first and clears it, whoever still holds it. Age goes by Pop and not by writing:
    // "newer" is written before "older".
    fixed.Pop()->assign("newer");
    oldest->assign("older");
    EXPECT_EQ(fixed.Pop(), oldest);
    EXPECT_TRUE(oldest->empty());
    EXPECT_EQ(fixed.InUse(), 2u);
}

} // namespace
