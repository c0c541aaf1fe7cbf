/*
 * Gathers the headers of the game commands and records, and names their classes in one list macro.
 * The list takes another macro as its argument and calls it once per class, with a kind and the
 * class name; classes.cpp passes VORNPROTO_DEFINE. Body records travel inside the void-data
 * commands, plain records are the ranking entries that the ranking commands hold, and commands
 * derive from CCmdPlatform, some through a shared template. Including this header also brings in
 * the full class definitions, which an expansion needs as soon as it touches a member.
 */
#pragma once

#include <vornproto/commands/game/avatar.h>
#include <vornproto/commands/game/game_actions.h>
#include <vornproto/commands/game/input.h>
#include <vornproto/commands/game/match_players.h>
#include <vornproto/commands/game/ranking_entries.h>
#include <vornproto/commands/game/rankings.h>
#include <vornproto/commands/game/session.h>
#include <vornproto/commands/game/void_data.h>

/* The kind follows the macro inside the class: VORNPROTO_COMMAND gives COMMAND, VORNPROTO_RECORD
   gives RECORD, and both VORNPROTO_BODY_RECORD and VORNPROTO_VIRTUAL_BODY_RECORD give BODY_RECORD.
   With VORNPROTO_DEFINE as X, the first entry becomes VORNPROTO_DEFINE(BODY_RECORD,
   AvatarItemInfo). Nothing separates the entries, so X must expand to text that can stand directly
   before the next expansion. Entries keep the order of the includes above and of the declarations
   in each header. The templates GameSortRequest and GameSortReply have no entry, but the concrete
   commands derived from them do. A new class reaches X only through an entry here, and every line
   except the last needs its backslash. */
#define VORNPROTO_GAME_CLASSES(X)             \
    X(BODY_RECORD, AvatarItemInfo)            \
    X(BODY_RECORD, CmdAvatarLoadDataRequest)  \
    X(BODY_RECORD, CmdAvatarLoadDataReply)    \
    X(BODY_RECORD, CmdAvatarSaveDataRequest)  \
    X(BODY_RECORD, CmdAvatarSaveDataReply)    \
    X(BODY_RECORD, CmdAvatarBuyDataRequest)   \
    X(BODY_RECORD, CmdAvatarBuyDataReply)     \
    X(BODY_RECORD, CmdCreateCharactorRequest) \
    X(BODY_RECORD, CmdCreateCharactorReply)   \
    X(BODY_RECORD, CmdRandomNickRequest)      \
    X(BODY_RECORD, CmdRandomNickReply)        \
    X(BODY_RECORD, CmdUseItemRequest)         \
    X(BODY_RECORD, CmdUseItemReply)           \
    X(BODY_RECORD, CmdUseGiftRequest)         \
    X(BODY_RECORD, CmdUseGiftReply)           \
    X(BODY_RECORD, CmdShopListRequest)        \
    X(BODY_RECORD, CmdShopListReply)          \
    X(BODY_RECORD, CmdBuyItemRequest)         \
    X(BODY_RECORD, CmdBuyItemReply)           \
    X(BODY_RECORD, CmdUnlockGameRequest)      \
    X(BODY_RECORD, CmdUnlockGameReply)        \
    X(BODY_RECORD, CmdTurnTableRewardRequest) \
    X(BODY_RECORD, CmdTurnTableRewardReply)   \
    X(BODY_RECORD, CmdBigTableRequest)        \
    X(BODY_RECORD, CmdBigTableReply)          \
    X(BODY_RECORD, CmdActivityRequest)        \
    X(BODY_RECORD, CmdActivityReply)          \
    X(BODY_RECORD, CmdServerDateRequest)      \
    X(BODY_RECORD, CmdServerDateReply)        \
    X(COMMAND, CCmdKeyEvent)                  \
    X(COMMAND, CCmdRhythmKeyEvent)            \
    X(COMMAND, CCmdMouseEvent)                \
    X(COMMAND, CCmdTouchEvent)                \
    X(COMMAND, CCmdSensorEvent)               \
    X(COMMAND, CCmdCameraEvent)               \
    X(COMMAND, CCmdOpenCamera)                \
    X(COMMAND, CCmdOpenCameraReply)           \
    X(COMMAND, CCmdControlMode)               \
    X(COMMAND, CCmdScreenSynRequest)          \
    X(COMMAND, CCmdScreenSynResponse)         \
    X(COMMAND, CCmdConnectEvent)              \
    X(COMMAND, CCmdConnectPhone)              \
    X(COMMAND, CCmdConnectMobileInfo)         \
    X(COMMAND, CCmdHeartEvent)                \
    X(COMMAND, CCmdHeartReply)                \
    X(BODY_RECORD, MatchPlayerInfo)           \
    X(BODY_RECORD, CmdMatchPlayerRequest)     \
    X(BODY_RECORD, CmdMatchPlayerReply)       \
    X(RECORD, AccountSortInfo)                \
    X(RECORD, GameBrainSortInfo)              \
    X(RECORD, GameCalorieSortInfo)            \
    X(RECORD, GameKinectSortInfo)             \
    X(RECORD, GameMusicSortInfo)              \
    X(RECORD, GameRushSortInfo)               \
    X(COMMAND, CCmdRequestSortAccount)        \
    X(COMMAND, CCmdReplySortAccount)          \
    X(COMMAND, CCmdRequestSortCalorie)        \
    X(COMMAND, CCmdReplySortCalorie)          \
    X(COMMAND, CCmdRequestSortRush)           \
    X(COMMAND, CCmdReplySortRush)             \
    X(COMMAND, CCmdRequestSortMusic)          \
    X(COMMAND, CCmdReplySortMusic)            \
    X(COMMAND, CCmdRequestSortBrain)          \
    X(COMMAND, CCmdReplySortBrain)            \
    X(COMMAND, CCmdRequestSortKinect)         \
    X(COMMAND, CCmdReplySortKinect)           \
    X(COMMAND, CCmdRequestSortMuboCalorie)    \
    X(COMMAND, CCmdReplySortMuboCalorie)      \
    X(COMMAND, CCmdRequestFinishMission)      \
    X(COMMAND, CCmdReplyFinishMission)        \
    X(COMMAND, CCmdRequestSaveTodayMission)   \
    X(COMMAND, CCmdReplySaveTodayMission)     \
    X(COMMAND, CCmdEnergyRequest)             \
    X(COMMAND, CCmdEnergyReply)               \
    X(COMMAND, CCmdMessageSend)               \
    X(COMMAND, CCmdMessageRecv)               \
    X(COMMAND, CCmdRequestStartGame)          \
    X(COMMAND, CCmdReplyStartGame)            \
    X(COMMAND, CCmdRequestEndGame)            \
    X(COMMAND, CCmdReplyEndGame)              \
    X(COMMAND, CCmdVoidDataRequest)           \
    X(COMMAND, CCmdVoidDataReply)
