#include <vornproto/wire/analyser.h>

#include <vornproto/framework/core/log.h>
#include <vornproto/wire/peer.h>

using vorn::Log;
using vornproto::kCommandSlots;
using vornproto::PeerNameOf;

static_assert(sizeof(unsigned long) >= sizeof(void*), "a context value must be able to hold a pointer");

CCmdAnalyserSocket::CCmdAnalyserSocket(Handler onEmptySlot, unsigned long emptyFirst, unsigned long emptySecond,
                                       Handler onFailedParse, unsigned long failedFirst, unsigned long failedSecond)
    : m_OnEmptySlot{onEmptySlot, emptyFirst, emptySecond}, m_OnFailedParse{onFailedParse, failedFirst, failedSecond} {}

CCmdAnalyserSocket::CCmdAnalyserSocket(const CCmdAnalyserSocket&) = default;
CCmdAnalyserSocket& CCmdAnalyserSocket::operator=(const CCmdAnalyserSocket&) = default;
CCmdAnalyserSocket::~CCmdAnalyserSocket() = default;

void CCmdAnalyserSocket::Install(unsigned short id, ProcessFunction process, Callback callback, unsigned long first,
                                 unsigned long second) {
    if (id >= kCommandSlots) return;
    m_Slots[id] = process ? std::make_shared<CCmdProcessor>(CCmdProcessor{process, callback, first, second}) : nullptr;
}

bool CCmdAnalyserSocket::Analyse(CCommandSocket* socket, vorn::InputStream& in) const {
    if (!socket) {
        Log::error(L"CCmdAnalyserSocket error Socket NULL");
        return false;
    }
    CCmdPackager packager;
    if (packager.Receive(in)) return Analyse(socket, packager);
    Log::error(L"Error:CmdPackager analyze error! (%s)", PeerNameOf(socket));
    return false;
}

bool CCmdAnalyserSocket::Analyse(CCommandSocket* socket, CCmdPackager& packager) const {
    const unsigned short id = packager.GetCmdID();
    if (!socket) {
        Log::error(L"CCmdAnalyserSocket cannot Analyse CMD(0x%04x), Socket NULL", id);
        return false;
    }
    const auto refuse = [&](const Fallback& fallback, const wchar_t* format) {
        if (!fallback.handler) {
            Log::error(format, id, PeerNameOf(socket));
            return false;
        }
        fallback.handler(socket, &packager, fallback.first, fallback.second);
        return true;
    };
    if (id >= kCommandSlots) return refuse({}, L"CCmdAnalyserSocket cannot Analyse OverFlow CMD(0x%04x) \t(%s)");
    if (!m_Slots[id]) return refuse(m_OnEmptySlot, L"CCmdAnalyserSocket cannot Analyse NULL command(0x%04x) \t(%s)");
    const CCmdProcessor processor = *m_Slots[id]; // a copy, since the callback may replace the slot
    return processor.Process(socket, &packager) ||
           refuse(m_OnFailedParse, L"CCmdAnalyserSocket cannot Analyse ERROR command(0x%04x) \t(%s)");
}

void CCmdAnalyser::Install(unsigned short id, ProcessFunction process, Callback callback) {
    if (id < kCommandSlots) m_Slots[id] = {process, callback};
}

int CCmdAnalyser::Analyse(CCmdPackager& packager, unsigned long first, unsigned long second) const {
    const unsigned short id = packager.GetCmdID();
    const auto refuse = [&](Handler handler, const wchar_t* format) {
        if (handler)
            handler(&packager, first, second);
        else
            Log::error(format, id);
    };
    if (id >= kCommandSlots)
        refuse(nullptr, L"CCmdAnalyser cannot Analyse OverFlow CMD(0x%04x)");
    else if (const Slot slot = m_Slots[id]; !slot.process)
        refuse(m_OnEmptySlot, L"CCmdAnalyser cannot Analyse NULL command(0x%04x)");
    else if (!slot.process(&packager, slot.callback, first, second))
        refuse(m_OnFailedParse, L"CCmdAnalyser cannot Analyse ERROR command(0x%04x))");
    return 0;
}

int CCmdAnalyser::Analyse(const void* data, int length, unsigned long first, unsigned long second) const {
    CCmdPackager packager;
    if (!data)
        Log::error(L"CCmdAnalyser cannot Analyse NULL data");
    else if (packager.Unpack(data, length) <= 0)
        Log::error(L"cmdPackager Unpack data error");
    else
        Analyse(packager, first, second);
    return 0;
}
