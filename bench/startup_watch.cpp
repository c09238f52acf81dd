// Starts a program on the current X display and times, from outside the program, when its
// top-level windows are mapped there. The program is not changed and learns nothing of the
// measurement: the watcher selects SubstructureNotify on the root window before it starts the
// program, so every MapNotify of a top-level window reaches it, and it times each one on the
// monotonic clock against the moment just before exec.
//
// Once the window it waits for is up (the first one, or with --main-title the first whose title
// starts with that text), it lets the program settle, reads the program's peak resident memory
// (VmHWM), closes that window as a window manager's close button would (WM_DELETE_WINDOW), and
// falls back on SIGTERM and then SIGKILL if the program does not end.
//
// Figures go to standard output as key=value lines, times in milliseconds since exec and
// memory in KiB; the program's own output goes to standard error. Exit status: 0 when the
// figures were taken, 1 when they could not be (no display, no window in time, the program
// ended early), 2 for a wrong command line.
//
// The display should be one of its own (a fresh Xvfb): without a window manager, top-level
// windows stay children of the root window, and no other program's windows get in the way.

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "usage: startup_watch [--main-title TEXT] [--settle-ms N] [--timeout-ms N] [--close-ms N]"
    " -- PROGRAM [ARGUMENT...]\n";

struct Options {
    std::string mainTitle; // empty: the first window mapped is the one waited for
    int settleMs = 500;    // how long the awaited window stays up before memory is read
    int timeoutMs = 20000; // how long to wait for the awaited window at all
    int closeMs = 3000;    // how long each way of ending the program is given
    char** command = nullptr;
};

// Nanoseconds on CLOCK_MONOTONIC, which the forked child also reads just before exec: the
// same clock on both sides of the fork, unaffected by changes of the wall clock.
std::int64_t nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

std::string decimal(long long value) {
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Milliseconds with one decimal: finer than the scheduling noise of a start-up.
std::string milliseconds(std::int64_t ns) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(ns) / 1e6,
                                      std::chars_format::fixed, 1);
    return std::string(text, result.ptr);
}

std::optional<int> parseCount(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<Options> parseOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--") {
            if (i + 1 >= argc)
                return std::nullopt;
            options.command = argv + i + 1;
            return options;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string_view value = argv[++i];
        if (option == "--main-title") {
            options.mainTitle = value;
            continue;
        }
        const std::optional<int> count = parseCount(value);
        if (!count)
            return std::nullopt;
        if (option == "--settle-ms")
            options.settleMs = *count;
        else if (option == "--timeout-ms")
            options.timeoutMs = *count;
        else if (option == "--close-ms")
            options.closeMs = *count;
        else
            return std::nullopt;
    }
    return std::nullopt;
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

struct Atoms {
    xcb_atom_t netWmPid;
    xcb_atom_t netWmName;
    xcb_atom_t utf8String;
    xcb_atom_t wmProtocols;
    xcb_atom_t wmDeleteWindow;
};

// The raw bytes of a window property, or nothing when the window has no such property (or is
// already gone).
std::optional<std::string> property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t name, xcb_atom_t type) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return std::nullopt;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

struct MappedWindow {
    xcb_window_t id = XCB_WINDOW_NONE;
    std::int64_t mappedNs = 0; // since exec
    std::string title;
    int width = 0;
    int height = 0;
};

// Looks at a window that was just mapped. Nothing when it belongs to another process: Qt, like
// most toolkits, names its process in _NET_WM_PID, and a window without it is taken to be the
// program's, since the display is the program's own.
std::optional<MappedWindow> describe(xcb_connection_t* connection, const Atoms& atoms,
                                     xcb_window_t window, pid_t program) {
    const std::optional<std::string> pid =
        property(connection, window, atoms.netWmPid, XCB_ATOM_CARDINAL);
    if (pid && pid->size() >= sizeof(std::uint32_t)) {
        std::uint32_t owner = 0;
        std::memcpy(&owner, pid->data(), sizeof owner);
        if (owner != static_cast<std::uint32_t>(program))
            return std::nullopt;
    }
    MappedWindow mapped;
    mapped.id = window;
    // The UTF-8 title where the toolkit sets one, the ICCCM one otherwise.
    std::optional<std::string> title =
        property(connection, window, atoms.netWmName, atoms.utf8String);
    if (!title)
        title = property(connection, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
    mapped.title = title.value_or(std::string());
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (geometry) {
        mapped.width = geometry->width;
        mapped.height = geometry->height;
    }
    return mapped;
}

// The peak resident set size of a live process in KiB, from the VmHWM line of its status.
std::optional<long long> peakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + decimal(pid) + "/status");
    std::string line;
    constexpr std::string_view key = "VmHWM:";
    while (std::getline(status, line)) {
        if (!line.starts_with(key))
            continue;
        std::string_view rest = std::string_view(line).substr(key.size());
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
        long long kib = 0;
        const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), kib);
        if (result.ec != std::errc())
            return std::nullopt;
        return kib;
    }
    return std::nullopt;
}

void sendDeleteWindow(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms.wmProtocols;
    message.data.data32[0] = atoms.wmDeleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Waits up to `ms` for the program to end; its wait status when it did.
std::optional<int> waitForExit(pid_t pid, int ms) {
    const std::int64_t deadline = nowNs() + std::int64_t{ms} * 1'000'000;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return status;
        if (ended < 0 && errno != EINTR)
            return std::nullopt;
        if (nowNs() >= deadline)
            return std::nullopt;
        usleep(10'000);
    }
}

struct Ending {
    std::string_view how;
    std::optional<int> status;
};

// Ends the program, gently first: a close request to its window, then SIGTERM, then SIGKILL.
Ending endProgram(xcb_connection_t* connection, const Atoms& atoms, pid_t pid,
                  std::optional<xcb_window_t> window, int closeMs) {
    if (window) {
        sendDeleteWindow(connection, atoms, *window);
        if (const std::optional<int> status = waitForExit(pid, closeMs))
            return {"close", status};
    }
    kill(pid, SIGTERM);
    if (const std::optional<int> status = waitForExit(pid, closeMs))
        return {"sigterm", status};
    kill(pid, SIGKILL);
    return {"sigkill", waitForExit(pid, closeMs)};
}

void printEnding(const Ending& ending) {
    std::cout << "ended_by=" << ending.how << '\n';
    if (ending.status && WIFEXITED(*ending.status))
        std::cout << "exit_code=" << decimal(WEXITSTATUS(*ending.status)) << '\n';
    else if (ending.status && WIFSIGNALED(*ending.status))
        std::cout << "exit_signal=" << decimal(WTERMSIG(*ending.status)) << '\n';
}

void printWindow(std::string_view prefix, const MappedWindow& window) {
    std::cout << prefix << "_ms=" << milliseconds(window.mappedNs) << '\n'
              << prefix << "_size=" << decimal(window.width) << 'x' << decimal(window.height)
              << '\n'
              << prefix << "_title=" << window.title << '\n';
}

// Starts the command in a child process. Returns its pid and the monotonic time just before
// its exec, or nothing (after saying why) when it could not be started.
std::optional<std::pair<pid_t, std::int64_t>> launch(char** command) {
    // The child writes its start time, then the exec closes the pipe (O_CLOEXEC); a failed
    // exec writes errno after it instead.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        std::cerr << "startup_watch: pipe: " << std::strerror(errno) << '\n';
        return std::nullopt;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::cerr << "startup_watch: fork: " << std::strerror(errno) << '\n';
        return std::nullopt;
    }
    if (pid == 0) {
        close(pipeEnds[0]);
        // Standard output carries the figures; the program's messages go with the errors.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        const std::int64_t start = nowNs();
        if (write(pipeEnds[1], &start, sizeof start) != sizeof start)
            _exit(127);
        execvp(command[0], command);
        const int error = errno;
        if (write(pipeEnds[1], &error, sizeof error) != sizeof error)
            _exit(127);
        _exit(127);
    }
    close(pipeEnds[1]);
    std::int64_t start = 0;
    int error = 0;
    const bool gotStart = read(pipeEnds[0], &start, sizeof start) == sizeof start;
    ssize_t errorBytes = 0;
    do
        errorBytes = read(pipeEnds[0], &error, sizeof error);
    while (errorBytes < 0 && errno == EINTR);
    close(pipeEnds[0]);
    if (!gotStart || errorBytes != 0) {
        std::cerr << "startup_watch: cannot run " << command[0] << ": "
                  << std::strerror(gotStart ? error : ECHILD) << '\n';
        waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    return std::pair{pid, start};
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }

    // A busy X server (tests run in parallel on one display) may refuse a connection now
    // and then; try again for up to about two seconds before giving up.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    for (int attempt = 1; xcb_connection_has_error(connection) && attempt < 20; ++attempt) {
        xcb_disconnect(connection);
        usleep(100'000);
        connection = xcb_connect(nullptr, nullptr);
    }
    if (xcb_connection_has_error(connection)) {
        std::cerr << "startup_watch: cannot connect to the X display\n";
        return 1;
    }
    // The program must not inherit the watcher's connection.
    const int xFd = xcb_get_file_descriptor(connection);
    fcntl(xFd, F_SETFD, fcntl(xFd, F_GETFD) | FD_CLOEXEC);

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (const Reply<xcb_generic_error_t> error(xcb_request_check(
            connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));
        error) {
        std::cerr << "startup_watch: cannot watch the root window\n";
        return 1;
    }
    const Atoms atoms{internAtom(connection, "_NET_WM_PID"), internAtom(connection, "_NET_WM_NAME"),
                      internAtom(connection, "UTF8_STRING"), internAtom(connection, "WM_PROTOCOLS"),
                      internAtom(connection, "WM_DELETE_WINDOW")};

    const auto launched = launch(options->command);
    if (!launched)
        return 1;
    const auto [pid, startNs] = *launched;

    std::vector<MappedWindow> windows; // distinct windows, in the order first mapped
    std::optional<std::size_t> awaited;
    const std::int64_t timeoutAt = startNs + std::int64_t{options->timeoutMs} * 1'000'000;
    std::int64_t settledAt = 0;
    std::string failure;
    for (;;) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(connection)) {
            const Reply<xcb_generic_event_t> event(raw);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            // Timed before any round trip to the server.
            const std::int64_t mappedNs = nowNs() - startNs;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            bool known = false;
            for (const MappedWindow& seen : windows)
                known = known || seen.id == map->window;
            if (known)
                continue;
            std::optional<MappedWindow> mapped = describe(connection, atoms, map->window, pid);
            if (!mapped)
                continue;
            mapped->mappedNs = mappedNs;
            windows.push_back(*mapped);
            const bool isAwaited = options->mainTitle.empty()
                                       ? windows.size() == 1
                                       : mapped->title.starts_with(options->mainTitle);
            if (!awaited && isAwaited) {
                awaited = windows.size() - 1;
                settledAt = nowNs() + std::int64_t{options->settleMs} * 1'000'000;
            }
        }
        if (xcb_connection_has_error(connection)) {
            failure = "lost the connection to the X display";
            break;
        }
        const std::int64_t now = nowNs();
        if (awaited && now >= settledAt)
            break;
        if (!awaited && now >= timeoutAt) {
            failure = windows.empty() ? "no window was mapped in time"
                                      : "the awaited window was not mapped in time";
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::cerr << "startup_watch: the program ended before its window was up\n";
            printEnding({"itself", status});
            xcb_disconnect(connection);
            return 1;
        }
        // Short waits, so that the program's end is noticed too; a MapNotify wakes it at once.
        const std::int64_t until = awaited ? settledAt : timeoutAt;
        const int waitMs =
            static_cast<int>(std::min<std::int64_t>((until - now) / 1'000'000 + 1, 20));
        pollfd watched{xFd, POLLIN, 0};
        poll(&watched, 1, waitMs);
    }

    if (!windows.empty())
        printWindow("first_window", windows.front());
    if (awaited && !options->mainTitle.empty()) {
        printWindow("main_window", windows[*awaited]);
        std::cout << "main_window_order=" << decimal(static_cast<long long>(*awaited) + 1) << '\n';
    }
    std::cout << "windows_mapped=" << decimal(static_cast<long long>(windows.size())) << '\n';
    std::optional<long long> peak;
    if (failure.empty()) {
        peak = peakResidentKiB(pid);
        if (peak)
            std::cout << "peak_rss_kib=" << decimal(*peak) << '\n';
        else
            failure = "cannot read the program's VmHWM";
    }
    const std::optional<xcb_window_t> toClose =
        awaited ? std::optional(windows[*awaited].id) : std::nullopt;
    printEnding(endProgram(connection, atoms, pid, toClose, options->closeMs));
    std::cout.flush();
    xcb_disconnect(connection);
    if (!failure.empty()) {
        std::cerr << "startup_watch: " << failure << '\n';
        return 1;
    }
    return 0;
}
