/*
 * Opens font files through FreeType and ties the life of the FreeType face to the cairo face built
 * over it.
 */
#include "forge/kit/font.h"

#include <cairo-ft.h>

#include <stdexcept>

namespace kit {

FreeTypeFace::FreeTypeFace(const std::string& file) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot read the font " + file);
    }
}

FreeTypeFace::~FreeTypeFace() {
    // The face belongs to the library, so it has to go first.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

namespace {
cairo_user_data_key_t faceKey;
}

FontFace LoadFontFace(const std::string& file) {
    auto face = std::make_unique<FreeTypeFace>(file);
    FontFace font(cairo_ft_font_face_create_for_ft_face(face->get(), 0));
    // Cairo runs this deleter when the last reference goes, which can be later than the caller's
    // handle, since contexts hold references too.
    if (cairo_font_face_set_user_data(font.get(), &faceKey, face.get(), [](void* p) {
            delete static_cast<FreeTypeFace*>(p);
        }) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cairo cannot keep the font " + file);
    }
    // Only now does cairo own the face; until here a throw still frees it.
    face.release();
    return font;
}

} // namespace kit
