/*
 * Gathers the record headers and names their classes in one list, so that code needed for each
 * class can be produced from a single place.
 */
#pragma once

#include <vornproto/records/account_data.h>
#include <vornproto/records/account_global_data.h>
#include <vornproto/records/account_home_data.h>
#include <vornproto/records/account_match_data.h>
#include <vornproto/records/activity.h>
#include <vornproto/records/big_table.h>
#include <vornproto/records/game.h>
#include <vornproto/records/home.h>
#include <vornproto/records/item.h>

/* `X` is a macro that receives the kind, `RECORD` or `MESSAGE`, and the class name. Every line but
   the last must end in a backslash, and a line comment inside the list would swallow the entries
   after it. An abstract class such as `FGameActivityBase` is defined in its own source instead. */
#define VORNPROTO_RECORD_CLASSES(X)   \
    X(RECORD, FGameObject)            \
    X(RECORD, FGameTraining)          \
    X(RECORD, FGameMission)           \
    X(RECORD, FGameMatch)             \
    X(RECORD, FGameRush)              \
    X(RECORD, FGameMusic)             \
    X(RECORD, FGameBrain)             \
    X(RECORD, FGameKinect)            \
    X(RECORD, FGameNewbie)            \
    X(RECORD, FGameItem)              \
    X(RECORD, FGameShop)              \
    X(RECORD, FBigTableItem)          \
    X(RECORD, AccountBigTableData)    \
    X(RECORD, FGameActivityChristmas) \
    X(RECORD, AccountMatchData3)      \
    X(RECORD, AccountHomeData)        \
    X(RECORD, AccountGlobalData)      \
    X(RECORD, AccountData)            \
    X(MESSAGE, Prop)                  \
    X(MESSAGE, MemberVisual)          \
    X(MESSAGE, MemberData)            \
    X(MESSAGE, HomeData)
