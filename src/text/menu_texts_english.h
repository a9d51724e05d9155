/*
 * Supplies the English wording of a sonar unit's menus as one compile-time table, where a text's
 * position is its id. The table runs in three blocks: general prompts and captions, then the menu
 * items' names, then one help text for each of those items in the same item order. The Danish,
 * Dutch, Finnish and French tables follow this sequence row by row, so a row added, removed or
 * moved here needs the same change at the same position in each of them, or one id would give
 * different texts in different languages.
 */
#pragma once
// The menu texts in English, by text id. Included by menu_texts.cpp only.

#include "text/menu_texts.h"

// The item ids in the row comments have gaps (6 is followed by 8, 25 by 1000), so an id is not an
// index. The 8 general texts take indexes 0 to 7, the 37 names 8 to 44 and the 37 help texts 45 to
// 81. Item 8, "Set Language", is the eighth name, at index 15, and its help text is 37 rows later,
// at 52. Keep the comma after every row: without it the compiler joins two neighbouring literals
// and later texts move up one id. Too many rows fail to compile, but too few leave the last ones
// value-initialized.
inline constexpr MenuTextRow kMenuTextsEnglish[kMenuTextCount] = {
    "Press the PAGES key again to change the active window.",  // kMenuTextPagesHint
    "Press the MENU key again to access the main menu.",       // kMenuTextMenuHint
    "Warning",
    "Reset all the options?",
    "Yes",
    "No",
    "Version",
    "Software Information",
    // The items' names (the item id in front).
    "Help",  // 0
    "Software Information",  // 1
    "Screen",  // 2
    "Sounds",  // 3
    "Reset Options",  // 4
    "System Setup",  // 5
    "Popup Help",  // 6
    "Set Language",  // 8
    "Overlay Data",  // 11
    "Resize Window",  // 12
    "Customize",  // 17
    "Network Setup",  // 21
    "Bus Setup",  // 22
    "Fuel Management",  // 23
    "NMEA 2000 Alarms",  // 24
    "NMEA 2000",  // 25
    "Sonar Simulator",  // 1000
    "Set Keel Offset",  // 1001
    "Calibrate Water Speed",  // 1002
    "Reset Water Distance",  // 1003
    "Sonar Features",  // 1004
    "Chart Data Shown",  // 1005
    "Depth Cursor",  // 1006
    "Sensitivity",  // 1007
    "Auto Sensitivity",  // 1008
    "Grayline",  // 1009
    "Depth Range",  // 1010
    "Auto Depth Range",  // 1011
    "Upper And Lower Limits",  // 1012
    "Stop Chart",  // 1013
    "Chart Speed",  // 1014
    "Units of Measure",  // 1016
    "Sonar Alarms",  // 1017
    "Transducer Type",  // 1018
    "Sonar Setup",  // 1019
    "Ping Speed",  // 1020
    "Flasher Options",  // 1023
    // Their help texts.
    // 0
    "Show operation instructions.",
    // 1
    "Show the product name and software version.",
    // 2
    "Change the contrast, brightness, or display mode.",
    // 3
    "Enable or disable the sound, set the volume, or set the alarm style.",
    // 4
    "Resets all options to factory default settings.",
    // 5
    "Set general configuration options.",
    // 6
    "Turns popup help on or off.",
    // 8
    "Choose which language text appears in.",
    // 11
    "Choose what items show overlaid on the window.",
    // 12
    "Allows you to adjust the widths of the two windows.",
    // 17
    "Customize the data shown on this screen.",
    // 21
    "Setup and Configuration for all network devices",
    // 22
    "Configure all connected NMEA 2000 devices",
    // 23
    "Maintain and Configure Fuel Flow and Fuel Consumption",
    // 24
    "Turn NMEA 2000 alarms on or off and change alarm thresholds.",
    // 25
    "NMEA 2000 Setup and Configuration.",
    // 1000
    "Scroll simulated data on the sonar chart.",
    // 1001
    "Change the depth offset of the keel from the transducer.",
    // 1002
    "Calibrate the speed measurement.",
    // 1003
    "Reset the log of distance traveled back to zero.",
    // 1004
    "Enable or disable sonar auto mode, depth sounding, or Fish ID.",
    // 1005
    "Change the sonar chart scrolling speed,  depth range, or information displayed.",
    // 1006
    "Displays a cursor on the sonar chart which allows accurate depth measurements of sonar chart data.",
    // 1007
    "Set the threshold of sonar echos that are shown on the chart.",
    // 1008
    "Automatically adjust the sensitivity based on depth.",
    // 1009
    "Adjust the threshold of sonar echos that are shown gray.",
    // 1010
    "Sets the depth range shown on the sonar chart.",
    // 1011
    "Automatically sets the depth range shown on the sonar chart to always keep the bottom in view.",
    // 1012
    "Set the upper and lower depth limits of the sonar chart.",
    // 1013
    "Stops the sonar chart from scrolling when checked.",
    // 1014
    "Sets the speed of the sonar chart scrolling.",
    // 1016
    "Change the depth, speed, distance, or temperature units.",
    // 1017
    "Turn sonar alarms on or off and change alarm thresholds.",
    // 1018
    "Sets the type of transducer plugged into the unit.",
    // 1019
    "Set up and calibrate the sonar receiver and paddle wheel.",
    // 1020
    "Sets the rate at which the sonar pings are made.",
    // 1023
    "Configure the flasher display options.",
};
