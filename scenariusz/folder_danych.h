#pragma once
// A game folder of its own on data made elsewhere: the world, pictures, texts and sounds are
// linked in from the data folder, while settings, saves and screenshots stay in the new folder,
// which is removed with the object.
#include <filesystem>
#include <string>

#include "scenariusz/folder_tymczasowy.h"

class FolderNaDanych {
  public:
    // Links the data of `dane` into a fresh folder named after `przedrostek`. Gotowy() is false
    // when `dane` holds no game data or the links cannot be made.
    explicit FolderNaDanych(const std::filesystem::path& dane, const std::string& przedrostek = "mv-dane");
    bool Gotowy() const { return gotowy_; }
    std::string Sciezka() const { return folder_.Sciezka().string(); }

  private:
    FolderTymczasowy folder_;
    bool gotowy_ = false;
};
