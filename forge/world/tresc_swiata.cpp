/*
 * Turns a folder of .json world sources into one TTrescSwiata, checking kind and range as values
 * are read. WczytajTresc picks and sorts the files, then CzytajPlik parses them one by one and
 * adds their contents to the same result. The other Czytaj functions follow the nesting of the
 * JSON: they take a piece of the document plus a path string that grows on the way down, so
 * TCzytnik can name the exact field when it throws. The first error ends the whole load, so a
 * caller gets a complete result or an exception. Links between entries, such as quest numbers and
 * island ids, are stored as read and not looked up here.
 */
#include "forge/world/tresc_swiata.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace swiat {

namespace {

using nlohmann::json;

// Every error names the file and the path of the field inside it.
class TCzytnik {
  public:
    explicit TCzytnik(std::string plik) : plik_(std::move(plik)) {}

    // Being noreturn matters to the callers: they use the value straight after a failed check
    // would have called this, with no else branch or dummy return.
    [[noreturn]] void Blad(const std::string& sciezka, const std::string& co) const {
        throw std::runtime_error(plik_ + ": " + sciezka + ": " + co);
    }

    // The result is a reference into j, so it is valid only while the parsed document lives. On a
    // missing key the path names the parent and the message names the key, since the field itself
    // has no place in the file.
    const json& Pole(const json& j, const std::string& sciezka, const char* klucz) const {
        if (!j.is_object()) Blad(sciezka, "expected an object");
        auto it = j.find(klucz);
        if (it == j.end()) Blad(sciezka, std::string("missing \"") + klucz + "\"");
        return *it;
    }

    int Liczba(const json& j, const std::string& sciezka, int od, int do_) const {
        // A number written as 5.0 is a float to the parser and is refused here, even though its
        // value is whole.
        if (!j.is_number_integer()) Blad(sciezka, "expected a whole number");
        // The range is tested in long long before narrowing. Cast to int first, 4294967297 would
        // typically become 1 and slip through a 1..255 check.
        const auto v = j.get<long long>();
        if (v < od || v > do_)
            Blad(sciezka, "value " + std::to_string(v) + " outside " + std::to_string(od) + ".." +
                              std::to_string(do_));
        return static_cast<int>(v);
    }
    // Looks the key up in j, then checks it under the longer path: sciezka "wyspy[2]" with klucz
    // "kraina" reports errors at "wyspy[2].kraina".
    int Liczba(const json& j, const std::string& sciezka, const char* klucz, int od, int do_) const {
        return Liczba(Pole(j, sciezka, klucz), sciezka + "." + klucz, od, do_);
    }
    // The default is returned without a range check, so callers can pass 0 with a range of 1..255
    // and have 0 mean "not given". A key that is present must pass the check, so an explicit 0 or
    // null is then an error and not a way to ask for the default.
    int LiczbaLub(const json& j, const std::string& sciezka, const char* klucz, int od, int do_,
                  int domyslna) const {
        if (!j.contains(klucz)) return domyslna;
        return Liczba(j, sciezka, klucz, od, do_);
    }
    double Ulamek(const json& j, const std::string& sciezka, const char* klucz, double domyslna) const {
        if (!j.contains(klucz)) return domyslna;
        // Indexing a const json with a missing key is undefined behaviour, so the contains test
        // above has to stay in front of this line.
        const json& v = j[klucz];
        // Whole numbers are accepted as well, so 1 and 1.0 both work here.
        if (!v.is_number()) Blad(sciezka + "." + klucz, "expected a number");
        return v.get<double>();
    }
    bool Flaga(const json& j, const std::string& sciezka, const char* klucz) const {
        if (!j.contains(klucz)) return false;
        if (!j[klucz].is_boolean()) Blad(sciezka + "." + klucz, "expected true or false");
        return j[klucz].get<bool>();
    }
    std::string Tekst(const json& j, const std::string& sciezka, const char* klucz) const {
        const json& v = Pole(j, sciezka, klucz);
        if (!v.is_string()) Blad(sciezka + "." + klucz, "expected a text");
        return v.get<std::string>();
    }
    // An absent key gives an empty string, the same result as a text that is present but empty.
    std::string TekstLub(const json& j, const std::string& sciezka, const char* klucz) const {
        if (!j.contains(klucz)) return {};
        return Tekst(j, sciezka, klucz);
    }
    const json& Lista(const json& j, const std::string& sciezka, const char* klucz) const {
        const json& v = Pole(j, sciezka, klucz);
        if (!v.is_array()) Blad(sciezka + "." + klucz, "expected a list");
        return v;
    }
    // A cell: [row, column] on the surface or [row, column, map].
    TPole Komorka(const json& j, const std::string& sciezka) const {
        // The size is settled before any element is indexed. With two elements p.Mapa keeps the
        // default of TPole.
        if (!j.is_array() || (j.size() != 2 && j.size() != 3))
            Blad(sciezka, "expected [row, column] or [row, column, map]");
        TPole p;
        p.R = Liczba(j[0], sciezka + "[0]", 0, 255);
        p.C = Liczba(j[1], sciezka + "[1]", 0, 255);
        if (j.size() == 3) p.Mapa = Liczba(j[2], sciezka + "[2]", 0, 1);
        return p;
    }
    TPole Komorka(const json& j, const std::string& sciezka, const char* klucz) const {
        return Komorka(Pole(j, sciezka, klucz), sciezka + "." + klucz);
    }
    // Corners are inclusive of 1 and 254, one cell inside the 0..255 that Komorka allows on every
    // side.
    TProstokat Prostokat(const json& j, const std::string& sciezka) const {
        if (!j.is_array() || j.size() != 4) Blad(sciezka, "expected [row0, column0, row1, column1]");
        TProstokat p;
        p.R0 = Liczba(j[0], sciezka + "[0]", 1, 254);
        p.C0 = Liczba(j[1], sciezka + "[1]", 1, 254);
        // The first corner is the lower bound for the second, so the corners come out ordered and
        // a single-cell rectangle is valid. For [10, 20, 5, 30] the error is "value 5 outside
        // 10..254" at element [2].
        p.R1 = Liczba(j[2], sciezka + "[2]", p.R0, 254);
        p.C1 = Liczba(j[3], sciezka + "[3]", p.C0, 254);
        return p;
    }
    // [[value, weight], ...]
    std::vector<std::pair<int, int>> Wagi(const json& j, const std::string& sciezka, int od, int do_) const {
        // An empty list passes and gives an empty result. Repeated values are kept as separate
        // pairs, not merged.
        if (!j.is_array()) Blad(sciezka, "expected a list of [value, weight]");
        std::vector<std::pair<int, int>> w;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string s = sciezka + "[" + std::to_string(i) + "]";
            if (!j[i].is_array() || j[i].size() != 2) Blad(s, "expected [value, weight]");
            // od and do_ limit only the value; the weight has its own range starting at 1, so no
            // listed entry can carry a zero weight.
            w.emplace_back(Liczba(j[i][0], s + "[0]", od, do_), Liczba(j[i][1], s + "[1]", 1, 1000));
        }
        return w;
    }

  private:
    std::string plik_;
};

// Builds one bit mask per slot from two lists of slot numbers. With "zwykly": [0, 3] and
// "specjalny": [3], slot 0 gets 1, slot 3 gets 1 | 2 = 3 and the other eight stay 0.
std::array<std::uint8_t, 10> Sloty(const TCzytnik& cz, const json& j, const std::string& s) {
    std::array<std::uint8_t, 10> w{};
    // Callers pass null when the key is absent, which leaves every slot at 0.
    if (j.is_null()) return w;
    const auto dodaj = [&](const char* klucz, std::uint8_t bit) {
        if (!j.contains(klucz)) return;
        const json& l = cz.Lista(j, s, klucz);
        for (std::size_t i = 0; i < l.size(); ++i) {
            const int slot = cz.Liczba(l[i], s + "." + klucz + "[" + std::to_string(i) + "]", 0, 9);
            // Or-ing keeps the bit set by the other list and makes a slot repeated within one list
            // harmless. The cast is there because | on two bytes yields an int.
            w[static_cast<std::size_t>(slot)] =
                static_cast<std::uint8_t>(w[static_cast<std::size_t>(slot)] | bit);
        }
    };
    dodaj("zwykly", 1);
    dodaj("specjalny", 2);
    return w;
}

TKlasaTresc CzytajKlase(const TCzytnik& cz, const json& j, const std::string& s) {
    TKlasaTresc k;
    k.Nr = cz.Liczba(j, s, "nr", 1, 255);
    k.Nazwa = cz.Tekst(j, s, "nazwa");
    k.Atak = cz.Liczba(j, s, "atak", 0, 255);
    k.Obrona = cz.Liczba(j, s, "obrona", 0, 255);
    k.Kondycja = cz.Liczba(j, s, "kondycja", 0, 255);
    k.Umysl = cz.Liczba(j, s, "umysl", 0, 255);
    k.Zloto = cz.LiczbaLub(j, s, "zloto", 0, 255, 0);
    k.Efekt = cz.LiczbaLub(j, s, "efekt", 0, 255, 0);
    // The value call gives null for an absent key, which Sloty accepts. It would throw the
    // library's own exception on something that is not an object, but the required fields read
    // above have already shown that j is one.
    k.Czary = Sloty(cz, j.value("czary", json()), s + ".czary");
    k.Przedmioty = Sloty(cz, j.value("przedmioty", json()), s + ".przedmioty");
    return k;
}

// Takes the object that may hold a "zamek", not the lock itself, so buildings, crypt entrances and
// portals can all pass their own j. Without the key the default TZamek is returned.
TZamek CzytajZamek(const TCzytnik& cz, const json& j, const std::string& s) {
    TZamek z;
    if (!j.contains("zamek")) return z;
    const json& zj = j["zamek"];
    const std::string ss = s + ".zamek";
    const std::string rodzaj = cz.Tekst(zj, ss, "rodzaj");
    // The quest number is required for all three kinds, so it is read before the kind is examined.
    z.Zadanie = cz.Liczba(zj, ss, "zadanie", 1, 255);
    if (rodzaj == "wykonane") {
        z.Rodzaj = TRodzajZamka::Wykonane;
    } else if (rodzaj == "przyjete") {
        z.Rodzaj = TRodzajZamka::Przyjete;
    } else if (rodzaj == "cele") {
        z.Rodzaj = TRodzajZamka::Cele;
        // Only this kind needs a count. Its 1..4 matches the limit of four goals that
        // CzytajZadanie puts on a quest.
        z.Cele = cz.Liczba(zj, ss, "ile", 1, 4);
    } else {
        cz.Blad(ss + ".rodzaj", "expected \"wykonane\", \"przyjete\" or \"cele\"");
    }
    return z;
}

TPopulacja CzytajPopulacje(const TCzytnik& cz, const json& j, const std::string& s) {
    TPopulacja p;
    p.Liczba = cz.Liczba(j, s, "liczba", 0, 1049);
    const json& poz = cz.Lista(j, s, "poziomy");
    if (poz.size() != 2) cz.Blad(s + ".poziomy", "expected [lowest, highest]");
    p.PoziomOd = cz.Liczba(poz[0], s + ".poziomy[0]", 0, 100);
    // Using PoziomOd as the lower bound keeps the pair ordered: [30, 20] fails with "value 20
    // outside 30..100", while [20, 20] means a single level.
    p.PoziomDo = cz.Liczba(poz[1], s + ".poziomy[1]", p.PoziomOd, 100);
    p.Klasy = cz.Wagi(cz.Lista(j, s, "klasy"), s + ".klasy", 1, 255);
    p.ProcentSpecjalnych = cz.LiczbaLub(j, s, "specjalne", 0, 100, 0);
    p.ProcentPakietow = cz.LiczbaLub(j, s, "pakiety", 0, 100, 0);
    p.Spokoj = cz.LiczbaLub(j, s, "spokoj", 0, 255, 0);
    return p;
}

TSkarby CzytajSkarby(const TCzytnik& cz, const json& j, const std::string& s) {
    TSkarby w;
    // A missing "skarby" reaches this point as null and means the default TSkarby. Once the object
    // is present, both of its fields are required.
    if (j.is_null()) return w;
    w.Liczba = cz.Liczba(j, s, "liczba", 0, 1051);
    w.Selektory = cz.Wagi(cz.Lista(j, s, "rodzaje"), s + ".rodzaje", 0, 255);
    return w;
}

std::vector<TLinia> CzytajLinie(const TCzytnik& cz, const json& j, const std::string& s) {
    std::vector<TLinia> w;
    if (!j.contains("linie")) return w;
    const json& l = cz.Lista(j, s, "linie");
    for (std::size_t i = 0; i < l.size(); ++i) {
        const std::string ss = s + ".linie[" + std::to_string(i) + "]";
        TLinia li;
        li.Od = cz.Komorka(l[i], ss, "od");
        li.Do = cz.Komorka(l[i], ss, "do");
        // A line lies on one map, the one of its start. From [10, 10, 1] to [10, 20] the end also
        // gets map 1, and a different map written for the end is overwritten.
        li.Do.Mapa = li.Od.Mapa;
        li.Obiekt = cz.Liczba(l[i], ss, "obiekt", 1, 255);
        if (l[i].contains("przerwy")) {
            const json& p = cz.Lista(l[i], ss, "przerwy");
            for (std::size_t k = 0; k < p.size(); ++k) {
                TPole pole = cz.Komorka(p[k], ss + ".przerwy[" + std::to_string(k) + "]");
                // Gaps follow the start's map too, so they can be written as plain [row, column]
                // even for a line on map 1.
                pole.Mapa = li.Od.Mapa;
                li.Przerwy.push_back(pole);
            }
        }
        w.push_back(li);
    }
    return w;
}

TMiasto CzytajMiasto(const TCzytnik& cz, const json& j, const std::string& s) {
    TMiasto m;
    m.Nazwa = cz.Tekst(j, s, "nazwa");
    m.Plac = cz.Prostokat(cz.Pole(j, s, "plac"), s + ".plac");
    const json& b = cz.Lista(j, s, "budynki");
    for (std::size_t i = 0; i < b.size(); ++i) {
        const std::string ss = s + ".budynki[" + std::to_string(i) + "]";
        TBudynek bu;
        bu.Rodzaj = cz.Liczba(b[i], ss, "rodzaj", 1, 6);
        bu.Wariant = cz.Liczba(b[i], ss, "wariant", 0, 255);
        bu.Zamek = CzytajZamek(cz, b[i], ss);
        m.Budynki.push_back(bu);
    }
    // Optional, whereas "budynki" and "przystan" must be present; the building list itself may be
    // empty.
    m.DomyOzdobne = cz.LiczbaLub(j, s, "domy", 0, 40, 0);
    const json& p = cz.Pole(j, s, "przystan");
    m.Przystan = cz.Komorka(p, s + ".przystan", "pole");
    const std::string kier = cz.Tekst(p, s + ".przystan", "kierunek");
    static const char* const kKierunki[] = {"N", "E", "S", "W"};
    const auto it = std::find(std::begin(kKierunki), std::end(kKierunki), kier);
    if (it == std::end(kKierunki)) cz.Blad(s + ".przystan.kierunek", "expected N, E, S or W");
    // The direction is stored as its index in kKierunki, so N, E, S, W become 0, 1, 2, 3.
    // Reordering the table would change the stored values without any error.
    m.KierunekMola = static_cast<int>(it - std::begin(kKierunki));
    m.Transporter = cz.Liczba(p, s + ".przystan", "transporter", 1, 255);
    if (j.contains("ludzie")) {
        const json& l = cz.Lista(j, s, "ludzie");
        for (std::size_t i = 0; i < l.size(); ++i) {
            const std::string ss = s + ".ludzie[" + std::to_string(i) + "]";
            TMieszkancy mi;
            mi.Klasa = cz.Liczba(l[i], ss, "klasa", 1, 255);
            mi.Ile = cz.Liczba(l[i], ss, "ile", 1, 50);
            mi.Wedruja = cz.Flaga(l[i], ss, "wedruja");
            mi.Specjalni = cz.Flaga(l[i], ss, "specjalni");
            m.Ludzie.push_back(mi);
        }
    }
    return m;
}

TWyspa CzytajWyspe(const TCzytnik& cz, const json& j, const std::string& s) {
    TWyspa w;
    w.Id = cz.Tekst(j, s, "id");
    w.Kraina = cz.Liczba(j, s, "kraina", 27, 32);
    const json& sr = cz.Lista(j, s, "srodek");
    const json& pr = cz.Lista(j, s, "promien");
    // Both sizes are checked together before indexing, so the error points at the island and names
    // both fields.
    if (sr.size() != 2 || pr.size() != 2) cz.Blad(s, "srodek and promien are [row, column]");
    w.SrodekR = cz.Liczba(sr[0], s + ".srodek[0]", 4, 251);
    w.SrodekC = cz.Liczba(sr[1], s + ".srodek[1]", 4, 251);
    w.PromienR = cz.Liczba(pr[0], s + ".promien[0]", 4, 120);
    w.PromienC = cz.Liczba(pr[1], s + ".promien[1]", 4, 120);
    w.Szum = cz.Ulamek(j, s, "szum", 0.2);
    if (j.contains("placy")) {
        const json& pl = cz.Lista(j, s, "placy");
        for (std::size_t i = 0; i < pl.size(); ++i) {
            const std::string ss = s + ".placy[" + std::to_string(i) + "]";
            if (!pl[i].is_array() || pl[i].size() != 4)
                cz.Blad(ss, "expected [row, column, radius rows, radius columns]");
            // Order is row, column, radius rows, radius columns. The source must give whole
            // numbers of at least 1, so neither radius can be zero; they are only stored as
            // double.
            std::array<double, 4> e{};
            for (std::size_t k = 0; k < 4; ++k)
                e[k] = cz.Liczba(pl[i][k], ss + "[" + std::to_string(k) + "]", 1, 255);
            w.Placy.push_back(e);
        }
    }
    w.Jeziora = cz.LiczbaLub(j, s, "jeziora", 0, 100, 0);
    w.Miasto = CzytajMiasto(cz, cz.Pole(j, s, "miasto"), s + ".miasto");
    w.Potwory = CzytajPopulacje(cz, cz.Pole(j, s, "potwory"), s + ".potwory");
    if (j.contains("legowiska")) {
        const json& l = cz.Lista(j, s, "legowiska");
        for (std::size_t i = 0; i < l.size(); ++i) {
            const std::string ss = s + ".legowiska[" + std::to_string(i) + "]";
            TLegowisko le;
            le.Srodek = cz.Komorka(l[i], ss, "srodek");
            le.Promien = cz.LiczbaLub(l[i], ss, "promien", 1, 30, 4);
            le.Klasa = cz.Liczba(l[i], ss, "klasa", 1, 255);
            le.Liczba = cz.Liczba(l[i], ss, "liczba", 1, 100);
            const json& poz = cz.Lista(l[i], ss, "poziomy");
            if (poz.size() != 2) cz.Blad(ss + ".poziomy", "expected [lowest, highest]");
            le.PoziomOd = cz.Liczba(poz[0], ss + ".poziomy[0]", 0, 100);
            // Same ordering rule as in CzytajPopulacje: the highest level may equal the lowest but
            // not be below it.
            le.PoziomDo = cz.Liczba(poz[1], ss + ".poziomy[1]", le.PoziomOd, 100);
            le.ProcentSpecjalnych = cz.LiczbaLub(l[i], ss, "specjalne", 0, 100, 0);
            w.Legowiska.push_back(le);
        }
    }
    w.Skarby = CzytajSkarby(cz, j.value("skarby", json()), s + ".skarby");
    // Passes the island itself, because CzytajLinie looks for "linie" in it and returns an empty
    // list when there is none.
    w.Linie = CzytajLinie(cz, j, s);
    if (j.contains("znaczniki")) {
        const json& l = cz.Lista(j, s, "znaczniki");
        for (std::size_t i = 0; i < l.size(); ++i)
            w.Znaczniki.push_back(cz.Komorka(l[i], s + ".znaczniki[" + std::to_string(i) + "]"));
    }
    return w;
}

TKrypta CzytajKrypte(const TCzytnik& cz, const json& j, const std::string& s) {
    TKrypta k;
    k.Id = cz.Tekst(j, s, "id");
    // The island is kept as its id text. It may be defined in a file that is read later, so it
    // cannot be resolved at this point.
    k.Wyspa = cz.Tekst(j, s, "wyspa");
    const json& we = cz.Lista(j, s, "wejscia");
    for (std::size_t i = 0; i < we.size(); ++i) {
        const std::string ss = s + ".wejscia[" + std::to_string(i) + "]";
        TWejscieKrypty w;
        w.Pole = cz.Komorka(we[i], ss, "pole");
        // Entrances are put on map 0 whatever third number the source gives.
        w.Pole.Mapa = 0;
        w.Zamek = CzytajZamek(cz, we[i], ss);
        k.Wejscia.push_back(w);
    }
    const json& sa = cz.Lista(j, s, "sale");
    for (std::size_t i = 0; i < sa.size(); ++i)
        k.Sale.push_back(cz.Prostokat(sa[i], s + ".sale[" + std::to_string(i) + "]"));
    // Lista accepts empty lists, so this separate test is what guarantees at least one entrance
    // and one hall.
    if (k.Wejscia.empty() || k.Sale.empty()) cz.Blad(s, "a crypt needs an entrance and a hall");
    k.Potwory = CzytajPopulacje(cz, cz.Pole(j, s, "potwory"), s + ".potwory");
    k.Skarby = CzytajSkarby(cz, j.value("skarby", json()), s + ".skarby");
    k.Linie = CzytajLinie(cz, j, s);
    return k;
}

TPortal CzytajPortal(const TCzytnik& cz, const json& j, const std::string& s) {
    TPortal p;
    p.Transporter = cz.Liczba(j, s, "transporter", 1, 255);
    p.Kraina = cz.LiczbaLub(j, s, "kraina", 0, 32, 0);
    // The allowed values have a hole that one range cannot express: 0, or 27 to 32. A value such
    // as 5 passes the 0..32 check above and is stopped here.
    if (p.Kraina != 0 && p.Kraina < 27)
        cz.Blad(s + ".kraina", "expected 27..32, or 0 for the ground's region");
    p.Wejscie = cz.Komorka(j, s, "wejscie");
    if (j.contains("wyjscia")) {
        const json& w = cz.Lista(j, s, "wyjscia");
        for (std::size_t i = 0; i < w.size(); ++i)
            p.Wyjscia.push_back(cz.Komorka(w[i], s + ".wyjscia[" + std::to_string(i) + "]"));
    }
    // The lock is an optional key of the portal object, hence j and s are passed unchanged.
    p.Zamek = CzytajZamek(cz, j, s);
    return p;
}

// Reads the optional "wymaga" block of a figure. Zadanie, Poziom and Przyjete end up as 0 when not
// given inside it; for the two quest numbers an explicit 0 is refused, so 0 there can only mean
// absent.
TWymagania CzytajWymagania(const TCzytnik& cz, const json& j, const std::string& s) {
    TWymagania w;
    if (!j.contains("wymaga")) return w;
    const json& wj = j["wymaga"];
    const std::string ss = s + ".wymaga";
    w.Zadanie = cz.LiczbaLub(wj, ss, "zadanie", 1, 255, 0);
    w.Poziom = cz.LiczbaLub(wj, ss, "poziom", 0, 100, 0);
    if (w.Poziom % 5 != 0) cz.Blad(ss + ".poziom", "a level requirement is a multiple of 5");
    w.Przyjete = cz.LiczbaLub(wj, ss, "przyjete", 1, 255, 0);
    if (wj.contains("cele")) {
        const json& c = wj["cele"];
        // Unlike the other requirements, this one is a pair: once "cele" is present, both the
        // quest number and the goal count must be given.
        w.CeleZadanie = cz.Liczba(c, ss + ".cele", "zadanie", 1, 255);
        w.Cele = cz.Liczba(c, ss + ".cele", "ile", 1, 4);
    }
    return w;
}

TPostacZadania CzytajPostac(const TCzytnik& cz, const json& j, const std::string& s) {
    TPostacZadania p;
    p.Klasa = cz.Liczba(j, s, "klasa", 1, 255);
    p.Pole = cz.Komorka(j, s, "pole");
    p.Potwor = cz.Flaga(j, s, "potwor");
    p.Poziom = cz.LiczbaLub(j, s, "poziom", 0, 100, 0);
    // Applies whether or not "potwor" is set. 0, 4 and 100 pass, 30 does not; the default 0 passes
    // as well.
    if (p.Poziom % 4 != 0) cz.Blad(s + ".poziom", "monster levels go in steps of 4");
    p.Specjalny = cz.Flaga(j, s, "specjalny");
    p.Wedruje = cz.Flaga(j, s, "wedruje");
    p.Kierunek = cz.LiczbaLub(j, s, "kierunek", 0, 7, 0);
    p.Pakiet = cz.LiczbaLub(j, s, "pakiet", 0, 255, 0);
    p.Ukryty = cz.Flaga(j, s, "ukryty");
    p.Znacznik = cz.Flaga(j, s, "znacznik");
    p.Wymagania = CzytajWymagania(cz, j, s);
    return p;
}

TZadanieTresc CzytajZadanie(const TCzytnik& cz, const json& j, const std::string& s) {
    TZadanieTresc z;
    z.Nr = cz.Liczba(j, s, "nr", 1, 255);
    z.Nazwa = cz.Tekst(j, s, "nazwa");
    z.Glowne = cz.Flaga(j, s, "glowne");
    if (j.contains("zleceniodawca"))
        z.Zleceniodawca = CzytajPostac(cz, j["zleceniodawca"], s + ".zleceniodawca");
    if (j.contains("cele")) {
        const json& c = cz.Lista(j, s, "cele");
        // This cap is checked before the goals are read, and the "ile" limits of 1..4 in
        // CzytajZamek and CzytajWymagania rely on the same number.
        if (c.size() > 4) cz.Blad(s + ".cele", "a quest has at most four goals");
        for (std::size_t i = 0; i < c.size(); ++i) {
            const std::string ss = s + ".cele[" + std::to_string(i) + "]";
            TCelZadania cel;
            const std::string rodzaj = cz.Tekst(c[i], ss, "rodzaj");
            cel.Nazwa = cz.TekstLub(c[i], ss, "nazwa");
            // Goals fall into two families with different fields. These three concern one figure
            // or treasure; the kill-count kinds further down take a class, a count and an anchor
            // cell instead.
            if (rodzaj == "rozmowa" || rodzaj == "zdobycie" || rodzaj == "pokonanie") {
                cel.Rodzaj = rodzaj == "rozmowa"    ? TRodzajCelu::Rozmowa
                             : rodzaj == "zdobycie" ? TRodzajCelu::Zdobycie
                                                    : TRodzajCelu::Pokonanie;
                cel.Wrogi = cz.Flaga(c[i], ss, "wrogi");
                // "postac" is tried first, so when both keys are given the treasure is ignored. A
                // treasure is accepted only for "zdobycie"; a talk or defeat goal without a figure
                // ends in the error below.
                if (c[i].contains("postac")) {
                    cel.Postac = CzytajPostac(cz, c[i]["postac"], ss + ".postac");
                } else if (c[i].contains("skarb") && cel.Rodzaj == TRodzajCelu::Zdobycie) {
                    const json& sk = c[i]["skarb"];
                    cel.Skarb = cz.Komorka(sk, ss + ".skarb", "pole");
                    cel.Przedmiot = cz.LiczbaLub(sk, ss + ".skarb", "przedmiot", 14, 26, 14);
                    // A single value inside 14..26 is excluded, so it needs its own test after the
                    // range check.
                    if (cel.Przedmiot == 20)
                        cz.Blad(ss + ".skarb.przedmiot", "20 is a repair that may not appear");
                    cel.SkarbUkryty = cz.Flaga(sk, ss + ".skarb", "ukryty");
                } else {
                    cz.Blad(ss, "a goal needs \"postac\" (or \"skarb\" to obtain)");
                }
                // Checked after the figure has been read, so an error inside the figure is
                // reported before this conflict.
                if (cel.Wrogi && cel.Rodzaj == TRodzajCelu::Rozmowa)
                    cz.Blad(ss + ".wrogi", "a talk goal cannot be hostile");
            } else if (rodzaj == "zabicia" || rodzaj == "zabicia_specjalnych") {
                cel.Rodzaj = rodzaj == "zabicia" ? TRodzajCelu::Zabicia : TRodzajCelu::ZabiciaSpecjalnych;
                cel.KlasaZabic = cz.Liczba(c[i], ss, "klasa", 1, 255);
                cel.Ile = cz.Liczba(c[i], ss, "ile", 1, 255);
                cel.Kotwica = cz.Komorka(c[i], ss, "kotwica");
                cel.PoziomKotwicy = cz.LiczbaLub(c[i], ss, "poziom", 0, 100, 0);
                if (cel.PoziomKotwicy % 4 != 0) cz.Blad(ss + ".poziom", "monster levels go in steps of 4");
            } else {
                cz.Blad(ss + ".rodzaj", "unknown goal kind \"" + rodzaj + "\"");
            }
            // cel is not used again in this pass, so moving it avoids copying its texts and
            // figures.
            z.Cele.push_back(std::move(cel));
        }
    }
    if (j.contains("postacie")) {
        const json& p = cz.Lista(j, s, "postacie");
        for (std::size_t i = 0; i < p.size(); ++i)
            z.Dodatkowe.push_back(CzytajPostac(cz, p[i], s + ".postacie[" + std::to_string(i) + "]"));
    }
    if (j.contains("nagroda")) {
        const json& n = j["nagroda"];
        z.NagrodaDoswiadczenie = cz.LiczbaLub(n, s + ".nagroda", "doswiadczenie", 0, 100000, 0);
        z.NagrodaZloto = cz.LiczbaLub(n, s + ".nagroda", "zloto", 0, 100000, 0);
        // Both rewards are optional and 0 passes the step tests. For experience 750 is valid and
        // 800 is not, as 800 % 250 leaves 50.
        if (z.NagrodaDoswiadczenie % 250 != 0)
            cz.Blad(s + ".nagroda.doswiadczenie", "experience rewards go in steps of 250");
        if (z.NagrodaZloto % 25 != 0) cz.Blad(s + ".nagroda.zloto", "gold rewards go in steps of 25");
    }
    if (j.contains("bariery")) {
        const json& b = cz.Lista(j, s, "bariery");
        for (std::size_t i = 0; i < b.size(); ++i) {
            const std::string ss = s + ".bariery[" + std::to_string(i) + "]";
            TBariera ba;
            const std::string kiedy = cz.Tekst(b[i], ss, "otwiera");
            if (kiedy == "wykonane") {
                // The two accepted words collapse to one bool: true opens on completion, false on
                // acceptance. Anything else throws, so no barrier gets its value by default.
                ba.PoWykonaniu = true;
            } else if (kiedy == "przyjete") {
                ba.PoWykonaniu = false;
            } else {
                cz.Blad(ss + ".otwiera", "expected \"wykonane\" or \"przyjete\"");
            }
            ba.Obiekt = cz.Liczba(b[i], ss, "obiekt", 1, 255);
            const json& p = cz.Lista(b[i], ss, "pola");
            for (std::size_t k = 0; k < p.size(); ++k)
                ba.Pola.push_back(cz.Komorka(p[k], ss + ".pola[" + std::to_string(k) + "]"));
            z.Bariery.push_back(ba);
        }
    }
    return z;
}

// Adds one file to t. The lists grow from file to file, but "ziarno" and "start" are plain
// assignments, so if several files give them the last one read wins.
void CzytajPlik(const std::string& sciezka, TTrescSwiata& t) {
    std::ifstream in(sciezka, std::ios::binary);
    if (!in) throw std::runtime_error(sciezka + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    json j;
    try {
        // An empty file also ends up here as an empty string, which the parser rejects, so it is
        // reported with its file name like other syntax errors.
        j = json::parse(ss.str());
    } catch (const json::parse_error& e) {
        throw std::runtime_error(sciezka + ": " + e.what());
    }
    const TCzytnik cz(sciezka);
    // Needed before the contains tests: on a top-level list they would all be false and the file
    // would pass as one with no content.
    if (!j.is_object()) cz.Blad("(top)", "expected an object");
    if (j.contains("ziarno"))
        t.Ziarno = static_cast<std::uint64_t>(cz.Liczba(j["ziarno"], "ziarno", 0, 2147483647));
    if (j.contains("start")) {
        const json& s = j["start"];
        t.Start.Pole = cz.Komorka(s, "start", "pole");
        t.Start.Transporter = cz.Liczba(s, "start", "transporter", 1, 255);
        t.Start.Kraina = cz.Liczba(s, "start", "kraina", 27, 32);
    }
    if (j.contains("klasy")) {
        const json& l = cz.Lista(j, "(top)", "klasy");
        for (std::size_t i = 0; i < l.size(); ++i)
            t.Klasy.push_back(CzytajKlase(cz, l[i], "klasy[" + std::to_string(i) + "]"));
    }
    if (j.contains("wyspy")) {
        const json& l = cz.Lista(j, "(top)", "wyspy");
        for (std::size_t i = 0; i < l.size(); ++i)
            t.Wyspy.push_back(CzytajWyspe(cz, l[i], "wyspy[" + std::to_string(i) + "]"));
    }
    if (j.contains("krypty")) {
        const json& l = cz.Lista(j, "(top)", "krypty");
        for (std::size_t i = 0; i < l.size(); ++i)
            t.Krypty.push_back(CzytajKrypte(cz, l[i], "krypty[" + std::to_string(i) + "]"));
    }
    if (j.contains("portale")) {
        const json& l = cz.Lista(j, "(top)", "portale");
        for (std::size_t i = 0; i < l.size(); ++i)
            t.Portale.push_back(CzytajPortal(cz, l[i], "portale[" + std::to_string(i) + "]"));
    }
    if (j.contains("zadania")) {
        const json& l = cz.Lista(j, "(top)", "zadania");
        for (std::size_t i = 0; i < l.size(); ++i)
            t.Zadania.push_back(CzytajZadanie(cz, l[i], "zadania[" + std::to_string(i) + "]"));
    }
}

} // namespace

TTrescSwiata WczytajTresc(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code overload returns false for a missing path instead of throwing, so that case
    // gets this message too.
    if (!fs::is_directory(folder, ec)) throw std::runtime_error(folder + ": no such folder");
    std::vector<std::string> pliki;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") pliki.push_back(e.path().string());
    // If the folder cannot be opened, ec is set and the loop runs zero times. Testing it before
    // the empty check reports the real cause and not "no *.json world sources".
    if (ec) throw std::runtime_error(folder + ": " + ec.message());
    // The same sources in any directory order give the same world.
    std::sort(pliki.begin(), pliki.end());
    // The search does not enter subfolders and compares the extension exactly, so a folder holding
    // only "A.JSON" counts as empty.
    if (pliki.empty()) throw std::runtime_error(folder + ": no *.json world sources");
    // Filled across all files and returned only after the last one. An exception from CzytajPlik
    // discards it, partly filled lists included.
    TTrescSwiata t;
    for (const std::string& p : pliki)
        CzytajPlik(p, t);
    return t;
}

} // namespace swiat
