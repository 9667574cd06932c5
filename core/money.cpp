// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/money.h"

#include <charconv>
#include <limits>

namespace zelvoria {

namespace {

// 128-bit intermediate for exact products and quotients.
__extension__ typedef __int128 Wide;

// Rounds num/den to the nearest integer, ties to even. den > 0.
std::int64_t divRoundEven(Wide num, Wide den) {
    // C++ division truncates toward zero, so q is the quotient rounded toward zero and r has num's
    // sign. Only r's size matters here, compared with half of den. Example with den 10: num 25
    // gives q 2 and r 5, a tie with q even, so 2 stays; num 35 gives q 3, odd, so it becomes 4;
    // num -25 gives q -2 and r 5, and -2 stays.
    Wide q = num / den;
    Wide r = num % den;
    if (r < 0) {
        r = -r;
    }
    const Wide twice = 2 * r;
    if (twice > den || (twice == den && (q % 2 != 0))) {
        // Truncation moved toward zero, so rounding up in size steps away from zero in num's
        // direction.
        q += (num < 0) ? -1 : 1;
    }
    return static_cast<std::int64_t>(q);
}

} // namespace

Money operator*(Money a, Money b) {
    // Both raws carry kScale, so the product carries kScale squared and one division brings it
    // back. Example: 2.5 times 3 gives 25000 * 30000 = 750000000, and dividing by 10000 gives
    // 75000, which is 7.5. The product is formed in 128 bits so it cannot overflow.
    const Wide prod = static_cast<Wide>(a.raw()) * b.raw();
    return Money::fromRaw(divRoundEven(prod, Money::kScale));
}

Money operator/(Money a, std::int64_t k) {
    // Both sides are negated so that den is positive, as divRoundEven requires. They are widened
    // first, so negating the most negative int64 does not overflow.
    if (k < 0) {
        return Money::fromRaw(divRoundEven(-static_cast<Wide>(a.raw()), -static_cast<Wide>(k)));
    }
    return Money::fromRaw(divRoundEven(a.raw(), k));
}

std::optional<Money> Money::checkedAdd(Money a, Money b) {
    std::int64_t r = 0;
    // The builtin returns true on overflow. The wrapped value left in r is then discarded.
    if (__builtin_add_overflow(a.raw_, b.raw_, &r)) {
        return std::nullopt;
    }
    return fromRaw(r);
}

std::optional<Money> Money::checkedSub(Money a, Money b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a.raw_, b.raw_, &r)) {
        return std::nullopt;
    }
    return fromRaw(r);
}

std::optional<Money> Money::checkedMul(Money a, std::int64_t k) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a.raw_, k, &r)) {
        return std::nullopt;
    }
    return fromRaw(r);
}

std::string Money::plain() const {
    const bool negative = raw_ < 0;
    // Work on the magnitude as unsigned so that the smallest value prints too.
    const unsigned long long mag = negative ? 0ULL - static_cast<unsigned long long>(raw_)
                                            : static_cast<unsigned long long>(raw_);
    std::string out = negative ? "-" : "";
    out += std::to_string(mag / kScale);
    // Example: raw 45005000 gives a whole part of 4500 and frac 5000, which becomes "4500.5" once
    // the trailing zeros go.
    unsigned long long frac = mag % kScale;
    if (frac != 0) {
        std::string digits = std::to_string(frac);
        // Padding to four digits keeps the fraction's leading zeros: raw 5 gives "5", padded to
        // "0005", and prints "0.0005".
        digits.insert(0, 4 - digits.size(), '0');
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        out += "." + digits;
    }
    return out;
}

std::string Money::dotted() const {
    std::string p = plain();
    const std::size_t start = (p[0] == '-') ? 1 : 0;
    std::size_t end = p.find('.');
    std::string frac;
    if (end != std::string::npos) {
        frac = "," + p.substr(end + 1);
    } else {
        end = p.size();
    }
    std::string digits = p.substr(start, end - start);
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        grouped += digits[i];
        const std::size_t left = n - i - 1;
        // left counts the digits still to come after this one. A stop goes in whenever a multiple
        // of three remain: "1234567" becomes "1.234.567", and a fraction ",25" follows.
        if (left > 0 && left % 3 == 0) {
            grouped += '.';
        }
    }
    return p.substr(0, start) + grouped + frac;
}

std::optional<Money> Money::parse(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    bool negative = false;
    std::size_t i = 0;
    if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    const std::size_t dot = text.find('.', i);
    std::string_view intPart =
        text.substr(i, dot == std::string_view::npos ? text.size() - i : dot - i);
    std::string_view fracPart =
        dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    // This rejects "", "-", ".5", "5." and fractions longer than four digits. The digit loops
    // below reject signs such as "+5".
    if (intPart.empty() || fracPart.size() > 4 ||
        (dot != std::string_view::npos && fracPart.empty())) {
        return std::nullopt;
    }
    for (char c : intPart) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    for (char c : fracPart) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::int64_t whole = 0;
    auto [p, ec] = std::from_chars(intPart.data(), intPart.data() + intPart.size(), whole);
    // from_chars reports a value too large for int64 through ec.
    if (ec != std::errc{} || p != intPart.data() + intPart.size()) {
        return std::nullopt;
    }
    std::int64_t frac = 0;
    // The fraction is right-padded to four places: "5" gives 5000, "05" gives 500.
    for (std::size_t k = 0; k < 4; ++k) {
        frac = frac * 10 + (k < fracPart.size() ? fracPart[k] - '0' : 0);
    }
    std::int64_t raw = 0;
    // The magnitude is built and checked first and the sign applied after. Since raw is
    // non-negative, negating it cannot overflow.
    if (__builtin_mul_overflow(whole, kScale, &raw) || __builtin_add_overflow(raw, frac, &raw)) {
        return std::nullopt;
    }
    return fromRaw(negative ? -raw : raw);
}

} // namespace zelvoria
