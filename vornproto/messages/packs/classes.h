#pragma once

#include <vornproto/messages/packs/awards.h>
#include <vornproto/messages/packs/best_family.h>
#include <vornproto/messages/packs/carriers.h>
#include <vornproto/messages/packs/home.h>
#include <vornproto/messages/packs/match.h>
#include <vornproto/messages/packs/match_ranking.h>
#include <vornproto/messages/packs/match_tool.h>
#include <vornproto/messages/packs/wizard.h>
#include <vornproto/messages/packs/world_square.h>

#define VORNPROTO_PACK_CLASSES(X)                           \
    X(COMMAND, CCmdMatchPackRequest)                        \
    X(COMMAND, CCmdMatchPackReply)                          \
    X(COMMAND, CCmdWizardPackRequest)                       \
    X(COMMAND, CCmdWizardPackReply)                         \
    X(COMMAND, CCmdHomePackRequest)                         \
    X(COMMAND, CCmdHomePackReply)                           \
    X(COMMAND, CCmdWorldSquarePackRequest)                  \
    X(COMMAND, CCmdWorldSquarePackReply)                    \
    X(COMMAND, CCmdDORVAAwardRequest)                       \
    X(COMMAND, CCmdDORVAAwardReply)                         \
    X(COMMAND, CCmdMatchToolRequest)                        \
    X(COMMAND, CCmdMatchToolReply)                          \
    X(MESSAGE, HomePack_LoadData_Request)                   \
    X(MESSAGE, HomePack_LoadData_Reply)                     \
    X(MESSAGE, HomePack_SaveData_Request)                   \
    X(MESSAGE, HomePack_SaveData_Reply)                     \
    X(MESSAGE, HomePack_StartGame_Request)                  \
    X(MESSAGE, HomePack_StartGame_Reply)                    \
    X(MESSAGE, HomePack_EndGame_Request)                    \
    X(MESSAGE, HomePack_EndGame_Reply)                      \
    X(MESSAGE, HomePack_CountdownTime_Request)              \
    X(MESSAGE, HomePack_CountdownTime_Reply)                \
    X(MESSAGE, HomePack_JumpOff_Request)                    \
    X(MESSAGE, HomePack_JumpOff_Reply)                      \
    X(MESSAGE, HomePack_DirectReWard_Request)               \
    X(MESSAGE, HomePack_DirectReWard_Reply)                 \
    X(MESSAGE, HomePack_UnlockGame_Request)                 \
    X(MESSAGE, HomePack_UnlockGame_Reply)                   \
    X(MESSAGE, HomePack_GetPlayerList_Request)              \
    X(MESSAGE, HomePack_GetPlayerList_Reply)                \
    X(MESSAGE, HomePack_PlayerNumList_Request)              \
    X(MESSAGE, HomePack_PlayerNumList_Reply)                \
    X(MESSAGE, HomePack_ClearDaily_Request)                 \
    X(MESSAGE, HomePack_ClearDaily_Reply)                   \
    X(MESSAGE, MatchPack_EnterBestFamily_Request)           \
    X(MESSAGE, MatchPack_EnterBestFamily_Reply)             \
    X(MESSAGE, MatchPack_ExitBestFamily_Request)            \
    X(MESSAGE, MatchPack_ExitBestFamily_Reply)              \
    X(MESSAGE, MatchPack_BestFamilyCheckGameResult_Request) \
    X(MESSAGE, MatchPack_BestFamilyCheckGameResult_Reply)   \
    X(MESSAGE, MatchPack_BestFamilyCountDownTime_Request)   \
    X(MESSAGE, MatchPack_BestFamilyCountDownTime_Reply)     \
    X(MESSAGE, MatchPack_ModifyCountDownTime_Reply)         \
    X(MESSAGE, MatchPack_BestFamilyTigerMachine_Request)    \
    X(MESSAGE, MatchPack_BestFamilyTigerMachine_Reply)      \
    X(MESSAGE, MatchPack_BestFamilyTask_Request)            \
    X(MESSAGE, MatchPack_BestFamilyTask_Reply)              \
    X(MESSAGE, MatchPack_BestFamilyRandomDice_Request)      \
    X(MESSAGE, MatchPack_BestFamilyRandomDice_Reply)        \
    X(MESSAGE, MatchPack_BestFamilySetDice_Request)         \
    X(MESSAGE, MatchPack_BestFamilySetDice_Reply)           \
    X(RECORD, GameMatchSortInfo)                            \
    X(MESSAGE, MatchPack_PlayerList_Request)                \
    X(MESSAGE, MatchPack_PlayerList_Reply)                  \
    X(MESSAGE, MatchPack_BuyTool_Request)                   \
    X(MESSAGE, MatchPack_BuyTool_Reply)                     \
    X(MESSAGE, MatchPack_FinalLottery_Request)              \
    X(MESSAGE, MatchPack_FinalLottery_Reply)                \
    X(MESSAGE, MatchPack_FinalMatchInfo_Request)            \
    X(MESSAGE, MatchPack_FinalMatchInfo_Reply)              \
    X(MESSAGE, MatchPack_FinishSchedule_Request)            \
    X(MESSAGE, MatchPack_FinishSchedule_Reply)              \
    X(MESSAGE, MatchPack_GiveBet_Request)                   \
    X(MESSAGE, MatchPack_GiveBet_Reply)                     \
    X(MESSAGE, MatchPack_GivePraise_Request)                \
    X(MESSAGE, MatchPack_GivePraise_Reply)                  \
    X(MESSAGE, MatchPack_SelectBrainGame_Request)           \
    X(MESSAGE, MatchPack_SelectBrainGame_Reply)             \
    X(MESSAGE, MatchPack_StartBrainGame_Request)            \
    X(MESSAGE, MatchPack_StartBrainGame_Reply)              \
    X(MESSAGE, MatchPack_TakeGift_Request)                  \
    X(MESSAGE, MatchPack_TakeGift_Reply)                    \
    X(MESSAGE, MatchPack_TryAgainGame_Request)              \
    X(MESSAGE, MatchPack_TryAgainGame_Reply)                \
    X(MESSAGE, MatchPack_UpdateBaodiTaskExecState_Request)  \
    X(MESSAGE, WizardPack_Login_Request)                    \
    X(MESSAGE, WizardPack_Login_Reply)                      \
    X(MESSAGE, WizardPack_Logout_Request)                   \
    X(MESSAGE, WizardPack_Logout_Reply)                     \
    X(MESSAGE, WizardPack_GoWar_Request)                    \
    X(MESSAGE, WorldSquarePack_Login_Request)               \
    X(MESSAGE, WorldSquarePack_Login_Reply)                 \
    X(MESSAGE, WorldSquarePack_Logout_Request)              \
    X(MESSAGE, WorldSquarePack_Logout_Reply)                \
    X(MESSAGE, WorldSquarePack_TransmisData)                \
    X(MESSAGE, WorldSquarePack_PlayerAddress)               \
    X(MESSAGE, MT_Login_Request)                            \
    X(MESSAGE, MT_Login_Reply)                              \
    X(MESSAGE, MT_CheckVersion_Request)                     \
    X(MESSAGE, MT_CheckVersion_Reply)                       \
    X(MESSAGE, MT_SendProductType)                          \
    X(MESSAGE, MT_MatchCondition_Reply)                     \
    X(MESSAGE, MT_TimeCfg_Request)                          \
    X(MESSAGE, MT_TimeCfg_Reply)                            \
    X(MESSAGE, MT_Match201701_Request)                      \
    X(MESSAGE, MT_Match201701_Reply)                        \
    X(MESSAGE, MT_Player201701GameLog_Request)              \
    X(MESSAGE, MT_Player201701GameLog_Reply)                \
    X(MESSAGE, MT_Player201701MatchLog_Request)             \
    X(MESSAGE, MT_Player201701MatchLog_Reply)               \
    X(MESSAGE, MT_Player201701PrizeLog_Request)             \
    X(MESSAGE, MT_Player201701PrizeLog_Reply)               \
    X(MESSAGE, DORVA_Award_Request)                         \
    X(MESSAGE, DORVA_Award_Reply)                           \
    X(MESSAGE, DORVA_Award_HandleOrder_Request)             \
    X(MESSAGE, DORVA_HandleOrder_Reply)
