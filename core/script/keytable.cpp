#include "core/script/keytable.h"

namespace {
// Each component's row in the key table, -1 for the other components; the
// table is tested in order, so a later row of the same key would win.
constexpr std::array<int, kComponentCount> kRowOfComponent = [] {
    std::array<int, kComponentCount> rows{};
    rows.fill(-1);
    for (std::size_t i = 0; i < kKeyTable.size(); ++i)
        rows[kKeyTable[i].key.Index()] = static_cast<int>(i);
    return rows;
}();

constexpr bool EachKeyOnce()
{
    for (std::size_t i = 0; i < kKeyTable.size(); ++i) {
        for (std::size_t j = i + 1; j < kKeyTable.size(); ++j) {
            if (kKeyTable[i].key == kKeyTable[j].key)
                return false;
        }
    }
    return true;
}
static_assert(EachKeyOnce(), "a key has two rows in the key table");
} // namespace

const KeyRow* FindKeyRow(ComponentId key)
{
    const int row = kRowOfComponent[key.Index()];
    return row < 0 ? nullptr : &kKeyTable[static_cast<std::size_t>(row)];
}
