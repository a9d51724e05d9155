/*
 * Runs the emulator's window, or waits without one when no display can be used. One loop turns SDL
 * events into key, menu, drag and close actions, then takes a snapshot of the LCD frame and paints
 * it with the bezel. Calls through the firmware link are made inside the interrupt bracket.
 * Closing is a request: the loop normally goes on until shutdown is reported, and only a close
 * repeated after the grace time breaks it early. The stored window position must be set before the
 * window is opened, and is saved after the loop ends.
 */
#include "platform/shell.h"

#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "foundation/debug_trace.h"
#include "kernel/task.h"
#include "platform/bezel.h"
#include "platform/bezel_painter.h"
#include "platform/ini_file.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"
#include "platform/shell_frame_paint.h"
#include "platform/shell_key_input.h"
#include "platform/shell_link.h"
#include "platform/shell_pointer.h"
#include "platform/sound_sdl.h"
#include "platform/window_position.h"

extern char** environ;

namespace shell {
namespace {

constexpr uint32_t kRepaintMs = 100;   // surfaces drawn straight into the frame
constexpr uint32_t kCloseGraceMs = 12000;
constexpr int kMaxKeys = ShellKeyInput::kMaxKeys;

// Runs a firmware call inside the interrupt bracket.
template <class F>
void InFirmware(F&& call) {
  // The call has to return normally, since nothing else here leaves the bracket.
  Kernel::EnterInterrupt();
  call();
  Kernel::LeaveInterrupt();
}

enum class MenuItem { kScreenCopy, kKeyHelp, kExit };
struct MenuEntry {
  MenuItem item;
  const char* text;
};
// The order is the order on screen: PaintMenu draws entry i in row i, and ChooseMenuAt indexes
// this table by the row pressed.
constexpr MenuEntry kMenu[] = {
    {MenuItem::kScreenCopy, "SCREEN COPY"}, {MenuItem::kKeyHelp, "KEY HELP"}, {MenuItem::kExit, "EXIT"}};
constexpr int kMenuItemHeight = 28;
constexpr int kMenuWidth = 190;

class Shell {
 public:
  // Members are initialised in declaration order, so layout_ has to stay declared before keys_,
  // which is built from it.
  explicit Shell(const ShellOptions& options)
      : options_(options),
        layout_(bezel::LayoutForProductType(options.product_type)),
        keys_(layout_, LinkedKeyFirmware()) {
    plain_mode_ = options.base_name.find("Stretch") != std::string::npos;
    logo_ = options.logo_text.empty() ? "SONAR" : options.logo_text;
  }

  // Returns false at the first step that fails and leaves what was already made to Close, so the
  // caller must call that in either case.
  bool Open() {
    lcd::CreateFrameBuffer();
    SDL_DisplayMode mode{};
    // These sizes stand in when the desktop mode cannot be read. The usable area likewise starts
    // out as the whole screen.
    int screen_w = 1920, screen_h = 1080;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
      screen_w = mode.w;
      screen_h = mode.h;
    }
    SDL_Rect usable{0, 0, screen_w, screen_h};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The area is passed as edges, not as a size: a usable area at (0, 27) of 1920 x 1053 becomes
    // {0, 27, 1920, 1080}.
    Position at = PlaceWindow(stored_x_, stored_y_, layout_.width, layout_.height,
                              {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h}, screen_w, screen_h, 0);
    x_ = static_cast<int>(at.x);
    y_ = static_cast<int>(at.y);
    std::string title = options_.base_name + (plain_mode_ ? " Emulator" : " Emulator (Hold down power key to exit)");
    uint32_t flags = plain_mode_ ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS;
    window_ = SDL_CreateWindow(title.c_str(), x_, y_, layout_.width, layout_.height, flags);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Falls back to software rendering when SDL finds no other renderer that works.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    bezel_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       layout_.width, layout_.height);
    frame_texture_ = CreateFrameTexture(renderer_);
    if (!bezel_texture_ || !frame_texture_) return false;
    // The painter is optional because it needs the renderer and both textures, which do not exist
    // when the Shell is constructed.
    painter_.emplace(WindowCanvas{renderer_, bezel_texture_, frame_texture_});
    bezel_dirty_ = true;
    return true;
  }

  void SetStoredPosition(std::string x, std::string y) {
    stored_x_ = std::move(x);
    stored_y_ = std::move(y);
  }

  int Run() {
    uint32_t last_paint = 0;
    while (!ShutdownRequested()) {
      SDL_Event event;
      // The wait ends after 20 ms even without input, so that shutdown, stop requests and new
      // frames are still noticed. Queued events are then all handled before the next paint.
      if (SDL_WaitEventTimeout(&event, 20)) {
        do {
          Handle(event);
        } while (SDL_PollEvent(&event));
      }
      // The guard lets a stop request that stays set count once. Otherwise each pass of the loop
      // would ask for the close again.
      if (StopRequested() && !close_requested_) RequestClose();
      if (force_exit_) break;
      lcd::Frame frame;
      lcd::Palette palette;
      // This must come before TakeSnapshot, which fills the same two buffers with the frame to
      // paint.
      if (lcd::TakeClipboardFrame(&frame, &palette)) ScreenCopy(frame, palette);
      uint32_t now = SDL_GetTicks();
      bool presented = lcd::TakeSnapshot(&frame, &palette);
      // Code that draws straight into the frame buffer presents nothing, so a paint is also due
      // after 100 ms: last painted at 1000, the next comes at 1100 at the latest check. The
      // unsigned difference stays right when the tick counter wraps.
      if (presented || bezel_dirty_ || now - last_paint >= kRepaintMs) {
        Paint(frame, palette);
        last_paint = now;
      }
    }
    return 0;
  }

  Position CurrentPosition() const { return {x_, y_}; }

  void Close() {
    // The renderer goes before its window and takes its textures with it. The null checks allow
    // for an Open that stopped half way.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        // Closing the last window also comes as a quit: that close was
        // already asked for. A quit after the grace still forces the end.
        if (!close_requested_ || SDL_GetTicks() - close_requested_at_ >= kCloseGraceMs) RequestClose();
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
      case SDL_KEYDOWN:
        HandleKeyDown(event.key);
        break;
      case SDL_KEYUP:
        KeysChanged(keys_.PcKeyUp(event.key.keysym.sym));
        break;
      case SDL_MOUSEBUTTONDOWN:
        HandleMouseDown(event.button);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) HandleLeftUp();
        break;
      case SDL_MOUSEMOTION:
        HandleMouseMove(event.motion);
        break;
      default:
        break;
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE:
        RequestClose();
        break;
      case SDL_WINDOWEVENT_MOVED:
        x_ = event.data1;
        y_ = event.data2;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // The releases of keys and buttons may go to another window from now on, so the drag ends
        // and held keys are let go here.
        StopDrag();
        KeysChanged(keys_.ReleaseAll());
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        KeepAspect(event.data1, event.data2);
        break;
      default:
        break;
    }
    // Whatever the event was, the window's contents may need drawing again, so the next pass
    // repaints everything.
    bezel_dirty_ = true;
  }

  // Plain mode keeps the bezel's proportions: a width change drives the height,
  // a height change alone drives the width.
  void KeepAspect(int w, int h) {
    if (!plain_mode_) return;
    // With a layout of 800 x 1000 the ratio is 0.8: a new width of 400 asks for a height of 500,
    // and a new height of 500 alone asks for a width of 400.
    double ratio = static_cast<double>(layout_.width) / layout_.height;
    int want_w = w, want_h = h;
    if (w != last_w_) {
      want_h = static_cast<int>(w / ratio);
    } else if (h != last_h_) {
      want_w = static_cast<int>(h * ratio);
    }
    // The corrected size is remembered, not the reported one, so the size event that follows
    // SDL_SetWindowSize matches it and starts no further correction.
    last_w_ = want_w;
    last_h_ = want_h;
    if (want_w != w || want_h != h) SDL_SetWindowSize(window_, want_w, want_h);
  }

  void HandleKeyDown(const SDL_KeyboardEvent& key) {
    if (key.keysym.mod & KMOD_CTRL) {
      // Held Ctrl combinations act once, so keeping Ctrl+C down does not make a row of copies.
      // Other first presses with Ctrl go on to the key mapping below.
      if (key.repeat) return;
      if (key.keysym.sym == SDLK_c) return Choose(MenuItem::kScreenCopy);
      if (key.keysym.sym == SDLK_h) return Choose(MenuItem::kKeyHelp);
      if (key.keysym.sym == SDLK_q) return Choose(MenuItem::kExit);
    }
    KeysChanged(keys_.PcKeyDown(key.keysym.sym, key.repeat != 0));
  }

  // The mouse is captured while it holds a key, so that the release and a
  // slide off the window still arrive.
  void KeysChanged(bool changed) {
    // Mouse moves that alter no key stop here and cost no bezel repaint.
    if (!changed) return;
    SDL_CaptureMouse(keys_.MouseHoldsKey() ? SDL_TRUE : SDL_FALSE);
    bezel_dirty_ = true;
  }

  // Window and bezel coordinates are the same only while the window has the layout's size. The
  // outputs are set in plain mode too, because HandleMouseDown passes them on regardless of the
  // result.
  bool ToBezel(int wx, int wy, int* bx, int* by) const {
    *bx = wx;
    *by = wy;
    return !plain_mode_;  // plain mode has no key buttons
  }

  static MouseButton ButtonOf(const SDL_MouseButtonEvent& button) {
    if (button.button == SDL_BUTTON_LEFT) return MouseButton::kLeft;
    return button.button == SDL_BUTTON_RIGHT ? MouseButton::kRight : MouseButton::kOther;
  }

  void HandleMouseDown(const SDL_MouseButtonEvent& button) {
    int bx, by;
    bool on_bezel = ToBezel(button.x, button.y, &bx, &by);
    switch (ActionForPress(layout_, !on_bezel, menu_open_, ButtonOf(button), button.clicks, bx, by)) {
      case PressAction::kNone:
        break;
      case PressAction::kPressKey:
        KeysChanged(keys_.MouseDown(bx, by));
        break;
      case PressAction::kDragWindow:
        StartDrag(button.x, button.y);
        break;
      case PressAction::kToggleMode:
        ToggleMode();
        break;
      case PressAction::kOpenMenu:
        menu_open_ = true;
        // Kept in window coordinates, which both PaintMenu and ChooseMenuAt use.
        menu_x_ = button.x;
        menu_y_ = button.y;
        bezel_dirty_ = true;
        break;
      case PressAction::kChooseMenu:
        ChooseMenuAt(button.x, button.y);
        break;
    }
  }

  void HandleMouseMove(const SDL_MouseMotionEvent& motion) {
    // While a drag runs it takes every motion, so sliding the window presses or releases no bezel
    // key.
    if (drag_.Active()) return FollowDrag();
    int bx, by;
    if (ToBezel(motion.x, motion.y, &bx, &by)) {
      KeysChanged(keys_.MouseMove(bx, by));
    } else {
      // There are no key buttons in plain mode, so a key the mouse still holds is released.
      KeysChanged(keys_.MouseUp());
    }
  }

  void HandleLeftUp() {
    StopDrag();
    KeysChanged(keys_.MouseUp());
  }

  // The drag follows the pointer in desktop coordinates, so that the window
  // moving under the pointer does not feed back into it. It starts where the
  // press was, not where the pointer is by the time the press is handled.
  void StartDrag(int press_x, int press_y) {
    int window_x, window_y;
    SDL_GetWindowPosition(window_, &window_x, &window_y);
    // Adding the window's position turns the press into desktop coordinates: window at (300, 200),
    // press at (40, 10), start at (340, 210).
    drag_.Start(window_x + press_x, window_y + press_y, window_x, window_y);
    SDL_CaptureMouse(SDL_TRUE);
  }

  void FollowDrag() {
    int pointer_x, pointer_y, window_x, window_y;
    SDL_GetGlobalMouseState(&pointer_x, &pointer_y);
    if (!drag_.Follow(pointer_x, pointer_y, &window_x, &window_y)) return;
    // SDL reports no move to the place it was told to take.
    SDL_SetWindowPosition(window_, window_x, window_y);
    // Recorded by hand, since no move event will bring these values and they are what gets saved
    // at the end.
    x_ = window_x;
    y_ = window_y;
  }

  void StopDrag() {
    if (!drag_.Active()) return;
    drag_.Stop();
    // The capture is shared with held keys, so it is dropped only when the mouse holds none.
    SDL_CaptureMouse(keys_.MouseHoldsKey() ? SDL_TRUE : SDL_FALSE);
  }

  void ChooseMenuAt(int x, int y) {
    // Any press closes the menu, also one that hits no entry.
    menu_open_ = false;
    bezel_dirty_ = true;
    // The test for y above the menu is needed because integer division rounds towards zero: -27 /
    // 28 is 0 and would choose the first row.
    if (x < menu_x_ || x >= menu_x_ + kMenuWidth || y < menu_y_) return;
    // With the menu at y = 100, a press at 157 gives 57 / 28 = 2, "EXIT". At 184 the row is 3,
    // past the table, and nothing is chosen.
    int row = (y - menu_y_) / kMenuItemHeight;
    if (row < static_cast<int>(std::size(kMenu))) Choose(kMenu[row].item);
  }

  void Choose(MenuItem item) {
    switch (item) {
      case MenuItem::kScreenCopy: {
        // The request has to come before the redraw, as it is the next presented frame that makes
        // the copy due. Run collects it with TakeClipboardFrame on a later pass.
        lcd::RequestClipboardCopy();
        const FirmwareLink& link = TheFirmwareLink();
        if (link.redraw_all) {
          InFirmware([&] { link.redraw_all(); });
        } else {
          // Nothing redraws yet: copy what is shown now.
          lcd::PresentFrame(lcd::GetFrameBufferPixels());
        }
        break;
      }
      case MenuItem::kKeyHelp:
        // The box is modal: events and painting stand still until it is dismissed.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Key Help", bezel::KeyHelpText(), window_);
        break;
      case MenuItem::kExit:
        RequestClose();
        break;
    }
  }

  // The first close asks the firmware to power off; should it not end within
  // 12 s, a second close ends the program anyway.
  void RequestClose() {
    uint32_t now = SDL_GetTicks();
    // With a first close at 5000 ms, another at 9000 only asks the firmware again, while one at
    // 17000 has reached the 12000 ms and ends the loop.
    if (close_requested_ && now - close_requested_at_ >= kCloseGraceMs) {
      force_exit_ = true;
      return;
    }
    if (!close_requested_) {
      close_requested_ = true;
      close_requested_at_ = now;
    }
    const FirmwareLink& link = TheFirmwareLink();
    if (link.power_off) {
      InFirmware([&] { link.power_off(); });
    } else {
      // With no firmware to ask, shutdown is requested directly, which ends the loop in Run.
      RequestShutdown();
    }
  }

  void ToggleMode() {
    plain_mode_ = !plain_mode_;
    SDL_SetWindowBordered(window_, plain_mode_ ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(window_, plain_mode_ ? SDL_TRUE : SDL_FALSE);
    if (!plain_mode_) {
      // Plain mode may have resized the window. The bezel needs its exact layout size again,
      // because mouse positions are used as bezel positions unscaled.
      SDL_SetWindowSize(window_, layout_.width, layout_.height);
      SDL_SetWindowPosition(window_, x_, y_);
    }
    // Gives KeepAspect a starting size to tell which side the next resize changes.
    last_w_ = layout_.width;
    last_h_ = layout_.height;
    bezel_dirty_ = true;
  }

  // Tries the clipboard first and saves a file only when no clipboard program took the image.
  void ScreenCopy(const lcd::Frame& frame, const lcd::Palette& palette) {
    std::vector<uint32_t> rgba(lcd::kWidth * lcd::kHeight);
    lcd::ExpandFrame(frame.data(), palette, rgba.data(), lcd::kWidth);
    std::vector<uint8_t> png = png_file::Encode(rgba.data(), lcd::kWidth, lcd::kHeight, lcd::kWidth);
    if (png.empty()) return;
    if (PipeToClipboard(png)) {
      std::printf("Screen copy placed on the clipboard\n");
      return;
    }
    // The file goes beside the ".ini" file: "dir/a.ini" with base name "Unit" gives
    // "dir/Unit-screen.png". An earlier copy of that name is overwritten.
    std::filesystem::path path = std::filesystem::path(options_.ini_path).parent_path() /
                                 (options_.base_name + "-screen.png");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
      std::fwrite(png.data(), 1, png.size(), file);
      std::fclose(file);
      std::printf("Screen copy saved as %s\n", path.c_str());
    }
  }

  // Hands the PNG to xclip or wl-copy when one of them is installed.
  static bool PipeToClipboard(const std::vector<uint8_t>& png) {
    const char* const xclip[] = {"xclip", "-selection", "clipboard", "-t", "image/png", nullptr};
    const char* const wl_copy[] = {"wl-copy", "--type", "image/png", nullptr};
    for (const char* const* argv : {xclip, wl_copy}) {
      if (RunWithInput(argv, png)) return true;
    }
    return false;
  }

  // Runs a program with the bytes as its standard input and waits for it to exit. True means that
  // it took all of them and reported success.
  static bool RunWithInput(const char* const* argv, const std::vector<uint8_t>& input) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
    // The child must not keep the write end, or it would wait for an end of input that never
    // comes.
    posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[0]);
    if (spawned != 0) {
      close(pipe_fds[1]);
      return false;
    }
    size_t written = 0;
    while (written < input.size()) {
      // A pipe may accept only part of the data at a time, so the loop goes on from what has been
      // written.
      ssize_t n = write(pipe_fds[1], input.data() + written, input.size() - written);
      if (n <= 0) break;
      written += static_cast<size_t>(n);
    }
    // Closing the pipe is what tells the child that its input is complete. Waiting for it before
    // this could block both sides.
    close(pipe_fds[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A program that is not installed can show up as a failed spawn or as exit status 127, so the
    // status is checked as well.
    return written == input.size() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  void Paint(const lcd::Frame& frame, const lcd::Palette& palette) {
    if (bezel_dirty_) {
      void* pixels;
      int pitch;
      if (SDL_LockTexture(bezel_texture_, nullptr, &pixels, &pitch) == 0) {
        bool pressed[kMaxKeys] = {};
        // Plain mode leaves all keys unpressed.
        for (int row = 0; row < kMaxKeys && !plain_mode_; ++row) pressed[row] = keys_.Pressed(row);
        // SDL gives the pitch in bytes and the painter wants pixels of four bytes: 3200 becomes
        // 800.
        PaintBezel(layout_, pressed, logo_.c_str(), static_cast<uint32_t*>(pixels), pitch / 4);
        SDL_UnlockTexture(bezel_texture_);
      }
    }
    // An open menu lies over the picture, so everything under it is redrawn. menu_shown_ adds one
    // more full repaint after it closes, which wipes it off.
    if (bezel_dirty_ || menu_open_ || menu_shown_) painter_->RepaintWhole();
    painter_->Paint(layout_, plain_mode_, frame, palette);
    if (menu_open_) PaintMenu();
    menu_shown_ = menu_open_;
    SDL_RenderPresent(renderer_);
    bezel_dirty_ = false;
  }

  void PaintMenu() {
    // Three entries of 28 pixels make a height of 84, with the text starting at 7, 35 and 63.
    int height = kMenuItemHeight * static_cast<int>(std::size(kMenu));
    std::vector<uint32_t> pixels(kMenuWidth * height, 0xFFE6E8EB);
    for (size_t i = 0; i < std::size(kMenu); ++i) {
      PaintText(kMenu[i].text, 10, static_cast<int>(i) * kMenuItemHeight + 7, 2, 0xFF202428, pixels.data(),
                kMenuWidth, kMenuWidth, height);
    }
    SDL_Texture* menu = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          kMenuWidth, height);
    if (!menu) return;
    SDL_UpdateTexture(menu, nullptr, pixels.data(), kMenuWidth * 4);
    SDL_Rect at{menu_x_, menu_y_, kMenuWidth, height};
    SDL_RenderCopy(renderer_, menu, nullptr, &at);
    SDL_DestroyTexture(menu);
  }

  ShellOptions options_;
  const bezel::Layout& layout_;
  ShellKeyInput keys_;
  std::string logo_;
  // Held as text, the form in which the ".ini" file gives them and PlaceWindow takes them.
  std::string stored_x_ = "2147483648", stored_y_ = "2147483648";
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* bezel_texture_ = nullptr;
  SDL_Texture* frame_texture_ = nullptr;
  std::optional<WindowPainter> painter_;
  bool plain_mode_ = false;
  bool bezel_dirty_ = true;
  // The last known window position, from move events and drags.
  int x_ = 0, y_ = 0;
  int last_w_ = 0, last_h_ = 0;
  WindowDrag drag_;
  bool menu_open_ = false;
  bool menu_shown_ = false;  // drawn by the last paint
  int menu_x_ = 0, menu_y_ = 0;
  bool close_requested_ = false;
  uint32_t close_requested_at_ = 0;
  bool force_exit_ = false;
};

// Without a window a stop signal plays the part of "Exit": the firmware is
// asked to power off and the program ends when it is done (or 12 s later).
int RunHeadless(const char* why) {
  std::printf("No display (%s): the firmware runs headless (stop it with Ctrl+C)\n", why);
  std::fflush(stdout);
  // Needed without a window too, since PresentFrame does nothing until the buffer exists. After a
  // failed Open this call keeps the existing frame.
  lcd::CreateFrameBuffer();
  bool asked = false;
  auto asked_at = std::chrono::steady_clock::now();
  while (!ShutdownRequested()) {
    if (StopRequested() && !asked) {
      asked = true;
      asked_at = std::chrono::steady_clock::now();
      const FirmwareLink& link = TheFirmwareLink();
      // Nothing can be asked to power off, so the wait ends at once.
      if (!link.power_off) break;
      InFirmware([&] { link.power_off(); });
    }
    if (asked && std::chrono::steady_clock::now() - asked_at > std::chrono::milliseconds(kCloseGraceMs)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}

constexpr const char* kPositionSection = "WINDOW POSITION";

// The window position from the ".ini" file (the default, past 32 bits, when
// none is stored: it never lies on a desktop, so the window is centred).
void LoadPosition(const std::string& ini_path, Shell* shell) {
  IniFile ini;
  ini.Load(ini_path);
  shell->SetStoredPosition(ini.Get(kPositionSection, "X").value_or("2147483648"),
                           ini.Get(kPositionSection, "Y").value_or("2147483648"));
}

void SavePosition(const std::string& ini_path, const Position& at) {
  IniFile ini;
  // Loaded first so that the two values are set in the file's present contents, not in an empty
  // one.
  ini.Load(ini_path);
  ini.Set(kPositionSection, "X", std::to_string(at.x));
  ini.Set(kPositionSection, "Y", std::to_string(at.y));
  if (!ini.Save(ini_path)) std::printf("Window position not saved in %s\n", ini_path.c_str());
}

}  // namespace

int ShellMain(const ShellOptions& options) {
  // The sound device stays open for the whole run, window or not; only
  // video is given up for a headless run.
  std::string sound_driver = sound::StartSystemOutput();
  if (sound_driver.empty()) std::printf("No sound device: sounds are dropped\n");
  // With no display named, SDL is not asked for a window: its video drivers
  // would each fail first and say so on standard error (the Wayland client's
  // "XDG_RUNTIME_DIR is invalid" among them).
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    return RunHeadless("neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return RunHeadless(SDL_GetError());
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // The "dummy" driver counts as no display only when SDL picked it itself. Named in
  // SDL_VIDEODRIVER, it runs the normal window path.
  if (driver == "offscreen" || (driver == "dummy" && !std::getenv("SDL_VIDEODRIVER"))) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return RunHeadless("no window system");
  }
  Shell shell(options);
  LoadPosition(options.ini_path, &shell);
  if (!shell.Open()) {
    // The text is copied before the clean-up, whose own SDL calls could replace it.
    std::string why = SDL_GetError();
    shell.Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return RunHeadless(why.c_str());
  }
  int result = shell.Run();
  SavePosition(options.ini_path, shell.CurrentPosition());
  shell.Close();
  SDL_Quit();
  return result;
}

}  // namespace shell
