/*
 * Input flows from Push through a first-in, first-out queue to PollEvent, while calls that would
 * change a real window only update fields that the getters read back. The window starts closed, so
 * Open must come before a loop that runs while IsOpen is true.
 */
#pragma once
// A window without a display: events are queued by the caller, presented frames are kept.
// The scenario driver and the tests run the real game loop on it.
#include <deque>

#include "engine/window.h"

class NullGameWindow final : public GameWindow {
  public:
    explicit NullGameWindow(DesktopSize desktop = {1920, 1080}) : desktop_(desktop) {}

    DesktopSize Desktop() const override { return desktop_; }
    // Opening cannot fail here, and the two unnamed flags are ignored. Events pushed beforehand
    // stay queued.
    bool Open(const std::string& caption, const WindowGeometry& geometry, bool, bool) override {
        caption_ = caption;
        geometry_ = geometry;
        open_ = true;
        return true;
    }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    // An empty queue returns false and leaves event untouched.
    bool PollEvent(InputEvent& event) override {
        if (queue_.empty()) return false;
        event = queue_.front();
        queue_.pop_front();
        return true;
    }
    void SetTextInput(bool on) override { textInput_ = on; }
    // Queued events, the last frame and the counts survive closing, so they can still be
    // inspected.
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    // Full screen lives only in geometry_, so Geometry() shows the change too.
    void SetFullScreen(bool on) override { geometry_.fullScreen = on; }
    bool FullScreen() const override { return geometry_.fullScreen; }
    bool CanDraw() const override { return canDraw_; }
    // The frame is copied and counted even when CanDraw() is false; callers must check that
    // themselves.
    void Present(const Image& frame) override {
        lastFrame_ = frame;
        ++presented_;
    }

    void Push(const InputEvent& event) { queue_.push_back(event); }
    void SetCanDraw(bool on) { canDraw_ = on; }
    const Image& LastFrame() const { return lastFrame_; }
    int Presented() const { return presented_; }
    const std::string& Caption() const { return caption_; }
    const WindowGeometry& Geometry() const { return geometry_; }
    bool TextInput() const { return textInput_; }

  private:
    DesktopSize desktop_;
    std::deque<InputEvent> queue_;
    std::string caption_;
    WindowGeometry geometry_;
    Image lastFrame_;
    int presented_ = 0;
    bool open_ = false;
    bool canDraw_ = true;
    bool textInput_ = false;
};
