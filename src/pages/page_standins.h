#pragma once
// Pages of the setup and test area while their own classes are still to
// come: labelled windows (ui/labelled_window.h) made by the page factory's
// rows. {0, 1} the factory test start page and {0, 2} the software update
// (full-screen panes of the test groups); {1, 15} the contrast test and
// {1, 29} the Data Viewer (popups that close on EXIT).

#include "foundation/ref_ptr.h"
#include "ui/page_factory.h"

class Window;

RefPtr<Window> MakeTestSequencerStandIn(const PageArguments& arguments);
RefPtr<Window> MakeSoftwareUpdateStandIn(const PageArguments& arguments);
RefPtr<Window> MakeContrastTestStandIn(const PageArguments& arguments);
RefPtr<Window> MakeDataViewerStandIn(const PageArguments& arguments);
