#pragma once
// What start-up writes: the showcase of every enabled key, the demonstration
// word (the product's name and the word "editor" in Batak script), and this
// program's own texts.

#include "core/script/components.h"

#include <array>
#include <string_view>
#include <utility>

// Every character key but the three disabled ones, in showcase order.
inline constexpr std::array<ComponentId, 54> kShowcaseKeys = {
    "btA", "btBa", "btPU", "btCa", "btPO", "btDa", "btPI", "btGa", "btPE", "btHa", "btPAE", "btI", "btJa", "btEh",
    "btKa", "btiKu", "btLa", "btMa", "btUpperU", "btNa", "btO", "btPa", "btP2", "btRa", "btSa", "btTa", "btnTa",
    "btU", "btWa", "btWa2", "btYa", "btZa", "btNga", "btCek", "btNya", "btSad", "btSya", "btKha", "btKal", "btKra",
    "btBor", "btHij", "btDua", "btTil", "btOpa", "btLim", "btGen", "btTuj", "btDal", "btSal", "btSap", "btYar",
    "btXa", "btRiak"};

// The keys that start-up gives the text font: the showcase without btZa and
// btXa, which keep the window's family.
inline constexpr std::array<ComponentId, 52> kStartupFontKeys = [] {
    std::array<std::size_t, 52> indices{};
    std::size_t n = 0;
    for (ComponentId key : kShowcaseKeys) {
        if (key != ComponentId("btZa") && key != ComponentId("btXa"))
            indices[n++] = key.Index();
    }
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<ComponentId, 52>{ComponentId::AtIndex(indices[I])...};
    }(std::make_index_sequence<52>{});
}();

// Mirong (5 clicks), then "editor" (8 clicks).
inline constexpr std::array<ComponentId, 13> kDemonstrationWord = {
    "btMa", "btPI", "btRa", "btPO", "btCek", "btA", "btPAE", "btDa", "btPI", "btTa", "btPO", "btRa", "btEh"};

inline constexpr std::u16string_view kWindowTitle =
    u"Mirong Editor versi 1.1 Beta \u2014 Batak Unicode editor by the Mirong developers";

// Continues the line of the demonstration word.
inline constexpr std::u16string_view kTitleText = u" \u2014 Mirong, the Batak Unicode editor";

inline constexpr std::u16string_view kNoticeSentence =
    u"Please read the notice below; it ends by asking you to press AGREE.";

// Joined with nothing between them; a piece that is not a line break
// continues the line the previous piece left open.
inline constexpr std::array<std::u16string_view, 24> kStartupNotice = {
    u"NOTICE OF MIRONG EDITOR",
    u"\r\n",
    u"Copyright (c) the Mirong developers. All rights reserved.",
    u"\r\n",
    u"Redistribution and use in source and binary forms, with or without modification, are permitted "
    u"provided that the following conditions are met: ",
    u"(*) Redistributions of source code must retain the above copyright notice, this list of conditions "
    u"and the following disclaimer. ",
    u"(*) Redistributions in binary form must reproduce the above copyright notice, this list of conditions "
    u"and the following disclaimer in the documentation and/or other materials provided with the distribution.",
    u"\r\nCommercial distribution is welcome under the same conditions; to reach the makers, write to the "
    u"Mirong developers through the project's issue tracker.",
    u"\r\n",
    u"THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR IMPLIED "
    u"WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A "
    u"PARTICULAR PURPOSE ARE DISCLAIMED. ",
    u"IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, "
    u"SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES ",
    u"(INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR "
    u"PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, "
    u"STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ",
    u"ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.",
    u"\r\n",
    u"The views and conclusions contained in the software and documentation are those of the authors and "
    u"should not be interpreted as representing official policies, either expressed or implied, of the "
    u"Mirong Editor project or of the Mirong developers",
    u" (Mirong).",
    u"\r\n\r\n",
    u"This software needs the font file Kelimantra.ttf, which is not part of this software. ",
    u"Where that font is missing, this program draws Batak with a font derived from Noto Sans Batak, "
    u"under the SIL Open Font License. ",
    u"Please agree to the licences of those fonts before you use them.",
    u"\r\n\r\n",
    u"A font of the family Batak-Unicode can be used as well; it is obtained separately.  ",
    u"It serves for showing the Batak keys that do not use the text font.",
    u"\r\n\r\nPress [AGREE] to Continue.",
};
