#pragma once
// Where the game window goes and how it shows the picture, from the display mode of the settings
// and the desktop size.
#include <string>

#include "engine/window.h"
#include "persistence/ustawienia.h"

// Mode 0 full screen; 1 a 640×480 window with a border, centred; 2 a borderless window 90% of the
// desktop's height with a 4:3 client area, centred; 3 and every other value a borderless window
// over the whole desktop that stretches the picture.
WindowGeometry GeometriaOkna(const TUstawienia& ustawienia, DesktopSize pulpit);

// "Morvane 1.03" and the role: " (Gospodarz)" for the host, " (Klient)" for the client.
std::string TytulOkna(const TUstawienia& ustawienia);
