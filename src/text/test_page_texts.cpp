// Latin-1 letters are written as escapes; Russian is on the Cyrillic page
// ("|1|", Windows-1251 codes). Each entry with escapes carries its UTF-8
// form in a comment above it.

#include "text/test_page_texts.h"

const LocalizedText kSoftwareInformationTitle = {{
    "Software Information",
    "Informations logiciel",
    "Software-Information",
    // Información del software
    "Informaci\xF3n del software",
    "Informazioni software",
    "Softwareinformation",
    "Programvaruinformation",
    // Информация о ПО
    "|1|\xC8\xED\xF4\xEE\xF0\xEC\xE0\xF6\xE8\xFF \xEE \xCF\xCE",
    "Informace o softwaru",
    "Software-informatie",
    "Ohjelmistotiedot",
}};
