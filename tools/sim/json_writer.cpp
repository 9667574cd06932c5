#include "json_writer.h"

#include <cstdio>

namespace zelvoria::sim {

std::string jsonQuote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                out += buf;
            } else {
                out += c; // UTF-8 bytes pass through unchanged
            }
        }
    }
    out += '"';
    return out;
}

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
    if (hasValue_.back()) out_ += ',';
    hasValue_.back() = true;
    out_ += jsonQuote(name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::string(std::string_view text) {
    beforeValue();
    out_ += jsonQuote(text);
}

void JsonWriter::number(long long value) {
    beforeValue();
    out_ += std::to_string(value);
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
