#include "graphics/graphics_server.h"

namespace {

// The display provides what {2, 0} tells its watchers, as Audio and Sonar do.
constexpr ProviderInfo kGraphicsProviderInfo = {2, 0};

RefPtr<Mailbox> g_graphics_mailbox;

}  // namespace

void GraphicsTask(ServerRegistration* registration) {
  RegisterMessageServer(registration, kComponentGraphics, kGraphicsProviderInfo, nullptr, &g_graphics_mailbox);
}
