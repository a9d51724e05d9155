// The Device Status page's texts. Latin-1 letters are written as escapes; in
// Czech the letters with a caron or ring are marked "|2|" before and "|0|"
// after their base letter; Russian is in font page 1 ("|1|"). Each entry's
// UTF-8 form is in the comment above it where it has escapes. The messages
// name the buttons in capitals by their captions in the same language; the
// labels' placeholder is never shown.

#include "text/device_status_texts.h"

// fr: État de l'appareil; de: Gerätestatus; ru: Состояние устройства; cs: Stav zařízení
const LocalizedText kDeviceStatusTitle{{
    "Device Status",
    "\xC9tat de l'appareil",
    "Ger\xE4testatus",
    "Estado del dispositivo",
    "Stato dispositivo",
    "Enhedsstatus",
    "Enhetsstatus",
    "|1|\xD1\xEE\xF1\xF2\xEE\xFF\xED\xE8\xE5 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0",
    "Stav za|2|r|0|\xEDzen\xED",
    "Apparaatstatus",
    "Laitteen tila",
}};

const LocalizedText kStatusLabelPlaceholder{{
    "Label",
    "Label",
    "Label",
    "Label",
    "Label",
    "Label",
    "Label",
    "|1|Label",
    "Label",
    "Label",
    "Label",
}};

// fr: État du bus NMEA 2000; ru: Состояние шины NMEA 2000; cs: Stav sběrnice NMEA 2000; fi: NMEA 2000 -väylän tila
const LocalizedText kBusStatusText{{
    "NMEA 2000 Bus Status",
    "\xC9tat du bus NMEA 2000",
    "NMEA 2000 Busstatus",
    "Estado del bus NMEA 2000",
    "Stato bus NMEA 2000",
    "NMEA 2000 busstatus",
    "NMEA 2000 busstatus",
    "|1|\xD1\xEE\xF1\xF2\xEE\xFF\xED\xE8\xE5 \xF8\xE8\xED\xFB NMEA 2000",
    "Stav sb|2|e|0|rnice NMEA 2000",
    "NMEA 2000 busstatus",
    "NMEA 2000 -v\xE4yl\xE4n tila",
}};

// de: Gerät einrichten; da: Opsæt enhed; sv: Ställ in enhet; ru: Настроить устройство; cs: Nastavit zařízení; fi: Määritä laite
const LocalizedText kSetupDeviceText{{
    "Setup Device",
    "Configurer l'appareil",
    "Ger\xE4t einrichten",
    "Configurar dispositivo",
    "Configura dispositivo",
    "Ops\xE6t enhed",
    "St\xE4ll in enhet",
    "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE8\xF2\xFC \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xEE",
    "Nastavit za|2|r|0|\xEDzen\xED",
    "Apparaat instellen",
    "M\xE4\xE4rit\xE4 laite",
}};

// fr: État; ru: Состояние
const LocalizedText kStatusGroupText{{
    "Status",
    "\xC9tat",
    "Status",
    "Estado",
    "Stato",
    "Status",
    "Status",
    "|1|\xD1\xEE\xF1\xF2\xEE\xFF\xED\xE8\xE5",
    "Stav",
    "Status",
    "Tila",
}};

// de: Gerätename:; ru: Имя устройства:; cs: Název zařízení:
const LocalizedText kDeviceNameLabelText{{
    "Device Name:",
    "Nom de l'appareil :",
    "Ger\xE4tename:",
    "Nombre del dispositivo:",
    "Nome dispositivo:",
    "Enhedsnavn:",
    "Enhetsnamn:",
    "|1|\xC8\xEC\xFF \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0:",
    "N\xE1zev za|2|r|0|\xEDzen\xED:",
    "Apparaatnaam:",
    "Laitteen nimi:",
}};

// ru: Настроить шину; cs: Nastavit sběrnici; fi: Määritä väylä
const LocalizedText kConfigureBusText{{
    "Configure Bus",
    "Configurer le bus",
    "Bus konfigurieren",
    "Configurar bus",
    "Configura bus",
    "Konfigurer bus",
    "Konfigurera buss",
    "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE8\xF2\xFC \xF8\xE8\xED\xF3",
    "Nastavit sb|2|e|0|rnici",
    "Bus configureren",
    "M\xE4\xE4rit\xE4 v\xE4yl\xE4",
}};

// fr: Le bus NMEA 2000 n'a pas été configuré.  Appuyez sur le bouton CONFIGURER LE BUS pour le configurer.; de: Der NMEA 2000 Bus wurde nicht konfiguriert.  Drücken Sie die Taste BUS KONFIGURIEREN, um den Bus zu konfigurieren.; es: El bus NMEA 2000 no se ha configurado.  Pulse el botón CONFIGURAR BUS para configurarlo.; it: Il bus NMEA 2000 non è stato configurato.  Premere il pulsante CONFIGURA BUS per configurarlo.; da: NMEA 2000 bussen er ikke konfigureret.  Tryk på knappen KONFIGURER BUS for at konfigurere bussen.; sv: NMEA 2000 bussen har inte konfigurerats.  Tryck på knappen KONFIGURERA BUSS för att konfigurera bussen.; ru: Шина NMEA 2000 не настроена.  Нажмите кнопку НАСТРОИТЬ ШИНУ, чтобы настроить шину.; cs: Sběrnice NMEA 2000 nebyla nastavena.  Stiskněte tlačítko NASTAVIT SBĚRNICI pro nastavení sběrnice.; fi: NMEA 2000 -väylää ei ole määritetty.  Määritä väylä painamalla MÄÄRITÄ VÄYLÄ -painiketta.
const LocalizedText kBusNotConfiguredText{{
    "The NMEA 2000 bus has not been configured.  Press the CONFIGURE BUS button to configure the bus.",
    "Le bus NMEA 2000 n'a pas \xE9t\xE9 configur\xE9.  Appuyez sur le bouton CONFIGURER LE BUS pour le configurer.",
    "Der NMEA 2000 Bus wurde nicht konfiguriert.  Dr\xFC" "cken Sie die Taste BUS KONFIGURIEREN, um den Bus zu konfigurieren.",
    "El bus NMEA 2000 no se ha configurado.  Pulse el bot\xF3n CONFIGURAR BUS para configurarlo.",
    "Il bus NMEA 2000 non \xE8 stato configurato.  Premere il pulsante CONFIGURA BUS per configurarlo.",
    "NMEA 2000 bussen er ikke konfigureret.  Tryk p\xE5 knappen KONFIGURER BUS for at konfigurere bussen.",
    "NMEA 2000 bussen har inte konfigurerats.  Tryck p\xE5 knappen KONFIGURERA BUSS f\xF6r att konfigurera bussen.",
    "|1|\xD8\xE8\xED\xE0 NMEA 2000 \xED\xE5 \xED\xE0\xF1\xF2\xF0\xEE\xE5\xED\xE0.  \xCD\xE0\xE6\xEC\xE8\xF2\xE5 \xEA\xED\xEE\xEF\xEA\xF3 \xCD\xC0\xD1\xD2\xD0\xCE\xC8\xD2\xDC \xD8\xC8\xCD\xD3, \xF7\xF2\xEE\xE1\xFB \xED\xE0\xF1\xF2\xF0\xEE\xE8\xF2\xFC \xF8\xE8\xED\xF3.",
    "Sb|2|e|0|rnice NMEA 2000 nebyla nastavena.  Stiskn|2|e|0|te tla|2|c|0|\xEDtko NASTAVIT SB|2|E|0|RNICI pro nastaven\xED sb|2|e|0|rnice.",
    "De NMEA 2000 bus is niet geconfigureerd.  Druk op de knop BUS CONFIGUREREN om de bus te configureren.",
    "NMEA 2000 -v\xE4yl\xE4\xE4 ei ole m\xE4\xE4ritetty.  M\xE4\xE4rit\xE4 v\xE4yl\xE4 painamalla M\xC4\xC4RIT\xC4 V\xC4YL\xC4 -painiketta.",
}};

// de: Gerät wird konfiguriert: Bitte warten.; sv: Konfigurerar enhet: Vänta.; ru: Настройка устройства: подождите.; cs: Nastavování zařízení: Čekejte prosím.; fi: Laitetta määritetään: Odota.
const LocalizedText kConfiguringDeviceText{{
    "Configuring Device: Please Wait.",
    "Configuration de l'appareil : veuillez patienter.",
    "Ger\xE4t wird konfiguriert: Bitte warten.",
    "Configurando dispositivo: espere, por favor.",
    "Configurazione dispositivo: attendere.",
    "Konfigurerer enhed: Vent venligst.",
    "Konfigurerar enhet: V\xE4nta.",
    "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0: \xEF\xEE\xE4\xEE\xE6\xE4\xE8\xF2\xE5.",
    "Nastavov\xE1n\xED za|2|r|0|\xEDzen\xED: |2|C|0|ekejte pros\xEDm.",
    "Apparaat wordt geconfigureerd: even geduld.",
    "Laitetta m\xE4\xE4ritet\xE4\xE4n: Odota.",
}};

// fr: Cet appareil n'a pas été configuré.  Appuyez sur le bouton CONFIGURER L'APPAREIL pour le configurer.; de: Dieses Gerät wurde nicht konfiguriert.  Drücken Sie die Taste GERÄT EINRICHTEN, um das Gerät zu konfigurieren.; es: Este dispositivo no se ha configurado.  Pulse el botón CONFIGURAR DISPOSITIVO para configurarlo.; it: Questo dispositivo non è stato configurato.  Premere il pulsante CONFIGURA DISPOSITIVO per configurarlo.; da: Denne enhed er ikke konfigureret.  Tryk på knappen OPSÆT ENHED for at konfigurere enheden.; sv: Enheten har inte konfigurerats.  Tryck på knappen STÄLL IN ENHET för att konfigurera enheten.; ru: Устройство не настроено.  Нажмите кнопку НАСТРОИТЬ УСТРОЙСТВО, чтобы настроить его.; cs: Toto zařízení nebylo nastaveno.  Stiskněte tlačítko NASTAVIT ZAŘÍZENÍ pro nastavení zařízení.; fi: Laitetta ei ole määritetty.  Määritä laite painamalla MÄÄRITÄ LAITE -painiketta.
const LocalizedText kDeviceNotConfiguredText{{
    "This device has not been configured.  Press SETUP DEVICE button to configure device.",
    "Cet appareil n'a pas \xE9t\xE9 configur\xE9.  Appuyez sur le bouton CONFIGURER L'APPAREIL pour le configurer.",
    "Dieses Ger\xE4t wurde nicht konfiguriert.  Dr\xFC" "cken Sie die Taste GER\xC4T EINRICHTEN, um das Ger\xE4t zu konfigurieren.",
    "Este dispositivo no se ha configurado.  Pulse el bot\xF3n CONFIGURAR DISPOSITIVO para configurarlo.",
    "Questo dispositivo non \xE8 stato configurato.  Premere il pulsante CONFIGURA DISPOSITIVO per configurarlo.",
    "Denne enhed er ikke konfigureret.  Tryk p\xE5 knappen OPS\xC6T ENHED for at konfigurere enheden.",
    "Enheten har inte konfigurerats.  Tryck p\xE5 knappen ST\xC4LL IN ENHET f\xF6r att konfigurera enheten.",
    "|1|\xD3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xEE \xED\xE5 \xED\xE0\xF1\xF2\xF0\xEE\xE5\xED\xEE.  \xCD\xE0\xE6\xEC\xE8\xF2\xE5 \xEA\xED\xEE\xEF\xEA\xF3 \xCD\xC0\xD1\xD2\xD0\xCE\xC8\xD2\xDC \xD3\xD1\xD2\xD0\xCE\xC9\xD1\xD2\xC2\xCE, \xF7\xF2\xEE\xE1\xFB \xED\xE0\xF1\xF2\xF0\xEE\xE8\xF2\xFC \xE5\xE3\xEE.",
    "Toto za|2|r|0|\xEDzen\xED nebylo nastaveno.  Stiskn|2|e|0|te tla|2|c|0|\xEDtko NASTAVIT ZA|2|R|0|\xCDZEN\xCD pro nastaven\xED za|2|r|0|\xEDzen\xED.",
    "Dit apparaat is niet geconfigureerd.  Druk op de knop APPARAAT INSTELLEN om het apparaat te configureren.",
    "Laitetta ei ole m\xE4\xE4ritetty.  M\xE4\xE4rit\xE4 laite painamalla M\xC4\xC4RIT\xC4 LAITE -painiketta.",
}};
