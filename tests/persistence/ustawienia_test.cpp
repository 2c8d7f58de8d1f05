/*
 * Checks the settings record: how it is read over a program's defaults, what is derived from it
 * and how it is written back. Test files are built byte by byte in a scratch folder and passed
 * through CzytajUstawienia, whose result is compared field by field, or a record goes out through
 * ZapiszUstawienia and is read in again. The helpers fix the layout the tests rely on, a record of
 * 23 bytes with a length-prefixed address inside it.
 */
#include "persistence/ustawienia.h"
#include "scenariusz/folder_tymczasowy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

class ScratchFolder {
  public:
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the bytes are in the file before the caller reads it.
        std::ofstream(file(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

  private:
    FolderTymczasowy path_{"ustaw"};
};

// Builds the 16-byte address field: a length byte, then the characters, then zeros. The text may
// have at most 15 characters, or the copy would run past the buffer. The length is given
// separately so that a row can state one that does not match the text.
std::vector<std::uint8_t> address(std::uint8_t length, const std::string& text) {
    std::vector<std::uint8_t> b(16, 0);
    b[0] = length;
    std::copy(text.begin(), text.end(), b.begin() + 1);
    return b;
}

struct ReadCase {
    const char* name;
    std::optional<std::vector<std::uint8_t>> file; // nullopt: no file
    TUstawienia::Program program;
    TUstawienia expected;
    // Kept apart from the expected record because with() is given only the six leading bytes,
    // which do not reach the address.
    std::string expectedAdres;
};

// Lays the leading bytes over a copy of the defaults, so fields beyond them keep the value they
// have in base.
TUstawienia with(std::initializer_list<std::uint8_t> leading, TUstawienia base) {
    std::vector<std::uint8_t> b(leading);
    base.NadpiszZ(b.data(), b.size());
    return base;
}

std::vector<std::uint8_t> fullFile(std::uint8_t mode, std::uint8_t depth, std::vector<std::uint8_t> adres,
                                   std::uint8_t jasnosc, std::size_t extra = 0) {
    // Six leading bytes, 16 of address and one of brightness make 23, which puts the brightness at
    // index 22. Extra bytes stay 0xEE, a filler that would show up if the reader took anything
    // from beyond the record.
    std::vector<std::uint8_t> b(23 + extra, 0xEE);
    const std::uint8_t head[] = {mode, depth, 1, 40, 60, 1};
    for (std::size_t i = 0; i < 6; ++i)
        b[i] = head[i];
    for (std::size_t i = 0; i < 16; ++i)
        b[6 + i] = adres[i];
    b[22] = jasnosc;
    return b;
}

TEST(Ustawienia, ReadsOverTheDefaultsOfEachProgram) {
    const auto gra = TUstawienia::Domyslne(TUstawienia::Program::Gra);
    const auto ustaw = TUstawienia::Domyslne(TUstawienia::Program::Ustaw);
    const std::vector<ReadCase> cases = {
        {"missing file, game", std::nullopt, TUstawienia::Program::Gra, gra, ""},
        {"missing file, settings program", std::nullopt, TUstawienia::Program::Ustaw, ustaw, "127.0.0.1"},
        {"empty file", std::vector<std::uint8_t>{}, TUstawienia::Program::Gra, gra, ""},
        {"six bytes, game", std::vector<std::uint8_t>{1, 0, 2, 30, 0, 0}, TUstawienia::Program::Gra,
         with({1, 0, 2, 30, 0, 0}, gra), ""},
        {"six bytes, settings program", std::vector<std::uint8_t>{1, 0, 2, 30, 0, 0},
         TUstawienia::Program::Ustaw, with({1, 0, 2, 30, 0, 0}, ustaw), "127.0.0.1"},
        {"full record", fullFile(2, 0, address(8, "10.0.0.7"), 55), TUstawienia::Program::Gra,
         with({2, 0, 1, 40, 60, 1}, gra), "10.0.0.7"},
        {"over-long file", fullFile(7, 2, address(4, "host"), 80, 100), TUstawienia::Program::Gra,
         with({7, 2, 1, 40, 60, 1}, gra), "host"},
        {"address length above 15", fullFile(3, 1, address(200, "ABCDEFGHIJKLMNO"), 100),
         TUstawienia::Program::Gra, with({3, 1, 1, 40, 60, 1}, gra), "ABCDEFGHIJKLMNO"},
    };
    // Each row gets its own folder, so a row without a file cannot pick up the one written for
    // another row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        if (c.file) folder.write("Ustaw.dat", *c.file);
        const auto u = CzytajUstawienia(folder.file("Ustaw.dat"), c.program);
        EXPECT_EQ(u.TrybEkranu, c.expected.TrybEkranu);
        EXPECT_EQ(u.GlebiaKolorow, c.expected.GlebiaKolorow);
        EXPECT_EQ(u.Grafika, c.expected.Grafika);
        EXPECT_EQ(u.GlosnoscMuzyki, c.expected.GlosnoscMuzyki);
        EXPECT_EQ(u.GlosnoscDzwiekow, c.expected.GlosnoscDzwiekow);
        EXPECT_EQ(u.TrybSieci, c.expected.TrybSieci);
        EXPECT_EQ(u.Adres(), c.expectedAdres);
        // Brightness is the last byte of the record, so only a file of at least 23 bytes supplies
        // it. The full record gives 55 and the over-long one 80, while the six-byte files keep the
        // default of 100.
        if (c.file && c.file->size() >= 23)
            EXPECT_EQ(u.Jasnosc, (*c.file)[22]);
        else
            EXPECT_EQ(u.Jasnosc, 100);
    }
}

TEST(Ustawienia, DerivedValues) {
    TUstawienia u;
    // Only the value 1 means 32 bits; unknown values such as 2 and 255 fall back to 16.
    const struct {
        std::uint8_t glebia;
        int bity;
    } depths[] = {{0, 16}, {1, 32}, {2, 16}, {255, 16}};
    for (const auto& d : depths) {
        u.GlebiaKolorow = d.glebia;
        EXPECT_EQ(u.BityKoloru(), d.bity) << int(d.glebia);
    }
    u.Grafika = 2;
    EXPECT_FALSE(u.Wygladzanie());
    EXPECT_TRUE(u.SynchronizacjaPionowa());
}

TEST(Ustawienia, AddressKeepsFifteenCharactersAndLeftoversOfALongerOne) {
    TUstawienia u;
    // The text has 20 characters and the field holds 15, so ":7267" is cut off. The shorter
    // address below then covers only bytes 1 to 8, which leaves byte 9 with the ninth character of
    // the first one.
    u.UstawAdres("123.123.123.123:7267");
    EXPECT_EQ(u.Adres(), "123.123.123.123");
    u.UstawAdres("10.0.0.1");
    EXPECT_EQ(u.Adres(), "10.0.0.1");
    // The bytes after the new length still hold the tail of the earlier address.
    EXPECT_EQ(u.AdresGospodarza[9], '1');
    EXPECT_EQ(u.AdresGospodarza[15], '3');
}

TEST(Ustawienia, WritesExactlyTheRecordAndReplacesTheOldFile) {
    ScratchFolder folder;
    const auto path = folder.file("Ustaw.dat");
    // The old file is longer than a record and filled with 0xAA, so a write that did not replace
    // it whole would leave 40 bytes instead of 23.
    folder.write("Ustaw.dat", std::vector<std::uint8_t>(40, 0xAA));
    auto u = TUstawienia::Domyslne(TUstawienia::Program::Ustaw);
    u.TrybEkranu = 1;
    u.Jasnosc = 70;
    ASSERT_TRUE(ZapiszUstawienia(path, u));
    EXPECT_EQ(std::filesystem::file_size(path), 23u);
    // Reading with the other program's defaults is deliberate: a full record covers every field,
    // so none of them may show in the result.
    const auto back = CzytajUstawienia(path, TUstawienia::Program::Gra);
    EXPECT_EQ(back.ToBytes(), u.ToBytes());
    // No temporary file stays behind.
    int files = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(Ustawienia, WritingIntoAMissingFolderMakesIt) {
    ScratchFolder folder;
    const std::string plik = folder.file("config/morvane/Ustaw.dat");
    ASSERT_TRUE(ZapiszUstawienia(plik, TUstawienia{}));
    EXPECT_EQ(CzytajUstawienia(plik, TUstawienia::Program::Gra).ToBytes(), TUstawienia{}.ToBytes());
}

TEST(Ustawienia, WritingWhereNoFolderCanBeMadeFailsWithoutHarm) {
    ScratchFolder folder;
    // A plain file stands where the folder would have to be, so the folder cannot be made. The
    // save must report failure and leave those three bytes as they were.
    folder.write("plik", {1, 2, 3});
    EXPECT_FALSE(ZapiszUstawienia(folder.file("plik/Ustaw.dat"), TUstawienia{}));
    EXPECT_EQ(std::filesystem::file_size(folder.file("plik")), 3u);
}

} // namespace
