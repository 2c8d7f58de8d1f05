/*
 * Checks that the source folder has its world map and system pictures, then symlinks its entries
 * into the temporary folder.
 */
#include "scenariusz/folder_danych.h"

#include <system_error>

namespace fs = std::filesystem;

FolderNaDanych::FolderNaDanych(const fs::path& dane, const std::string& przedrostek) : folder_(przedrostek) {
    if (!fs::exists(dane / "World.map") || !fs::exists(dane / "Gfx" / "System.oil")) return;
    // A relative link target would be resolved from the link's own folder.
    const fs::path zrodlo = fs::absolute(dane);
    std::error_code blad;
    for (const char* nazwa : {"World.map", "Gfx", "Txt", "Sfx", "CZYTAJTO.TXT"})
        if (fs::exists(zrodlo / nazwa)) fs::create_symlink(zrodlo / nazwa, folder_.Sciezka() / nazwa, blad);
    gotowy_ = !blad;
}
