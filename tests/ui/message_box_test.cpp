// The message box over a test owner: its buttons and their results, EXIT,
// the layout and font stepping, the time-out, the hidden-page key sequence
// and whole drawn boxes.

#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/font.h"
#include "graphics/sheet_fixture.h"
#include "kernel/mailbox.h"
#include "services/event_generator.h"
#include "ui/window_fixture.h"
#include "widgets/standard_colours.h"

namespace {

using Strings = std::vector<std::string>;
using ui_test::Key;
using ui_test::TestWindow;
using ui_test::WindowBench;

constexpr uint32_t kNoIcon = MessageBox::kNoIcon;
constexpr uint32_t kQuestionIcon = 72;

// Each case names only the arguments it changes. Designated initialisers must follow the order of
// declaration, so moving a field can break the cases below. An empty label means no button.
struct BoxArgs {
  const char* title = "Note";
  const char* text = "Depth alarm";
  uint32_t icon = kNoIcon;
  uint32_t auto_close_ms = 0;
  uint8_t cancellable = 1;
  uint16_t default_button = 0;
  const char* labels[4] = {"", "", "", ""};
  // Acts as a switch and not as the value reported: with 1 here, a time-out makes the owner hear
  // "dialog 0".
  uint8_t result_on_timeout = 0;
};

// With push the box goes through MakeDialog, which also mails the request to show it as a popup.
// Without push it is only constructed, which suits drawing it directly. Both calls must pass the
// arguments in the same order.
RefPtr<MessageBox> MakeBox(const RefPtr<Window>& owner, const BoxArgs& a, bool push = true) {
  String labels[4];
  for (int i = 0; i < 4; ++i) labels[i] = String(a.labels[i]);
  if (!push) {
    return MakeRef<MessageBox>(owner, String(a.title), String(a.text), a.icon, a.auto_close_ms, a.cancellable,
                               a.default_button, labels[0], labels[1], labels[2], labels[3], a.result_on_timeout);
  }
  return MakeDialog<MessageBox>(owner, String(a.title), String(a.text), a.icon, a.auto_close_ms, a.cancellable,
                                a.default_button, labels[0], labels[1], labels[2], labels[3], a.result_on_timeout);
}

class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { owner_ = bench_.Make(Key{1, 5}, 0, 0, 480, 480); }

  // A pushed and opened box of the owner; the push mail is taken.
  RefPtr<MessageBox> Open(const BoxArgs& args) {
    RefPtr<MessageBox> box = MakeBox(RefPtr<Window>(owner_), args);
    EXPECT_TRUE(box);
    // The test delivers the open event itself, since it is the one driving the box's events here.
    box->HandleEvent(kEventOpen, 0, 0);
    bench_.mails.Take();
    return box;
  }
  // The release event is numbered one above its press. Both are sent because some keys act on the
  // release, as EXIT does.
  static void Press(Window& window, uint32_t press_event) {
    window.HandleEvent(press_event, 0, 0);
    window.HandleEvent(press_event + 1, 0, 0);
  }
  Strings Mails() { return bench_.mails.Take(); }

  WindowBench bench_;
  RefPtr<TestWindow> owner_;
};

TEST_F(MessageBoxTest, IsPushedAsAPopupOfTheOwner) {
  // Read before the box is made, because the push takes this serial and the expected mail has to
  // name it.
  uint32_t serial = SonarLayout::Active().NextSerial();
  RefPtr<MessageBox> box = MakeBox(RefPtr<Window>(owner_), BoxArgs{});
  EXPECT_EQ(Mails(), Strings{"4 {1, 3} #" + std::to_string(serial) + " opaque 0 uses 1"});
  EXPECT_EQ(box->mutex, &bench_.mutex);
}

// A button's number is the position of its label counted from 1, while focus is an index among the
// buttons present. With labels 1 and 3 and default 3, the numbers are {1, 3} and the focus is 1,
// so ENT reports 3.
TEST_F(MessageBoxTest, ButtonsAreNumberedByTheirLabelsAndReportTheirNumber) {
  struct Case {
    const char* name;
    BoxArgs args;
    std::vector<uint16_t> numbers;
    int16_t focus;
    std::vector<uint32_t> keys;  // press events before ENT
    Strings owner_hears;
  };
  const Case cases[] = {
      {"labels 1 and 2, default 2", {.default_button = 2, .labels = {"Yes", "No", "", ""}}, {1, 2}, 1,
       {kEventLeftPress}, {"dialog 1"}},
      {"only label 2", {.labels = {"", "Ok", "", ""}}, {2}, 0, {}, {"dialog 2"}},
      {"labels 1 and 3, default 3", {.default_button = 3, .labels = {"A", "", "C", ""}}, {1, 3}, 1, {},
       {"dialog 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RefPtr<MessageBox> box = Open(c.args);
    ASSERT_EQ(box->widget_count, static_cast<int16_t>(c.numbers.size()));
    for (size_t i = 0; i < c.numbers.size(); ++i) EXPECT_EQ(box->ButtonNumber(static_cast<int>(i)), c.numbers[i]);
    EXPECT_EQ(box->focus, c.focus);
    for (uint32_t key : c.keys) Press(*box, key);
    // Drops the mails caused by the arrow keys, so that the next check sees only what ENT sends.
    Mails();
    Press(*box, kEventEnterPress);
    EXPECT_EQ(owner_->TakeCalls(), c.owner_hears);
    EXPECT_EQ(Mails(), (Strings{"23 #" + std::to_string(box->window_id.serial) + " level 2", "5 {1, 3}",
                                "23 #" + std::to_string(box->window_id.serial) + " level 2"}));
  }
}

// A cancellable box closes on EXIT, and its owner hears 0 only if the box has buttons. A box that
// is not cancellable stays open and answers with mail "13", the beep.
TEST_F(MessageBoxTest, ExitActsOnTheReleaseByCancellableAndButtons) {
  struct Case {
    const char* name;
    BoxArgs args;
    Strings mails;
    Strings owner_hears;
  };
  const Case cases[] = {
      {"no labels, cancellable", {.cancellable = 1}, {"5 {1, 3}"}, {}},
      {"not cancellable", {.cancellable = 0, .labels = {"Ok", "", "", ""}}, {"13"}, {}},
      {"buttons, cancellable", {.cancellable = 1, .labels = {"Ok", "", "", ""}}, {"5 {1, 3}"}, {"dialog 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RefPtr<MessageBox> box = Open(c.args);
    box->HandleEvent(kEventExitPress, 0, 0);
    EXPECT_TRUE(Mails().empty()) << "nothing on the press";
    box->HandleEvent(kEventExitPress + 1, 0, 0);
    EXPECT_EQ(Mails(), c.mails);
    EXPECT_EQ(owner_->TakeCalls(), c.owner_hears);
  }
}

TEST_F(MessageBoxTest, ABoxWithoutButtonsLetsGoOfItsOwner) {
  RefPtr<MessageBox> box = Open({.auto_close_ms = 300, .result_on_timeout = 1});
  // With no buttons there is no result to report, so the box drops its reference to the owner.
  // That is why the time-out below closes the box but reaches nobody, even with result_on_timeout
  // set.
  EXPECT_FALSE(box->parent);
  // Raises the pending time-out at once instead of waiting 300 ms.
  EventGenerator::Instance().RaiseEvent(0);
  EXPECT_TRUE(owner_->TakeCalls().empty()) << "the time-out result is dropped";
  EXPECT_EQ(Mails()[0], "5 {1, 3}");
  // The generator is a singleton, so anything left pending would reach into the next test.
  EventGenerator::Instance().CancelPendingEvent();
}

TEST_F(MessageBoxTest, LayoutCentresTheBoxAndPutsTheButtonsOnTheBottomRow) {
  RefPtr<MessageBox> box = Open({.text = "Hi", .labels = {"Yes", "No", "", ""}});
  // The owner is 480 by 480, so its centre is at 240 in both directions.
  EXPECT_EQ(box->x, 240 - box->w / 2);
  EXPECT_EQ(box->y, 240 - box->h / 2);
  Widget* first = box->WidgetAt(0);
  Widget* second = box->WidgetAt(1);
  ASSERT_TRUE(first && second);
  EXPECT_GE(first->width, 43 + 14);
  EXPECT_GE(first->height, 19 + 14);
  // x2 is the last column inside a button, hence the extra 1: a button ending at 99 and the next
  // starting at 108 have 8 columns between them.
  EXPECT_EQ(second->x1 - first->x2 - 1, 8) << "8-pixel gaps";
  // y2 also lies inside the button, so a difference of 8 leaves 7 rows between it and the bottom
  // row.
  EXPECT_EQ(box->bottom - first->y2, 8) << "7 rows below the buttons";
  // The row neither wraps nor leaves it: LEFT on the first and RIGHT on the
  // last keep the focus, UP and DOWN never move it.
  for (uint32_t key : {kEventLeftPress, kEventLeftPress, kEventUpPress, kEventDownPress}) Press(*box, key);
  EXPECT_EQ(box->focus, 0);
  for (uint32_t key : {kEventRightPress, kEventRightPress, kEventUpPress}) Press(*box, key);
  EXPECT_EQ(box->focus, 1);
}

// Title and buttons are left out so that only the icon changes the size. The height rises to a
// floor of 31 + 43 = 74, and the width grows by 67 - 24 = 43.
TEST_F(MessageBoxTest, AnIconMakesRoomForItself) {
  RefPtr<MessageBox> plain = Open({.title = "", .text = "Hi"});
  RefPtr<MessageBox> with_icon = Open({.title = "", .text = "Hi", .icon = kQuestionIcon});
  EXPECT_LT(plain->h, 31 + 43) << "one line of font 13 is lower than the icon";
  EXPECT_EQ(with_icon->h, 31 + 43) << "at least 31 rows of text area";
  EXPECT_EQ(with_icon->w - plain->w, 67 - 24);
}

TEST_F(MessageBoxTest, ALongTitleWidensTheBoxAndRewrapsTheText) {
  const char* title = "A title far wider than the short text below it, and more";
  const char* text = "Short text that wraps on the wide box";
  RefPtr<MessageBox> plain = Open({.title = title, .text = text});
  EXPECT_LE(plain->w, 456);
  EXPECT_GT(plain->w, 200);
  RefPtr<MessageBox> with_icon = Open({.title = title, .text = text, .icon = kQuestionIcon});
  // The icon adds no width here: the title already asks for more than the text and icon together,
  // so both boxes come out equal.
  EXPECT_EQ(with_icon->w, plain->w) << "the title sets the width in both";
  // The text was wrapped again to the width less its margins.
  TextSize size = FontAt(plain->Font())->MeasureText(plain->Text());
  EXPECT_LE(size.width, plain->w - 48);
  TextSize icon_size = FontAt(with_icon->Font())->MeasureText(with_icon->Text());
  EXPECT_LE(icon_size.width, with_icon->w - 67);
}

// Four short labels fit at font 13. Longer ones make the box try smaller fonts until the row fits
// in less than 480 pixels. When even font 8 is too wide, the box stays at that font, takes the
// full 480 and still keeps its text.
TEST_F(MessageBoxTest, WideButtonRowsStepTheFontDownToTheFamilysSmallest) {
  RefPtr<MessageBox> fits = Open({.labels = {"Yes", "No", "Maybe", "Later"}});
  EXPECT_EQ(fits->Font(), 13);
  RefPtr<MessageBox> stepped = Open({.labels = {"Continue xx", "Continue yy", "Continue zz", "Continue ww"}});
  EXPECT_LT(stepped->Font(), 13);
  EXPECT_LT(stepped->w, 480);
  const char* wide = "A label far too wide for any font";
  RefPtr<MessageBox> clipped = Open({.text = "Still shown", .labels = {wide, wide, wide, wide}});
  EXPECT_EQ(clipped->Font(), 8);
  EXPECT_EQ(clipped->w, 480);
  EXPECT_EQ(clipped->Text(), String("Still shown"));
  EXPECT_GT(FontAt(clipped->Font())->MeasureText(clipped->Text()).width, 0);
}

// The generator's ticks in the test's hands, as in the event tests.
class MessageBoxTimeoutTest : public MessageBoxTest {
 protected:
  // The base class builds the owner first. The generator then gets this test's mailbox, so its
  // mails arrive where Run() can dispatch them, and timers left by earlier tests are cleared.
  void SetUp() override {
    MessageBoxTest::SetUp();
    generator_.SetOwnMailbox(own_.Address());
    generator_.ClearTimers();
  }
  // Stops a time-out that a test left running, since the generator lives on after the box and the
  // mailbox are gone.
  void TearDown() override { generator_.CancelPendingEvent(); }
  // Ticks until `ms` have passed.
  void Run(int ms) {
    // One tick stands for 5 ms, so Run(4995) makes 999 ticks and Run(5) the one that completes
    // 5000. The division drops any remainder.
    for (int i = 0; i < ms / 5; ++i) {
      // The mailbox is emptied after each tick, so a timer that expires takes effect before the
      // next tick.
      generator_.OnTick();
      RefPtr<Mail> mail;
      while (own_.Take(&mail) == 0 && mail) generator_.Dispatch(mail);
    }
  }
  // GroupManager's side of a close mail.
  static void CloseAsGroupManager(Window& box) { box.Close(); }

  EventGenerator& generator_ = EventGenerator::Instance();
  Mailbox own_;
};

TEST_F(MessageBoxTimeoutTest, TheTimeOutClosesTheBoxAndReportsZero) {
  RefPtr<MessageBox> box = Open({.auto_close_ms = 5000, .labels = {"Ok", "", "", ""}, .result_on_timeout = 1});
  // One tick short of the limit nothing may have been reported; the next tick must do it.
  Run(4995);
  EXPECT_TRUE(owner_->TakeCalls().empty());
  Run(5);
  EXPECT_EQ(owner_->TakeCalls(), Strings{"dialog 0"});
  EXPECT_EQ(Mails(), (Strings{"5 {1, 3}", "11 level 0"}));
}

TEST_F(MessageBoxTimeoutTest, AButtonThenTheCloseCancelsTheTimeOut) {
  RefPtr<MessageBox> box = Open({.auto_close_ms = 5000, .labels = {"Ok", "", "", ""}, .result_on_timeout = 1});
  Run(1000);
  Press(*box, kEventEnterPress);
  EXPECT_EQ(owner_->TakeCalls(), Strings{"dialog 1"});
  // The button only mails a request to close. The time-out is cancelled when the box is actually
  // closed, so the test has to play that part itself.
  CloseAsGroupManager(*box);
  // Clears the mails of the button and the close, so that the last check sees only what the
  // following 5000 ms produce.
  Mails();
  Run(5000);
  EXPECT_TRUE(owner_->TakeCalls().empty());
  EXPECT_TRUE(Mails().empty()) << "nothing raised";
}

// The box is never closed here, so the timer does run out. The box must remember that it has
// already answered and send neither a second result nor a second close.
TEST_F(MessageBoxTimeoutTest, ATimeOutBeforeTheCloseIsHandledGivesNoSecondResult) {
  RefPtr<MessageBox> box = Open({.auto_close_ms = 5000, .labels = {"Ok", "", "", ""}, .result_on_timeout = 1});
  Press(*box, kEventEnterPress);
  Mails();
  Run(5000);
  EXPECT_EQ(owner_->TakeCalls(), Strings{"dialog 1"}) << "exactly one result, the button's";
  // Other mails may still arrive after the time-out; only another close request is ruled out.
  for (const std::string& mail : Mails()) EXPECT_NE(mail, "5 {1, 3}");
}

TEST_F(MessageBoxTest, KeysFeedTheOwnersHiddenPageSequence) {
  // The first access list, as press events: LEFT RIGHT RIGHT LEFT UP DOWN
  // ZIN ZOUT ZIN LEFT UP RIGHT DOWN ZOUT.
  const uint32_t sequence[] = {kEventLeftPress,   kEventRightPress,  kEventRightPress, kEventLeftPress,
                               kEventUpPress,     kEventDownPress,   kEventZoomInPress, kEventZoomOutPress,
                               kEventZoomInPress, kEventLeftPress,   kEventUpPress,     kEventRightPress,
                               kEventDownPress,   kEventZoomOutPress};
  struct Case {
    uint32_t owner_id;
    bool opens;
  };
  // The same keys go to two owners that differ only in their id: the sequence opens the page over
  // id 1 but not over id 2036, so the owner decides whether it applies.
  for (Case c : {Case{1, true}, Case{2036, false}}) {
    SCOPED_TRACE(c.owner_id);
    // The box passes its keys on to its owner, so each case needs a new owner with the id under
    // test before the box is opened.
    owner_ = bench_.Make(Key{1, c.owner_id}, 0, 0, 480, 480);
    RefPtr<MessageBox> box = Open({.labels = {"Yes", "No", "", ""}});
    int16_t focus_seen = 0;
    bool moved = false;
    Strings mails;
    for (uint32_t key : sequence) {
      Press(*box, key);
      // Focus is compared after every key, because the sequence may well end on the button where
      // it began.
      moved = moved || box->focus != focus_seen;
      focus_seen = box->focus;
      // Mails are gathered over the whole sequence, so a page opened too early or twice is counted
      // as well.
      for (std::string& mail : Mails()) mails.push_back(mail);
    }
    EXPECT_TRUE(moved) << "the arrows still move between the buttons";
    int opened = 0;
    // Each matching mail adds 1, so the check below demands exactly one opening and not merely
    // some.
    for (const std::string& mail : mails) opened += mail == "2 {1, 7}";
    EXPECT_EQ(opened, c.opens ? 1 : 0);
    for (uint32_t key : {kEventPagesPress, kEventMenuPress}) {
      Press(*box, key);
      Strings beeps = Mails();
      EXPECT_NE(std::find(beeps.begin(), beeps.end(), "13"), beeps.end()) << "PAGES and MENU still beep";
    }
  }
}

// Whole boxes over an owner on the screen.
BoxArgs g_box;

// Passed to ExpectSheet() as a plain function, which leaves no way to hand it the case; the
// arguments come from g_box instead.
void DrawBox(GraphicsPort& screen) {
  SetStandardColours(screen);
  // Declared first and so destroyed last: the owner is given its address and must not outlive it.
  Mutex mutex;
  RefPtr<TestWindow> owner = MakeRef<TestWindow>(Key{1, 5}, 0, 0, 480, 480, 0, &mutex, MakeRef<GraphicsPort>(screen));
  // Built without a push, because the box is drawn directly by the events below.
  RefPtr<MessageBox> box = MakeBox(RefPtr<Window>(owner), g_box, false);
  box->HandleEvent(kEventOpen, 0, 0);
  box->HandleEvent(kEventDrawActive, 0, 0);
}

TEST(MessageBoxGolden, QuestionLongTitleAndNotice) {
  struct Case {
    const char* name;
    BoxArgs args;
    uint64_t golden;
  };
  // The cases differ in what shapes the box: an icon with two buttons, a title wider than the
  // text, and a text of three lines with an icon and no buttons.
  const Case cases[] = {
      {"message_box_question",
       {.title = "Question", .text = "Save the route before leaving?", .icon = 72, .default_button = 1,
        .labels = {"Yes", "No", "", ""}},
       0xedf8aa61760ceb85ull},
      {"message_box_long_title",
       {.title = "A title that is far wider than the text", .text = "Short text", .labels = {"Ok", "", "", ""}},
       0x27f068b912e5fe90ull},
      {"message_box_notice", {.title = "Yikes", .text = "Please call customer service!\n12\n0", .icon = 70},
       0x6971f01d51193044ull},
  };
  for (const Case& c : cases) {
    // Must be set before the call below, since DrawBox() reads it while the sheet is drawn.
    g_box = c.args;
    graphics_test::ExpectSheet(&DrawBox, c.name, c.golden);
  }
}

}  // namespace
