/*
 * Turns one line of gdb's output into a Record by recursive descent. parseLine trims the line,
 * answers the prompt at once, and otherwise lets a Parser read an optional token, a type character
 * and then either one quoted string or a word with its results. The parser keeps a single position
 * that only moves forward, so its methods have to be called in the order of the grammar. Text that
 * does not fit gives nullopt, not a half-filled record.
 */
#include "run/mi.h"

namespace tok::mi {

const Value *Value::get(std::string_view name) const
{
    for (const Value &v : items)
        if (v.name == name)
            return &v;
    return nullptr;
}

std::string Value::str(std::string_view name) const
{
    const Value *v = get(name);
    return v && v->kind == Kind::string ? v->text : std::string();
}

namespace {

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    bool atEnd() const { return at_ >= s_.size(); }
    char peek() const { return atEnd() ? '\0' : s_[at_]; }
    // A mismatch consumes nothing, so the caller can go on to try another form at the same place.
    bool eat(char c)
    {
        if (peek() != c)
            return false;
        ++at_;
        return true;
    }

    // Expects the position on the opening quote and leaves it just after the closing one. A string
    // cut off before its closing quote gives nullopt.
    std::optional<std::string> cString()
    {
        if (!eat('"'))
            return std::nullopt;
        std::string out;
        while (!atEnd()) {
            const char c = s_[at_++];
            if (c == '"')
                return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd())
                return std::nullopt;
            const char e = s_[at_++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'e': out += '\x1b'; break;
            default:
                if (e >= '0' && e <= '7') {
                    // Up to three octal digits: a byte gdb would not print.
                    int v = e - '0';
                    // The first digit is already taken, so at most two more may follow: \303 gives
                    // 3*64 + 0*8 + 3 = 195, and in \1019 the 9 stays an ordinary character.
                    for (int k = 0; k < 2 && peek() >= '0' && peek() <= '7'; ++k)
                        v = v * 8 + (s_[at_++] - '0');
                    out += static_cast<char>(v);
                } else {
                    // An escaped quote or backslash lands here and stands for itself.
                    out += e;
                }
            }
        }
        return std::nullopt;
    }

    std::string name()
    {
        const std::size_t from = at_;
        while (!atEnd() && peek() != '=' && peek() != ',' && peek() != '}' && peek() != ']')
            ++at_;
        return std::string(s_.substr(from, at_ - from));
    }

    // Calls itself for each item, so nesting in the text becomes nesting in items. A quoted string
    // keeps the default kind; the opening bracket decides between the other two.
    std::optional<Value> value()
    {
        Value v;
        if (peek() == '"') {
            std::optional<std::string> t = cString();
            if (!t)
                return std::nullopt;
            v.text = std::move(*t);
            return v;
        }
        const char open = peek();
        if (open != '{' && open != '[')
            return std::nullopt;
        ++at_;
        const char close = open == '{' ? '}' : ']';
        v.kind = open == '{' ? Value::Kind::tuple : Value::Kind::list;
        // An empty {} or [] has to be taken here, as the loop below demands at least one item.
        if (eat(close))
            return v;
        do {
            std::string n;
            // A list may hold bare values.
            if (peek() != '"' && peek() != '{' && peek() != '[') {
                n = name();
                if (!eat('='))
                    return std::nullopt;
            }
            std::optional<Value> item = value();
            if (!item)
                return std::nullopt;
            // Repeated names are all kept, in order. get() finds only the first, so a caller that
            // wants the others must walk items.
            item->name = std::move(n);
            v.items.push_back(std::move(*item));
        } while (eat(','));
        if (!eat(close))
            return std::nullopt;
        return v;
    }

    // ("," name "=" value)* to the end of the line.
    bool results(Value &into)
    {
        into.kind = Value::Kind::tuple;
        while (eat(',')) {
            std::string n = name();
            if (!eat('='))
                return false;
            std::optional<Value> v = value();
            if (!v)
                return false;
            v->name = std::move(n);
            into.items.push_back(std::move(*v));
        }
        // Leftover text after the last value fails the whole line.
        return atEnd();
    }

    long token()
    {
        // -1 means no token, which keeps it apart from token 0. "12^done" takes t from -1 to 1 to
        // 12 and stops at the ^.
        long t = -1;
        while (peek() >= '0' && peek() <= '9')
            t = (t < 0 ? 0 : t * 10) + (s_[at_++] - '0');
        return t;
    }

    std::string word()
    {
        const std::size_t from = at_;
        while (!atEnd() && peek() != ',')
            ++at_;
        return std::string(s_.substr(from, at_ - from));
    }

private:
    std::string_view s_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<Record> parseLine(std::string_view line)
{
    // gdb puts a space after its prompt; without the trim the comparison below would miss it.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
        line.remove_suffix(1);
    if (line == "(gdb)")
        return Record{')', -1, {}, {}};
    Parser p(line);
    Record r;
    r.token = p.token();
    // On an empty line peek() gives a null character, which falls to the default case and is
    // rejected.
    r.type = p.peek();
    switch (r.type) {
    case '~': case '@': case '&': {
        p.eat(r.type);
        std::optional<std::string> text = p.cString();
        if (!text)
            return std::nullopt;
        r.what = std::move(*text);
        return r;
    }
    case '^': case '*': case '+': case '=':
        p.eat(r.type);
        r.what = p.word();
        if (!p.results(r.results))
            return std::nullopt;
        return r;
    default:
        return std::nullopt;
    }
}

} // namespace tok::mi
