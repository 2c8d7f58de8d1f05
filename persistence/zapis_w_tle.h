#pragma once
// Saves written off the frame thread. The record is coded at once; the file is written by the
// save writer's own thread, in the order the saves were made, through the same crash-safe
// write as ZapiszPlikSlotu. Every reader and writer of slot files in zapis_plik.cpp waits for
// the saves handed over before it (CzytajSlot, ZapiszPlikSlotu, UsunSlot), so the slot menu
// always shows what was saved; a normal end of the program waits for them too.
#include <cstdint>
#include <span>
#include <string>

#include "characters/postac.h"

// HDDWrite with the file written in the background. Nothing is written when the slot is
// outside 1..6.
void HDDWriteWTle(const TPostac& bohater, int slot, const std::string& folder);

// The slot file image written as slot n in the background (ZapiszPlikSlotu's work).
void ZapiszPlikSlotuWTle(const std::string& folder, int n, std::span<const std::uint8_t> plik);

// Returns when every save handed over so far is on the disk; false when one of them failed.
bool CzekajNaZapisy();
