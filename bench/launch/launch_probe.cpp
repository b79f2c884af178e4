// What a learner waits for, measured from outside in a real X server through
// X events (no polling): from launching a program as a process to its first
// window mapped and painted, and from Enter in that window to the next
// window mapped and painted. The trainer and a bare Qt program take turns in
// one run; the medians and their ratios close the report.
//
// Usage: lexomire_launch_probe RUNS TRAINER BARE ICON
// DISPLAY names the server; run it with no window manager (bench/launch-into-x.sh).
// "Painted" is the first damage (the X server's report that the window's
// content was drawn) after the window was mapped.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class Display {
public:
  Display() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) fail("cannot connect to the X server");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) fail("the X server has no DAMAGE extension");
    damageEvent_ = damage->first_event;
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    returnKey_ = keycodeOf(0xff0d);
    xcb_flush(connection_);
  }
  ~Display() { xcb_disconnect(connection_); }

  [[noreturn]] static void fail(const char* what) {
    std::fprintf(stderr, "lexomire_launch_probe: %s\n", what);
    std::exit(2);
  }

  // Waits for a window other than `except` to be mapped and then painted;
  // the times since start, or nothing after the timeout.
  struct Shown {
    xcb_window_t window = 0;
    double mapped = 0;
    double painted = 0;
  };
  std::optional<Shown> waitForWindow(Clock::time_point start, xcb_window_t except = 0) {
    Shown shown;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
      xcb_generic_event_t* event = nextEvent(deadline);
      if (!event) continue;
      const uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        // Watch every new top-level window from its creation on, so that no
        // drawing is missed between its mapping and the damage watch.
        if (!created->override_redirect && created->parent == root_) {
          const xcb_damage_damage_t damage = xcb_generate_id(connection_);
          xcb_damage_create(connection_, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
          xcb_flush(connection_);
          damages_[created->window] = damage;
        }
      } else if (type == XCB_MAP_NOTIFY) {
        auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (!shown.window && mapped->window != except && !mapped->override_redirect &&
            damages_.count(mapped->window)) {
          shown.window = mapped->window;
          shown.mapped = millisecondsSince(start);
        }
      } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
        auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        if (shown.window && damaged->drawable == shown.window) {
          shown.painted = millisecondsSince(start);
          free(event);
          return shown;
        }
      }
      free(event);
    }
    return std::nullopt;
  }

  // Lets what is waiting happen: events for the given time are read and
  // dropped.
  void settle(std::chrono::milliseconds time) {
    const Clock::time_point until = Clock::now() + time;
    while (Clock::now() < until) {
      if (xcb_generic_event_t* event = nextEvent(until)) free(event);
    }
  }

  void pressReturn() {
    const int16_t middle[2] = {512, 384};  // over both first windows, for the focus that follows the pointer
    xcb_warp_pointer(connection_, XCB_NONE, root_, 0, 0, 0, 0, middle[0], middle[1]);
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, returnKey_, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, returnKey_, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_flush(connection_);
  }

  void forget() {
    for (const auto& [window, damage] : damages_) xcb_damage_destroy(connection_, damage);
    damages_.clear();
    xcb_flush(connection_);
    settle(std::chrono::milliseconds(50));
  }

private:
  xcb_generic_event_t* nextEvent(Clock::time_point deadline) {
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) return event;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return nullptr;
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
    return xcb_poll_for_event(connection_);
  }

  xcb_keycode_t keycodeOf(xcb_keysym_t symbol) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const uint8_t count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
    if (!map) fail("no keyboard mapping");
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
    xcb_keycode_t found = 0;
    for (int i = 0; i < count * map->keysyms_per_keycode && !found; ++i) {
      if (symbols[i] == symbol) found = static_cast<xcb_keycode_t>(setup->min_keycode + i / map->keysyms_per_keycode);
    }
    free(map);
    if (!found) fail("no key for Return");
    return found;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  uint8_t damageEvent_ = 0;
  xcb_keycode_t returnKey_ = 0;
  std::map<xcb_window_t, xcb_damage_damage_t> damages_;
};

pid_t launch(const std::vector<std::string>& command, const fs::path& folder) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

void end(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

struct Figures {
  std::vector<double> firstPainted, firstMapped, nextPainted;
};

// One program, once: launch to its first window painted; then Enter to the
// next window painted, when `continues`.
void measure(Display& display, const std::vector<std::string>& command, bool continues, Figures& figures) {
  // One working folder for the run: the first start creates the user's
  // entries, every later one is a returning learner's.
  const fs::path folder = fs::temp_directory_path() / ("lexomire-launch-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const Clock::time_point start = Clock::now();
  const pid_t pid = launch(command, folder);
  const auto first = display.waitForWindow(start);
  if (!first) {
    end(pid);
    Display::fail("the first window did not appear");
  }
  if (!continues) {
    figures.firstMapped.push_back(first->mapped);
    figures.firstPainted.push_back(first->painted);
  } else {
    display.settle(std::chrono::milliseconds(400));
    const Clock::time_point enter = Clock::now();
    display.pressReturn();
    const auto next = display.waitForWindow(enter, first->window);
    if (!next) {
      end(pid);
      Display::fail("Enter showed no next window");
    }
    figures.nextPainted.push_back(next->painted);
  }
  end(pid);
  display.forget();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s RUNS TRAINER BARE ICON\n", argv[0]);
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  const std::vector<std::string> trainer = {argv[2], "/UBench"};
  const std::vector<std::string> bare = {argv[3], argv[4]};
  const std::vector<std::string> bareContinue = {argv[3], argv[4], "continue"};
  Display display;
  Figures trainerFigures, bareFigures;
  fs::remove_all(fs::temp_directory_path() / ("lexomire-launch-" + std::to_string(getpid())));
  for (int run = 0; run < runs; ++run) {
    // Taking turns, each side first in every other run.
    const bool trainerFirst = run % 2 == 0;
    for (int side = 0; side < 2; ++side) {
      const bool isTrainer = (side == 0) == trainerFirst;
      measure(display, isTrainer ? trainer : bare, false, isTrainer ? trainerFigures : bareFigures);
    }
    for (int side = 0; side < 2; ++side) {
      const bool isTrainer = (side == 0) == trainerFirst;
      measure(display, isTrainer ? trainer : bareContinue, true, isTrainer ? trainerFigures : bareFigures);
    }
    std::printf("run %2d  launch to painted: trainer %6.1f ms, bare %6.1f ms   Enter to painted: trainer %6.1f ms, bare %6.1f ms\n",
                run + 1, trainerFigures.firstPainted.back(), bareFigures.firstPainted.back(),
                trainerFigures.nextPainted.back(), bareFigures.nextPainted.back());
    std::fflush(stdout);
  }
  const double launchTrainer = median(trainerFigures.firstPainted);
  const double launchBare = median(bareFigures.firstPainted);
  const double nextTrainer = median(trainerFigures.nextPainted);
  const double nextBare = median(bareFigures.nextPainted);
  fs::remove_all(fs::temp_directory_path() / ("lexomire-launch-" + std::to_string(getpid())));
  std::printf("\nmedians of %d runs\n", runs);
  std::printf("launch to first window mapped:  trainer %6.1f ms, bare %6.1f ms\n",
              median(trainerFigures.firstMapped), median(bareFigures.firstMapped));
  std::printf("launch to first window painted: trainer %6.1f ms, bare %6.1f ms, ratio %.2f (goal 1.2)\n",
              launchTrainer, launchBare, launchTrainer / launchBare);
  std::printf("Enter to next window painted:   trainer %6.1f ms, bare %6.1f ms, ratio %.2f (goal 1.3)\n",
              nextTrainer, nextBare, nextTrainer / nextBare);
  return 0;
}
