#pragma once
// The texts of the Screen, Sounds and Language settings pages and of the
// Storage Used and Copying progress pages: titles, captions, help texts, the
// display mode and alarm style names, and the names of the eleven languages.
// "Contrast" is the test pages' caption (test_page_texts.h), "High" and
// "Low" the sonar menus' (sonar_menu_texts.h).

#include "foundation/localized_text.h"

extern const LocalizedText kScreenTitle;
extern const LocalizedText kBrightnessCaption;
extern const LocalizedText kDisplayModeCaption;
extern const LocalizedText kContrastHelp;
extern const LocalizedText kBrightnessHelp;
extern const LocalizedText kDisplayModeHelp;
// By colour scheme: "Normal", "High Contrast", "Night Viewing", "User".
constexpr int kDisplayModeCount = 4;
extern const LocalizedText kDisplayModeNames[kDisplayModeCount];

extern const LocalizedText kSoundsTitle;
extern const LocalizedText kKeyPressSoundsCaption;
extern const LocalizedText kAlarmSoundsCaption;
extern const LocalizedText kVolumeCaption;
extern const LocalizedText kAlarmStyleCaption;
extern const LocalizedText kKeyPressSoundsHelp;
extern const LocalizedText kAlarmSoundsHelp;
extern const LocalizedText kVolumeHelp;
extern const LocalizedText kAlarmStyleHelp;
// By alarm style: "Beeps", "Sound Effects", "Songs".
constexpr int kAlarmStyleCount = 3;
extern const LocalizedText kAlarmStyleNames[kAlarmStyleCount];

extern const LocalizedText kLanguageTitle;
// kLanguageNames[n].Text(m): the name of language n written in language m.
// Every language's name is written in its own tongue in every language, so
// that users find their own language whatever language is in force.
extern const LocalizedText kLanguageNames[LocalizedText::kLanguages];

extern const LocalizedText kStorageUsedCaption;
extern const LocalizedText kEmptyText;
extern const LocalizedText kFullText;
extern const LocalizedText kCopyingTitle;
extern const LocalizedText kFileNameCaption;
