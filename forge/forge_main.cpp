// The forge: makes the game's data at build time. It is built as one program for each kind of data,
// each holding only that kind's steps and linked only from that kind's code, so that the build
// re-forges a kind of data only when its own code or sources change:
//
//   forge builtin --out DIR [--fonts DIR]                   DIR/init_grafa_data.cpp: the built-in pictures
//   forge font-review --out FILE [--fonts DIR]              a PNG proof sheet of the font and the draw forms
//   forge icons --out DIR                                   the desktop icons (PNG sizes, SVG)
//   forge-world world --content DIR --out GAME --review DIR World.map, the quests' and people's texts
//   forge-gfx map-gfx --content DIR --out GAME --review DIR Gfx/Mapa.oil
//   forge-gfx system-gfx --content DIR --out GAME --review DIR  Gfx/System.oil and the combat packs
//   forge-audio audio --content DIR --out GAME              Sfx/
//   forge-texts texts --content DIR --out GAME              Txt/ stories and CZYTAJTO.TXT
//
// The build says which steps a program holds with MORVANE_FORGE_KIT, _WORLD, _GFX, _AUDIO, _TEXTS.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#if MORVANE_FORGE_KIT
#include "engine/file_io.h"
#include "engine/oil_stream.h"
#include "engine/png_codec.h"
#include "forge/app_icon.h"
#include "forge/builtin_pictures.h"
#include "forge/font_review.h"
#endif
#if MORVANE_FORGE_WORLD
#include "forge/world/world_forge.h"
#endif
#if MORVANE_FORGE_GFX
#include "forge/gfx/map_pictures.h"
#include "forge/gfx/system_pictures.h"
#endif
#if MORVANE_FORGE_AUDIO
#include "forge/audio/audio_forge.h"
#endif
#if MORVANE_FORGE_TEXTS
#include "forge/texts/texts_forge.h"
#endif

namespace {

struct Options {
    std::string out;
    std::string fonts;
    std::string content = "content";
    std::string review = ".";
};

struct Step {
    const char* name;
    const char* usage; // the options after the name
    int (*run)(const Options&);
};

#if MORVANE_FORGE_KIT
// Writes only when the content differs, so that an unchanged file does not rebuild its users.
bool WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (auto old = ReadFileBytes(path); old && *old == bytes) return true;
    return WriteFileAtomically(path, bytes);
}

int ForgeBuiltin(const Options& o) {
    const std::vector<std::uint8_t> oil =
        WriteOil(BuiltinPictures(o.fonts.empty() ? kDejaVuFolder : o.fonts));
    const std::string source = EmbedBuiltinList(oil);
    const std::string file = o.out + "/init_grafa_data.cpp";
    if (!WriteIfChanged(file, std::vector<std::uint8_t>(source.begin(), source.end()))) {
        std::fprintf(stderr, "forge: cannot write %s\n", file.c_str());
        return 1;
    }
    return 0;
}

int ForgeFontReview(const Options& o) {
    const std::vector<std::uint8_t> png =
        EncodePng(RenderFontReview(o.fonts.empty() ? kDejaVuFolder : o.fonts));
    if (png.empty() || !WriteFileAtomically(o.out, png)) {
        std::fprintf(stderr, "forge: cannot write %s\n", o.out.c_str());
        return 1;
    }
    return 0;
}
#endif

constexpr Step kSteps[] = {
#if MORVANE_FORGE_KIT
    {"builtin", "--out DIR [--fonts DIR]", ForgeBuiltin},
    {"font-review", "--out FILE.png [--fonts DIR]", ForgeFontReview},
    {"icons", "--out DIR", [](const Options& o) { return ForgeIcons(o.out) ? 0 : 1; }},
#endif
#if MORVANE_FORGE_WORLD
    {"world", "--content DIR --out GAME --review DIR",
     [](const Options& o) { return ForgeWorld(o.content, o.out, o.review); }},
#endif
#if MORVANE_FORGE_GFX
    {"map-gfx", "--content DIR --out GAME --review DIR",
     [](const Options& o) { return ForgeMapPictures(o.content, o.out, o.review); }},
    {"system-gfx", "--content DIR --out GAME --review DIR",
     [](const Options& o) { return ForgeSystemPictures(o.content, o.out, o.review); }},
#endif
#if MORVANE_FORGE_AUDIO
    {"audio", "--content DIR --out GAME", [](const Options& o) { return ForgeAudio(o.content, o.out); }},
#endif
#if MORVANE_FORGE_TEXTS
    {"texts", "--content DIR --out GAME", [](const Options& o) { return ForgeTexts(o.content, o.out); }},
#endif
};

int Usage(const char* program) {
    const char* lead = "usage:";
    for (const Step& s : kSteps) {
        std::fprintf(stderr, "%s %s %s %s\n", lead, program, s.name, s.usage);
        lead = "      ";
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const char* slash = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
    const char* program = slash ? slash + 1 : (argc > 0 ? argv[0] : "forge");
    if (argc < 2) return Usage(program);
    const std::string command = argv[1];
    Options options;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage(program);
        if (arg == "--out") {
            options.out = argv[++i];
        } else if (arg == "--fonts") {
            options.fonts = argv[++i];
        } else if (arg == "--content") {
            options.content = argv[++i];
        } else if (arg == "--review") {
            options.review = argv[++i];
        } else {
            return Usage(program);
        }
    }
    if (options.out.empty()) return Usage(program);

    for (const Step& step : kSteps) {
        if (command != step.name) continue;
        try {
            return step.run(options);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "forge %s: %s\n", command.c_str(), e.what());
            return 1;
        }
    }
    return Usage(program);
}
