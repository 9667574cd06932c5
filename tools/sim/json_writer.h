// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvoria::sim {

// A small streaming JSON writer: objects, arrays, strings, numbers. Commas
// are placed by the writer; keys are given before each value of an object.
// Strings are UTF-8 and are escaped as JSON requires (quote, backslash and
// the control characters).
class JsonWriter {
  public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value inside an object.
    void key(std::string_view name);
    void string(std::string_view text);
    void number(long long value);
    // An already formatted JSON number (money "4500.5", floats "1.4").
    void rawNumber(std::string_view text);
    void null();
    // A key and its number, inside an object.
    void field(std::string_view name, long long value) {
        key(name);
        number(value);
    }

    const std::string& text() const { return out_; }

  private:
    void beforeValue();

    std::string out_;
    // One entry per open container: whether a value has been written in it.
    std::vector<bool> hasValue_;
    bool afterKey_ = false;
};

// The JSON string literal of a text, quotes included.
std::string jsonQuote(std::string_view text);

} // namespace zelvoria::sim
