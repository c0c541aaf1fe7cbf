#pragma once

#include <vornproto/wire/fields.h>

// Clang warns, in the host too, when a container destroys records that have virtual functions but no virtual
// destructor. That is safe here, since they are held by value as their exact class.
#ifdef __clang__
#pragma clang system_header
#endif

/// A player's progress in one game.
///
/// Each kind of game is a subclass that sets its own `kGameType`. Assigning a record of another kind to one copies the
/// common part alone.
struct FGameObject {
    /// The value of `m_fResult` before a play, and of `m_fBest` before the first.
    static constexpr float kNoResult = -1;
    /// The values of `m_iOrder`.
    static constexpr int kHigherIsBetter = 1, kLowerIsBetter = -1;

    int m_iGameType = 0; ///< `Read` takes it from the data, whatever the class
    int m_iGameID = 0;
    int m_iPlaysLeft = 0; ///< today
    int m_iValue1 = 1, m_iValue2 = 0;
    int m_iOrder = kHigherIsBetter;
    bool m_bFlag1 = false, m_bFlag2 = false;
    bool m_bUnlockToday = false, m_bUnlock = false, m_bNew = false;
    vorn::String m_Str1, m_Str2, m_Str3, m_Str4, m_Str5, m_Str6;
    /// The templates of the descriptions: literal text, "%%" and at most one floating-point conversion, with a width
    /// and a precision of 1,000 at most. Any other template gives an empty description.
    vorn::String m_GoalFormat, m_ScoreFormat;
    float m_fResult = kNoResult;              ///< of the latest play
    float m_fScore = 0;                       ///< 0 to 100
    float m_fResultMax = 0, m_fResultMin = 0; ///< the results that score 100 and 0
    float m_fBest = kNoResult;
    int m_iValue3 = 0;
    int m_iTotalCalorie = 0, m_iWeekCalorie = 0;

    VORNPROTO_VIRTUAL_RECORD(m_iGameType, m_iGameID, m_iPlaysLeft, m_iValue1, m_iValue2, m_iOrder, m_Str1, m_Str2,
                             m_Str3, m_Str4, m_Str5, m_Str6, m_GoalFormat, m_ScoreFormat, m_fResult, m_fScore, m_fBest,
                             m_bUnlockToday, m_bUnlock, m_bNew, m_bFlag1, m_bFlag2, m_iValue3, m_fResultMax,
                             m_fResultMin, m_iTotalCalorie, m_iWeekCalorie)

    FGameObject() = default;

    /// Makes the result the best one if there is none yet, or if it is better by `m_iOrder`.
    virtual void SetBetterScore(float result);
    /// Whether the id is one of 1 to 99, other than 5.
    virtual bool IsValid();
    /// Sets `m_fScore` to the result's place in the range, and returns it truncated. What is not a number scores 0.
    /// An empty range gives 0 and leaves `m_fScore` alone.
    virtual int CaculateGameScore(float result);
    /// The grade of a score: 0 for nothing, 1 below 60, 2 below 80, else 3.
    virtual int EvaluateGameScore(float score);

    bool IsUnlock() const { return m_bUnlockToday || m_bUnlock; }
    /// `m_fResult` in `m_ScoreFormat`.
    vorn::String GetScoreDescription() const;
    /// `m_fBest` in `m_ScoreFormat`.
    vorn::String GetBestDescription() const;

protected:
    explicit FGameObject(int gameType) : m_iGameType(gameType) {}

    template <class Game> static Game& AssignCommonPart(Game& game, const FGameObject& other) {
        game.FGameObject::operator=(other);
        game.m_iGameType = Game::kGameType;
        return game;
    }
};

/// Progress in a training game.
struct FGameTraining : FGameObject {
    static constexpr int kGameType = 1;

    int m_iValue4 = 1;

    VORNPROTO_DERIVED_RECORD(FGameObject, m_iValue4)

    FGameTraining() : FGameObject(kGameType) {}
    FGameTraining& operator=(const FGameObject& other) { return AssignCommonPart(*this, other); }
};

/// One of today's missions, with the results that earn its medals.
struct FGameMission : FGameObject {
    static constexpr int kGameType = 2;

    float m_fGolden = 0, m_fSilver = 0, m_fCopper = 0;
    int m_iState = 0;

    VORNPROTO_DERIVED_RECORD(FGameObject, m_fGolden, m_fSilver, m_fCopper, m_iState)

    FGameMission() : FGameObject(kGameType) {}
    FGameMission& operator=(const FGameObject& other) { return AssignCommonPart(*this, other); }

    /// The medal that `m_fResult` earns: 3 gold, 2 silver, 1 copper, 0 none. A result of 0 or below earns none.
    int GetMissionCompleteState() const;
    // Each threshold in `m_GoalFormat`.
    vorn::String GetGoldenDescription() const;
    vorn::String GetSilverDescription() const;
    vorn::String GetCopperDescription() const;
};

/// Progress in a match game.
struct FGameMatch : FGameObject {
    static constexpr int kGameType = 3;

    float m_fGoal = 0;
    bool m_bFlag3 = false;
    int m_iValue4 = 0;
    char m_cValue1 = 0;
    int m_iValue5 = 0; ///< local: neither carried nor assigned

    VORNPROTO_DERIVED_RECORD(FGameObject, m_fGoal, m_bFlag3, m_iValue4, m_cValue1)

    FGameMatch() : FGameObject(kGameType) {}
    FGameMatch(const FGameMatch&) = default;
    FGameMatch& operator=(const FGameMatch& other);
    FGameMatch& operator=(const FGameObject& other) { return AssignCommonPart(*this, other); }

    bool IsMatchComplete() const { return false; }
    /// `m_fGoal` in `m_GoalFormat`.
    vorn::String GetMatchDescription() const;
};

/// Progress in a rush game.
struct FGameRush : FGameObject {
    static constexpr int kGameType = 10;

    float m_fGoal = 0;
    int m_iValue4 = 0, m_iValue5 = 0, m_iValue6 = 0;
    vorn::String m_Str7 = L"sport", m_Str8;
    int m_iValue7 = 0, m_iValue8 = 0;
    vorn::String m_Str9;                               ///< local: neither carried nor assigned
    int m_iValue9 = 0, m_iValue10 = 0, m_iValue11 = 0; ///< local too
    bool m_bFlag3 = false, m_bFlag4 = false, m_bFlag5 = false;

    VORNPROTO_DERIVED_RECORD(FGameObject, m_fGoal, m_iValue4, m_iValue5, m_Str8, m_bFlag3, m_bFlag4, m_bFlag5,
                             m_iValue6, m_iValue8, m_iValue7, m_Str7)

    FGameRush() : FGameObject(kGameType) {}
    FGameRush(const FGameRush&) = default;
    FGameRush& operator=(const FGameRush& other);
    FGameRush& operator=(const FGameObject& other) { return AssignCommonPart(*this, other); }

    /// Whether there is a result and it reaches the goal. Under an order other than the two, it must equal the goal.
    bool IsComplete() const;
    /// `m_fGoal` in `m_GoalFormat`.
    vorn::String GetRushDescription() const;
};

/// Progress in a music game, which counts today's plays in four counters.
struct FGameMusic : FGameObject {
    static constexpr int kGameType = 11;

    int m_iValue4 = -1, m_iValue5 = 0;
    std::array<int, 4> m_iPlaysLeftByIndex{}, m_iValues1{};
    std::array<int, 2> m_iValues2{};
    float m_fValue1 = 0, m_fValue2 = 0;

    VORNPROTO_DERIVED_RECORD(FGameObject, m_iValue4, m_iValue5, m_iPlaysLeftByIndex, m_iValues1, m_iValues2, m_fValue1,
                             m_fValue2)

    FGameMusic() : FGameObject(kGameType) {}
    FGameMusic& operator=(const FGameObject& other) { return AssignCommonPart(*this, other); }

    /// Whether the id is 1000 or more.
    bool IsValid() override;
    /// 0 up to 2, 1 up to 4, 2 up to 6, else 3.
    int EvaluateGameScore(float score) override;
};

/// Progress in a brain game.
struct FGameBrain : FGameObject {
    static constexpr int kGameType = 12;

    bool m_bFlag3 = true;
    vorn::String m_Str7;

    VORNPROTO_DERIVED_RECORD(FGameObject, m_Str7, m_bFlag3)

    FGameBrain() : FGameObject(kGameType) {}
    FGameBrain& operator=(const FGameObject& other) { return AssignCommonPart(*this, other); }
};

/// Progress in a Kinect game.
struct FGameKinect : FGameObject {
    static constexpr int kGameType = 14;

    VORNPROTO_DERIVED_RECORD(FGameObject)

    FGameKinect() : FGameObject(kGameType) {}
    FGameKinect& operator=(const FGameObject& other) { return AssignCommonPart(*this, other); }
};

/// Progress in a newcomer's game.
struct FGameNewbie : FGameObject {
    static constexpr int kGameType = 15;

    VORNPROTO_DERIVED_RECORD(FGameObject)

    FGameNewbie() : FGameObject(kGameType) {}
    /// Unlike the other kinds, it takes the other record's type code too.
    FGameNewbie& operator=(const FGameObject& other) {
        FGameObject::operator=(other);
        return *this;
    }
};
