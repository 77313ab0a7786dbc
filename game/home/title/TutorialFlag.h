#pragma once

/// The steps of the first run, as the server's "tutorial_flg" counts them.
namespace TutorialFlag {

constexpr int Finished = 0;
/// From here on the opening runs, without a login.
constexpr int Opening = 1;
/// The name is given; the starter is still to be chosen.
constexpr int StarterChoice = 2;
/// The opening's last step, at which the player owns grimoires.
constexpr int OpeningWithParty = 3;
constexpr int FirstMapLesson = 4, LastMapLesson = 5;
constexpr int FirstGachaLesson = 6, LastGachaLesson = 7;
/// Only the download and its report are left.
constexpr int Download = 8;

constexpr bool isOpening(int flag) {
    return flag >= Opening && flag <= OpeningWithParty;
}

}  // namespace TutorialFlag
