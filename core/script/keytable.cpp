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

std::u16string KeyLabel(const KeyRow& row)
{
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    std::u16string name(row.label);
    while (!name.empty() && blank(name.back()))
        name.pop_back();
    while (!name.empty() && blank(name.front()))
        name.erase(name.begin());
    // The separator stands between the label and the character in the caption.
    if (row.labelAfter && name.starts_with(u'='))
        name.erase(name.begin());
    else if (!row.labelAfter && name.ends_with(u'/'))
        name.pop_back();
    return name;
}
