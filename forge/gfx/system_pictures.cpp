/*
 * Builds the Gfx picture files in one run: the shared System.oil and one combat pack per listed
 * class. The class list comes from World.map and the looks from the content directory; looks
 * reported as missing stop the run before anything is drawn. All pictures are drawn and encoded in
 * memory by two threads, and files are written only after both have finished. Review sheets, if
 * asked for, come next, and last the files on disk are read back and checked.
 */
#include "forge/gfx/system_pictures.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <thread>

#include "characters/klasa.h"
#include "engine/file_io.h"
#include "engine/png_codec.h"
#include "forge/builtin_pictures.h"
#include "forge/gfx/pack_fighters.h"
#include "forge/gfx/system_review.h"
#include "world/mapa.h"

namespace gfx {

std::string PackFileName(int klasa) {
    // The clamp keeps the number at three digits, so the name is eight characters long and fits
    // buf: 1200 gives P999.oil and -5 gives P000.oil.
    const int n = std::clamp(klasa, 0, 999);
    char buf[16];
    std::snprintf(buf, sizeof buf, "P%03d.oil", n);
    return buf;
}

std::vector<FightingClass> FightingClasses(const std::string& gameDir) {
    std::vector<FightingClass> out;
    const auto bytes = ReadFileBytes(gameDir + "/World.map", kRozmiarWorldMap);
    if (bytes && bytes->size() == kRozmiarWorldMap) {
        // The class table is the last 256 records of the file. The exact size check above makes
        // record 255 end at the last byte, so no read runs past it.
        const std::size_t start = kRozmiarWorldMap - 256 * TKlasa::kRecordSize;
        for (int k = 1; k < 256; ++k) {
            const auto* record = bytes->data() + start + static_cast<std::size_t>(k) * TKlasa::kRecordSize;
            const TKlasa klasa = TKlasa::FromBytes(
                std::span<const std::uint8_t, TKlasa::kRecordSize>(record, TKlasa::kRecordSize));
            const bool always = k <= 4 || k == 16;
            if (klasa.Nazwa.empty() && !always) continue;
            out.push_back({k, klasa.Nazwa, klasa.Efekt});
        }
    }
    const bool named =
        std::any_of(out.begin(), out.end(), [](const FightingClass& c) { return !c.name.empty(); });
    // Also true when World.map was read but holds no names: out then has just the classes kept
    // without one, 1 to 4 and 16, and the nameless list 1..40 with effect 0 replaces them.
    if (!named) {
        out.clear();
        for (int k = 1; k <= 40; ++k)
            out.push_back({k, {}, 0});
    }
    return out;
}

std::vector<OilItem> CombatPack(int klasa, const std::string& name, const wyglady::TWygladKlasy& look) {
    std::vector<OilItem> items(2);
    char number[16];
    // Both item names must begin with these three digits: ValidateSystemPictures compares the
    // start of the first one with the class number.
    std::snprintf(number, sizeof number, "%03d", std::clamp(klasa, 0, 999));
    items[0].name = std::string(number) + " " + look.opis;
    items[1].name = std::string(number) + " " + look.opis + " specjalny";
    for (int special = 0; special < 2; ++special) {
        OilItem& item = items[static_cast<std::size_t>(special)];
        item.picture = FighterStrip(wyglady::Wojownik(look, klasa, name, special == 1));
        item.tileWidth = kFighterTile;
        item.tileHeight = kFighterTile;
    }
    return items;
}

} // namespace gfx

namespace {

// Writes only when the content differs, so that an unchanged file does not rebuild its users.
bool WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (auto old = ReadFileBytes(path); old && *old == bytes) return true;
    return WriteFileAtomically(path, bytes);
}

} // namespace

int ForgeSystemPictures(const std::string& contentDir, const std::string& gameDir,
                        const std::string& reviewDir) {
    using namespace gfx;
    try {
        std::filesystem::create_directories(gameDir + "/Gfx");
        const std::vector<FightingClass> classes = FightingClasses(gameDir);
        const wyglady::TWyglady looks = wyglady::WczytajZTresci(contentDir);
        const auto named = std::make_unique<TKlasy>();
        for (const FightingClass& c : classes)
            (*named)[static_cast<std::size_t>(c.klasa)].Nazwa = c.name;
        // Prints every missing look before giving up, so one run shows the whole list.
        if (const std::vector<std::string> missing = wyglady::BrakujaceWyglady(looks, *named);
            !missing.empty()) {
            for (const std::string& m : missing)
                std::fprintf(stderr, "forge system-gfx: %s\n", m.c_str());
            return 1;
        }

        // Effect pictures beyond the named items get a flash of their own.
        std::vector<int> extra;
        for (const FightingClass& c : classes) {
            // Effect 2 gives item 15, a hit flash. Effect 34 gives item 47, the first number past
            // the named items, so it goes into extra. Effects 4 to 33 land on items 17 to 46,
            // which are other pictures; that is only reported and the run goes on.
            const int item = c.effect + 13;
            if (c.effect > 0 && item >= kSysItemCount) extra.push_back(c.effect);
            if (c.effect > kSysHitFlashes && item < kSysItemCount) {
                std::fprintf(stderr,
                             "forge system-gfx: class %d uses effect picture %d, which is system item %d "
                             "(not a hit flash)\n",
                             c.klasa, c.effect, item);
            }
        }
        // std::unique drops only adjacent repeats, hence the sort; classes sharing an effect then
        // ask for one flash.
        std::sort(extra.begin(), extra.end());
        extra.erase(std::unique(extra.begin(), extra.end()), extra.end());

        // The packs are independent: two workers share them, each writing only its own slots.
        std::vector<std::vector<std::uint8_t>> packs(classes.size());
        std::vector<OilItem> systemItems;
        std::exception_ptr failure;
        // With step 2 the helper takes slots 1, 3, 5 and this thread 0, 2, 4. packs already has
        // its full size, so no slot moves while the other thread writes.
        auto work = [&](std::size_t first, std::size_t step) {
            try {
                for (std::size_t i = first; i < classes.size(); i += step) {
                    packs[i] = WriteOil(CombatPack(classes[i].klasa, classes[i].name,
                                                   wyglady::WygladKlasy(looks, classes[i].klasa)));
                }
            } catch (...) {
                failure = std::current_exception();
            }
        };
        std::thread helper(work, 1, 2);
        // Holds an exception from SystemPictureItems until the helper is joined; destroying a
        // joinable std::thread while unwinding would end the program.
        std::exception_ptr mainFailure;
        try {
            systemItems = SystemPictureItems(kDejaVuFolder, looks, extra);
            work(0, 2);
        } catch (...) {
            mainFailure = std::current_exception();
        }
        helper.join();
        if (mainFailure) std::rethrow_exception(mainFailure);
        if (failure) std::rethrow_exception(failure);

        // Writing starts only now, so a failure while drawing leaves the old files as they were.
        if (!WriteIfChanged(gameDir + "/Gfx/System.oil", WriteOil(systemItems))) {
            std::fprintf(stderr, "forge system-gfx: cannot write %s/Gfx/System.oil\n", gameDir.c_str());
            return 1;
        }
        for (std::size_t i = 0; i < classes.size(); ++i) {
            const std::string file = gameDir + "/Gfx/" + PackFileName(classes[i].klasa);
            if (!WriteIfChanged(file, packs[i])) {
                std::fprintf(stderr, "forge system-gfx: cannot write %s\n", file.c_str());
                return 1;
            }
        }

        // Comes before the check, so the sheets are there to look at even when validation then
        // fails.
        if (!reviewDir.empty()) WriteSystemReview(gameDir, reviewDir, systemItems, classes, looks);
        // Every item number the screens draw exists, and every pack reads back as its class.
        const std::string problem = ValidateSystemPictures(gameDir, classes);
        if (!problem.empty()) {
            std::fprintf(stderr, "forge system-gfx: %s\n", problem.c_str());
            return 1;
        }
        std::printf("forge system-gfx: System.oil (%zu items) and %zu combat packs\n", systemItems.size(),
                    classes.size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forge system-gfx: %s\n", e.what());
        return 1;
    }
}
