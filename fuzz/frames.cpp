// Both frames and both dispatchers.

#include <fuzz/support/every_command.h>
#include <fuzz/support/input.h>
#include <vornproto/framework/core/log.h>
#include <vornproto/net/command_socket.h>

using fuzz::Check;
using fuzz::EveryCommand;

namespace {

EveryCommand g_analysers;
const vorn::Log::Listener g_listener([](vorn::Log::Level, const vorn::String&) {}); // so that lines are formatted

/// Sends the packager by both roads, which must agree.
void CheckBothRoads(const CCmdPackager& packager, CCommandSocket* socket) {
    vorn::MemoryStream stream;
    Check(packager.Send(stream), "a frame can be written");
    std::vector<unsigned char> packed(static_cast<std::size_t>(packager.Pack(nullptr, 0)));
    const auto size = static_cast<int>(packed.size());
    Check(packager.Pack(packed.data(), size) == size, "a packed frame has the length measured");
    Check(CCmdPackager().Unpack(packed.data(), size) == size, "a packed frame reads back");

    const unsigned before = EveryCommand::delivered;
    const bool accepted = g_analysers.stream.Analyse(socket, stream);
    g_analysers.plain.Analyse(packed.data(), size, 0, 0);
    Check(EveryCommand::delivered - before == (accepted ? 2 : 0), "both dispatchers deliver the same commands");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto socket = CCommandSocket::createInstance(&g_analysers.stream);
    CCmdPackager packager;
    vorn::ViewStream stream({data, size});
    if (packager.Receive(stream)) CheckBothRoads(packager, socket.get());
    if (packager.Unpack(data, static_cast<int>(size)) > 0) CheckBothRoads(packager, socket.get());

    // The same bytes as an id and a payload, which need no matching length to reach a command.
    fuzz::Input input(data, size);
    packager.Clear();
    packager.SetCmdID(static_cast<unsigned short>(input.Word()));
    const vorn::Bytes payload = input.Rest();
    packager.Write(payload.data(), static_cast<int>(payload.size()));
    CheckBothRoads(packager, socket.get());
    return 0;
}
