// The texts the NMEA 2000 device pages share: their captions, the notice of
// an empty device list and the question before a device's configuration is
// changed. Latin-1 letters are written as escapes; in Czech the letters with
// a caron are marked "|2|" before and "|0|" after their base letter; Russian
// is in font page 1 ("|1|"). Each entry's UTF-8 form is in the comment above
// it where it has escapes.

#include "text/device_page_texts.h"

// ru: Тревоги NMEA 2000; fi: NMEA 2000 hälytykset
const LocalizedText kN2kAlarmsTitle{{"NMEA 2000 Alarms", "Alarmes NMEA 2000", "NMEA 2000 Alarme", "Alarmas NMEA 2000",
                                     "Allarmi NMEA 2000", "NMEA 2000 alarmer", "NMEA 2000 larm",
                                     "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE8 NMEA 2000", "Alarmy NMEA 2000",
                                     "NMEA 2000 Alarmen", "NMEA 2000 h\xE4lytykset"}};

// de: Füllstandsgeber; da: Niveaumåler; sv: Nivågivare; ru: Датчик уровня; cs: Snímač hladiny
const LocalizedText kFluidLevelDeviceText{{"Fluid Level Device", "Capteur de Niveau", "F\xFCllstandsgeber",
                                           "Sensor de Nivel", "Sensore di Livello", "Niveaum\xE5ler", "Niv\xE5givare",
                                           "|1|\xC4\xE0\xF2\xF7\xE8\xEA \xF3\xF0\xEE\xE2\xED\xFF",
                                           "Sn\xEDma|2|c|0| hladiny", "Niveausensor", "Pinnankorkeusanturi"}};

// ru: Тревога: полный; fi: Täysi-hälytys
const LocalizedText kFullAlarmText{
    {"Full Alarm", "Alarme Plein", "Voll-Alarm", "Alarma Lleno", "Allarme Pieno", "Fuld-alarm", "Fullarm",
     "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0: \xEF\xEE\xEB\xED\xFB\xE9", "Alarm plno", "Vol Alarm", "T\xE4ysi-h\xE4lytys"}};

// es: Alarma Vacío; ru: Тревога: пустой; cs: Alarm prázdno; fi: Tyhjä-hälytys
const LocalizedText kEmptyAlarmText{{"Empty Alarm", "Alarme Vide", "Leer-Alarm", "Alarma Vac\xEDo", "Allarme Vuoto",
                                     "Tom-alarm", "Tomlarm",
                                     "|1|\xD2\xF0\xE5\xE2\xEE\xE3\xE0: \xEF\xF3\xF1\xF2\xEE\xE9", "Alarm pr\xE1zdno",
                                     "Leeg Alarm", "Tyhj\xE4-h\xE4lytys"}};

// fr: Activée; ru: Включено; fi: Käytössä
const LocalizedText kEnabledText{{"Enabled",
                                  "Activ\xE9"
                                  "e",
                                  "Aktiviert", "Activada", "Attivato", "Aktiveret", "Aktiverad",
                                  "|1|\xC2\xEA\xEB\xFE\xF7\xE5\xED\xEE", "Zapnuto", "Ingeschakeld",
                                  "K\xE4yt\xF6ss\xE4"}};

// ru: Процент
const LocalizedText kPercentText{{"Percent", "Pourcent", "Prozent", "Porcentaje", "Percentuale", "Procent", "Procent",
                                  "|1|\xCF\xF0\xEE\xF6\xE5\xED\xF2", "Procenta", "Procent", "Prosentti"}};

// es: Aplicar Configuración; sv: Ställ in konfiguration; ru: Установить конфигурацию
const LocalizedText kSetConfigurationText{
    {"Set Configuration", "Appliquer Configuration", "Konfiguration Setzen", "Aplicar Configuraci\xF3n",
     "Imposta Configurazione", "Anvend konfiguration", "St\xE4ll in konfiguration",
     "|1|\xD3\xF1\xF2\xE0\xED\xEE\xE2\xE8\xF2\xFC \xEA\xEE\xED\xF4\xE8\xE3\xF3\xF0\xE0\xF6\xE8\xFE",
     "Nastavit konfiguraci", "Configuratie Instellen", "Aseta asetukset"}};

// fr: Aucun appareil réseau...; de: Keine Netzwerkgeräte...; da: Ingen netværksenheder...; sv: Inga nätverksenheter...;
// ru: Нет сетевых устройств...; cs: Žádná síťová zařízení...
const LocalizedText kNoNetworkDevicesText{
    {"No network devices...", "Aucun appareil r\xE9seau...", "Keine Netzwerkger\xE4te...", "Sin dispositivos de red...",
     "Nessun dispositivo di rete...", "Ingen netv\xE6rksenheder...", "Inga n\xE4tverksenheter...",
     "|1|\xCD\xE5\xF2 \xF1\xE5\xF2\xE5\xE2\xFB\xF5 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2...",
     "|2|Z|0|\xE1"
     "dn\xE1 s\xED|2|t|0|ov\xE1 za|2|r|0|\xEDzen\xED...",
     "Geen netwerkapparaten...", "Ei verkkolaitteita..."}};

// ru: Внимание; cs: Upozornění
const LocalizedText kWarningTitle{{"Warning", "Attention", "Warnung", "Advertencia", "Attenzione", "Advarsel",
                                   "Varning", "|1|\xC2\xED\xE8\xEC\xE0\xED\xE8\xE5", "Upozorn|2|e|0|n\xED",
                                   "Waarschuwing", "Varoitus"}};

// de: Möchten Sie die Konfiguration dieses Geräts wirklich ändern?; es: ¿Seguro que desea cambiar la configuración de
// este dispositivo?; da: Er du sikker på, at du vil ændre denne enheds konfiguration?; sv: Vill du verkligen ändra
// enhetens konfiguration?; ru: Вы уверены, что хотите изменить конфигурацию этого устройства?; cs: Opravdu chcete
// změnit konfiguraci tohoto zařízení?; fi: Haluatko varmasti muuttaa tämän laitteen asetuksia?
const LocalizedText kChangeConfigurationQuestion{
    {"Are you sure you wish to change this device's configuration?",
     "Voulez-vous vraiment modifier la configuration de cet appareil ?",
     "M\xF6"
     "chten Sie die Konfiguration dieses Ger\xE4ts wirklich \xE4ndern?",
     "\xBFSeguro que desea cambiar la configuraci\xF3n de este dispositivo?",
     "Modificare davvero la configurazione di questo dispositivo?",
     "Er du sikker p\xE5, at du vil \xE6ndre denne enheds konfiguration?",
     "Vill du verkligen \xE4ndra enhetens konfiguration?",
     "|1|\xC2\xFB \xF3\xE2\xE5\xF0\xE5\xED\xFB, \xF7\xF2\xEE \xF5\xEE\xF2\xE8\xF2\xE5 \xE8\xE7\xEC\xE5\xED\xE8\xF2\xFC "
     "\xEA\xEE\xED\xF4\xE8\xE3\xF3\xF0\xE0\xF6\xE8\xFE \xFD\xF2\xEE\xE3\xEE \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0?",
     "Opravdu chcete zm|2|e|0|nit konfiguraci tohoto za|2|r|0|\xEDzen\xED?",
     "Weet u zeker dat u de configuratie van dit apparaat wilt wijzigen?",
     "Haluatko varmasti muuttaa t\xE4m\xE4n laitteen asetuksia?"}};

// es: Sí; it: Sì; ru: Да; fi: Kyllä
const LocalizedText kYesText{
    {"Yes", "Oui", "Ja", "S\xED", "S\xEC", "Ja", "Ja", "|1|\xC4\xE0", "Ano", "Ja", "Kyll\xE4"}};

// ru: Нет
const LocalizedText kNoText{{"No", "Non", "Nein", "No", "No", "Nej", "Nej", "|1|\xCD\xE5\xF2", "Ne", "Nee", "Ei"}};

const LocalizedText kLocationNames[4] = {
    // fr: Bâbord; ru: Левый
    LocalizedText{{"Port", "B\xE2" "bord", "Backbord", "Babor", "Sinistra", "Bagbord", "Babord", "|1|\xCB\xE5\xE2\xFB\xE9", "Levobok", "Bakboord", "Paapuuri"}},
    // ru: Центр; cs: Střed
    LocalizedText{{"Center", "Centre", "Mitte", "Centro", "Centro", "Midte", "Mitten", "|1|\xD6\xE5\xED\xF2\xF0", "St|2|r|0|ed", "Midden", "Keski"}},
    // ru: Правый
    LocalizedText{{"StarBoard", "Tribord", "Steuerbord", "Estribor", "Dritta", "Styrbord", "Styrbord", "|1|\xCF\xF0\xE0\xE2\xFB\xE9", "Pravobok", "Stuurboord", "Tyyrpuuri"}},
    // sv: Okänd; ru: Неизвестно; cs: Neznámý
    LocalizedText{{"Unknown", "Inconnu", "Unbekannt", "Desconocido", "Sconosciuto", "Ukendt", "Ok\xE4nd", "|1|\xCD\xE5\xE8\xE7\xE2\xE5\xF1\xF2\xED\xEE", "Nezn\xE1m\xFD", "Onbekend", "Tuntematon"}}};

