/*
 * Runs one Xvfb server per benchmark process, holds an XCB connection to it that watches the root
 * window for top-level windows being mapped, and starts programs on that display to time them.
 * server() starts Xvfb on first use and keeps the connection, root window and two atoms that
 * describe() and waitForMap() read. display() exposes the server's name, and start() writes it
 * into each child's environment. A caller spawns a program, waits for a window the predicate
 * accepts, then stops the program. run() instead waits for the program to exit and reports its
 * time and peak memory.
 */
#include "benchprocess.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The process's own variables, which environment() copies apart from the ones it replaces.
extern char **environ;

namespace benchprocess {

namespace {

    // The single Xvfb process and this process's client of it, owned by server(). The destructor
    // disconnects first and then terminates and reaps Xvfb, and it acts only on the parts that
    // were actually set up.
    struct Server
    {
        pid_t m_Pid = -1;
        std::string m_Display;
        xcb_connection_t *m_Connection = nullptr;
        xcb_window_t m_Root = 0;
        // Both atoms stay 0 when interning them fails.
        xcb_atom_t m_NetWmName = 0;
        xcb_atom_t m_Utf8 = 0;

        ~Server()
        {
            if (m_Connection)
                xcb_disconnect(m_Connection);
            if (m_Pid > 0) {
                kill(m_Pid, SIGTERM);
                waitpid(m_Pid, nullptr, 0);
            }
        }
    };

    // Interns the name, creating the atom if the server has none by that name. This waits for the
    // server's reply and returns 0 when there is no reply.
    xcb_atom_t atom(xcb_connection_t *p_Connection, const char *p_Name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            p_Connection, xcb_intern_atom(p_Connection, 0, uint16_t(strlen(p_Name)), p_Name),
            nullptr);
        const xcb_atom_t result = reply ? reply->atom : 0;
        free(reply);
        return result;
    }

    // A server with its own display number, chosen by Xvfb itself (-displayfd), so that runs of
    // several developers on one machine never meet.
    Server *startServer()
    {
        // A Server is returned on every path; an empty m_Display is how display() tells callers
        // that Xvfb is not usable.
        auto *server = new Server;
        // With -displayfd, Xvfb writes the display number it picked, followed by a newline, to the
        // write end of this pipe.
        int fds[2];
        if (pipe(fds) != 0)
            return server;
        const pid_t pid = fork();
        // In the child, stderr goes to /dev/null so Xvfb's messages stay out of the benchmark
        // output. If exec fails, _exit closes the write end, so the parent reads end-of-file and
        // gets an empty number.
        if (pid == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
            _exit(127);
        }
        // The parent's copy of the write end must be closed, or read() would never see end-of-file
        // when the child closes its own copy.
        close(fds[1]);
        server->m_Pid = pid;
        std::string number;
        char c;
        // Reads one byte at a time up to the newline, so the text "99\n" gives the display ":99".
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return server;
        server->m_Display = ":" + number;
        server->m_Connection = xcb_connect(server->m_Display.c_str(), nullptr);
        // xcb_connect returns a connection object even when it fails, so the error flag is what
        // counts. m_Pid stays set, so the destructor still stops Xvfb.
        if (xcb_connection_has_error(server->m_Connection)) {
            server->m_Display.clear();
            return server;
        }
        // Xvfb is started with a single screen 0, so the first root is the only one.
        const xcb_screen_t *screen
            = xcb_setup_roots_iterator(xcb_get_setup(server->m_Connection)).data;
        server->m_Root = screen->root;
        // SubstructureNotify on the root delivers a MapNotify for every child of the root, that
        // is, every top-level window, without knowing any window in advance.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(server->m_Connection, server->m_Root, XCB_CW_EVENT_MASK,
                                     &mask);
        server->m_NetWmName = atom(server->m_Connection, "_NET_WM_NAME");
        server->m_Utf8 = atom(server->m_Connection, "UTF8_STRING");
        // Flushing sends the event mask before any program is spawned, so no map event can arrive
        // before it is selected.
        xcb_flush(server->m_Connection);
        return server;
    }

    Server &server()
    {
        // A function-local static, built on the first call and destroyed at exit, which runs
        // ~Server and stops Xvfb.
        static std::unique_ptr<Server> instance(startServer());
        return *instance;
    }

    // Reads at most 1024 four-byte units (4096 bytes) of the property without deleting it. The
    // result is empty when there is no reply or no value.
    std::string property(xcb_window_t p_Window, xcb_atom_t p_Name, xcb_atom_t p_Type)
    {
        xcb_connection_t *connection = server().m_Connection;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, p_Window, p_Name, p_Type, 0, 1024),
            nullptr);
        std::string value;
        if (reply) {
            value.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                         size_t(xcb_get_property_value_length(reply)));
            free(reply);
        }
        return value;
    }

    // The title is taken from UTF-8 _NET_WM_NAME when set, otherwise from WM_NAME. WM_CLASS holds
    // NUL-separated strings, so "app\0App\0" becomes "app App " for printing. Size stays 0x0 when
    // the window is gone.
    MappedWindow describe(xcb_window_t p_Window)
    {
        Server &x = server();
        MappedWindow window;
        window.m_Id = p_Window;
        window.m_Title = property(p_Window, x.m_NetWmName, x.m_Utf8);
        if (window.m_Title.empty())
            window.m_Title = property(p_Window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        window.m_Class = property(p_Window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        for (char &c : window.m_Class)
            if (c == '\0')
                c = ' ';
        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(
            x.m_Connection, xcb_get_geometry(x.m_Connection, p_Window), nullptr);
        if (geometry) {
            window.m_Width = geometry->width;
            window.m_Height = geometry->height;
            free(geometry);
        }
        return window;
    }

    // Drops inherited variables that would point the child at the user's display, home, any XDG_
    // folder, platform plugin, session bus or Wayland. The run's values replace them, and p_Extra
    // entries are appended last.
    std::vector<std::string> environment(const std::string &p_Home,
                                         const std::vector<std::string> &p_Extra)
    {
        std::vector<std::string> result;
        for (char **entry = environ; *entry; ++entry) {
            const std::string text(*entry);
            for (const char *name : { "DISPLAY=", "HOME=", "XDG_", "QT_QPA_PLATFORM=",
                                      "DBUS_SESSION_BUS_ADDRESS=", "WAYLAND_DISPLAY=" })
                if (text.compare(0, strlen(name), name) == 0)
                    goto skip;
            result.push_back(text);
        skip:;
        }
        // display() may start Xvfb here if nothing has used it yet.
        result.push_back("DISPLAY=" + display());
        result.push_back("HOME=" + p_Home);
        result.push_back("XDG_CONFIG_HOME=" + p_Home + "/.config");
        result.push_back("XDG_CACHE_HOME=" + p_Home + "/.cache");
        result.push_back("XDG_DATA_HOME=" + p_Home + "/.local/share");
        result.push_back("XDG_STATE_HOME=" + p_Home + "/.local/state");
        result.push_back("XDG_RUNTIME_DIR=" + p_Home + "/runtime");
        // No session bus: no program may start one that outlives it, and none waits for one.
        result.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
        for (const std::string &extra : p_Extra)
            result.push_back(extra);
        return result;
    }

    pid_t start(const std::vector<std::string> &p_Arguments, const std::string &p_Home,
                const std::vector<std::string> &p_Extra)
    {
        // mkdir of an existing folder fails harmlessly; XDG_RUNTIME_DIR is expected to be mode
        // 0700.
        const std::string runtime = p_Home + "/runtime";
        mkdir(p_Home.c_str(), 0700);
        mkdir(runtime.c_str(), 0700);
        std::vector<std::string> env = environment(p_Home, p_Extra);
        // argv and envp are built before fork, so the child only redirects and execs; their
        // pointers remain valid because env and p_Arguments outlive the exec.
        std::vector<char *> argv;
        for (const std::string &argument : p_Arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (std::string &entry : env)
            envp.push_back(&entry[0]);
        envp.push_back(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            // setpgid is called in both processes, so the group exists whichever runs first,
            // before stop() signals -pid.
            setpgid(0, 0);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            // stderr is kept when window logging is on, so the program's own messages appear next
            // to the map log.
            if (!getenv("PLEXAFOLD_BENCH_LOG_WINDOWS"))
                dup2(null, 2);
            execvpe(argv[0], argv.data(), envp.data());
            // A failed exec still yields a positive pid; the caller then sees no window and
            // waitForMap times out.
            _exit(127);
        }
        if (pid > 0)
            setpgid(pid, pid);
        return pid;
    }

} // namespace

double now()
{
    // Seconds on the steady clock; only differences between two calls mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string display()
{
    return server().m_Display;
}

std::string freshFolder(const std::string &p_Name)
{
    std::string pattern = "/tmp/plexafold-bench-" + p_Name + "-XXXXXX";
    // mkdtemp fills in XXXXXX in place and creates the folder with mode 0700; an empty string is
    // returned on failure.
    return mkdtemp(&pattern[0]) ? pattern : std::string();
}

Child spawn(const std::vector<std::string> &p_Arguments, const std::string &p_Home,
            const std::vector<std::string> &p_Extra)
{
    return Child { start(p_Arguments, p_Home, p_Extra) };
}

bool waitForMap(const std::function<bool(const MappedWindow &)> &p_IsMain, double p_TimeoutSeconds)
{
    Server &x = server();
    const bool log = getenv("PLEXAFOLD_BENCH_LOG_WINDOWS") != nullptr;
    const double begin = now();
    const double end = begin + p_TimeoutSeconds;
    // Drains every queued event, then sleeps in poll() for at most 50 ms, so the deadline is
    // checked at least that often. Events queued before the call are seen too.
    pollfd descriptor { xcb_get_file_descriptor(x.m_Connection), POLLIN, 0 };
    while (now() < end) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(x.m_Connection)) {
            // Masking 0x7f clears the bit that marks events sent with SendEvent, so those are
            // matched as well.
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t id
                = mapped ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
            // Only MapNotify reported through the root's substructure selection counts; its window
            // field is the top-level window that was mapped.
            const bool onRoot
                = mapped && reinterpret_cast<xcb_map_notify_event_t *>(event)->event == x.m_Root;
            free(event);
            if (!onRoot)
                continue;
            // describe() asks the server again; a window already unmapped or destroyed gives an
            // empty title and a 0x0 size.
            const MappedWindow window = describe(id);
            if (log)
                fprintf(stderr, "%8.3f s  mapped 0x%x %dx%d \"%s\" class \"%s\"\n", now() - begin,
                        window.m_Id, window.m_Width, window.m_Height, window.m_Title.c_str(),
                        window.m_Class.c_str());
            if (p_IsMain(window))
                return true;
        }
        if (xcb_connection_has_error(x.m_Connection))
            return false;
        poll(&descriptor, 1, 50);
    }
    return false;
}

void stop(Child &p_Child)
{
    if (p_Child.m_Pid <= 0)
        return;
    // SIGTERM goes to the whole process group, then the leader is polled every 10 ms up to 300
    // times, about 3 s. Once the leader is reaped, SIGKILL clears any members still in the group.
    kill(-p_Child.m_Pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(p_Child.m_Pid, nullptr, WNOHANG) == p_Child.m_Pid) {
            kill(-p_Child.m_Pid, SIGKILL); // whatever it left behind
            p_Child.m_Pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // If the leader outlives the grace period, it is killed and waited for without a timeout.
    // m_Pid is -1 on every path, so a second call does nothing.
    if (p_Child.m_Pid > 0) {
        kill(-p_Child.m_Pid, SIGKILL);
        waitpid(p_Child.m_Pid, nullptr, 0);
        p_Child.m_Pid = -1;
    }
    // The windows it leaves are unmapped, not mapped: nothing of it can be taken for the next one.
    xcb_flush(server().m_Connection);
}

// wait4 blocks until the program exits and fills in its resource usage. The result keeps its
// defaults (not ok, 0 s, 0 bytes) if starting or waiting fails. An exit by signal leaves m_Ok
// false.
Finished run(const std::vector<std::string> &p_Arguments, const std::string &p_Home,
             const std::vector<std::string> &p_Extra)
{
    Finished result;
    const double begin = now();
    const pid_t pid = start(p_Arguments, p_Home, p_Extra);
    if (pid <= 0)
        return result;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return result;
    result.m_Seconds = now() - begin;
    result.m_Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // ru_maxrss is in kilobytes on Linux, so 51200 becomes 52428800 bytes.
    result.m_PeakBytes = static_cast<long long>(usage.ru_maxrss) * 1024;
    return result;
}

} // namespace benchprocess
