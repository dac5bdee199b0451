#include "core/document/settingsfile.h"

#include "core/document/textcodec.h"

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// One value's text: quotes group, a backslash escapes the next character
// (\n, \t and \r name theirs), a comma outside quotes makes a list and a
// semicolon outside quotes starts a comment. None for a list.
std::optional<std::string> UnquotedValue(std::string_view value)
{
    std::string text;
    bool inQuotes = false;
    std::size_t keptLength = 0; // without the blanks at the end outside quotes
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') {
            inQuotes = !inQuotes;
            keptLength = text.size();
            continue;
        }
        if (!inQuotes && c == ',')
            return std::nullopt;
        if (!inQuotes && c == ';')
            break;
        if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            text += next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
            keptLength = text.size();
            continue;
        }
        if (!inQuotes && IsSpace(c) && text.empty())
            continue;
        text += c;
        if (inQuotes || !IsSpace(c))
            keptLength = text.size();
    }
    text.resize(keptLength);
    return text;
}

// A text, or a typed value that is one: "@@..." is a text starting with @,
// "@String(...)" the text inside; every other "@..." is some other type.
std::optional<std::string> TextOfValue(std::string_view value)
{
    if (value.empty() || value.front() != '@')
        return std::string(value);
    if (value.starts_with("@@"))
        return std::string(value.substr(1));
    if (value.starts_with("@String(") && value.ends_with(')'))
        return std::string(value.substr(8, value.size() - 9));
    return std::nullopt;
}

} // namespace

SettingsValues SettingsValues::Parse(std::string_view bytes)
{
    SettingsValues values;
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::string section;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        const std::string_view line = Trimmed(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos)
                return {};
            const std::string_view name = Trimmed(line.substr(1, close - 1));
            section = EqualIgnoringCase(name, "general") ? std::string() : std::string(name) + '/';
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::optional<std::string> text = UnquotedValue(line.substr(equals + 1));
        if (text)
            text = TextOfValue(*text);
        const std::string key = section + std::string(Trimmed(line.substr(0, equals)));
        // The last line of a key wins; a list or a typed value hides the text before it.
        if (!text) {
            values.texts_.erase(key);
            continue;
        }
        // Settings files are UTF-8; a value that is not stands for no text.
        if (std::optional<std::u16string> decoded = DecodeUtf8Exactly(*text))
            values.texts_[key] = std::move(*decoded);
        else
            values.texts_.erase(key);
    }
    return values;
}

std::optional<std::u16string> SettingsValues::Text(std::string_view key) const
{
    const auto found = texts_.find(key);
    if (found == texts_.end())
        return std::nullopt;
    return found->second;
}

ProgramSettings ProgramSettingsOf(const SettingsValues& values)
{
    ProgramSettings settings;
    if (const auto style = values.Text(kTypingStyleKey))
        settings.typingStyle = TypingStyleNamed(*style).value_or(TypingStyle::Keys);
    if (const auto form = values.Text(kCopyFormKey))
        settings.copyKeepsComposedForm = *form == kComposedCopyForm;
    return settings;
}
