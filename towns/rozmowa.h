#pragma once
// Conversations: what a character says and what it is called. Every character that can talk has
// its text files in Txt, named after its home cell and the map the hero is on: the name file
// <column>v<row>m<map>.tpp and one dialogue file per dialogue state, <base>q<state>.tpp, where the
// state (0..4) follows the character's quest and the hero's progress in it. A dialogue is up to
// ten lines, shown two to a page; # in a line becomes the hero's class and @ his name.
#include <array>
#include <cstdint>
#include <string>

class TPostac;

inline constexpr int kLinieDialogu = 10; // lines a dialogue keeps; page k shows 2k and 2k + 1

struct TStanRozmowy {
    std::array<std::string, kLinieDialogu> LinieDialogu; // code page 1250
    std::uint8_t StronaDialogu = 0;                      // the page shown, 0..4
    std::uint8_t OstatniaStrona = 0;                     // the last page of the dialogue

    void reset() { *this = TStanRozmowy{}; }
};
extern TStanRozmowy StanRozmowy;

inline auto& LinieDialogu = StanRozmowy.LinieDialogu;
inline std::uint8_t& StronaDialogu = StanRozmowy.StronaDialogu;
inline std::uint8_t& OstatniaStrona = StanRozmowy.OstatniaStrona;

// Whether the hero has done what character c waits for before its words count: the quest it
// needs completed, the goals it needs fulfilled, the quest it needs taken, the hero's level.
bool SpelniaWymagania(const TPostac& c);

// The dialogue state 0..4 of character c: a giver goes 0 (not yet) → 1 (offers the quest) → 2
// (taken) → 3 (every goal done) → 4 (completed); another quest character 0 → 1 (quest taken) → 2
// (and its requirements met) → 3 (its own goal done) → 4 (quest completed). 0 without a quest.
std::uint8_t DialogNum(const TPostac& c);

// The base name of the character's text files on the map the hero is on (AktywnaMapa), with
// "q" and the dialogue state appended when qq is set: "012v034m0", "012v034m0q1".
std::string XYNazwa(const TPostac& c, bool qq);

// The character's name from the first line of its name file (at most 15 characters). Without
// the file the name stays as it is.
void WczytajNazwe(TPostac& c);

// Reads the dialogue of character index into LinieDialogu from its file for its present state
// and starts at the first page; only on the map panel. Without the file the dialogue is one page
// showing "...". The opening itself (the click, the page clock) is the walking's OtworzRozmowe,
// which calls this through its link.
void RozpocznijDialog(int index);

// The two lines of the page shown, whether more pages follow, and the step to the next page.
std::array<std::string, 2> LinieStronyDialogu();
bool SaDalszeStronyDialogu();
void NastepnaStronaDialogu();

// Joins the conversation to the walking (opening); the frame's conversation box reads the pages
// through the links the shell fills (shell/lacza.cpp).
void PodlaczRozmowy();
