// SPDX-License-Identifier: GPL-3.0-or-later
// Waits for the first top-level window to be mapped on the X display and prints the wall-clock
// time of it, as seconds since the epoch. It prints "ready" once it listens, so that the caller
// starts the program being timed only then.
#include <X11/Xlib.h>

#include <cstdio>
#include <ctime>

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwait: cannot open the X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Top-level windows are the root's children: their mapping is reported to the root.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("%lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
            XCloseDisplay(display);
            return 0;
        }
    }
}
