#pragma once
// The menu texts in Swedish, by text id, in the order of menu_texts_english.h.
// Latin-1 letters are written as escapes; a text with any carries its UTF-8
// form in the comment above it.
// Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsSwedish[kMenuTextCount] = {
    // kMenuTextPagesHint: Tryck på PAGES-knappen igen för att byta aktivt fönster.
    "Tryck p\xE5 PAGES-knappen igen f\xF6r att byta aktivt f\xF6nster.",
    // kMenuTextMenuHint: Tryck på MENU-knappen igen för att öppna huvudmenyn.
    "Tryck p\xE5 MENU-knappen igen f\xF6r att \xF6ppna huvudmenyn.",
    "Varning",  // kMenuTextWarning
    // kMenuTextResetQuestion: Återställ alla inställningar?
    "\xC5terst\xE4ll alla inst\xE4llningar?",
    "Ja",  // kMenuTextYes
    "Nej",  // kMenuTextNo
    "Version",  // kMenuTextVersion
    "Programinformation",  // kMenuTextSoftwareInformation
    // The items' names (the item id and English name in front).
    // 0 Help: Hjälp
    "Hj\xE4lp",
    "Programinformation",  // 1 Software Information
    // 2 Screen: Skärm
    "Sk\xE4rm",
    "Ljud",  // 3 Sounds
    // 4 Reset Options: Återställ Inställningar
    "\xC5terst\xE4ll Inst\xE4llningar",
    // 5 System Setup: Systeminställningar
    "Systeminst\xE4llningar",
    // 6 Popup Help: Popuphjälp
    "Popuphj\xE4lp",
    // 8 Set Language: Välj Språk
    "V\xE4lj Spr\xE5k",
    // 11 Overlay Data: Överlagrade Data
    "\xD6verlagrade Data",
    // 12 Resize Window: Fönsterstorlek
    "F\xF6nsterstorlek",
    "Anpassa",  // 17 Customize
    // 21 Network Setup: Nätverksinställningar
    "N\xE4tverksinst\xE4llningar",
    // 22 Bus Setup: Bussinställningar
    "Bussinst\xE4llningar",
    // 23 Fuel Management: Bränslehantering
    "Br\xE4nslehantering",
    "NMEA 2000-larm",  // 24 NMEA 2000 Alarms
    "NMEA 2000",  // 25 NMEA 2000
    "Ekolodssimulator",  // 1000 Sonar Simulator
    // 1001 Set Keel Offset: Ställ In Köloffset
    "St\xE4ll In K\xF6loffset",
    "Kalibrera Fart",  // 1002 Calibrate Water Speed
    // 1003 Reset Water Distance: Nollställ Distans
    "Nollst\xE4ll Distans",
    "Ekolodsfunktioner",  // 1004 Sonar Features
    "Data I Ekolodsbilden",  // 1005 Chart Data Shown
    // 1006 Depth Cursor: Djupmarkör
    "Djupmark\xF6r",
    // 1007 Sensitivity: Känslighet
    "K\xE4nslighet",
    // 1008 Auto Sensitivity: Automatisk Känslighet
    "Automatisk K\xE4nslighet",
    // 1009 Grayline: Grålinje
    "Gr\xE5linje",
    // 1010 Depth Range: Djupområde
    "Djupomr\xE5" "de",
    // 1011 Auto Depth Range: Auto-djupområde
    "Auto-djupomr\xE5" "de",
    // 1012 Upper And Lower Limits: Djupgränser
    "Djupgr\xE4nser",
    "Frys Ekolodsbilden",  // 1013 Stop Chart
    "Bildhastighet",  // 1014 Chart Speed
    // 1016 Units of Measure: Måttenheter
    "M\xE5ttenheter",
    "Ekolodslarm",  // 1017 Sonar Alarms
    "Givartyp",  // 1018 Transducer Type
    // 1019 Sonar Setup: Ekolodsinställningar
    "Ekolodsinst\xE4llningar",
    "Pinghastighet",  // 1020 Ping Speed
    // 1023 Flasher Options: Flasherinställningar
    "Flasherinst\xE4llningar",
    // Their help texts.
    "Visa bruksanvisningen.",  // 0
    "Visa produktnamn och programversion.",  // 1
    // 2: Ändra kontrast, ljusstyrka eller visningsläge.
    "\xC4ndra kontrast, ljusstyrka eller visningsl\xE4ge.",
    // 3: Slå på eller av ljudet, ställ in volymen eller välj larmtyp.
    "Sl\xE5 p\xE5 eller av ljudet, st\xE4ll in volymen eller v\xE4lj larmtyp.",
    // 4: Återställer alla inställningar till fabriksvärden.
    "\xC5terst\xE4ller alla inst\xE4llningar till fabriksv\xE4rden.",
    // 5: Ställ in allmänna alternativ för konfigurationen.
    "St\xE4ll in allm\xE4nna alternativ f\xF6r konfigurationen.",
    // 6: Slår på eller av popuphjälpen.
    "Sl\xE5r p\xE5 eller av popuphj\xE4lpen.",
    // 8: Välj vilket språk texterna visas på.
    "V\xE4lj vilket spr\xE5k texterna visas p\xE5.",
    // 11: Välj vilka objekt som visas överlagrade i fönstret.
    "V\xE4lj vilka objekt som visas \xF6verlagrade i f\xF6nstret.",
    // 12: Låter dig justera bredden på de två fönstren.
    "L\xE5ter dig justera bredden p\xE5 de tv\xE5 f\xF6nstren.",
    // 17: Anpassa data som visas på den här sidan.
    "Anpassa data som visas p\xE5 den h\xE4r sidan.",
    // 21: Installation och konfiguration av alla nätverksenheter
    "Installation och konfiguration av alla n\xE4tverksenheter",
    "Konfigurera alla anslutna NMEA 2000-enheter",  // 22
    // 23: Hantera och konfigurera bränsleflöde och förbrukning
    "Hantera och konfigurera br\xE4nslefl\xF6" "de och f\xF6rbrukning",
    // 24: Slå på eller av NMEA 2000-larm och ändra larmgränser.
    "Sl\xE5 p\xE5 eller av NMEA 2000-larm och \xE4ndra larmgr\xE4nser.",
    "Installation och konfiguration av NMEA 2000.",  // 25
    // 1000: Rulla simulerade data över ekolodsbilden.
    "Rulla simulerade data \xF6ver ekolodsbilden.",
    // 1001: Ändra köloffset, kölens djup i förhållande till givaren.
    "\xC4ndra k\xF6loffset, k\xF6lens djup i f\xF6rh\xE5llande till givaren.",
    // 1002: Kalibrera mätningen av fart genom vattnet.
    "Kalibrera m\xE4tningen av fart genom vattnet.",
    // 1003: Nollställ loggen för distans genom vattnet.
    "Nollst\xE4ll loggen f\xF6r distans genom vattnet.",
    // 1004: Slå på eller av ekolodets automatik, djupmätning eller Fish ID.
    "Sl\xE5 p\xE5 eller av ekolodets automatik, djupm\xE4tning eller Fish ID.",
    // 1005: Ändra ekolodsbildens hastighet, djupområde eller visad information.
    "\xC4ndra ekolodsbildens hastighet, djupomr\xE5" "de eller visad information.",
    // 1006: Visar en markör i ekolodsbilden som ger exakta djupmätningar av bildens data.
    "Visar en mark\xF6r i ekolodsbilden som ger exakta djupm\xE4tningar av bildens data.",
    // 1007: Ställ in tröskeln för ekon som visas i ekolodsbilden.
    "St\xE4ll in tr\xF6skeln f\xF6r ekon som visas i ekolodsbilden.",
    // 1008: Justera känsligheten automatiskt efter djupet.
    "Justera k\xE4nsligheten automatiskt efter djupet.",
    // 1009: Justera tröskeln för ekon som visas i grått.
    "Justera tr\xF6skeln f\xF6r ekon som visas i gr\xE5tt.",
    // 1010: Ställer in djupområdet som visas i ekolodsbilden.
    "St\xE4ller in djupomr\xE5" "det som visas i ekolodsbilden.",
    // 1011: Ställer automatiskt in djupområdet i ekolodsbilden så att botten alltid syns.
    "St\xE4ller automatiskt in djupomr\xE5" "det i ekolodsbilden s\xE5 att botten alltid syns.",
    // 1012: Ställ in övre och nedre djupgräns för ekolodsbilden.
    "St\xE4ll in \xF6vre och nedre djupgr\xE4ns f\xF6r ekolodsbilden.",
    // 1013: Stoppar ekolodsbildens rullning när den är markerad.
    "Stoppar ekolodsbildens rullning n\xE4r den \xE4r markerad.",
    // 1014: Ställer in ekolodsbildens hastighet.
    "St\xE4ller in ekolodsbildens hastighet.",
    // 1016: Ändra enheter för djup, fart, distans eller temperatur.
    "\xC4ndra enheter f\xF6r djup, fart, distans eller temperatur.",
    // 1017: Slå på eller av ekolodslarm och ändra larmgränser.
    "Sl\xE5 p\xE5 eller av ekolodslarm och \xE4ndra larmgr\xE4nser.",
    // 1018: Ställer in typen av givare som är ansluten till enheten.
    "St\xE4ller in typen av givare som \xE4r ansluten till enheten.",
    // 1019: Ställ in och kalibrera ekolodets mottagare och skovelhjulet.
    "St\xE4ll in och kalibrera ekolodets mottagare och skovelhjulet.",
    // 1020: Ställer in hur ofta ekolodet sänder ping.
    "St\xE4ller in hur ofta ekolodet s\xE4nder ping.",
    "Konfigurera flasherns visningsalternativ.",  // 1023
};
