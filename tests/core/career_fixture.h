// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "week_fixture.h"

namespace zelvoria::test {

// A folder of its own for the files a test writes (the hall of fame).
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("zelvoria-career-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path / name, std::ios::binary);
        out << bytes;
    }
    bool has(const std::string& name) const { return std::filesystem::exists(path / name); }
};

// A default game at the end of its first season (week 35), the hall of fame
// in a folder of the test's own.
template <class R> struct BasicCareerFixture : BasicWeekFixture<R> {
    TempDir dir;
    BasicCareerFixture() {
        this->g.career.hofDir = dir.path;
        this->s.week = 35;
        this->s.Mypos = 8;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& b : this->host.boxes)
            out.push_back(b.text);
        return out;
    }
    bool hasText(const std::string& text) const {
        for (const auto& b : this->host.boxes) {
            if (b.text == text) return true;
        }
        return false;
    }
};

using CareerFixture = BasicCareerFixture<LenientRandom>;
using ExactCareerFixture = BasicCareerFixture<ScriptedRandom>;

} // namespace zelvoria::test
