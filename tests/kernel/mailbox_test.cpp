/*
 * Checks how mail travels from a sender through the registry into a mailbox and out again, and
 * what happens when it can't. A mailbox registers when constructed and drops out when destroyed,
 * so the tests steer the registry through the lifetimes of their Mailbox objects. Mail enters by
 * address through MailboxRegistry::Send and leaves through Take; refusals are judged by the
 * returned code, the last trace line and the mail's reference count. The first test needs an
 * unused registry, since it expects addresses from {0, 0} on. The closing tests exercise the bare
 * queue and the stream form of a status mail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/debug_trace.h"
#include "foundation/settings_stream.h"
#include "kernel/kernel_result.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"

namespace {

class NumberMail : public Mail {
 public:
  explicit NumberMail(int n, uint16_t message = 3) : Mail(25, message), number(n) {}
  int number;
};

RefPtr<Mail> MakeMail(int n, uint16_t message = 3) { return MakeRef<NumberMail>(n, message); }

// The cast is unchecked, so this fits mails made by MakeMail and no others.
int NumberOf(const RefPtr<Mail>& mail) { return static_cast<const NumberMail*>(mail.get())->number; }

// Head is one past the newest line. Call this right after the step under test, since a later trace
// line would take the newest place.
std::string LastTraceLine() { return DebugTrace::Line(static_cast<int>(DebugTrace::Head()) - 1); }

// Registers and drops mailboxes until one lands on `slot` again; returns it.
std::unique_ptr<Mailbox> MailboxInSlot(uint16_t slot) {
  // Ends because slots go round: the wanted one comes up again, with a newer generation. If a live
  // mailbox still held that slot, or it lay outside the registry, the loop would spin forever.
  for (;;) {
    auto box = std::make_unique<Mailbox>();
    if (box->Address().slot == slot) return box;
  }
}

TEST(MailboxRegistryTest, SlotsAreHandedOutRoundRobinWithTheNextGeneration) {
  // Each box dies at the end of its pass, yet its slot isn't reused at once, because the search
  // moves on from the last slot given out. The generation counts registrations across all slots:
  // the 101st mailbox wraps to slot 0 but gets generation 100, not 1.
  for (uint16_t i = 0; i < 100; ++i) {
    Mailbox box;
    ASSERT_EQ(box.Address(), (MailboxAddress{i, i}));
  }
  Mailbox hundred_and_first;
  EXPECT_EQ(hundred_and_first.Address(), (MailboxAddress{0, 100}));
  EXPECT_EQ(hundred_and_first.Alias(), hundred_and_first.Address());
}

TEST(MailboxRegistryTest, AFullRegistryRefusesTheNextMailboxAndItStaysHarmless) {
  std::vector<std::unique_ptr<Mailbox>> live;
  for (int i = 0; i < 100; ++i) live.push_back(std::make_unique<Mailbox>());

  {
    Mailbox refused;
    EXPECT_EQ(LastTraceLine(), "Mailbox registry full!");
    EXPECT_FALSE(refused.Registered());
    EXPECT_EQ(refused.Address(), kNoMailbox);
    RefPtr<Mail> mail = MakeMail(1);
    EXPECT_EQ(MailboxRegistry::Send(refused.Address(), &mail, 0), KernelErrNoSuchMailbox);
    EXPECT_EQ(refused.Wait(), KernelErrNoSuchMailbox) << "nothing can ever arrive";
  }
  // Destroying the refused mailbox unregistered nobody.
  EXPECT_EQ(MailboxRegistry::RegisteredCount(), 100);
  // Tells more than the count above: had the refused mailbox cleared somebody's slot, the send to
  // that address would fail here.
  for (auto& box : live) {
    RefPtr<Mail> mail = MakeMail(2);
    ASSERT_EQ(MailboxRegistry::Send(box->Address(), &mail, 0), 0u);
  }

  uint16_t freed = live[42]->Address().slot;
  // With the other 99 slots taken, the search must end at this one wherever it starts.
  live[42].reset();
  Mailbox next;
  EXPECT_EQ(next.Address().slot, freed) << "the freed slot is the next free one";
}

struct UndeliverableCase {
  const char* name;
  // Builds the situation (keeping what must stay alive in `keep`) and returns
  // the address to send to.
  std::function<MailboxAddress(std::vector<std::unique_ptr<Mailbox>>& keep)> setup;
};

TEST(MailboxRegistryTest, MailToAnAddressThatNoLongerNamesAMailboxIsRefused) {
  const UndeliverableCase cases[] = {
      {"empty slot",
       [](auto& keep) {
         // The address is copied into the return value before the mailbox is destroyed at the end
         // of the lambda.
         auto gone = std::make_unique<Mailbox>();
         return gone->Address();
       }},
      {"slot outside the registry", [](auto& keep) { return MailboxAddress{100, 0}; }},
      {"stale generation of a reused slot",
       [](auto& keep) {
         // The temporary mailbox dies at the end of this statement, so the address is stale from
         // the next line on. The slot is then filled again, which leaves the generation as the
         // sole difference between the old and the new address.
         MailboxAddress stale = std::make_unique<Mailbox>()->Address();
         keep.push_back(MailboxInSlot(stale.slot));
         return stale;
       }},
      {"alias whose target was destroyed",
       [](auto& keep) {
         // Destroyed when the lambda returns, while the mailbox that forwards to it lives on in
         // keep. The address sent to is therefore registered, and the refusal comes from following
         // its alias.
         auto host = std::make_unique<Mailbox>();
         keep.push_back(std::make_unique<Mailbox>());
         keep.back()->SetAlias(host->Address());
         return keep.back()->Address();
       }},
  };
  for (const UndeliverableCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<Mailbox>> keep;
    MailboxAddress address = c.setup(keep);
    RefPtr<Mail> mail = MakeMail(7);
    EXPECT_EQ(MailboxRegistry::Send(address, &mail, 0), KernelErrNoSuchMailbox);
    // A count word of -2 stands for one reference, here the local handle; a reference left behind
    // by the failed send would change it.
    EXPECT_EQ(RefCountWord(mail.get()), -2) << "the mail stays with the sender only";
    EXPECT_EQ(MailboxRegistry::CountMails(address), 0);
    for (auto& box : keep) EXPECT_EQ(box->Count(), 0) << "no other mailbox got it";
  }
}

TEST(MailboxRegistryTest, MailToAServerArrivesAtItsHostWithTheServersSlot) {
  Mailbox host;
  Mailbox server;
  server.SetAlias(host.Address());
  for (int n : {1, 2, 3}) {
    RefPtr<Mail> mail = MakeMail(n);
    ASSERT_EQ(MailboxRegistry::Send(server.Address(), &mail, 12000), 0u);
  }
  EXPECT_EQ(server.Count(), 0);
  // Counting by address follows the alias to the host's queue, whereas Count on the server object
  // looks at its own, which stays empty.
  EXPECT_EQ(MailboxRegistry::CountMails(server.Address()), 3);

  RefPtr<Mail> taken;
  for (int n : {1, 2, 3}) {
    ASSERT_EQ(host.Take(&taken), 0u);
    EXPECT_EQ(NumberOf(taken), n) << "first in, first out";
    EXPECT_EQ(taken->addressed_slot, server.Address().slot);
  }
  EXPECT_EQ(host.Take(&taken), KernelErrNoMail);
  EXPECT_FALSE(taken) << "what out held was released";
}

TEST(MailboxRegistryTest, TheFiveHundredFirstMailIsRefusedWithATraceLine) {
  Mailbox box;
  // The local handle ends with each pass, so the queue's own reference is what keeps the 500 mails
  // alive.
  for (int i = 0; i < 500; ++i) {
    RefPtr<Mail> mail = MakeMail(i);
    ASSERT_EQ(MailboxRegistry::Send(box.Address(), &mail, 0), 0u) << i;
  }
  RefPtr<Mail> extra = MakeMail(500);
  EXPECT_EQ(MailboxRegistry::Send(box.Address(), &extra, 0), KernelErrMailboxFull);
  EXPECT_EQ(LastTraceLine(), "Mailbox full - " + std::to_string(box.Address().slot));
  EXPECT_EQ(RefCountWord(extra.get()), -2);
  EXPECT_EQ(box.Count(), 500);
}

TEST(MailboxRegistryTest, ARequestWithoutALiveReplyMailboxIsNotDelivered) {
  Mailbox server;
  const MailboxAddress dead_replies[] = {std::make_unique<Mailbox>()->Address(), kNoMailbox, {150, 0}};
  for (MailboxAddress reply : dead_replies) {
    // The message id makes this a request, and requests have their reply address checked. The
    // mails with the default id 3 in the other tests go through without one.
    RefPtr<Mail> request = MakeMail(1, RequestIdBase);
    request->reply_to = reply;
    EXPECT_EQ(MailboxRegistry::Send(server.Address(), &request, 12000), KernelErrReplyGone);
  }
  EXPECT_EQ(server.Count(), 0);
}

TEST(MailboxRegistryTest, RenewDropsQueuedMailAndTheOldAddress) {
  Mailbox box;
  MailboxAddress old = box.Address();
  RefPtr<Mail> mail = MakeMail(1);
  ASSERT_EQ(MailboxRegistry::Send(old, &mail, 0), 0u);
  // The mailbox object stays, but its registration is replaced: the old address is refused from
  // here on, and mail reaches it by the new one.
  box.Renew();
  EXPECT_NE(box.Address(), old);
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(RefCountWord(mail.get()), -2) << "the queue let go of the dropped mail";
  RefPtr<Mail> late = MakeMail(2);
  EXPECT_EQ(MailboxRegistry::Send(old, &late, 0), KernelErrNoSuchMailbox);
  EXPECT_EQ(MailboxRegistry::Send(box.Address(), &late, 0), 0u);
}

TEST(MailboxRegistryTest, AWaitThatCannotBlockReturnsInsteadOfHanging) {
  Mailbox box;
  EXPECT_EQ(box.Wait(kNoTimeout), KernelErrNoMail) << "the test thread is no task";
  RefPtr<Mail> mail = MakeMail(1);
  ASSERT_EQ(MailboxRegistry::Send(box.Address(), &mail, 0), 0u);
  EXPECT_EQ(box.Wait(kNoTimeout), 0u) << "a queued mail needs no waiting";
}

// The count goes past 500 because that limit belongs to sending into a mailbox, not to the queue.
// The queue is emptied by its destructor at the end of the block, while the vector outside keeps
// one reference to each mail, hence -2.
TEST(MailQueueTest, ReleasesEveryMailItHeldWhenCleared) {
  std::vector<RefPtr<Mail>> mails;
  {
    MailQueue queue;
    for (int i = 0; i < 1000; ++i) {
      mails.push_back(MakeMail(i));
      queue.PushBack(mails.back());
    }
    EXPECT_EQ(queue.Count(), 1000);
  }
  for (const RefPtr<Mail>& mail : mails) ASSERT_EQ(RefCountWord(mail.get()), -2);
}

TEST(StatusMailTest, ReadBackFromAStreamKeepsTheCodeInSixteenBits) {
  // The values cover both ends of the signed 16-bit range. 10002 is 0x2712 and goes out as bytes
  // 0x12, 0x27; -1 goes out as 0xFF, 0xFF and must come back as -1, not 65535, so reading has to
  // extend the sign.
  for (int32_t code : {0, 10002, -1, -32768, 32767}) {
    SCOPED_TRACE(code);
    SettingsStream stream;
    StatusMail(code).Write(stream);
    ASSERT_EQ(stream.ByteCount(), 2);
    EXPECT_EQ(stream.Bytes()[0] | stream.Bytes()[1] << 8, code & 0xFFFF) << "the code as u16, little-endian";

    SettingsStream stored;
    stored.SetContents(stream.Bytes(), stream.ByteCount());
    RefPtr<Mail> read;
    // The mail that Read is called on serves as a factory: the result is a new mail placed in the
    // handle, and the 0 given here must not show up in it.
    StatusMail(0).Read(stored, &read);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->component_id, 0u);
    EXPECT_EQ(read->message_id, 0);
    EXPECT_EQ(static_cast<const StatusMail*>(read.get())->status, code);
  }
}

TEST(StatusMailTest, AStreamWithoutTwoBytesGivesNoMail) {
  const uint8_t one_byte = 7;
  SettingsStream stream;
  stream.SetContents(&one_byte, 1);
  // Starts out holding a mail, so the test also shows that a failed read empties the handle
  // instead of leaving the old content.
  RefPtr<Mail> read = MakeMail(1);
  StatusMail(0).Read(stream, &read);
  EXPECT_FALSE(read);
}

}  // namespace
