// The texts of the Device Configuration page. Latin-1 letters are written as
// escapes; in Czech the letters with a caron are marked "|2|" before and
// "|0|" after their base letter; Russian is in font page 1 ("|1|"). Each
// entry's UTF-8 form is in the comment above it where it has escapes.

#include "text/device_config_texts.h"

// de: Gerätekonfiguration; es: Configuración del dispositivo; ru: Настройка устройства; cs: Konfigurace zařízení
const LocalizedText kDeviceConfigurationTitle{{"Device Configuration", "Configuration de l'appareil", "Ger\xE4tekonfiguration", "Configuraci\xF3n del dispositivo", "Configurazione dispositivo", "Enhedskonfiguration", "Enhetskonfiguration", "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0", "Konfigurace za|2|r|0|\xEDzen\xED", "Apparaatconfiguratie", "Laitteen asetukset"}};

// de: Gerätename; ru: Имя устройства; cs: Název zařízení
const LocalizedText kDeviceNameText{{"Device Name", "Nom de l'appareil", "Ger\xE4tename", "Nombre del dispositivo", "Nome dispositivo", "Enhedsnavn", "Enhetsnamn", "|1|\xC8\xEC\xFF \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0", "N\xE1zev za|2|r|0|\xEDzen\xED", "Apparaatnaam", "Laitteen nimi"}};

// es: Ubicación; ru: Расположение; cs: Umístění
const LocalizedText kLocationText{{"Location", "Emplacement", "Position", "Ubicaci\xF3n", "Posizione", "Placering", "Placering", "|1|\xD0\xE0\xF1\xEF\xEE\xEB\xEE\xE6\xE5\xED\xE8\xE5", "Um\xEDst|2|e|0|n\xED", "Locatie", "Sijainti"}};

// de: Flüssigkeitsart; da: Væsketype; sv: Vätsketyp; ru: Тип жидкости
const LocalizedText kFluidTypeText{{"Fluid Type", "Type de fluide", "Fl\xFCssigkeitsart", "Tipo de fluido", "Tipo di fluido", "V\xE6sketype", "V\xE4tsketyp", "|1|\xD2\xE8\xEF \xE6\xE8\xE4\xEA\xEE\xF1\xF2\xE8", "Druh kapaliny", "Vloeistoftype", "Nesteen tyyppi"}};

// da: Aktivér; ru: Активировать
const LocalizedText kSetActiveText{{"Set Active", "Activer", "Aktivieren", "Activar", "Attiva", "Aktiv\xE9r", "Aktivera", "|1|\xC0\xEA\xF2\xE8\xE2\xE8\xF0\xEE\xE2\xE0\xF2\xFC", "Aktivovat", "Activeren", "Aktivoi"}};

// fr: Désactiver WAAS; da: Deaktivér WAAS; ru: Отключить WAAS
const LocalizedText kDisableWaasText{{"Disable WAAS", "D\xE9sactiver WAAS", "WAAS deaktivieren", "Desactivar WAAS", "Disattiva WAAS", "Deaktiv\xE9r WAAS", "Inaktivera WAAS", "|1|\xCE\xF2\xEA\xEB\xFE\xF7\xE8\xF2\xFC WAAS", "Vypnout WAAS", "WAAS uitschakelen", "WAAS pois"}};

// fr: Options avancées; ru: Дополнительно; cs: Pokročilé volby; fi: Lisäasetukset
const LocalizedText kAdvancedOptionsText{{"Advanced Options", "Options avanc\xE9" "es", "Erweiterte Optionen", "Opciones avanzadas", "Opzioni avanzate", "Avancerede indstillinger", "Avancerade alternativ", "|1|\xC4\xEE\xEF\xEE\xEB\xED\xE8\xF2\xE5\xEB\xFC\xED\xEE", "Pokro|2|c|0|il\xE9 volby", "Geavanceerde opties", "Lis\xE4" "asetukset"}};

// da: Kalibrér; ru: Калибровка
const LocalizedText kCalibrateText{{"Calibrate", "Calibrer", "Kalibrieren", "Calibrar", "Calibra", "Kalibr\xE9r", "Kalibrera", "|1|\xCA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE0", "Kalibrovat", "Kalibreren", "Kalibroi"}};

// ru: Экземпляр
const LocalizedText kInstanceText{{"Instance", "Instance", "Instanz", "Instancia", "Istanza", "Instans", "Instans", "|1|\xDD\xEA\xE7\xE5\xEC\xEF\xEB\xFF\xF0", "Instance", "Instantie", "Instanssi"}};

// fr: Valeurs par défaut; sv: Återställ standard; ru: Сброс настроек; cs: Obnovit výchozí
const LocalizedText kRestoreDefaultsText{{"Restore Defaults", "Valeurs par d\xE9" "faut", "Werkseinstellungen", "Restaurar valores", "Ripristina predefiniti", "Gendan standard", "\xC5terst\xE4ll standard", "|1|\xD1\xE1\xF0\xEE\xF1 \xED\xE0\xF1\xF2\xF0\xEE\xE5\xEA", "Obnovit v\xFD" "choz\xED", "Standaard herstellen", "Palauta oletukset"}};

// fr: Données de l'appareil; de: Gerätedaten; ru: Данные устройства; cs: Data zařízení
const LocalizedText kDeviceDataText{{"Device Data", "Donn\xE9" "es de l'appareil", "Ger\xE4tedaten", "Datos del dispositivo", "Dati dispositivo", "Enhedsdata", "Enhetsdata", "|1|\xC4\xE0\xED\xED\xFB\xE5 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0", "Data za|2|r|0|\xEDzen\xED", "Apparaatgegevens", "Laitteen arvot"}};

// fr: Numéro de série; es: Número de serie; ru: Серийный номер; cs: Výrobní číslo
const LocalizedText kSerialNumberText{{"Serial Number", "Num\xE9ro de s\xE9rie", "Seriennummer", "N\xFAmero de serie", "Numero di serie", "Serienummer", "Serienummer", "|1|\xD1\xE5\xF0\xE8\xE9\xED\xFB\xE9 \xED\xEE\xEC\xE5\xF0", "V\xFDrobn\xED |2|c|0|\xEDslo", "Serienummer", "Sarjanumero"}};

// fr: Envoyer numéro; es: Enviar número; ru: Отправить номер; cs: Odeslat číslo; fi: Lähetä numero
const LocalizedText kSendSerialText{{"Send Serial", "Envoyer num\xE9ro", "Nummer senden", "Enviar n\xFAmero", "Invia numero", "Send nummer", "Skicka nummer", "|1|\xCE\xF2\xEF\xF0\xE0\xE2\xE8\xF2\xFC \xED\xEE\xEC\xE5\xF0", "Odeslat |2|c|0|\xEDslo", "Nummer verzenden", "L\xE4het\xE4 numero"}};

// es: Máx.:  2.097.152; ru: Макс.:  2 097 152
const LocalizedText kSerialMaximumText{{"Max:  2,097,152", "Max :  2 097 152", "Max.:  2.097.152", "M\xE1x.:  2.097.152", "Max:  2.097.152", "Maks.:  2.097.152", "Max:  2 097 152", "|1|\xCC\xE0\xEA\xF1.:  2 097 152", "Max.:  2 097 152", "Max:  2.097.152", "Enint.:  2 097 152"}};

// fr: Numéro de série :; es: Número de serie:; ru: Серийный номер:; cs: Výrobní číslo:
const LocalizedText kSerialNumberLabelText{{"Serial Number:", "Num\xE9ro de s\xE9rie :", "Seriennummer:", "N\xFAmero de serie:", "Numero di serie:", "Serienummer:", "Serienummer:", "|1|\xD1\xE5\xF0\xE8\xE9\xED\xFB\xE9 \xED\xEE\xEC\xE5\xF0:", "V\xFDrobn\xED |2|c|0|\xEDslo:", "Serienummer:", "Sarjanumero:"}};

// de: Geräteinformationen; es: Información del dispositivo; ru: Об устройстве; cs: Informace o zařízení
const LocalizedText kDeviceInformationText{{"Device Information", "Informations appareil", "Ger\xE4teinformationen", "Informaci\xF3n del dispositivo", "Informazioni dispositivo", "Enhedsoplysninger", "Enhetsinformation", "|1|\xCE\xE1 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE5", "Informace o za|2|r|0|\xEDzen\xED", "Apparaatinformatie", "Laitteen tiedot"}};

// es: Dirección:; ru: Адрес:
const LocalizedText kAddressLabelText{{"Address:", "Adresse :", "Adresse:", "Direcci\xF3n:", "Indirizzo:", "Adresse:", "Adress:", "|1|\xC0\xE4\xF0\xE5\xF1:", "Adresa:", "Adres:", "Osoite:"}};

// fr: N° série :; ru: С/Н:
const LocalizedText kSerialLabelText{{"S/N:", "N\xB0 s\xE9rie :", "S/N:", "N/S:", "N/S:", "S/N:", "S/N:", "|1|\xD1/\xCD:", "S/N:", "S/N:", "S/N:"}};

// ru: ПО: 
const LocalizedText kSoftwareLabelText{{"Software: ", "Logiciel : ", "Software: ", "Software: ", "Software: ", "Software: ", "Programvara: ", "|1|\xCF\xCE: ", "Software: ", "Software: ", "Ohjelmisto: "}};

// fr: Modèle :; ru: Модель:
const LocalizedText kModelLabelText{{"Model:", "Mod\xE8le :", "Modell:", "Modelo:", "Modello:", "Model:", "Modell:", "|1|\xCC\xEE\xE4\xE5\xEB\xFC:", "Model:", "Model:", "Malli:"}};

// ru: Экземпляр:
const LocalizedText kInstanceLabelText{{"Instance:", "Instance :", "Instanz:", "Instancia:", "Istanza:", "Instans:", "Instans:", "|1|\xDD\xEA\xE7\xE5\xEC\xEF\xEB\xFF\xF0:", "Instance:", "Instantie:", "Instanssi:"}};

// fr: État :; ru: Состояние:
const LocalizedText kStatusLabelText{{"Status:", "\xC9tat :", "Status:", "Estado:", "Stato:", "Status:", "Status:", "|1|\xD1\xEE\xF1\xF2\xEE\xFF\xED\xE8\xE5:", "Stav:", "Status:", "Tila:"}};

// fr: Voulez-vous vraiment remplacer la configuration actuelle par celle par défaut ?; de: Möchten Sie die aktuelle Konfiguration wirklich durch die Standardwerte ersetzen?; es: ¿Seguro que desea sustituir la configuración actual por la predeterminada?; da: Er du sikker på, at du vil erstatte den aktuelle konfiguration med standarden?; sv: Vill du verkligen ersätta den aktuella konfigurationen med standardinställningarna?; ru: Вы уверены, что хотите заменить текущую конфигурацию конфигурацией по умолчанию?; cs: Opravdu chcete nahradit současnou konfiguraci výchozí?
const LocalizedText kRestoreDefaultsQuestion{{"Are you sure you want to replace the current configuration with the default?", "Voulez-vous vraiment remplacer la configuration actuelle par celle par d\xE9" "faut ?", "M\xF6" "chten Sie die aktuelle Konfiguration wirklich durch die Standardwerte ersetzen?", "\xBFSeguro que desea sustituir la configuraci\xF3n actual por la predeterminada?", "Sostituire davvero la configurazione attuale con quella predefinita?", "Er du sikker p\xE5, at du vil erstatte den aktuelle konfiguration med standarden?", "Vill du verkligen ers\xE4tta den aktuella konfigurationen med standardinst\xE4llningarna?", "|1|\xC2\xFB \xF3\xE2\xE5\xF0\xE5\xED\xFB, \xF7\xF2\xEE \xF5\xEE\xF2\xE8\xF2\xE5 \xE7\xE0\xEC\xE5\xED\xE8\xF2\xFC \xF2\xE5\xEA\xF3\xF9\xF3\xFE \xEA\xEE\xED\xF4\xE8\xE3\xF3\xF0\xE0\xF6\xE8\xFE \xEA\xEE\xED\xF4\xE8\xE3\xF3\xF0\xE0\xF6\xE8\xE5\xE9 \xEF\xEE \xF3\xEC\xEE\xEB\xF7\xE0\xED\xE8\xFE?", "Opravdu chcete nahradit sou|2|c|0|asnou konfiguraci v\xFD" "choz\xED?", "Weet u zeker dat u de huidige configuratie door de standaardconfiguratie wilt vervangen?", "Haluatko varmasti korvata nykyiset asetukset oletuksilla?"}};
