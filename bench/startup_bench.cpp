// Start-up: the time from a process's start to the first main-menu frame, its CPU time and its
// peak memory (RSS) at that frame.
//
// The program starts itself again, once a run, as the game: the game's own window on SDL (the
// dummy video driver unless SDL_VIDEODRIVER says otherwise), its own start-up and frame loop.
// At the first frame presented after the one-time loading the child writes its CPU time and
// peak RSS to a pipe and leaves; the parent times from just before the start of the process to
// that line.
//
// Run: ./bench/bench_startup [runs (20)] [game data folder (the configured one)]
// (prints every run, then min / median / max)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/game_loop.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_window.h"
#include "persistence/foldery.h"
#include "shell/okno_gry.h"
#include "shell/wbudowane_obrazy.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--child";

// The peak resident set of this process in KiB (VmHWM), 0 when unknown.
long PeakRssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The game's window, which reports at the first frame shown after the one-time loading.
class ReportingWindow final : public GameWindow {
  public:
    explicit ReportingWindow(int reportFd) : reportFd_(reportFd) {}
    DesktopSize Desktop() const override { return window_.Desktop(); }
    bool Open(const std::string& caption, const WindowGeometry& geometry, bool vsync,
              bool smoothing) override {
        return window_.Open(caption, geometry, vsync, smoothing);
    }
    void SetCaption(const std::string& caption) override { window_.SetCaption(caption); }
    bool PollEvent(InputEvent& event) override { return window_.PollEvent(event); }
    void SetTextInput(bool on) override { window_.SetTextInput(on); }
    void Close() override { window_.Close(); }
    bool IsOpen() const override { return window_.IsOpen(); }
    void SetFullScreen(bool on) override { window_.SetFullScreen(on); }
    bool FullScreen() const override { return window_.FullScreen(); }
    bool CanDraw() const override { return window_.CanDraw(); }
    void Present(const Image& frame) override {
        window_.Present(frame);
        if (PierwszaKlatka) return; // still the black and the wait frames of the loading
        char line[96];
        const int n = std::snprintf(line, sizeof line, "%.3f %ld\n", CpuMilliseconds(), PeakRssKiB());
        if (write(reportFd_, line, static_cast<std::size_t>(n)) != n) std::_Exit(3);
        std::_Exit(0); // the measurement is taken: no shutdown
    }

  private:
    SdlGameWindow window_;
    int reportFd_;
};

// The data read from `data`; settings, saves and the error log in `own`, so that nothing of a
// player's is read or written.
int RunChild(const std::string& data, const std::string& own, int reportFd) {
    ReportingWindow window(reportFd);
    SdlAudioBackend audio;
    TOknoGry okno(window, &audio, WbudowaneObrazyOil());
    TFoldery foldery = TFoldery::Jeden(data);
    foldery.Ustawienia = foldery.Gracz = foldery.Dziennik = own + "/";
    if (!okno.FormCreate(foldery)) return 2;
    RunGameLoop(window, okno.OmegaCzas,
                {[&](const InputEvent& e) { okno.OnInput(e); }, [] { return !StanOkna.Zamknij; }});
    return 4; // the game closed before its menu showed
}

struct Run {
    double wallMs = 0, cpuMs = 0;
    long peakKiB = 0;
};

bool RunOnce(const std::string& self, const std::string& data, const std::string& own, Run& run) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const std::string fd = std::to_string(fds[1]);
    std::vector<char*> args = {const_cast<char*>(self.c_str()), const_cast<char*>(kChildFlag),
                               const_cast<char*>(data.c_str()), const_cast<char*>(own.c_str()),
                               const_cast<char*>(fd.c_str()),   nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), nullptr, nullptr, args.data(), environ);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return false;
    }
    char buffer[128] = {};
    std::size_t got = 0;
    while (got + 1 < sizeof buffer) {
        const ssize_t n = read(fds[0], buffer + got, sizeof buffer - 1 - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
        if (std::memchr(buffer, '\n', got) != nullptr) break;
    }
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    return got > 0 && std::sscanf(buffer, "%lf %ld", &run.cpuMs, &run.peakKiB) == 2;
}

void PrintSpread(const char* label, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    const double median = v.size() % 2 == 1 ? v[m] : (v[m - 1] + v[m]) / 2;
    std::printf("%-34s%7.1f / %7.1f / %7.1f\n", label, v.front(), median, v.back());
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], kChildFlag) == 0)
        return RunChild(argv[2], argv[3], std::atoi(argv[4]));

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::string data = argc > 2 ? argv[2] : MORVANE_DATA_DIR;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::filesystem::exists(std::filesystem::path(data) / "World.map")) {
        std::fprintf(stderr, "no game data in %s\n", data.c_str());
        return 1;
    }
    char ownTemplate[] = "/tmp/mv-start-XXXXXX";
    if (mkdtemp(ownTemplate) == nullptr) return 1;
    const std::string own = ownTemplate;
    const std::string dataFolder = data.back() == '/' ? data : data + "/";
    const std::string self = FolderTegoProgramu() + "/bench_startup";
    std::vector<double> wall, cpu, peak;
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!RunOnce(self, dataFolder, own, run)) {
            std::fprintf(stderr, "run %d: the game did not reach its menu\n", i + 1);
            std::filesystem::remove_all(own);
            return 1;
        }
        std::printf("run %2d: first menu frame after %7.1f ms (CPU %6.1f ms), peak RSS %6.1f MiB\n", i + 1,
                    run.wallMs, run.cpuMs, static_cast<double>(run.peakKiB) / 1024.0);
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
        peak.push_back(static_cast<double>(run.peakKiB) / 1024.0);
    }
    std::filesystem::remove_all(own);
    std::printf("\n%d runs, min / median / max:\n", runs);
    PrintSpread("  first menu frame (ms)", wall);
    PrintSpread("  CPU time until then (ms)", cpu);
    PrintSpread("  peak RSS at the menu (MiB)", peak);
    return 0;
}
