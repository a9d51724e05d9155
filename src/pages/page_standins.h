#pragma once
// Pages of the setup and test area while their own classes are still to
// come: labelled windows (ui/labelled_window.h) made by the page factory's
// rows. {0, 2} the software update (a full-screen pane of the test groups).

#include "foundation/ref_ptr.h"
#include "ui/page_factory.h"

class Window;

RefPtr<Window> MakeSoftwareUpdateStandIn(const PageArguments& arguments);
