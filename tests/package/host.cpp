// Everyday host code, which must compile without a warning, and a command of the host's own.

#include <vector>

// The host had these names first.
struct Map {};
using Rows = int;
// Declared but not defined here, so a use of List in the command below that picked this one could
// not link.
template <class T> void List(const std::vector<T>&);
// Unscoped enumerators lie in the global namespace, where equal names from the header would clash.
enum { kKeepOld, kLenient };

#include <vornproto/vornproto.h>

struct CCmdHighScores : CCmdPlatform {
    vorn::String m_Game;
    std::vector<int> m_Scores;

    VORNPROTO_COMMAND(CCmdHighScores, CCmdPlatform, 0x0700, m_Game, List(m_Scores))
};

VORNPROTO_DEFINE_COMMAND(CCmdHighScores)

struct Host {
    // Host{80} sets only the port; the other members rely on their initialisers. The form `= {}`
    // also requires that those types can be default-constructed without an explicit constructor.
    int port;
    CCmdAnalyserSocket streams = {};
    CCmdAnalyser sessions = {};
    CCmdLogout logout = {};
    std::vector<GT_ReadGoodsTable_Reply> tables = {{}};
    std::unique_ptr<TU_ToolFileBlockReply> block = std::make_unique<TU_ToolFileBlockReply>();
};

int main() {
    // Static, so that the lambda can reach it without a capture and still convert to a function
    // pointer.
    static std::vector<int> received;
    Host host{80};
    host.sessions.Install(CCmdHighScores::kID, CCmdHighScores::CCmdHighScores_Process,
                          [](CCmdHead* command, unsigned long, unsigned long) {
                              received = static_cast<CCmdHighScores*>(command)->m_Scores;
                          });
    CCmdHighScores scores;
    scores.m_Scores = {3, 1};
    CCmdPackager packager;
    scores.Write(&packager);
    host.sessions.Analyse(packager, 0, 0);
    // If the callback does not run, `received` stays empty and differs from {3, 1}.
    return received == scores.m_Scores ? 0 : 1;
}
