// The Fuel Management page's texts. Latin-1 letters are written as escapes;
// in Czech the letters with a caron are marked "|2|" before and "|0|" after
// their base letter; Russian is in font page 1 ("|1|"). Each entry's UTF-8
// form is in the comment above it where it has escapes. The question's
// prefix ends where the action's caption follows, so each language words it
// to take a caption as it stands.

#include "text/fuel_page_texts.h"

// es: Gestión de Combustible; da: Brændstofstyring; sv: Bränslehantering; ru: Управление топливом; cs: Správa paliva
const LocalizedText kFuelManagementTitle{{"Fuel Management", "Gestion du Carburant", "Kraftstoffverwaltung", "Gesti\xF3n de Combustible", "Gestione Carburante", "Br\xE6ndstofstyring", "Br\xE4nslehantering", "|1|\xD3\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xE5 \xF2\xEE\xEF\xEB\xE8\xE2\xEE\xEC", "Spr\xE1va paliva", "Brandstofbeheer", "Polttoaineen hallinta"}};

// fr: Carburant et Réservoir; es: Combustible y Depósito; da: Brændstof og tank; sv: Bränsle och tank; ru: Топливо и бак; cs: Palivo a nádrž
const LocalizedText kFuelAndTankText{{"Fuel and Tank Management", "Carburant et R\xE9servoir", "Kraftstoff und Tank", "Combustible y Dep\xF3sito", "Carburante e Serbatoio", "Br\xE6ndstof og tank", "Br\xE4nsle och tank", "|1|\xD2\xEE\xEF\xEB\xE8\xE2\xEE \xE8 \xE1\xE0\xEA", "Palivo a n\xE1" "dr|2|z|0|", "Brandstof en tank", "Polttoaine ja tankki"}};

// fr: Réservoir; es: Depósito; da: Vælg tank; sv: Välj tank; ru: Выбор бака; cs: Výběr nádrže
const LocalizedText kTankSelectText{{"Tank Select", "R\xE9servoir", "Tankauswahl", "Dep\xF3sito", "Serbatoio", "V\xE6lg tank", "V\xE4lj tank", "|1|\xC2\xFB\xE1\xEE\xF0 \xE1\xE0\xEA\xE0", "V\xFD" "b|2|e|0|r n\xE1" "dr|2|z|0|e", "Tankkeuze", "Tankin valinta"}};

// fr: Carburant ajouté; de: Nachgefüllt; es: Combustible añadido; da: Påfyldt; sv: Påfyllt; ru: Добавлено; cs: Doplněno; fi: Lisätty
const LocalizedText kFuelAddedText{{"Fuel Added", "Carburant ajout\xE9", "Nachgef\xFCllt", "Combustible a\xF1" "adido", "Carburante aggiunto", "P\xE5" "fyldt", "P\xE5" "fyllt", "|1|\xC4\xEE\xE1\xE0\xE2\xEB\xE5\xED\xEE", "Dopln|2|e|0|no", "Bijgevuld", "Lis\xE4tty"}};

// fr: Capacité réservoir :; es: Capacidad depósito:; it: Capacità serbatoio:; ru: Объём бака:; cs: Objem nádrže:
const LocalizedText kTankCapacityText{{"Tank Capacity:", "Capacit\xE9 r\xE9servoir :", "Tankinhalt:", "Capacidad dep\xF3sito:", "Capacit\xE0 serbatoio:", "Tankkapacitet:", "Tankvolym:", "|1|\xCE\xE1\xFA\xB8\xEC \xE1\xE0\xEA\xE0:", "Objem n\xE1" "dr|2|z|0|e:", "Tankinhoud:", "Tankin tilavuus:"}};

// fr: Constante d'étalonnage :; es: Constante de calibración:; ru: Калибровочная константа:; cs: Kalibrační konstanta:
const LocalizedText kCalibrationConstantText{{"Calibration Constant:", "Constante d'\xE9talonnage :", "Kalibrierkonstante:", "Constante de calibraci\xF3n:", "Costante di taratura:", "Kalibreringskonstant:", "Kalibreringskonstant:", "|1|\xCA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEE\xF7\xED\xE0\xFF \xEA\xEE\xED\xF1\xF2\xE0\xED\xF2\xE0:", "Kalibra|2|c|0|n\xED konstanta:", "Kalibratieconstante:", "Kalibrointivakio:"}};

// de: Kraftstoff nachfüllen; es: Añadir combustible; da: Tilføj brændstof; sv: Fyll på bränsle; ru: Добавить топливо; fi: Lisää polttoainetta
const LocalizedText kAddFuelText{{"Add Fuel", "Ajouter du carburant", "Kraftstoff nachf\xFCllen", "A\xF1" "adir combustible", "Aggiungi carburante", "Tilf\xF8j br\xE6ndstof", "Fyll p\xE5 br\xE4nsle", "|1|\xC4\xEE\xE1\xE0\xE2\xE8\xF2\xFC \xF2\xEE\xEF\xEB\xE8\xE2\xEE", "Doplnit palivo", "Brandstof bijvullen", "Lis\xE4\xE4 polttoainetta"}};

// fr: Remplir le réservoir; de: Tank füllen; es: Llenar depósito; ru: Заполнить бак; cs: Naplnit nádrž; fi: Täytä tankki
const LocalizedText kFillTankText{{"Fill Tank", "Remplir le r\xE9servoir", "Tank f\xFCllen", "Llenar dep\xF3sito", "Riempi serbatoio", "Fyld tank", "Fyll tanken", "|1|\xC7\xE0\xEF\xEE\xEB\xED\xE8\xF2\xFC \xE1\xE0\xEA", "Naplnit n\xE1" "dr|2|z|0|", "Tank vullen", "T\xE4yt\xE4 tankki"}};

// fr: Réinit. étalonnage; de: Kalibrierung zurücksetzen; es: Reiniciar calibración; sv: Återställ kalibrering; ru: Сбросить калибровку; cs: Zrušit kalibraci
const LocalizedText kResetCalibrationText{{"Reset Calibration", "R\xE9init. \xE9talonnage", "Kalibrierung zur\xFC" "cksetzen", "Reiniciar calibraci\xF3n", "Azzera taratura", "Nulstil kalibrering", "\xC5terst\xE4ll kalibrering", "|1|\xD1\xE1\xF0\xEE\xF1\xE8\xF2\xFC \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xF3", "Zru|2|s|0|it kalibraci", "Kalibratie wissen", "Nollaa kalibrointi"}};

// fr: Réinit. trajet; de: Fahrt zurücksetzen; sv: Nollställ resa; ru: Сбросить рейс
const LocalizedText kResetTripText{{"Reset Trip", "R\xE9init. trajet", "Fahrt zur\xFC" "cksetzen", "Reiniciar viaje", "Azzera viaggio", "Nulstil tur", "Nollst\xE4ll resa", "|1|\xD1\xE1\xF0\xEE\xF1\xE8\xF2\xFC \xF0\xE5\xE9\xF1", "Vynulovat cestu", "Rit wissen", "Nollaa matka"}};

// fr: Réinit. saison; de: Saison zurücksetzen; da: Nulstil sæson; sv: Nollställ säsong; ru: Сбросить сезон; cs: Vynulovat sezónu
const LocalizedText kResetSeasonalText{{"Reset Seasonal", "R\xE9init. saison", "Saison zur\xFC" "cksetzen", "Reiniciar temporada", "Azzera stagione", "Nulstil s\xE6son", "Nollst\xE4ll s\xE4song", "|1|\xD1\xE1\xF0\xEE\xF1\xE8\xF2\xFC \xF1\xE5\xE7\xEE\xED", "Vynulovat sez\xF3nu", "Seizoen wissen", "Nollaa kausi"}};

// de: Keine Geräte...; ru: Нет устройств...; cs: Bez zařízení...
const LocalizedText kNoDevicesText{{"No devices...", "Aucun appareil...", "Keine Ger\xE4te...", "Sin dispositivos...", "Nessun dispositivo...", "Ingen enheder...", "Inga enheter...", "|1|\xCD\xE5\xF2 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2...", "Bez za|2|r|0|\xEDzen\xED...", "Geen apparaten...", "Ei laitteita..."}};

// de: Wirklich ausführen: ; es: ¿Seguro que desea: ; da: Vil du udføre: ; sv: Vill du utföra: ; ru: Выполнить: ; cs: Opravdu provést: 
const LocalizedText kSureToPrefix{{"Are you sure you wish to ", "Voulez-vous vraiment : ", "Wirklich ausf\xFChren: ", "\xBFSeguro que desea: ", "Confermare: ", "Vil du udf\xF8re: ", "Vill du utf\xF6ra: ", "|1|\xC2\xFB\xEF\xEE\xEB\xED\xE8\xF2\xFC: ", "Opravdu prov\xE9st: ", "Wilt u uitvoeren: ", "Suoritetaanko: "}};

const LocalizedText kSureToSuffix{{"?", " ?", "?", "?", "?", "?", "?", "|1|?", "?", "?", "?"}};

// fr: Le carburant ajouté doit être supérieur à 0.0.; de: Nachgefüllt muss größer als 0.0 sein.; es: Combustible añadido debe ser mayor que 0.0.; da: Påfyldt skal være større end 0.0.; sv: Påfyllt måste vara större än 0.0.; ru: Добавлено должно быть больше 0.0.; cs: Doplněno musí být větší než 0.0.; fi: Lisätyn on oltava yli 0.0.
const LocalizedText kFuelAddedZeroWarning{{"Fuel Added must be greater than 0.0.", "Le carburant ajout\xE9 doit \xEAtre sup\xE9rieur \xE0 0.0.", "Nachgef\xFCllt muss gr\xF6\xDF" "er als 0.0 sein.", "Combustible a\xF1" "adido debe ser mayor que 0.0.", "Carburante aggiunto deve essere maggiore di 0.0.", "P\xE5" "fyldt skal v\xE6re st\xF8rre end 0.0.", "P\xE5" "fyllt m\xE5ste vara st\xF6rre \xE4n 0.0.", "|1|\xC4\xEE\xE1\xE0\xE2\xEB\xE5\xED\xEE \xE4\xEE\xEB\xE6\xED\xEE \xE1\xFB\xF2\xFC \xE1\xEE\xEB\xFC\xF8\xE5 0.0.", "Dopln|2|e|0|no mus\xED b\xFDt v|2|e|0|t|2|s|0|\xED ne|2|z|0| 0.0.", "Bijgevuld moet groter zijn dan 0.0.", "Lis\xE4tyn on oltava yli 0.0."}};

// fr: Le carburant ajouté doit être supérieur à 0.0 pour étalonner l'appareil.; de: Nachgefüllt muss zum Kalibrieren größer als 0.0 sein.; es: Combustible añadido debe ser mayor que 0.0 para calibrar el dispositivo.; da: Påfyldt skal være større end 0.0 for at kalibrere enheden.; sv: Påfyllt måste vara större än 0.0 för att kalibrera enheten.; ru: Для калибровки добавлено должно быть больше 0.0.; cs: Pro kalibraci musí být doplněno větší než 0.0.; fi: Lisätyn on oltava yli 0.0 laitteen kalibroimiseksi.
const LocalizedText kCalibrationZeroWarning{{"Fuel Added must be greater than 0.0 to calibrate the device.", "Le carburant ajout\xE9 doit \xEAtre sup\xE9rieur \xE0 0.0 pour \xE9talonner l'appareil.", "Nachgef\xFCllt muss zum Kalibrieren gr\xF6\xDF" "er als 0.0 sein.", "Combustible a\xF1" "adido debe ser mayor que 0.0 para calibrar el dispositivo.", "Carburante aggiunto deve essere maggiore di 0.0 per tarare il dispositivo.", "P\xE5" "fyldt skal v\xE6re st\xF8rre end 0.0 for at kalibrere enheden.", "P\xE5" "fyllt m\xE5ste vara st\xF6rre \xE4n 0.0 f\xF6r att kalibrera enheten.", "|1|\xC4\xEB\xFF \xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE8 \xE4\xEE\xE1\xE0\xE2\xEB\xE5\xED\xEE \xE4\xEE\xEB\xE6\xED\xEE \xE1\xFB\xF2\xFC \xE1\xEE\xEB\xFC\xF8\xE5 0.0.", "Pro kalibraci mus\xED b\xFDt dopln|2|e|0|no v|2|e|0|t|2|s|0|\xED ne|2|z|0| 0.0.", "Bijgevuld moet groter zijn dan 0.0 om het apparaat te kalibreren.", "Lis\xE4tyn on oltava yli 0.0 laitteen kalibroimiseksi."}};

// fr: Voulez-vous réétalonner l'appareil ?; de: Gerät neu kalibrieren?; es: ¿Desea recalibrar el dispositivo?; ru: Перекалибровать устройство?; cs: Chcete zařízení znovu kalibrovat?
const LocalizedText kRecalibrateQuestion{{"Do you wish to re-calibrate the device?", "Voulez-vous r\xE9\xE9talonner l'appareil ?", "Ger\xE4t neu kalibrieren?", "\xBF" "Desea recalibrar el dispositivo?", "Ritarare il dispositivo?", "Vil du kalibrere enheden igen?", "Vill du kalibrera om enheten?", "|1|\xCF\xE5\xF0\xE5\xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xE0\xF2\xFC \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xEE?", "Chcete za|2|r|0|\xEDzen\xED znovu kalibrovat?", "Wilt u het apparaat opnieuw kalibreren?", "Kalibroidaanko laite uudelleen?"}};
