#pragma once
// A fresh folder of its own for one test, removed with everything in it at the end.
// Tests run as parallel processes, so a fixed name in /tmp would be shared between them.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class FolderTymczasowy {
  public:
    explicit FolderTymczasowy(const std::string& przedrostek = "morvane") {
        std::string wzor = (std::filesystem::temp_directory_path() / (przedrostek + "-XXXXXX")).string();
        if (::mkdtemp(wzor.data()) == nullptr)
            throw std::filesystem::filesystem_error("mkdtemp", wzor,
                                                    std::error_code(errno, std::generic_category()));
        sciezka_ = wzor;
    }
    ~FolderTymczasowy() {
        std::error_code blad;
        std::filesystem::remove_all(sciezka_, blad);
    }
    FolderTymczasowy(const FolderTymczasowy&) = delete;
    FolderTymczasowy& operator=(const FolderTymczasowy&) = delete;

    const std::filesystem::path& Sciezka() const { return sciezka_; }
    std::filesystem::path operator/(const std::string& nazwa) const { return sciezka_ / nazwa; }

  private:
    std::filesystem::path sciezka_;
};
