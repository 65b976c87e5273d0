#pragma once
// The undo history's storage: numbers as variable-length bytes (seven bits a
// byte, so the small differences that most edits make take one or two bytes)
// and strings with their length. Only the history reads what it wrote.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tok {

// Into bytes, or into a string (a block's packed lines).
template <class Out>
class ByteWriterTo {
public:
    using Byte = typename Out::value_type;
    explicit ByteWriterTo(Out &out) : out_(out) {}

    void number(std::uint64_t v)
    {
        for (; v >= 0x80; v >>= 7)
            out_.push_back(static_cast<Byte>(v | 0x80));
        out_.push_back(static_cast<Byte>(v & 0x7F));
    }
    // Zigzag: -1 and 1 take one byte as 0 does.
    void signedNumber(std::int64_t v)
    {
        number((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
    }
    void text(const std::string &s)
    {
        number(s.size());
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void bytes(const std::vector<std::uint8_t> &b)
    {
        number(b.size());
        out_.insert(out_.end(), b.begin(), b.end());
    }

private:
    Out &out_;
};
using ByteWriter = ByteWriterTo<std::vector<std::uint8_t>>;

class ByteReader {
public:
    ByteReader(const std::uint8_t *begin, const std::uint8_t *end) : p_(begin), end_(end) {}
    explicit ByteReader(const std::vector<std::uint8_t> &in) : ByteReader(in.data(), in.data() + in.size()) {}

    bool atEnd() const { return p_ >= end_; }

    std::uint64_t number()
    {
        std::uint64_t v = 0;
        for (int shift = 0; p_ < end_ && shift < 64; shift += 7) {
            const std::uint8_t b = *p_++;
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80))
                break;
        }
        return v;
    }
    std::int64_t signedNumber()
    {
        const std::uint64_t u = number();
        return static_cast<std::int64_t>((u >> 1) ^ (~(u & 1) + 1));
    }
    std::string text()
    {
        const std::size_t n = take(number());
        std::string s(reinterpret_cast<const char *>(p_), n);
        p_ += n;
        return s;
    }
    // Whether the next text is `s`, read past it.
    bool textEquals(const std::string &s)
    {
        const std::size_t n = take(number());
        const bool same = n == s.size() && std::equal(s.begin(), s.end(), reinterpret_cast<const char *>(p_));
        p_ += n;
        return same;
    }
    // A length-prefixed run of bytes, read in place.
    ByteReader bytes()
    {
        const std::size_t n = take(number());
        ByteReader inner(p_, p_ + n);
        p_ += n;
        return inner;
    }

private:
    std::size_t take(std::uint64_t n) const
    {
        const auto left = static_cast<std::uint64_t>(end_ - p_);
        return static_cast<std::size_t>(n < left ? n : left);
    }

    const std::uint8_t *p_;
    const std::uint8_t *end_;
};

} // namespace tok
