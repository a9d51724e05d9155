// The simulator road of the golden-frame tests. It hands mails to
// EventGenerator's dispatcher, so it stands apart from the sonar fixture,
// which the thread-sanitizer build links without the services.

#include "services/event_generator.h"
#include "sonar/sonar_fixture.h"
#include "sonar/sonar_mails.h"

namespace sonar_test {

void SonarFixture::RunSimulatorPings(Recorder& hub, int pings) {
  StartTask();
  sonar_.SetSimulatorSettings(1, -1, 1);
  int seen = 0;
  for (int tick = 0; seen < pings && tick < 4 * pings; ++tick) {
    TickAndPump();
    clock_.Advance(50);
    for (const RefPtr<Mail>& mail : hub.Take()) {
      seen += mail->message_id == kSonarPingRecord;
      EventGenerator::Instance().Dispatch(mail);
    }
  }
  ASSERT_EQ(seen, pings);
}

}  // namespace sonar_test
