// The Bus Configuration page's texts. Latin-1 letters are written as
// escapes; in Czech the letters with a caron (and u with a ring) are marked
// "|2|" before and "|0|" after their base letter; Russian is in font page 1
// ("|1|"). Each entry's UTF-8 form is in the comment above it where it has
// escapes.

#include "text/bus_configuration_texts.h"

// es: Configuración del Bus NMEA 2000; ru: Конфигурация шины NMEA 2000; cs: Konfigurace sběrnice NMEA 2000; fi: NMEA 2000 -väylän asetukset
const LocalizedText kBusConfigurationTitle{{"NMEA 2000 Bus Configuration", "Configuration du Bus NMEA 2000", "NMEA 2000 Buskonfiguration", "Configuraci\xF3n del Bus NMEA 2000", "Configurazione Bus NMEA 2000", "NMEA 2000 buskonfiguration", "NMEA 2000 busskonfiguration", "|1|\xCA\xEE\xED\xF4\xE8\xE3\xF3\xF0\xE0\xF6\xE8\xFF \xF8\xE8\xED\xFB NMEA 2000", "Konfigurace sb|2|e|0|rnice NMEA 2000", "NMEA 2000 Busconfiguratie", "NMEA 2000 -v\xE4yl\xE4n asetukset"}};

// de: NMEA 2000 Geräte; ru: Устройства NMEA 2000; cs: Zařízení NMEA 2000
const LocalizedText kN2kDevicesText{{"NMEA 2000 Devices", "Appareils NMEA 2000", "NMEA 2000 Ger\xE4te", "Dispositivos NMEA 2000", "Dispositivi NMEA 2000", "NMEA 2000 enheder", "NMEA 2000 enheter", "|1|\xD3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0 NMEA 2000", "Za|2|r|0|\xEDzen\xED NMEA 2000", "NMEA 2000 Apparaten", "NMEA 2000 -laitteet"}};

// fr: Charger Données Utilisateur; da: Indlæs brugerdata; sv: Läs in användardata; ru: Загрузить данные; cs: Načíst uživatelská data; fi: Lataa käyttäjätiedot
const LocalizedText kLoadUserDataText{{"Load User Data", "Charger Donn\xE9" "es Utilisateur", "Benutzerdaten Laden", "Cargar Datos de Usuario", "Carica Dati Utente", "Indl\xE6s brugerdata", "L\xE4s in anv\xE4ndardata", "|1|\xC7\xE0\xE3\xF0\xF3\xE7\xE8\xF2\xFC \xE4\xE0\xED\xED\xFB\xE5", "Na|2|c|0|\xEDst u|2|z|0|ivatelsk\xE1 data", "Gebruikersgegevens Laden", "Lataa k\xE4ytt\xE4j\xE4tiedot"}};

// fr: Enregistrer Données Utilisateur; sv: Spara användardata; ru: Сохранить данные; cs: Uložit uživatelská data; fi: Tallenna käyttäjätiedot
const LocalizedText kSaveUserDataText{{"Save User Data", "Enregistrer Donn\xE9" "es Utilisateur", "Benutzerdaten Speichern", "Guardar Datos de Usuario", "Salva Dati Utente", "Gem brugerdata", "Spara anv\xE4ndardata", "|1|\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC \xE4\xE0\xED\xED\xFB\xE5", "Ulo|2|z|0|it u|2|z|0|ivatelsk\xE1 data", "Gebruikersgegevens Opslaan", "Tallenna k\xE4ytt\xE4j\xE4tiedot"}};

// fr: Config. Moteurs & Réservoirs; es: Config. Motor y Depósito; ru: Двигатели и баки; cs: Konfig. motorů a nádrží
const LocalizedText kEngineTankConfigText{{"Engine & Tank Config.", "Config. Moteurs & R\xE9servoirs", "Motor- & Tankkonfig.", "Config. Motor y Dep\xF3sito", "Config. Motori e Serbatoi", "Motor- & tankkonfig.", "Motor- & tankkonfig.", "|1|\xC4\xE2\xE8\xE3\xE0\xF2\xE5\xEB\xE8 \xE8 \xE1\xE0\xEA\xE8", "Konfig. motor|2|u|0| a n\xE1" "dr|2|z|0|\xED", "Motor- & Tankconfig.", "Moottorit ja tankit"}};

// fr: Taille Réservoir; de: Tankgröße; es: Tamaño Depósito; da: Tankstørrelse; ru: Объём бака; cs: Objem nádrže
const LocalizedText kTankSizeText{{"Tank Size", "Taille R\xE9servoir", "Tankgr\xF6\xDF" "e", "Tama\xF1o Dep\xF3sito", "Dimensione Serbatoio", "Tankst\xF8rrelse", "Tankstorlek", "|1|\xCE\xE1\xFA\xB8\xEC \xE1\xE0\xEA\xE0", "Objem n\xE1" "dr|2|z|0|e", "Tankgrootte", "Tankin koko"}};

// ru: Двигатель(и)
const LocalizedText kEnginesWord{{"Engine(s)", "Moteur(s)", "Motor(en)", "Motor(es)", "Motore/i", "Motor(er)", "Motor(er)", "|1|\xC4\xE2\xE8\xE3\xE0\xF2\xE5\xEB\xFC(\xE8)", "Motor(y)", "Motor(en)", "Moottori(a)"}};

// fr: Réservoir(s); es: Depósito(s); ru: Бак(и); cs: Nádrž(e)
const LocalizedText kTanksWord{{"Tank(s)", "R\xE9servoir(s)", "Tank(s)", "Dep\xF3sito(s)", "Serbatoio/i", "Tank(e)", "Tank(ar)", "|1|\xC1\xE0\xEA(\xE8)", "N\xE1" "dr|2|z|0|(e)", "Tank(s)", "Tankki(a)"}};

// fr: Bus non configuré; ru: Шина не настроена; cs: Nenakonfigurovaná sběrnice; fi: Väylää ei ole asetettu
const LocalizedText kUnconfiguredBusText{{"Unconfigured Bus", "Bus non configur\xE9", "Bus nicht konfiguriert", "Bus sin configurar", "Bus non configurato", "Bus ikke konfigureret", "Buss ej konfigurerad", "|1|\xD8\xE8\xED\xE0 \xED\xE5 \xED\xE0\xF1\xF2\xF0\xEE\xE5\xED\xE0", "Nenakonfigurovan\xE1 sb|2|e|0|rnice", "Bus niet geconfigureerd", "V\xE4yl\xE4\xE4 ei ole asetettu"}};

// fr: La taille du réservoir doit être supérieure à zéro.; de: Die Tankgröße muss größer als null sein.; es: El tamaño del depósito debe ser mayor que cero.; da: Tankstørrelsen skal være større end nul.; sv: Tankstorleken måste vara större än noll.; ru: Объём бака должен быть больше нуля.; cs: Objem nádrže musí být větší než nula.
const LocalizedText kTankSizeZeroWarning{{"Tank Size must be greater than zero.", "La taille du r\xE9servoir doit \xEAtre sup\xE9rieure \xE0 z\xE9ro.", "Die Tankgr\xF6\xDF" "e muss gr\xF6\xDF" "er als null sein.", "El tama\xF1o del dep\xF3sito debe ser mayor que cero.", "La dimensione del serbatoio deve essere maggiore di zero.", "Tankst\xF8rrelsen skal v\xE6re st\xF8rre end nul.", "Tankstorleken m\xE5ste vara st\xF6rre \xE4n noll.", "|1|\xCE\xE1\xFA\xB8\xEC \xE1\xE0\xEA\xE0 \xE4\xEE\xEB\xE6\xE5\xED \xE1\xFB\xF2\xFC \xE1\xEE\xEB\xFC\xF8\xE5 \xED\xF3\xEB\xFF.", "Objem n\xE1" "dr|2|z|0|e mus\xED b\xFDt v|2|e|0|t|2|s|0|\xED ne|2|z|0| nula.", "Tankgrootte moet groter zijn dan nul.", "Tankin koon on oltava suurempi kuin nolla."}};

// de: Möchten Sie die Buskonfiguration wirklich ändern?; es: ¿Seguro que desea cambiar la configuración del bus?; da: Er du sikker på, at du vil ændre buskonfigurationen?; sv: Vill du verkligen ändra busskonfigurationen?; ru: Вы уверены, что хотите изменить конфигурацию шины?; cs: Opravdu chcete změnit konfiguraci sběrnice?; fi: Haluatko varmasti muuttaa väylän asetuksia?
const LocalizedText kChangeBusConfigurationQuestion{{"Are you sure you wish to change the bus configuration?", "Voulez-vous vraiment modifier la configuration du bus ?", "M\xF6" "chten Sie die Buskonfiguration wirklich \xE4ndern?", "\xBFSeguro que desea cambiar la configuraci\xF3n del bus?", "Modificare davvero la configurazione del bus?", "Er du sikker p\xE5, at du vil \xE6ndre buskonfigurationen?", "Vill du verkligen \xE4ndra busskonfigurationen?", "|1|\xC2\xFB \xF3\xE2\xE5\xF0\xE5\xED\xFB, \xF7\xF2\xEE \xF5\xEE\xF2\xE8\xF2\xE5 \xE8\xE7\xEC\xE5\xED\xE8\xF2\xFC \xEA\xEE\xED\xF4\xE8\xE3\xF3\xF0\xE0\xF6\xE8\xFE \xF8\xE8\xED\xFB?", "Opravdu chcete zm|2|e|0|nit konfiguraci sb|2|e|0|rnice?", "Weet u zeker dat u de busconfiguratie wilt wijzigen?", "Haluatko varmasti muuttaa v\xE4yl\xE4n asetuksia?"}};
