// Each step of the forge run on its own, as the build runs it, into a folder of its own: the wall
// time and the CPU time (all threads of the step) of each, and their sum.
//
// Run: ./bench/bench_forge_steps [runs (1)]
// (prints each step's min / median / max over the runs)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Step {
    const char* name;
    std::vector<std::string> args; // after the forge's path; {game} and {review} are filled in
};

struct Time {
    double wallMs = 0, cpuMs = 0;
};

double Ms(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// Runs the forge with `args`; false when it could not start or did not succeed.
bool Run(const std::vector<std::string>& args, Time& time) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(MORVANE_FORGE));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    // The step's own report is not shown: only its figures are.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, MORVANE_FORGE, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    time.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    time.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Spread(const char* name, const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    const double median = v.size() % 2 == 1 ? v[m] : (v[m - 1] + v[m]) / 2;
    std::printf("  %-12s %-5s %9.1f / %9.1f / %9.1f\n", name, what, v.front(), median, v.back());
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    char folderTemplate[] = "/tmp/mv-forge-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) return 1;
    const std::filesystem::path folder = folderTemplate;
    const std::string game = (folder / "game").string(), review = (folder / "review").string();
    std::filesystem::create_directories(folder / "game" / "Gfx");
    std::filesystem::create_directories(folder / "game" / "Sfx");
    std::filesystem::create_directories(folder / "review");
    std::filesystem::create_directories(folder / "builtin");
    std::filesystem::create_directories(folder / "icons");
    const std::string content = MORVANE_CONTENT;
    // In the build's order: the pictures need the world.
    const std::vector<Step> steps = {
        {"world", {"world", "--content", content, "--out", game, "--review", review}},
        {"map-gfx", {"map-gfx", "--out", game, "--review", review}},
        {"system-gfx", {"system-gfx", "--out", game, "--review", review}},
        {"audio", {"audio", "--content", content, "--out", game}},
        {"texts", {"texts", "--content", content, "--out", game}},
        {"builtin", {"builtin", "--out", (folder / "builtin").string()}},
        {"icons", {"icons", "--out", (folder / "icons").string()}},
    };
    std::vector<std::vector<double>> wall(steps.size()), cpu(steps.size()), total(2);
    for (int r = 0; r < runs; ++r) {
        double allWall = 0, allCpu = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Time t;
            if (!Run(steps[i].args, t)) {
                std::fprintf(stderr, "forge %s failed (run it by hand to see why)\n", steps[i].name);
                std::filesystem::remove_all(folder);
                return 1;
            }
            wall[i].push_back(t.wallMs);
            cpu[i].push_back(t.cpuMs);
            allWall += t.wallMs;
            allCpu += t.cpuMs;
        }
        total[0].push_back(allWall);
        total[1].push_back(allCpu);
    }
    std::filesystem::remove_all(folder);
    std::printf("%d runs, min / median / max (ms):\n", runs);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Spread(steps[i].name, "wall", wall[i]);
        Spread(steps[i].name, "CPU", cpu[i]);
    }
    Spread("all", "wall", total[0]);
    Spread("all", "CPU", total[1]);
    return 0;
}
