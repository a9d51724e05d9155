// The texts of the data overlay pages. Latin-1 letters are written as
// escapes; in Czech the letters with a caron are marked "|2|" before and
// "|0|" after their base letter; Russian is in font page 1 ("|1|"). Each
// entry's UTF-8 form is in the comment above it where it has escapes.

#include "text/overlay_page_texts.h"

// fr: Arrêt; ru: Выкл
// es: Pequeño; ru: Малый; cs: Malý
// ru: Средний; cs: Střední
// de: Groß; ru: Крупный; cs: Velký
// fr: Énorme; ru: Огромный; cs: Obrovský
const LocalizedText kOverlaySizeNames[kOverlaySizeNameCount] = {
    {{"Off", "Arr\xEAt", "Aus", "Apagado", "Spento", "Fra", "Av", "|1|\xC2\xFB\xEA\xEB", "Vyp", "Uit", "Pois"}},
    {{"Small", "Petit", "Klein", "Peque\xF1o", "Piccolo", "Lille", "Liten", "|1|\xCC\xE0\xEB\xFB\xE9", "Mal\xFD",
      "Klein", "Pieni"}},
    {{"Medium", "Moyen", "Mittel", "Mediano", "Medio", "Mellem", "Medel", "|1|\xD1\xF0\xE5\xE4\xED\xE8\xE9",
      "St|2|r|0|edn\xED", "Middel", "Keskikoko"}},
    {{"Large", "Grand", "Gro\xDF", "Grande", "Grande", "Stor", "Stor", "|1|\xCA\xF0\xF3\xEF\xED\xFB\xE9", "Velk\xFD",
      "Groot", "Suuri"}},
    {{"Enormous", "\xC9norme", "Riesig", "Enorme", "Enorme", "Enorm", "Enorm", "|1|\xCE\xE3\xF0\xEE\xEC\xED\xFB\xE9",
      "Obrovsk\xFD", "Enorm", "Valtava"}}};

// fr: Numérique; ru: Цифровой; cs: Digitální
// es: Indicador Analógico; ru: Стрелочный прибор; cs: Analogový budík
// es: Barra Analógica; da: Analog bjælke; ru: Шкальный индикатор; cs: Analogový pruh
const LocalizedText kOverlayStyleNames[kOverlayStyleNameCount] = {
    {{"Digital", "Num\xE9rique", "Digital", "Digital", "Digitale", "Digital", "Digital",
      "|1|\xD6\xE8\xF4\xF0\xEE\xE2\xEE\xE9", "Digit\xE1ln\xED", "Digitaal", "Digitaalinen"}},
    {{"Analog Gauge", "Cadran Analogique", "Analoginstrument", "Indicador Anal\xF3gico", "Strumento Analogico",
      "Analogt instrument", "Analogt instrument",
      "|1|\xD1\xF2\xF0\xE5\xEB\xEE\xF7\xED\xFB\xE9 \xEF\xF0\xE8\xE1\xEE\xF0", "Analogov\xFD bud\xEDk", "Analoge Meter",
      "Analoginen mittari"}},
    {{"Analog Slider", "Barre Analogique", "Analogbalken", "Barra Anal\xF3gica", "Barra Analogica", "Analog bj\xE6lke",
      "Analog stapel", "|1|\xD8\xEA\xE0\xEB\xFC\xED\xFB\xE9 \xE8\xED\xE4\xE8\xEA\xE0\xF2\xEE\xF0", "Analogov\xFD pruh",
      "Analoge Balk", "Analoginen palkki"}}};

// The overlay list page's title uses the glossary's word for an overlay, as the MENU row "Overlay Data".
// fr: Données superposées affichées; de: Angezeigte überlagerte Daten; sv: Visade överlagrade data;
// ru: Отображаемые данные наложения; cs: Zobrazená překryvná data; fi: Näytetyt päällekkäistiedot
const LocalizedText kOverlayDataShownTitle{{
    "Overlay Data Shown",
    "Donn\xE9" "es superpos\xE9" "es affich\xE9" "es",
    "Angezeigte \xFC" "berlagerte Daten",
    "Datos superpuestos mostrados",
    "Dati sovrapposti visualizzati",
    "Viste overlejrede data",
    "Visade \xF6verlagrade data",
    "|1|\xCE\xF2\xEE\xE1\xF0\xE0\xE6\xE0\xE5\xEC\xFB\xE5 \xE4\xE0\xED\xED\xFB\xE5 \xED\xE0\xEB\xEE\xE6\xE5\xED\xE8\xFF",
    "Zobrazen\xE1 p|2|r|0|ekryvn\xE1 data",
    "Getoonde overlaygegevens",
    "N\xE4ytetyt p\xE4\xE4llekk\xE4istiedot"}};

// fr: Type de données; ru: Тип данных
const LocalizedText kDataTypeHeader{{
    "Data Type",
    "Type de donn\xE9" "es",
    "Datentyp",
    "Tipo de dato",
    "Tipo di dato",
    "Datatype",
    "Datatyp",
    "|1|\xD2\xE8\xEF \xE4\xE0\xED\xED\xFB\xF5",
    "Typ dat",
    "Gegevenstype",
    "Tietotyyppi"}};

// de: Größe; es: Tamaño; da: Størrelse; ru: Размер
const LocalizedText kSizeHeader{{
    "Size",
    "Taille",
    "Gr\xF6\xDF" "e",
    "Tama\xF1o",
    "Dimensione",
    "St\xF8rrelse",
    "Storlek",
    "|1|\xD0\xE0\xE7\xEC\xE5\xF0",
    "Velikost",
    "Grootte",
    "Koko"}};

// The English text is the unit's own; the others are short enough for the
// 240-pixel name column. de: (ENT: hinzufügen); es: (ENT: añadir...);
// da: (ENT: tilføj...); sv: (ENT: lägg till...); ru: (ENT: добавить...);
// cs: (ENT: přidat...); fi: (ENT: lisää...)
const LocalizedText kPressEntToAddText{{
    "(Press ENT to add...)",
    "(ENT: ajouter...)",
    "(ENT: hinzuf\xFCgen)",
    "(ENT: a\xF1" "adir...)",
    "(ENT: aggiungi...)",
    "(ENT: tilf\xF8j...)",
    "(ENT: l\xE4gg till...)",
    "|1|(ENT: \xE4\xEE\xE1\xE0\xE2\xE8\xF2\xFC...)",
    "(ENT: p|2|r|0|idat...)",
    "(ENT: toevoegen)",
    "(ENT: lis\xE4\xE4...)"}};

// fr: Informations Données; es: Información de Datos; ru: Информация о данных
const LocalizedText kDataInformationTitle{{"Data Information",
                                           "Informations Donn\xE9"
                                           "es",
                                           "Dateninformation", "Informaci\xF3n de Datos", "Informazioni Dati",
                                           "Dataoplysninger", "Datainformation",
                                           "|1|\xC8\xED\xF4\xEE\xF0\xEC\xE0\xF6\xE8\xFF \xEE \xE4\xE0\xED\xED\xFB\xF5",
                                           "Informace o datech", "Gegevensinformatie", "Tietojen tiedot"}};

// fr: Réglage Cadran; da: Opsæt instrument; sv: Ställ in instrument; ru: Настройка прибора; cs: Nastavení budíku
const LocalizedText kGaugeSetupButtonText{{"Gauge Setup", "R\xE9glage Cadran", "Instrument Einrichten",
                                           "Config. Indicador", "Imposta Strumento", "Ops\xE6t instrument",
                                           "St\xE4ll in instrument",
                                           "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0 \xEF\xF0\xE8\xE1\xEE\xF0\xE0",
                                           "Nastaven\xED bud\xEDku", "Meter Instellen", "Mittarin asetukset"}};

// sv: Överlagringsstil; ru: Стиль наложения; cs: Styl překryvu
const LocalizedText kOverlayStyleText{{"Overlay Style", "Style Incrustation", "Einblendungsstil", "Estilo Superpuesto",
                                       "Stile Sovrapposizione", "Overlay-stil", "\xD6verlagringsstil",
                                       "|1|\xD1\xF2\xE8\xEB\xFC \xED\xE0\xEB\xEE\xE6\xE5\xED\xE8\xFF",
                                       "Styl p|2|r|0|ekryvu", "Overlaystijl", "Peittokuvan tyyli"}};

// de: Einblendungsgröße; es: Tamaño Superpuesto; da: Overlay-størrelse; sv: Överlagringsstorlek; ru: Размер наложения;
// cs: Velikost překryvu
const LocalizedText kOverlaySizeText{{"Overlay Size", "Taille Incrustation",
                                      "Einblendungsgr\xF6\xDF"
                                      "e",
                                      "Tama\xF1o Superpuesto", "Dimensione Sovrapposizione", "Overlay-st\xF8rrelse",
                                      "\xD6verlagringsstorlek",
                                      "|1|\xD0\xE0\xE7\xEC\xE5\xF0 \xED\xE0\xEB\xEE\xE6\xE5\xED\xE8\xFF",
                                      "Velikost p|2|r|0|ekryvu", "Overlaygrootte", "Peittokuvan koko"}};

// fr: Déplacer; ru: Переместить; cs: Přesunout; fi: Siirrä
const LocalizedText kMoveText{{"Move", "D\xE9placer", "Verschieben", "Mover", "Sposta", "Flyt", "Flytta",
                               "|1|\xCF\xE5\xF0\xE5\xEC\xE5\xF1\xF2\xE8\xF2\xFC", "P|2|r|0|esunout", "Verplaatsen",
                               "Siirr\xE4"}};

// ru: Удалить
const LocalizedText kRemoveText{{"Remove", "Supprimer", "Entfernen", "Quitar", "Rimuovi", "Fjern", "Ta bort",
                                 "|1|\xD3\xE4\xE0\xEB\xE8\xF2\xFC", "Odebrat", "Verwijderen", "Poista"}};

// fr: Réglage Incrustation; da: Overlay-opsætning; sv: Överlagringsinställning; ru: Настройка наложения; cs: Nastavení
// překryvu
const LocalizedText kOverlaySetupText{{"Overlay Setup", "R\xE9glage Incrustation", "Einblendung Einrichten",
                                       "Config. Superpuesto", "Imposta Sovrapposizione", "Overlay-ops\xE6tning",
                                       "\xD6verlagringsinst\xE4llning",
                                       "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0 \xED\xE0\xEB\xEE\xE6\xE5\xED\xE8\xFF",
                                       "Nastaven\xED p|2|r|0|ekryvu", "Overlay Instellen", "Peittokuvan asetukset"}};

// fr: Légende; ru: Подпись
const LocalizedText kCaptionText{{"Caption", "L\xE9gende", "Beschriftung", "Leyenda", "Didascalia", "Tekst", "Rubrik",
                                  "|1|\xCF\xEE\xE4\xEF\xE8\xF1\xFC", "Popisek", "Bijschrift", "Otsikko"}};

// fr: Étiquette; ru: Метка; cs: Štítek; fi: Nimiö
const LocalizedText kLabelText{{"Label", "\xC9tiquette", "Bezeichnung", "Etiqueta", "Etichetta", "Etiket", "Etikett",
                                "|1|\xCC\xE5\xF2\xEA\xE0", "|2|S|0|t\xEDtek", "Label", "Nimi\xF6"}};

// fr: Afficher Légende; ru: С подписью; fi: Näytä otsikko
const LocalizedText kShowCaptionText{{"Show Caption", "Afficher L\xE9gende", "Beschriftung Zeigen", "Mostrar Leyenda",
                                      "Mostra Didascalia", "Vis tekst", "Visa rubrik",
                                      "|1|\xD1 \xEF\xEE\xE4\xEF\xE8\xF1\xFC\xFE",
                                      "Zobrazit popisek", "Bijschrift Tonen", "N\xE4yt\xE4 otsikko"}};

// fr: Description Données: ; es: Descripción de Datos: ; ru: Описание данных:
const LocalizedText kDataDescriptionText{
    {"Data Description: ",
     "Description Donn\xE9"
     "es: ",
     "Datenbeschreibung: ", "Descripci\xF3n de Datos: ", "Descrizione Dati: ", "Databeskrivelse: ", "Databeskrivning: ",
     "|1|\xCE\xEF\xE8\xF1\xE0\xED\xE8\xE5 \xE4\xE0\xED\xED\xFB\xF5: ", "Popis dat: ", "Gegevensbeschrijving: ",
     "Tietojen kuvaus: "}};

// de: Größe Ändern; es: Cambiar Tamaño; da: Skift størrelse; sv: Ändra storlek; ru: Изменить размер; cs: Změnit
// velikost
const LocalizedText kChangeSizeText{{"Change Size", "Changer Taille",
                                     "Gr\xF6\xDF"
                                     "e \xC4ndern",
                                     "Cambiar Tama\xF1o", "Cambia Dimensione", "Skift st\xF8rrelse", "\xC4ndra storlek",
                                     "|1|\xC8\xE7\xEC\xE5\xED\xE8\xF2\xFC \xF0\xE0\xE7\xEC\xE5\xF0",
                                     "Zm|2|e|0|nit velikost", "Grootte Wijzigen", "Muuta kokoa"}};

// fr: Visualiseur de Données; ru: Просмотр данных; cs: Prohlížeč dat; fi: Tietonäkymä
const LocalizedText kDataViewerTitle{{"Data Viewer",
                                      "Visualiseur de Donn\xE9"
                                      "es",
                                      "Datenanzeige", "Visor de Datos", "Visualizzatore Dati", "Datavisning",
                                      "Datavisare", "|1|\xCF\xF0\xEE\xF1\xEC\xEE\xF2\xF0 \xE4\xE0\xED\xED\xFB\xF5",
                                      "Prohl\xED|2|z|0|e|2|c|0| dat", "Gegevensweergave", "Tieton\xE4kym\xE4"}};

// fr: Choisissez les données à afficher.; de: Wählen Sie die anzuzeigenden Daten.; da: Vælg de data, der skal vises.;
// sv: Välj de data som ska visas.; ru: Выберите данные для показа.; cs: Vyberte data, která chcete zobrazit.; fi:
// Valitse näytettävät tiedot.
const LocalizedText kDataViewerHelp{
    {"Select the data you want shown.",
     "Choisissez les donn\xE9"
     "es \xE0 afficher.",
     "W\xE4hlen Sie die anzuzeigenden Daten.", "Seleccione los datos que desea mostrar.",
     "Selezionare i dati da visualizzare.", "V\xE6lg de data, der skal vises.", "V\xE4lj de data som ska visas.",
     "|1|\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5 \xE4\xE0\xED\xED\xFB\xE5 \xE4\xEB\xFF \xEF\xEE\xEA\xE0\xE7\xE0.",
     "Vyberte data, kter\xE1 chcete zobrazit.", "Kies de gegevens die u wilt tonen.",
     "Valitse n\xE4ytett\xE4v\xE4t tiedot."}};

// fr: Données GPS; ru: Данные GPS
// fr: Données Sondeur; ru: Данные эхолота; cs: Sonarová data
// fr: Température; ru: Температура; fi: Lämpötila
// fr: Données Capteurs; ru: Данные датчиков; cs: Data senzorů
// es: Gestión de Combustible; da: Brændstofstyring; sv: Bränslehantering; ru: Управление топливом; cs: Správa paliva
const LocalizedText kDataViewerCategoryNames[kDataViewerCategoryCount] = {
    {{"GPS Data",
      "Donn\xE9"
      "es GPS",
      "GPS-Daten", "Datos GPS", "Dati GPS", "GPS-data", "GPS-data", "|1|\xC4\xE0\xED\xED\xFB\xE5 GPS", "Data GPS",
      "GPS-gegevens", "GPS-tiedot"}},
    {{"Sonar Data",
      "Donn\xE9"
      "es Sondeur",
      "Sonardaten", "Datos de Sonda", "Dati Ecoscandaglio", "Ekkolod-data", "Ekolodsdata",
      "|1|\xC4\xE0\xED\xED\xFB\xE5 \xFD\xF5\xEE\xEB\xEE\xF2\xE0", "Sonarov\xE1 data", "Sonargegevens",
      "Kaikuluotaimen tiedot"}},
    {{"Temperature", "Temp\xE9rature", "Temperatur", "Temperatura", "Temperatura", "Temperatur", "Temperatur",
      "|1|\xD2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xE0", "Teplota", "Temperatuur", "L\xE4mp\xF6tila"}},
    {{"Sensor Data",
      "Donn\xE9"
      "es Capteurs",
      "Sensordaten", "Datos de Sensores", "Dati Sensori", "Sensordata", "Sensordata",
      "|1|\xC4\xE0\xED\xED\xFB\xE5 \xE4\xE0\xF2\xF7\xE8\xEA\xEE\xE2", "Data senzor|2|u|0|", "Sensorgegevens",
      "Anturitiedot"}},
    {{"NMEA 2000", "NMEA 2000", "NMEA 2000", "NMEA 2000", "NMEA 2000", "NMEA 2000", "NMEA 2000", "|1|NMEA 2000",
      "NMEA 2000", "NMEA 2000", "NMEA 2000"}},
    {{"Fuel Management", "Gestion Carburant", "Kraftstoff-Management", "Gesti\xF3n de Combustible",
      "Gestione Carburante", "Br\xE6ndstofstyring", "Br\xE4nslehantering",
      "|1|\xD3\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xE5 \xF2\xEE\xEF\xEB\xE8\xE2\xEE\xEC", "Spr\xE1va paliva",
      "Brandstofbeheer", "Polttoaineen hallinta"}}};

// es: Límite Superpuesto; da: Overlay-grænse; sv: Överlagringsgräns; ru: Предел наложения; cs: Limit překryvu
const LocalizedText kOverlayLimitTitle{
    {"Overlay Limit", "Limite Incrustation", "Einblendungslimit", "L\xEDmite Superpuesto", "Limite Sovrapposizione",
     "Overlay-gr\xE6nse", "\xD6verlagringsgr\xE4ns", "|1|\xCF\xF0\xE5\xE4\xE5\xEB \xED\xE0\xEB\xEE\xE6\xE5\xED\xE8\xFF",
     "Limit p|2|r|0|ekryvu", "Overlaylimiet", "Peittokuvaraja"}};

// fr: Limite d'incrustation dépassée; de: Einblendungslimit überschritten; es: Límite superpuesto excedido; da:
// Overlay-grænse overskredet; sv: Överlagringsgräns överskriden; ru: Предел наложения превышен; cs: Limit překryvu
// překročen
const LocalizedText kOverlayLimitExceededText{
    {"Overlay Limit Exceeded",
     "Limite d'incrustation d\xE9pass\xE9"
     "e",
     "Einblendungslimit \xFC"
     "berschritten",
     "L\xEDmite superpuesto excedido", "Limite sovrapposizione superato", "Overlay-gr\xE6nse overskredet",
     "\xD6verlagringsgr\xE4ns \xF6verskriden",
     "|1|\xCF\xF0\xE5\xE4\xE5\xEB \xED\xE0\xEB\xEE\xE6\xE5\xED\xE8\xFF \xEF\xF0\xE5\xE2\xFB\xF8\xE5\xED",
     "Limit p|2|r|0|ekryvu p|2|r|0|ekro|2|c|0|en", "Overlaylimiet overschreden", "Peittokuvaraja ylitetty"}};
