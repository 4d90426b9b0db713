// Start-up as a player sees it: launches the game on the X display several times and reports, from
// the launch, when its window is mapped and when the first frame shows in it (the first change of the
// pixels across the window's middle after it is mapped). Medians and extremes over the runs.
// Usage: StartupBench [--runs N] [--game PATH] [-- GAME ARGUMENTS...]
// The game defaults to app/jorvel next to this program's folder, its arguments to --scene Showcase.
// Run it under a display: xvfb-run -s "-screen 0 1280x720x24" StartupBench
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGiveUpSeconds = 20.0;
constexpr int kStripWidth = 64;

struct Options {
    int runs = 9;
    std::string game;
    std::vector<std::string> arguments{"--scene", "Showcase"};
};

struct Run {
    double mapped = 0.0;
    double firstFrame = 0.0;
};

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A window being mapped or torn down may refuse a read; that is no reason to stop.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

pid_t Launch(const Options& options) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(options.game.c_str()));
    for (const std::string& argument : options.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// The pixels across the middle of the window, or nothing while they cannot be read.
std::optional<std::vector<unsigned long>> MiddleStrip(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return std::nullopt;
    int width = std::min(kStripWidth, attributes.width);
    XImage* image = XGetImage(display, window, (attributes.width - width) / 2, attributes.height / 2,
                              static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    std::vector<unsigned long> strip;
    for (int x = 0; x < width; ++x) strip.push_back(XGetPixel(image, x, 0));
    XDestroyImage(image);
    return strip;
}

std::optional<Run> MeasureOnce(Display* display, const Options& options) {
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    Clock::time_point start = Clock::now();
    pid_t game = Launch(options);
    if (game < 0) return std::nullopt;
    Run run;
    Window window = 0;
    while (!window && Since(start) < kGiveUpSeconds) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root) {
                run.mapped = Since(start);
                window = event.xmap.window;
            }
        }
        if (!window) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::optional<std::vector<unsigned long>> before;
    while (window && Since(start) < kGiveUpSeconds) {
        std::optional<std::vector<unsigned long>> now = MiddleStrip(display, window);
        if (now && !before) before = now;
        else if (now && *now != *before) {
            run.firstFrame = Since(start);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    XSelectInput(display, root, NoEventMask);
    if (run.firstFrame == 0.0) return std::nullopt;
    return run;
}

void Report(const char* what, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%-12s median %.3f s, best %.3f s, worst %.3f s\n", what, values[values.size() / 2], values.front(),
                values.back());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const std::filesystem::path build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    options.game = (build / "app" / "jorvel").string();
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
            options.runs = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--game") && i + 1 < argc) {
            options.game = argv[++i];
        } else if (!std::strcmp(argv[i], "--")) {
            options.arguments.assign(argv + i + 1, argv + argc);
            break;
        } else {
            std::fprintf(stderr, "usage: StartupBench [--runs N] [--game PATH] [-- GAME ARGUMENTS...]\n");
            return 1;
        }
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "StartupBench needs an X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    std::vector<double> mapped, firstFrame;
    for (int i = 0; i < options.runs; ++i) {
        std::optional<Run> run = MeasureOnce(display, options);
        if (!run) {
            std::fprintf(stderr, "run %d: no window or no frame within %.0f s\n", i + 1, kGiveUpSeconds);
            continue;
        }
        mapped.push_back(run->mapped);
        firstFrame.push_back(run->firstFrame);
    }
    XCloseDisplay(display);
    if (mapped.empty()) return 1;
    std::printf("%s, %zu runs\n", options.game.c_str(), mapped.size());
    Report("mapped", mapped);
    Report("first frame", firstFrame);
    return 0;
}
