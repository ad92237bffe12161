/*
 * Carries chat traffic between the socket's thread and the game's. OnReceived cuts the incoming
 * bytes into frames, copies each into a pooled stream and queues it; FlushQueue takes one frame
 * per call, dispatches it and gives the stream back. Both sides meet under Locker, and the length
 * of the queue decides when reading pauses and resumes.
 */
#include "net/tcp/TcpChatNetWorks.h"

#include "core/defines/GeneralDefine.h"
#include "core/logging/DebugLog.h"
#include "hud/UIHelper.h"
#include "net/NetworkHelper.h"
#include "net/tcp/ProtocolParser.h"
#include "net/tcp/TcpDispatcher.h"

namespace Quoril {

using Engine::TcpConnection;

TcpChatNetWorks& TcpChatNetWorks::Instacne() {
    static TcpChatNetWorks instance;
    return instance;
}

// The growth of 1 matters: with 0, a dry pool would take back the stream in use longest, which may
// be a frame still waiting in the queue.
TcpChatNetWorks::TcpChatNetWorks() { m_MemoryStreamPool.Init(TcpConnection::BufferSize, 1); }

bool TcpChatNetWorks::Connect() {
    // The old socket goes first, so that it can add nothing after the clearing. Bytes left over
    // from the old connection would otherwise be read as the start of the new one's first frame.
    _clientSocket.reset();
    ClearBufferStream();
    _clientSocket = TcpConnection::Open(NetworkHelper::tcpIPChat, NetworkHelper::tcpChatPort,
                                        [this](std::string_view bytes) { return OnReceived(bytes); });
    if (_clientSocket && !_clientSocket->WaitForAttempt(NetworkHelper::timeout)) {
        _clientSocket.reset();
        UIHelper::GameStateNotice(GameStateNoticeUI::NoticeT::Top, "Failed to connected chat server", 0);
    }
    return GetConnectState() == ConnectionState::Connected;
}

TcpChatNetWorks::ConnectionState TcpChatNetWorks::GetConnectState() const {
    return _clientSocket ? _clientSocket->GetState() : ConnectionState::Disconnected;
}

void TcpChatNetWorks::Send(std::string data) {
    DebugLog::Log("SendT_TcpChat Send - dataLen:{}", data.size());
    if (_clientSocket && !data.empty())
        _clientSocket->Send(std::move(data));
}

void TcpChatNetWorks::FlushQueue() {
    MemoryStreamPool::Stream* frame = TakeFrame();
    if (!frame)
        return;
    // The handler runs outside the lock: the frame is ours until it is back in the pool.
    int length = 0;
    const int cmd = ProtocolParser::GetMsgIdFromStream(*frame, length);
    // Only a command without a handler is logged here; a handler's result of 0 still counts as
    // found.
    if (!TcpDispatcher::Dispatch(cmd, std::string_view(*frame).substr(ProtocolParser::HeaderSize)))
        DebugLog::LogError("not found packet cmd");
    const std::scoped_lock lock(Locker);
    m_MemoryStreamPool.Push(*frame);
}

MemoryStreamPool::Stream* TcpChatNetWorks::TakeFrame() {
    const std::scoped_lock lock(Locker);
    if (queueData.empty())
        return nullptr;
    MemoryStreamPool::Stream* frame = queueData.front();
    queueData.pop_front();
    // Frames leave one at a time, so a shrinking queue meets 128 exactly and an equality test is
    // enough. It also holds when the queue never filled up and reading was not paused.
    if (queueData.size() == MostQueued / 2 && _clientSocket)
        _clientSocket->Resume();
    return frame;
}

void TcpChatNetWorks::ClearBufferStream() {
    const std::scoped_lock lock(Locker);
    // A frame that FlushQueue is handling has already left the queue, so it is not pushed back
    // under its handler.
    for (MemoryStreamPool::Stream* frame : std::exchange(queueData, {}))
        m_MemoryStreamPool.Push(*frame);
    bufferStream.clear();
}

std::size_t TcpChatNetWorks::QueuedFrames() {
    const std::scoped_lock lock(Locker);
    return queueData.size();
}

TcpConnection::Next TcpChatNetWorks::OnReceived(std::string_view bytes) {
    if (GeneralDefine::m_DebugNetMsg)
        Log::Message("NetChatCheck - bytesRead:{}", bytes.size());
    const std::scoped_lock lock(Locker);
    const auto queue = [this](std::string_view frame) {
        // The frame is copied because it points into bufferStream, which TakeFrames trims before
        // it returns.
        queueData.emplace_back(m_MemoryStreamPool.Pop())->assign(frame);
    };
    // Frames ahead of the broken header are already queued by then and still get handled.
    if (!ProtocolParser::TakeFrames(bufferStream, bytes, queue)) {
        Log::Warning("The chat server sent something that is no frame; the connection is closed");
        return TcpConnection::Next::Close;
    }
    // Checked once the whole chunk is cut, so the queue can grow past 256 before reading pauses.
    return queueData.size() < MostQueued ? TcpConnection::Next::Continue : TcpConnection::Next::Pause;
}

} // namespace Quoril
