/*
 * Opens the game window with SDL2, shows each finished 640×480 frame in it and turns SDL events
 * into the game's input events. Frames reach the screen by one of two routes, an SDL renderer with
 * a streaming texture or the window's own surface filled by a software scaler, and the choice is
 * made once, while the window is being opened. Both routes place the picture with the same
 * rectangle calculation and the same aspect flag, and mouse positions are mapped back with that
 * flag too, so the pointer agrees with what is seen. The video subsystem is started on
 * construction, and opening, presenting and fullscreen switching all work on the state kept in
 * Impl.
 */
#include "engine/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "engine/frame_scaler.h"
#include "engine/messages.h"
#include "engine/viewport.h"

namespace {

// OpenGL's name of the rasteriser behind the current context, "" when it cannot be asked.
std::string GlRendererString() {
    using GetString = const unsigned char* (*)(unsigned int); // the plain C convention on Linux
    constexpr unsigned int kGlRenderer = 0x1F01;
    // glGetString gives an answer only while a context is current, so without one the function is
    // not even looked up.
    if (SDL_GL_GetCurrentContext() == nullptr) return {};
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return {};
    const unsigned char* name = getString(kGlRenderer);
    return name == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(name));
}

// True when the renderer draws on the processor: SDL's own software renderer, or OpenGL on one
// of Mesa's software rasterisers.
bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A renderer that cannot be described counts as software, which makes the automatic choice try
    // the window surface.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::strcmp(info.name, "software") == 0) return true;
    // Comparing six characters matches both "opengl" and "opengles2". Other names, such as
    // "direct3d", are taken as hardware without looking further.
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    const std::string gl = GlRendererString();
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (gl.find(software) != std::string::npos) return true;
    return false;
}

} // namespace

struct SdlGameWindow::Impl {
    PresentPath wanted = PresentPath::Automatic;
    PresentPath inUse = PresentPath::Renderer;
    std::string rendererName;
    bool smoothing = true;
    FrameScaler scaler;

    bool videoReady = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool keepAspect = true;
    // Kept apart from keepAspect because fullscreen overrides that one; leaving fullscreen
    // restores it from here.
    bool openedKeepAspect = true; // of the geometry the window was opened with
    bool fullScreen = false;
    bool open = false;

    // The pixel size frames are scaled to.
    void drawableSize(int& w, int& h) const {
        // The size stays 0×0 when neither a renderer nor a surface can be had.
        w = h = 0;
        // SDL does not allow a window's surface to be used together with a renderer, so the
        // surface is asked for only when there is no renderer.
        if (renderer != nullptr) {
            SDL_GetRendererOutputSize(renderer, &w, &h);
        } else if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
            w = surface->w;
            h = surface->h;
        }
    }

    // Mouse events come in window units, which on a high-DPI display are fewer than the pixels
    // drawn to, so the conversion needs both sizes.
    PicturePoint toPicture(int x, int y) const {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        drawableSize(dw, dh);
        return WindowToPicture(x, y, ww, wh, dw, dh, keepAspect);
    }

    bool openRenderer(bool vsync);
    void closeRenderer();
    bool openSurface();
    void presentToSurface(const Image& frame);
};

// Tries an accelerated renderer, then SDL's software one. True means only that a renderer exists:
// the texture may still be null, and Open checks it separately.
bool SdlGameWindow::Impl::openRenderer(bool vsync) {
    const Uint32 rflags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer = SDL_CreateRenderer(window, -1, rflags | SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) rendererName = info.name;
    // The texture has the frame's own size and 32-bit ARGB layout, so Present can upload the
    // pixels without converting them; scaling is left to the copy.
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                TOmegaScreen::kWidth, TOmegaScreen::kHeight);
    return true;
}

// The texture goes first, because destroying a renderer also frees its textures and would leave
// this pointer dangling. Nulling both makes a second call harmless and lets drawableSize turn to
// the surface.
void SdlGameWindow::Impl::closeRenderer() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    texture = nullptr;
    renderer = nullptr;
}

// The window's own pixels, put on the screen by the video driver itself (on X11 shared memory)
// rather than through a renderer made for the purpose. Only a 32-bit xRGB surface is used.
bool SdlGameWindow::Impl::openSurface() {
    // Keeps SDL from building the surface on top of a renderer of its own. The hint is read when
    // the surface is first made, so it has to come before the call below.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return false;
    const Uint32 f = surface->format->format;
    // Both formats hold red, green and blue in the same bits and differ only in the top byte, so
    // the scaler can write either as 32-bit values.
    return f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888;
}

void SdlGameWindow::Impl::presentToSurface(const Image& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window); // made again after a change of size
    if (surface == nullptr) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const ViewRect r = PresentRect(surface->w, surface->h, keepAspect);
    // Top, bottom, left and right of the picture. With the picture at x = 240 and 1440 wide on a
    // 1920×1080 surface, the side bars are 240 pixels each (1920 − 240 − 1440) and the other two
    // have no height and are skipped.
    const SDL_Rect bars[4] = {{0, 0, surface->w, r.y},
                              {0, r.y + r.height, surface->w, surface->h - r.y - r.height},
                              {0, r.y, r.x, r.height},
                              {r.x + r.width, r.y, surface->w - r.x - r.width, r.height}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, 0);
    // SDL gives the pitch in bytes and the target takes it in pixels: 7680 bytes make a row of
    // 1920. The pitch may exceed the width, so rows must be stepped by it.
    const PixelTarget target{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                             surface->pitch / 4};
    scaler.Scale(frame, target, r.x, r.y, r.width, r.height,
                 smoothing ? ScaleFilter::Bilinear : ScaleFilter::Nearest);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
}

SdlGameWindow::SdlGameWindow(PresentPath path) : impl_(std::make_unique<Impl>()) {
    impl_->wanted = path;
    impl_->videoReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!impl_->videoReady) std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
    // The handler captures this object, so it must not outlive it; the destructor removes it
    // first. A message shown before the window exists simply has no parent.
    SetMessageBoxHandler([this](const std::string& text, const std::string& caption) {
        if (impl_->videoReady)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), impl_->window);
    });
}

// The window and renderer must be gone before the video subsystem that owns them is shut down.
SdlGameWindow::~SdlGameWindow() {
    SetMessageBoxHandler({});
    Close();
    if (impl_->videoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Reports the first display, or the picture's own size when the desktop cannot be asked.
DesktopSize SdlGameWindow::Desktop() const {
    SDL_DisplayMode mode{};
    if (impl_->videoReady && SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
    return {TOmegaScreen::kWidth, TOmegaScreen::kHeight};
}

bool SdlGameWindow::Open(const std::string& caption, const WindowGeometry& g, bool vsync, bool smoothing) {
    if (!impl_->videoReady) return false;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (!g.border) flags |= SDL_WINDOW_BORDERLESS;
    if (g.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A window with a border is centred and the geometry's position is ignored; only a borderless
    // one is placed at g.x, g.y.
    const int x = g.border ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : g.x;
    const int y = g.border ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : g.y;
    impl_->window = SDL_CreateWindow(caption.c_str(), x, y, g.width, g.height, flags);
    if (impl_->window == nullptr) {
        ShowKitMessage(std::string("Cannot create the window: ") + SDL_GetError(), "Error");
        return false;
    }
    // SDL reads this hint when a texture is created, so it must be set before openRenderer. The
    // surface route uses the stored smoothing flag instead.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, smoothing ? "linear" : "nearest");
    impl_->smoothing = smoothing;
    impl_->rendererName.clear();
    Impl& m = *impl_;
    // When the surface is demanded, the renderer is never created, not even for a trial.
    const bool haveRenderer = m.wanted != PresentPath::WindowSurface && m.openRenderer(vsync);
    // The automatic choice leaves the renderer only if there is none or it draws on the processor:
    // "opengl" running on llvmpipe leads to the surface, the same name on a graphics card keeps
    // the renderer.
    const bool surfaceBetter =
        m.wanted == PresentPath::WindowSurface ||
        (m.wanted == PresentPath::Automatic && (!haveRenderer || DrawsInSoftware(m.renderer)));
    m.inUse = PresentPath::Renderer;
    if (surfaceBetter) {
        // The trial renderer has to be destroyed before the window's surface is requested.
        m.closeRenderer();
        if (m.openSurface()) {
            m.inUse = PresentPath::WindowSurface;
        } else if (m.wanted == PresentPath::Automatic) {
            m.openRenderer(vsync); // the surface is of no use here: back to the renderer
        }
    }
    // Also reached when the surface was demanded but proved unusable: inUse is still Renderer and
    // no renderer was made, so opening fails with a message.
    if (m.inUse == PresentPath::Renderer && m.renderer == nullptr) {
        ShowKitMessage(std::string("Cannot initialise the screen: ") + SDL_GetError(), "Error");
        return false;
    }
    if (m.inUse == PresentPath::Renderer && m.texture == nullptr) {
        ShowKitMessage(std::string("Cannot create the screen texture: ") + SDL_GetError(), "Error");
        return false;
    }
    impl_->keepAspect = g.keepAspect;
    impl_->openedKeepAspect = g.keepAspect;
    impl_->fullScreen = g.fullScreen;
    SDL_ShowCursor(SDL_DISABLE); // the game draws its own cursor
    // SDL may start with text input on; text events are wanted only after SetTextInput(true).
    SDL_StopTextInput();
    impl_->open = true;
    return true;
}

// The state changes only after SDL has accepted the switch. Nothing is resized here, since both
// present routes read the output size anew for each frame.
void SdlGameWindow::SetFullScreen(bool on) {
    if (impl_->window == nullptr || on == impl_->fullScreen) return;
    if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    impl_->fullScreen = on;
    // Fullscreen always keeps the proportions, whatever the window was opened with.
    impl_->keepAspect = on ? true : impl_->openedKeepAspect;
}

bool SdlGameWindow::FullScreen() const {
    return impl_->fullScreen;
}

void SdlGameWindow::SetCaption(const std::string& caption) {
    if (impl_->window != nullptr) SDL_SetWindowTitle(impl_->window, caption.c_str());
}

bool SdlGameWindow::CanDraw() const {
    if (impl_->window == nullptr) return false;
    const Uint32 f = SDL_GetWindowFlags(impl_->window);
    return (f & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

PresentPath SdlGameWindow::PathInUse() const {
    return impl_->inUse;
}

std::string SdlGameWindow::RendererName() const {
    return impl_->rendererName;
}

// SDL numbers windows from 1, so 0 can stand for no window.
unsigned SdlGameWindow::WindowId() const {
    return impl_->window == nullptr ? 0 : SDL_GetWindowID(impl_->window);
}

void SdlGameWindow::Present(const Image& frame) {
    // The texture has a fixed size, so a frame of other dimensions is dropped rather than
    // uploaded.
    if (!impl_->open || frame.width != TOmegaScreen::kWidth || frame.height != TOmegaScreen::kHeight) return;
    if (impl_->inUse == PresentPath::WindowSurface) {
        impl_->presentToSurface(frame);
        return;
    }
    if (impl_->renderer == nullptr) return;
    // The last argument is the length of a row in bytes: 640 × 4 = 2560.
    SDL_UpdateTexture(impl_->texture, nullptr, frame.pixels.data(), frame.width * 4);
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    // The back buffer's contents are not kept after a present, so the bars around the picture must
    // be blackened every frame.
    SDL_RenderClear(impl_->renderer);
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &dw, &dh);
    const ViewRect r = PresentRect(dw, dh, impl_->keepAspect);
    const SDL_Rect dst{r.x, r.y, r.width, r.height};
    SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, &dst);
    SDL_RenderPresent(impl_->renderer);
}

namespace {
// Always returns true, so that PollEvent can fill in the modifiers and report the event in one
// statement.
bool modifiers(InputEvent& e, Uint16 mod) {
    e.shift = (mod & KMOD_SHIFT) != 0;
    e.ctrl = (mod & KMOD_CTRL) != 0;
    e.alt = (mod & (KMOD_ALT | KMOD_MODE)) != 0; // AltGr counts as Alt
    return true;
}
} // namespace

// Delivers one event per call and passes over those the game has no use for; false means the queue
// is empty. The caller repeats the call until then.
bool SdlGameWindow::PollEvent(InputEvent& e) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev) != 0) {
        // Clears whatever a skipped event or the caller left, so fields that a kind does not set
        // hold their defaults.
        e = InputEvent{};
        switch (ev.type) {
        case SDL_QUIT:
            e.kind = InputKind::Quit;
            return true;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                e.kind = InputKind::Quit;
                return true;
            }
            break;
        case SDL_MOUSEMOTION: {
            const auto p = impl_->toPicture(ev.motion.x, ev.motion.y);
            e.kind = InputKind::MouseMove;
            e.x = p.x;
            e.y = p.y;
            // SDL's mouse events carry no modifier state, so it is asked for here; key events
            // bring their own.
            return modifiers(e, static_cast<Uint16>(SDL_GetModState()));
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto p = impl_->toPicture(ev.button.x, ev.button.y);
            e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? InputKind::MouseDown : InputKind::MouseUp;
            e.x = p.x;
            e.y = p.y;
            // Every button other than left and right, side buttons included, is reported as
            // Middle.
            e.button = ev.button.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                       : ev.button.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                              : MouseButton::Middle;
            return modifiers(e, static_cast<Uint16>(SDL_GetModState()));
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.kind = ev.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp;
            // A key without a mapping is still delivered, with code 0.
            e.key = VirtualKeyFromSdl(ev.key.keysym.sym);
            return modifiers(e, ev.key.keysym.mod);
        case SDL_TEXTINPUT:
            e.kind = InputKind::Text;
            e.text = ev.text.text;
            return true;
        default:
            break;
        }
    }
    return false;
}

void SdlGameWindow::SetTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Can be called again or without a window. The renderer is released before the window it draws
// into.
void SdlGameWindow::Close() {
    impl_->closeRenderer();
    if (impl_->window != nullptr) SDL_DestroyWindow(impl_->window);
    impl_->window = nullptr;
    impl_->open = false;
}

bool SdlGameWindow::IsOpen() const {
    return impl_->open;
}

int VirtualKeyFromSdl(int k) {
    // The range tests rely on SDL numbering these keys consecutively: F5 gives 112 + 4 = 116 and
    // keypad 7 gives 97 + 6 = 103. Keypad 0 has its own case below because SDL places it after
    // keypad 9.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
    switch (k) {
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_SPACE:
        return 32;
    case SDLK_DELETE:
        return 46;
    case SDLK_KP_0:
        return 96;
    case SDLK_KP_MULTIPLY:
        return 106;
    case SDLK_KP_PLUS:
        return 107;
    case SDLK_KP_MINUS:
        return 109;
    case SDLK_KP_PERIOD:
        return 110;
    case SDLK_KP_DIVIDE:
        return 111;
    case SDLK_SEMICOLON:
        return 186;
    case SDLK_EQUALS:
        return 187;
    case SDLK_COMMA:
        return 188;
    case SDLK_MINUS:
        return 189;
    case SDLK_PERIOD:
        return 190;
    case SDLK_SLASH:
        return 191;
    case SDLK_BACKQUOTE:
        return 192;
    case SDLK_LEFTBRACKET:
        return 219;
    case SDLK_BACKSLASH:
        return 220;
    case SDLK_RIGHTBRACKET:
        return 221;
    case SDLK_QUOTE:
        return 222;
    default:
        return 0;
    }
}
