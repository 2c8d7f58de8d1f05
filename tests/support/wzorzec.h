#pragma once
// Reference pictures: a whole screen compared with a PNG kept in tests/fixtures/wzorce/.
//
// After an intended change to what the game draws, run the tests once with
// MORVANE_PRZEPISZ_WZORCE=1 in the environment: every compared picture is written as the new
// reference (look at them before committing). A mismatch leaves the picture and a map of the
// differences in the build's review/wzorce folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/image.h"
#include "support/folder_tymczasowy.h"

::testing::AssertionResult ZgodnyZWzorcem(const Image& obraz, const std::string& nazwa);

// A game folder of one test on the data the forge made: the data is linked in, while settings
// and saves stay in the test's own folder. Gotowy() is false when the data has not been made.
class FolderDanychGry {
  public:
    FolderDanychGry();
    bool Gotowy() const { return gotowy_; }
    std::string Sciezka() const { return folder_.Sciezka().string(); }
    static std::filesystem::path Dane();

  private:
    FolderTymczasowy folder_{"mv-dane"};
    bool gotowy_ = false;
};
