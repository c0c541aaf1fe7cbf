#pragma once

#include <vornproto/wire/visitors.h>

#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

// The forms in which containers travel. Each is a 32-bit count and then the entries; they differ in what an entry
// is and in how a `Read` fills the container. The objects at the end are what a field list names.

namespace vornproto {

/// Departures from the usual `Read`, which refuses a count that is negative or beyond the bytes left, and only then
/// empties the container.
enum Rule : unsigned {
    kUsual = 0,
    kEmptyFirst = 1, ///< the container is emptied before the count is read
    kKeepOld = 2,    ///< the container is not emptied
    kLenient = 4, ///< a negative count means no entries; any other is followed, with nothing reserved, until one fails
    kFirstWins = 8, ///< of two entries with one key the first stays, not the last
};

struct AnyCountedForm : Form {};

/// The steps that all counted forms share. `CountsFirst` takes several forms through them side by side.
///
/// `Self` supplies `Size`, `WriteEntries`, `Clear` and `ReadEntries`, and may supply `IsWhole` and `MakeRoom`.
template <class Self, unsigned Rules> struct CountedForm : AnyCountedForm {
    template <class Out> bool Write(Out& out) const { return WriteCount(out) && AsSelf().WriteEntries(out); }
    template <class In> bool Read(In& in) const {
        int count = 0;
        return ReadCount(in, count) && Accepts(in, count) && DropOld() && Prepare(in, count) &&
               AsSelf().ReadEntries(in, count);
    }

    template <class Out> bool WriteCount(Out& out) const {
        return AsSelf().IsWhole() && out.WriteCount(AsSelf().Size());
    }
    template <class In> bool ReadCount(In& in, int& count) const {
        if constexpr (Follows(kEmptyFirst)) AsSelf().Clear();
        return in.ReadCount(count);
    }
    template <class In> bool Accepts(In& in, int count) const { return Follows(kLenient) || in.Accepts(count); }
    bool DropOld() const {
        if constexpr (!Follows(kKeepOld)) AsSelf().Clear();
        return true;
    }
    template <class In> bool Prepare(In& in, int count) const {
        return Follows(kLenient) || AsSelf().MakeRoom(in, count);
    }

    bool IsWhole() const { return true; }
    template <class In> bool MakeRoom(In&, int) const { return true; }

    static constexpr bool Follows(Rule rule) { return (Rules & rule) != 0; }

private:
    const Self& AsSelf() const { return static_cast<const Self&>(*this); }
};

/// `Apply(function)` calls the function with all the columns. A tuple would do, but one for each table in the library
/// would be a good share of every host's compile time.
template <class Apply> struct RowsForm : CountedForm<RowsForm<Apply>, kUsual> {
    explicit RowsForm(Apply toColumns) : apply(toColumns) {}

    std::size_t Size() const {
        return apply([](auto& first, auto&...) { return first.size(); });
    }
    bool IsWhole() const {
        return apply([rows = Size()](auto&... column) { return ((column.size() >= rows) && ...); });
    }
    template <class Out> bool WriteEntries(Out& out) const { return VisitRows(out, Size()); }

    void Clear() const {
        apply([](auto&... column) { (column.clear(), ...); });
    }
    template <class In> bool MakeRoom(In& in, int count) const {
        return apply([&](auto&... column) {
            if (!in.Claim(count, (sizeof(column[0]) + ...))) return false;
            (column.resize(static_cast<std::size_t>(count)), ...);
            return true;
        });
    }
    template <class In> bool ReadEntries(In& in, int count) const {
        return VisitRows(in, static_cast<std::size_t>(count));
    }

private:
    template <class Visitor> bool VisitRows(Visitor& visit, std::size_t rows) const {
        return apply([&](auto&... column) {
            for (std::size_t row = 0; row < rows; ++row)
                if (!visit(column[row]...)) return false;
            return true;
        });
    }

    Apply apply;
};

template <class Vector, unsigned Rules> struct ListForm : CountedForm<ListForm<Vector, Rules>, Rules> {
    explicit ListForm(Vector& entries) : list(entries) {}

    std::size_t Size() const { return list.size(); }
    template <class Out> bool WriteEntries(Out& out) const {
        return std::all_of(list.begin(), list.end(), std::ref(out));
    }

    void Clear() const { list.clear(); }
    /// Where the bound refuses, the list grows as its entries arrive, and so keeps those before a cut.
    template <class In> bool MakeRoom(In& in, int count) const {
        const std::size_t size = list.size() + static_cast<std::size_t>(count);
        if (size > list.capacity() && in.Claim(count, sizeof(typename Vector::value_type)))
            list.reserve(std::max(size, 2 * list.size())); // doubling keeps many reads into one list linear
        return true;
    }
    template <class In> bool ReadEntries(In& in, int count) const {
        for (int i = 0; i < count; ++i) {
            if (in(list.emplace_back())) continue;
            list.pop_back();
            return false;
        }
        return true;
    }

private:
    Vector& list;
};

/// `KeyMember` is null for a map that travels as pairs, and else the member of a value that holds its key.
template <class Entries, auto KeyMember, unsigned Rules>
struct MapForm : CountedForm<MapForm<Entries, KeyMember, Rules>, Rules> {
    explicit MapForm(Entries& entries) : map(entries) {}

    std::size_t Size() const { return map.size(); }
    template <class Out> bool WriteEntries(Out& out) const {
        for (const auto& [key, value] : map)
            if (!((!kSendsKeys || out(key)) && out(value))) return false;
        return true;
    }

    void Clear() const { map.clear(); }
    template <class In> bool ReadEntries(In& in, int count) const {
        for (int i = 0; i < count; ++i) {
            typename Entries::key_type key{};
            typename Entries::mapped_type value{};
            if (!((!kSendsKeys || in(key)) && in(value))) return false;
            if constexpr (!kSendsKeys) key = value.*KeyMember;
            // Not by assignment, which for some records leaves members as they were.
            if (!this->Follows(kFirstWins)) map.erase(key);
            map.emplace(key, std::move(value));
        }
        return true;
    }

private:
    static constexpr bool kSendsKeys = std::is_null_pointer_v<decltype(KeyMember)>;

    Entries& map;
};

template <class... Items> struct CountsFirstForm : Form {
    explicit CountsFirstForm(Items&&... all) : items(std::forward<Items>(all)...) {}

    template <class Out> bool Write(Out& out) const {
        return ForAll([&](auto& form, std::size_t) { return form.WriteCount(out); }, out) &&
               ForAll([&](auto& form, std::size_t) { return form.WriteEntries(out); }, kSkip);
    }

    template <class In> bool Read(In& in) const {
        std::array<int, sizeof...(Items)> counts{};
        return ForAll([&](auto& form, std::size_t i) { return form.ReadCount(in, counts[i]); }, in) &&
               ForAll([&](auto& form, std::size_t i) { return form.Accepts(in, counts[i]); }, kSkip) &&
               ForAll([&](auto& form, std::size_t) { return form.DropOld(); }, kSkip) &&
               ForAll([&](auto& form, std::size_t i) { return form.Prepare(in, counts[i]); }, kSkip) &&
               ForAll([&](auto& form, std::size_t i) { return form.ReadEntries(in, counts[i]); }, kSkip);
    }

private:
    static constexpr auto kSkip = [](auto&) { return true; };

    /// Calls `onCounted(form, place)` or `onOther(field)` for each item, up to the first that returns false.
    template <class OnCounted, class OnOther> bool ForAll(OnCounted onCounted, OnOther& onOther) const {
        std::size_t place = 0;
        const auto step = [&](auto& item) {
            if constexpr (std::derived_from<std::remove_reference_t<decltype(item)>, AnyCountedForm>)
                return onCounted(item, place++);
            else
                return onOther(item);
        };
        return std::apply([&](auto&... item) { return (step(item) && ...); }, items);
    }

    std::tuple<Items...> items;
};

template <class Container> struct EmptiedForm : Form {
    explicit EmptiedForm(Container& entries) : container(entries) {}

    template <class Out> bool Write(Out&) const { return true; }
    template <class In> bool Read(In&) const {
        container.clear();
        return true;
    }

private:
    Container& container;
};

/// The names that a field list may use unqualified. They are objects, since a call of a function would also find a
/// host's function of that name, by way of its arguments.
namespace forms {

/// One or more parallel columns under the first one's count, row by row.
///
/// `Read` sizes every column to the count and then reads the rows into place. `Write` fails when a column is shorter
/// than the first, and leaves out the end of a longer one.
inline constexpr auto Rows = [](auto&... columns) {
    return RowsForm([&columns...](auto function) { return function(columns...); });
};

/// A list to which `Read` appends each entry once it is whole.
template <unsigned Rules>
inline constexpr auto ListWith = []<class Vector>(Vector& list) { return ListForm<Vector, Rules>(list); };
inline constexpr auto List = ListWith<kUsual>;

/// A map as its values alone, in key order. `Read` files each under its own `KeyMember`.
template <auto KeyMember, unsigned Rules = kEmptyFirst>
inline constexpr auto KeyedBy = []<class Entries>(Entries& map) { return MapForm<Entries, KeyMember, Rules>(map); };

/// A map as key and value pairs, in key order.
template <unsigned Rules> inline constexpr auto MapWith = KeyedBy<nullptr, Rules>;
inline constexpr auto Map = MapWith<kEmptyFirst>;

/// Counts that travel apart from their entries. First the items go in order, a counted form as its count alone; then
/// the entries of each counted form. `CountsFirst(Rows(a), x, Rows(b))` is a's count, x, b's count, a's rows, b's rows.
inline constexpr auto CountsFirst = []<class... Items>(Items&&... items) {
    return CountsFirstForm<Items...>(std::forward<Items>(items)...);
};

/// No bytes: the moment at which `Read` empties a container, where that is before the fields ahead of it.
inline constexpr auto Emptied = [](auto& container) { return EmptiedForm(container); };

/// Those without parameters. As they come by way of the visitor's type, a host compiles no list that it does not use.
template <class Visitor> inline constexpr std::tuple kPlain{Rows, List, Map, CountsFirst, Emptied};

} // namespace forms
} // namespace vornproto
