#pragma once
// The sonar's chart panes while their own class is still to come: labelled
// windows (ui/labelled_window.h) with the flags the real class will have,
// made by the page factory's row.
//
// Panes {0, id}: 1000..1004 sonar charts, which take the focus (they have
// keys of their own).

#include "foundation/ref_ptr.h"
#include "ui/page_factory.h"

class Window;

RefPtr<Window> MakeSonarChartStandIn(const PageArguments& arguments);
