#include "common/napisy.h"

#include "engine/color.h"

void Print(TOmegaBitmapFont& font, TOmegaScreen& screen, bool wygladzanie, int X, int Y, std::string_view S) {
    if (font.OmegaImageIndex() == kBigFontSheet) {
        font.Spacing = -1;
        Y += 1;
    } else if (font.OmegaImageIndex() == kSmallFontSheet) {
        screen.SetAntiAliasing(false);
        font.Spacing = 0;
    }
    // Every glyph advances one pixel less than its width: move a centred text back to the middle.
    if (font.Spacing != 0 && font.PositionMode == pmCenter) X += static_cast<int>(S.size() / 2);
    font.PrintFast(X, Y - 1, ColorARGB(font.Red, font.Green, font.Blue, 255), S, 0);
    screen.SetAntiAliasing(wygladzanie);
}
