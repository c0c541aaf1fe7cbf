#include <tests/support/class_checks.h>
#include <vornproto/messages/packs/classes.h>

// The first count of these lies in an account record, which takes a negative one for no entries.
const test::Oddities kOddities{.lenient = {"HomePack_SaveData_Request", "MatchPack_BestFamilyCheckGameResult_Reply",
                                           "MatchPack_BestFamilyCountDownTime_Reply",
                                           "MatchPack_BestFamilyRandomDice_Reply", "MatchPack_BestFamilySetDice_Reply",
                                           "MatchPack_BestFamilyTask_Reply", "MatchPack_BestFamilyTigerMachine_Reply",
                                           "MatchPack_GiveBet_Reply", "MatchPack_ModifyCountDownTime_Reply"}};
VORNPROTO_PACK_CLASSES(VORNPROTO_CHECK_CLASS)
