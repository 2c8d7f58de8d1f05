#pragma once
// TOmegaBitmapFont: text drawn with glyphs that are tiles of a picture in an image list.
// Every glyph of a sheet has the sheet's tile size; the n-th character of Characters is glyph n
// (tile n of the sheet). Texts are code page 1250 bytes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/image_list.h"

enum TPositionMode {
    pmCenter,  // X, Y give the centre of the text
    pmTopLeft, // X, Y give the top-left corner of its first glyph
};

// One glyph of a laid-out text: its top-left corner before any scaling or rotation, and its
// glyph number (already limited to the sheet's tile count).
struct PlacedGlyph {
    int x = 0;
    int y = 0;
    int glyph = 0;
};

class TOmegaBitmapFont {
  public:
    // The glyph set of the game's sheets: capitals with the Polish letters, digits, a few signs
    // and the space (the last glyph).
    static const std::string kDefaultCharacters;
    // Whether the set above has a glyph for the character (code page 1250).
    static bool HasDefaultGlyph(char c);
    // The most characters one PrintFast call draws; the rest of a longer text is dropped.
    static constexpr std::size_t kMaxFastText = 1023;

    std::string Characters = kDefaultCharacters; // code page 1250
    int Red = 255, Green = 255, Blue = 1, Alpha = 255;
    int LineSpace = 0;
    float ScaleX = 1, ScaleY = 1;
    int Spacing = -1;
    TPositionMode PositionMode = pmCenter;

    // The list that holds the glyph sheets, and the current sheet. Switching recomputes the
    // glyph size from the sheet's tiles.
    void SetOmegaImageList(TOmegaImageList* list);
    TOmegaImageList* OmegaImageList() const { return list_; }
    void SetOmegaImageIndex(int index);
    int OmegaImageIndex() const { return imageIndex_; }

    int CharWidth() const { return charWidth_; }
    int CharHeight() const { return charHeight_; }

    // Called once the list's textures exist; UnInit when the window closes.
    void Init();
    void UnInit();

    // The glyph of a character, −1 when the set has none: the position of its first occurrence.
    int GlyphOf(char c) const;

    // Where each glyph of a text goes for a call at (X, Y) with the current sheet, spacing and
    // position mode. Characters without a glyph are left out.
    std::vector<PlacedGlyph> Layout(int X, int Y, std::string_view text) const;

    // Draws a text unrotated; the colour multiplies the white glyphs and its alpha is opacity.
    // blendMode −1 keeps the screen's current mode.
    void PrintFast(int X, int Y, TOmegaColor colour, std::string_view text, int blendMode = -1) const;
    // The same placement; then the whole text is scaled and turned by rotation (degrees) about
    // (X, Y).
    void Print(int X, int Y, float rotation, float scaleX, float scaleY, TOmegaColor colour,
               std::string_view text, int blendMode = -1) const;

  private:
    TOmegaImageList* list_ = nullptr;
    int imageIndex_ = 0;
    int charWidth_ = 0;
    int charHeight_ = 0;
    int glyphLimit_ = 0; // columns × rows of the current sheet

    const TImageListItem* sheet() const;
    void recompute();
    void drawGlyph(const TImageListItem& item, const PlacedGlyph& g, const DrawParams& params,
                   int blendMode) const;
};
