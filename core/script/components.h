#pragma once
// The one table that names the window's components, in creation order: a
// component later in the list lies above an earlier one where they overlap.
// Every other list names components through ComponentId, whose constructor
// only compiles for a name in this table, so a misspelt name breaks the build.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr std::array<std::string_view, 67> kComponentNames = {
    "btGa",    "btQa",    "btKa",     "btZa",    "btJa",   "btCa",     "btNga",  "btU",      "btI",
    "btA",     "btO",     "TntMemo1", "btDa",    "btTa",   "btNya",    "btVa",   "btFa",     "btPa",
    "btNa",    "btYa",    "btMa",     "btBa",    "btSa",   "btWa",     "btLa",   "btRa",     "btKha",
    "btHa",    "btXa",    "btSad",    "btYar",   "btCek",  "btSya",    "btiKu",  "btKra",    "btKal",
    "btPAE",   "btPU",    "btPI",     "btBor",   "btPE",   "btPO",     "btEh",   "btHij",    "btDua",
    "btTil",   "btOpa",   "btLim",    "btGen",   "btTuj",  "btDal",    "btSal",  "btSap",    "btSpasi",
    "btKlip",  "Button1", "btnTa",    "btWa2",   "btP2",   "btEnter",  "btUpperU", "Button2", "btRiak",
    "Button3", "Button4", "btnPrint", "Button5",
};

inline constexpr std::size_t kComponentCount = kComponentNames.size();

// A component of the window, by its place in kComponentNames.
class ComponentId {
public:
    // Only a name of the table compiles: ComponentId("btKa").
    template <std::size_t N>
    consteval ComponentId(const char (&name)[N]) : index_(IndexOf(std::string_view(name, N - 1)))
    {
    }

    static constexpr ComponentId AtIndex(std::size_t index) { return ComponentId(index); }

    constexpr std::size_t Index() const { return index_; }
    constexpr std::string_view Name() const { return kComponentNames[index_]; }
    constexpr bool operator==(const ComponentId&) const = default;

private:
    constexpr explicit ComponentId(std::size_t index) : index_(static_cast<std::uint8_t>(index)) {}

    static consteval std::uint8_t IndexOf(std::string_view name)
    {
        for (std::size_t i = 0; i < kComponentNames.size(); ++i) {
            if (kComponentNames[i] == name)
                return static_cast<std::uint8_t>(i);
        }
        throw "not a component of the window"; // reached only at compile time: a build error
    }

    std::uint8_t index_;
};

// The component of a name known only at run time (tests, accessibility
// tools); none for a name the window does not have.
constexpr std::optional<ComponentId> FindComponent(std::string_view name)
{
    for (std::size_t i = 0; i < kComponentNames.size(); ++i) {
        if (kComponentNames[i] == name)
            return ComponentId::AtIndex(i);
    }
    return std::nullopt;
}
