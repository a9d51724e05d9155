#pragma once
// The sonar's panes and its Sonar Test page while their own classes are
// still to come: labelled windows (ui/labelled_window.h) with the flags the
// real classes will have, made by the page factory's rows.
//
// Panes {0, id}: 1000..1004 sonar charts, which take the focus (they have
// keys of their own). {1, 1015}: the Sonar Test popup; made by the factory
// test sequencer it holds a counted reference to it, and EXIT released asks
// it for the next step before the popup closes.

#include "foundation/ref_ptr.h"
#include "ui/page_factory.h"

class TestSequencer;
class Window;

RefPtr<Window> MakeSonarChartStandIn(const PageArguments& arguments);
RefPtr<Window> MakeSonarTestStandIn(const PageArguments& arguments);
// Step 3 of the factory test sequence.
RefPtr<Window> MakeSonarTestInSequence(const RefPtr<TestSequencer>& sequencer);
