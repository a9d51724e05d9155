#pragma once
// The sonar's panes and its Sonar Test page while their own classes are
// still to come: labelled windows (ui/labelled_window.h) with the flags the
// real classes will have, made by the page factory's rows.
//
// Panes {0, id}: 500 custom gauges; 1000..1004 sonar charts; 1007
// temperature graph; 2000..2003 gauges, which take the options' data item.
// 500 and the charts take the focus (they have keys of their own); the
// gauges 2000, 2002 and 2003 can be picked by window selection. {1, 1015}:
// the Sonar Test popup; made by the factory test sequencer it holds a
// counted reference to it, and EXIT released asks it for the next step
// before the popup closes.

#include "foundation/ref_ptr.h"
#include "ui/page_factory.h"

class TestSequencer;
class Window;

RefPtr<Window> MakeCustomGaugesStandIn(const PageArguments& arguments);
RefPtr<Window> MakeSonarChartStandIn(const PageArguments& arguments);
RefPtr<Window> MakeTempGraphStandIn(const PageArguments& arguments);
RefPtr<Window> MakeGaugeStandIn(const PageArguments& arguments);
RefPtr<Window> MakeSonarTestStandIn(const PageArguments& arguments);
// Step 3 of the factory test sequence.
RefPtr<Window> MakeSonarTestInSequence(const RefPtr<TestSequencer>& sequencer);
