// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the built zelvoria-sim as a program in a fresh folder of its own and
// collects its exit status and output.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ToolRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("zelvoria-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    struct Result {
        int status;
        std::string out;
        std::string err;
    };
    // Runs the tool in the test folder; args are given to the shell as written.
    Result run(const std::string& args) {
        const std::string cmd =
            "cd '" + dir.string() + "' && '" ZELVORIA_SIM_PATH "' " + args + " >out.txt 2>err.txt";
        const int raw = std::system(cmd.c_str());
        Result r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readBytes(dir / "out.txt");
        r.err = readBytes(dir / "err.txt");
        return r;
    }

    std::filesystem::path dir;
};
