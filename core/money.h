// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvoria {

// Money in drachmas: a signed 64-bit fixed-point number with four decimal
// places. Attendance and seat counts are held in the same type. Never use
// floating point for money.
class Money {
  public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Money() = default;
    // Whole drachmas.
    constexpr Money(std::int64_t drachmas)
        : raw_(drachmas * kScale) {} // NOLINT: implicit on purpose
    static constexpr Money fromRaw(std::int64_t raw) {
        Money m;
        m.raw_ = raw;
        return m;
    }

    constexpr std::int64_t raw() const { return raw_; }
    // Whole drachmas, fraction dropped toward zero.
    constexpr std::int64_t whole() const { return raw_ / kScale; }

    constexpr Money operator-() const { return fromRaw(-raw_); }
    constexpr Money& operator+=(Money o) {
        raw_ += o.raw_;
        return *this;
    }
    constexpr Money& operator-=(Money o) {
        raw_ -= o.raw_;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    friend constexpr Money operator*(Money a, std::int64_t k) { return fromRaw(a.raw_ * k); }
    friend constexpr Money operator*(std::int64_t k, Money a) { return fromRaw(a.raw_ * k); }
    // Product of two amounts (tickets times price), exact to four decimals,
    // rounded half to even like the currency arithmetic of the rules.
    friend Money operator*(Money a, Money b);
    // Quotient rounded half to even at the fourth decimal.
    friend Money operator/(Money a, std::int64_t k);

    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr bool operator==(Money, Money) = default;

    // Checked arithmetic for amounts that user input can reach.
    static std::optional<Money> checkedAdd(Money a, Money b);
    static std::optional<Money> checkedSub(Money a, Money b);
    static std::optional<Money> checkedMul(Money a, std::int64_t k);

    // "250000000", "4500.5", "-12": plain digits, no separators, no trailing zeros.
    std::string plain() const;
    // "250.000.000": thousands separated by full stops, as fixed texts carry them.
    std::string dotted() const;
    // Reads the plain form written by plain(); also accepts up to four decimals
    // and a leading '-'. Anything else, or a value out of range, gives nullopt.
    static std::optional<Money> parse(std::string_view text);

  private:
    std::int64_t raw_ = 0;
};

} // namespace zelvoria
