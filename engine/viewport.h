#pragma once
// Where the 640×480 picture lands in a window, and how window points map back into the picture.

struct ViewRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The picture's place in a drawable of the given pixel size: the whole drawable when stretched,
// else the largest 4:3 rectangle centred with black bars.
ViewRect PresentRect(int drawableWidth, int drawableHeight, bool keepAspect);

struct PicturePoint {
    int x = 0, y = 0;
};

// A mouse position in window points → picture pixels (0..639, 0..479). The window's point size
// and the drawable's pixel size may differ (HiDPI); points over the black bars clamp to the edge.
PicturePoint WindowToPicture(double mouseX, double mouseY, int windowWidth, int windowHeight,
                             int drawableWidth, int drawableHeight, bool keepAspect);
