// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_writer.h"

#include <charconv>
#include <cstdio>
#include <iterator>

namespace zelvoria::sim {

namespace {

// The escape of a character JSON does not take as it is; empty for the others.
std::string_view escapeOf(char c, char (&buf)[8]) {
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    default:
        // The cast to unsigned char keeps UTF-8 bytes of 0x80 and above from reading as negative
        // and being escaped.
        if (static_cast<unsigned char>(c) < 0x20) {
            const int n = std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            return {buf, static_cast<std::size_t>(n)};
        }
        return {}; // UTF-8 bytes pass through unchanged
    }
}

// Appends the JSON string literal of a text, quotes included; the runs that
// need no escape go in whole.
void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    // plain is where the run not yet copied begins; each escape flushes that run first, then the
    // escape itself.
    std::size_t plain = 0;
    char buf[8];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view escape = escapeOf(text[i], buf);
        if (escape.empty()) continue;
        out.append(text.substr(plain, i - plain)).append(escape);
        plain = i + 1;
    }
    // The text after the last escape, or the whole text when nothing was escaped, goes in before
    // the closing quote.
    out.append(text.substr(plain)).append(1, '"');
}

} // namespace

std::string jsonQuote(std::string_view text) {
    std::string out;
    // Two extra bytes cover the quotes; escapes may still make the string grow.
    out.reserve(text.size() + 2);
    appendQuoted(out, text);
    return out;
}

// A value right after a key takes no comma, because key() has already placed one. A value outside
// any container (empty stack) takes no comma either.
void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasValue_.empty()) {
        if (hasValue_.back()) out_ += ',';
        hasValue_.back() = true;
    }
}

void JsonWriter::beginObject() {
    beforeValue();
    out_ += '{';
    hasValue_.push_back(false);
}

void JsonWriter::endObject() {
    // Each end must match an earlier begin, since it pops the flag that begin pushed.
    hasValue_.pop_back();
    out_ += '}';
}

void JsonWriter::beginArray() {
    beforeValue();
    out_ += '[';
    hasValue_.push_back(false);
}

void JsonWriter::endArray() {
    hasValue_.pop_back();
    out_ += ']';
}

void JsonWriter::key(std::string_view name) {
    // key() writes the separating comma and marks the container, then sets afterKey_ so the value
    // that follows does not add a second comma.
    if (hasValue_.back()) out_ += ',';
    hasValue_.back() = true;
    appendQuoted(out_, name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::string(std::string_view text) {
    beforeValue();
    appendQuoted(out_, text);
}

void JsonWriter::number(long long value) {
    beforeValue();
    char digits[24];
    // 24 characters hold any long long, which is at most 20 including the sign. If to_chars fails,
    // end is replaced by digits and nothing is appended.
    const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), value);
    out_.append(digits, ec == std::errc{} ? end : digits);
}

void JsonWriter::rawNumber(std::string_view text) {
    beforeValue();
    out_ += text;
}

void JsonWriter::null() {
    beforeValue();
    out_ += "null";
}

} // namespace zelvoria::sim
