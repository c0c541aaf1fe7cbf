#pragma once

#include <vornproto/wire/fields.h>

namespace vornproto {

/// The two maps of a payment overview under one count: each key of the first with its list of texts, then each key of
/// the second with its number. A list has no count of its own; it is as long as `rowColumn`, which travels before it.
template <class Column, class Lists, class Numbers>
struct OverviewMapsForm : CountedForm<OverviewMapsForm<Column, Lists, Numbers>, kKeepOld> {
    OverviewMapsForm(Column& column, Lists& first, Numbers& second)
        : rowColumn(column), lists(first), numbers(second) {}

    std::size_t Size() const { return lists.size(); }
    bool IsWhole() const {
        const auto fitsRows = [this](const auto& entry) { return entry.second.size() == rowColumn.size(); };
        return numbers.size() == lists.size() && std::all_of(lists.begin(), lists.end(), fitsRows);
    }
    template <class Out> bool WriteEntries(Out& out) const {
        for (const auto& [key, texts] : lists)
            if (!out(key) || !forms::Rows(texts).WriteEntries(out)) return false;
        return forms::Map(numbers).WriteEntries(out);
    }

    /// Each map is emptied only when its turn comes.
    template <class In> bool ReadEntries(In& in, int count) const {
        const int rows = static_cast<int>(rowColumn.size());
        lists.clear();
        for (int i = 0; i < count; ++i) {
            vorn::String key;
            std::vector<vorn::String> texts;
            const auto list = forms::Rows(texts);
            if (!in(key) || !list.MakeRoom(in, rows) || !list.ReadEntries(in, rows)) return false;
            lists[key] = std::move(texts);
        }
        numbers.clear();
        return forms::Map(numbers).ReadEntries(in, count);
    }

private:
    Column& rowColumn;
    Lists& lists;
    Numbers& numbers;
};

/// The payment overview of the channel tool and the member tool: the number of rows, the number of keys, two ints, the
/// rows of three text columns, a map from key to one text for each row, and a map from key to int.
///
/// `Write` fails unless every list of `lists` holds one text for each row and the two maps are equally large, since a
/// reader could not tell where the fields end.
template <class Int, class Column, class Lists, class Numbers>
auto PaymentOverview(Int& value1, Int& value2, Column& column1, Column& column2, Column& column3, Lists& lists,
                     Numbers& numbers) {
    return forms::CountsFirst(forms::Rows(column1, column2, column3), OverviewMapsForm(column1, lists, numbers), value1,
                              value2);
}

} // namespace vornproto
