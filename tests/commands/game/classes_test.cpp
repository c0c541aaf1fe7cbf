#include <tests/support/class_checks.h>
#include <vornproto/commands/game/classes.h>

// But for the void-data request, these are lenient because their first count lies in an account record or the shop.
const test::Oddities kOddities{.lenient = {"CCmdVoidDataRequest", "CCmdReplyFinishMission", "CCmdReplySaveTodayMission",
                                           "CCmdReplyStartGame", "CCmdReplyEndGame", "CmdUseItemReply",
                                           "CmdUseGiftReply", "CmdShopListReply", "CmdBuyItemReply",
                                           "CmdUnlockGameRequest", "CmdUnlockGameReply", "CmdTurnTableRewardReply",
                                           "CmdBigTableRequest", "CmdBigTableReply", "CmdActivityReply"},
                               .endInShop = {"CmdShopListReply"}};
VORNPROTO_GAME_CLASSES(VORNPROTO_CHECK_CLASS)
