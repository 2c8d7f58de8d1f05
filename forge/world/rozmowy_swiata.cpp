/*
 * Turns the dialogue texts and the built world into ready file contents in code page 1250, then
 * puts them on disk. ZapiszRozmowy reads the JSON and hands it to TworzRozmowy, which parses it
 * and lets one TPisarz walk the world's people. The writer collects lines and errors side by side
 * in a TRozmowySwiata, so a bad text does not stop the run and one pass can report many mistakes.
 * The disk is touched only after that pass ends with no errors.
 */
#include "forge/world/rozmowy_swiata.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>

#include "engine/bitmap_font.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"

namespace swiat {

namespace {

using nlohmann::json;

constexpr int kStany = 5; // dialogue states 0..4

// The clamp keeps the result at exactly three digits: 7 gives "007", while 1200 gives "999", the
// same as 999 itself.
std::string Trzy(int n) {
    const int v = std::clamp(n, 0, 999);
    return {static_cast<char>('0' + v / 100), static_cast<char>('0' + v / 10 % 10),
            static_cast<char>('0' + v % 10)};
}

// The column comes before the row, and the map number is not padded: column 72, row 51, map 0
// gives "072v051m0". File names built on this are the keys of Pliki, so two people sharing a home
// cell would share their files.
std::string Podstawa(const TPole& p) {
    return Trzy(p.C) + "v" + Trzy(p.R) + "m" + std::to_string(p.Mapa);
}

void Zamien(std::string& s, const std::string& co, const std::string& na) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not expanded again. The searched text must not be empty, since it would match at every
    // position and the loop would not end.
    for (std::size_t p = s.find(co); p != std::string::npos; p = s.find(co, p + na.size()))
        s.replace(p, co.size(), na);
}

class TPisarz {
  public:
    TPisarz(const TSwiat& swiat, const TTrescSwiata& tresc, const json& teksty, TRozmowySwiata& wynik)
        : swiat_(swiat), tresc_(tresc), teksty_(teksty), wynik_(wynik) {}

    void Pisz() {
        for (const TZadanieTresc& z : tresc_.Zadania)
            zadania_[z.Nr] = &z;
        // Reading a missing key of a const json object with [] is undefined, so contains is asked
        // first here and in the lookups below.
        if (teksty_.contains("zadania")) {
            for (const json& z : teksty_["zadania"]) {
                if (!z.is_object() || !z.contains("nr") || !z["nr"].is_number_integer()) {
                    Blad("rozmowy.json: every entry of \"zadania\" needs its \"nr\"");
                    continue;
                }
                const int nr = z["nr"].get<int>();
                // An unknown quest number is an error, yet the entry is still indexed. When a
                // number occurs twice, the later entry wins.
                if (!zadania_.count(nr))
                    Blad("rozmowy.json: quest " + std::to_string(nr) + " is not in the world");
                autorskie_[nr] = &z;
            }
        }
        for (const TPostacSwiata& p : swiat_.Postacie) {
            // Monsters with a quest take the quest path too; a monster without one gets no files.
            if (p.Zadanie != 0)
                PostacZadania(p);
            else if (!p.Potwor)
                Mieszkaniec(p);
        }
    }

  private:
    void Blad(const std::string& s) { wynik_.Bledy.push_back(s); }

    // The authored block of a quest's role, or null.
    const json* Autorskie(int zadanie, const std::string& rola, int cel) const {
        const auto it = autorskie_.find(zadanie);
        if (it == autorskie_.end()) return nullptr;
        const json& z = *it->second;
        if (rola == "zleceniodawca") return z.contains("zleceniodawca") ? &z["zleceniodawca"] : nullptr;
        if (rola == "nalezy") return z.contains("nalezy") ? &z["nalezy"] : nullptr;
        // Goals are numbered from 1 but the array from 0: goal 2 reads cele[1]. A number beyond
        // the array gives null, and the caller falls back to the general texts.
        if (cel >= 1 && z.contains("cele") && z["cele"].is_array() &&
            static_cast<std::size_t>(cel) <= z["cele"].size()) {
            const json& c = z["cele"][static_cast<std::size_t>(cel - 1)];
            return c.is_object() ? &c : nullptr;
        }
        return nullptr;
    }

    const json* Ogolne(const std::string& rodzaj) const {
        if (!teksty_.contains("ogolne") || !teksty_["ogolne"].contains(rodzaj)) return nullptr;
        return &teksty_["ogolne"][rodzaj];
    }

    // No value means nothing was written for this state, so the caller tries the next source. An
    // empty array is a value: it stops the fallback and leads to a file without lines. Items that
    // are not strings are skipped.
    static std::optional<std::vector<std::string>> Linie(const json* blok, int stan) {
        const std::string klucz = "q" + std::to_string(stan);
        if (blok == nullptr || !blok->is_object() || !blok->contains(klucz)) return std::nullopt;
        const json& l = (*blok)[klucz];
        if (!l.is_array()) return std::nullopt;
        std::vector<std::string> wynik;
        for (const json& s : l)
            if (s.is_string()) wynik.push_back(s.get<std::string>());
        return wynik;
    }

    // One UTF-8 line into code page 1250, checked against the font and the box.
    std::string Linia(const std::string& utf8, const std::string& plik) {
        std::string wynik;
        std::size_t pos = 0;
        while (pos < utf8.size()) {
            char32_t znak = 0;
            const std::size_t dlugosc = cp1250::DecodeUtf8(utf8, pos, znak);
            unsigned char bajt = 0;
            // A length of 0 means no character could be decoded. The position could not advance,
            // so the loop has to end here; the part converted so far is returned.
            if (dlugosc == 0) {
                Blad(plik + ": broken UTF-8 in \"" + utf8 + "\"");
                return wynik;
            }
            pos += dlugosc;
            // The conversion must come first because it fills the byte the other tests read. # and
            // @ skip the glyph test since they are placeholders for the class and the hero's name.
            if (!cp1250::FromUnicode(znak, bajt) ||
                (bajt != '#' && bajt != '@' && !TOmegaBitmapFont::HasDefaultGlyph(static_cast<char>(bajt)))) {
                Blad(plik + ": a character the game font cannot draw in \"" + utf8 + "\"");
                return wynik;
            }
            wynik.push_back(static_cast<char>(bajt));
        }
        // The class name goes in as it is (nominative): addressing the hero with it between commas
        // or after a comma at the end of a sentence ("..., #." / "..., #, ...") would want another case.
        static const std::regex zwrot(", ?#[.!?,]");
        // The pattern catches ", #!" and ",#," but not ", # idzie", where no punctuation follows
        // the #.
        if (std::regex_search(wynik, zwrot))
            Blad(plik + ": \"" + utf8 +
                 "\" addresses the hero by the class name (#), which is never in the right case");
        // Placeholders count at their longest: 40 plain characters and one # make 48, which is
        // over the limit of 46.
        if (SzerokoscLiniiRozmowy(wynik) > kMaksLiniaRozmowy)
            Blad(plik + ": \"" + utf8 + "\" is too wide for the dialogue box (at most " +
                 std::to_string(kMaksLiniaRozmowy) + " characters, # counting 8 and @ 15)");
        return wynik;
    }

    void Plik(const std::string& nazwa, const std::vector<std::string>& utf8, const std::string& zadanie,
              const std::string& cel) {
        std::vector<std::string> linie;
        for (std::string s : utf8) {
            // Names are filled in before the conversion so that the glyph and width checks see the
            // final text. A line that consists only of a placeholder with an empty value becomes
            // empty and is dropped.
            Zamien(s, "{ZADANIE}", zadanie);
            Zamien(s, "{CEL}", cel);
            if (s.empty()) continue;
            linie.push_back(Linia(s, nazwa));
        }
        // Dropped empty lines do not count towards the limit.
        if (linie.size() > kMaksLiniiRozmowy)
            Blad(nazwa + ": more than " + std::to_string(kMaksLiniiRozmowy) + " lines");
        wynik_.Pliki[nazwa] = std::move(linie);
    }

    // Writes the name file; false when the name cannot be shown (and says why).
    bool Imie(const TPostacSwiata& p, const std::string& utf8) {
        const std::string nazwa = Podstawa(p.Pole) + ".tpp";
        // Comparing the error count before and after catches failures from Linia as well as from
        // the check below.
        const std::size_t bledy = wynik_.Bledy.size();
        const std::string imie = Linia(utf8, nazwa);
        // The length is taken after the conversion, where each letter is one byte; in UTF-8 a
        // Polish letter such as Ż would count as two.
        if (imie.empty() || imie.size() > kMaksImieRozmowcy || imie.find_first_of("#@") != std::string::npos)
            Blad(nazwa + ": the name \"" + utf8 + "\" needs 1..15 characters and no placeholder");
        wynik_.Pliki[nazwa] = {imie};
        return wynik_.Bledy.size() == bledy;
    }

    void PostacZadania(const TPostacSwiata& p) {
        const auto zt = zadania_.find(p.Zadanie);
        // A person whose quest is not in the content gets no files, and no error is recorded.
        if (zt == zadania_.end()) return;
        const TZadanieTresc& z = *zt->second;
        int cel = 0;
        std::string rola = p.Rola;
        // The boss speaks as goal 1. A role such as "cel 2" is read from its fifth character on,
        // giving 2, and both are then reduced to the plain role "cel".
        if (rola == "boss") cel = 1;
        if (rola.rfind("cel ", 0) == 0) cel = std::atoi(rola.c_str() + 4);
        if (cel != 0) rola = "cel";
        std::string nazwaCelu;
        if (cel >= 1 && static_cast<std::size_t>(cel) <= z.Cele.size())
            nazwaCelu = z.Cele[static_cast<std::size_t>(cel - 1)].Nazwa;

        const json* autor = Autorskie(p.Zadanie, rola, cel);
        // For the general texts being a monster outranks the role, while the authored block is
        // still chosen by role alone.
        const json* ogolne = Ogolne(p.Potwor                  ? "potwor"
                                    : rola == "zleceniodawca" ? "zleceniodawca"
                                    : rola == "cel"           ? "cel"
                                                              : "nalezy");
        const std::string base = Podstawa(p.Pole);
        // The source is chosen for each state separately: a block that has only q1 uses its own
        // words there and the general ones in the other states. A state found in neither gets no
        // file.
        for (int stan = 0; stan < kStany; ++stan) {
            auto linie = Linie(autor, stan);
            if (!linie) linie = Linie(ogolne, stan);
            if (!linie) continue;
            Plik(base + "q" + std::to_string(stan) + ".tpp", *linie, z.Nazwa, nazwaCelu);
        }
        if (autor && autor->contains("imie") && (*autor)["imie"].is_string()) {
            const std::string imie = (*autor)["imie"].get<std::string>();
            // A name that cannot be shown has already been reported, so the class check is
            // skipped.
            if (!Imie(p, imie)) return;
            // A person's class shows in the portrait and among the townsfolk; the name they go by
            // must describe the same person.
            const std::string klasa = NazwaKlasy(p.Klasa);
            if (!p.Potwor && !klasa.empty() && !ImiePasujeDoKlasy(imie, klasa))
                Blad(base + ".tpp: the name \"" + imie + "\" shares no word with the class " +
                     std::to_string(p.Klasa) + " (" + klasa + ") of the person");
        } else if (!nazwaCelu.empty() && Utf8ToCp1250(nazwaCelu).size() <= kMaksImieRozmowcy) {
            // Without an authored name, a goal goes by its name in the content. One longer than 15
            // characters gets no name file and raises no error, unlike an authored name.
            Imie(p, nazwaCelu);
        }
    }

    std::string NazwaKlasy(int nr) const {
        for (const TKlasaTresc& k : tresc_.Klasy)
            if (k.Nr == nr) return k.Nazwa;
        return {};
    }

    // Townsfolk have no quest: they always say their state-0 words, one of their class's sets
    // (or the common ones), picked by where they live.
    void Mieszkaniec(const TPostacSwiata& p) {
        const json* zestawy = nullptr;
        if (teksty_.contains("mieszkancy")) {
            const json& m = teksty_["mieszkancy"];
            const std::string klasa = std::to_string(p.Klasa);
            if (m.contains(klasa)) zestawy = &m[klasa];
        }
        // A class with no list, or an empty one, falls back to the common sets; with no usable
        // common sets the person gets no file.
        if (zestawy == nullptr || !zestawy->is_array() || zestawy->empty()) {
            if (!teksty_.contains("mieszkancy_ogolne")) return;
            zestawy = &teksty_["mieszkancy_ogolne"];
        }
        if (!zestawy->is_array() || zestawy->empty()) return;
        // The choice depends only on the home cell, so repeated runs with the same sets give the
        // same words. Row 51, column 72 gives 357 + 936 = 1293, and with 5 sets that is set 3. The
        // check above keeps the divisor from being zero.
        const std::size_t k = static_cast<std::size_t>(p.Pole.R * 7 + p.Pole.C * 13) % zestawy->size();
        std::vector<std::string> linie;
        for (const json& s : (*zestawy)[k])
            if (s.is_string()) linie.push_back(s.get<std::string>());
        Plik(Podstawa(p.Pole) + "q0.tpp", linie, "", "");
    }

    const TSwiat& swiat_;
    const TTrescSwiata& tresc_;
    const json& teksty_;
    TRozmowySwiata& wynik_;
    // Both maps hold plain pointers into the content and the parsed JSON, which must stay alive
    // and unchanged while the writer works.
    std::map<int, const TZadanieTresc*> zadania_;
    std::map<int, const json*> autorskie_;
};

} // namespace

namespace {
// Splits on spaces only; repeated spaces give no empty words, which would otherwise match each
// other in the comparison below.
std::vector<std::string> Slowa(const std::string& s) {
    std::vector<std::string> slowa;
    std::size_t p = 0;
    while (p < s.size()) {
        const std::size_t k = std::min(s.find(' ', p), s.size());
        if (k > p) slowa.push_back(s.substr(p, k - p));
        p = k + 1;
    }
    return slowa;
}
} // namespace

// Words are compared byte for byte, so case matters. An empty name or class never matches, which
// is why the caller leaves out people whose class has no name.
bool ImiePasujeDoKlasy(const std::string& imie, const std::string& klasa) {
    const std::vector<std::string> slowaKlasy = Slowa(klasa);
    for (const std::string& s : Slowa(imie))
        if (std::find(slowaKlasy.begin(), slowaKlasy.end(), s) != slowaKlasy.end()) return true;
    return false;
}

std::size_t SzerokoscLiniiRozmowy(const std::string& linia) {
    std::size_t n = 0;
    // "Witaj, @" counts 7 + 15 = 22.
    for (const char z : linia)
        n += z == '#' ? kDlugoscKlasy : z == '@' ? kDlugoscImienia : 1;
    return n;
}

TRozmowySwiata TworzRozmowy(const TSwiat& swiat, const TTrescSwiata& tresc, const std::string& tekstyJson) {
    TRozmowySwiata wynik;
    // With exceptions turned off, malformed text comes back as a discarded value, tested on the
    // next line.
    const json teksty = json::parse(tekstyJson, nullptr, false);
    if (teksty.is_discarded() || !teksty.is_object()) {
        wynik.Bledy.push_back("rozmowy.json: not a JSON object");
        return wynik;
    }
    TPisarz(swiat, tresc, teksty, wynik).Pisz();
    return wynik;
}

bool ZapiszRozmowy(const TSwiat& swiat, const TTrescSwiata& tresc, const std::string& contentDir,
                   const std::string& gameDir) {
    const std::string zrodlo = contentDir + "/texts/rozmowy.json";
    const auto bajty = ReadFileBytes(zrodlo);
    if (!bajty) {
        std::fprintf(stderr, "forge world: cannot read %s\n", zrodlo.c_str());
        return false;
    }
    const TRozmowySwiata r = TworzRozmowy(swiat, tresc, std::string(bajty->begin(), bajty->end()));
    for (const std::string& b : r.Bledy)
        std::fprintf(stderr, "forge world: error: %s\n", b.c_str());
    // One error anywhere holds back all the files, so the folder never receives part of a faulty
    // set.
    if (!r.Bledy.empty()) return false;
    std::filesystem::create_directories(gameDir + "/Txt");
    for (const auto& [nazwa, linie] : r.Pliki) {
        std::string tekst;
        for (const std::string& l : linie)
            tekst += l + "\r\n";
        // The bytes are built exactly as they go to disk, with a line end after the last line too,
        // so they can be compared with the old file directly.
        const std::vector<std::uint8_t> dane(tekst.begin(), tekst.end());
        const std::string sciezka = gameDir + "/Txt/" + nazwa;
        // Unchanged files are left alone so that nothing that uses them is rebuilt.
        if (const auto stare = ReadFileBytes(sciezka); stare && *stare == dane) continue;
        // The first failed write ends the run; files written before it stay in place.
        if (!WriteFileAtomically(sciezka, dane)) {
            std::fprintf(stderr, "forge world: cannot write %s\n", sciezka.c_str());
            return false;
        }
    }
    std::printf("forge world: %zu conversation and name files\n", r.Pliki.size());
    return true;
}

} // namespace swiat
