// SPDX-License-Identifier: GPL-3.0-or-later
#include "manifest.h"

#include <algorithm>
#include <cctype>

namespace assetgen {

std::string skinFolder(int skin) {
    return "Button" + std::to_string(skin);
}

const std::vector<std::string>& skinFileNames() {
    static const std::vector<std::string> names = {
        // The president's office: backdrop, the weekly buttons and the four
        // next-event tiles that cover b16 (trial, season end, Champions
        // League, UEFA cup).
        "back1.jpg",
        "1.bmp",
        "2.bmp",
        "3.bmp",
        "4.bmp",
        "5.bmp",
        "6.bmp",
        "7.bmp",
        "8.bmp",
        "8b.bmp",
        "10.bmp",
        "11.bmp",
        "12.bmp",
        "13.bmp",
        "14.bmp",
        "15.bmp",
        "16.bmp",
        "17.bmp",
        "18.bmp",
        "19.bmp",
        "20.bmp",
        "46.bmp",
        "62.bmp",
        "51.bmp",
        "52.bmp",
        // Dressing room of the club.
        "back36.jpg",
        "55.bmp",
        // Options.
        "back23.jpg",
        "29.bmp",
        "30.bmp",
        "31.bmp",
        "32.bmp",
        "33.bmp",
        "34.bmp",
        // Blackmail.
        "back5.jpg",
        "66.bmp",
        "67.bmp",
        // Champions League group; league information shares its exit button.
        "back6.jpg",
        "40.bmp",
        // Trophy screens.
        "back8.jpg",
        "78.bmp",
        // Fans and giving money to them.
        "back10.jpg",
        "60.bmp",
        "48.bmp",
        "back13.jpg",
        "36.bmp",
        "58.bmp",
        // Finances.
        "back11.jpg",
        "47.bmp",
        "49.bmp",
        // All-teams fixtures.
        "back12.jpg",
        "50.bmp",
        // Hall of fame and opponents' strength.
        "back15.jpg",
        "53.bmp",
        "back33.jpg",
        // Informer and the disasters' urgent messages.
        "back16.jpg",
        "68.bmp",
        "back7.jpg",
        "69.bmp",
        // The court.
        "back9.jpg",
        "80.bmp",
        // League information: the picture carries the rules.
        "back17.jpg",
        // Load and save.
        "back18.jpg",
        "37.bmp",
        "42.bmp",
        "back28.jpg",
        "64.bmp",
        // Offer to sell a match.
        "back24.jpg",
        "74.bmp",
        "75.bmp",
        // Summer camp.
        "back25.jpg",
        "72.bmp",
        "73.bmp",
        // Game over.
        "back26.jpg",
        "79.bmp",
        // Referee's dressing room.
        "back27.jpg",
        "54.bmp",
        // Fixtures.
        "back3.jpg",
        "25.bmp",
        "65.bmp",
        // Score.
        "back30.jpg",
        "63.bmp",
        "56.bmp",
        // Sponsor.
        "back29.jpg",
        "76.bmp",
        "77.bmp",
        // Stadium: the ground itself and the screen's picture.
        "Gipedo.bmp",
        "back32.jpg",
        "41.bmp",
        "59.bmp",
        // UEFA cup ties.
        "back35.jpg",
        "70.bmp",
        "71.bmp",
        // Live match.
        "back21.jpg",
        "43.bmp",
        "38.bmp",
        "39.bmp",
    };
    return names;
}

FileKind kindOfName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto endsWith = [&](std::string_view suffix) {
        return lower.size() >= suffix.size() &&
               lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (endsWith(".jpg")) return FileKind::Jpeg;
    if (endsWith(".wav")) return FileKind::Wav;
    if (endsWith(".mid")) return FileKind::Midi;
    if (lower == "mrvhelp") return FileKind::Help;
    return FileKind::Bmp;
}

namespace {

std::vector<RequiredFile> buildList() {
    std::vector<RequiredFile> files;
    auto add = [&](std::string path) {
        const auto slash = path.find_last_of('/');
        const FileKind kind =
            kindOfName(slash == std::string::npos ? path : path.substr(slash + 1));
        files.push_back({std::move(path), kind});
    };

    for (int skin = 1; skin <= kSkinCount; ++skin)
        for (const auto& name : skinFileNames())
            add(skinFolder(skin) + "/" + name);

    // Pic: title, faces, rooms, trophies, endings, disasters, newspaper and
    // the rest of the fixed pictures.
    for (const char* name :
         {"Pic1.jpg",  "Pic2.jpg",  "Pic3.jpg",  "Pic4.jpg",  "Pic5.jpg",  "Pic6.jpg",  "Pic33.bmp",
          "Pic7.bmp",  "Pic8.bmp",  "Pic9.bmp",  "Pic10.bmp", "Pic11.bmp", "Pic12.bmp", "Pic14.bmp",
          "Pic16.bmp", "Pic17.jpg", "Pic18.bmp", "Pic19.bmp", "Pic24.bmp", "Pic25.bmp", "Pic26.bmp",
          "Pic28.bmp", "Pic30",     "pic31.bmp", "Pic32.bmp"})
        add(std::string("Pic/") + name);
    // Pictures the screens need whose files the game's documents leave
    // unnamed: the welcome screen's professions, the goal window, the four
    // summer camps and the usurer's price board.
    for (const char* name : {"Pic13.bmp", "Pic15.bmp", "Pic20.bmp", "Pic21.bmp", "Pic22.bmp",
                             "Pic23.bmp", "Pic27.bmp"})
        add(std::string("Pic/") + name);
    // The main screen's desk under the crest and the face (Image4).
    add("Pic/Pic29.bmp");
    // The club and league editor's backdrop.
    add("Pic/PicEdit.jpg");
    // The career history's backdrop.
    add("Pic/History.jpg");
    for (int i = 1; i <= 20; ++i)
        add("Pic/Foto" + std::to_string(i) + ".jpg");

    // 21 club designs: badge, shirt and scarf share the number.
    for (const char* folder : {"Clubs", "shirts", "Kascol"})
        for (int i = 0; i <= 20; ++i)
            add(std::string(folder) + "/Image" + std::to_string(i) + ".bmp");

    for (const char* name :
         {"Kubi.wav",    "lefta.wav",   "TMoney.wav",  "mapa.wav",     "Koraki.wav", "cadran.wav",
          "kabana.wav",  "FSound.wav",  "locker.wav",  "itta.wav",     "Shoot.Wav",  "goal.wav",
          "sfirizo.wav", "phone.wav",   "repairs.wav", "Tornavel.wav", "SC1.wav",    "SC2.wav",
          "SC3.wav",     "SC4.wav",     "music0.mid",  "music1.mid",   "music2.mid", "music3.mid",
          "music4.mid",  "Ektakto.mid", "Champ.mid",   "TheEnd.mid"})
        add(std::string("Sound/") + name);

    add("MRVHelp");
    return files;
}

} // namespace

const std::vector<RequiredFile>& requiredFiles() {
    static const std::vector<RequiredFile> files = buildList();
    return files;
}

} // namespace assetgen
