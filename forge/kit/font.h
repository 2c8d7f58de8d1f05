#pragma once
// The forge's one way to open a TrueType file: as a FreeType face (for glyphs drawn pixel by
// pixel) or as a cairo font face over it (for text painted into pictures).
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace kit {

// A FreeType face together with the library that owns it.
class FreeTypeFace {
  public:
    explicit FreeTypeFace(const std::string& file); // throws with the file's name
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    FT_Face get() const { return face_; }
    FT_Face operator->() const { return face_; }

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// A cairo font face of a TrueType file, keeping its FreeType face alive as long as cairo needs it.
struct FontFaceDeleter {
    void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
};
using FontFace = std::unique_ptr<cairo_font_face_t, FontFaceDeleter>;
FontFace LoadFontFace(const std::string& file);

} // namespace kit
