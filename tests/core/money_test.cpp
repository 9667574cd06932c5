// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/money.h"

using zelvoria::Money;

// Raw values count ten-thousandths, so fromRaw(45'005'000) is 4500.5. The plain form drops
// trailing zeros and uses a dot, while the dotted form groups thousands with dots and puts a comma
// before the decimals.
TEST(Money, PlainAndDottedForms) {
    struct Case {
        Money value;
        const char* plain;
        const char* dotted;
    };
    const Case cases[] = {
        {Money(250'000'000), "250000000", "250.000.000"},
        {Money(0), "0", "0"},
        {Money(999), "999", "999"},
        {Money(1000), "1000", "1.000"},
        {Money(-50'000'000), "-50000000", "-50.000.000"},
        {Money::fromRaw(45'005'000), "4500.5", "4.500,5"},
        {Money::fromRaw(1), "0.0001", "0,0001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.plain(), c.plain);
        EXPECT_EQ(c.value.dotted(), c.dotted);
    }
}

TEST(Money, ParseReadsThePlainFormAndRefusesTheRest) {
    EXPECT_EQ(Money::parse("250000000"), Money(250'000'000));
    EXPECT_EQ(Money::parse("4500.5"), Money::fromRaw(45'005'000));
    EXPECT_EQ(Money::parse("-12"), Money(-12));
    // "1.23456" is refused for having more than four decimals, and the last entry overflows the
    // 64-bit raw count.
    for (const char* bad :
         {"", "-", "1.", ".5", "1.23456", "12a", "1,000", " 5", "+5", "99999999999999999999"}) {
        EXPECT_FALSE(Money::parse(bad).has_value()) << bad;
    }
    // Every plain form reads back to the same amount.
    for (Money m : {Money(0), Money(-7), Money::fromRaw(-12345), Money(922'337'203'685'477)}) {
        // 922'337'203'685'477 is the largest whole amount whose raw value, times 10000, still fits
        // in int64.
        EXPECT_EQ(Money::parse(m.plain()), m);
    }
}

TEST(Money, ExactArithmeticAndDivisionRounding) {
    // The gate's price steps divide ticket counts exactly to four decimals.
    EXPECT_EQ(Money(1500) / 10, Money(150));
    // Raw 10000 / 3 is 3333.33, which rounds to 3333, and 20000 / 3 is 6666.67, which rounds up to
    // 6667.
    EXPECT_EQ((Money(1) / 3).raw(), 3333);
    EXPECT_EQ((Money(2) / 3).raw(), 6667);
    // Halves go to the even neighbour.
    EXPECT_EQ((Money::fromRaw(5) / 10).raw(), 0);
    // Raw 1.5 becomes 2, while 0.5 above becomes 0.
    EXPECT_EQ((Money::fromRaw(15) / 10).raw(), 2);
    EXPECT_EQ((Money::fromRaw(-15) / 10).raw(), -2);
    // A product of two amounts is rescaled by one factor of 10000, so it stays exact.
    EXPECT_EQ(Money(5000) * Money(2000), Money(10'000'000));
    EXPECT_EQ(Money(3) * 4 - Money(2), Money(10));
}

TEST(Money, CheckedArithmeticReportsOverflow) {
    const Money big = Money::fromRaw(INT64_MAX - 5);
    EXPECT_FALSE(Money::checkedAdd(big, Money(1)).has_value());
    EXPECT_FALSE(Money::checkedSub(-big, Money(1)).has_value());
    // That product is 10^18 units, or 10^22 raw, beyond int64.
    EXPECT_FALSE(Money::checkedMul(Money(1'000'000'000'000), 1'000'000).has_value());
    EXPECT_EQ(Money::checkedAdd(Money(2), Money(3)), Money(5));
    EXPECT_EQ(Money::checkedMul(Money(7), 3), Money(21));
}
