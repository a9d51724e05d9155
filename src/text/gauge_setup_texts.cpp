// The gauge setup page's texts. Latin-1 letters are written as escapes; in
// Czech the letters with a caron or ring are marked "|2|" before and "|0|"
// after their base letter; Russian is in the Cyrillic page ("|1|",
// Windows-1251 codes). Each entry's UTF-8 forms are in the comment above it
// where it has escapes.

#include "text/gauge_setup_texts.h"

// fr: Réglage du Cadran; da: Instrumentopsætning; sv: Instrumentinställning; ru: Настройка прибора
// cs: Nastavení ukazatele
const LocalizedText kGaugeSetupTitle{{"Gauge Setup", "R\xE9glage du Cadran", "Instrument-Einstellung",
                                      "Configurar Indicador", "Impostazione Indicatore", "Instrumentops\xE6tning",
                                      "Instrumentinst\xE4llning",
                                      "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0 \xEF\xF0\xE8\xE1\xEE\xF0\xE0",
                                      "Nastaven\xED ukazatele", "Meter Instellen", "Mittarin asetukset"}};

// fr: Page Thèmes; es: Página Temas; ru: Страница тем; cs: Stránka motivů
const LocalizedText kThemesPageText{{"Themes Page", "Page Th\xE8mes", "Seite Design", "P\xE1gina Temas", "Pagina Temi",
                                     "Side Temaer", "Sida Teman", "|1|\xD1\xF2\xF0\xE0\xED\xE8\xF6\xE0 \xF2\xE5\xEC",
                                     "Str\xE1nka motiv|2|u|0|", "Pagina Thema's", "Teemat-sivu"}};

// es: Página Mín y Máx; ru: Страница мин. и макс.; cs: Stránka min. a max.
const LocalizedText kMinMaxPageText{{"Min & Max Page", "Page Min & Max", "Seite Min & Max", "P\xE1gina M\xEDn y M\xE1x",
                                     "Pagina Min e Max", "Side Min & Maks", "Sida Min & Max",
                                     "|1|\xD1\xF2\xF0\xE0\xED\xE8\xF6\xE0 \xEC\xE8\xED. \xE8 \xEC\xE0\xEA\xF1.",
                                     "Str\xE1nka min. a max.", "Pagina Min & Max", "Min & Max -sivu"}};

// es: Página Umbrales; da: Side Grænser; sv: Sida Gränser; ru: Страница порогов; cs: Stránka prahů
const LocalizedText kThresholdsPageText{{"Thresholds Page", "Page Seuils", "Seite Schwellen", "P\xE1gina Umbrales",
                                         "Pagina Soglie", "Side Gr\xE6nser", "Sida Gr\xE4nser",
                                         "|1|\xD1\xF2\xF0\xE0\xED\xE8\xF6\xE0 \xEF\xEE\xF0\xEE\xE3\xEE\xE2",
                                         "Str\xE1nka prah|2|u|0|", "Pagina Drempels", "Raja-arvot-sivu"}};

// es: Página Texto; ru: Страница текста; cs: Stránka textu
const LocalizedText kTextPageText{{"Text Page", "Page Texte", "Seite Text", "P\xE1gina Texto", "Pagina Testo",
                                   "Side Tekst", "Sida Text",
                                   "|1|\xD1\xF2\xF0\xE0\xED\xE8\xF6\xE0 \xF2\xE5\xEA\xF1\xF2\xE0", "Str\xE1nka textu",
                                   "Pagina Tekst", "Teksti-sivu"}};

// fr: Valeurs par Défaut; sv: Återställ Standard; ru: Восстановить умолчания; cs: Obnovit výchozí
const LocalizedText kGaugeRestoreDefaultsText{
    {"Restore Defaults",
     "Valeurs par D\xE9"
     "faut",
     "Standard Wiederherstellen", "Restaurar Valores", "Ripristina Predefiniti", "Gendan Standard",
     "\xC5terst\xE4ll Standard",
     "|1|\xC2\xEE\xF1\xF1\xF2\xE0\xED\xEE\xE2\xE8\xF2\xFC \xF3\xEC\xEE\xEB\xF7\xE0\xED\xE8\xFF",
     "Obnovit v\xFD"
     "choz\xED",
     "Standaard Herstellen", "Palauta oletukset"}};

// es: Valor Mín; da: Min-værdi; sv: Min-värde; ru: Мин. значение
const LocalizedText kMinValueText{{"Min Value", "Valeur Min", "Min-Wert", "Valor M\xEDn", "Valore Min", "Min-v\xE6rdi",
                                   "Min-v\xE4rde", "|1|\xCC\xE8\xED. \xE7\xED\xE0\xF7\xE5\xED\xE8\xE5", "Min. hodnota",
                                   "Min Waarde", "Min-arvo"}};

// es: Ángulo Mín; ru: Мин. угол; cs: Min. úhel
const LocalizedText kMinAngleText{{"Min Angle", "Angle Min", "Min-Winkel", "\xC1ngulo M\xEDn", "Angolo Min",
                                   "Min-vinkel", "Min-vinkel", "|1|\xCC\xE8\xED. \xF3\xE3\xEE\xEB", "Min. \xFAhel",
                                   "Min Hoek", "Min-kulma"}};

// ru: Малое деление; cs: Malá značka
const LocalizedText kMinorTickText{
    {"Minor Tick", "Petite Graduation", "Teilstrich", "Marca Menor", "Tacca Minore", "Lille Streg", "Liten Markering",
     "|1|\xCC\xE0\xEB\xEE\xE5 \xE4\xE5\xEB\xE5\xED\xE8\xE5", "Mal\xE1 zna|2|c|0|ka", "Kleine Streep", "Pieni jako"}};

// es: Valor Máx; da: Maks-værdi; sv: Max-värde; ru: Макс. значение
const LocalizedText kMaxValueText{{"Max Value", "Valeur Max", "Max-Wert", "Valor M\xE1x", "Valore Max", "Maks-v\xE6rdi",
                                   "Max-v\xE4rde", "|1|\xCC\xE0\xEA\xF1. \xE7\xED\xE0\xF7\xE5\xED\xE8\xE5",
                                   "Max. hodnota", "Max Waarde", "Max-arvo"}};

// es: Ángulo Máx; ru: Макс. угол; cs: Max. úhel
const LocalizedText kMaxAngleText{{"Max Angle", "Angle Max", "Max-Winkel", "\xC1ngulo M\xE1x", "Angolo Max",
                                   "Maks-vinkel", "Max-vinkel", "|1|\xCC\xE0\xEA\xF1. \xF3\xE3\xEE\xEB", "Max. \xFAhel",
                                   "Max Hoek", "Max-kulma"}};

// ru: Большое деление; cs: Velká značka
const LocalizedText kMajorTickText{{"Major Tick", "Grande Graduation", "Hauptstrich", "Marca Mayor", "Tacca Maggiore",
                                    "Stor Streg", "Stor Markering",
                                    "|1|\xC1\xEE\xEB\xFC\xF8\xEE\xE5 \xE4\xE5\xEB\xE5\xED\xE8\xE5",
                                    "Velk\xE1 zna|2|c|0|ka", "Grote Streep", "Suuri jako"}};

// es: Precaución:; ru: Внимание:
const LocalizedText kCautionText{
    {"Caution:", "Attention:", "Vorsicht:", "Precauci\xF3n:", "Attenzione:", "Advarsel:", "Varning:",
     "|1|\xC2\xED\xE8\xEC\xE0\xED\xE8\xE5:", "Pozor:", "Let op:", "Varoitus:"}};

// ru: Опасно:; cs: Nebezpečí:
const LocalizedText kDangerText{{"Danger:", "Danger:", "Gefahr:", "Peligro:", "Pericolo:", "Fare:", "Fara:",
                                 "|1|\xCE\xEF\xE0\xF1\xED\xEE:", "Nebezpe|2|c|0|\xED:", "Gevaar:", "Vaara:"}};

// sv: Färgschema; ru: Цветовая схема; cs: Barevné schéma; fi: Värimalli
const LocalizedText kColourSchemeText{{"Color Scheme", "Couleurs", "Farbschema", "Esquema de Color", "Schema Colori",
                                       "Farveskema", "F\xE4rgschema",
                                       "|1|\xD6\xE2\xE5\xF2\xEE\xE2\xE0\xFF \xF1\xF5\xE5\xEC\xE0",
                                       "Barevn\xE9 sch\xE9ma", "Kleurenschema", "V\xE4rimalli"}};

// ru: Показать ободок; cs: Zobrazit rámeček; fi: Näytä kehys
const LocalizedText kShowBezelText{{"Show Bezel", "Afficher Lunette", "Rahmen Zeigen", "Mostrar Bisel",
                                    "Mostra Cornice", "Vis Ramme", "Visa Ram",
                                    "|1|\xCF\xEE\xEA\xE0\xE7\xE0\xF2\xFC \xEE\xE1\xEE\xE4\xEE\xEA",
                                    "Zobrazit r\xE1me|2|c|0|ek", "Rand Tonen", "N\xE4yt\xE4 kehys"}};

// ru: Вид стрелки; cs: Styl ručičky
const LocalizedText kNeedleStyleText{
    {"Needle Style", "Style d'Aiguille", "Zeigerform", "Estilo de Aguja", "Stile Lancetta", "Viserstil", "Visarstil",
     "|1|\xC2\xE8\xE4 \xF1\xF2\xF0\xE5\xEB\xEA\xE8", "Styl ru|2|c|0|i|2|c|0|ky", "Naaldstijl", "Osoittimen tyyli"}};

// ru: Прозрачный; cs: Průhledný; fi: Läpinäkyvä
const LocalizedText kMakeTransparentText{{"Make Transparent", "Rendre Transparent", "Transparent", "Transparente",
                                          "Trasparente", "Gennemsigtig", "Genomskinlig",
                                          "|1|\xCF\xF0\xEE\xE7\xF0\xE0\xF7\xED\xFB\xE9", "Pr|2|u|0|hledn\xFD",
                                          "Transparant", "L\xE4pin\xE4kyv\xE4"}};

// da: Bjælkestil; ru: Вид полосы
const LocalizedText kSliderBarStyleText{
    {"Slider Bar Style", "Style de Barre", "Balkenform", "Estilo de Barra", "Stile Barra", "Bj\xE6lkestil",
     "Stapelstil", "|1|\xC2\xE8\xE4 \xEF\xEE\xEB\xEE\xF1\xFB", "Styl pruhu", "Balkstijl", "Palkin tyyli"}};

// ru: Направление стрелки; cs: Směr ručičky
const LocalizedText kNeedleDirectionText{
    {"Needle Direction", "Sens d'Aiguille", "Zeigerrichtung", "Sentido de Aguja", "Verso Lancetta", "Viserretning",
     "Visarriktning", "|1|\xCD\xE0\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xE5 \xF1\xF2\xF0\xE5\xEB\xEA\xE8",
     "Sm|2|e|0|r ru|2|c|0|i|2|c|0|ky", "Naaldrichting", "Osoittimen suunta"}};

// de: Füllrichtung; ru: Направление заполнения; cs: Směr plnění; fi: Täyttösuunta
const LocalizedText kFillDirectionText{
    {"Fill Direction", "Sens de Remplissage", "F\xFCllrichtung", "Sentido de Llenado", "Verso Riempimento",
     "Fyldretning", "Fyllriktning",
     "|1|\xCD\xE0\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xE5 \xE7\xE0\xEF\xEE\xEB\xED\xE5\xED\xE8\xFF",
     "Sm|2|e|0|r pln|2|e|0|n\xED", "Vulrichting", "T\xE4ytt\xF6suunta"}};

// ru: Прозрачность; cs: Průhlednost; fi: Läpinäkyvyys
const LocalizedText kTransparencyText{{"Transparency", "Transparence", "Transparenz", "Transparencia", "Trasparenza",
                                       "Gennemsigtighed", "Genomskinlighet",
                                       "|1|\xCF\xF0\xEE\xE7\xF0\xE0\xF7\xED\xEE\xF1\xF2\xFC", "Pr|2|u|0|hlednost",
                                       "Transparantie", "L\xE4pin\xE4kyvyys"}};

// fr: Légende; ru: Подпись
const LocalizedText kGaugeCaptionText{{"Caption", "L\xE9gende", "Beschriftung", "Leyenda", "Didascalia", "Overskrift",
                                       "Rubrik", "|1|\xCF\xEE\xE4\xEF\xE8\xF1\xFC", "Popisek", "Bijschrift",
                                       "Otsikko"}};

// fr: Texte Unités; it: Testo Unità; ru: Единицы; fi: Yksikköteksti
const LocalizedText kUnitsTextText{{"Units Text", "Texte Unit\xE9s", "Einheitentext", "Texto Unidades",
                                    "Testo Unit\xE0", "Enhedstekst", "Enhetstext", "|1|\xC5\xE4\xE8\xED\xE8\xF6\xFB",
                                    "Text jednotek", "Eenheidtekst", "Yksikk\xF6teksti"}};

// es: Posición del Texto; ru: Положение текста; cs: Umístění textu
const LocalizedText kTextPlacementText{{"Text Placement", "Position du Texte", "Textposition", "Posici\xF3n del Texto",
                                        "Posizione Testo", "Tekstplacering", "Textplacering",
                                        "|1|\xCF\xEE\xEB\xEE\xE6\xE5\xED\xE8\xE5 \xF2\xE5\xEA\xF1\xF2\xE0",
                                        "Um\xEDst|2|e|0|n\xED textu", "Tekstpositie", "Tekstin sijainti"}};

// fr: Aperçu du Cadran; sv: Förhandsvisning; ru: Просмотр прибора; cs: Náhled ukazatele
const LocalizedText kGaugePreviewText{{"Gauge Preview", "Aper\xE7u du Cadran", "Vorschau", "Vista Previa", "Anteprima",
                                       "Eksempel", "F\xF6rhandsvisning",
                                       "|1|\xCF\xF0\xEE\xF1\xEC\xEE\xF2\xF0 \xEF\xF0\xE8\xE1\xEE\xF0\xE0",
                                       "N\xE1hled ukazatele", "Voorbeeld", "Esikatselu"}};

// ru: Рамка; cs: Rámec
const LocalizedText kPreviewFrameText{{"Frame", "Cadre", "Rahmen", "Marco", "Cornice", "Ramme", "Ram",
                                       "|1|\xD0\xE0\xEC\xEA\xE0", "R\xE1mec", "Kader", "Kehys"}};

// fr: Thèmes; ru: Темы
const LocalizedText kThemesGroupText{{"Themes", "Th\xE8mes", "Design", "Temas", "Temi", "Temaer", "Teman",
                                      "|1|\xD2\xE5\xEC\xFB", "Motivy", "Thema's", "Teemat"}};

// es: Valores Mín y Máx; da: Min- og maks-værdier; sv: Min- och max-värden; ru: Мин. и макс. значения
const LocalizedText kMinMaxValuesText{{"Min & Max Values", "Valeurs Min & Max", "Min- & Max-Werte",
                                       "Valores M\xEDn y M\xE1x", "Valori Min e Max", "Min- og maks-v\xE6rdier",
                                       "Min- och max-v\xE4rden",
                                       "|1|\xCC\xE8\xED. \xE8 \xEC\xE0\xEA\xF1. \xE7\xED\xE0\xF7\xE5\xED\xE8\xFF",
                                       "Min. a max. hodnoty", "Min & Max Waarden", "Min- ja max-arvot"}};

// da: Nedre Grænser; sv: Nedre Gränser; ru: Нижние пороги; cs: Dolní prahy
const LocalizedText kLowerThresholdsText{{"Lower Thresholds", "Seuils Bas", "Untere Schwellen", "Umbrales Inferiores",
                                          "Soglie Inferiori", "Nedre Gr\xE6nser", "Nedre Gr\xE4nser",
                                          "|1|\xCD\xE8\xE6\xED\xE8\xE5 \xEF\xEE\xF0\xEE\xE3\xE8", "Doln\xED prahy",
                                          "Onderste Drempels", "Alarajat"}};

// da: Øvre Grænser; sv: Övre Gränser; ru: Верхние пороги; cs: Horní prahy; fi: Ylärajat
const LocalizedText kUpperThresholdsText{{"Upper Thresholds", "Seuils Hauts", "Obere Schwellen", "Umbrales Superiores",
                                          "Soglie Superiori", "\xD8vre Gr\xE6nser", "\xD6vre Gr\xE4nser",
                                          "|1|\xC2\xE5\xF0\xF5\xED\xE8\xE5 \xEF\xEE\xF0\xEE\xE3\xE8", "Horn\xED prahy",
                                          "Bovenste Drempels", "Yl\xE4rajat"}};

// fr: à; ru: до
const LocalizedText kRangeToText{{"to", "\xE0", "bis", "a", "a", "til", "till", "|1|\xE4\xEE", "do", "tot", "-"}};

// ru: Текст
const LocalizedText kTextGroupText{
    {"Text", "Texte", "Text", "Texto", "Testo", "Tekst", "Text", "|1|\xD2\xE5\xEA\xF1\xF2", "Text", "Tekst", "Teksti"}};

// fr: Voulez-vous vraiment remplacer la configuration actuelle par celle par défaut ?
// es: ¿Seguro que desea sustituir la configuración actual por la predeterminada?
// da: Er du sikker på, at du vil erstatte den aktuelle konfiguration med standarden?
// sv: Vill du verkligen ersätta den aktuella konfigurationen med standardkonfigurationen?
// ru: Заменить текущую настройку настройкой по умолчанию?; cs: Opravdu chcete nahradit současné nastavení výchozím?
const LocalizedText kGaugeRestoreDefaultsQuestion{
    {"Are you sure you want to replace the current configuration with the default?",
     "Voulez-vous vraiment remplacer la configuration actuelle par celle par d\xE9"
     "faut ?",
     "Die aktuelle Konfiguration wirklich durch die Standardkonfiguration ersetzen?",
     "\xBFSeguro que desea sustituir la configuraci\xF3n actual por la predeterminada?",
     "Sostituire davvero la configurazione attuale con quella predefinita?",
     "Er du sikker p\xE5, at du vil erstatte den aktuelle konfiguration med standarden?",
     "Vill du verkligen ers\xE4tta den aktuella konfigurationen med standardkonfigurationen?",
     "|1|\xC7\xE0\xEC\xE5\xED\xE8\xF2\xFC \xF2\xE5\xEA\xF3\xF9\xF3\xFE \xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xF3 "
     "\xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xEE\xE9 \xEF\xEE \xF3\xEC\xEE\xEB\xF7\xE0\xED\xE8\xFE?",
     "Opravdu chcete nahradit sou|2|c|0|asn\xE9 nastaven\xED v\xFD"
     "choz\xEDm?",
     "Weet u zeker dat u de huidige configuratie door de standaard wilt vervangen?",
     "Haluatko varmasti korvata nykyiset asetukset oletusasetuksilla?"}};

const LocalizedText kGaugeColourSchemeNames[2] = {
    // ru: Чёрный; cs: Černá
    LocalizedText{{"Black", "Noir", "Schwarz", "Negro", "Nero", "Sort", "Svart", "|1|\xD7\xB8\xF0\xED\xFB\xE9",
                   "|2|C|0|ern\xE1", "Zwart", "Musta"}},
    // de: Weiß; ru: Белый; cs: Bílá
    LocalizedText{{"White", "Blanc", "Wei\xDF", "Blanco", "Bianco", "Hvid", "Vit", "|1|\xC1\xE5\xEB\xFB\xE9",
                   "B\xEDl\xE1", "Wit", "Valkoinen"}},
};

const LocalizedText kNeedleDirectionNames[2] = {
    // ru: По часовой; cs: Po směru hodin; fi: Myötäpäivään
    LocalizedText{{"Clockwise", "Sens Horaire", "Im Uhrzeigersinn", "Horario", "Orario", "Med Uret", "Medurs",
                   "|1|\xCF\xEE \xF7\xE0\xF1\xEE\xE2\xEE\xE9", "Po sm|2|e|0|ru hodin", "Met de Klok Mee",
                   "My\xF6t\xE4p\xE4iv\xE4\xE4n"}},
    // ru: Против часовой; cs: Proti směru hodin; fi: Vastapäivään
    LocalizedText{{"Counter-Clockwise", "Sens Antihoraire", "Gegen den Uhrzeigersinn", "Antihorario", "Antiorario",
                   "Mod Uret", "Moturs", "|1|\xCF\xF0\xEE\xF2\xE8\xE2 \xF7\xE0\xF1\xEE\xE2\xEE\xE9",
                   "Proti sm|2|e|0|ru hodin", "Tegen de Klok In", "Vastap\xE4iv\xE4\xE4n"}},
};

const LocalizedText kFillDirectionNames[3] = {
    // fr: Gauche à Droite; da: Venstre mod Højre; sv: Vänster till Höger; ru: Слева направо
    LocalizedText{{"Left to Right", "Gauche \xE0 Droite", "Links nach Rechts", "Izquierda a Derecha",
                   "Da Sinistra a Destra", "Venstre mod H\xF8jre", "V\xE4nster till H\xF6ger",
                   "|1|\xD1\xEB\xE5\xE2\xE0 \xED\xE0\xEF\xF0\xE0\xE2\xEE", "Zleva doprava", "Links naar Rechts",
                   "Vasemmalta oikealle"}},
    // sv: Nedifrån och Upp; ru: Снизу вверх; fi: Alhaalta ylös
    LocalizedText{{"Bottom to Top", "Bas en Haut", "Unten nach Oben", "Abajo a Arriba", "Dal Basso in Alto",
                   "Bund mod Top", "Nedifr\xE5n och Upp", "|1|\xD1\xED\xE8\xE7\xF3 \xE2\xE2\xE5\xF0\xF5",
                   "Zdola nahoru", "Onder naar Boven", "Alhaalta yl\xF6s"}},
    // sv: Uppifrån och Ned; ru: Сверху вниз; cs: Shora dolů; fi: Ylhäältä alas
    LocalizedText{{"Top to Bottom", "Haut en Bas", "Oben nach Unten", "Arriba a Abajo", "Dall'Alto in Basso",
                   "Top mod Bund", "Uppifr\xE5n och Ned", "|1|\xD1\xE2\xE5\xF0\xF5\xF3 \xE2\xED\xE8\xE7",
                   "Shora dol|2|u|0|", "Boven naar Onder", "Ylh\xE4\xE4lt\xE4 alas"}},
};

const LocalizedText kNeedleStyleNames[5] = {
    // sv: Triangulär; ru: Треугольная; cs: Trojúhelníková
    LocalizedText{{"Triangular", "Triangulaire", "Dreieckig", "Triangular", "Triangolare", "Trekantet", "Triangul\xE4r",
                   "|1|\xD2\xF0\xE5\xF3\xE3\xEE\xEB\xFC\xED\xE0\xFF", "Troj\xFAheln\xEDkov\xE1", "Driehoekig",
                   "Kolmio"}},
    // ru: Прямая; cs: Rovná
    LocalizedText{{"Straight", "Droite", "Gerade", "Recta", "Dritta", "Lige", "Rak", "|1|\xCF\xF0\xFF\xEC\xE0\xFF",
                   "Rovn\xE1", "Recht", "Suora"}},
    // fr: Biseautée; de: Abgeschrägt; ru: Скошенная; cs: Zkosená
    LocalizedText{{"Beveled",
                   "Biseaut\xE9"
                   "e",
                   "Abgeschr\xE4gt", "Biselada", "Smussata", "Affaset", "Fasad",
                   "|1|\xD1\xEA\xEE\xF8\xE5\xED\xED\xE0\xFF", "Zkosen\xE1", "Afgeschuind", "Viistetty"}},
    // de: Großer Zeiger; ru: Большая стрелка; cs: Velká ručička
    LocalizedText{{"Big Needle", "Grande Aiguille",
                   "Gro\xDF"
                   "er Zeiger",
                   "Aguja Grande", "Lancetta Grande", "Stor Viser", "Stor Visare",
                   "|1|\xC1\xEE\xEB\xFC\xF8\xE0\xFF \xF1\xF2\xF0\xE5\xEB\xEA\xE0", "Velk\xE1 ru|2|c|0|i|2|c|0|ka",
                   "Grote Naald", "Iso osoitin"}},
    // es: Brújula; ru: Компас
    LocalizedText{{"Compass", "Compas", "Kompass", "Br\xFAjula", "Bussola", "Kompas", "Kompass",
                   "|1|\xCA\xEE\xEC\xEF\xE0\xF1", "Kompas", "Kompas", "Kompassi"}},
};

const LocalizedText kBarStyleNames[3] = {
    // de: Füllbalken; da: Fyldbjælke; ru: Сплошная полоса; cs: Plný pruh; fi: Täyttöpalkki
    LocalizedText{{"Fill Bar", "Barre Pleine", "F\xFCllbalken", "Barra de Relleno", "Barra Piena", "Fyldbj\xE6lke",
                   "Fyllstapel", "|1|\xD1\xEF\xEB\xEE\xF8\xED\xE0\xFF \xEF\xEE\xEB\xEE\xF1\xE0", "Pln\xFD pruh",
                   "Vulbalk", "T\xE4ytt\xF6palkki"}},
    // da: LED-bjælke; ru: Полоса LED
    LocalizedText{{"LED Bar", "Barre LED", "LED-Balken", "Barra LED", "Barra LED", "LED-bj\xE6lke", "LED-stapel",
                   "|1|\xCF\xEE\xEB\xEE\xF1\xE0 LED", "LED pruh", "LED-balk", "LED-palkki"}},
    // ru: Ползунок; cs: Posuvník
    LocalizedText{{"Slider Bar", "Curseur", "Schieberegler", "Barra Deslizante", "Barra a Cursore", "Skyder",
                   "Skjutreglage", "|1|\xCF\xEE\xEB\xE7\xF3\xED\xEE\xEA", "Posuvn\xEDk", "Schuifbalk", "Liukupalkki"}},
};

const LocalizedText kTextPlacementNames[4] = {
    // de: Über dem Zeiger; sv: Ovanför Visaren; ru: Над стрелкой; cs: Nad ručičkou; fi: Osoittimen yllä
    LocalizedText{{"Above Needle", "Au-dessus de l'Aiguille",
                   "\xDC"
                   "ber dem Zeiger",
                   "Sobre la Aguja", "Sopra la Lancetta", "Over Viseren", "Ovanf\xF6r Visaren",
                   "|1|\xCD\xE0\xE4 \xF1\xF2\xF0\xE5\xEB\xEA\xEE\xE9", "Nad ru|2|c|0|i|2|c|0|kou", "Boven de Naald",
                   "Osoittimen yll\xE4"}},
    // ru: Под стрелкой; cs: Pod ručičkou
    LocalizedText{{"Below Needle", "Sous l'Aiguille", "Unter dem Zeiger", "Bajo la Aguja", "Sotto la Lancetta",
                   "Under Viseren", "Under Visaren", "|1|\xCF\xEE\xE4 \xF1\xF2\xF0\xE5\xEB\xEA\xEE\xE9",
                   "Pod ru|2|c|0|i|2|c|0|kou", "Onder de Naald", "Osoittimen alla"}},
    // fr: À Droite de l'Aiguille; da: Til Højre for Viseren; sv: Till Höger om Visaren; ru: Справа от стрелки
    // cs: Vpravo od ručičky
    LocalizedText{{"Right of Needle", "\xC0 Droite de l'Aiguille", "Rechts vom Zeiger", "A la Derecha de la Aguja",
                   "A Destra della Lancetta", "Til H\xF8jre for Viseren", "Till H\xF6ger om Visaren",
                   "|1|\xD1\xEF\xF0\xE0\xE2\xE0 \xEE\xF2 \xF1\xF2\xF0\xE5\xEB\xEA\xE8", "Vpravo od ru|2|c|0|i|2|c|0|ky",
                   "Rechts van de Naald", "Osoittimen oikealla"}},
    // fr: À Gauche de l'Aiguille; sv: Till Vänster om Visaren; ru: Слева от стрелки; cs: Vlevo od ručičky
    LocalizedText{{"Left of Needle", "\xC0 Gauche de l'Aiguille", "Links vom Zeiger", "A la Izquierda de la Aguja",
                   "A Sinistra della Lancetta", "Til Venstre for Viseren", "Till V\xE4nster om Visaren",
                   "|1|\xD1\xEB\xE5\xE2\xE0 \xEE\xF2 \xF1\xF2\xF0\xE5\xEB\xEA\xE8", "Vlevo od ru|2|c|0|i|2|c|0|ky",
                   "Links van de Naald", "Osoittimen vasemmalla"}},
};
