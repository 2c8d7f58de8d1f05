// The forge: makes the game's data at build time.
//
//   forge builtin --out DIR [--fonts DIR]        DIR/init_grafa_data.cpp: the built-in pictures
//   forge font-review --out FILE [--fonts DIR]  a PNG proof sheet of the font and the draw forms
//   forge world --content DIR --out GAME --review DIR    World.map and its overview
//   forge map-gfx --content DIR --out GAME --review DIR      Gfx/Mapa.oil
//   forge system-gfx --content DIR --out GAME --review DIR   Gfx/System.oil and the combat packs
//   forge audio --content DIR --out GAME                 Sfx/
//   forge texts --content DIR --out GAME                 Txt/
//   forge icons --out DIR                                the desktop icons (PNG sizes, SVG)
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/oil_stream.h"
#include "engine/png_codec.h"
#include "forge/app_icon.h"
#include "forge/audio/audio_forge.h"
#include "forge/builtin_pictures.h"
#include "forge/font_review.h"
#include "forge/gfx/map_pictures.h"
#include "forge/gfx/system_pictures.h"
#include "forge/texts/texts_forge.h"
#include "forge/world/world_forge.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: forge builtin --out DIR [--fonts DIR]\n"
                         "       forge font-review --out FILE.png [--fonts DIR]\n"
                         "       forge world --content DIR --out GAME --review DIR\n"
                         "       forge map-gfx --content DIR --out GAME --review DIR\n"
                         "       forge system-gfx --content DIR --out GAME --review DIR\n"
                         "       forge icons --out DIR\n"
                         "       forge audio --content DIR --out GAME\n"
                         "       forge texts --content DIR --out GAME\n");
    return 2;
}

// Writes only when the content differs, so that an unchanged file does not rebuild its users.
bool WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (auto old = ReadFileBytes(path); old && *old == bytes) return true;
    return WriteFileAtomically(path, bytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    std::string out;
    std::string fonts = kDejaVuFolder;
    std::string content = "content";
    std::string review = ".";
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        if (arg == "--out") {
            out = argv[++i];
        } else if (arg == "--fonts") {
            fonts = argv[++i];
        } else if (arg == "--content") {
            content = argv[++i];
        } else if (arg == "--review") {
            review = argv[++i];
        } else {
            return Usage();
        }
    }
    if (out.empty()) return Usage();

    try {
        if (command == "builtin") {
            const std::vector<std::uint8_t> oil = WriteOil(BuiltinPictures(fonts));
            const std::string source = EmbedBuiltinList(oil);
            const std::string file = out + "/init_grafa_data.cpp";
            if (!WriteIfChanged(file, std::vector<std::uint8_t>(source.begin(), source.end()))) {
                std::fprintf(stderr, "forge: cannot write %s\n", file.c_str());
                return 1;
            }
            return 0;
        }
        if (command == "world") return ForgeWorld(content, out, review);
        if (command == "map-gfx") return ForgeMapPictures(content, out, review);
        if (command == "system-gfx") return ForgeSystemPictures(content, out, review);
        if (command == "audio") return ForgeAudio(content, out);
        if (command == "icons") return ForgeIcons(out) ? 0 : 1;
        if (command == "texts") return ForgeTexts(content, out);
        if (command == "font-review") {
            const std::vector<std::uint8_t> png = EncodePng(RenderFontReview(fonts));
            if (png.empty() || !WriteFileAtomically(out, png)) {
                std::fprintf(stderr, "forge: cannot write %s\n", out.c_str());
                return 1;
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forge %s: %s\n", command.c_str(), e.what());
        return 1;
    }
    return Usage();
}
