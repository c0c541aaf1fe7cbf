// The text parsers: lists, templates, dates, floats, command lines, filter files and UTF-8.

#include <fuzz/support/input.h>
#include <vornproto/net/address_filter.h>
#include <vornproto/vornproto.h>
#include <vornproto/wire/float_text.h>

#include <cmath>

using fuzz::Check;
using vorn::String;
using vorn::StringHelper;

namespace {

void Lists(std::string_view, const String& text) {
    const auto reload = [](const String& missions, const String& training, const String& music) {
        AccountData account;
        account.LoadMissionFromString(missions);
        account.LoadTrainingFromString(training);
        account.LoadMusicFromString(music);
        return std::array{account.SaveStringFromMission(), account.SaveStringFromTraining(),
                          account.SaveStringFromMusic()};
    };
    const auto saved = reload(text, text, text);
    Check(reload(saved[0], saved[1], saved[2]) == saved, "a saved list loads to the same");

    AccountGlobalData global, again;
    global.ConvertLastServerListFromString(text);
    again.ConvertLastServerListFromString(global.ConvertLastServerListToString());
    Check(again.m_LastServerIds == global.m_LastServerIds, "a saved server list loads to the same");

    FGameActivityChristmas activity;
    activity.FromString(text);
    activity.m_bEnable = true;
    activity.DailyClear();
}

void Templates(std::string_view, const String& text) {
    FGameMission mission;
    mission.m_ScoreFormat = text;
    mission.m_fResult = -3e38f;
    Check(mission.GetScoreDescription().getLength() <= text.getLength() + 1100, "a template adds one bounded number");
    String().format(text.getBuffer(), -1, 2.5, L"wide", "narrow");
}

void Dates(std::string_view, const String& text) {
    vorn::Time time(7), again;
    if (!time.convertFromString(text.getBuffer()))
        Check(time == vorn::Time(7), "a refused date changes nothing");
    else if (again.convertFromString(time.convertToString().getBuffer()))
        Check(again.convertToString() == time.convertToString(), "a date's text is stable");
    CCustomDate date;
    CCustomTime clock;
    date.ConvertFromString(text.getBuffer());
    clock.ConvertFromString(text.getBuffer());
    CCustomDateTime(date + (date - CCustomDate()), clock).ConvertToString();
}

void Floats(std::string_view bytes, const String&) {
    const std::string text(bytes.substr(0, 255));
    char* end = nullptr;
    const float expected = std::strtof(text.c_str(), &end);
    float actual = 0;
    vornproto::ParseFloat(text, actual);
    Check(actual == expected || (std::isnan(actual) && std::isnan(expected)),
          "a float reads as the C library reads it");
}

void CommandLines(std::string_view, const String& text) {
    int arguments = 0, characters = 0;
    CVORNUtility::parse_cmdline(text.getBuffer(), nullptr, nullptr, &arguments, &characters);
    std::vector<wchar_t*> table(static_cast<std::size_t>(arguments));
    std::vector<wchar_t> store(static_cast<std::size_t>(characters));
    CVORNUtility::parse_cmdline(text.getBuffer(), table.data(), store.data(), &arguments, &characters);
    Check(table.back() == nullptr && store.back() == L'\0', "the counts are the sizes needed");
    CVORNUtility::ParseParameterInt(text.getBuffer(), L"p", 0);
}

void Filters(std::string_view bytes, const String&) {
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    Check(vornproto::ParseAddressRanges(bytes).size() <= lines, "a line gives one range at most");
}

void Utf8(std::string_view, const String& text) {
    Check(StringHelper::utf8ToWide(StringHelper::wideToUtf8(text)) == text, "a decoded text is well formed");
}

constexpr std::array kParsers{Lists, Templates, Dates, Floats, CommandLines, Filters, Utf8};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const auto parser = kParsers[input.Byte() % kParsers.size()];
    const vorn::Bytes rest = input.Rest();
    const std::string_view bytes(reinterpret_cast<const char*>(rest.data()), rest.size());
    parser(bytes, StringHelper::utf8ToWide(bytes));
    return 0;
}
