#include <vornproto/classes.h>

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace {

class Ids {
public:
    template <class T> void Add(std::string_view name) {
        if constexpr (std::derived_from<T, CCmdHead>) {
            EXPECT_LT(T::kID, kDispatcherSlots) << name;
            const auto [entry, isNew] = m_Owners.emplace(T::kID, name);
            EXPECT_TRUE(isNew) << name << " has the id of " << entry->second;
        }
    }
    bool IsEmpty() const { return m_Owners.empty(); }

private:
    static constexpr int kDispatcherSlots = 2306;

    std::map<int, std::string_view> m_Owners;
};

TEST(CommandIds, EachHasADispatcherSlotOfItsOwn) {
    Ids ids;
#define ADD_ID(kind, Class) ids.Add<Class>(#Class);
    VORNPROTO_ALL_CLASSES(ADD_ID)
    EXPECT_FALSE(ids.IsEmpty());
}

} // namespace
