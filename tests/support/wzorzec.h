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
#include "scenariusz/folder_danych.h"

::testing::AssertionResult ZgodnyZWzorcem(const Image& obraz, const std::string& nazwa);

// A game folder of one test on the data the forge made (the build's data folder): the data is
// linked in, while settings and saves stay in the test's own folder. Gotowy() is false when the
// data has not been made.
class FolderDanychGry : public FolderNaDanych {
  public:
    FolderDanychGry() : FolderNaDanych(Dane()) {}
    static std::filesystem::path Dane() { return MORVANE_DATA_DIR; }
};
