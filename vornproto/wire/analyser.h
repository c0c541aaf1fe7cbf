#pragma once

#include <vornproto/framework/core/unknown.h>
#include <vornproto/wire/command.h>

#include <array>

// The dispatchers, which turn a received frame into a call of the host's callback. Several threads may dispatch
// through one at a time, but none while another installs. A callback may replace its own slot.

namespace vornproto {

/// One for each command id, 0 to 0x901.
inline constexpr std::size_t kCommandSlots = 2306;

} // namespace vornproto

/// The dispatcher of stream connections. Each slot has context values of its own.
class CCmdAnalyserSocket {
public:
    using Callback = vornproto::SocketCommandCallback;
    using ProcessFunction = bool (*)(CCommandSocket*, CCmdPackager*, Callback, unsigned long, unsigned long);
    using Handler = void (*)(CCommandSocket*, CCmdPackager*, unsigned long, unsigned long);

    /// What one slot holds. Copies of a dispatcher share them.
    struct CCmdProcessor {
        ProcessFunction m_Process;
        Callback m_Callback;
        unsigned long m_First;
        unsigned long m_Second;

        bool Process(CCommandSocket* socket, CCmdPackager* packager) const {
            return m_Process(socket, packager, m_Callback, m_First, m_Second);
        }
    };

    CCmdAnalyserSocket() : CCmdAnalyserSocket(nullptr) {}
    /// A handler, for an empty slot or for a command that fails to parse, takes the place of the log line.
    explicit CCmdAnalyserSocket(Handler onEmptySlot, unsigned long emptyFirst = 0, unsigned long emptySecond = 0,
                                Handler onFailedParse = nullptr, unsigned long failedFirst = 0,
                                unsigned long failedSecond = 0);
    CCmdAnalyserSocket(const CCmdAnalyserSocket&);
    CCmdAnalyserSocket& operator=(const CCmdAnalyserSocket&);
    ~CCmdAnalyserSocket();

    /// Fills or replaces a slot; a null `process` empties it. An id beyond the table installs nothing.
    void Install(unsigned short id, ProcessFunction process, Callback callback, unsigned long first = 0,
                 unsigned long second = 0);

    /// Dispatches one stream frame. False when it reached neither a callback nor a handler, which is logged.
    bool Analyse(CCommandSocket* socket, vorn::InputStream& in) const;
    bool Analyse(CCommandSocket* socket, CCmdPackager& packager) const;

private:
    struct Fallback {
        Handler handler;
        unsigned long first;
        unsigned long second;
    };

    std::array<vorn::SharedPtr<CCmdProcessor>, vornproto::kCommandSlots> m_Slots;
    Fallback m_OnEmptySlot;
    Fallback m_OnFailedParse;
};

/// The dispatcher of sessions and datagram sockets. The context values come from the caller of `Analyse`.
class CCmdAnalyser {
public:
    using Callback = vornproto::CommandCallback;
    using ProcessFunction = bool (*)(CCmdPackager*, Callback, unsigned long, unsigned long);
    using Handler = void (*)(CCmdPackager*, unsigned long, unsigned long);

    CCmdAnalyser() : CCmdAnalyser(nullptr) {}
    /// A handler, for an empty slot or for a command that fails to parse, takes the place of the log line.
    explicit CCmdAnalyser(Handler onEmptySlot, Handler onFailedParse = nullptr)
        : m_OnEmptySlot(onEmptySlot), m_OnFailedParse(onFailedParse) {}

    /// Fills or replaces a slot; a null `process` empties it. An id beyond the table installs nothing.
    void Install(unsigned short id, ProcessFunction process, Callback callback);

    /// Always returns 0: the outcome shows in the calls and in the log.
    int Analyse(CCmdPackager& packager, unsigned long first, unsigned long second) const;
    /// The same for one packed frame.
    int Analyse(const void* data, int length, unsigned long first, unsigned long second) const;

private:
    struct Slot {
        ProcessFunction process = nullptr;
        Callback callback = nullptr;
    };

    std::array<Slot, vornproto::kCommandSlots> m_Slots;
    Handler m_OnEmptySlot;
    Handler m_OnFailedParse;
};
